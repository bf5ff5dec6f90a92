/*
 * Checks how the lines of a token file become the texts that symbols are shown with. A line is
 * split into a word and its text, the pairs are filed as terminals or, after a leading %, as
 * non-terminals, and a table is built from them and the aliases. The last tests fill a table
 * directly.
 */
#include "display.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// A quoted text with a bad escape or no closing quote is not unescaped: the word is taken raw up
// to the next blank, opening quote included. \255 is decimal and gives byte 0xFF, but \256 exceeds
// a byte and \12 lacks a digit, so both stay as written.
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
  for (const auto& c : cases) EXPECT_EQ(display::read_pair(c.line), c.pair) << c.line;
}

TEST(TokenFile, FilingAndOrder) {
  std::string err;
  utils::Writer w(&err);
  verbose::Verbose v(w);
  // The blank line and the indented D line are dropped, while a lone % files a pair of empty
  // strings as a non-terminal.
  auto defs = display::tok_defs_of_text("A a\nB b\n%C c\n\n  D d\nE e\n%\nlast", v);
  using L = display::TokenList;
  EXPECT_EQ(defs.terminal_defs, (L{{"A", "a"}, {"B", "b"}, {"E", "e"}, {"last", ""}}));
  EXPECT_EQ(defs.nonterminal_defs, (L{{"C", "c"}, {"", ""}}));
  EXPECT_EQ(err, "");
}

// A word given twice is shown as its first line says; aliases come after
// the token file's lines, and their escapes are read as the file's are.
TEST(TokenFile, FirstLineWinsAndAliasesComeLast) {
  std::string err;
  utils::Writer w(&err);
  verbose::Verbose v(w);
  v.on();
  display::TokenDefs defs = display::tok_defs_of_text("A one\nA two\n%N name\n", v);
  display::add_alias(defs, "A", "alias", v);
  display::add_alias(defs, "B", "x\\ty", v);
  display::add_alias(defs, "B", "second", v);
  display::add_alias(defs, "C", "bad\\q esc", v);
  w.flush();
  // Duplicates that lose are logged too, and %N keeps its percent sign here though it is filed as
  // N.
  EXPECT_EQ(err,
            "token \"A\" = \"one\"\ntoken \"A\" = \"two\"\ntoken \"%N\" = \"name\"\n"
            "token \"A\" = \"alias\"\ntoken \"B\" = \"x\ty\"\ntoken \"B\" = \"second\"\n"
            "token \"C\" = \"\"bad\\q\"\n");
  display::Table t = display::make_table({"+"}, defs);
  auto text = [&](const char* name) { return std::string(t.right_text(t.id(name))); };
  EXPECT_EQ(text("A"), "one");
  EXPECT_EQ(text("B"), "x\ty");
  EXPECT_EQ(text("C"), "\"bad\\q");
  EXPECT_EQ(text("+"), "+");
  EXPECT_TRUE(t.right_is_token(t.id("A")));
  EXPECT_FALSE(t.right_is_token(t.id("N")));
  EXPECT_EQ(text("N"), "name");
}

TEST(DisplayTable, TokenAskedForLeftBecomesNonterminal) {
  display::Table d;
  d.add_terminal("PLUS", "+");
  auto id = d.id("PLUS");
  EXPECT_TRUE(d.right_is_token(id));
  EXPECT_EQ(d.right_text(id), "+");
  // From here on the right side shows the symbol's own name, no longer the + registered for it.
  d.need_left(id);
  EXPECT_FALSE(d.right_is_token(id));
  EXPECT_EQ(d.right_text(id), "PLUS");
  EXPECT_EQ(d.nonterminal_text(id), "PLUS");
}

// Texts are kept as written: escaping is the writers' business.
TEST(DisplayTable, Registrations) {
  display::Table d;
  d.add_nonterminal("ID", "ident_ifier");
  EXPECT_EQ(d.nonterminal_text(d.id("ID")), "ident_ifier");
  EXPECT_FALSE(d.right_is_token(d.id("ID")));
  // Looking a name up does not register it; asking for its id does, so the same lookup then
  // succeeds.
  EXPECT_EQ(d.find("my_rule"), nullptr);
  EXPECT_EQ(d.right_text(d.id("my_rule")), "my_rule");
  ASSERT_NE(d.find("my_rule"), nullptr);
  EXPECT_TRUE(d.find("my_rule")->has_left);
  // Direct registrations overwrite, so the last text wins, unlike in a table made from token
  // definitions.
  d.add_terminal("X", "one");
  d.add_terminal("X", "two");
  EXPECT_EQ(d.right_text(d.id("X")), "two");
  d.add_nonterminal("X", "three");
  EXPECT_EQ(d.right_text(d.id("X")), "three");
  EXPECT_FALSE(d.right_is_token(d.id("X")));
}

}  // namespace
