/*
 * Builds EBNF expressions in an arena, keeps a grammar's definitions by symbol, and compares,
 * orders and prints them. The raw constructors (seq, choice, opt) store what they are given, while
 * the make_ forms simplify first and then call them. Nodes are immutable once built, so trees can
 * share parts. Printing and reachability both go through Renderer: the text forms give it
 * callbacks that write, top_down gives it one that collects symbols. An entry has to be added
 * before rows, top_down or dump can see its symbol.
 */
#include "ebnf.hpp"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace ebnf {

namespace {
// One node of each for all arenas, so asking for either allocates nothing.
const Node eps_node{ExprKind::Eps, true};
const Node void_node{ExprKind::Void, false};
}  // namespace

// A repeated choice needs no inner parentheses here, as group_repeated_choice keeps its default: a
// star over a and b prints as "{ a | b }".
const Style text_style{"eps", "void", " ", " | ", "( ", " )", "{ ", " }", "[ ", " ]"};

Expr Arena::eps() { return &eps_node; }
Expr Arena::void_() { return &void_node; }

void* Arena::allocate(std::size_t size) {
  // Blocks start at 4 KB and double up to 1 MB: a small grammar pays for
  // little memory, a large one for few allocations.
  constexpr std::size_t max_block = 1 << 20;
  // Rounds up to a multiple of 8: a request of 20 bytes takes 24, one of 24 stays 24.
  size = (size + 7) & ~std::size_t{7};  // nodes and pointers need 8-byte alignment
  static_assert(alignof(Node) <= 8 && alignof(Expr) <= 8);
  if (size > left_) {
    // A request above 256 KB leaves free_ and left_ alone, so the current block goes on being
    // filled afterwards.
    if (size > max_block / 4) {
      blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
      return blocks_.back().get();
    }
    // The request may exceed the planned size: if the first one is 5000 bytes, its block is 5000
    // bytes, and the next is planned at 8192.
    std::size_t block = std::max(next_block_, size);
    next_block_ = std::min(2 * next_block_, max_block);
    blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(block));
    free_ = blocks_.back().get();
    left_ = block;
  }
  void* at = free_;
  free_ += size;
  left_ -= size;
  return at;
}

namespace {
std::uint32_t count(std::size_t n) {
  // Node::n has 32 bits; a longer list would be cut short silently if it were just cast.
  if (n > UINT32_MAX) throw utils::Exit{utils::status::bad_input, "gramtab: expression too large\n"};
  return static_cast<std::uint32_t>(n);
}
}  // namespace

// Node has a trivial destructor, so freeing the blocks is all the cleanup it needs.
Expr Arena::add(Node n) { return new (allocate(sizeof(Node))) Node(n); }

// The parts must outlive the caller's list, which may be scratch_ or a temporary initializer list.
std::span<const Expr> Arena::copy(std::span<const Expr> items) {
  auto* at = static_cast<Expr*>(allocate(sizeof(Expr) * items.size()));
  std::copy(items.begin(), items.end(), at);
  return {at, items.size()};
}

Expr Arena::symbol(Sym s) {
  if (s >= symbols_.size()) symbols_.resize(static_cast<std::size_t>(s) + 1, nullptr);
  if (symbols_[s] == nullptr) symbols_[s] = add(Node{ExprKind::Symbol, false, false, s, nullptr});
  return symbols_[s];
}
Expr Arena::star(Expr e) { return add(Node{ExprKind::Star, true, false, 0, e}); }
Expr Arena::opt(Expr e) { return add(Node{ExprKind::Opt, true, false, 0, e}); }

Expr Arena::seq(std::span<const Expr> items) {
  // Starts true because a sequence accepts the empty input when no part prevents it; choice starts
  // false because it needs one alternative that does.
  bool eps = true;
  for (Expr e : items) eps = eps && e->eps;
  return add(Node{ExprKind::Seq, eps, false, count(items.size()), copy(items).data()});
}

// The node points at the caller's array instead of copying it, so syms must stay in place as long
// as the expression is used.
Expr Arena::seq_of_symbols(std::span<const Sym> syms) {
  if (syms.empty()) return eps();
  if (syms.size() == 1) return symbol(syms[0]);
  return add(Node{ExprKind::Seq, false, true, count(syms.size()), syms.data()});
}

