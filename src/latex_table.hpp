// The table body of the LaTeX output: each group's definitions as rows of a
// table (\bnftablestart), the right-hand sides in the bracket macros (\bnfopt, ...).
#pragma once

#include <functional>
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

// Whether a definition may be kept under its name for \ebnfrule: the name
// is written into the file as it stands (letters, digits, _ . -).
bool plain_name(std::string_view name);

// \bnfruledef{prefix}{name}{its left form}{body}: the body of one
// definition, kept for \bnfputrule (in the tables) and \ebnfrule.
void store_definition(SymbolForms& forms, const std::string& prefix, Sym n,
                      const std::function<void()>& write_body);

class TableBody {
 public:
  // `prefix` begins the names of the lengths of the table.
  // With `uses`, each definition's rows are followed by its uses.
  // With `simplify`, a list of eight or more single tokens is one row
  // (\bnfoneof), and a definition of the empty string shows \bnfempty.
  explicit TableBody(SymbolForms& forms, std::string prefix = {}, Uses* uses = nullptr,
                     bool simplify = false)
      : forms_(forms), prefix_(std::move(prefix)), uses_(uses), simplify_(simplify) {}
  // The LaTeX text of an expression; `top` lets a choice stand bare.
  void expr(Expr e, bool top);
  // The command `command` that prints the table of `names`, then, after
  // \bnfunreachable, of `later` when there are any.
  void group(std::string_view command, const std::vector<Sym>& names,
             const std::vector<Sym>& later = {});

 private:
  void start_table(const std::vector<Sym>& names);
  bool has_rows(Sym n) const;
  // A definition's rows; kept (when its name is plain), then placed in its
  // table with its uses.
  void rows_of(Sym n);
  void store(Sym n);
  void place(Sym n);
  SymbolForms& forms_;
  std::string prefix_;
  Uses* uses_;
  bool simplify_;
  Renderer renderer_;
};

// A definition that is a choice of eight or more single tokens (symbols
// without a definition), set compactly with -simplify.
bool keyword_list(const EbnfGrammar& g, Sym n);

// The LaTeX text of an expression alone.
std::string latex_of_ebnf(const EbnfGrammar& g, display::Table& d, Expr e, bool top = false);

}  // namespace ebnf
