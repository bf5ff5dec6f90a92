// The TeX macros that the generated files carry, embedded at build time from
// src/tex/*.tex, each written out byte for byte. Every macro is defined only
// where the document (or a file input before) has not defined it, so the
// files of several grammars share them.
#pragma once

#include <string_view>

namespace ebnf::tex {

// preamble.tex: the style of symbols and brackets (\bnftoken, \bnfdef,
// \bnfopt, ...), the characters that fonts show otherwise (\bnfchar,
// \bnfunderscore, \bnfutf, ...), and the definitions kept under their names
// for \ebnfrule (\bnfruledef, \bnfputrule).
extern const std::string_view preamble;
// tables.tex: the tables. In a one-column page a table is a longtable across
// the line; in a column of two, in multicols, a minipage, a frame or a float,
// and for \ebnfrule, each row is read apart and set as a paragraph that hangs
// beside the name, so that rows, and the lines of a long row, break across
// columns and pages. The left column takes at most a third of the line: a
// longer name breaks, or stands on a line of its own when it cannot.
extern const std::string_view tables;
// links.tex: links and the index. Whether hyperref is loaded is decided
// where they are used, so that the order of the packages does not matter;
// page numbers in the tables take a fixed width, so that two runs settle
// them.
extern const std::string_view links;
// order.tex: the heading of the definitions that the start symbol cannot
// reach.
extern const std::string_view order;
// prec.tex: the precedence table; a row is a paragraph whose first two
// columns are boxes, so that the table breaks across columns and pages and
// fits any line width.
extern const std::string_view prec;
// rail.tex: the diagrams. Each diagram is laid out by TeX, in the document's
// own fonts and at its own \linewidth: items are measured, a sequence too
// wide for its place wraps at that level with the rail leading back to the
// left, and a diagram that is one choice may break across pages between its
// rows. Rails and frames are rules; corners and the rounded ends of tokens
// are picture-mode \oval (exact with pict2e).
extern const std::string_view rail;
// spellings.tex: a token that the scanner spells in several ways, in a
// table: \bnfspellings{...} around the spellings where they stand in a
// sequence (\bnfgroup by default), \bnfspellor between them (\bnfor).
// Written only where such a token is shown.
extern const std::string_view spellings;
// simplify.tex (-simplify): \bnfempty, the sign of a definition that
// derives only the empty string; \bnfoneof{\bnfoneofitem{..}..}, a list of
// eight or more single tokens in columns after \bnfoneofword; and
// \bnfrailoneof, its diagram, a choice in columns.
extern const std::string_view simplify;

}  // namespace ebnf::tex
