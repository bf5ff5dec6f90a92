/*
 * Compares a definition's rules with its EBNF expression by building a bounded set of strings from
 * each and taking the symmetric difference. Both sets are least fixpoints in which the
 * definition's own symbol stands for the strings found so far. They are computed by one Strings
 * object and share its overflow flag, so if either grows too large both are discarded and compare
 * starts again with a shorter length. compare_all applies this to the definitions in turn and
 * stops at the first difference.
 */
#include "language.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

namespace language {

namespace {

// A string of symbols. Strings are short (the length bound is small), so
// each is a fixed array: sets of them are flat sorted vectors, with no
// allocation per string.
constexpr std::size_t kLongest = 8;
struct Str {
  std::uint8_t size = 0;
  std::array<grammar::Sym, kLongest> at{};  // unused places stay 0
  // Compares the size first, then the whole array, unused places included. Leftovers there would
  // make two equal strings differ, and the sorted merges would keep both.
  auto operator<=>(const Str&) const = default;
  std::span<const grammar::Sym> syms() const { return {at.data(), size}; }
};
using Lang = std::vector<Str>;  // sorted, without repeats

Str one(grammar::Sym x) {
  Str s;
  s.size = 1;
  s.at[0] = x;
  return s;
}

void normalise(Lang& l) {
  std::sort(l.begin(), l.end());
  l.erase(std::unique(l.begin(), l.end()), l.end());
}

// Both arguments must be sorted and without repeats, as std::set_union expects; the result then is
// too.
Lang united(const Lang& a, const Lang& b) {
  Lang out;
  out.reserve(a.size() + b.size());
  std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
  return out;
}

// The strings of one definition up to a length; `full` is set when a set
// grows past the count bound, and the computation is abandoned.
class Strings {
 public:
  // The clamp to kLongest keeps the copy in concat inside the fixed array.
  Strings(grammar::Sym self, std::size_t max_length, std::size_t max_count)
      : self_(self), max_length_(std::min(max_length, kLongest)), max_count_(max_count) {}
  bool full() const { return full_; }

  // The least fixpoint of L = f(L), from the empty set.
  template <class F>
  Lang fixpoint(F&& f) {
    // For l : l ',' x | x and length 6, the rounds give strings of length 1, then 1 and 3, then 1,
    // 3 and 5; the fourth adds nothing and ends the loop. Once full_ is set the result is partial
    // and must not be compared.
    Lang cur;
    for (;;) {
      Lang next = f(cur);
      if (full_ || next == cur) return next;
      cur = std::move(next);
    }
  }

  Lang symbol(grammar::Sym x, const Lang& self) {
    if (x == self_) return self;
    return Lang{one(x)};
  }

  Lang concat(const Lang& a, const Lang& b) {
    Lang out;
    for (const Str& x : a) {
      for (const Str& y : b) {
        // Joining never shortens a string, so dropping a long product here cannot lose a shorter
        // one later.
        if (x.size + y.size > max_length_) continue;
        Str xy = x;
        std::copy(y.at.begin(), y.at.begin() + y.size, xy.at.begin() + x.size);
        xy.size = static_cast<std::uint8_t>(x.size + y.size);
        out.push_back(xy);
      }
      // Repeats are dropped now and then, so that the count bound holds
      // without keeping every product.
      if (out.size() > 4 * max_count_ + 64) {
        // With a count bound of 4000, this runs once more than 16064 products have piled up.
        normalise(out);
        if (out.size() > max_count_) {
          full_ = true;
          return out;
        }
      }
    }
    normalise(out);
    check(out);
    return out;
  }

  Lang rules(std::span<const grammar::Rule> rules, const Lang& self) {
    Lang out;
    for (grammar::Rule r : rules) {
      // Starts from the empty string, which concat leaves unchanged, so a rule without symbols
      // derives exactly that.
      Lang part{Str()};
      for (grammar::Sym x : r) part = concat(part, symbol(x, self));
      out = united(out, part);
      if (full_) break;
    }
    check(out);
    return out;
  }

