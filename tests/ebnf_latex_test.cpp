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

// A symbol's name may break where its case changes from lower to upper, as
// after an underscore; nowhere else.
TEST(Texify, NamesBreakAtCaseChanges) {
  struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"assignmentOrMethodCall", "assignment\\bnfbreak{}Or\\bnfbreak{}Method\\bnfbreak{}Call"},
      {"ImportWhat", "Import\\bnfbreak{}What"},
      {"HTTPServer", "HTTPServer"},
      {"x2Y", "x2Y"},
      {"lower_snake", "lower\\bnfunderscore{}snake"},
      {"aB_c", "a\\bnfbreak{}B\\bnfunderscore{}c"},
      {"", ""},
  };
  for (const auto& c : cases) {
    std::string out;
    utils::Writer w(&out);
    ebnf::texify_name_to(w, c.in);
    w.flush();
    EXPECT_EQ(out, c.out) << c.in;
  }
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
  // (a closing bracket never begins a line alone)
  EXPECT_EQ(ebnf::latex_of_ebnf(g, d, ab), "\\bnfgroup{\\bnfrightident{a} \\bnfor{} \\bnfrightident{b}\\nobreak}");
  EXPECT_EQ(ebnf::latex_of_ebnf(g, d, ar.opt(ab)),
            "\\bnfopt{\\bnfrightident{a} \\bnfor{} \\bnfrightident{b}\\nobreak}");
  EXPECT_EQ(ebnf::latex_of_ebnf(g, d, ar.star(s("c"))), "\\bnflist{\\bnfrightident{c}\\nobreak}");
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
  // The document's own commands are never a group's, however the group is named.
  groups = {{"ebnftable", {}}, {"ebnfrule", {}}, {"x", {}}};
  EXPECT_EQ(ebnf::group_commands(groups), (std::vector<std::string>{"ebnftableX", "ebnfruleX", "x"}));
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

// The LaTeX of a rules section with the given options.
std::string latex_of(std::string_view rules, const ebnf::LatexOptions& latex) {
  std::string input = "%%\n" + std::string(rules);
  ylexer::Lexer lexer{std::string_view(input)};
  std::string out, err;
  utils::Writer ow(&out), ew(&err);
  verbose::Verbose v(ew);
  gramtab::PipelineOptions o;
  o.latex = latex;
  auto c = gramtab::pipeline(lexer, o, v, ow);
  gramtab::write_latex(ow, *c, o.latex);
  ow.flush();
  return out;
}

// The diagrams -rail writes for a rules section: the lines after the
// preamble and the macros, but the definitions' names (the same for all),
// the diagrams' begin and end lines and blank lines.
std::string rail_of(std::string_view rules) {
  ebnf::LatexOptions rail;
  rail.rail = true;
  std::string out = latex_of(rules, rail);
  // (the diagrams are kept under their names, ahead of the commands)
  std::string_view end_of_macros = "\\catcode`\\@=\\bnfrailatcatcode\\relax\n";
  std::string body = out.substr(out.find(end_of_macros) + end_of_macros.size());
  std::string diagrams;
  std::size_t at = 0;
  for (std::size_t end; (end = body.find('\n', at)) != std::string::npos; at = end + 1) {
    std::string_view line(body.data() + at, end - at);
    if (line.empty() || line == "}" || line.starts_with("\\bnfrailname{") ||
        line.starts_with("\\bnfruledef{") || line.starts_with("\\bnfputrule{") ||
        line.starts_with("\\newcommand{") ||
        line == "\\begin{syntdiag}[\\bnfrailfont]" || line == "\\end{syntdiag}") {
      continue;
    }
    diagrams += std::string(line) + "\n";
  }
  return diagrams;
}

