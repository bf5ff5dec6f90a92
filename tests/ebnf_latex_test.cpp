#include "ebnf_latex.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Texify, Escapes) {
  struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},
      {"a_b", "a\\bnfunderscore{}b"},
      {"{x}", "\\bnfleftbrace{}x\\bnfrightbrace{}"},
      {"<=", "\\bnfless{}="},
      {">", "\\bnfgreater{}"},
      {"a\\b", "a\\bnfbackslash{}b"},
      {"100%", "100\\%"},
      {"&#$", "\\&\\#\\$"},
      {"~^", "\\textasciitilde{}\\textasciicircum{}"},
      {"a |[]@\"'", "a |[]@\"'"},
      {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
  };
  for (const auto& c : cases) EXPECT_EQ(ebnf::texify(c.in), c.out) << c.in;
  EXPECT_EQ(ebnf::terminal(""), "\\bnftoken{}");
  EXPECT_EQ(ebnf::nonterminal(true, "a_b"), "\\bnfleftident{a\\bnfunderscore{}b}");
}

TEST(DisplayTable, TerminalAskedForLeftBecomesNonterminal) {
  ebnf::DisplayTable d;
  d.add_terminal("PLUS", "+");
  EXPECT_EQ(d.symb_to_latex(false, "PLUS"), "\\bnftoken{+}");
  EXPECT_EQ(d.symb_to_latex(true, "PLUS"), "\\bnfleftident{PLUS}");
  EXPECT_EQ(d.symb_to_latex(false, "PLUS"), "\\bnfrightident{PLUS}");
}

TEST(DisplayTable, Registrations) {
  ebnf::DisplayTable d;
  d.add_nonterminal("ID", "identifier");
  EXPECT_EQ(d.symb_to_latex(true, "ID"), "\\bnfleftident{identifier}");
  EXPECT_EQ(d.symb_to_latex(false, "ID"), "\\bnfrightident{identifier}");
  EXPECT_EQ(d.find("my_rule"), nullptr);
  EXPECT_EQ(d.symb_to_latex(false, "my_rule"), "\\bnfrightident{my\\bnfunderscore{}rule}");
  ASSERT_NE(d.find("my_rule"), nullptr);
  EXPECT_EQ(d.left_form(d.id("my_rule")), "\\bnfleftident{my\\bnfunderscore{}rule}");
  d.add_terminal("X", "one");
  d.add_terminal("X", "two");
  EXPECT_EQ(d.symb_to_latex(false, "X"), "\\bnftoken{two}");
  d.add_nonterminal("X", "three");
  EXPECT_EQ(d.symb_to_latex(false, "X"), "\\bnfrightident{three}");
}

TEST(LatexOfEbnf, Bracketing) {
  utils::Interner names;
  for (const char* n : {"a", "b", "c", "y"}) names.intern(n);
  ebnf::EbnfGrammar g(names);
  ebnf::DisplayTable d;
  auto& ar = g.arena();
  auto s = [&](const char* n) { return ar.symbol(names.find(n)); };
  auto ab = ar.make_choice({s("a"), s("b")});
  EXPECT_EQ(ebnf::latex_of_ebnf(g, d, ab, true), "\\bnfrightident{a} \\bnfor{} \\bnfrightident{b}");
  EXPECT_EQ(ebnf::latex_of_ebnf(g, d, ab), "\\bnfgroup{\\bnfrightident{a} \\bnfor{} \\bnfrightident{b}}");
  EXPECT_EQ(ebnf::latex_of_ebnf(g, d, ar.opt(ab)),
            "\\bnfopt{\\bnfrightident{a} \\bnfor{} \\bnfrightident{b}}");
  EXPECT_EQ(ebnf::latex_of_ebnf(g, d, ar.star(s("c"))), "\\bnflist{\\bnfrightident{c}}");
  EXPECT_EQ(ebnf::latex_of_ebnf(g, d, ebnf::Arena::eps()), "EPS");
  EXPECT_EQ(ebnf::latex_of_ebnf(g, d, ebnf::Arena::void_()), "VOID");
  // y ::= a y, expanded: the inner y is written as a plain symbol.
  g.add(names.find("y"), {ar.make_seq({s("a"), s("y")}), ebnf::PrintMode::Expand});
  EXPECT_EQ(ebnf::latex_of_ebnf(g, d, s("y")), "\\bnfrightident{a} \\bnfrightident{y}");
}

TEST(GroupCommands, LettersOnlyAndUnique) {
  std::vector<ebnf::OutputGroup> groups;
  for (const char* n : {"exprs", "orphan-rules", "orphanrules", "a-b", "ab", "12", "", "ebnf_table",
                        "a_b"}) {
    groups.push_back({n, {}});
  }
  EXPECT_EQ(ebnf::group_commands(groups),
            (std::vector<std::string>{"exprs", "orphanrulesX", "orphanrules", "abX", "ab", "X", "XX",
                                      "ebnftableX", "abXX"}));
}

// With links, \ebnfindex is taken too.
TEST(GroupCommands, IndexNameTakenWithLinks) {
  std::vector<ebnf::OutputGroup> groups{{"ebnfindex", {}}, {"ebnf-index", {}}, {"x", {}}};
  EXPECT_EQ(ebnf::group_commands(groups), (std::vector<std::string>{"ebnfindex", "ebnfindexX", "x"}));
  EXPECT_EQ(ebnf::group_commands(groups, ebnf::LatexOptions{true}),
            (std::vector<std::string>{"ebnfindexX", "ebnfindexXX", "x"}));
}

}  // namespace