  Lang expr(ebnf::Expr e, const Lang& self) {
    Lang out;
    switch (e->kind) {
      case ebnf::ExprKind::Eps:
        out.push_back(Str());
        break;
      // No strings at all, not even the empty one, so a sequence holding a Void derives nothing.
      case ebnf::ExprKind::Void:
        break;
      case ebnf::ExprKind::Symbol:
        out = symbol(e->sym(), self);
        break;
      case ebnf::ExprKind::Seq:
        out.push_back(Str());
        if (e->of_syms) {
          for (grammar::Sym x : e->syms()) out = concat(out, symbol(x, self));
        } else {
          for (ebnf::Expr part : e->items()) out = concat(out, expr(part, self));
        }
        break;
      case ebnf::ExprKind::Choice:
        for (ebnf::Expr part : e->items()) out = united(out, expr(part, self));
        break;
      case ebnf::ExprKind::Opt:
        out = united(expr(e->sub(), self), Lang{Str()});
        break;
      case ebnf::ExprKind::Star: {
        Lang body = expr(e->sub(), self);
        out.push_back(Str());
        for (;;) {
          // The union contains the old set, so an equal size means nothing new was found. A body
          // of two symbols under length 6 gives lengths 0, 2, 4 and 6.
          Lang more = united(out, concat(out, body));
          if (full_ || more.size() == out.size()) break;
          out = std::move(more);
        }
        break;
      }
    }
    check(out);
    return out;
  }

 private:
  void check(const Lang& l) {
    if (l.size() > max_count_) full_ = true;
  }
  grammar::Sym self_;
  std::size_t max_length_, max_count_;
  // Stays set once raised, so another attempt needs a new object.
  bool full_ = false;
};

std::string shown(const grammar::Grammar& g, const Str& s) {
  std::string out;
  for (grammar::Sym x : s.syms()) {
    if (!out.empty()) out += ' ';
    out += g.name(x);
  }
  return out.empty() ? "(the empty string)" : out;
}

}  // namespace

std::optional<Difference> compare(const grammar::Grammar& g, const ebnf::EbnfGrammar& eg,
                                  grammar::Sym s, Bounds b, std::size_t* compared) {
  if (compared != nullptr) *compared = 0;
  auto rules = g.symbol_rules(s);
  const ebnf::Entry* entry = eg.find(s);
  // No difference is reported when either side lacks the definition; *compared stays 0.
  if (!rules || entry == nullptr) return std::nullopt;
  // { a | b | c | d | e } has 19531 strings up to length 6, over the default bound of 4000, but
  // 3906 up to length 5, so it is compared at 5.
  for (std::size_t len = b.max_length;; --len) {
    Strings st(s, len, b.max_count);
    Lang by_rules = st.fixpoint([&](const Lang& self) { return st.rules(*rules, self); });
    Lang by_expr = st.fixpoint([&](const Lang& self) { return st.expr(entry->expr, self); });
    if (st.full()) {
      // Must come before the loop's --len, which would wrap the unsigned 0 around.
      if (len == 0) return std::nullopt;
      continue;
    }
    if (compared != nullptr) *compared = len;
    std::vector<Str> only;
    std::set_symmetric_difference(by_rules.begin(), by_rules.end(), by_expr.begin(),
                                  by_expr.end(), std::back_inserter(only));
    if (only.empty()) return std::nullopt;
    auto shortest = std::min_element(only.begin(), only.end(), [](const Str& x, const Str& y) {
      return x.size != y.size ? x.size < y.size
                              : std::ranges::lexicographical_compare(x.syms(), y.syms());
    });
    // The witness lies in exactly one set, so finding it in by_rules shows that the expression
    // does not derive it.
    return Difference{std::string(g.name(s)), shown(g, *shortest),
                      std::binary_search(by_rules.begin(), by_rules.end(), *shortest), len};
  }
}

std::optional<Difference> compare_all(const grammar::Grammar& g, const ebnf::EbnfGrammar& eg,
                                      Bounds b) {
  for (grammar::Sym s : g.def_symbols()) {
    // A definition given up as too large also yields no difference here, and the walk goes on.
    if (auto d = compare(g, eg, s, b)) return d;
  }
  return std::nullopt;
}

std::string describe(const Difference& d) {
  return "definition " + d.symbol + ": \"" + d.witness + "\" is derived by " +
         (d.derived_by_rules ? "its rules but not by its EBNF" : "its EBNF but not by its rules") +
         " (strings compared up to length " + std::to_string(d.length) + ")";
}

}  // namespace language
