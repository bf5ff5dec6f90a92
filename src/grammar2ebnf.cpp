#include "grammar2ebnf.hpp"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <optional>

namespace grammar2ebnf {

using ebnf::Expr;
using grammar::Sym;

namespace {

// A rule, or the part of one that is left after factoring: a view into the
// grammar's rules, so that no step copies symbols.
struct Span {
  const Sym* b;
  const Sym* e;
  std::size_t size() const { return static_cast<std::size_t>(e - b); }
  bool empty() const { return b == e; }
  bool contains(Sym s) const { return std::find(b, e, s) != e; }
};
using Rules = std::pmr::vector<Span>;

class Converter {
 public:
  Converter(ebnf::EbnfGrammar& out, const grammar::Grammar& g, verbose::Verbose& v)
      : a_(out.arena()), g_(g), v_(v) {}

  // Working lists live in a scratch area that is emptied after each symbol.
  Expr rule_to_ebnf(Sym s, std::span<const grammar::Rule> rules) {
    // The lists belong to convert and are gone when it returns, so release takes no memory that is
    // still in use. The expression lives in the arena and is not affected.
    Expr e = convert(s, rules);
    scratch_.release();
    return e;
  }

 private:
  Expr convert(Sym s, std::span<const grammar::Rule> rules) {
    Rules r(&scratch_);
    r.reserve(rules.size());
    for (grammar::Rule rule : rules) r.push_back(Span{rule.data(), rule.data() + rule.size()});
    if (auto e = check_for_star(s, r)) return *e;
    return right_list_to_ebnf(r);
  }

  std::string text(Span r) const {
    return utils::string_of_list(std::vector<Sym>(r.b, r.e),
                                 [&](Sym x) { return g_.name(x); });
  }
  std::string text(const Rules& rs) const {
    return utils::string_of_list(rs, [&](Span r) { return text(r); });
  }

  std::optional<Expr> check_for_star(Sym s, const Rules& r) {
    // s: A | s B becomes A { B }, and in the second test s: A | B s becomes { B } A. Rules that
    // recurse at different ends, as in s: s A | B s | C, fit neither test and keep s as a plain
    // symbol.
    if (auto split = check_for_rec_def(true, s, r)) {
      Expr rec = right_list_to_ebnf(split->second);
      Expr base = right_list_to_ebnf(split->first);
      return a_.make_seq({base, a_.star(rec)});
    }
    if (auto split = check_for_rec_def(false, s, r)) {
      Expr base = right_list_to_ebnf(split->first);
      Expr rec = right_list_to_ebnf(split->second);
      return a_.make_seq({a_.star(rec), base});
    }
    return std::nullopt;
  }

  // Splits the rules into base rules and recursive parts when every rule
  // that mentions s has it once, first (left) or last (right).
  std::optional<std::pair<Rules, Rules>> check_for_rec_def(bool left, Sym s, const Rules& r) {
    v_.exe([&] {
      v_.os() << "\n*** check_for_rec_def\n"
              << "   " << (left ? "LEFT REC" : "RIGHT REC") << "\n"
              << "   SYMB: " << g_.name(s) << "\n"
              << "   DEF:  " << text(r) << "\n";
      v_.os().flush();
    });
    Rules base(&scratch_), rec(&scratch_);
    for (Span rule : r) {
      // An empty rule counts as a base, and must be caught before its edge symbol is read.
      if (rule.empty()) {
        base.push_back(rule);
        continue;
      }
      Sym edge = left ? *rule.b : *(rule.e - 1);
      if (edge == s) {
        Span rest = left ? Span{rule.b + 1, rule.e} : Span{rule.b, rule.e - 1};
        // A second s, as in s: s B s, does not fit a simple repetition, so the whole split is
        // given up.
        if (rest.contains(s)) return not_relevant();
        rec.push_back(rest);
      } else if (rule.contains(s)) {
        return not_relevant();
      } else {
        base.push_back(rule);
      }
    }
    if (rec.empty()) return not_relevant();
    v_.exe([&] {
      if (left) {
        v_.os() << "    -> LEFT REC DEF: " << g_.name(s) << " = " << text(base) << " | "
                << g_.name(s) << "." << text(rec) << "\n\n";
      } else {
        v_.os() << "    -> RIGHT REC DEF: " << g_.name(s) << " = " << text(rec) << "."
                << g_.name(s) << " | " << text(base) << "\n\n";
      }
      v_.os().flush();
    });
    return std::make_pair(std::move(base), std::move(rec));
  }

  std::nullopt_t not_relevant() {
    v_.printf("   -> Not_relevant\n\n");
    return std::nullopt;
  }

  Expr right_to_ebnf(Span r) { return a_.seq_of_symbols(std::span<const Sym>(r.b, r.e)); }

  struct Factors {
    Span prefix;
    Rules middles;
    Span suffix;
  };

