/*
 * Checks the parser that turns yacc text into a grammar, and the functions that read that grammar.
 * Rules sections are put behind a separator line, parsed, and either dumped as text or queried
 * directly; a syntax error is caught and turned into text too, so one table covers accepted and
 * refused input. The last tests go the other way round, with text placed before the separator, and
 * look at the string aliases that %token declarations give to tokens.
 */
#include "grammar.hpp"

#include <gtest/gtest.h>

#include <string>

#include "utils.hpp"
#include "ylexer.hpp"

namespace {

// Lets a syntax error pass through to the caller. The input string and the lexer end with this
// call while the grammar lives on, so the grammar must not keep views into the text.
grammar::Grammar parse(std::string_view rules) {
  std::string input = "%%\n" + std::string(rules);
  ylexer::Lexer lexer{std::string_view(input)};
  return grammar::of_yacc(lexer);
}

// The -testy text of a rules section (the separator is line 1), or
// "!message" for a syntax error.
std::string dump(std::string_view rules) {
  std::string out;
  try {
    // Parsing finishes before anything is written, so the result for refused input is the message
    // alone and not half a dump followed by it.
    grammar::Grammar g = parse(rules);
    utils::Writer w(&out);
    g.dump(w);
    // Pushes the writer's text into out, which is returned below.
    w.flush();
  } catch (const utils::Exit& e) {
    // Checked here, so that every error case in the table also verifies the exit status.
    EXPECT_EQ(e.status, 1);
    out += "!" + e.message;
  }
  return out;
}

struct Case {
  // Used as the test name as well as in failure output, so it must be unique in the table and made
  // of letters, digits and underscores.
  const char* name;
  const char* rules;
  // For refused input, "!" and the message. The position in it lies at or after the end of the
  // refused token, not at its start: in "a b ;" the b is the third character and the message says
  // char 4.
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it, a failure would print the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ParserCases : public testing::TestWithParam<Case> {};

// The comparison covers the whole text, including the trailing space that the dump writes after
// "::=" for an empty first alternative.
TEST_P(ParserCases, Dump) { EXPECT_EQ(dump(GetParam().rules), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Parser, ParserCases,
    testing::Values(
        Case{"worked_example", "/* ebnf:group=lists */\nlist : item | list ',' item ;\nitem : ID ;",
             "list <-- ebnf:group=lists\nlist ::=  item\n      |   list , item\n\n"
             "item <-- ebnf:group=lists\nitem ::=  ID\n\n"},
        Case{"empty_rules_section", "%%", ""},
        Case{"empty_rules", "a : ;\nb : | c ;", "a ::= \n\nb ::= \n   |   c\n\n"},
        Case{"defined_twice", "a : x ; b : y ; a : z | w ;",
             "a ::=  x\n   |   z\n   |   w\n\nb ::=  y\n\n"},
        Case{"prec_drops_next_token", "e : e '+' t %prec PLUS | t ;", "e ::=  e + t\n   |   t\n\n"},
        Case{"actions_ignored", "a : b { x(); } c { if (y) { z; } } | { m; } d ;",
             "a ::=  b c\n   |   d\n\n"},
        Case{"missing_colon", "a b ;",
             "!Error while parsing yacc, near line 2, char 4: : expected, but get I=b\n"},
        Case{"last_semicolon_optional", "a : b\n%%", "a ::=  b\n\n"},
        Case{"last_semicolon_optional_at_end_of_input", "a : b", "a ::=  b\n\n"},
        Case{"semicolons_optional", "a : b c : d | e\nf: g h : ;", "a ::=  b\n\nc ::=  d\n   |   e\n\nf ::=  g\n\nh ::= \n\n"},
        Case{"empty_rule_before_next_left_symbol", "a : b : c", "a ::= \n\nb ::=  c\n\n"},
        Case{"semicolons_repeated", "a : b ;; ; c : d ;;", "a ::=  b\n\nc ::=  d\n\n"},
        Case{"bar_after_semicolon_goes_on", "a : b ; | c ; ; | d e : f ; | g", "a ::=  b\n   |   c\n   |   d\n\ne ::=  f\n   |   g\n\n"},
        Case{"bar_after_global_pragma", "a : b ; /* ebnf:x=1 */ | c ;",
             "!Error while parsing yacc, near line 2, char 24: pragma or ident expected, but get |\n"},
        Case{"semicolon_before_any_definition", "; a : b ;",
             "!Error while parsing yacc, near line 2, char 1: pragma or ident expected, but get ;\n"},
        Case{"symbol_after_semicolon", "a : b ; c d ;",
             "!Error while parsing yacc, near line 2, char 12: : expected, but get I=d\n"},
        Case{"named_references", "exp[res] : exp[l] '+' exp [r] | NUM[n] ;", "exp ::=  exp + exp\n     |   NUM\n\n"},
        Case{"empty_alternatives", "a : %empty | b | %empty %empty %prec X ;", "a ::= \n   |   b\n   |  \n\n"},
        Case{"empty_after_symbol", "a : b %empty ;",
             "!Error while parsing yacc, near line 2, char 13: %empty in a rule that has symbols\n"},
        Case{"symbol_after_empty", "a : %empty\n  b ;",
             "!Error while parsing yacc, near line 3, char 5: %empty in a rule that has symbols\n"},
        Case{"literal_after_empty", "a : %empty 'b' ;",
             "!Error while parsing yacc, near line 2, char 15: %empty in a rule that has symbols\n"},
        Case{"empty_before_next_left_symbol", "a : %empty b : c", "a ::= \n\nb ::=  c\n\n"},
        Case{"empty_then_lexical_error", "a : %empty b @",
             "!Error while parsing yacc, near line 2, char 13: %empty in a rule that has symbols\n"},
        Case{"glr_directives", "a : b %dprec 2 %merge <m> | c %dprec 1 %expect 0x1F %expect-rr 3 ;",
             "a ::=  b\n   |   c\n\n"},
        Case{"dprec_without_number", "a : b %dprec | c ;",
             "!Error while parsing yacc, near line 2, char 13: bar or semicolon expected, but get Y=%dprec\n"},
        Case{"expect_with_name", "a : b %expect x ;",
             "!Error while parsing yacc, near line 2, char 14: bar or semicolon expected, but get Y=%expect\n"},
        Case{"expect_rr_then_lexical_error", "a : b %expect-rr @",
             "!Error while parsing yacc, near line 2, char 17: bar or semicolon expected, but get Y=%expect-rr\n"},
        Case{"declarations_between_definitions",
             "%token <int> NUM 300 \"number\" ;\na : b ; %code { x; } ;\n%left '+' '-' ; c : d ; %start a ;",
             "a ::=  b\n\nc ::=  d\n\n"},
        Case{"declaration_ends_definition", "a : b ; %type <x> a ; | c ;",
             "!Error while parsing yacc, near line 2, char 23: pragma or ident expected, but get |\n"},
        Case{"declaration_without_semicolon", "a : b ; %type <x> a\nc : d",
             "!Error while parsing yacc, near line 2, char 14: pragma or ident expected, but get Y=%type\n"},
        Case{"declaration_inside_rule", "a : b %token X ;",
             "!Error while parsing yacc, near line 2, char 13: bar or semicolon expected, but get Y=%token\n"},
        Case{"pragma_before_next_left_symbol",
             "a : x /* ebnf:group=g */\n// ebnf:print=short\nb : y\nc : z ; /* ebnf:group=h */",
             "a ::=  x\n\nb <-- ebnf:group=g\nb <-- ebnf:print=short\nb ::=  y\n\n"
             "c <-- ebnf:group=g\nc <-- ebnf:print=short\nc ::=  z\n\n"},
        Case{"pragma_after_bar_before_next_left_symbol", "a : x | /* ebnf:group=g */ b : y",
             "a ::=  x\n   |  \n\nb <-- ebnf:group=g\nb ::=  y\n\n"},
        Case{"pragma_at_end_of_rules", "a : x /* ebnf:group=g */ /* ebnf:group=h */", "a ::=  x\n\n"},
        Case{"pragma_before_symbol", "a : x /* ebnf:group=g */ b c : d",
             "!Error while parsing yacc, near line 2, char 24: bar or semicolon expected, but get P=(ebnf,group,g)\n"},
        Case{"pragma_before_lexical_error", "a : x /* ebnf:group=g */ b @",
             "!Error while parsing yacc, near line 2, char 24: bar or semicolon expected, but get P=(ebnf,group,g)\n"},
        Case{"leading_literal", "'x' : a ;",
             "!Error while parsing yacc, near line 2, char 4: pragma or ident expected, but get L=x\n"},
        Case{"leading_colon", ": a ;",
             "!Error while parsing yacc, near line 2, char 1: pragma or ident expected, but get :\n"},
        Case{"leading_directive", "%left a",
             "!Error while parsing yacc, near line 2, char 6: pragma or ident expected, but get Y=%left\n"},
        Case{"other_directive_ends_rule", "a : b %left ;",
             "!Error while parsing yacc, near line 2, char 12: bar or semicolon expected, but get Y=%left\n"},
        Case{"prec_swallows_semicolon", "a : b %prec ;\nc : d ;", "a ::=  b\n\nc ::=  d\n\n"},
        Case{"prec_swallows_left_symbol", "a : b %prec c : d ;",
             "!Error while parsing yacc, near line 2, char 15: bar or semicolon expected, but get :\n"},
        Case{"prec_at_end_of_rules", "a : b %prec\n%%",
             "!Error while parsing yacc, near line 3, char 3: bar or semicolon expected, but get %%\n"},
        Case{"prec_at_end_of_input", "a : b %prec",
             "!Error while parsing yacc, near line 2, char 11: bar or semicolon expected, but get %%\n"},
        Case{"global_then_local",
             "/* ebnf:group=g1 */ a : x ; b : x ;\n/* ebnf:group=g2 */ c : /* ebnf:group=mine */ x ; d : x ;",
             "a <-- ebnf:group=g1\na ::=  x\n\nb <-- ebnf:group=g1\nb ::=  x\n\n"
             "c <-- ebnf:group=mine\nc ::=  x\n\nd <-- ebnf:group=g2\nd ::=  x\n\n"},
        Case{"pragma_order",
             "/* ebnf:group=g */ /* ebnf:print=short */ /* ebnf:group=h */\n"
             "a : /* ebnf:x=1 */ y ; a : /* ebnf:print=expand */ z ; /* ebnf:w=2 */",
             "a <-- ebnf:group=h\na <-- ebnf:print=expand\na <-- ebnf:x=1\na ::=  y\n   |   z\n\n"},
        Case{"redefinition_keeps_first_pragmas", "/* ebnf:group=g */ a : x ; /* ebnf:group=h */ a : y ;",
             "a <-- ebnf:group=g\na ::=  x\n   |   y\n\n"},
        Case{"second_pragma_after_colon", "a : /* ebnf:group=g */ /* ebnf:print=short */ x ;",
             "!Error while parsing yacc, near line 2, char 45: bar or semicolon expected, but get "
             "P=(ebnf,print,short)\n"},
        Case{"pragma_inside_rule", "a : x /* ebnf:print=short */ y ;",
             "!Error while parsing yacc, near line 2, char 28: bar or semicolon expected, but get "
             "P=(ebnf,print,short)\n"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Grammar, Readers) {
  grammar::Grammar g = parse("/* ebnf:group=g */ s : 'b' t 'a' 'b' | t ; t : x ;");
  std::vector<std::string> defs = g.def_symbol_names();
  EXPECT_EQ(defs, (std::vector<std::string>{"s", "t"}));
  // The literals come sorted and without repeats, although the rules name them in the order b, a,
  // b.
  EXPECT_EQ(g.lit_symbols(), (std::vector<std::string>{"a", "b"}));
  ASSERT_NE(g.get_symbol_pragma("t", "ebnf", "group"), nullptr);
  EXPECT_EQ(*g.get_symbol_pragma("t", "ebnf", "group"), "g");
  EXPECT_EQ(g.get_symbol_pragma("t", "ebnf", "print"), nullptr);
  EXPECT_EQ(g.get_symbol_pragma("x", "ebnf", "group"), nullptr);   // used, never defined
  EXPECT_EQ(g.get_symbol_pragma("nope", "ebnf", "group"), nullptr);
  EXPECT_FALSE(g.symbol_rules(*g.find_symbol("x")).has_value());
  EXPECT_FALSE(g.symbol_pragmas(*g.find_symbol("x")).has_value());
  EXPECT_EQ(g.symbol_rules(*g.find_symbol("s"))->size(), 2u);
}

// The input is just the separator line: a rules section with nothing in it is a valid grammar, and
// the readers return empty lists.
TEST(Grammar, EmptyGrammarReaders) {
  grammar::Grammar g = parse("");
  EXPECT_TRUE(g.def_symbols().empty());
  EXPECT_TRUE(g.lit_symbols().empty());
}

// Many global pragmas over many definitions: each definition shares the
// global table instead of copying it.
TEST(Grammar, GlobalPragmasAreShared) {
  std::string rules;
  for (int i = 0; i < 20000; ++i) {
    rules += "/* ebnf:k" + std::to_string(i) + "=v */ s" + std::to_string(i) + " : x ;\n";
  }
  grammar::Grammar g = parse(rules);
  EXPECT_EQ(*g.get_symbol_pragma("s19999", "ebnf", "k0"), "v");
  EXPECT_EQ(g.get_symbol_pragma("s5", "ebnf", "k6"), nullptr);
  EXPECT_EQ(g.symbol_pragmas(*g.find_symbol("s2"))->size(), 3u);
}

}  // namespace

namespace {

// "NAME=alias;" for each alias a declarations text declares.
std::string aliases_of(std::string_view declarations) {
  // The newline ends a last line or // comment left open by the declarations, so the separator is
  // still recognised after it.
  std::string input = std::string(declarations) + "\n%%\n";
  ylexer::Lexer lexer{std::string_view(input)};
  // The second argument asks for aliases to be collected; without it the list stays empty, as the
  // last test here shows.
  grammar::Grammar g = grammar::of_yacc(lexer, true);
  std::string out;
  // Aliases keep the order of declaration, and a token declared twice appears twice, so
  // "A=a;A=again;" is a valid result.
  for (const auto& a : g.token_aliases()) {
    out += a.token + "=" + a.alias + ";";
  }
  return out;
}

TEST(TokenAliases, Declarations) {
  // A string belongs to the token named before it, and a number may stand between them: in NUM 300
  // "number" the alias goes to NUM. A second string in a row has no token left and is dropped, as
  // is one after a literal or a bare number. A semicolon or another directive ends the
  // declaration, so B gets no alias in "%token A ; B". Comments and brace blocks are passed over
  // whole, and the quoted '}' does not close its block. An unclosed comment or string does not
  // undo the aliases found before it.
  struct {
    const char* declarations;
    const char* aliases;
  } cases[] = {
      {"%token AND \"and\" OR \"or\"\n", "AND=and;OR=or;"},
      {"%token <int> NUM 300 \"number\"\n   <str> ID\n0x1F \"identifier\" '+' PLAIN\n%token X\n",
       "NUM=number;ID=identifier;"},
      {"%token Q \"a\\\"b\" B \"\\\\n\" T \"\\t\"", "Q=a\\\"b;B=\\\\n;T=\\t;"},  // as written
      {"/* %token A \"a\" */ %{ %token B \"b\" /* %} */ %} { %token C \"c\"; '}' }\n"
       "// %token D \"d\"\n%token E \"e\"",
       "E=e;"},
      {"%token-table A \"a\"\n%tokens B \"b\"", ""},
      {"%token A %left B \"b\"", ""},
      {"%token A ; B \"b\"", ""},
      {"%token 'x' A \"a\" \"stray\" 12 \"n\"", "A=a;"},
      {"%define api.pure = full\n%name-prefix=\"yy\"\n%token A \"a\" - B \"b\"", "A=a;B=b;"},
      {"%token A \"a\" A \"again\"", "A=a;A=again;"},
      {"%token A \"a\" B /* unclosed", "A=a;"},
      {"%token A \"unclosed\nB \"b\"", ""},
      // A code block ends the declaration it stands in.
      {"%token D \"d\" Y\n%{ /* c */ %}\n\"y\" Z \"z\"\n%token W \"w\"", "D=d;W=w;"},
  };
  // The declarations text is added to a failure, since these cases have no names to tell them
  // apart.
  for (const auto& c : cases) EXPECT_EQ(aliases_of(c.declarations), c.aliases) << c.declarations;
}

TEST(TokenAliases, DeclarationsSectionThenRules) {
  // Four places for a %token: before the rules and between two rules, where it counts, and inside
  // a comment and after the second separator, where it does not.
  std::string input =
      "%token A \"a\"\n/* %token N \"n\" */\n%%\nx : A ; %token <t> B 2 \"b\" ; y : B\n%%\n%token C \"c\"\n";
  ylexer::Lexer lexer(input);
  grammar::Grammar g = grammar::of_yacc(lexer, true);
  EXPECT_EQ(g.token_aliases(),
            (std::vector<grammar::TokenAlias>{{"A", "a"}, {"B", "b"}}));
  // The declaration between the two definitions must not disturb the rules around it: x and y are
  // both still defined.
  EXPECT_EQ(g.def_symbol_names(), (std::vector<std::string>{"x", "y"}));

  // A fresh lexer, because the first one has already been read through by the parse above.
  ylexer::Lexer plain(input);
  EXPECT_TRUE(grammar::of_yacc(plain).token_aliases().empty());
}

}  // namespace
