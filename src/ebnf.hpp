// EBNF expressions: immutable trees built through simplifying constructors,
// the grammar of converted definitions, the text form and the -testg dump.
#pragma once

#include <initializer_list>
#include <memory>
#include <cstddef>
#include <span>
#include <optional>
#include <string>
#include <string_view>
#include <cstdint>
#include <vector>

#include "utils.hpp"

namespace ebnf {

using utils::Sym;

enum class ExprKind : std::uint8_t { Eps, Void, Symbol, Seq, Choice, Star, Opt };

struct Node;
using Expr = const Node*;

// Kept to 16 bytes: grammars of many megabytes make millions of nodes.
struct Node {
  ExprKind kind;
  bool eps;              // accepts the empty input (contains_eps)
  bool of_syms = false;  // a Seq of plain symbols, pointing at the grammar's symbols
  std::uint32_t n = 0;   // Symbol: the symbol; Seq, Choice: the number of parts
  const void* p = nullptr;  // Seq, Choice: the parts; Star, Opt: the content

  Sym sym() const { return n; }
  std::span<const Expr> items() const {
    return of_syms ? std::span<const Expr>() : std::span(static_cast<const Expr*>(p), n);
  }
  std::span<const Sym> syms() const {
    return of_syms ? std::span(static_cast<const Sym*>(p), n) : std::span<const Sym>();
  }
  Expr sub() const { return static_cast<Expr>(p); }
};
static_assert(sizeof(Node) == 16);

// Owns the nodes of the expressions it builds, in large blocks freed all at
// once; trees share nodes freely, and each symbol has one node.
class Arena {
 public:
  Arena() = default;
  Arena(const Arena&) = delete;
  Arena(Arena&&) = default;
  static Expr eps();
  static Expr void_();
  Expr symbol(Sym s);
  Expr star(Expr e);
  Expr opt(Expr e);
  Expr seq(std::span<const Expr> items);
  Expr seq(std::initializer_list<Expr> items) { return seq(std::span(items.begin(), items.size())); }
  // make_seq of the symbols of a rule.
  Expr seq_of_symbols(std::span<const Sym> syms);
  Expr choice(std::span<const Expr> items);
  Expr choice(std::initializer_list<Expr> items) {
    return choice(std::span(items.begin(), items.size()));
  }

  // Flattens nested sequences, drops Eps, and gives Void if any item is Void.
  Expr make_seq(std::span<const Expr> items);
  Expr make_seq(std::initializer_list<Expr> items) {
    return make_seq(std::span(items.begin(), items.size()));
  }
  // Drops Eps and Void (an Eps makes the result optional) and merges an
  // optional choice into the alternatives.
  Expr make_choice(std::span<const Expr> alts);
  Expr make_choice(std::initializer_list<Expr> alts) {
    return make_choice(std::span(alts.begin(), alts.size()));
  }
  Expr make_opt(Expr e);

 private:
  Expr add(Node n);
  std::span<const Expr> copy(std::span<const Expr> items);
  std::vector<Expr> scratch_;  // make_seq and make_choice collect here
  void* allocate(std::size_t size);
  // Blocks of a fixed size (larger requests get their own), so that at most
  // one block is partly unused.
  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::byte* free_ = nullptr;
  std::size_t left_ = 0;
  std::size_t next_block_ = 4096;
  std::vector<Expr> symbols_;  // by Sym
};

inline bool contains_eps(Expr e) { return e->eps; }

enum class PrintMode { Normal, Short, Expand, Ignore };

struct Entry {
  Expr expr;
  PrintMode mode;
};

// The converted grammar: an expression and a print mode per defined symbol.
class EbnfGrammar {
 public:
  explicit EbnfGrammar(const utils::Interner& names) : names_(&names) {}
  EbnfGrammar(const EbnfGrammar&) = delete;
  EbnfGrammar(EbnfGrammar&&) = default;

