// LaTeX output: the framing of the generated file (the macro preamble, the
// lengths, one command per group, \ebnftable and the index) around a body
// per group (tables, or railroad diagrams with -rail), and the sample main
// document.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "display.hpp"
#include "ebnf.hpp"
#include "utils.hpp"

namespace ebnf {

// With links, the left symbol of every row is a link target, every use of a
// symbol that has a row links to it, and \ebnfindex prints an index of
// those symbols with the pages of their rows.
// With rail, each table command prints railroad diagrams (laid out by TeX,
// src/tex/rail.tex) instead of a table.
// With a prefix, every command and length that the file defines for the
// grammar, and its link targets and labels, begin with it, so that files of
// several grammars can be input into one document; the shared macros are
// then all defined only where the document has not defined them.
// With order, the definitions that the start symbol cannot reach stand
// after \bnfunreachable.
// With prec, the file also defines \ebnfprecedence, the operator
// precedence table, and the main document prints it after the grammar.
struct LatexOptions {
  bool links = false;
  bool rail = false;
  std::string prefix;
  bool order = false;
  bool prec = false;
  // -simplify: keyword lists set compactly, the empty sign for EPS.
  bool simplify = false;
};

// One row of the precedence table: a declaration's associativity and its
// operators. An operator is shown by itself where the rules use it, then by
// the rules that take its level with %prec (`rules`, each a list of
// symbols).
struct PrecOperator {
  Sym sym;
  std::vector<std::vector<Sym>> rules;
  bool itself = true;  // the rules use the token: it is shown before them
};
enum class Assoc { Left, Right, None, Precedence };
struct PrecRow {
  int level;  // from 1, the loosest
  Assoc assoc;
  std::vector<PrecOperator> operators;
};

// LaTeX command names for the groups: a name of ASCII letters is kept;
// any other keeps its letters only, with "X" appended until it differs from
// every other command, from "ebnftable" (and, with links, "ebnfindex") and,
// with the prefix, from the commands that LaTeX has already. A name that
// begins with "end" (which \newcommand refuses) begins with "End" instead.
std::vector<std::string> group_commands(const std::vector<OutputGroup>& groups,
                                        const LatexOptions& options = {});

// The whole generated file. `commands` holds one command name per group;
// `unreachable` (by symbol, or empty) marks the definitions that stand
// after \bnfunreachable in their table; with options.prec, `precedence`
// holds the rows of the precedence table, the tightest first.
void to_latex(utils::Writer& out, const EbnfGrammar& g, display::Table& d,
              const std::vector<Sym>& symbols, const std::vector<OutputGroup>& groups,
              const std::vector<std::string>& commands, const LatexOptions& options = {},
              const std::vector<char>& unreachable = {},
              const std::vector<PrecRow>& precedence = {});

// The sample main document that inputs the generated file `name`; with
// links, it also prints the index after the tables.
void make_latex_top(utils::Writer& out, std::string_view name, const LatexOptions& options = {});

}  // namespace ebnf
