#include "ebnf_simplify.hpp"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ebnf {

namespace {

// The parts of e as a sequence: its items, or e alone.
void parts_of(Arena& a, Expr e, std::vector<Expr>& out) {
  out.clear();
  if (e->kind != ExprKind::Seq) {
    out.push_back(e);
  } else if (e->of_syms) {
    for (Sym s : e->syms()) out.push_back(a.symbol(s));
  } else {
    out.assign(e->items().begin(), e->items().end());
  }
}

// One pass over an expression, children first, without recursion; nodes
// shared between trees are rewritten once.
class Simplifier {
 public:
  explicit Simplifier(Arena& a) : a_(a) {}

  Expr run(Expr root) {
    struct Frame {
      Expr e;
      std::uint32_t next;
    };
    std::vector<Frame> stack{{root, 0}};
    std::vector<Expr> values;
    while (!stack.empty()) {
      Frame f = stack.back();
      std::uint32_t n = children(f.e);
      if (f.next == 0 && n > 0) {
        if (auto it = done_.find(f.e); it != done_.end()) {
          values.push_back(it->second);
          stack.pop_back();
          continue;
        }
      }
      if (f.next < n) {
        ++stack.back().next;
        stack.push_back(Frame{child(f.e, f.next), 0});
        continue;
      }
      stack.pop_back();
      if (n == 0) {
        values.push_back(f.e);
        continue;
      }
      std::span<const Expr> kids(values.data() + values.size() - n, n);
      Expr r = local(rebuild(f.e, kids));
      values.resize(values.size() - n);
      done_.emplace(f.e, r);
      values.push_back(r);
    }
    return values.back();
  }

  std::size_t rewrites = 0;

 private:
  static std::uint32_t children(Expr e) {
    switch (e->kind) {
      case ExprKind::Seq:
        return e->of_syms ? 0 : e->n;
      case ExprKind::Choice:
        return e->n;
      case ExprKind::Star:
      case ExprKind::Opt:
        return 1;
      case ExprKind::Eps:
      case ExprKind::Void:
      case ExprKind::Symbol:
        return 0;
    }
    return 0;
  }
  static Expr child(Expr e, std::size_t i) {
    return e->kind == ExprKind::Star || e->kind == ExprKind::Opt ? e->sub() : e->items()[i];
  }

  // The node with its rewritten children; itself when none changed.
  Expr rebuild(Expr e, std::span<const Expr> kids) {
    bool unchanged = true;
    for (std::size_t i = 0; i < kids.size() && unchanged; ++i) unchanged = kids[i] == child(e, i);
    if (unchanged) return e;
    switch (e->kind) {
      case ExprKind::Seq:
        return a_.make_seq(kids);
      case ExprKind::Choice:
        return a_.choice(kids);
      case ExprKind::Star:
        return a_.star(kids[0]);
      case ExprKind::Opt:
        return a_.opt(kids[0]);
      case ExprKind::Eps:
      case ExprKind::Void:
      case ExprKind::Symbol:
        break;
    }
    return e;
  }

  // The rewrites that apply at the node itself.
  Expr local(Expr e) {
    switch (e->kind) {
      case ExprKind::Opt:
        // [ [ x ] ]: the inner option is all of it.
        if (e->sub()->kind == ExprKind::Opt) {
          ++rewrites;
          return e->sub();
        }
        return e;
      case ExprKind::Star:
        // { [ x ] }
        if (e->sub()->kind == ExprKind::Opt) {
          ++rewrites;
          return a_.star(e->sub()->sub());
        }
        return e;
      case ExprKind::Seq:
        return sequence(e);
      case ExprKind::Choice:
        return choice(e);
      case ExprKind::Eps:
      case ExprKind::Void:
      case ExprKind::Symbol:
        return e;
    }
    return e;
  }

  // The rewrites between neighbours of a sequence, from the left, until
  // none applies. Each shortens the sequence or moves a loop to the right,
  // so they end; the bound on rounds is a guard only.
  Expr sequence(Expr e) {
    std::vector<Expr> v(e->items().begin(), e->items().end());
    bool changed = false;
    std::size_t rounds = 4 * v.size() + 16;
    for (std::size_t i = 0; i + 1 < v.size() && rounds > 0;) {
      if (rewrite_at(v, i)) {
        changed = true;
        --rounds;
        i = i > 0 ? i - 1 : 0;
      } else {
        ++i;
      }
    }
    return changed ? a_.make_seq(v) : e;
  }

  // The lengths of the longest prefix and suffix that x and y share,
  // together no longer than the shorter of them.
  static std::pair<std::size_t, std::size_t> shared(const std::vector<Expr>& x, const std::vector<Expr>& y) {
    std::size_t most = std::min(x.size(), y.size()), p = 0, s = 0;
    while (p < most && same_expr(x[p], y[p])) ++p;
    while (s < most - p && same_expr(x[x.size() - 1 - s], y[y.size() - 1 - s])) ++s;
    return {p, s};
  }

  Expr part_seq(const std::vector<Expr>& v, std::size_t from, std::size_t to) {
    return a_.make_seq(std::span<const Expr>(v.data() + from, to - from));
  }

