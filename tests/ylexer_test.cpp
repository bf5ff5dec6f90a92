/*
 * Runs the lexer over small yacc inputs and compares the whole token stream, printed as text, with
 * the expected text. The table of cases feeds one parameterized test through lex, which drains the
 * lexer and turns a thrown utils::Exit into a last line, so tokens and errors are checked by a
 * single string comparison. The separate tests below the table cover what that text cannot show:
 * calls after the end of the stream, very large input, and the spelling of characters in messages.
 */
#include "ylexer.hpp"

#include <gtest/gtest.h>

#include <string>

#include "utils.hpp"

namespace {

// The -testl text of an input: one token per line, then "!message" when the
// lexer stops on an error.
std::string lex(std::string_view input) {
  // Declared outside the try block, so the tokens read before an error stay in the result: "a
  // [1x]" gives I=a and then the error line.
  std::string out;
  try {
    // Built inside the try block, so an error is caught whether the constructor or get_token
    // raises it, as with input that has no %% separator.
    ylexer::Lexer lexer(input);
    while (auto t = lexer.get_token()) out += ylexer::string_of_token(*t) + "\n";
  } catch (const utils::Exit& e) {
    // The message brings its own newline, so none is added here, unlike for tokens.
    out += "!" + e.message;
    EXPECT_EQ(e.status, 1);
  }
  return out;
}

struct Case {
  // Becomes the last part of the test's name through the generator at the end of the table, so it
  // must be unique and hold only letters, digits and underscores.
  const char* name;
  // A std::string rather than a C string, so that it can hold a zero byte: nul_byte_ends_rules
  // needs the s suffix on its literal, or the text would stop before the zero.
  std::string input;
  // One line per token, with a literal's text copied raw: the newline inside 'a\nb' makes its
  // token span two lines. Input that simply ends closes the rules like a second separator, so most
  // successful cases end in "%%" even where the input has only one.
  std::string expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// Case. Without it, a failure would print the parameter in a generic form instead of by name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class LexerCases : public testing::TestWithParam<Case> {};

TEST_P(LexerCases, Tokens) { EXPECT_EQ(lex(GetParam().input), GetParam().expected); }

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Lexer, LexerCases,
    testing::Values(
        Case{"separator_line_rest_is_read", "%token A\n  \t%%  anything\na", "I=anything\nI=a\n%%\n"},
        Case{"separator_line_columns", "%token A\n%% a : @",
             "I=a\n:\n!Error: while searching token, unexpected char '@' (at 2:8)\n"},
        Case{"separator_line_next_line_at_column_1", "%% a\n@",
             "I=a\n!Error: while searching token, unexpected char '@' (at 2:1)\n"},
        Case{"separator_line_comment_into_next_line", "%% /* x\n*/ @",
             "!Error: while searching token, unexpected char '@' (at 2:4)\n"},
        Case{"separator_line_newline_leaves_column_0", "%% a /* x */\n\n@",
             "I=a\n!Error: while searching token, unexpected char '@' (at 3:2)\n"},
        Case{"separator_line_blanks_change_nothing", "%% \t\r\n@",
             "!Error: while searching token, unexpected char '@' (at 2:1)\n"},
        Case{"separator_line_ends_rules", "%%%%\na", "%%\n"},
        Case{"no_separator", "abc\ndef\n", "!Unexpected end of file nead line 3\n"},
        Case{"no_separator_no_final_newline", "abc\n%\n x", "!Unexpected end of file nead line 4\n"},
        Case{"empty_input", "", "!Unexpected end of file nead line 1\n"},
        Case{"empty_rules_section", "%%\n%%\nepilogue ' never read", "%%\n"},
        Case{"end_of_input_ends_rules", "%%\na", "I=a\n%%\n"},
        Case{"nul_byte_ends_rules", "%%\na\0 b"s, "I=a\n%%\n"},
        Case{"percent_pair_mid_line", "%%\na %%% b", "I=a\n%%\n"},
        Case{"directives", "%%\n%prec % prec %", "Y=%prec\nY=%\nI=prec\nY=%\n%%\n"},
        Case{"punctuation", "%%\n: | ;", ":\n|\n;\n%%\n"},
        Case{"identifier_bytes", "%%\nexpr.list_2 2nd ...", "I=expr.list_2\nI=2nd\nI=...\n%%\n"},
        Case{"dashes_inside_names", "%%\nif-stmt a- %expect-rr a--b", "I=if-stmt\nI=a-\nY=%expect-rr\nI=a--b\n%%\n"},
        Case{"dash_cannot_begin_a_name", "%%\n-a",
             "!Error: while searching token, unexpected char '-' (at 2:1)\n"},
        Case{"dash_cannot_begin_a_directive_word", "%%\n%-a",
             "Y=%\n!Error: while searching token, unexpected char '-' (at 2:2)\n"},
        Case{"slash_slash_comment", "%%\na // c : d\nb // at the end", "I=a\nI=b\n%%\n"},
        Case{"slash_slash_pragma", "%%\n// ebnf:group=exprs\n//ebnf:print=short", "P=(ebnf,group,exprs)\nP=(ebnf,print,short)\n%%\n"},
        Case{"slash_slash_pragma_cut_at_512", "%%\n//" + std::string(500, 'x') + "ebnf:a=" + std::string(20, 'v'),
             "P=(ebnf,a," + std::string(5, 'v') + ")\n%%\n"},
        Case{"lone_slash", "%%\na / b", "I=a\n!Error: while searching token, unexpected char '/' (at 2:4)\n"},
        Case{"named_references", "%%\nexp[res]: exp[l] '+' [ r ] {} [\n.x-y_1\n] b", "I=exp\n:\nI=exp\nL=+\nI=b\n%%\n"},
        Case{"named_reference_digit_first", "%%\na [1x]", "I=a\n!Error: while searching token, unexpected char '[' (at 2:3)\n"},
        Case{"named_reference_empty", "%%\na []", "I=a\n!Error: while searching token, unexpected char '[' (at 2:3)\n"},
        Case{"named_reference_two_names", "%%\na [x y]", "I=a\n!Error: while searching token, unexpected char '[' (at 2:3)\n"},
        Case{"named_reference_unclosed", "%%\na [x\n\n", "I=a\n!Error: while searching token, unexpected char '[' (at 2:3)\n"},
        Case{"tags", "%%\na <int>{ x } <std::vector<int>> <a->b> <*> <> b", "I=a\nI=b\n%%\n"},
        Case{"tag_unclosed", "%%\na <x<y>\n", "I=a\n!Error: while parsing tag, unexpected char '\\x 0' (at 3:1)\n"},
        Case{"empty_directive", "%%\na : %empty ;", "I=a\n:\nY=%empty\n;\n%%\n"},
        Case{"columns_on_later_line", "%token X\n%%\na : b ;\nc - d ;",
             "I=a\n:\nI=b\n;\nI=c\n!Error: while searching token, unexpected char '-' (at 4:4)\n"},
        Case{"columns_on_first_line", "%token X\n%%\nc - d ;",
             "I=c\n!Error: while searching token, unexpected char '-' (at 3:3)\n"},
        Case{"high_byte", "%%\n\xC3\xA9",
             "!Error: while searching token, unexpected char '\\xC3' (at 2:1)\n"},
        Case{"control_byte", "%%\n\x01", "!Error: while searching token, unexpected char '\\x 1' (at 2:1)\n"},
        Case{"code_blocks", "%%\na { if (x) { y(); } } b", "I=a\nI=b\n%%\n"},
        Case{"code_string_with_brace", "%%\n{ error(\"missing }\"); } a", "I=a\n%%\n"},
        Case{"code_char_with_brace", "%%\n{ if (c == '{') n++; } a", "I=a\n%%\n"},
        Case{"code_escaped_quotes", "%%\n{ s = \"\\\"}\"; c = '\\''; d = '\\\\'; } a", "I=a\n%%\n"},
        Case{"code_line_comment", "%%\n{ x = 1; // don't }\n} a", "I=a\n%%\n"},
        Case{"code_block_comment", "%%\n{ /* } ' \" */ } a", "I=a\n%%\n"},
        Case{"code_literal_ends_at_line_end", "%%\n{ it's\n} a", "I=a\n%%\n"},
        Case{"code_division_is_no_comment", "%%\n{ x = a / b; y = c/{ }; } a", "I=a\n%%\n"},
        Case{"code_unterminated_string", "%%\n{ \"ab",
             "!Error: while ignoring code, unexpected char '\\x 0' (at 2:5)\n"},
        Case{"code_unterminated_comment", "%%\n{ /* }",
             "!Error: while ignoring code, unexpected char '\\x 0' (at 2:6)\n"},
        Case{"code_unterminated_line_comment", "%%\n{ // }",
             "!Error: while ignoring code, unexpected char '\\x 0' (at 2:6)\n"},
        Case{"predicates", "%%\na %?{ x > 1 } %? \n{ '}' } b", "I=a\nI=b\n%%\n"},
        Case{"predicate_without_code", "%%\na %? b", "I=a\n!Error: while searching token, unexpected char '?' (at 2:4)\n"},
        Case{"code_unterminated", "%%\n{ {",
             "!Error: while ignoring code, unexpected char '\\x 0' (at 2:3)\n"},
        Case{"comment_dropped", "%%\na /* plain */ b", "I=a\nI=b\n%%\n"},
        Case{"pragma", "%%\n/* ebnf:group=expressions */", "P=(ebnf,group,expressions)\n%%\n"},
        Case{"pragma_tight", "%%\n/*ebnf:print=short*/", "P=(ebnf,print,short)\n%%\n"},
        Case{"pragma_spaces_kept", "%%\n/* ebnf: group = x */", "P=(ebnf, group ,)\n%%\n"},
        Case{"pragma_last_wins", "%%\n/* ebnf:a=1 ebnf:b=2 */", "P=(ebnf,b,2)\n%%\n"},
        Case{"pragma_last_with_equals", "%%\n/* ebnf:a=1 ebnf:b */", "P=(ebnf,a,1)\n%%\n"},
        Case{"pragma_value_keeps_tabs_and_stars", "%%\n/*ebnf:x=a\t=*/", "P=(ebnf,x,a\t=)\n%%\n"},
        Case{"pragma_case_sensitive", "%%\n/* EBNF:group=x */", "%%\n"},
        Case{"pragma_not_on_first_line", "%%\n/*\n ebnf:group=x */", "%%\n"},
        Case{"pragma_after_512_bytes", "%%\n/*" + std::string(512, 'x') + "ebnf:a=b */", "%%\n"},
        Case{"pragma_value_cut_at_512", "%%\n/*" + std::string(500, 'x') + "ebnf:a=" +
                                            std::string(20, 'v') + "*/",
             "P=(ebnf,a," + std::string(5, 'v') + ")\n%%\n"},
        Case{"comment_star_runs", "%%\n/** ebnf:a=b **/ x /*ebnf:c=d**/", "P=(ebnf,a,b)\nI=x\nP=(ebnf,c,d*)\n%%\n"},
        Case{"comment_unterminated", "%%\na /* b\nc",
             "I=a\n!Error: while parsing comment, unexpected char '\\x 0' (at 3:2)\n"},
        Case{"char_literals", "%%\n'x' '\\'' '\\\\' '\\n' '' 'ab'",
             "L=x\nL='\nL=\\\nL=\\n\nL=\nL=ab\n%%\n"},
        Case{"char_literal_newline", "%%\n'a\nb'", "L=a\nb\n%%\n"},
        Case{"char_literal_unterminated", "%%\n'ab",
             "!Error: while parsing literal, unexpected char '\\x 0' (at 2:3)\n"},
        Case{"string_literals", "%%\n\"a\\\"b\" \"x\\ny\" \"\\\\\" \"\"",
             "L=a\"b\nL=x\\ny\nL=\\\nL=\n%%\n"},
        Case{"string_literal_unterminated", "%%\n\"ab",
             "!Error: while parsing literal, unexpected char '\\x 0' (at 2:3)\n"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The end of the rules is a token of its own, and only the call after it returns no value. That
// state must last, hence the second identical check.
TEST(Lexer, EndOfStreamAfterRulesEnd) {
  ylexer::Lexer lexer(std::string_view("%%\n%%\n"));
  auto t = lexer.get_token();
  // Asserts rather than expects, because the next line dereferences t.
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->kind, ylexer::Kind::RulesEnd);
  EXPECT_FALSE(lexer.get_token().has_value());
  EXPECT_FALSE(lexer.get_token().has_value());
}

// Sizes that would expose a fixed token buffer or one level of recursion per byte. The 20 million
// bytes before the separator yield no token, the 5 million byte name must come back whole, and
// each star in the comment could begin its end, though only the last one is followed by a slash.
TEST(Lexer, OneHugeLine) {
  std::string input = "%token " + std::string(20'000'000, 'x') + "\n%%\n" +
                      std::string(5'000'000, 'a') + " /* " + std::string(5'000'000, '*') + "*/";
  EXPECT_EQ(lex(input), "I=" + std::string(5'000'000, 'a') + "\n%%\n");
}

// Bytes that are not printable are written in hexadecimal, padded with a blank to two places: 9
// gives '\x 9', while 195 is 12 * 16 + 3 and fills both places as C3. The error texts in the table
// above use the same spelling, so a change here alters those expectations too.
TEST(Lexer, LitOfChar) {
  EXPECT_EQ(ylexer::lit_of_char('a'), "'a'");
  EXPECT_EQ(ylexer::lit_of_char(0), "'\\x 0'");
  EXPECT_EQ(ylexer::lit_of_char(9), "'\\x 9'");
  EXPECT_EQ(ylexer::lit_of_char(195), "'\\xC3'");
}

}  // namespace
