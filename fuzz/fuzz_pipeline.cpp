// Fuzzes the whole pipeline in-process: token dump, grammar dump, conversion
// (with a presentation file after a "%%PRESENT%%" line, with a token file when the input holds one, and the grammar's %token
// aliases when the first byte is odd), the check that the conversion keeps
// every definition's language, EBNF dump and LaTeX output into memory. The
// bits of the first byte choose the options: 1 -a, 2 -links, 4 -rail,
// 8 -tokens, 16 -prefix, 32 -order, 64 -simplify, 128 -noerror; the
// language check covers the grammar as -noerror left it and the EBNF as
// -simplify rewrote it. Bit 2 of the last byte sets -prec, bit 4 -lex (the
// grammar's code, and the grammar read as a flex scanner). Errors that end
// a run are ordinary outcomes here.
// Diagrams draw what the tables print, each expansion once: LaTeX with -rail
// larger than a fixed multiple of the tables' LaTeX is a finding, as a crash is.
// Every output is bounded by what the grammar's text holds once its
// expansions are written out (an expansion may double the text at each
// level, as its pragma asks; a grammar that asks for more than a few
// megabytes that way is not written): more is a finding too.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ebnf.hpp"
#include "ebnf_latex.hpp"
#include "gramtab.hpp"
#include "language.hpp"
#include "grammar.hpp"
#include "utils.hpp"
#include "verbose.hpp"
#include "ylexer.hpp"

namespace {

// Diagram markup is a few times longer than a table's for the same items;
// the diagram macros are a fixed text of under 32 KB.
constexpr std::size_t rail_per_table_byte = 16;
constexpr std::size_t rail_fixed_bytes = 64 * 1024;

// The size of the LaTeX that the tables of the grammar take.
std::size_t table_size(std::string_view grammar_text, const gramtab::PipelineOptions& options,
                       ebnf::LatexOptions latex_options) {
  std::string out, err;
  utils::Writer ow(&out), ew(&err);
  verbose::Verbose quiet(ew);
  latex_options.rail = false;
  ylexer::Lexer lexer(grammar_text);
  auto c = gramtab::pipeline(lexer, options, quiet, ow);
  ow.flush();
  out.clear();
  gramtab::write_latex(ow, *c, latex_options);
  ow.flush();
  return out.size();
}

// What the EBNF's text costs once every expansion is written out in
// place: each symbol's name (escaped, in a macro) and each operator,
// saturating at `cap`.
class ExpandedSize {
 public:
  ExpandedSize(const ebnf::EbnfGrammar& g, std::size_t cap)
      : g_(g), cap_(cap), memo_(g.names().size(), npos), open_(g.names().size(), 0) {}

  std::size_t of(ebnf::Expr e) {
    switch (e->kind) {
      case ebnf::ExprKind::Eps:
      case ebnf::ExprKind::Void:
        return 8;
      case ebnf::ExprKind::Symbol:
        return symbol(e->sym());
      case ebnf::ExprKind::Star:
      case ebnf::ExprKind::Opt:
        return add(of(e->sub()), 16);
      case ebnf::ExprKind::Seq:
      case ebnf::ExprKind::Choice: {
        std::size_t n = 16;
        for (ebnf::Sym x : e->syms()) n = add(n, symbol(x));
        for (ebnf::Expr x : e->items()) n = add(n, of(x));
        return n;
      }
    }
    return cap_;
  }

 private:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  std::size_t add(std::size_t a, std::size_t b) const { return a >= cap_ - std::min(cap_, b) ? cap_ : a + b; }
  std::size_t symbol(ebnf::Sym s) {
    std::size_t own = 32 * g_.names().name(s).size() + 64;
    if (!g_.expands(s)) return own;
    if (open_[s]) {
      // An expansion met inside itself: what the writers print around it
      // depends on where it is met; no bound is known.
      cyclic_ = true;
      return own;
    }
    if (memo_[s] == npos) {
      open_[s] = 1;
      memo_[s] = add(own, of(g_.find(s)->expr));
      open_[s] = 0;
    }
    return memo_[s];
  }

 public:
  bool cyclic_ = false;

