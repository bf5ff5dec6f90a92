#include "language.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ebnf_latex.hpp"
#include "ebnf_simplify.hpp"
#include "grammar2ebnf.hpp"
#include "utils.hpp"
#include "verbose.hpp"
#include "ylexer.hpp"

namespace {

namespace fs = std::filesystem;

struct Converted {
  grammar::Grammar g;
  ebnf::EbnfGrammar eg;
};

// The options that change the EBNF: -noerror before the conversion,
// -simplify after it.
struct Steps {
  bool noerror = false;
  bool simplify = false;
};

Converted convert(ylexer::Lexer& lexer, Steps steps = {}) {
  grammar::Grammar g = grammar::of_yacc(lexer);
  if (steps.noerror) grammar::drop_error_rules(g);
  std::string err;
  utils::Writer ew(&err);
  verbose::Verbose v(ew);
  ebnf::EbnfGrammar eg = grammar2ebnf::f(g, v);
  if (steps.simplify) ebnf::simplify(eg);
  return Converted{std::move(g), std::move(eg)};
}

Converted convert(std::string_view rules, Steps steps = {}) {
  std::string input = "%%\n" + std::string(rules);
  ylexer::Lexer lexer{std::string_view(input)};
  return convert(lexer, steps);
}

constexpr Steps all_steps[] = {{false, false}, {false, true}, {true, false}, {true, true}};

// The conversion's own cases: recursion on either side, options, common
// prefixes and suffixes, middle recursion, mutual use.
TEST(Language, ConversionKeepsIt) {
  const char* grammars[] = {
      "l : l ',' x | x ;",
      "r : x r | x | ;",
      "o : | a b | a c ;",
      "s : p a q | p b q | p q ;",
      "m : '(' m ')' | ;",
      "e : e '+' t | e '-' t | t ; t : t '*' f | f ; f : '(' e ')' | n ;",
      "b : b b | a ;",
      "z : a | a | a z | z a ;",
      "v : v ;",
      "w : w a | w b | c | d | ;",
      "p : e | e ',' p ;",
      "q : a b | a b ',' q ;",
      "r : x r | x | ;",
      "t : E | t E | ;",
      "u : | u x | u ;",
      "k : a k | a a | b ;",
      "s : a | b | error ';' ; a : A | c A ; c : error ; b : B | s ;",
  };
  for (Steps steps : all_steps) {
    for (const char* rules : grammars) {
      Converted c = convert(rules, steps);
      auto d = language::compare_all(c.g, c.eg);
      EXPECT_FALSE(d.has_value()) << rules << " (" << steps.noerror << steps.simplify
                                  << "): " << (d ? language::describe(*d) : "");
    }
  }
}

// A wrong expression is found, with a shortest string that tells it.
TEST(Language, FindsAWrongExpression) {
  Converted c = convert("l : l ',' x | x ;");
  grammar::Sym l = *c.g.find_symbol("l"), x = *c.g.find_symbol("x");
  ebnf::EbnfGrammar wrong(c.g.names());
  ebnf::Arena& a = wrong.arena();
  // x { x }: the commas are lost.
  wrong.add(l, ebnf::Entry{a.make_seq({a.symbol(x), a.star(a.symbol(x))}), ebnf::PrintMode::Normal});
  auto d = language::compare(c.g, wrong, l);
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->symbol, "l");
  EXPECT_EQ(d->witness, "x x");
  EXPECT_FALSE(d->derived_by_rules);
  EXPECT_EQ(language::describe(*d),
            "definition l: \"x x\" is derived by its EBNF but not by its rules (strings compared "
            "up to length 6)");
}

// Every definition of every real grammar.
TEST(Language, CorpusGrammars) {
  int files = 0;
  for (const auto& e : fs::directory_iterator(CORPUS_DIR)) {
    if (e.path().extension() != ".y") continue;
    ++files;
    int fd = ::open(e.path().c_str(), O_RDONLY);
    ASSERT_GE(fd, 0) << e.path();
    ::close(fd);
    for (Steps steps : all_steps) {
      fd = ::open(e.path().c_str(), O_RDONLY);
      ASSERT_GE(fd, 0) << e.path();
      ylexer::Lexer lexer(fd, e.path().string());
      Converted c = convert(lexer, steps);
      ::close(fd);
      for (grammar::Sym s : c.g.def_symbols()) {
        std::size_t compared = 0;
        auto d = language::compare(c.g, c.eg, s, {}, &compared);
        EXPECT_FALSE(d.has_value()) << e.path().filename() << " (" << steps.noerror
                                    << steps.simplify << "): " << language::describe(*d);
        // The sets stay small enough to compare every definition on strings of
        // four symbols at least (nearly all on six).
        EXPECT_GE(compared, 4u) << e.path().filename() << ": " << c.g.name(s);
      }
    }
  }
  EXPECT_EQ(files, 13);
}

}  // namespace
