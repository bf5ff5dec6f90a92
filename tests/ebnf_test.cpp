/*
 * Checks the EBNF side of the program at two levels. The Exprs tests build expressions by hand in
 * a grammar's arena and compare their structure, their printed text or the result of simplify. The
 * later tests feed yacc rules as text through testg, which runs the pipeline up to the EBNF stage
 * and returns the dump, along with the verbose trace on request. Expected dumps are compared
 * character for character, blank lines included, so a change in the printer shows up in nearly
 * every table here.
 */
#include "ebnf.hpp"

#include <gtest/gtest.h>

#include <string>

#include "ebnf_latex.hpp"
#include "ebnf_simplify.hpp"
#include "gramtab.hpp"
#include "grammar2ebnf.hpp"
#include "utils.hpp"
#include "verbose.hpp"
#include "ylexer.hpp"

namespace {

using ebnf::Expr;
using utils::Sym;

// Expressions over symbols a, b, c, ... written in their text form.
class Exprs : public testing::Test {
 protected:
  // The names are interned here because sym only looks them up. A test that needs another symbol
  // must add its name to this list first.
  Exprs() : g(names) {
    for (const char* n : {"a", "b", "c", "d", "e", "p", "y"}) names.intern(n);
  }
  Expr sym(const char* n) { return g.arena().symbol(names.find(n)); }
  // With top false, a choice is printed as it would be inside a sequence, in parentheses; with top
  // true the outermost choice goes without them.
  std::string text(Expr e, bool top = false) { return ebnf::string_of_ebnf(g, e, top); }
  ebnf::Arena& a() { return g.arena(); }
  Expr eps() { return ebnf::Arena::eps(); }
  Expr void_() { return ebnf::Arena::void_(); }

