// The diagram body of the LaTeX output (-rail): each definition as railroad
// diagrams in the syntdiag environment of the syntax package.
#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ebnf.hpp"
#include "latex_forms.hpp"
#include "latex_index.hpp"

namespace ebnf {

// The macros that frame the diagrams.
extern const std::string_view rail_preamble;

class RailBody {
 public:
  // With `uses`, each definition's diagrams are followed by its uses.
  explicit RailBody(SymbolForms& forms, Uses* uses = nullptr)
      : forms_(forms), g_(forms.grammar()), uses_(uses) {}
  // The command `command` that prints the diagrams of `names`, then, after
  // \bnfunreachable, of `later` when there are any.
  void group(std::string_view command, const std::vector<Sym>& names,
             const std::vector<Sym>& later = {});

 private:
  void expr(Expr e);
  double width(Expr e, int depth = 0);
  void choose_apart(Expr e, double room, bool nested, int depth = 0);
  void block(Expr e);
  void definition(Sym n);
  utils::Writer& out() { return forms_.out(); }

  SymbolForms& forms_;
  const EbnfGrammar& g_;
  Uses* uses_;
  std::vector<Expr> apart_;  // the parts of a diagram drawn apart, in order
  std::unordered_map<Expr, std::size_t> apart_number_;  // their numbers, from 1
  Renderer renderer_;
};

}  // namespace ebnf