  Arena& arena() { return arena_; }
  void add(Sym s, Entry e);
  const Entry* find(Sym s) const {
    return s < entries_.size() && entries_[s].expr != nullptr ? &entries_[s] : nullptr;
  }
  // Whether s is defined with the print mode expand (one byte a symbol, so
  // that writers check it cheaply).
  bool expands(Sym s) const { return s < expand_.size() && expand_[s] != 0; }
  // Whether s gets rows of its own: defined, and printed neither in place of
  // its uses (expand) nor left out (ignore).
  bool has_row(Sym s) const {
    const Entry* e = find(s);
    return e != nullptr && (e->mode == PrintMode::Normal || e->mode == PrintMode::Short);
  }
  std::string_view name(Sym s) const { return names_->name(s); }
  const utils::Interner& names() const { return *names_; }

 private:
  const utils::Interner* names_;
  std::vector<Entry> entries_;  // by Sym; a null expression for none
  std::vector<char> expand_;
  Arena arena_;
};

// A part of an expression: a node, or (e null) a plain symbol, so that a
// sequence of symbols and a sequence of symbol nodes compare alike.
struct Part {
  Expr e;
  Sym s;
};
// An expression as a part: a symbol node is its plain symbol.
inline Part part_of(Expr e) { return e->kind == ExprKind::Symbol ? Part{nullptr, e->sym()} : Part{e, 0}; }
// Part i of a sequence.
inline Part part_at(Expr seq, std::size_t i) {
  return seq->of_syms ? Part{nullptr, seq->syms()[i]} : part_of(seq->items()[i]);
}
// Whether two parts are the same tree, compared without recursion.
bool same(Part a, Part b);
inline bool same_expr(Expr a, Expr b) { return same(part_of(a), part_of(b)); }

// The texts an expression is written with, for the text and LaTeX forms.
struct Style {
  std::string_view eps, void_;
  std::string_view seq_sep;
  std::string_view alt_sep, group_open, group_close;
  std::string_view star_open, star_close;
  std::string_view opt_open, opt_close;
  // A choice repeated as a whole is grouped (railroad diagrams need it).
  bool group_repeated_choice = false;
};

extern const Style text_style;

// Writes expressions without recursion; one renderer serves many calls.
// `top` says whether a choice may stand bare. An `expand` symbol is written
// as its expression, except inside its own expansion, where it is written as
// a plain symbol.
class Renderer {
 public:
  // Renderers that write one expression between them (one running inside
  // another's `replace`) share which expansions are open, so that no
  // expansion is written again inside itself by another renderer.
  void share_guard(std::vector<char>& expanding) { shared_ = &expanding; }

  template <class Emit, class EmitSymbol>
  void run(const EbnfGrammar& g, Expr root, bool top, const Style& st, Emit&& emit,
           EmitSymbol&& emit_symbol) {
    run(g, root, top, st, emit, emit_symbol, [](Expr) { return false; });
  }

