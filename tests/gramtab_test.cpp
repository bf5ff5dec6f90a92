#include "gramtab.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

// Every option of the listing has its entry in the man page's option list:
// a ".TP" line, then a ".B", ".BI" or ".BR" line that names it (roff writes
// each '-' as "\\-").
TEST(ManPage, DescribesEveryOption) {
  std::ifstream in(MAN_PAGE);
  ASSERT_TRUE(in) << MAN_PAGE;
  std::set<std::string> entries;
  std::string prev;
  for (std::string line; std::getline(in, line); prev = line) {
    if (prev != ".TP" || line.rfind(".B", 0) != 0) continue;
    std::istringstream words(line);
    for (std::string w; words >> w;) entries.insert(w);
  }
  std::istringstream listing(gramtab::option_listing(""));
  int options = 0;
  for (std::string line; std::getline(listing, line);) {
    std::istringstream words(line);
    std::string key;
    if (!(words >> key)) continue;
    std::string roff;
    for (char c : key) roff += c == '-' ? std::string("\\-") : std::string(1, c);
    EXPECT_TRUE(entries.count(roff)) << key;
    ++options;
  }
  EXPECT_EQ(options, 18);
}

TEST(FileNames, ExtensionRules) {
  struct {
    const char* path;
    const char* chopped;
  } cases[] = {
      {"g.y", "g"},         {"a.b.y", "a.b"}, {".y", ".y"},           {"g", "g"},
      {"..y", "..y"},       {"a..y", "a."},   {"out/gram.tex", "out/gram"},
      {"d.x/g", "d.x/g"},   {"d/.y", "d/.y"}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(gramtab::chop_extension(c.path), c.chopped) << c.path;
  EXPECT_EQ(gramtab::base_name("dir/sub/g.y"), "g.y");
  EXPECT_EQ(gramtab::base_name("g.y"), "g.y");
}

TEST(TokenFile, ReadPair) {
  using P = std::pair<std::string, std::string>;
  struct {
    const char* line;
    P pair;
  } cases[] = {
      {"TK_WHILE while", {"TK_WHILE", "while"}},
      {"TK_GTE   \">= x\" trailing", {"TK_GTE", ">= x"}},
      {"T \"\\\\\\\"\\'\\n\\t\\b\\r\"", {"T", "\\\"'\n\t\b\r"}},
      {"T \"\\255\\x7e\"", {"T", "\xff~"}},
      {"T \"\\256\"", {"T", "\"\\256\""}},
      {"T \"\\12\"", {"T", "\"\\12\""}},
      {"T \"\\q\"", {"T", "\"\\q\""}},
      {"T \"open", {"T", "\"open"}},
      {"TK_INTEGER <integer constant>", {"TK_INTEGER", "<integer"}},
      {" TK indented", {"", "TK"}},
      {"single", {"single", ""}},
      {"%TK_IDENT identifier", {"%TK_IDENT", "identifier"}},
      {"T\t\"tab\"", {"T", "tab"}},
      {"", {"", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(gramtab::read_pair(c.line), c.pair) << c.line;
}

TEST(TokenFile, FilingAndOrder) {
  std::string err;
  utils::Writer w(&err);
  verbose::Verbose v(w);
  auto defs = gramtab::tok_defs_of_text("A a\nB b\n%C c\n\n  D d\nE e\n%\nlast", v);
  using L = grammar2ebnf::TokenList;
  EXPECT_EQ(defs.terminal_defs, (L{{"last", ""}, {"E", "e"}, {"B", "b"}, {"A", "a"}}));
  EXPECT_EQ(defs.nonterminal_defs, (L{{"", ""}, {"C", "c"}}));
}

TEST(Manual, PlainRewrites) {
  EXPECT_EQ(gramtab::plain_manual("## Tokens file\n   ### Single\n```\nx #1 ``a``\n#\n"),
            "Tokens file\n   Single\n\nx #1 ``a``\n#\n");
}

}  // namespace
