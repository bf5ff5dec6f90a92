// The LaTeX forms of text and symbols: the escape of user text, and the one
// writer of a symbol's macros (\bnftoken, \bnfrightident, \bnfleftident,
// and with links \bnflink, \bnftarget and \bnfindexentry).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display.hpp"
#include "ebnf.hpp"
#include "utils.hpp"

namespace ebnf {

// The text with every character that LaTeX treats specially replaced.
std::string texify(std::string_view text);
void texify_to(utils::Writer& out, std::string_view text);
// A symbol's name: as texify_to, and a long name may also break where its
// case changes (assignment\bnfbreak{}Or\bnfbreak{}Method), as it may after
// an underscore.
void texify_name_to(utils::Writer& out, std::string_view name);
std::string terminal(std::string_view text);
std::string nonterminal(bool left, std::string_view text);

// Writes the forms of the symbols of one grammar. A symbol that the display
// table does not know is shown as a non-terminal of its own name; a token
// that is written as a definition's left symbol is shown as a non-terminal
// from then on, so the forms depend on the order in which they are written.
class SymbolForms {
 public:
  // With links, a definition is known to links and labels by its number
  // after `prefix`.
  SymbolForms(utils::Writer& out, const EbnfGrammar& g, display::Table& d, bool links,
              std::string prefix = {});

  // A use of a symbol: with links, a link to its definition where it has a
  // row and is shown as a non-terminal.
  void right(Sym s);
  // A token that the scanner spells in several ways is shown as the choice
  // of them, in brackets where it stands in a sequence.
  void set_in_sequence(bool in) { in_sequence_ = in; }
  // Its spellings; none (empty) for any other symbol.
  const std::vector<std::string>& spellings(Sym s) {
    display::Table::Id i = id(s);
    static const std::vector<std::string> none;
    return i == utils::Interner::none() ? none : d_.spellings(i);
  }
  // A use in two parts, for a diagram that frames the form: the link
  // command that the whole frame is given to (nothing without a link), and
  // the form itself.
  void right_link(Sym s);
  void right_form(Sym s) { plain_right(s, id(s)); }
  // The left form of a symbol.
  void left(Sym s);
  // A definition's left symbol: with links, the target of its uses.
  void definition(Sym s);
  // An entry of the index: the left form with the page of its definition.
  void index_entry(Sym s);
  // A definition in a list of uses: a link to it, with its page. Its name is
  // shown as its left form is now, without settling that form.
  void use_entry(Sym s);
  // The left form as it is now, settling nothing.
  void name(Sym s);
  // The text of a symbol shown as a token; none for a non-terminal.
  std::optional<std::string_view> token_text(Sym s);

  utils::Writer& out() { return out_; }
  const EbnfGrammar& grammar() const { return g_; }

 private:
  static constexpr display::Table::Id unknown = utils::Interner::none() - 1;
  // The display entry of a symbol, found on its first use; none() when the
  // symbol has none. Such a symbol is shown as a non-terminal of its own
  // name: what the display table would register for it, so nothing is
  // registered.
  display::Table::Id id(Sym s) {
    if (ids_[s] == unknown) ids_[s] = d_.find_id(g_.name(s));
    return ids_[s];
  }
  void plain_right(Sym s, display::Table::Id i);
  bool in_sequence_ = false;
  // Whether a use of s links to its definition: it has a row and is shown
  // as a non-terminal.
  bool links(Sym s, display::Table::Id i) const {
    return links_ && g_.has_row(s) && (i == utils::Interner::none() || !d_.right_is_token(i));
  }
  // The name of a definition in links and labels.
  void link_id(Sym s) { out_ << prefix_ << static_cast<long long>(s); }

  utils::Writer& out_;
  const EbnfGrammar& g_;
  display::Table& d_;
  bool links_;
  std::string prefix_;
  std::vector<display::Table::Id> ids_;  // by Sym
  std::vector<std::string> forms_;       // by display entry: its right-hand form
};

}  // namespace ebnf
