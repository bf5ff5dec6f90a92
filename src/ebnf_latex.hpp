// LaTeX output: escaping, the display forms of symbols, the macro preamble,
// the rule tables with their commands, and the sample main document.
#pragma once

#include <string>
#include <string_view>
#include <deque>
#include <vector>

#include "ebnf.hpp"
#include "utils.hpp"

namespace ebnf {

// The text with every character that LaTeX treats specially replaced.
std::string texify(std::string_view text);
void texify_to(utils::Writer& out, std::string_view text);
std::string terminal(std::string_view text);
std::string nonterminal(bool left, std::string_view text);

// How every symbol is shown: a right-hand form (terminal or non-terminal)
// and, once registered as a non-terminal, a left form. Later registrations of
// a name replace earlier ones.
class DisplayTable {
 public:
  // The escaped texts of a name's forms.
  struct Forms {
    std::string_view terminal_text;     // shown by \bnftoken, escaped
    std::string_view nonterminal_text;  // shown by \bnfleftident and \bnfrightident, escaped
    bool right_terminal = false;        // the right-hand form is the terminal one
    bool has_left = false;
    bool own_name = false;              // the non-terminal text is the name, not yet escaped
  };
  using Id = utils::Interner::Id;

  void add_terminal(std::string_view name, std::string_view text);
  void add_nonterminal(std::string_view name, std::string_view text);
  // The form of a symbol; a symbol never registered, or asked for a left
  // form it lacks, gets both non-terminal forms of its own name first.
  std::string symb_to_latex(bool left, std::string_view name);
  // The entry of a name, registered as a non-terminal when missing.
  Id id(std::string_view name);
  Forms& forms(Id id) { return forms_[id]; }
  // Makes sure the entry has a left form (registering its own name).
  void need_left(Id id);
  const Forms* find(std::string_view name) const;
  // The entry of a name, or none() when it has none.
  Id find_id(std::string_view name) const;

  std::string right_form(Id id) const;
  std::string left_form(Id id) const;
  // Writes a form's escaped non-terminal text.
  void nonterminal_text(utils::Writer& out, Id id) const;
  std::string_view name(Id id) const { return names_.name(id); }

 private:
  Id entry(std::string_view name);
  std::string_view keep(std::string_view text);
  utils::Interner names_;
  std::deque<Forms> forms_;  // by Id; entries never move
  utils::TextArena texts_;   // escaped texts
};

extern const std::string_view preamble;
extern const std::string_view alt_separator;

// The LaTeX text of an expression; `top` lets a choice stand bare.
std::string latex_of_ebnf(const EbnfGrammar& g, DisplayTable& d, Expr e, bool top = false);

// The name with the most bytes, the first among equals; "" for none.
std::string longest_left(const EbnfGrammar& g, const std::vector<Sym>& names);

// With links, the left symbol of every row is a link target, every use of a
// symbol that has a row links to it, and \ebnfindex prints an index of
// those symbols with the pages of their rows.
// With rail, each table command prints railroad diagrams (the syntdiag
// environment of the syntax package) instead of a table.
struct LatexOptions {
  bool links = false;
  bool rail = false;
};

// LaTeX command names for the groups: a name of ASCII letters is kept;
// any other keeps its letters only, with "X" appended until it differs from
// every other command and from "ebnftable" (and, with links, "ebnfindex").
std::vector<std::string> group_commands(const std::vector<OutputGroup>& groups,
                                        const LatexOptions& options = {});


// Whether a symbol gets rows of its own: defined, and printed neither in
// place of its uses (expand) nor left out (ignore).
bool has_row(const EbnfGrammar& g, Sym s);

// The whole generated file. `commands` holds one command name per group.
void to_latex(utils::Writer& out, const EbnfGrammar& g, DisplayTable& d,
              const std::vector<Sym>& symbols, const std::vector<OutputGroup>& groups,
              const std::vector<std::string>& commands, const LatexOptions& options = {});

// The sample main document that inputs the generated file `name`; with
// links, it also prints the index after the tables.
void make_latex_top(utils::Writer& out, std::string_view name, const LatexOptions& options = {});

}  // namespace ebnf
