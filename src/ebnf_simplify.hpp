// Rewrites of converted EBNF into the forms a reader writes, each keeping
// the language exactly (-simplify).
#pragma once

#include <cstddef>

#include "ebnf.hpp"

namespace ebnf {

// Rewrites every definition's expression (expanded ones too) until none of
// these applies anywhere in it:
//   [ x ] { x }  and  { x } [ x ]   become  { x }
//   { x s } x                        becomes x { s x }   (s may be empty)
//   [ [ x ] ]  and  { [ x ] }        lose the inner brackets
//   p m s | p s   (two alternatives of a choice, anywhere in it)
//                                    become  p [ m ] s, where the first stood
//   p m1 s | p m2 s | ...  (alternatives that share a prefix p and a
//   suffix s, both not empty, the longest shared ones)
//                                    become  p ( m1 | m2 | ... ) s
// where x, s, m and p are sequences of one or more items (in the first of
// the last two, p or s may be empty, not both). Returns the number of
// rewrites made.
std::size_t simplify(EbnfGrammar& g);

}  // namespace ebnf
