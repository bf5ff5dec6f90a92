#include "ebnf_latex.hpp"
#include "latex_forms.hpp"
#include "latex_reserved.hpp"
#include "latex_table.hpp"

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
      {"~^", "\\bnftilde{}\\bnfcircum{}"},
      {"a|[]@\"'`", "a\\bnfbar{}[]@\\bnfquotedbl{}\\bnfquote{}\\bnfbackquote{}"},
      // Pairs that fonts join into one glyph are kept apart.
      {"a--b", "a-\\bnfnolig{}-b"},
      {"---", "-\\bnfnolig{}-\\bnfnolig{}-"},
      {",,-", ",\\bnfnolig{},-"},
      {"!`", "!\\bnfbackquote{}"},
      // A run of spaces stays a run; one space is a space.
      {"a b  c", "a b \\ c"},
      // Control characters and bytes that are not UTF-8 are named.
      {"a\tb\x7F", "a\\bnfcodepoint{U+0009}b\\bnfcodepoint{U+007F}"},
      {"\xFF\xC3(\xE2\x82", "\\bnfcodepoint{0xFF}\\bnfcodepoint{0xC3}(\\bnfcodepoint{0xE2}\\bnfcodepoint{0x82}"},
      {"\xC0\xAF\xED\xA0\x80", "\\bnfcodepoint{0xC0}\\bnfcodepoint{0xAF}\\bnfcodepoint{0xED}"
                               "\\bnfcodepoint{0xA0}\\bnfcodepoint{0x80}"},
      // UTF-8 characters go to \bnfutf with their code points.
      {"\xC3\xA9t\xC3\xA9", "\\bnfutf{\xC3\xA9}{00E9}t\\bnfutf{\xC3\xA9}{00E9}"},
      {"\xE2\x89\xA4\xF0\x9F\x98\x80", "\\bnfutf{\xE2\x89\xA4}{2264}\\bnfutf{\xF0\x9F\x98\x80}{1F600}"},
  };
  for (const auto& c : cases) EXPECT_EQ(ebnf::texify(c.in), c.out) << c.in;
  EXPECT_EQ(ebnf::terminal(""), "\\bnftoken{}");
  EXPECT_EQ(ebnf::nonterminal(true, "a_b"), "\\bnfleftident{a\\bnfunderscore{}b}");
}

// A token written as a definition's left symbol is a non-terminal from then
// on; a symbol the table does not know is one of its own name.
TEST(SymbolForms, WrittenForms) {
  utils::Interner names;
  for (const char* n : {"PLUS", "a_b", "ID"}) names.intern(n);
  ebnf::EbnfGrammar g(names);
  display::Table d;
  d.add_terminal("PLUS", "+");
  d.add_nonterminal("ID", "id_x");
  std::string text;
  utils::Writer w(&text);
  ebnf::SymbolForms forms(w, g, d, false);
  forms.right(names.find("PLUS"));
  forms.left(names.find("PLUS"));
  forms.right(names.find("PLUS"));
  forms.right(names.find("a_b"));
  forms.definition(names.find("ID"));
  forms.right(names.find("ID"));
  w.flush();
  EXPECT_EQ(text,
            "\\bnftoken{+}\\bnfleftident{PLUS}\\bnfrightident{PLUS}"
            "\\bnfrightident{a\\bnfunderscore{}b}\\bnfleftident{id\\bnfunderscore{}x}"
            "\\bnfrightident{id\\bnfunderscore{}x}");
}

TEST(LatexOfEbnf, Bracketing) {
  utils::Interner names;
  for (const char* n : {"a", "b", "c", "y"}) names.intern(n);
  ebnf::EbnfGrammar g(names);
  display::Table d;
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
  ebnf::LatexOptions links;
  links.links = true;
  EXPECT_EQ(ebnf::group_commands(groups, links),
            (std::vector<std::string>{"ebnfindexX", "ebnfindexXX", "x"}));
}

}  // namespace

#include "gramtab.hpp"
#include "verbose.hpp"
#include "ylexer.hpp"

