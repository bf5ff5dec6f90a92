#include "presentation.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grammar.hpp"
#include "utils.hpp"
#include "ylexer.hpp"

namespace {

// Each file's settings as "key=value name@line", or its error.
std::string read(const char* text) {
  try {
    std::string out;
    for (const auto& s : presentation::parse("p.txt", text)) {
      out += (s.key == presentation::Setting::Key::Print ? "print=" : "group=") + s.value + " " + s.name + "@" +
             std::to_string(s.line) + "\n";
    }
    return out;
  } catch (const utils::Exit& e) {
    return "status " + std::to_string(e.status) + ": " + e.message;
  }
}

TEST(Presentation, Lines) {
  struct {
    const char* text;
    const char* settings;
  } cases[] = {
      {"", ""},
      {"\n  \n# a comment\n\t# another\n", ""},
      {"print=short a b\n", "print=short a@1\nprint=short b@1\n"},
      {"  group=exprs\ta  \r\nprint=normal b", "group=exprs a@1\nprint=normal b@2\n"},
      {"print=expand x\nprint=ignore x\n", "print=expand x@1\nprint=ignore x@2\n"},
      // what is wrong, with the line
      {"print=short a\nshort a\n",
       "status 1: p.txt:2: a setting is print=MODE or group=GROUP followed by names, not 'short'\n"},
      {"print=wide a\n", "status 1: p.txt:1: unknown print mode 'wide' (short, expand, ignore or normal)\n"},
      {"print= a\n", "status 1: p.txt:1: unknown print mode '' (short, expand, ignore or normal)\n"},
      {"\ngroup= a\n", "status 1: p.txt:2: group= needs the name of a group\n"},
      {"text=a\n", "status 1: p.txt:1: unknown key 'text' (print or group)\n"},
      {"print=short\n", "status 1: p.txt:1: 'print=short' names no definition\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text), c.settings) << c.text;
}

// The settings become the definitions' pragmas: they win over the
// grammar's, normal undoes a print pragma (a global one too), and names
// that the grammar does not define are returned.
TEST(Presentation, Applied) {
  // The lexer gets a view of this string, so it is a named local that outlives the lexer.
  std::string input = "%%\n/* ebnf:print=expand */\na : X ;\nb : Y ;\nc : Z ;\n";
  ylexer::Lexer lexer{std::string_view(input)};
  grammar::Grammar g = grammar::of_yacc(lexer);
  auto unknown = presentation::apply(
      presentation::parse("p.txt", "print=normal a\nprint=short b\ngroup=g b gone\nprint=ignore c\nprint=short c\n"), g);
  ASSERT_EQ(unknown.size(), 1u);
  EXPECT_EQ(unknown[0].name, "gone");
  EXPECT_EQ(unknown[0].line, 3);
  auto pragma = [&](const char* s, const char* key) {
    const std::string* v = g.get_symbol_pragma(s, "ebnf", key);
    return v ? *v : std::string("-");
  };
  EXPECT_EQ(pragma("a", "print"), "-");
  EXPECT_EQ(pragma("b", "print"), "short");
  EXPECT_EQ(pragma("b", "group"), "g");
  EXPECT_EQ(pragma("c", "print"), "short");
  std::string dump;
  utils::Writer w(&dump);
  g.dump(w);
  // The dump string is complete only after the flush.
  w.flush();
  EXPECT_EQ(dump.find("a <-- "), std::string::npos) << dump;
  EXPECT_NE(dump.find("b <-- ebnf:print=short\nb <-- ebnf:group=g\n"), std::string::npos) << dump;
}

}  // namespace