// Each shape as the diagram macros write it; TeX lays them out. A symbol
// with a definition is boxed (\bnfrailn), any other is a token
// (\bnfrailt).
TEST(Rail, Shapes) {
  const std::string x = "\\bnfrailt{\\bnfrightident{x}}", y = "\\bnfrailt{\\bnfrightident{y}}",
                    comma = "\\bnfrailt{\\bnftoken{,}}";
  auto opt = [](const std::string& in) {
    return "\\bnfrailchoice{\\bnfrailalt{}\\bnfrailalt{" + in + "}}";
  };
  struct {
    std::string rules;
    std::string diagrams;
  } cases[] = {
      // A sequence; a definition's symbol is boxed, a token rounded.
      {"a : b 'x' ; b : y ;",
       "\\bnfraildiagram{\\bnfrailn{}{\\bnfrightident{b}}\\bnfrailt{\\bnftoken{x}}}\n"
       "\\bnfraildiagram{" + y + "}\n"},
      // A choice, and an option (a choice whose first path is empty), and
      // an option of a choice: one diagram of rows.
      {"a : x | y ;", "\\bnfrailchoicediagram{\\bnfrailalt{" + x + "}\\bnfrailalt{" + y + "}}\n"},
      {"a : | x ;", "\\bnfrailchoicediagram{\\bnfrailalt{}\\bnfrailalt{" + x + "}}\n"},
      {"a : | x | y ;",
       "\\bnfrailchoicediagram{\\bnfrailalt{}\\bnfrailalt{" + x + "}\\bnfrailalt{" + y + "}}\n"},
      // Inside a sequence, a choice stays a choice.
      {"a : x x y | x y y ;",
       "\\bnfraildiagram{" + x + "\\bnfrailchoice{\\bnfrailalt{" + x + "}\\bnfrailalt{" + y + "}}" + y +
           "}\n"},
      // A repetition is an option of a loop.
      {"a : a x | ;", "\\bnfraildiagram{" + opt("\\bnfrailloop{" + x + "}{}") + "}\n"},
      {"a : ;", "\\bnfraildiagram{}\n"},
      {"a : a ;", "\\bnfraildiagram{\\bnfrailt{VOID}}\n"},
      // Separated lists: one loop, the separator on the rail back; a list
      // without separator; a repeated choice as separator.
      {"l : x | l ',' x ;", "\\bnfraildiagram{\\bnfrailloop{" + x + "}{" + comma + "}}\n"},
      {"l : x y | l ',' ';' x y ;",
       "\\bnfraildiagram{\\bnfrailloop{" + x + y + "}{" + comma + "\\bnfrailt{\\bnftoken{;}}}}\n"},
      {"l : x | l x ;", "\\bnfraildiagram{\\bnfrailloop{" + x + "}{}}\n"},
      {"l : l '+' x | l '-' x | x ;",
       "\\bnfraildiagram{\\bnfrailloop{" + x +
           "}{\\bnfrailchoice{\\bnfrailalt{\\bnfrailt{\\bnftoken{+}}}\\bnfrailalt{\\bnfrailt{\\bnftoken{-}}}}}}\n"},
      // A list inside an option, and inside a choice (through an expanded
      // symbol); "[ x ] { , x }" is no list.
      {"o : | l ; l : /* ebnf:print=expand */ x | l ',' x ;",
       "\\bnfrailchoicediagram{\\bnfrailalt{}\\bnfrailalt{\\bnfrailloop{" + x + "}{" + comma + "}}}\n"},
      {"c : y | y l ; l : /* ebnf:print=expand */ x | l ',' x ;",
       "\\bnfraildiagram{" + y + opt("\\bnfrailloop{" + x + "}{" + comma + "}") + "}\n"},
      // A list of a compound element inside another part: each level of
      // nesting draws with its own renderer while the outer one runs.
      {"c : y | y l ; l : /* ebnf:print=expand */ e | l ',' e ; e : /* ebnf:print=expand */ p | q ;",
       "\\bnfraildiagram{" + y +
           opt("\\bnfrailloop{\\bnfrailchoice{\\bnfrailalt{\\bnfrailt{\\bnfrightident{p}}}"
               "\\bnfrailalt{\\bnfrailt{\\bnfrightident{q}}}}}{" + comma + "}") + "}\n"},
      {"o : | x | o ',' x ;",
       "\\bnfraildiagram{" + opt(x) + opt("\\bnfrailloop{" + comma + x + "}{}") + "}\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(rail_of(c.rules), c.diagrams) << c.rules;
}

// With links, a non-terminal's whole box is its link.
TEST(Rail, Links) {
  std::string input = "%%\na : b ; b : 'x' ;\n";
  ylexer::Lexer lexer{std::string_view(input)};
  std::string out, err;
  utils::Writer ow(&out), ew(&err);
  verbose::Verbose v(ew);
  gramtab::PipelineOptions o;
  o.latex.rail = true;
  o.latex.links = true;
  auto c = gramtab::pipeline(lexer, o, v, ow);
  gramtab::write_latex(ow, *c, o.latex);
  ow.flush();
  EXPECT_NE(out.find("\\bnfrailname{\\bnftarget{0}{\\bnfleftident{a}}}\n"
                     "\\bnfraildiagram{\\bnfrailn{\\bnflink{1}}{\\bnfrightident{b}}}\n"),
            std::string::npos)
      << out;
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

// The file's own commands: the tables' lengths (with the prefix too, and
// not in diagrams, which have none), \ebnfrule, the style macros.
TEST(GroupCommands, OwnCommands) {
  std::vector<ebnf::OutputGroup> groups;
  for (const char* n : {"rulelhs", "rulemid", "rulerhs", "ebnfrule", "bnftoken", "bnfdef", "bnfrailname",
                        "bnfputrule", "bnfindexentry", "bnfx", "rules"}) {
    groups.push_back({n, {}});
  }
  EXPECT_EQ(ebnf::group_commands(groups),
            (std::vector<std::string>{"rulelhsX", "rulemidX", "rulerhsX", "ebnfruleX", "bnftokenX", "bnfdefX",
                                      "bnfrailnameX", "bnfputruleX", "bnfindexentryX", "bnfx", "rules"}));
  ebnf::LatexOptions rail;
  rail.rail = true;
  EXPECT_EQ(ebnf::group_commands(groups, rail),
            (std::vector<std::string>{"rulelhs", "rulemid", "rulerhs", "ebnfruleX", "bnftokenX", "bnfdefX",
                                      "bnfrailnameX", "bnfputruleX", "bnfindexentryX", "bnfx", "rules"}));
  ebnf::LatexOptions prefixed;
  prefixed.prefix = "P";
  groups = {{"rulelhs", {}}, {"ebnfrule", {}}, {"bnftoken", {}}};
  EXPECT_EQ(ebnf::group_commands(groups, prefixed),
            (std::vector<std::string>{"rulelhsX", "ebnfruleX", "bnftoken"}));
}

// A definition is kept under its name only where the name can be written
// into the file as it is.
TEST(Tables, PlainNames) {
  for (const char* name : {"expr", "call_expr", "if-stmt", "a.b", "x1", "_"}) {
    EXPECT_TRUE(ebnf::plain_name(name)) << name;
  }
  for (const char* name : {"", "a b", "a{b", "a\\b", "a%", "a#b", "\xc3\xa9t\xc3\xa9", "a$b"}) {
    EXPECT_FALSE(ebnf::plain_name(name)) << name;
  }
}

// Each definition is kept once under its name and placed in its table,
// in every mode; \ebnfrule is defined with the file's prefix.
TEST(Tables, DefinitionsKeptAndPlaced) {
  for (bool rail : {false, true}) {
    ebnf::LatexOptions o;
    o.rail = rail;
    o.links = true;
    o.prefix = "Q";
    std::string out = latex_of("a : b 'x' ; b : 'y' | 'z' ;", o);
    for (const char* name : {"a", "b"}) {
      std::string kept = std::string("\\bnfruledef{Q}{") + name + "}{\\bnfleftident{" + name + "}}{\n";
      std::string placed = std::string("\\bnfputrule{Q}{") + name + "}\n";
      EXPECT_EQ(out.find(kept), out.rfind(kept)) << rail;
      EXPECT_NE(out.find(kept), std::string::npos) << rail << out;
      EXPECT_LT(out.find(kept), out.find(placed)) << rail;
    }
    std::string rule = rail ? "\\newcommand{\\Qebnfrule}[1]{\\bnfrulerail{Q}{#1}}\n"
                            : "\\newcommand{\\Qebnfrule}[1]{\\bnfruletable{Q}{#1}\\Qrulelhs\\Qrulemid\\Qrulerhs}\n";
    EXPECT_NE(out.find(rule), std::string::npos) << rail;
    // The uses stay with their definition.
    EXPECT_NE(out.find(rail ? "\\bnfputrule{Q}{b}\n{\\bnfkeep" : "\\bnfputrule{Q}{b}\n\\noalign{\\nobreak}\n"),
              std::string::npos)
        << rail;
  }
}

// A token that the scanner spells in two ways is the choice of them: in
// brackets where it stands in a sequence of a table, bare as a whole row,
// a choice of its tokens in a diagram.
TEST(Tables, SpellingsAsChoices) {
  std::string_view rules = "f : FUNC NAME ;\ng : FUNC ;\n";
  std::string scanner = "%%\n\"func\" |\n\"function\"  return FUNC;\n";
  for (bool rail : {false, true}) {
    std::string input = "%%\n" + std::string(rules);
    ylexer::Lexer lexer{std::string_view(input)};
    std::string out, err;
    utils::Writer ow(&out), ew(&err);
    verbose::Verbose v(ew);
    gramtab::PipelineOptions o;
    o.latex.rail = rail;
    o.lex_files = {{"s.l", [&] { return scanner; }}};
    auto c = gramtab::pipeline(lexer, o, v, ow);
    gramtab::write_latex(ow, *c, o.latex);
    ow.flush();
    const char* both = "\\bnftoken{func}\\bnfspellor{}\\bnftoken{function}";
    if (rail) {
      EXPECT_NE(out.find("\\bnfraildiagram{\\bnfrailchoice{\\bnfrailalt{\\bnfrailt{\\bnftoken{func}}}"
                         "\\bnfrailalt{\\bnfrailt{\\bnftoken{function}}}}\\bnfrailt{\\bnfrightident{NAME}}}"),
                std::string::npos)
          << out;
    } else {
      EXPECT_NE(out.find(std::string("  \\bnfspellings{") + both + "} \\bnfrightident{NAME}\\strut"), std::string::npos)
          << out;
      EXPECT_NE(out.find(std::string("  ") + both + "\\strut"), std::string::npos) << out;
    }
  }
}

// With -simplify, eight or more single tokens are one "one of" row, or a
// choice in columns; a definition of the empty string shows \bnfempty.
// Seven tokens, a list holding a non-terminal, and every list without
// -simplify stay as they are.
TEST(Tables, KeywordListsAndTheEmptySign) {
  std::string_view rules =
      "s : kw e few mixed ;\nkw : A | B | C | D | E | F | G | H ;\ne : %empty ;\n"
      "few : A | B | C | D | E | F | G ;\nmixed : A | B | C | D | E | F | G | s ;\n";
  for (bool rail : {false, true}) {
    for (bool simplify : {false, true}) {
      ebnf::LatexOptions o;
      o.rail = rail;
      o.simplify = simplify;
      std::string out = latex_of(rules, o);
      std::string kw = rail ? "\\bnfrailoneof{\\bnfrailalt{\\bnfrailt{\\bnfrightident{A}}}"
                            : "\\bnfoneof{\\bnfoneofitem{\\bnfrightident{A}}\\bnfoneofitem{\\bnfrightident{B}}";
      EXPECT_EQ(out.find(kw) != std::string::npos, simplify) << rail << simplify;
      // (each list's own command once: kw's alone)
      std::size_t lists = 0;
      for (std::size_t at = out.find(rail ? "\\bnfrailoneof{\\bnfrailalt" : "\\bnfoneof{\\bnfoneofitem");
           at != std::string::npos; at = out.find(rail ? "\\bnfrailoneof{\\bnfrailalt" : "\\bnfoneof{\\bnfoneofitem", at + 1)) {
        ++lists;
      }
      EXPECT_EQ(lists, simplify ? 1u : 0u) << rail << simplify;
      if (!rail) {
        EXPECT_EQ(out.find("  \\bnfempty{}\\strut") != std::string::npos, simplify) << simplify;
        EXPECT_EQ(out.find("  EPS\\strut") != std::string::npos, !simplify) << simplify;
      }
      EXPECT_EQ(out.find("\\gdef\\bnfempty") != std::string::npos, simplify) << rail << simplify;
    }
  }
}

// A token that is a closing bracket is tied to the item before it; an
// opening one, and any other token, is not.
TEST(LatexOfEbnf, ClosingBracketTokensTied) {
  EXPECT_NE(latex_of("r : K '(' x ')' ;\nq : '{' x '}' ']' ;\n", ebnf::LatexOptions{})
                .find("\\bnfrightident{K} \\bnftoken{(} \\bnfrightident{x}~\\bnftoken{)}"),
            std::string::npos);
  EXPECT_NE(latex_of("q : '{' x '}' ']' ;\n", ebnf::LatexOptions{})
                .find("\\bnftoken{\\bnfleftbrace{}} \\bnfrightident{x}~\\bnftoken{\\bnfrightbrace{}}~\\bnftoken{]}"),
            std::string::npos);
}

// A presentation file acts in tables and diagrams as the pragmas would:
// its groups are commands, an expanded definition is written in place of
// its uses and has no rows of its own.
TEST(Tables, PresentationFile) {
  std::string input = "%%\ns : a b ;\na : X ;\nb : Y ;\n";
  for (bool rail : {false, true}) {
    ylexer::Lexer lexer{std::string_view(input)};
    std::string out, err;
    utils::Writer ow(&out), ew(&err);
    verbose::Verbose v(ew);
    gramtab::PipelineOptions o;
    o.latex.rail = rail;
    o.presentation = gramtab::LexFile{"p.txt", [] { return std::string("print=expand a\ngroup=upper s b\n"); }};
    auto c = gramtab::pipeline(lexer, o, v, ow);
    gramtab::write_latex(ow, *c, o.latex);
    ow.flush();
    EXPECT_NE(out.find("\\newcommand{\\upper}{"), std::string::npos) << rail;
    EXPECT_EQ(out.find("\\bnfputrule{}{a}"), std::string::npos) << rail;
    EXPECT_NE(out.find("\\bnfputrule{}{b}"), std::string::npos) << rail;
    EXPECT_NE(out.find(rail ? "\\bnfrailt{\\bnfrightident{X}}\\bnfrailn{}{\\bnfrightident{b}}"
                            : "\\bnfrightident{X} \\bnfrightident{b}"),
              std::string::npos)
        << rail << out;
  }
}

// The left column is measured by the group's widest names, also those that
// have no rows of their own (expanded or ignored).
TEST(Tables, LeftColumnMeasuredByEveryName) {
  std::string out = latex_of("s : a_long_ignored_name_here b ;\n/* ebnf:print=ignore */\n"
                             "a_long_ignored_name_here : X ;\n/* ebnf:print=expand */\nb : Y ;\n",
                             ebnf::LatexOptions{});
  EXPECT_NE(out.find("\\bnftablestart\\rulelhs\\rulemid\\rulerhs{\\bnfleftident{a\\bnfunderscore{}long"),
            std::string::npos)
      << out;
}

// The index lists what begins with a symbol first, under one heading.
TEST(Index, SymbolsFirst) {
  ebnf::LatexOptions o;
  o.links = true;
  std::string out = latex_of("a : '{' b '~' | '_' | 'z' ; b : '(' | 'c' ;", o);
  std::string tokens = out.substr(out.rfind("\\bnftokenindexstart\n"));
  std::vector<std::string> letters;
  for (std::size_t at = 0; (at = tokens.find("\\bnfindexletter{", at)) != std::string::npos; ++at) {
    letters.push_back(tokens.substr(at + 16, tokens.find('}', at) - at - 16));
  }
  EXPECT_EQ(letters, (std::vector<std::string>{"\\bnfindexother", "C", "Z"}));
}

}  // namespace

namespace {

// The precedence table that -prec writes for a grammar (the whole input,
// declarations too), and what -v says of it.
struct PrecOut {
  std::string table, verbose;
};

PrecOut prec_of(std::string_view input, bool links = false, bool aliases = false) {
  ylexer::Lexer lexer{input};
  std::string out, err;
  utils::Writer ow(&out), ew(&err);
  verbose::Verbose v(ew);
  v.on();
  gramtab::PipelineOptions o;
  o.latex.prec = true;
  o.latex.links = links;
  o.aliases = aliases;
  auto c = gramtab::pipeline(lexer, o, v, ow);
  gramtab::write_latex(ow, *c, o.latex);
  ow.flush();
  ew.flush();
  PrecOut r;
  std::size_t at = out.find("\\newcommand{\\ebnfprecedence}{\n");
  if (out.find("\\newcommand{\\ebnfprecedence}{}\n") != std::string::npos) {
    r.table = "\\newcommand{\\ebnfprecedence}{}\n";
  } else if (at != std::string::npos) {
    r.table = out.substr(at, out.find("\n}\n", at) + 3 - at);
  }
  for (std::size_t i = 0, end; (end = err.find('\n', i)) != std::string::npos; i = end + 1) {
    std::string_view line(err.data() + i, end - i);
    if (line.starts_with("precedence ") || line.starts_with("no precedence declarations")) {
      r.verbose += std::string(line) + "\n";
    }
  }
  return r;
}

const char* const prec_head = "\\newcommand{\\ebnfprecedence}{\n\\bnfprecstart\n";
const char* const prec_tail = "\\bnfprecend\n}\n";

// Levels tightest first with each associativity; literal, named and
// aliased operators; a pseudo-token shown by the two rules that take its
// level; declarations between rules; declarations in comments and code.
TEST(Precedence, Tables) {
  struct {
    const char* name;
    const char* input;
    const char* rows;
    const char* verbose;
    bool aliases = false;
  } cases[] = {
      {"levels",
       "%token NUM\n%left '+' '-'\n%left '*' DIV\n%right '^'\n%nonassoc LT 300\n%%\n"
       "e : e '+' e | e '-' e | e '*' e | e DIV e | e '^' e | e LT e | NUM ;\n",
       "\\bnfprecrow{4}{\\bnfprecnone}{\\bnfprecop{\\bnfrightident{LT}}}\n"
       "\\bnfprecrow{3}{\\bnfprecright}{\\bnfprecop{\\bnftoken{\\bnfcircum{}}}}\n"
       "\\bnfprecrow{2}{\\bnfprecleft}{\\bnfprecop{\\bnftoken{*}}\\bnfprecsep{}\\bnfprecop{\\bnfrightident{DIV}}}\n"
       "\\bnfprecrow{1}{\\bnfprecleft}{\\bnfprecop{\\bnftoken{+}}\\bnfprecsep{}\\bnfprecop{\\bnftoken{-}}}\n",
       "precedence 4 nonassoc: LT\nprecedence 3 right: '^'\nprecedence 2 left: '*' DIV\n"
       "precedence 1 left: '+' '-'\n"},
      {"pseudo_token",
       "%left '-'\n%precedence UMINUS\n%%\n"
       "e : e '-' e | '-' e %prec UMINUS | NOT e %prec UMINUS | N ;\n",
       "\\bnfprecrow{2}{\\bnfprecdash}{\\bnfprecop{\\bnftoken{-} \\bnfrightident{e}}\\bnfprecsep{}"
       "\\bnfprecop{\\bnfrightident{NOT} \\bnfrightident{e}}}\n"
       "\\bnfprecrow{1}{\\bnfprecleft}{\\bnfprecop{\\bnftoken{-}}}\n",
       "precedence 2 precedence: UMINUS\nprecedence 1 left: '-'\n"},
      {"between_rules",
       "%%\n%left OR ;\ne : e OR e | e AND e | N ;\n%left AND ;\n",
       "\\bnfprecrow{2}{\\bnfprecleft}{\\bnfprecop{\\bnfrightident{AND}}}\n"
       "\\bnfprecrow{1}{\\bnfprecleft}{\\bnfprecop{\\bnfrightident{OR}}}\n",
       "precedence 2 left: AND\nprecedence 1 left: OR\n"},
      {"comments_and_code",
       "%{\n%left IN_CODE\n%}\n/* %left IN_COMMENT */\n%left '+' // %right NOT_HERE\n"
       "%code { char *s = \"%left IN_STRING\"; }\n%%\ne : e '+' e | N ;\n",
       "\\bnfprecrow{1}{\\bnfprecleft}{\\bnfprecop{\\bnftoken{+}}}\n", "precedence 1 left: '+'\n"},
      {"aliases",
       "%token LE \"<=\"\n%nonassoc \"<=\"\n%%\ne : e \"<=\" e | N ;\n",
       "\\bnfprecrow{1}{\\bnfprecnone}{\\bnfprecop{\\bnftoken{\\bnfless{}=}}}\n",
       "precedence 1 nonassoc: \"<=\"\n", true},
      {"borrowed_level",
       "%left '+' '-'\n%right '!'\n%%\ne : e '+' e | e '-' e | '!' e | '-' e %prec '!' | N ;\n",
       "\\bnfprecrow{2}{\\bnfprecright}{\\bnfprecop{\\bnftoken{!}}\\bnfprecsep{}"
       "\\bnfprecop{\\bnftoken{-} \\bnfrightident{e}}}\n"
       "\\bnfprecrow{1}{\\bnfprecleft}{\\bnfprecop{\\bnftoken{+}}\\bnfprecsep{}\\bnfprecop{\\bnftoken{-}}}\n",
       "precedence 2 right: '!'\nprecedence 1 left: '+' '-'\n"},
      {"none", "%%\ne : N ;\n", nullptr, "no precedence declarations: the precedence table is empty\n"},
  };
  for (const auto& c : cases) {
    PrecOut r = prec_of(c.input, false, c.aliases);
    // Without declarations the table is empty.
    EXPECT_EQ(r.table, c.rows ? prec_head + std::string(c.rows) + prec_tail : std::string("\\newcommand{\\ebnfprecedence}{}\n"))
        << c.name;
    EXPECT_EQ(r.verbose, c.verbose) << c.name;
  }
}

// With links, an operator that is a defined symbol links to its definition.
TEST(Precedence, Links) {
  PrecOut r = prec_of("%left op\n%%\ne : e op e | N ;\nop : '+' ;\n", true);
  EXPECT_NE(r.table.find("\\bnfprecrow{1}{\\bnfprecleft}{\\bnfprecop{\\bnflink{"), std::string::npos) << r.table;
}

}  // namespace