namespace {

// The diagrams -rail writes for a rules section: the lines after the
// preamble and the macros, but the definitions' names (the same for all),
// the diagrams' begin and end lines and blank lines.
std::string rail_of(std::string_view rules) {
  std::string input = "%%\n" + std::string(rules);
  ylexer::Lexer lexer{std::string_view(input)};
  std::string out, err;
  utils::Writer ow(&out), ew(&err);
  verbose::Verbose v(ew);
  gramtab::PipelineOptions o;
  o.latex.rail = true;
  auto c = gramtab::pipeline(lexer, o, v, ow);
  gramtab::write_latex(ow, *c, o.latex);
  ow.flush();
  std::string body = out.substr(out.find("\\newcommand{\\ebnftable}{\n") + 25);
  std::string diagrams;
  std::size_t at = 0;
  for (std::size_t end; (end = body.find('\n', at)) != std::string::npos; at = end + 1) {
    std::string_view line(body.data() + at, end - at);
    if (line.empty() || line == "}" || line.starts_with("\\bnfrailname{") ||
        line == "\\begin{syntdiag}[\\bnfrailfont]" || line == "\\end{syntdiag}") {
      continue;
    }
    diagrams += std::string(line) + "\n";
  }
  return diagrams;
}

TEST(Rail, OneKindOfNodeEach) {
  struct {
    const char* rules;
    const char* diagrams;
  } cases[] = {
      {"a : b c ;", "\\tok{\\bnfrightident{b}} \\tok{\\bnfrightident{c}}\n"},
      {"a : b | c ;",
       "\\begin{stack} \\tok{\\bnfrightident{b}} \\\\ \\tok{\\bnfrightident{c}} \\end{stack}\n"},
      {"a : | b ;", "\\begin{stack} \\\\ \\tok{\\bnfrightident{b}} \\end{stack}\n"},
      {"a : a b | ;",
       "\\begin{stack} \\\\ \\begin{rep}[b] \\tok{\\bnfrightident{b}} \\end{rep} \\end{stack}\n"},
      {"a : ;", "\\tok{}\n"},
      {"a : a ;", "\\tok{VOID}\n"},
      {"a : 'x' ;", "\\tok{\\bnftoken{x}}\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(rail_of(c.rules), c.diagrams) << c.rules;
}

TEST(Rail, Nesting) {
  struct {
    const char* rules;
    const char* diagrams;
  } cases[] = {
      // A repeated choice is a stack inside the loop.
      {"l : l '+' x | l '-' x | x ;",
       "\\tok{\\bnfrightident{x}} \\begin{stack} \\\\ \\begin{rep}[b] \\begin{stack} "
       "\\tok{\\bnftoken{+}} \\\\ \\tok{\\bnftoken{-}} \\end{stack} \\tok{\\bnfrightident{x}} "
       "\\end{rep} \\end{stack}\n"},
      // An optional choice: one stack with an empty first path.
      {"o : | b | c ;",
       "\\begin{stack} \\\\ \\tok{\\bnfrightident{b}} \\\\ \\tok{\\bnfrightident{c}} \\end{stack}\n"},
      // Common prefix and suffix around a choice.
      {"s : p a q | p b q ;",
       "\\tok{\\bnfrightident{p}} \\begin{stack} \\tok{\\bnfrightident{a}} \\\\ "
       "\\tok{\\bnfrightident{b}} \\end{stack} \\tok{\\bnfrightident{q}}\n"},
      // An expanded symbol is drawn in place.
      {"u : e e ; e : /* ebnf:print=expand */ x | y ;",
       "\\begin{stack} \\tok{\\bnfrightident{x}} \\\\ \\tok{\\bnfrightident{y}} \\end{stack} "
       "\\begin{stack} \\tok{\\bnfrightident{x}} \\\\ \\tok{\\bnfrightident{y}} \\end{stack}\n"},
      // A wide choice at the top: one diagram per alternative.
      {"w : a_rather_long_symbol_name_for_a_diagram another_rather_long_symbol_name_too "
       "| y ;",
       "\\tok{\\bnfrightident{a\\bnfunderscore{}rather\\bnfunderscore{}long\\bnfunderscore{}"
       "symbol\\bnfunderscore{}name\\bnfunderscore{}for\\bnfunderscore{}a\\bnfunderscore{}"
       "diagram}} \\tok{\\bnfrightident{another\\bnfunderscore{}rather\\bnfunderscore{}long"
       "\\bnfunderscore{}symbol\\bnfunderscore{}name\\bnfunderscore{}too}}\n"
       "\\bnfrailor\n"
       "\\tok{\\bnfrightident{y}}\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(rail_of(c.rules), c.diagrams) << c.rules;
}

// A diagram breaks across lines only at its outermost sequence: a part
// inside a stack or a loop that is too wide, or a choice too long, is drawn
// apart and referred to by number.
TEST(Rail, PartsDrawnApart) {
  // Names of 36 characters: two of them make a sequence too wide to stand
  // inside a stack.
  const std::string l = "LONG_TOKEN_NAME_OF_THIRTY_SIX_CHARS_";
  auto tok = [](const std::string& name) {
    std::string t;
    for (char c : name) t += c == '_' ? std::string("\\bnfunderscore{}") : std::string(1, c);
    return "\\tok{\\bnfrightident{" + t + "}}";
  };
  // Thirteen alternatives, each its own diagram.
  std::string alternatives, each;
  for (int i = 1; i <= 13; ++i) {
    std::string a = "a";
    a += std::to_string(i);
    alternatives += std::string(i > 1 ? " | " : "") + "PREFIX " + a;
    each += std::string(i > 1 ? "\\bnfrailor\n" : "") + tok(a) + "\n";
  }
  std::string part1 = "\\bnfrailpart{\\bnfleftident{s}}{1}\n";
  struct {
    std::string rules;
    std::string diagrams;
  } cases[] = {
      // A wide alternative of an inner choice.
      {"s : x " + l + "A " + l + "B | x y ;",
       tok("x") + " \\begin{stack} \\tok{\\bnfrailref{1}} \\\\ " + tok("y") + " \\end{stack}\n" +
           part1 + tok(l + "A") + " " + tok(l + "B") + "\n"},
      // A wide loop body; inside the part, a wide option is drawn apart in turn.
      {"s : s " + l + "A | s " + l + "A " + l + "B " + l + "C | x ;",
       tok("x") + " \\begin{stack} \\\\ \\begin{rep}[b] \\tok{\\bnfrailref{1}} \\end{rep} " +
           "\\end{stack}\n" + part1 + tok(l + "A") +
           " \\begin{stack} \\\\ \\tok{\\bnfrailref{2}} \\end{stack}\n" +
           "\\bnfrailpart{\\bnfleftident{s}}{2}\n" + tok(l + "B") + " " + tok(l + "C") + "\n"},
      // A long inner choice: one diagram per alternative.
      {"s : " + alternatives + " ;",
       tok("PREFIX") + " \\tok{\\bnfrailref{1}}\n" + part1 + each},
      // An option of a long choice at the top: the empty path comes first.
      {"s : | a1 | a2 | a3 | a4 | a5 | a6 | a7 | a8 | a9 | a10 | a11 | a12 | a13 ;",
       "\\tok{}\n\\bnfrailor\n" + each},
  };
  for (const auto& c : cases) EXPECT_EQ(rail_of(c.rules), c.diagrams) << c.rules;
}

// A name that LaTeX has already, or that \newcommand refuses, is changed
// like a name that is not letters only; with a prefix the whole command
// counts.
TEST(GroupCommands, NamesLatexHasAlready) {
  std::vector<ebnf::OutputGroup> groups;
  for (const char* n : {"list", "part", "relax", "endgame", "end-game", "expr", "listX"}) {
    groups.push_back({n, {}});
  }
  EXPECT_EQ(ebnf::group_commands(groups), (std::vector<std::string>{"listXX", "partX", "relaxX", "Endgame",
                                                                   "EndgameX", "expr", "listX"}));
  ebnf::LatexOptions prefixed;
  prefixed.prefix = "pa";
  groups = {{"rt", {}}, {"list", {}}, {"endgame", {}}};
  EXPECT_EQ(ebnf::group_commands(groups, prefixed), (std::vector<std::string>{"rtX", "list", "endgame"}));
  EXPECT_TRUE(ebnf::latex_reserved("item"));
  EXPECT_TRUE(ebnf::latex_reserved("chapter"));
  EXPECT_TRUE(ebnf::latex_reserved("directlua"));
  EXPECT_TRUE(ebnf::latex_reserved("pdfliteral"));
  EXPECT_FALSE(ebnf::latex_reserved("expr"));
  EXPECT_FALSE(ebnf::latex_reserved("ebnftable"));
}

}  // namespace