  // Must stay declared before g: members are initialized in declaration order, and g is
  // constructed from names.
  utils::Interner names;
  ebnf::EbnfGrammar g;
};

// make_seq normalizes as it builds: eps parts vanish, nested sequences are spliced in, and void
// swallows the whole sequence.
TEST_F(Exprs, MakeSeq) {
  EXPECT_EQ(a().make_seq({}), eps());
  EXPECT_EQ(a().make_seq({eps(), eps()}), eps());
  // A sequence with a part that derives nothing derives nothing itself, so a and b are lost too.
  EXPECT_EQ(a().make_seq({sym("a"), void_(), sym("b")}), void_());
  Expr s = a().make_seq({sym("a"), a().make_seq({sym("b"), sym("c")}), sym("d")});
  EXPECT_EQ(s->kind, ebnf::ExprKind::Seq);
  // Four items, not three: the inner b c becomes two items of the outer sequence.
  EXPECT_EQ(s->items().size(), 4u);
  EXPECT_EQ(text(s), "a b c d");
  Expr one = sym("a");
  // When one part is left after dropping eps, that part is returned itself, without a Seq around
  // it.
  EXPECT_EQ(a().make_seq({eps(), one}), one);
}

// make_choice drops void alternatives and turns an eps alternative, wherever it stands, into an
// option around the others.
TEST_F(Exprs, MakeChoice) {
  EXPECT_EQ(a().make_choice({}), void_());
  EXPECT_EQ(a().make_choice({eps()}), eps());
  EXPECT_EQ(a().make_choice({void_(), void_()}), void_());
  EXPECT_EQ(text(a().make_choice({eps(), sym("a")})), "[ a ]");
  EXPECT_EQ(text(a().make_choice({sym("a"), eps(), sym("b")})), "[ a | b ]");
  Expr ab = a().make_choice({sym("a"), eps(), sym("b")});
  // ab is already an option over a | b. Its alternatives are merged with c under one option, [ a |
  // b | c ], hence Opt with three items below it.
  Expr abc = a().make_choice({ab, sym("c")});
  EXPECT_EQ(abc->kind, ebnf::ExprKind::Opt);
  EXPECT_EQ(abc->sub()->items().size(), 3u);
  // Equal alternatives are kept; removing duplicates is not make_choice's work.
  EXPECT_EQ(text(a().make_choice({sym("a"), sym("a")}), true), "a | a");
  // A lone option is wrapped in a second one. Collapsing [ [ a ] ] is left to simplify, which has
  // a case for it below.
  EXPECT_EQ(text(a().make_choice({a().opt(sym("a"))})), "[ [ a ] ]");
}

TEST_F(Exprs, MakeOptAndContainsEps) {
  // An option over void can still derive the empty string, and only that, so it becomes eps.
  EXPECT_EQ(a().make_opt(void_()), eps());
  Expr star = a().star(sym("a"));
  // A loop derives the empty string already, so an option around it would add nothing.
  EXPECT_EQ(a().make_opt(star), star);
  // Only b is optional here. The sequence still needs a, so make_opt has to add the outer
  // brackets.
  Expr s = a().make_seq({sym("a"), a().opt(sym("b"))});
  EXPECT_EQ(text(a().make_opt(s)), "[ a [ b ] ]");
  // seq and choice build the node as given, unlike the make_ forms. A sequence of no parts is the
  // empty string, while a choice of no alternatives derives nothing.
  EXPECT_TRUE(ebnf::contains_eps(a().seq({})));
  EXPECT_FALSE(ebnf::contains_eps(a().choice({})));
  EXPECT_FALSE(ebnf::contains_eps(sym("a")));
  EXPECT_TRUE(ebnf::contains_eps(a().choice({sym("a"), star})));
}

// Parentheses appear only where a choice would otherwise run into its surroundings; the brackets
// of an option and the braces of a loop already delimit it.
TEST_F(Exprs, TextForm) {
  Expr bc = a().make_choice({sym("b"), sym("c")});
  EXPECT_EQ(text(a().opt(bc)), "[ b | c ]");
  EXPECT_EQ(text(a().make_seq({sym("a"), bc})), "a ( b | c )");
  EXPECT_EQ(text(bc), "( b | c )");
  EXPECT_EQ(text(bc, true), "b | c");
  Expr de = a().make_choice({sym("d"), sym("e")});
  EXPECT_EQ(text(a().make_seq({sym("a"), bc, a().star(de)})), "a ( b | c ) { d | e }");
  // star keeps an eps body as it is. The conversion case self_only below prints such a loop.
  EXPECT_EQ(text(a().star(eps())), "{ eps }");
  EXPECT_EQ(text(void_()), "void");
}

TEST_F(Exprs, ExpandInTextForm) {
  g.add(names.find("y"), {a().make_choice({sym("a"), sym("b")}), ebnf::PrintMode::Expand});
  EXPECT_EQ(text(a().make_seq({sym("p"), sym("y")}), true), "p ( a | b )");
  // The expanded choice keeps its parentheses and is not merged into the outer one, since
  // expansion happens in printing and leaves the expression alone.
  EXPECT_EQ(text(a().make_choice({sym("y"), sym("c")}), true), "( a | b ) | c");
  // top carries over to the expansion: when y is the whole expression, its choice is the outermost
  // one.
  EXPECT_EQ(text(sym("y"), true), "a | b");
}

TEST_F(Exprs, ExpandCycleEndsAtTheRepeatedSymbol) {
  // y ::= a y, expanded: the inner y is written by name.
  g.add(names.find("y"), {a().make_seq({sym("a"), sym("y")}), ebnf::PrintMode::Expand});
  // Without the stop at a symbol already being expanded, this text would never end.
  EXPECT_EQ(text(sym("y")), "a y");
}

TEST(ExprsDeep, LongExpandChain) {
  utils::Interner names;
  // Deep enough that a printer using one call frame per expanded symbol could exhaust the stack.
  const int n = 100000;
  // Runs to n inclusive, as the last definition refers to s100000. The loop below uses plain
  // indexes as symbols, which relies on a fresh interner numbering names from 0 in the order they
  // come in.
  for (int i = 0; i <= n; ++i) names.intern(std::string("s").append(std::to_string(i)));
  ebnf::EbnfGrammar g(names);
  for (int i = 0; i < n; ++i) {
    g.add(i, {g.arena().make_seq({g.arena().symbol(i + 1), g.arena().symbol(0)}),
              ebnf::PrintMode::Expand});
  }
  // s0 expands to s1 s0, s1 to s2 s0, ...; inside its own expansion s0 is a name.
  std::string expected = "s100000";
  // Each of the n definitions leaves one s0 behind its successor. With n = 2, s0 becomes s1 s0 and
  // then s2 s0 s0. The last symbol has no definition, so it is printed by name.
  for (int i = 0; i < n; ++i) expected += " s0";
  EXPECT_EQ(ebnf::string_of_ebnf(g, g.arena().symbol(0)), expected);
}

// The rewrites of -simplify on expressions built by hand: each rewrite
// where it applies (nested in groups, options and loops too) and the near
// misses that must stay.
TEST_F(Exprs, Simplify) {
  auto st = [&](Expr e) { return a().star(e); };
  auto op = [&](Expr e) { return a().opt(e); };
  // Built with make_seq, so nested sequences are flat before simplify sees them.
  auto seq = [&](std::initializer_list<Expr> items) { return a().make_seq(items); };
  Expr A = sym("a"), B = sym("b"), C = sym("c"), D = sym("d");
  // rewrites is the count simplify must return; 0 marks a near miss that has to come out
  // unchanged.
  struct Case {
    Expr in;
    const char* out;
    std::size_t rewrites;
  };
  // Two rules do most of the work. An option next to a loop over the same body is absorbed by it.
  // A loop followed by the start of its own body is rotated: { a b c } a b becomes a b { c a b },
  // which derives the same strings. In { a } a a d each a is moved on its own, so that counts as
  // two rewrites. [ a ] a { a } stays because the option and the loop are not neighbours.
  const Case cases[] = {
      {seq({op(A), st(A)}), "{ a }", 1},
      {seq({st(A), op(A)}), "{ a }", 1},
      {seq({op(seq({A, B})), st(seq({A, B}))}), "{ a b }", 1},
      {seq({st(seq({A, B})), A}), "a { b a }", 1},
      {seq({st(seq({A, B, C})), A, B}), "a b { c a b }", 1},
      {seq({st(A), A}), "a { a }", 1},
      {seq({st(A), A, A, D}), "a a { a } d", 2},
      {seq({C, st(seq({A, B})), A, D}), "c a { b a } d", 1},
      {op(op(A)), "[ a ]", 1},
      {st(op(seq({A, B}))), "{ a b }", 1},
      {a().choice({seq({st(seq({A, B})), A}), C}), "( a { b a } | c )", 1},
      {op(seq({st(A), op(A)})), "[ { a } ]", 1},
      {st(seq({C, st(seq({A, B})), A})), "{ c a { b a } }", 1},
      {seq({st(seq({A, B})), C}), "{ a b } c", 0},
      {seq({A, st(seq({B, C}))}), "a { b c }", 0},
      {seq({A, st(A)}), "a { a }", 0},
      {seq({op(A), st(B)}), "[ a ] { b }", 0},
      {seq({op(A), A, st(A)}), "[ a ] a { a }", 0},
      {seq({st(seq({A, B})), B, A}), "{ a b } b a", 0},
  };
  for (const Case& c : cases) {
    // All cases are stored under the same symbol, so find must give the entry added last.
    Sym s = names.find("p");
    g.add(s, ebnf::Entry{c.in, ebnf::PrintMode::Normal});
    // Taken before simplify changes the grammar, so a failure message shows the input.
    std::string before = text(c.in);
    EXPECT_EQ(ebnf::simplify(g), c.rewrites) << before;
    EXPECT_EQ(text(g.find(s)->expr), c.out) << before;
  }
  // A rewrite that makes a new neighbour pair is followed by the next.
  g.add(names.find("p"), ebnf::Entry{seq({op(A), st(A), A}), ebnf::PrintMode::Expand});
  // [ a ] { a } a first becomes { a } a, and only then can the loop be rotated to a { a }.
  EXPECT_EQ(ebnf::simplify(g), 2u);
  EXPECT_EQ(text(g.find(names.find("p"))->expr), "a { a }");
  // simplify replaces the expression of an entry and must leave its print mode alone.
  EXPECT_EQ(g.find(names.find("p"))->mode, ebnf::PrintMode::Expand);
}

// same_expr compares structure: node kind, order and parts all count, but not which arena call
// built the sequence.
TEST_F(Exprs, SameExpr) {
  Expr A = sym("a"), B = sym("b");
  Sym ab[] = {names.find("a"), names.find("b")};
  EXPECT_TRUE(ebnf::same_expr(a().seq_of_symbols(ab), a().make_seq({A, B})));
  EXPECT_TRUE(ebnf::same_expr(a().star(a().make_seq({A, B})), a().star(a().seq_of_symbols(ab))));
  EXPECT_FALSE(ebnf::same_expr(a().star(A), a().opt(A)));
  EXPECT_FALSE(ebnf::same_expr(a().make_seq({A, B}), a().make_seq({B, A})));
  EXPECT_FALSE(ebnf::same_expr(a().choice({A, B}), a().make_seq({A, B})));
}

// The -testg dump of a rules section.
std::string testg(std::string_view rules, std::string* trace = nullptr, bool simplify = false,
                  bool noerror = false) {
  std::string input = "%%\n" + std::string(rules);
  std::string out, err;
  utils::Writer ow(&out), ew(&err);
  verbose::Verbose v(ew);
  // Tracing is switched on only when the caller wants the text.
  if (trace != nullptr) v.on();
  try {
    ylexer::Lexer lexer{std::string_view(input)};
    gramtab::PipelineOptions o;
    o.until = gramtab::Until::Ebnf;
    o.simplify = simplify;
    o.noerror = noerror;
    gramtab::pipeline(lexer, o, v, ow);
  } catch (const utils::Exit& e) {
    // An error exit becomes part of the result, marked with "!", so a table can expect a message
    // just like a dump; see bad_print_mode.
    ow << "!" << e.message;
  }
  // Both writers are flushed before their strings are read, as output may still be held in them.
  ow.flush();
  ew.flush();
  if (trace != nullptr) *trace = err;
  return out;
}

// name becomes part of the gtest test name, so it must be unique in the table and consist of
// letters, digits and underscores.
struct ConvCase {
  const char* name;
  const char* rules;
  const char* expected;
};

class Conversion : public testing::TestWithParam<ConvCase> {};

// Passes the rules alone, so the dumps show the plain conversion with -simplify and -noerror off.
TEST_P(Conversion, Dump) { EXPECT_EQ(testg(GetParam().rules), GetParam().expected); }

// Left recursion puts the loop after the other alternatives, right recursion before them: compare
// left_list with right_list. A definition with only recursive rules has no way to end and gives
// void. In self_only the recursive rule has nothing after z, so the loop body is eps. Otherwise
// common ends are factored out: a x c | a y c | a c has prefix a and suffix c, and the middles x,
// y and nothing give [ x | y ].
INSTANTIATE_TEST_SUITE_P(
    Examples, Conversion,
    testing::Values(
        ConvCase{"left_list", "list : item | list item ;", "list ::= item { item }\n\n"},
        ConvCase{"left_list_sep", "list : item | list COMMA item ;", "list ::= item { COMMA item }\n\n"},
        ConvCase{"left_empty", "list : | list item ;", "list ::= { item }\n\n"},
        ConvCase{"right_empty", "list : | item list ;", "list ::= { item }\n\n"},
        ConvCase{"right_list", "list : item | item list ;", "list ::= { item } item\n\n"},
        ConvCase{"two_recursive_parts", "l : a | l b | l c ;", "l ::= a { b | c }\n\n"},
        ConvCase{"expr", "expr : expr PLUS term | expr MINUS term | term ;",
                 "expr ::= term { ( PLUS | MINUS ) term }\n\n"},
        ConvCase{"stmt", "stmt : IF expr THEN stmt | WHILE expr DO stmt | ID ASSIGN expr ;",
                 "stmt ::= { IF expr THEN | WHILE expr DO } ID ASSIGN expr\n\n"},
        ConvCase{"nested_options", "item : ID | ID LPAR list RPAR | ;",
                 "item ::= [ ID [ LPAR list RPAR ] ]\n\n"},
        ConvCase{"dangling_else", "s : IF c THEN s | IF c THEN s ELSE s ;",
                 "s ::= IF c THEN s [ ELSE s ]\n\n"},
        ConvCase{"prefix_and_suffix", "m : a x c | a y c | a c ;", "m ::= a [ x | y ] c\n\n"},
        ConvCase{"suffix_only", "m : a c | b c ;", "m ::= ( a | b ) c\n\n"},
        ConvCase{"duplicate", "d : a | a ;", "d ::= a\n\n"},
        ConvCase{"both_ends", "e : e PLUS e | x ;", "e ::= e PLUS e\n   |  x\n\n"},
        ConvCase{"mutual", "a : b x | y ; b : a z ;", "a ::= b x\n   |  y\n\nb ::= a z\n\n"},
        ConvCase{"only_recursive", "z : z x ;", "z ::= void\n\n"},
        ConvCase{"self_only", "z : z | a ;", "z ::= a { eps }\n\n"},
        ConvCase{"empty_only", "x : ;", "x ::= eps\n\n"},
        ConvCase{"several_empty", "x : | a | ;", "x ::= [ a ]\n\n"},
        ConvCase{"choice_lines", "atom : ID | NUM | LPAR expr RPAR ;",
                 "atom ::= ID\n      |  NUM\n      |  LPAR expr RPAR\n\n"},
        ConvCase{"staircase", "s : a | a b | a b c | a b c d ;", "s ::= a [ b [ c [ d ] ] ]\n\n"},
        ConvCase{"expand",
                 "expr : term | expr PLUS term ;\nterm : /* ebnf:print=expand */ ID | LPAR expr RPAR ;",
                 "expr ::= ( ID | LPAR expr RPAR ) { PLUS ( ID | LPAR expr RPAR ) }\n\n"},
        ConvCase{"ignore_still_named", "a : b c ; b : /* ebnf:print=ignore */ x ;", "a ::= b c\n\n"},
        ConvCase{"short_dumps_like_normal", "a : /* ebnf:print=short */ x | y ;", "a ::= x\n   |  y\n\n"},
        ConvCase{"bad_print_mode", "a : x ; b : /* ebnf:print=Short */ y ;",
                 "!Error: unexepected ebnf:print mode \"Short\"\n"},
        ConvCase{"groups",
                 "pre : x ; /* ebnf:group=A */ a : x ; /* ebnf:group=B */ b : x ;\n"
                 "/* ebnf:group=A */ c : /* ebnf:group=B */ x ; d : x ;",
                 "(* GROUP A *)\n\na ::= x\n\nd ::= x\n\n(* GROUP B *)\n\nb ::= x\n\nc ::= x\n\n"
                 "(* GROUP orphan-rules *)\n\npre ::= x\n\n"},
        ConvCase{"declared_orphan_group_stays_apart",
                 "a : x ; /* ebnf:group=orphan-rules */ b : x ;",
                 "(* GROUP orphan-rules *)\n\nb ::= x\n\n(* GROUP orphan-rules *)\n\na ::= x\n\n"},
        ConvCase{"group_after_last_definition", "a : x ; /* ebnf:group=A */", "a ::= x\n\n"}),
    [](const testing::TestParamInfo<ConvCase>& info) { return std::string(info.param.name); });

// -simplify on converted grammars: bc's lists, redundant options, expanded
// definitions, and the near misses that stay.
struct SimplifyCase {
  const char* name;
  const char* rules;
  const char* expected;
};

// A fixture of its own, since the parameter type differs from that of Conversion.
class Simplified : public testing::TestWithParam<SimplifyCase> {};

TEST_P(Simplified, Dump) {
  EXPECT_EQ(testg(GetParam().rules, nullptr, true), GetParam().expected);
}

// right_list_sep shows the usual path: the conversion gives { print_element , } print_element, and
// rotating the loop yields print_element { , print_element }. In required_eol the non-recursive
// alternatives give [ ENDOFLINE ], which the loop after it absorbs. Character literals are printed
// without their quotes.
INSTANTIATE_TEST_SUITE_P(
    Rewrites, Simplified,
    testing::Values(
        SimplifyCase{"right_list_sep", "print_list : print_element | print_element ',' print_list ;",
                     "print_list ::= print_element { , print_element }\n\n"},
        SimplifyCase{"right_list", "l : e | e l ;", "l ::= e { e }\n\n"},
        SimplifyCase{"right_list_long", "l : a b | a b ',' l ;", "l ::= a b { , a b }\n\n"},
        SimplifyCase{"required_eol", "r : ENDOFLINE | r ENDOFLINE | ;", "r ::= { ENDOFLINE }\n\n"},
        SimplifyCase{"right_optional", "r : x r | x | ;", "r ::= { x }\n\n"},
        SimplifyCase{"loop_of_option", "l : | l x | l ;", "l ::= { x }\n\n"},
        SimplifyCase{"expanded", "s : y ; y : /* ebnf:print=expand */ e | e ',' y ;",
                     "s ::= e { , e }\n\n"},
        SimplifyCase{"inside_rows", "s : A | B l ; l : e | e ',' l ;",
                     "s ::= A\n   |  B l\n\nl ::= e { , e }\n\n"},
        SimplifyCase{"other_end_stays", "l : e | f ',' l ;", "l ::= { f , } e\n\n"},
        SimplifyCase{"left_list_stays", "l : e | l ',' f ;", "l ::= e { , f }\n\n"},
        SimplifyCase{"left_repeat_stays", "l : e | l e ;", "l ::= e { e }\n\n"},
        SimplifyCase{"staircase_stays", "s : a | a b | a b c ;", "s ::= a [ b [ c ] ]\n\n"},
        // Two alternatives that differ by one part: the part is optional,
        // where the first stood; not where two parts differ.
        SimplifyCase{"optional_middle", "f : FOR L A S B S C R T | X | FOR L A S S C R T ;",
                     "f ::= FOR L A S [ B ] S C R T\n   |  X\n\n"},
        SimplifyCase{"optional_end", "g : X | A B | Y | A ;", "g ::= X\n   |  A [ B ]\n   |  Y\n\n"},
        SimplifyCase{"optional_start", "g : X | B A | A ;", "g ::= X\n   |  [ B ] A\n\n"},
        SimplifyCase{"two_parts_differ", "g : X | A B C D | A C ;", "g ::= X\n   |  A B C D\n   |  A C\n\n"},
        // Alternatives that share a prefix and a suffix, adjacent or not:
        // a choice of their middles, where the first stood.
        SimplifyCase{"shared_ends", "e : e PLUS e | L e R | e MINUS e | e TIMES e ;",
                     "e ::= e ( PLUS | MINUS | TIMES ) e\n   |  L e R\n\n"},
        SimplifyCase{"shared_ends_longest", "h : A B C Z | Q | A B D Z ;", "h ::= A B ( C | D ) Z\n   |  Q\n\n"},
        SimplifyCase{"shared_ends_empty_middle", "h : A B C | A C | Q | A D C ;", "h ::= A [ B | D ] C\n   |  Q\n\n"},
        SimplifyCase{"only_prefix_stays", "h : A B | A C | Q ;", "h ::= A B\n   |  A C\n   |  Q\n\n"},
        SimplifyCase{"only_suffix_stays", "h : B A | C A | Q ;", "h ::= B A\n   |  C A\n   |  Q\n\n"},
        SimplifyCase{"inside_brackets", "s : K a X b Z | K a Y b Z | K Q Z ;",
                     "s ::= K ( a ( X | Y ) b | Q ) Z\n\n"}),
    [](const testing::TestParamInfo<SimplifyCase>& info) { return std::string(info.param.name); });

// -noerror: rules with the error token go, then definitions left without
// rules and the rules that use them; -v names each dropped rule.
TEST(NoError, DropsRulesAndWhatNeedsThem) {
  std::string trace;
  const char* rules =
      "s : a | b | error ';' ;\n"
      "a : A | c A ;\n"
      "c : error ;\n"
      "b : B | s ;\n";
  // Dropping error ; leaves c without rules, so the rule c A of a goes as well, while a survives
  // through A.
  EXPECT_EQ(testg(rules, &trace, false, true), "s ::= a\n   |  b\n\na ::= A\n\nb ::= B\n   |  s\n\n");
  EXPECT_NE(trace.find("dropped the rule of line 2: s ::= error ;\n"
                       "dropped the rule of line 3: a ::= c A\n"
                       "dropped the rule of line 4: c ::= error\n"),
            std::string::npos)
      << trace;
  // Without the option, or without the token, nothing changes.
  EXPECT_EQ(testg(rules), testg(rules, nullptr, false, false));
  // The only rule goes, and its definition with it, so the dump is empty.
  EXPECT_EQ(testg("s : a error ;", nullptr, false, true), "");
  EXPECT_EQ(testg("s : a | s a ;", nullptr, false, true), "s ::= a { a }\n\n");
}

// May share the name Conversion with the parameterized fixture, because gtest registers that suite
// as Examples/Conversion.
TEST(Conversion, VerboseTrace) {
  std::string trace;
  testg("expr : expr PLUS term | expr MINUS term | term ;", &trace);
  // A FACTORS line shows common prefix, middles and common suffix. The recursive parts PLUS term
  // and MINUS term share the suffix term; the middles left over are factored again until nothing
  // common remains. The single alternative [term] needs no factoring and leaves no trace.
  EXPECT_EQ(trace,
            "\n*** check_for_rec_def\n   LEFT REC\n   SYMB: expr\n"
            "   DEF:  [[expr; PLUS; term]; [expr; MINUS; term]; [term]]\n"
            "    -> LEFT REC DEF: expr = [[term]] | expr.[[PLUS; term]; [MINUS; term]]\n\n"
            "FACTORS OF [[PLUS; term]; [MINUS; term]] :\n[] -- [[PLUS]; [MINUS]] -- [term] :\n"
            "FACTORS OF [[PLUS]; [MINUS]] :\n[] -- [[PLUS]; [MINUS]] -- [] :\n");
}

// Right recursion is tried only after left recursion was found not relevant, and m is factored
// only after both fail. Each definition is finished before the next begins, so the lines of l come
// last.
TEST(Conversion, VerboseTraceNotRelevantThenRight) {
  std::string trace;
  testg("m : a c | b c ; l : | x l ;", &trace);
  EXPECT_EQ(trace,
            "\n*** check_for_rec_def\n   LEFT REC\n   SYMB: m\n   DEF:  [[a; c]; [b; c]]\n"
            "   -> Not_relevant\n\n"
            "\n*** check_for_rec_def\n   RIGHT REC\n   SYMB: m\n   DEF:  [[a; c]; [b; c]]\n"
            "   -> Not_relevant\n\n"
            "FACTORS OF [[a; c]; [b; c]] :\n[] -- [[a]; [b]] -- [c] :\n"
            "FACTORS OF [[a]; [b]] :\n[] -- [[a]; [b]] -- [] :\n"
            "\n*** check_for_rec_def\n   LEFT REC\n   SYMB: l\n   DEF:  [[]; [x; l]]\n"
            "   -> Not_relevant\n\n"
            "\n*** check_for_rec_def\n   RIGHT REC\n   SYMB: l\n   DEF:  [[]; [x; l]]\n"
            "    -> RIGHT REC DEF: l = [[x]].l | [[]]\n\n");
}

}  // namespace
