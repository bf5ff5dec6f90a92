#include "scanner.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
  const char* name;
  const char* file;  // its extension chooses the reader
  const char* text;
  // Each token with the text it must get; "" for none.
  std::vector<std::pair<const char*, const char*>> expected;
};

void run(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    std::set<std::string, std::less<>> tokens;
    for (const auto& [token, text] : c.expected) tokens.emplace(token);
    scanner::Spellings s(tokens);
    s.read(c.file, c.text);
    for (const auto& [token, text] : c.expected) {
      const std::string* got = s.text(token);
      EXPECT_EQ(got != nullptr ? *got : std::string(), text) << c.name << ": " << token;
    }
  }
}

// Flex rules: quoted and plain patterns, escapes, classes of one
// character, definitions, (?i:...), trailing context, start conditions
// and scopes, "|" actions, every spelling of a return; and the rules that
// must give no spelling.
TEST(Scanner, FlexRules) {
  run({
      {"returns", "s.l",
       "%%\n"
       "\"create\"  { return CREATE; }\n"
       "\"<=\"  return LE;\n"
       "<INITIAL>\"if\"  return yy::parser::make_IF(loc);\n"
       "\"then\"  return(THEN);\n"
       "\"else\"  { return token::ELSE; }\n"
       "\"end\"  RETURN(END);\n"
       "%%\nint x;\n",
       {{"CREATE", "create"}, {"LE", "<="}, {"IF", "if"}, {"THEN", "then"}, {"ELSE", "else"},
        {"END", "end"}}},
      {"patterns", "s.l",
       "typecast   \"::\"\nkw_do   (?i:do)\n%%\n"
       "{typecast}   { return TYPECAST; }\n"
       "{kw_do}   return DO;\n"
       "\\+\\+   return INC;\n"
       "\"\\\\(\"   return INTERP;\n"
       "[;]   return SEMI;\n"
       "[\\.]   return DOT;\n"
       "\"\\x41\"\\n?   return A_OPT;\n"
       "\"for\"/[ \\t(]   return FOR;\n"
       "^\"%option\"   BEGIN(OPTION); return OPTION;\n"
       "\"(\"\"*\"   return LCOMMENT;\n",
       {{"TYPECAST", "::"}, {"DO", "do"}, {"INC", "++"}, {"INTERP", "\\("}, {"SEMI", ";"},
        {"DOT", "."}, {"A_OPT", ""}, {"FOR", "for"}, {"OPTION", "%option"},
        {"LCOMMENT", "(*"}}},
      {"several", "s.l",
       "%%\n\"<>\" |\n\"!=\"   { return NE; }\n\"true\"  return BOOL;\n\"false\"  return BOOL;\n"
       "\"true\"  return BOOL;\n"
       "sin  return BLTIN;\ncos  return BLTIN;\nexp  return BLTIN;\nlog  return BLTIN;\n",
       {{"NE", "<> | !="}, {"BOOL", "true | false"}, {"BLTIN", ""}}},
      {"scopes", "s.l",
       "%x OPT\n%%\n  int indented_code = RETURN_NOT;\n"
       "<OPT>{\n  outfile   return OUTFILE;\n  /* a comment */\n  \"[:alpha:]\"  BEGIN(OPT); return ALPHA;\n}\n"
       "\"after\"  return AFTER;\n",
       {{"OUTFILE", "outfile"}, {"ALPHA", "[:alpha:]"}, {"AFTER", "after"}, {"RETURN_NOT", ""}}},
      {"classes_of_strings", "s.l",
       "%%\n[a-z]+  { return IDENT; }\n\"x\"  { return IDENT; }\n"
       "\\\"\\\"   return STRING;\n<INITIAL>\\\"   BEGIN(XSTRING);\n<XSTRING>[^\\\\\"]*   append();\n"
       "<XSTRING>\\\"  { BEGIN(INITIAL); return STRING; }\n"
       "<<EOF>>  return END_OF_FILE;\n"
       "\"k\"  { if (flag) return ONE; else return TWO; }\n"
       ".   return yytext[0];\n",
       {{"IDENT", ""}, {"STRING", ""}, {"END_OF_FILE", ""}, {"ONE", ""}, {"TWO", ""}}},
      {"mention_is_no_return", "s.l",
       "%%\n\"else\"  { pending = ELSE; }\n\"elif\"  { if (last == ELIF) n++; }\n"
       "\"fi\"  { yylval.op = FI_OP; return FI; }\n\"do\"  { BEGIN(DO_STATE); RET(DO); }\n",
       {{"ELSE", ""}, {"ELIF", ""}, {"FI", "fi"}, {"FI_OP", ""}, {"DO", "do"}, {"DO_STATE", ""}}},
      {"multi_line_action", "s.l",
       "%%\n\"begin\"  {\n    count++;\n    if (x) { y(); }\n    return BEGIN_KW;\n  }\n\"z\" return Z;\n",
       {{"BEGIN_KW", "begin"}, {"Z", "z"}}},
  });
}

