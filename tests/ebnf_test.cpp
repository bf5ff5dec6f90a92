#include "ebnf.hpp"

#include <gtest/gtest.h>

#include <string>

#include "ebnf_latex.hpp"
#include "gramtab.hpp"
#include "grammar2ebnf.hpp"
#include "utils.hpp"
#include "verbose.hpp"
#include "ylexer.hpp"

namespace {

using ebnf::Expr;

// Expressions over symbols a, b, c, ... written in their text form.
class Exprs : public testing::Test {
 protected:
  Exprs() : g(names) {
    for (const char* n : {"a", "b", "c", "d", "e", "p", "y"}) names.intern(n);
  }
  Expr sym(const char* n) { return g.arena().symbol(names.find(n)); }
  std::string text(Expr e, bool top = false) { return ebnf::string_of_ebnf(g, e, top); }
  ebnf::Arena& a() { return g.arena(); }
  Expr eps() { return ebnf::Arena::eps(); }
  Expr void_() { return ebnf::Arena::void_(); }

  utils::Interner names;
  ebnf::EbnfGrammar g;
};

TEST_F(Exprs, MakeSeq) {
  EXPECT_EQ(a().make_seq({}), eps());
  EXPECT_EQ(a().make_seq({eps(), eps()}), eps());
  EXPECT_EQ(a().make_seq({sym("a"), void_(), sym("b")}), void_());
  Expr s = a().make_seq({sym("a"), a().make_seq({sym("b"), sym("c")}), sym("d")});
  EXPECT_EQ(s->kind, ebnf::ExprKind::Seq);
  EXPECT_EQ(s->items().size(), 4u);
  EXPECT_EQ(text(s), "a b c d");
  Expr one = sym("a");
  EXPECT_EQ(a().make_seq({eps(), one}), one);
}

TEST_F(Exprs, MakeChoice) {
  EXPECT_EQ(a().make_choice({}), void_());
  EXPECT_EQ(a().make_choice({eps()}), eps());
  EXPECT_EQ(a().make_choice({void_(), void_()}), void_());
  EXPECT_EQ(text(a().make_choice({eps(), sym("a")})), "[ a ]");
  EXPECT_EQ(text(a().make_choice({sym("a"), eps(), sym("b")})), "[ a | b ]");
  Expr ab = a().make_choice({sym("a"), eps(), sym("b")});
  Expr abc = a().make_choice({ab, sym("c")});
  EXPECT_EQ(abc->kind, ebnf::ExprKind::Opt);
  EXPECT_EQ(abc->sub()->items().size(), 3u);
  EXPECT_EQ(text(a().make_choice({sym("a"), sym("a")}), true), "a | a");
  EXPECT_EQ(text(a().make_choice({a().opt(sym("a"))})), "[ [ a ] ]");
}

TEST_F(Exprs, MakeOptAndContainsEps) {
  EXPECT_EQ(a().make_opt(void_()), eps());
  Expr star = a().star(sym("a"));
  EXPECT_EQ(a().make_opt(star), star);
  Expr s = a().make_seq({sym("a"), a().opt(sym("b"))});
  EXPECT_EQ(text(a().make_opt(s)), "[ a [ b ] ]");
  EXPECT_TRUE(ebnf::contains_eps(a().seq({})));
  EXPECT_FALSE(ebnf::contains_eps(a().choice({})));
  EXPECT_FALSE(ebnf::contains_eps(sym("a")));
  EXPECT_TRUE(ebnf::contains_eps(a().choice({sym("a"), star})));
}

TEST_F(Exprs, TextForm) {
  Expr bc = a().make_choice({sym("b"), sym("c")});
  EXPECT_EQ(text(a().opt(bc)), "[ b | c ]");
  EXPECT_EQ(text(a().make_seq({sym("a"), bc})), "a ( b | c )");
  EXPECT_EQ(text(bc), "( b | c )");
  EXPECT_EQ(text(bc, true), "b | c");
  Expr de = a().make_choice({sym("d"), sym("e")});
  EXPECT_EQ(text(a().make_seq({sym("a"), bc, a().star(de)})), "a ( b | c ) { d | e }");
  EXPECT_EQ(text(a().star(eps())), "{ eps }");
  EXPECT_EQ(text(void_()), "void");
}

TEST_F(Exprs, ExpandInTextForm) {
  g.add(names.find("y"), {a().make_choice({sym("a"), sym("b")}), ebnf::PrintMode::Expand});
  EXPECT_EQ(text(a().make_seq({sym("p"), sym("y")}), true), "p ( a | b )");
  EXPECT_EQ(text(a().make_choice({sym("y"), sym("c")}), true), "( a | b ) | c");
  EXPECT_EQ(text(sym("y"), true), "a | b");
}

TEST_F(Exprs, ExpandCycleEndsAtTheRepeatedSymbol) {
  // y ::= a y, expanded: the inner y is written by name.
  g.add(names.find("y"), {a().make_seq({sym("a"), sym("y")}), ebnf::PrintMode::Expand});
  EXPECT_EQ(text(sym("y")), "a y");
}

TEST(ExprsDeep, LongExpandChain) {
  utils::Interner names;
  const int n = 100000;
  for (int i = 0; i <= n; ++i) names.intern(std::string("s").append(std::to_string(i)));
  ebnf::EbnfGrammar g(names);
  for (int i = 0; i < n; ++i) {
    g.add(i, {g.arena().make_seq({g.arena().symbol(i + 1), g.arena().symbol(0)}),
              ebnf::PrintMode::Expand});
  }
  // s0 expands to s1 s0, s1 to s2 s0, ...; inside its own expansion s0 is a name.
  std::string expected = "s100000";
  for (int i = 0; i < n; ++i) expected += " s0";
  EXPECT_EQ(ebnf::string_of_ebnf(g, g.arena().symbol(0)), expected);
}

// The -testg dump of a rules section.
std::string testg(std::string_view rules, std::string* trace = nullptr) {
  std::string input = "%%\n" + std::string(rules);
  std::string out, err;
  utils::Writer ow(&out), ew(&err);
  verbose::Verbose v(ew);
  if (trace != nullptr) v.on();
  try {
    ylexer::Lexer lexer{std::string_view(input)};
    gramtab::PipelineOptions o;
    o.until = gramtab::Until::Ebnf;
    gramtab::pipeline(lexer, o, v, ow);
  } catch (const utils::Exit& e) {
    ow << "!" << e.message;
  }
  ow.flush();
  ew.flush();
  if (trace != nullptr) *trace = err;
  return out;
}

struct ConvCase {
  const char* name;
  const char* rules;
  const char* expected;
};

class Conversion : public testing::TestWithParam<ConvCase> {};

TEST_P(Conversion, Dump) { EXPECT_EQ(testg(GetParam().rules), GetParam().expected); }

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

TEST(Conversion, VerboseTrace) {
  std::string trace;
  testg("expr : expr PLUS term | expr MINUS term | term ;", &trace);
  EXPECT_EQ(trace,
            "\n*** check_for_rec_def\n   LEFT REC\n   SYMB: expr\n"
            "   DEF:  [[expr; PLUS; term]; [expr; MINUS; term]; [term]]\n"
            "    -> LEFT REC DEF: expr = [[term]] | expr.[[PLUS; term]; [MINUS; term]]\n\n"
            "FACTORS OF [[PLUS; term]; [MINUS; term]] :\n[] -- [[PLUS]; [MINUS]] -- [term] :\n"
            "FACTORS OF [[PLUS]; [MINUS]] :\n[] -- [[PLUS]; [MINUS]] -- [] :\n");
}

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