  // The same, where `replace(e)` may write something in place of any part
  // e below the root (and return true); its parts are then not visited.
  template <class Emit, class EmitSymbol, class Replace>
  void run(const EbnfGrammar& g, Expr root, bool top, const Style& st, Emit&& emit,
           EmitSymbol&& emit_symbol, Replace&& replace) {
    stack_.clear();
    // Writes e, or what comes before its parts, and pushes a frame for the
    // rest. A symbol to expand is replaced by its expression.
    auto visit = [&](Expr e, Sym sym, bool at_top) {
      if (e != nullptr && e != root && replace(e)) return;
      for (;;) {
        if (e == nullptr || e->kind == ExprKind::Symbol) {
          if (e != nullptr) sym = e->sym();
          if (g.expands(sym) && !expanding(sym)) {
            guard()[sym] = 1;
            stack_.push_back(Frame{nullptr, 0, false, sym});
            e = g.find(sym)->expr;
            if (replace(e)) return;  // (the frame ends the expansion)
            continue;
          }
          emit_symbol(sym);
          return;
        }
        switch (e->kind) {
          case ExprKind::Eps:
            emit(st.eps);
            return;
          case ExprKind::Void:
            emit(st.void_);
            return;
          case ExprKind::Choice:
            if (!at_top) emit(st.group_open);
            break;
          case ExprKind::Star:
            emit(st.star_open);
            break;
          case ExprKind::Opt:
            emit(st.opt_open);
            break;
          case ExprKind::Seq:
          case ExprKind::Symbol:
            break;
        }
        stack_.push_back(Frame{e, 0, at_top, 0});
        return;
      }
    };
    visit(root, 0, top);
    while (!stack_.empty()) {
      Frame& f = stack_.back();
      Expr e = f.e;
      if (e == nullptr) {  // end of an expansion
        guard()[f.sym] = 0;
        stack_.pop_back();
        continue;
      }
      switch (e->kind) {
        case ExprKind::Seq:
        case ExprKind::Choice: {
          bool seq = e->kind == ExprKind::Seq;
          std::size_t n = e->n;
          if (f.next < n) {
            if (f.next > 0) emit(seq ? st.seq_sep : st.alt_sep);
            std::uint32_t i = f.next++;
            if (e->of_syms) {
              visit(nullptr, static_cast<const Sym*>(e->p)[i], false);
            } else {
              visit(static_cast<const Expr*>(e->p)[i], 0, false);
            }
          } else {
            if (!seq && !f.top) emit(st.group_close);
            stack_.pop_back();
          }
          break;
        }
        case ExprKind::Star:
        case ExprKind::Opt:
          if (f.next == 0) {
            f.next = 1;
            visit(e->sub(), 0, !(e->kind == ExprKind::Star && st.group_repeated_choice));
          } else {
            emit(e->kind == ExprKind::Star ? st.star_close : st.opt_close);
            stack_.pop_back();
          }
          break;
        case ExprKind::Eps:
        case ExprKind::Void:
        case ExprKind::Symbol:
          stack_.pop_back();
          break;
      }
    }
  }

 // While a symbol is emitted: whether it is an item of a sequence (of
  // several items, within an expansion too).
  bool in_sequence() const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
      if (it->e != nullptr) return it->e->kind == ExprKind::Seq && it->e->n > 1;
    }
    return false;
  }

 private:
  struct Frame {
    Expr e;  // null: the end of the expansion of `sym`
    std::uint32_t next;
    bool top;
    Sym sym;
  };
  std::vector<char>& guard() { return shared_ != nullptr ? *shared_ : expanding_; }
  bool expanding(Sym s) {
    std::vector<char>& open = guard();
    if (s >= open.size()) open.resize(static_cast<std::size_t>(s) + 1, 0);
    return open[s] != 0;
  }
  std::vector<Frame> stack_;
  std::vector<char> expanding_;  // by Sym: inside that symbol's expansion
  std::vector<char>* shared_ = nullptr;  // another's, in place of expanding_
};

// The rows a definition is printed on: none when it has no row; one per
// alternative of a choice; else one holding the whole expression. Tables
// keep a short definition's choice on one row (`short_whole`); the text dump
// splits it as any other.
std::span<const Expr> rows(const EbnfGrammar& g, Sym s, bool short_whole);

// The defined symbols from the start symbol down: the start symbol, then,
// in the order of their first use, the symbols that the definitions so far
// use, reading each as it is printed (an expanded symbol in its place);
// then the other definitions, which the start symbol cannot reach, in
// their order in `symbols`. Only symbols that have rows count as reached.
// `reachable` is set to the number of those reached.
std::vector<Sym> top_down(const EbnfGrammar& g, const std::vector<Sym>& symbols, Sym start,
                          std::size_t& reachable);

// The one-line text form: "a ( b | c ) { d }".
std::string string_of_ebnf(const EbnfGrammar& g, Expr e, bool top = false);
std::string string_of_ebnf_list(const EbnfGrammar& g, std::string_view open,
                                const std::vector<Expr>& items, std::string_view sep,
                                std::string_view close);

// Output groups: a group name and its members in order of first definition.
struct OutputGroup {
  std::string group_name;
  std::vector<Sym> members;
};

// The -testg text form, group by group when there are groups.
void dump(utils::Writer& out, const EbnfGrammar& g, const std::vector<Sym>& symbols,
          const std::vector<OutputGroup>& groups);

}  // namespace ebnf