  // The rewrites between the alternatives of a choice: those that share a
  // prefix and a suffix become one with a choice of their middles (an empty
  // middle makes it optional), where the first of them stood; then two
  // that differ by one part, the shorter lacking it, become one with that
  // part optional. Each joins alternatives, so they end.
  Expr choice(Expr e) {
    std::vector<std::vector<Expr>> alts;
    for (Expr x : e->items()) {
      alts.emplace_back();
      parts_of(a_, x, alts.back());
    }
    std::vector<Expr> out;
    std::vector<char> used(alts.size(), 0);
    bool changed = false;
    for (std::size_t i = 0; i < alts.size(); ++i) {
      if (used[i]) continue;
      std::vector<std::size_t> group{i};
      for (std::size_t j = i + 1; j < alts.size(); ++j) {
        if (used[j]) continue;
        auto [p, s] = shared(alts[i], alts[j]);
        if (p > 0 && s > 0) group.push_back(j);
      }
      if (group.size() > 1) {
        // The prefix and suffix that the whole group shares.
        std::size_t p = alts[i].size(), s = alts[i].size();
        for (std::size_t k = 1; k < group.size(); ++k) {
          auto [gp, gs] = shared(alts[i], alts[group[k]]);
          p = std::min(p, gp);
          s = std::min(s, gs);
        }
        std::size_t shortest = alts[i].size();
        for (std::size_t k : group) shortest = std::min(shortest, alts[k].size());
        if (p + s > shortest) s = shortest - p;
        if (p > 0 && s > 0) {
          std::vector<Expr> middles;
          for (std::size_t k : group) {
            middles.push_back(part_seq(alts[k], p, alts[k].size() - s));
            used[k] = 1;
          }
          const auto& first = alts[i];
          Expr joined = a_.make_seq({part_seq(first, 0, p), a_.make_choice(middles),
                                     part_seq(first, first.size() - s, first.size())});
          out.push_back(joined);
          ++rewrites;
          changed = true;
          continue;
        }
      }
      // p m s | p s
      bool merged = false;
      for (std::size_t j = i + 1; j < alts.size() && !merged; ++j) {
        if (used[j] || alts[i].size() == alts[j].size()) continue;
        const auto& longer = alts[i].size() > alts[j].size() ? alts[i] : alts[j];
        const auto& shorter = alts[i].size() > alts[j].size() ? alts[j] : alts[i];
        auto [p, s] = shared(longer, shorter);
        if (shorter.empty() || p + s != shorter.size()) continue;
        out.push_back(a_.make_seq({part_seq(longer, 0, p), a_.make_opt(part_seq(longer, p, longer.size() - s)),
                                   part_seq(longer, longer.size() - s, longer.size())}));
        used[i] = used[j] = 1;
        merged = true;
        ++rewrites;
        changed = true;
      }
      if (!merged) {
        out.push_back(e->items()[i]);
        used[i] = 1;
      }
    }
    return changed ? a_.make_choice(out) : e;
  }

  bool rewrite_at(std::vector<Expr>& v, std::size_t i) {
    Expr a = v[i], b = v[i + 1];
    // [ x ] { x }  and  { x } [ x ]
    if (a->kind == ExprKind::Opt && b->kind == ExprKind::Star && same_expr(a->sub(), b->sub())) {
      v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
      ++rewrites;
      return true;
    }
    if (a->kind == ExprKind::Star && b->kind == ExprKind::Opt && same_expr(a->sub(), b->sub())) {
      v.erase(v.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      ++rewrites;
      return true;
    }
    // { x s } x  becomes  x { s x }, x as long as it goes on.
    if (a->kind != ExprKind::Star) return false;
    parts_of(a_, a->sub(), body_);
    std::size_t most = std::min(body_.size(), v.size() - i - 1), k = 0;
    while (k < most && same_expr(v[i + 1 + k], body_[k])) ++k;
    if (k == 0) return false;
    std::rotate(body_.begin(), body_.begin() + static_cast<std::ptrdiff_t>(k), body_.end());
    Expr loop = a_.star(a_.make_seq(body_));
    // The x after the loop moves before it.
    auto at = v.begin() + static_cast<std::ptrdiff_t>(i);
    std::rotate(at, at + 1, at + 1 + static_cast<std::ptrdiff_t>(k));
    v[i + k] = loop;
    ++rewrites;
    return true;
  }

  Arena& a_;
  std::unordered_map<Expr, Expr> done_;
  std::vector<Expr> body_;
};

}  // namespace

std::size_t simplify(EbnfGrammar& g) {
  Simplifier pass(g.arena());
  std::size_t total = 0;
  for (Sym s = 0; s < g.names().size(); ++s) {
    const Entry* entry = g.find(s);
    if (entry == nullptr) continue;
    Expr e = entry->expr;
    // A pass rewrites each node once; a rewrite can make a new node that a
    // further pass rewrites again. The bound on passes is a guard only.
    for (int passes = 0; passes < 64; ++passes) {
      std::size_t before = pass.rewrites;
      e = pass.run(e);
      if (pass.rewrites == before) break;
    }
    if (e != entry->expr) g.add(s, Entry{e, entry->mode});
  }
  total = pass.rewrites;
  return total;
}

}  // namespace ebnf
