// The diagram body of the LaTeX output (-rail): each definition as a
// railroad diagram, written as its structure; TeX lays it out.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <deque>
#include <vector>

#include "ebnf.hpp"
#include "latex_forms.hpp"
#include "latex_index.hpp"

namespace ebnf {

class RailBody {
 public:
  // With `uses`, each definition's diagram is followed by its uses.
  // `prefix` keys the definitions kept for \ebnfrule.
  // With `simplify`, a list of eight or more single tokens is drawn as a
  // choice in columns (\bnfrailoneof).
  explicit RailBody(SymbolForms& forms, std::string prefix = {}, Uses* uses = nullptr,
                    bool simplify = false)
      : forms_(forms), g_(forms.grammar()), prefix_(std::move(prefix)), uses_(uses), simplify_(simplify) {}
  // The command `command` that prints the diagrams of `names`, then, after
  // \bnfunreachable, of `later` when there are any.
  void group(std::string_view command, const std::vector<Sym>& names,
             const std::vector<Sym>& later = {});

 private:
  void symbol(Sym s);
  void write(Expr e, bool top, int depth);
  void write_part(Part p, int depth);
  bool open(Sym s) {
    if (s >= expanding_.size()) expanding_.resize(static_cast<std::size_t>(s) + 1, 0);
    return expanding_[s] != 0;
  }
  bool list(Expr e, int depth);
  void diagram(Expr e);
  void name_and_diagram(Sym n);
  void store(Sym n);
  void place(Sym n);
  utils::Writer& out() { return forms_.out(); }

  SymbolForms& forms_;
  const EbnfGrammar& g_;
  std::string prefix_;
  Uses* uses_;
  bool simplify_;
  Sym current_ = 0;  // the definition being drawn
  // One a level of nested separated lists; a deque, as a renderer runs
  // while the next level is added.
  std::deque<Renderer> renderers_;
  // By Sym: the expansions open on the way down to what is being written,
  // by a renderer or by a list; every level writes a symbol that is open
  // as itself, so that each expansion is written once on each path.
  std::vector<char> expanding_;
};

}  // namespace ebnf
