// Conversion of a parsed grammar into EBNF: direct recursion becomes
// repetition, empty alternatives make the rest optional, and prefixes and
// suffixes common to all alternatives are factored out.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ebnf.hpp"
#include "ebnf_latex.hpp"
#include "grammar.hpp"
#include "verbose.hpp"

namespace grammar2ebnf {

// (token id, display text) pairs of the token file.
using TokenList = std::vector<std::pair<std::string, std::string>>;

struct TokenDefs {
  TokenList terminal_defs;
  TokenList nonterminal_defs;
};

// Registers how literals and tokens are displayed, then converts every
// defined symbol. A bad print pragma throws utils::Exit with status 1.
ebnf::EbnfGrammar f(const grammar::Grammar& g, const TokenList& terminals,
                    const TokenList& nonterminals, ebnf::DisplayTable& display,
                    verbose::Verbose& v);

}  // namespace grammar2ebnf
