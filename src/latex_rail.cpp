#include "latex_rail.hpp"

#include <algorithm>
#include <span>

namespace ebnf {

// The macro that introduces each diagram, with the left symbol.
const std::string_view rail_preamble = R"TEX(\begingroup\makeatletter%
\ifx\bnfrailname\undefined%
\gdef\bnfrailname#1{\par\medskip\noindent#1\par\nobreak\@nobreaktrue}%
\fi%
\ifx\bnfrailfont\undefined%
\gdef\bnfrailfont{}%
\fi%
\ifx\bnfrailref\undefined%
\gdef\bnfrailref#1{\fbox{\scriptsize#1}}%
\fi%
\ifx\bnfrailpart\undefined%
\gdef\bnfrailpart#1#2{\par\smallskip\noindent#1\enspace\bnfrailref{#2}\par\nobreak\@nobreaktrue}%
\fi%
\ifx\bnfrailor\undefined%
\gdef\bnfrailor{\par\nobreak\noindent\bnfor\par\nobreak\@nobreaktrue}%
\fi%
\endgroup%
)TEX";

namespace {

// Railroad diagrams, in the syntdiag environment of the syntax package: a
// choice is a stack of its alternatives, an option a stack whose first path
// is empty, a repetition a rep (looping back under its body) that may be
// passed by.
const Style rail_style{"\\tok{}",
                       "\\tok{VOID}",
                       " ",
                       " \\\\ ",
                       "\\begin{stack} ",
                       " \\end{stack}",
                       "\\begin{stack} \\\\ \\begin{rep}[b] ",
                       " \\end{rep} \\end{stack}",
                       "\\begin{stack} \\\\ ",
                       " \\end{stack}",
                       true};

// The width of a name in a diagram, in points, roughly (10 pt type,
// italic names, and the rules on both sides of each item).
double name_width(std::string_view name) {
  double w = 18.5;
  for (char c : name) {
    w += c >= 'A' && c <= 'Z' ? 7.8 : c >= 'a' && c <= 'z' ? 5.0 : c == '_' ? 7.4 : 6.0;
  }
  return w;
}

// Diagrams are laid out for the sample document's text width (161 mm,
// 458 pt): an item of a diagram's outermost sequence gets what is left
// after the diagram's ends and the marks of a line break.
constexpr double rail_room = 390, rail_stack_width = 28, rail_loop_width = 58;
constexpr std::size_t rail_max_alternatives = 12;

}  // namespace

// A diagram: every choice is drawn as a stack, the top one too; each
// symbol is a \tok holding its usual form, and each part drawn apart is a
// \tok holding its reference.
void RailBody::expr(Expr e) {
  renderer_.run(
      g_, e, false, rail_style, [&](std::string_view t) { out().put(t); },
      [&](Sym s) {
        out() << "\\tok{";
        forms_.right(s);
        out() << '}';
      },
      [&](Expr part) {
        auto at = apart_number_.find(part);
        if (at == apart_number_.end()) return false;
        out() << "\\tok{\\bnfrailref{" << static_cast<long long>(at->second)
             << "}}";
        return true;
      });
}

// The width of an expression's diagram, in points, roughly.
double RailBody::width(Expr e, int depth) {
  if (depth > 64) return 1e6;  // deep enough to be wide
  switch (e->kind) {
    case ExprKind::Eps:
    case ExprKind::Void:
      return 20;
    case ExprKind::Symbol: {
      if (g_.expands(e->sym())) return 200;  // its own diagram, inlined
      return name_width(g_.name(e->sym()));
    }
    case ExprKind::Seq: {
      double w = 0;
      if (e->of_syms) {
        for (Sym x : e->syms()) w += name_width(g_.name(x));
      } else {
        for (Expr p : e->items()) w += width(p, depth + 1);
      }
      return w;
    }
    case ExprKind::Choice: {
      double w = 0;
      for (Expr p : e->items()) w = std::max(w, width(p, depth + 1));
      return w + rail_stack_width;
    }
    case ExprKind::Opt:
      return width(e->sub(), depth + 1) + rail_stack_width;
    case ExprKind::Star:
      return width(e->sub(), depth + 1) + rail_loop_width;
  }
  return 0;
}