Expr Arena::choice(std::span<const Expr> items) {
  bool eps = false;
  for (Expr e : items) eps = eps || e->eps;
  return add(Node{ExprKind::Choice, eps, false, count(items.size()), copy(items).data()});
}

Expr Arena::make_seq(std::span<const Expr> items) {
  // Sharing one buffer between calls works because seq copies it into the arena, and symbol,
  // called while it fills, does not touch it.
  std::vector<Expr>& flat = scratch_;
  flat.clear();
  for (Expr e : items) {
    switch (e->kind) {
      case ExprKind::Eps:
        break;
      case ExprKind::Void:
        return void_();
      case ExprKind::Seq:
        // One of items() and syms() is empty for any sequence, so just one of these loops adds
        // parts, in their order.
        for (Expr x : e->items()) flat.push_back(x);
        for (Sym x : e->syms()) flat.push_back(symbol(x));
        break;
      case ExprKind::Symbol:
      case ExprKind::Choice:
      case ExprKind::Star:
      case ExprKind::Opt:
        flat.push_back(e);
        break;
    }
  }
  if (flat.empty()) return eps();
  if (flat.size() == 1) return flat.front();
  return seq(flat);
}

// For example, a, Eps and an optional choice of b and c give an optional choice of a, b and c. A
// plain choice among the alternatives stays nested, and duplicates are kept.
Expr Arena::make_choice(std::span<const Expr> alts) {
  std::vector<Expr>& out = scratch_;
  out.clear();
  bool optional = false;
  for (Expr e : alts) {
    switch (e->kind) {
      case ExprKind::Eps:
        optional = true;
        break;
      case ExprKind::Void:
        break;
      case ExprKind::Opt:
        if (e->sub()->kind == ExprKind::Choice) {
          for (Expr x : e->sub()->items()) out.push_back(x);
        } else {
          out.push_back(e);
        }
        optional = true;
        break;
      case ExprKind::Symbol:
      case ExprKind::Seq:
      case ExprKind::Choice:
      case ExprKind::Star:
        out.push_back(e);
        break;
    }
  }
  // With nothing left, an Eps seen on the way means the empty input is accepted; otherwise nothing
  // is.
  if (out.empty()) return optional ? eps() : void_();
  Expr r = out.size() == 1 ? out.front() : choice(out);
  return optional ? opt(r) : r;
}

Expr Arena::make_opt(Expr e) {
  if (contains_eps(e)) return e;
  if (e->kind == ExprKind::Void) return eps();
  return opt(e);
}

void EbnfGrammar::add(Sym s, Entry e) {
  // Grows to the interner's size at once rather than symbol by symbol; s must already be interned
  // there.
  if (s >= entries_.size()) {
    entries_.resize(names_->size(), Entry{nullptr, PrintMode::Normal});
    expand_.resize(names_->size(), 0);
  }
  entries_[s] = e;
  expand_[s] = e.mode == PrintMode::Expand;
}

bool same(Part a, Part b) {
  std::vector<std::pair<Part, Part>> todo{{a, b}};
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    // A null node stands for a plain symbol, which equals only the same plain symbol.
    if (x.e == nullptr || y.e == nullptr) {
      if (x.e != nullptr || y.e != nullptr || x.s != y.s) return false;
      continue;
    }
    if (x.e == y.e) continue;
    // Equal n also keeps the loop below within the parts of both nodes.
    if (x.e->kind != y.e->kind || x.e->n != y.e->n) return false;
    switch (x.e->kind) {
      case ExprKind::Seq:
      case ExprKind::Choice:
        for (std::size_t i = 0; i < x.e->n; ++i) todo.emplace_back(part_at(x.e, i), part_at(y.e, i));
        break;
      case ExprKind::Star:
      case ExprKind::Opt:
        todo.emplace_back(part_of(x.e->sub()), part_of(y.e->sub()));
        break;
      case ExprKind::Eps:
      case ExprKind::Void:
      case ExprKind::Symbol:
        break;
    }
  }
  return true;
}

