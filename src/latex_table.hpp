// The table body of the LaTeX output: each group's definitions as rows of a
// longtable, the right-hand sides in the bracket macros (\bnfopt, ...).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display.hpp"
#include "ebnf.hpp"
#include "latex_forms.hpp"
#include "latex_index.hpp"

namespace ebnf {

extern const std::string_view alt_separator;

// The name with the most bytes, the first among equals; "" for none.
std::string longest_left(const EbnfGrammar& g, const std::vector<Sym>& names);

class TableBody {
 public:
  // `prefix` begins the names of the lengths of the table.
  // With `uses`, each definition's rows are followed by its uses.
  explicit TableBody(SymbolForms& forms, std::string prefix = {}, Uses* uses = nullptr)
      : forms_(forms), prefix_(std::move(prefix)), uses_(uses) {}
  // The LaTeX text of an expression; `top` lets a choice stand bare.
  void expr(Expr e, bool top);
  // The command `command` that prints the table of `names`, then, after
  // \bnfunreachable, of `later` when there are any.
  void group(std::string_view command, const std::vector<Sym>& names,
             const std::vector<Sym>& later = {});

 private:
  void start_table(const std::string& longest);
  void definition(Sym n);
  SymbolForms& forms_;
  std::string prefix_;
  Uses* uses_;
  Renderer renderer_;
};

// The LaTeX text of an expression alone.
std::string latex_of_ebnf(const EbnfGrammar& g, display::Table& d, Expr e, bool top = false);

}  // namespace ebnf
