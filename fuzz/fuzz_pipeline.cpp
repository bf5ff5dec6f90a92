// Fuzzes the whole pipeline in-process: token dump, grammar dump, conversion
// (with a token file when the input holds one, and the grammar's %token
// aliases when the first byte is odd), the check that the conversion keeps
// every definition's language, EBNF dump and LaTeX output (with links when
// bit 2 of the first byte is set, diagrams when bit 4 is) into memory. Errors that end a run are
// ordinary outcomes here.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "display.hpp"
#include "ebnf.hpp"
#include "ebnf_latex.hpp"
#include "gramtab.hpp"
#include "language.hpp"
#include "grammar.hpp"
#include "grammar2ebnf.hpp"
#include "utils.hpp"
#include "verbose.hpp"
#include "ylexer.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  // Text after this marker is the token file.
  constexpr std::string_view marker = "\n%%TOKENS%%\n";
  std::string_view grammar_text = input, tokens_text;
  bool with_tokens = false;
  if (auto at = input.find(marker); at != std::string_view::npos) {
    grammar_text = input.substr(0, at);
    tokens_text = input.substr(at + marker.size());
    with_tokens = true;
  }
  std::string out, err;
  utils::Writer ow(&out), ew(&err);
  verbose::Verbose v(ew);
  if (!input.empty() && (input.back() & 1)) v.on();
  // The bits of the first byte choose -a (aliases), -links and -rail.
  const bool aliases = !input.empty() && (input.front() & 1);
  ebnf::LatexOptions latex_options{!input.empty() && (input.front() & 2),
                                   !input.empty() && (input.front() & 4)};
  try {
    ylexer::Lexer lexer(grammar_text);
    while (lexer.get_token()) {
    }
  } catch (const utils::Exit&) {
  }
  try {
    ylexer::Lexer lexer(grammar_text);
    grammar::Grammar g = grammar::of_yacc(lexer, aliases);
    g.dump(ow);
    display::TokenDefs defs;
    if (with_tokens) defs = display::tok_defs_of_text(tokens_text, v);
    if (aliases) {
      for (const auto& a : g.token_aliases()) display::add_alias(defs, a.token, a.alias, v);
    }
    ebnf::EbnfGrammar eg = grammar2ebnf::f(g, v);
    display::Table display = display::make_table(g.lit_symbols(), defs);
    // The conversion keeps every definition's language (on short strings,
    // to keep each run cheap); a difference is a finding.
    if (auto d = language::compare_all(g, eg, language::Bounds{5, 500})) {
      std::fprintf(stderr, "conversion changed a language: %s\n", language::describe(*d).c_str());
      std::abort();
    }
    std::vector<grammar::Sym> symbols = g.def_symbols();
    std::vector<ebnf::OutputGroup> groups = gramtab::mk_groups(g);
    ebnf::dump(ow, eg, symbols, groups);
    ebnf::to_latex(ow, eg, display, symbols, groups, ebnf::group_commands(groups, latex_options),
                   latex_options);
    ebnf::make_latex_top(ow, "g.tex", latex_options);
  } catch (const utils::Exit&) {
  }
  ow.flush();
  ew.flush();
  return 0;
}
