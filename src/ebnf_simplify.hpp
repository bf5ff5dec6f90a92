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
// where x and s are sequences of one or more items. Returns the number of
// rewrites made.
std::size_t simplify(EbnfGrammar& g);

}  // namespace ebnf
