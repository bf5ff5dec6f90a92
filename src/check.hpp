// -check: what looks wrong in a grammar and its token file, found before
// anything is typeset: symbols used but never defined or declared,
// definitions that cannot be reached or derive nothing, tokens declared but
// never used, alternatives written twice, and token-file lines that cannot
// mean what they say.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display.hpp"
#include "grammar.hpp"

namespace check {

struct Finding {
  std::string file;
  long long line;
  std::string text;
};

struct Inputs {
  // Read with its declarations and its lines.
  const grammar::Grammar& grammar;
  std::string grammar_file;
  // The token file, when there is one.
  std::optional<std::string_view> token_text;
  std::string token_file;
  // The display texts the run would use (token file and aliases); checked
  // for the tokens they leave without one when `texts_given`.
  const display::TokenDefs& defs;
  bool texts_given = false;
  // -noerror: the tokens that only the rules it leaves out use need no
  // display text.
  bool noerror = false;
};

// The findings, the grammar's in the order of their lines, then the token
// file's.
std::vector<Finding> run(const Inputs& in);

// "FILE:LINE: warning: TEXT\n"
std::string format(const Finding& f);

}  // namespace check
