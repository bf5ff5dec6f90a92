// How each symbol of a grammar is shown: a literal as itself, a token as its
// token-file text or %token alias, and every other symbol as a non-terminal,
// by its own name or by a token-file text given with '%'. The texts are kept
// as written; each writer escapes them for its own format when it writes.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "utils.hpp"
#include "verbose.hpp"

namespace display {

// (token word, display text) pairs in the order of the token file, then of
// the %token aliases: the first pair of a word wins.
using TokenList = std::vector<std::pair<std::string, std::string>>;

struct TokenDefs {
  TokenList terminal_defs;     // lines "WORD text"
  TokenList nonterminal_defs;  // lines "%WORD text", the word without its '%'
  // Tokens that the scanner spells in several ways, with the spellings that
  // their text joins by " | ": shown as the choice they are.
  std::vector<std::pair<std::string, std::vector<std::string>>> spelling_choices;
};

// What reading a token-file text found wrong: a quoted text that is not
// closed, or that holds an escape it does not know. The reader then takes
// the first word as it is written.
enum class TextProblem { None, UnclosedQuote, BadEscape };
TextProblem text_problem(std::string_view rest);

// One line of a token file: (token word, display text).
std::pair<std::string, std::string> read_pair(std::string_view line);
// The display text of a token-file line after its word and blanks: a quoted
// text with its escapes replaced or, when it is none, the first word.
std::string read_text(std::string_view rest);
// The lines of a token file held in memory, each shown on `v` ("token ...").
TokenDefs tok_defs_of_text(std::string_view text, verbose::Verbose& v);
// A %token alias, as written between its quotes, added after the token
// file's lines; its text is read as a token file's quoted text is.
void add_alias(TokenDefs& defs, std::string_view token, std::string_view alias,
               verbose::Verbose& v);

// The display forms of the symbols: a right-hand form (token or
// non-terminal) and, once a name is registered as a non-terminal, a left
// form. Later registrations of a name replace earlier ones.
class Table {
 public:
  struct Forms {
    std::string_view terminal_text;     // shown as a token
    std::string_view nonterminal_text;  // shown as a non-terminal, unless own_name
    bool right_terminal = false;        // the right-hand form is the token
    bool has_left = false;
    bool own_name = false;              // the non-terminal text is the name itself
  };
  using Id = utils::Interner::Id;

  void add_terminal(std::string_view name, std::string_view text);
  void add_nonterminal(std::string_view name, std::string_view text);
  // The entry of a name, registered as a non-terminal of its own name when
  // missing.
  Id id(std::string_view name);
  const Forms& forms(Id id) const { return forms_[id]; }
  // Makes sure the entry has a left form (its own name, unless it has one):
  // a token that is defined is shown as a non-terminal from then on.
  void need_left(Id id);
  const Forms* find(std::string_view name) const;
  // The entry of a name, or none() when it has none.
  Id find_id(std::string_view name) const;
  std::string_view name(Id id) const { return names_.name(id); }

  // The spellings of a token shown as a choice of them; none (empty) for
  // any other entry.
  const std::vector<std::string>& spellings(Id id) const {
    static const std::vector<std::string> none;
    auto it = choices_.find(id);
    return it == choices_.end() ? none : it->second;
  }
  void add_spellings(std::string_view name, const std::vector<std::string>& list);
  bool has_spellings() const { return !choices_.empty(); }

  // The text of the right-hand form, and whether it is a token.
  bool right_is_token(Id id) const { return forms_[id].right_terminal; }
  std::string_view right_text(Id id) const {
    return forms_[id].right_terminal ? forms_[id].terminal_text : nonterminal_text(id);
  }
  // The text of the non-terminal forms (left, and right when not a token).
  std::string_view nonterminal_text(Id id) const {
    return forms_[id].own_name ? names_.name(id) : forms_[id].nonterminal_text;
  }

 private:
  Id entry(std::string_view name);
  utils::Interner names_;
  std::deque<Forms> forms_;  // by Id; entries never move
  utils::TextArena texts_;
  std::map<Id, std::vector<std::string>> choices_;
};

// The table of a grammar: its literals shown as themselves, then the token
// definitions.
Table make_table(const std::vector<std::string>& literals, const TokenDefs& defs);

}  // namespace display
