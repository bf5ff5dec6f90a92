// LaTeX output: escaping, the display forms of symbols, the macro preamble,
// the rule tables with their commands, and the sample main document.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ebnf.hpp"
#include "utils.hpp"

namespace ebnf {

// The text with every character that LaTeX treats specially replaced.
std::string texify(std::string_view text);
std::string terminal(std::string_view text);
std::string nonterminal(bool left, std::string_view text);

// How every symbol is shown: a right-hand form and, for non-terminals, a
// left form. Later registrations of a name replace earlier ones.
class DisplayTable {
 public:
  struct Forms {
    std::string right;
    std::string left;
    bool has_left = false;
  };

  void add_terminal(std::string_view name, std::string_view text);
  void add_nonterminal(std::string_view name, std::string_view text);
  // The form of a symbol; a symbol never registered, or asked for a left
  // form it lacks, gets both non-terminal forms of its own name first.
  const std::string& symb_to_latex(bool left, std::string_view name);
  // The entry of a name, registered as a non-terminal when missing. Entries
  // stay where they are for the table's life, so callers may keep them.
  Forms& forms(std::string_view name);
  const Forms* find(std::string_view name) const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Forms, Hash, std::equal_to<>> table_;
};

extern const std::string_view preamble;
extern const std::string_view alt_separator;

// The LaTeX text of an expression; `top` lets a choice stand bare.
std::string latex_of_ebnf(const EbnfGrammar& g, DisplayTable& d, Expr e, bool top = false);

// The name with the most bytes, the first among equals; "" for none.
std::string longest_left(const EbnfGrammar& g, const std::vector<Sym>& names);

// LaTeX command names for the groups: a name of ASCII letters is kept;
// any other keeps its letters only, with "X" appended until it differs from
// every other command and from "ebnftable".
std::vector<std::string> group_commands(const std::vector<OutputGroup>& groups);

// The whole generated file. `commands` holds one command name per group.
void to_latex(utils::Writer& out, const EbnfGrammar& g, DisplayTable& d,
              const std::vector<Sym>& symbols, const std::vector<OutputGroup>& groups,
              const std::vector<std::string>& commands);

// The sample main document that inputs the generated file `name`.
void make_latex_top(utils::Writer& out, std::string_view name);

}  // namespace ebnf