  Factors factorize(const Rules& l) {
    if (l.empty()) return Factors{Span{nullptr, nullptr}, Rules(&scratch_), Span{nullptr, nullptr}};
    // A lone rule would match itself in full and leave an empty middle, which the next level would
    // take for an optional part. Empty factors end the descent here instead.
    if (l.size() == 1) return Factors{Span{l[0].b, l[0].b}, Rules(l, &scratch_), Span{l[0].e, l[0].e}};
    std::size_t p = l[0].size();
    for (std::size_t i = 1; i < l.size() && p > 0; ++i) {
      p = std::min(p, l[i].size());
      p = static_cast<std::size_t>(std::mismatch(l[0].b, l[0].b + p, l[i].b).first - l[0].b);
    }
    std::size_t q = l[0].size() - p;
    for (std::size_t i = 1; i < l.size() && q > 0; ++i) {
      // The suffix may only use what the prefix has left. For A A A and A A, p is 2 and q drops
      // from 1 to 0; otherwise the last A of the second rule would count twice.
      q = std::min(q, l[i].size() - p);
      auto first = std::make_reverse_iterator(l[0].e);
      auto other = std::make_reverse_iterator(l[i].e);
      q = static_cast<std::size_t>(std::mismatch(first, first + static_cast<std::ptrdiff_t>(q), other).first -
                                   first);
    }
    Factors f{Span{l[0].b, l[0].b + p}, Rules(&scratch_), Span{l[0].e - q, l[0].e}};
    f.middles.reserve(l.size());
    for (Span r : l) f.middles.push_back(Span{r.b + p, r.e - q});
    v_.exe([&] {
      v_.os() << "FACTORS OF " << text(l) << " :\n"
              << text(f.prefix) << " -- " << text(f.middles) << " -- " << text(f.suffix)
              << " :\n";
      v_.os().flush();
    });
    return f;
  }

  // Each level drops the empty rules and factors out the common prefix and
  // suffix; the middles go down one level. Levels are kept on a list rather
  // than the call stack, then put together from the innermost out.
  Expr right_list_to_ebnf(const Rules& list) {
    Rules l(list, &scratch_);
    struct Level {
      bool optional;
      Span prefix, suffix;
    };
    std::pmr::vector<Level> levels(&scratch_);
    Expr inner;
    // X A | X B A gives prefix X, suffix A, and an empty middle beside B. The next level notes the
    // empty one, has just B left and stops with [ B ], so the result is X [ B ] A. Each level with
    // a factor shortens its rules, so the loop ends.
    for (;;) {
      bool has_empty = false;
      Rules rest(&scratch_);
      rest.reserve(l.size());
      for (Span r : l) {
        if (r.empty()) {
          has_empty = true;
        } else {
          rest.push_back(r);
        }
      }
      Factors f = factorize(rest);
      if (f.prefix.empty() && f.suffix.empty()) {
        std::pmr::vector<Expr> alts(&scratch_);
        alts.reserve(rest.size());
        for (Span r : rest) alts.push_back(right_to_ebnf(r));
        inner = a_.make_choice(alts);
        if (has_empty) inner = a_.make_opt(inner);
        break;
      }
      levels.push_back(Level{has_empty, f.prefix, f.suffix});
      // The stored prefix and suffix view the grammar's symbols, not l, so l can be replaced.
      l = std::move(f.middles);
    }
    for (std::size_t i = levels.size(); i-- > 0;) {
      const Level& lv = levels[i];
      inner = a_.make_seq({right_to_ebnf(lv.prefix), inner, right_to_ebnf(lv.suffix)});
      // An empty rule stood beside the whole rules of its level, so the option goes around prefix
      // and suffix too: an empty rule, X A and X B give [ X ( A | B ) ].
      if (lv.optional) inner = a_.make_opt(inner);
    }
    return inner;
  }

  ebnf::Arena& a_;
  const grammar::Grammar& g_;
  verbose::Verbose& v_;
  // 64 KB holds the working lists of nearly every symbol; it is written
  // before it is read, so it is not cleared.
  static constexpr std::size_t scratch_size = 1 << 16;
  // Must stay declared before scratch_, which takes this buffer when it is constructed and has to
  // be destroyed first.
  std::unique_ptr<std::byte[]> scratch_buffer_ = std::make_unique_for_overwrite<std::byte[]>(scratch_size);
  std::pmr::monotonic_buffer_resource scratch_{scratch_buffer_.get(), scratch_size};
};

ebnf::PrintMode print_mode(const grammar::Grammar& g, Sym s,
                           std::optional<grammar::PragmaLog::Key> print_key) {
  const std::string* value = g.get_symbol_pragma(s, print_key);
  if (value == nullptr) return ebnf::PrintMode::Normal;
  if (*value == "short") return ebnf::PrintMode::Short;
  if (*value == "expand") return ebnf::PrintMode::Expand;
  if (*value == "ignore") return ebnf::PrintMode::Ignore;
  throw utils::Exit{utils::status::bad_input, "Error: unexepected ebnf:print mode \"" + *value + "\"\n"};
}

}  // namespace

ebnf::EbnfGrammar f(const grammar::Grammar& g, verbose::Verbose& v) {
  ebnf::EbnfGrammar out(g.names());
  Converter conv(out, g, v);
  auto print_key = g.pragma_key("ebnf", "print");
  for (Sym s : g.def_symbols()) {
    // symbol_rules has a value here, as s comes from the list of definitions.
    Expr e = conv.rule_to_ebnf(s, *g.symbol_rules(s));
    out.add(s, ebnf::Entry{e, print_mode(g, s, print_key)});
  }
  return out;
}

}  // namespace grammar2ebnf