// C and C++ keyword tables: the string beside the token in one entry, in
// either order, through macros; code that mentions both is no table.
TEST(Scanner, CTables) {
  run({
      {"tables", "kw.h",
       "static const struct kw kws[] = {\n  { \"if\", IF },\n  { \"&&\", SYM(AND_AND_SYM)},\n"
       "  { THEN, \"then\" },\n  /* { \"no\", ELSE } */\n};\n"
       "PG_KEYWORD(\"abort\", ABORT_P, UNRESERVED_KEYWORD, BARE_LABEL)\n"
       "{ \"atan2\", FATAN, BLTIN }\n",
       {{"IF", "if"}, {"AND_AND_SYM", "&&"}, {"THEN", "then"}, {"ELSE", ""}, {"ABORT_P", "abort"},
        {"BLTIN", "atan2"}}},
      {"code", "lex.c",
       "int yylex() {\n  if (strcmp(buf, \"exit\") == 0) return EXIT;\n"
       "  { s = \"abc\"; return ABC; }\n  { unputstr(\"(NF)\"); RET(INDIRECT); }\n"
       "  emit(\"x\", \"y\", TWO);\n}\n",
       {{"EXIT", "exit"}, {"ABC", ""}, {"INDIRECT", ""}, {"TWO", ""}}},
      {"empty_string", "kw.c", "{ \"\", EMPTY }, { \"\", BOTH }, { \"b\", BOTH }",
       {{"EMPTY", ""}, {"BOTH", "b"}}},
      {"grammar_code_only", "g.y",
       "%{\nstruct kw a[] = { { \"before\", B } };\n%}\n%%\ns : B C ;\n%%\n"
       "struct kw b[] = { { \"cee\", C } };\n",
       {{"B", ""}, {"C", "cee"}}},
  });
}

// Hand-written comparisons, names pasted by macros, and a flex file's C
// sections read as C; with the cases that must give no spelling.
TEST(Scanner, ComparisonsMacrosAndCSections) {
  run({
      {"strcmp_chains", "lex.c",
       "if (strcmp(yytext, \"int\") == 0) { yylval = 1; return (TYPE_INT); }\n"
       "else if (!strcmp(yytext, \"char\")) return TYPE_CHAR;\n"
       "else if (strcasecmp(yytext, \"VOID\") == 0) { return TYPE_VOID; }\n"
       // no spelling: two tests in one condition, two tokens, a token named again
       "if (strcmp(yytext, \"a\") == 0 && flag) return TA;\n"
       "if (!strcmp(yytext, \"b\")) { if (x) return TB; return TC; }\n"
       "if (!strcmp(yytext, \"d\")) return TD;\nreturn TD;\n",
       {{"TYPE_INT", "int"}, {"TYPE_CHAR", "char"}, {"TYPE_VOID", "VOID"}, {"TA", ""}, {"TB", ""},
        {"TC", ""}, {"TD", ""}}},
      {"pasted_names", "s.l",
       "%{\n#define KW(x) return KW_##x\n#define DIR(d) (PERCENT_ ## d)\n%}\n%%\n"
       "\"abstract\"  { KW(ABSTRACT); }\n\"%code\"  return DIR(CODE);\n"
       "\"final\"  { KX(FINAL); }\n",
       {{"KW_ABSTRACT", "abstract"}, {"PERCENT_CODE", "%code"}, {"KX_FINAL", ""}}},
      {"re2c", "lex.re",
       "#define KW(x) return KW_##x\n#define RET(x) return x\nint lex() {\n/*!re2c\n"
       "  id = [a-z]+;\n  'abstract'  { KW(ABSTRACT); }\n  \"==\"  { RET(TK_EQ); }\n"
       "  id  { RET(IDENT); }\n  \"x\" | \"y\"  { RET(TK_XY); }\n  \"if\" { if (a) RET(TA); RET(TB); }\n*/\n}\n",
       {{"KW_ABSTRACT", "abstract"}, {"TK_EQ", "=="}, {"IDENT", ""}, {"TK_XY", ""}, {"TA", ""}, {"TB", ""}}},
      {"c_sections", "s.l",
       "%{\nstatic const struct kw early[] = { {\"is\", IS_P} };\n%}\n%%\n[a-z]+  return lookup();\n%%\n"
       "static const struct kw table[] = {\n  {2, false, LIKE_P, \"like\"},\n  {0, 0, 0, 0}\n};\n"
       "void f(void) { printf(\"%d\", NOT_A); }\n",
       {{"IS_P", "is"}, {"LIKE_P", "like"}, {"NOT_A", ""}}},
  });
}

// gperf keyword lists: the keyword and the one field that names a token.
TEST(Scanner, Gperf) {
  run({
      {"keywords", "kw.gperf",
       "%{\n#include \"parse.h\"\n%}\nstruct k { const char* name; int mask; int tok; };\n%%\n"
       "always, GN_KEYWORDS_1364_1995, K_always\n\"and\", GN_KEYWORDS_1364_1995, K_and\n"
       "# a comment\nboth, K_x, K_y\n%%\nint tail = K_tail;\n",
       {{"K_always", "always"}, {"K_and", "and"}, {"K_x", ""}, {"K_y", ""}, {"K_tail", ""}}},
  });
}

// Hostile texts are read to their end without a crash, and spell nothing
// they do not hold: unclosed quotes, groups and scopes, deep nesting.
TEST(Scanner, BrokenFiles) {
  const std::string deep = std::string(100000, '{') + "\"a\", X" + std::string(100000, '}');
  for (const char* file : {"s.l", "s.c", "s.gperf", "s.y"}) {
    for (const std::string& text :
         {std::string("%%\n\"unclosed  return X;\n"), std::string("%%\n{  return X;\n"),
          std::string("%%\n(((((  return X;\n%%"), std::string("{ \"x\\"),
          std::string("%%\n") + std::string(50000, '(') + " return X;\n",
          std::string("%%\n<A>{\n<B>{\n\"x\" |\n"), std::string("%%\n%%\n%%\n")}) {
      scanner::Spellings s({"X"});
      s.read(file, text);
      EXPECT_EQ(s.text("X"), nullptr) << file << ": " << text.substr(0, 40);
    }
    scanner::Spellings s({"X"});
    s.read(file, deep);
    const std::string* t = s.text("X");
    // Only C code reads the innermost entry as a table entry.
    EXPECT_EQ(t != nullptr ? *t : "", std::string(file) == "s.c" ? "a" : "") << file;
  }
}

}  // namespace