 private:
  const ebnf::EbnfGrammar& g_;
  std::size_t cap_;
  std::vector<std::size_t> memo_;
  std::vector<char> open_;
};

constexpr std::size_t expanded_cap = std::size_t(8) << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  // Text after this marker is the presentation file (-p).
  constexpr std::string_view present = "\n%%PRESENT%%\n";
  std::string_view presentation_text;
  bool with_presentation = false;
  if (auto at = input.find(present); at != std::string_view::npos) {
    presentation_text = input.substr(at + present.size());
    input = input.substr(0, at);
    with_presentation = true;
  }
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
  const bool aliases = !input.empty() && (input.front() & 1);
  ebnf::LatexOptions latex_options;
  latex_options.links = !input.empty() && (input.front() & 2);
  latex_options.rail = !input.empty() && (input.front() & 4);
  if (!input.empty() && (input.front() & 16)) latex_options.prefix = "P";
  latex_options.order = !input.empty() && (input.front() & 32);
  latex_options.prec = !input.empty() && (input.back() & 2);
  try {
    ylexer::Lexer lexer(grammar_text);
    gramtab::PipelineOptions tokens_only;
    tokens_only.until = gramtab::Until::Tokens;
    gramtab::pipeline(lexer, tokens_only, v, ow);
  } catch (const utils::Exit&) {
  }
  try {
    ylexer::Lexer lexer(grammar_text);
    gramtab::PipelineOptions options;
    options.aliases = aliases;
    options.tokens = !input.empty() && (input.front() & 8);
    options.order = latex_options.order;
    options.simplify = !input.empty() && (input.front() & 64);
    options.noerror = !input.empty() && (input.front() & 128);
    options.latex = latex_options;
    // -lex with the grammar's own code, and the grammar read as a scanner.
    if (!input.empty() && (input.back() & 4)) {
      options.lex_files = {{"g.y", [&] { return std::string(grammar_text); }},
                           {"g.l", [&] { return std::string(grammar_text); }}};
    }
    if (with_tokens) options.token_text = [&] { return std::string(tokens_text); };
    if (with_presentation) {
      options.presentation = gramtab::LexFile{"p.txt", [&] { return std::string(presentation_text); }};
    }
    auto c = gramtab::pipeline(lexer, options, v, ow);
    c->grammar.dump(ow);
    // The conversion keeps every definition's language (on short strings,
    // to keep each run cheap); a difference is a finding.
    if (auto d = language::compare_all(c->grammar, c->ebnf, language::Bounds{5, 500})) {
      std::fprintf(stderr, "conversion changed a language: %s\n", language::describe(*d).c_str());
      std::abort();
    }
    // Each definition's text, its uses and its index entries: a few times
    // the expanded text, the input's own size, and the fixed macros.
    std::size_t expanded = 0;
    ExpandedSize sizes(c->ebnf, expanded_cap);
    for (ebnf::Sym s : c->symbols) {
      if (const ebnf::Entry* e = c->ebnf.find(s)) expanded = std::min(expanded_cap, expanded + sizes.of(e->expr));
    }
    if (expanded >= expanded_cap && !sizes.cyclic_) return 0;  // as large as the pragmas ask
    const std::size_t output_bound =
        sizes.cyclic_ ? std::string::npos : 8 * expanded + 64 * size + 256 * 1024;
    {
      std::string text;
      utils::Writer tw(&text, output_bound);
      try {
        ebnf::dump(tw, c->ebnf, c->symbols, c->groups);
        tw.flush();
      } catch (const utils::Exit&) {
        std::fprintf(stderr, "an EBNF dump of more than %zu bytes\n", output_bound);
        std::abort();
      }
      ow << text;
    }
    if (!latex_options.rail) {
      std::string tables;
      utils::Writer lw(&tables, output_bound);
      try {
        gramtab::write_latex(lw, *c, latex_options);
        lw.flush();
      } catch (const utils::Exit&) {
        std::fprintf(stderr, "tables of more than %zu bytes\n", output_bound);
        std::abort();
      }
    }
    if (latex_options.rail) {
      // Written into a string of its own, which fails beyond the bound: a
      // writer that runs away is caught as soon as it passes it.
      std::size_t bound = rail_per_table_byte * table_size(grammar_text, options, latex_options) +
                          rail_fixed_bytes;
      std::string rail;
      utils::Writer rw(&rail, bound);
      try {
        gramtab::write_latex(rw, *c, latex_options);
        rw.flush();
      } catch (const utils::Exit&) {
        std::fprintf(stderr, "diagrams of more than %zu bytes\n", bound);
        std::abort();
      }
    }
    ebnf::make_latex_top(ow, "g.tex", latex_options);
  } catch (const utils::Exit&) {
  }
  ow.flush();
  ew.flush();
  return 0;
}