std::span<const Expr> rows(const EbnfGrammar& g, Sym s, bool short_whole) {
  if (!g.has_row(s)) return {};
  const Entry& e = *g.find(s);
  bool split = e.expr->kind == ExprKind::Choice && !(short_whole && e.mode == PrintMode::Short);
  // The single row is a span over the entry itself, so it is valid only until add resizes the
  // table.
  return split ? e.expr->items() : std::span(&e.expr, 1);
}

std::vector<Sym> top_down(const EbnfGrammar& g, const std::vector<Sym>& symbols, Sym start,
                          std::size_t& reachable) {
  std::vector<char> placed(g.names().size(), 0);
  std::vector<Sym> order;
  auto reach = [&](Sym s) {
    if (s < placed.size() && !placed[s] && g.has_row(s)) {
      placed[s] = 1;
      order.push_back(s);
    }
  };
  // An expansion read once has reached all it can reach: it is not read
  // again, so that nested expansions cost their size, not their text's.
  std::unordered_set<Expr> bodies, read;
  for (Sym s : symbols) {
    if (g.expands(s)) bodies.insert(g.find(s)->expr);
  }
  // False the first time an expansion is met, so that it is read, and true afterwards, which makes
  // the renderer skip it.
  auto read_before = [&](Expr e) { return bodies.count(e) != 0 && !read.insert(e).second; };
  Renderer r;
  auto uses = [&](Sym s) {
    r.run(g, g.find(s)->expr, true, text_style, [](std::string_view) {}, reach, read_before);
  };
  // A start symbol printed in place of its uses is read all the same.
  if (g.expands(start)) uses(start);
  reach(start);
  // order is both result and work queue: uses appends to it during the loop, hence an index and
  // not iterators.
  for (std::size_t i = 0; i < order.size(); ++i) uses(order[i]);
  // Taken before the unreached symbols are appended, or they would be counted too.
  reachable = order.size();
  for (Sym s : symbols) {
    if (s >= placed.size() || !placed[s]) order.push_back(s);
  }
  return order;
}

// With top false, a choice of b and c gives "( b | c )"; with top true, "b | c".
std::string string_of_ebnf(const EbnfGrammar& g, Expr e, bool top) {
  std::string out;
  Renderer().run(
      g, e, top, text_style, [&](std::string_view t) { out.append(t); },
      [&](Sym s) { out.append(g.name(s)); });
  return out;
}

std::string string_of_ebnf_list(const EbnfGrammar& g, std::string_view open,
                                const std::vector<Expr>& items, std::string_view sep,
                                std::string_view close) {
  return utils::string_of_list(
      items, [&](Expr e) { return string_of_ebnf(g, e); }, open, close, sep);
}

namespace {

void dump_def(utils::Writer& out, const EbnfGrammar& g, Renderer& r, Sym s) {
  if (g.find(s) == nullptr) throw std::logic_error("dump: symbol without an entry");
  std::span<const Expr> alts = rows(g, s, false);
  // Returning here also avoids a stray blank line for a symbol that is expanded or ignored.
  if (alts.empty()) return;
  std::string_view name = g.name(s);
  bool first = true;
  for (Expr alt : alts) {
    utils::text_rows.begin(out, name, first, [&] { out << name; });
    first = false;
    r.run(
        g, alt, true, text_style, [&](std::string_view t) { out.put(t); },
        [&](Sym x) { out.put(g.name(x)); });
    out << '\n';
  }
  out << '\n';
}

}  // namespace

void dump(utils::Writer& out, const EbnfGrammar& g, const std::vector<Sym>& symbols,
          const std::vector<OutputGroup>& groups) {
  Renderer r;
  if (groups.empty()) {
    for (Sym s : symbols) dump_def(out, g, r, s);
    return;
  }
  // With groups, symbols is not consulted: a symbol in no group is not printed, and one in two
  // groups is printed twice.
  for (const auto& group : groups) {
    out << "(* GROUP " << group.group_name << " *)\n\n";
    for (Sym s : group.members) dump_def(out, g, r, s);
  }
}

}  // namespace ebnf