// A diagram breaks across lines only between the items of its outermost
// sequence. A sequence inside a stack or a loop that is too wide for its
// place is therefore drawn apart, as a diagram of its own, and stands in
// its place as a reference: parts are chosen from the outside in, each
// level of nesting taking a little of the width.
void RailBody::choose_apart(Expr e, double room, bool nested, int depth) {
  if (depth > 64) return;  // the width guess says "wide" there anyway
  if (!nested && e->kind == ExprKind::Seq) {
    if (e->of_syms) return;
    for (Expr p : e->items()) choose_apart(p, room, true, depth + 1);
    return;
  }
  // A stack cannot break across pages either: a long choice is drawn
  // apart, one diagram per alternative.
  bool tall = e->kind == ExprKind::Choice && e->n > rail_max_alternatives;
  if (!tall && width(e) <= room) return;
  switch (e->kind) {
    case ExprKind::Seq:
    case ExprKind::Choice:
      if (e->kind == ExprKind::Seq || tall) {
        if (apart_number_.emplace(e, apart_.size() + 1).second) apart_.push_back(e);
        return;
      }
      for (Expr p : e->items()) choose_apart(p, room - rail_stack_width, true, depth + 1);
      return;
    case ExprKind::Opt:
      choose_apart(e->sub(), room - rail_stack_width, true, depth + 1);
      return;
    case ExprKind::Star:
      choose_apart(e->sub(), room - rail_loop_width, true, depth + 1);
      return;
    default:
      return;  // a single long name cannot be helped
  }
}

// The diagram of e, or, for a choice (or an option of one) too wide or
// too tall for one stack, one diagram per alternative joined by
// \bnfrailor, so that each can break across lines and pages; an option's
// empty path is then a diagram of its own, first.
void RailBody::block(Expr e) {
  Expr choice = e->kind == ExprKind::Opt ? e->sub() : e;
  bool split = choice->kind == ExprKind::Choice &&
               (choice->n > rail_max_alternatives || width(choice) > rail_room);
  std::span<const Expr> parts = split ? choice->items() : std::span(&e, 1);
  for (Expr part : parts) choose_apart(part, rail_room, false);
  bool first = true;
  if (split && e != choice) {
    out() << "\\begin{syntdiag}[\\bnfrailfont]\n" << rail_style.eps << "\n\\end{syntdiag}\n";
    first = false;
  }
  for (Expr part : parts) {
    if (!first) out() << "\\bnfrailor\n";
    first = false;
    out() << "\\begin{syntdiag}[\\bnfrailfont]\n";
    expr(part);
    out() << "\n\\end{syntdiag}\n";
  }
}

// A definition: its left symbol, then its diagram, then the parts drawn
// apart, numbered as they are first referred to.
void RailBody::definition(Sym n) {
  if (!g_.has_row(n)) return;
  out() << "\\bnfrailname{";
  forms_.definition(n);
  out() << "}\n";
  apart_.clear();
  apart_number_.clear();
  block(g_.find(n)->expr);
  // Parts found while drawing parts are appended, and drawn in turn.
  for (std::size_t i = 0; i < apart_.size(); ++i) {
    out() << "\\bnfrailpart{";
    forms_.left(n);
    out() << "}{" << static_cast<long long>(i + 1) << "}\n";
    block(apart_[i]);
  }
  if (uses_ != nullptr) {
    out() << "{\\par\\raggedright\\noindent ";
    uses_->write_used_in(n);
    out() << "\\par}\n";
  }
  out() << '\n';
}

void RailBody::group(std::string_view command, const std::vector<Sym>& names,
                     const std::vector<Sym>& later) {
  out() << "\\newcommand{\\" << command << "}{\n";
  for (Sym n : names) definition(n);
  if (!later.empty()) {
    out() << "\\bnfunreachable\n";
    for (Sym n : later) definition(n);
  }
  out() << "}\n";
}

}  // namespace ebnf
