#include "gramtab.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "utils.hpp"
#include "verbose.hpp"
#include "ylexer.hpp"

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
    // A long key runs into its colon.
    if (key.size() > 1 && key.back() == ':') key.pop_back();
    std::string roff;
    for (char c : key) roff += c == '-' ? std::string("\\-") : std::string(1, c);
    EXPECT_TRUE(entries.count(roff)) << key;
    ++options;
  }
  EXPECT_EQ(options, 28);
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

TEST(Manual, PlainRewrites) {
  EXPECT_EQ(gramtab::plain_manual("## Tokens file\n   ### Single\n```\nx #1 ``a``\n#\n"),
            "Tokens file\n   Single\n\nx #1 ``a``\n#\n");
}

}  // namespace

namespace {

// The right-hand side of the first row of a grammar's LaTeX tables.
std::string first_row(std::string_view grammar, std::string_view token_file, bool aliases,
                      bool tokens) {
  std::string out, err;
  utils::Writer ow(&out), ew(&err);
  verbose::Verbose v(ew);
  ylexer::Lexer lexer(grammar);
  gramtab::PipelineOptions o;
  o.aliases = aliases;
  o.tokens = tokens;
  if (!token_file.empty()) o.token_text = [&] { return std::string(token_file); };
  auto c = gramtab::pipeline(lexer, o, v, ow);
  gramtab::write_latex(ow, *c, o.latex);
  ow.flush();
  std::size_t at = out.find("\\raggedright\n  ") + 15;
  return out.substr(at, out.find("\\strut\n", at) - at);
}

// -tokens shows every symbol without a definition as a token of its own
// name, unless the token file or an alias gives it a form.
TEST(Tokens, WithTokenFileAndAliases) {
  const std::string_view grammar = "%token A \"alias\"\n%%\ns : A B C D 'x' s2 ;\ns2 : E ;\n";
  const std::string_view file = "B \"bee\"\n%C cee\n";
  struct {
    std::string_view token_file;
    bool aliases, tokens;
    const char* row;
  } cases[] = {
      {"", false, false,
       "\\bnfrightident{A} \\bnfrightident{B} \\bnfrightident{C} \\bnfrightident{D} \\bnftoken{x} "
       "\\bnfrightident{s2}"},
      {"", false, true,
       "\\bnftoken{A} \\bnftoken{B} \\bnftoken{C} \\bnftoken{D} \\bnftoken{x} \\bnfrightident{s2}"},
      {file, false, true,
       "\\bnftoken{A} \\bnftoken{bee} \\bnfrightident{cee} \\bnftoken{D} \\bnftoken{x} "
       "\\bnfrightident{s2}"},
      {"", true, true,
       "\\bnftoken{alias} \\bnftoken{B} \\bnftoken{C} \\bnftoken{D} \\bnftoken{x} "
       "\\bnfrightident{s2}"},
      {file, true, true,
       "\\bnftoken{alias} \\bnftoken{bee} \\bnfrightident{cee} \\bnftoken{D} \\bnftoken{x} "
       "\\bnfrightident{s2}"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(first_row(grammar, c.token_file, c.aliases, c.tokens), c.row)
        << c.token_file << " aliases " << c.aliases << " tokens " << c.tokens;
  }
}

}  // namespace

namespace {

// The -testg dump of a grammar with -order.
std::string ordered(std::string_view grammar) {
  std::string out, err;
  utils::Writer ow(&out), ew(&err);
  verbose::Verbose v(ew);
  ylexer::Lexer lexer(grammar);
  gramtab::PipelineOptions o;
  o.until = gramtab::Until::Ebnf;
  o.order = true;
  gramtab::pipeline(lexer, o, v, ow);
  ow.flush();
  return out;
}

TEST(Order, TopDown) {
  struct {
    const char* name;
    const char* grammar;
    const char* dump;
  } cases[] = {
      {"first_definition_without_start", "%%\nb : c ;\na : b ;\nc : X ;\n",
       "b ::= c\n\nc ::= X\n\na ::= b\n\n"},
      {"start_declared", "%start a\n%%\nb : c ;\na : b ;\nc : X ;\n",
       "a ::= b\n\nb ::= c\n\nc ::= X\n\n"},
      {"start_in_the_rules_section", "%%\nb : c ;\n%start a ;\na : b ;\nc : X ;\n",
       "a ::= b\n\nb ::= c\n\nc ::= X\n\n"},
      {"undefined_start_is_passed_over", "%start z\n%%\nb : c ;\nc : X ;\n",
       "b ::= c\n\nc ::= X\n\n"},
      // Breadth first: all that a uses, in the order of first use, then
      // what those use; unreachable definitions last, in source order.
      {"order_of_first_use", "%start a\n%%\nu : a ;\nd : X ;\nc : d ;\nb : c ;\na : b c | d ;\nv : Y ;\n",
       "a ::= b c\n   |  d\n\nb ::= c\n\nc ::= d\n\nd ::= X\n\nu ::= a\n\nv ::= Y\n\n"},
      // An expanded symbol is read in its place; ignored ones print nothing
      // and reach nothing.
      {"expand_and_ignore",
       "%start a\n%%\na : e i ;\nc : Z ;\nb : X ;\n/* ebnf:print=expand */\ne : b ;\n"
       "/* ebnf:print=ignore */\ni : c ;\n",
       "a ::= b i\n\nb ::= X\n\nc ::= Z\n\n"},
      // Inside each group, the groups keep their order.
      {"groups",
       "%start a\n%%\n/* ebnf:group=low */\nc : X ;\nb : c ;\n/* ebnf:group=top */\na : b ;\n",
       "(* GROUP low *)\n\nb ::= c\n\nc ::= X\n\n(* GROUP top *)\n\na ::= b\n\n"},
      {"start_defined_twice_and_recursive", "%%\ns : s X | t ;\nt : Y ;\ns : Z ;\n",
       "s ::= ( t | Z ) { X }\n\nt ::= Y\n\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(ordered(c.grammar), c.dump) << c.name;
}

}  // namespace
