// What a reader looks up (-links): where each definition is used, written
// after its rows or diagram, and \ebnfindex, an index of the definitions
// and one of the tokens with the definitions that use them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ebnf.hpp"
#include "latex_forms.hpp"

namespace ebnf {

// The uses of the symbols, read from the definitions as they are printed
// (an expanded symbol counts where its expansion stands).
class Uses {
 public:
  // `printed`: the definitions in the order of the output.
  Uses(SymbolForms& forms, const std::vector<Sym>& printed);
  // After a definition's rows: the definitions that use it, or that none do.
  void write_used_in(Sym s);
  // \ebnfindex (with the prefix of its name).
  void write_index(const std::vector<Sym>& symbols, const std::string& prefix);

 private:
  struct TokenUses {
    std::string text;     // as shown
    Sym shown;            // a symbol shown so
    std::vector<Sym> by;  // the definitions that use it, in print order
  };
  void write_users(const std::vector<Sym>& users);
  void write_letter(std::string_view text, char& letter);

  SymbolForms& forms_;
  std::vector<std::vector<Sym>> users_;  // by symbol with a row
  std::vector<TokenUses> tokens_;
};

}  // namespace ebnf
