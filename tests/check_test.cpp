/*
 * Runs the grammar checker on small grammars held in memory and compares its printed findings as
 * exact text. One helper lexes and parses a grammar, gathers display texts from a token file, from
 * the grammar's aliases or from neither, then joins the formatted findings into one string. One
 * test covers findings about the grammar alone, the other those about display texts. Since whole
 * strings are compared, wording, line numbers and order all count, and an empty string means no
 * finding.
 */
#include "check.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "display.hpp"
#include "grammar.hpp"
#include "utils.hpp"
#include "verbose.hpp"
#include "ylexer.hpp"

namespace {

// The findings of -check on a grammar and a token file, as printed.
std::string findings(std::string_view grammar_text, std::optional<std::string_view> tokens = {},
                     bool aliases = false) {
  // The lexer keeps pointers into grammar_text instead of a copy, so the text must outlive it; the
  // tests pass string literals.
  ylexer::Lexer lexer{grammar_text};
  grammar::Grammar g = grammar::of_yacc(lexer, true, true);
  // Messages sent through v land here and are not compared.
  std::string err;
  utils::Writer ew(&err);
  verbose::Verbose v(ew);
  display::TokenDefs defs;
  if (tokens) defs = display::tok_defs_of_text(*tokens, v);
  if (aliases) {
    for (const auto& a : g.token_aliases()) display::add_alias(defs, a.token, a.alias, v);
  }
  // The last flag separates having no source of display texts from having one that leaves tokens
  // out.
  check::Inputs in{g, "g.y", tokens, "g.tok", defs, tokens.has_value() || aliases};
  std::string out;
  for (const auto& f : check::run(in)) out += check::format(f);
  return out;
}

// Each kind of finding with its line, and the near misses that are none.
TEST(Check, Grammars) {
  struct {
    const char* name;
    const char* grammar;
    const char* expected;
  } cases[] = {
      {"clean",
       "%token NUM\n%left '+'\n%precedence NEG\n%%\n"
       "e : e '+' e | '-' e %prec NEG | NUM | error ;\n",
       ""},
      {"undefined",
       "%token NUM\n%type <x> e\n%%\ne : NUM\n  | MISSING\n  | e MISSING ;\n",
       "g.y:5: warning: 'MISSING' is used but neither defined nor declared as a token\n"},
      {"declared_by_precedence", "%right POW\n%nonassoc CMP\n%%\ne : e POW e | e CMP e | N ;\n%token N ;\n",
       ""},
      {"unreachable_and_nothing",
       "%start top %token X Y Z\n%%\nfirst : X ;\ntop : a ;\na : X | loop ;\nloop : loop Y ;\n"
       "b : c ;\nc\n  : b Z ;\n",
       "g.y:3: warning: 'first' is unreachable from the start symbol 'top'\n"
       "g.y:6: warning: 'loop' derives nothing: no rule of it ends in tokens\n"
       "g.y:7: warning: 'b' derives nothing: no rule of it ends in tokens\n"
       "g.y:8: warning: 'c' derives nothing: no rule of it ends in tokens\n"},
      {"reached_only_through_a_rule_that_derives_nothing",
       "%token A B\n%%\ns : A | loop used ;\nloop : loop ;\nused : B ;\n",
       "g.y:4: warning: 'loop' derives nothing: no rule of it ends in tokens\n"
       "g.y:5: warning: 'used' is unreachable from the start symbol 's'\n"},
      {"unused_tokens",
       "%token A B\n%token C \"cee\" D _(\"dee\")\n%left '+' '*'\n%%\n"
       "s : A \"cee\" \"dee\" '+' ;\n",
       "g.y:1: warning: token 'B' is declared but never used\n"
       "g.y:3: warning: literal '*' is declared as a token but never used\n"},
      {"same_alternative",
       "%token a b c\n%%\ns : a b\n  | c\n  | a b\n  |\n  | %empty ;\n",
       "g.y:3: warning: 's' has the same alternative twice: the empty one\n"
       "g.y:5: warning: 's' has the same alternative twice: a b\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(findings(c.grammar), c.expected) << c.name;
}

// Token-file lines: a quoted text that cannot be read, no text, a name the
// grammar does not have, a name given twice; and the tokens left without a
// text, with the file and with the aliases.
TEST(Check, TokenFiles) {
  const char* grammar =
      "%token IF \"if\" THEN ELSE WHILE ID\n%%\ns : IF c THEN | ELSE | WHILE ;\nc : ID ;\n";
  EXPECT_EQ(findings(grammar, "IF \"if\"\nTHEN \"then\nELSE \"\\q\"\nWHILE\nID \"\"\n"
                              "IFF \"iff\"\n\nIF \"again\"\n%c \"cond\"\nc x\n"),
            "g.tok:2: warning: 'THEN': the quoted text is not closed; the line's first word is "
            "shown as written\n"
            "g.tok:3: warning: 'ELSE': the quoted text has an escape that is not known; the line's "
            "first word is shown as written\n"
            "g.tok:4: warning: 'WHILE' has no display text\n"
            "g.tok:5: warning: 'ID' has no display text\n"
            "g.tok:6: warning: 'IFF' is not a symbol of the grammar\n"
            "g.tok:8: warning: 'IF' has a display text already on line 1, which wins\n"
            "g.tok:10: warning: 'c' is given both as a token and with '%' (line 9); the '%' line "
            "wins\n");
  // Tokens the file never mentions share one finding against the grammar.
  EXPECT_EQ(findings(grammar, "IF \"if\"\n"),
            "g.y:3: warning: 4 tokens have no display text: 'THEN' 'ELSE' 'WHILE' 'ID'\n");
  // Only IF has an alias, so the same four tokens remain.
  EXPECT_EQ(findings(grammar, std::nullopt, true),
            "g.y:3: warning: 4 tokens have no display text: 'THEN' 'ELSE' 'WHILE' 'ID'\n");
  // With neither source the flag is false, and tokens without texts go unreported.
  EXPECT_EQ(findings(grammar), "");
}

}  // namespace
