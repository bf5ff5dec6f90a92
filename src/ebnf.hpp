// EBNF expressions: immutable trees built through simplifying constructors,
// the grammar of converted definitions, the text form and the -testg dump.
#pragma once

#include <memory>
#include <memory_resource>
#include <span>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "grammar.hpp"
#include "utils.hpp"

namespace ebnf {

using grammar::Sym;

enum class ExprKind { Eps, Void, Symbol, Seq, Choice, Star, Opt };

struct Node;
using Expr = const Node*;

struct Node {
  ExprKind kind;
  bool eps;                     // accepts the empty input (contains_eps)
  Sym sym = 0;                  // Symbol
  std::span<const Expr> items;  // Seq, Choice
  Expr sub = nullptr;           // Star, Opt
};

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
  Expr seq(std::vector<Expr> items);
  Expr choice(std::vector<Expr> items);

  // Flattens nested sequences, drops Eps, and gives Void if any item is Void.
  Expr make_seq(const std::vector<Expr>& items);
  // Drops Eps and Void (an Eps makes the result optional) and merges an
  // optional choice into the alternatives.
  Expr make_choice(const std::vector<Expr>& alts);
  Expr make_opt(Expr e);

 private:
  Expr add(Node n);
  std::span<const Expr> copy(const std::vector<Expr>& items);
  std::unique_ptr<std::pmr::monotonic_buffer_resource> pool_ =
      std::make_unique<std::pmr::monotonic_buffer_resource>(1 << 16);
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
    return s < entries_.size() && entries_[s] ? &*entries_[s] : nullptr;
  }
  std::string_view name(Sym s) const { return names_->name(s); }
  const utils::Interner& names() const { return *names_; }

 private:
  const utils::Interner* names_;
  std::vector<std::optional<Entry>> entries_;
  Arena arena_;
};

// The texts an expression is written with, for the text and LaTeX forms.
struct Style {
  std::string_view eps, void_;
  std::string_view seq_sep;
  std::string_view alt_sep, group_open, group_close;
  std::string_view star_open, star_close;
  std::string_view opt_open, opt_close;
};

extern const Style text_style;

// Writes an expression without recursion. `top` says whether a choice may
// stand bare. An `expand` symbol is written as its expression, except inside
// its own expansion, where it is written as a plain symbol.
template <class Emit, class EmitSymbol>
void render(const EbnfGrammar& g, Expr e, bool top, const Style& st, Emit&& emit,
            EmitSymbol&& emit_symbol) {
  enum class Op { Visit, Text, Leave };
  struct Frame {
    Op op;
    Expr e;
    bool top;
    std::string_view text;
    Sym sym;
  };
  std::vector<Frame> stack;
  std::unordered_set<Sym> expanding;
  stack.push_back({Op::Visit, e, top, {}, 0});
  auto push_list = [&](std::span<const Expr> items, std::string_view sep) {
    for (std::size_t i = items.size(); i-- > 0;) {
      stack.push_back({Op::Visit, items[i], false, {}, 0});
      if (i > 0) stack.push_back({Op::Text, nullptr, false, sep, 0});
    }
  };
  while (!stack.empty()) {
    Frame f = stack.back();
    stack.pop_back();
    if (f.op == Op::Text) {
      emit(f.text);
      continue;
    }
    if (f.op == Op::Leave) {
      expanding.erase(f.sym);
      continue;
    }
    switch (f.e->kind) {
      case ExprKind::Eps:
        emit(st.eps);
        break;
      case ExprKind::Void:
        emit(st.void_);
        break;
      case ExprKind::Symbol: {
        const Entry* entry = g.find(f.e->sym);
        if (entry != nullptr && entry->mode == PrintMode::Expand &&
            expanding.insert(f.e->sym).second) {
          stack.push_back({Op::Leave, nullptr, false, {}, f.e->sym});
          stack.push_back({Op::Visit, entry->expr, f.top, {}, 0});
        } else {
          emit_symbol(f.e->sym);
        }
        break;
      }
      case ExprKind::Seq:
        push_list(f.e->items, st.seq_sep);
        break;
      case ExprKind::Choice:
        if (!f.top) {
          emit(st.group_open);
          stack.push_back({Op::Text, nullptr, false, st.group_close, 0});
        }
        push_list(f.e->items, st.alt_sep);
        break;
      case ExprKind::Star:
        emit(st.star_open);
        stack.push_back({Op::Text, nullptr, false, st.star_close, 0});
        stack.push_back({Op::Visit, f.e->sub, true, {}, 0});
        break;
      case ExprKind::Opt:
        emit(st.opt_open);
        stack.push_back({Op::Text, nullptr, false, st.opt_close, 0});
        stack.push_back({Op::Visit, f.e->sub, true, {}, 0});
        break;
    }
  }
}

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
