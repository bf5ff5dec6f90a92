// Conversion of a parsed grammar into EBNF: direct recursion becomes
// repetition, empty alternatives make the rest optional, and prefixes and
// suffixes common to all alternatives are factored out.
#pragma once

#include "ebnf.hpp"
#include "grammar.hpp"
#include "verbose.hpp"

namespace grammar2ebnf {

// Converts every defined symbol. A bad print pragma throws utils::Exit with
// status 1.
ebnf::EbnfGrammar f(const grammar::Grammar& g, verbose::Verbose& v);

}  // namespace grammar2ebnf
