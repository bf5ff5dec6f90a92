// A check that the conversion keeps each definition's language: the strings
// that a definition's rules derive and the strings that its EBNF expression
// derives, up to a length (and a count), are the same. Every other symbol
// stands for itself, as a terminal; the definition's own symbol stands for
// the definition, so recursion is followed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "ebnf.hpp"
#include "grammar.hpp"

namespace language {

struct Bounds {
  std::size_t max_length = 6;  // the longest strings compared (at most 8)
  std::size_t max_count = 4000;  // the length shrinks until each set is smaller
};

struct Difference {
  std::string symbol;
  std::string witness;  // the shortest string in one set only, its symbols joined by blanks
  bool derived_by_rules;  // the rules derive it, the expression does not (else the reverse)
  std::size_t length;  // the length up to which the sets were compared
};

// The first difference of one definition, or none.
// `compared`, when given, receives the length up to which the sets were
// compared (0 when even the empty string's sets were too large).
std::optional<Difference> compare(const grammar::Grammar& g, const ebnf::EbnfGrammar& eg,
                                  grammar::Sym s, Bounds b = {}, std::size_t* compared = nullptr);

// The same over every definition, in order; none when all agree.
std::optional<Difference> compare_all(const grammar::Grammar& g, const ebnf::EbnfGrammar& eg,
                                      Bounds b = {});

std::string describe(const Difference& d);

}  // namespace language
