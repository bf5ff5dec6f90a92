#include "latex_rail.hpp"

#include "latex_table.hpp"

namespace ebnf {

namespace {

// A diagram's structure: \bnfrailn{link}{form} a non-terminal,
// \bnfrailt{form} a token, \bnfrailchoice{\bnfrailalt{..}..} a choice,
// \bnfrailloop{body}{separator} one or more of body, separated; an option is a choice
// with an empty path first (an option of a choice adds the empty path to
// its paths), a repetition an option of a loop.
const Style rail_style{"",
                       "\\bnfrailt{VOID}",
                       "",
                       "}\\bnfrailalt{",
                       "\\bnfrailchoice{\\bnfrailalt{",
                       "}}",
                       "\\bnfrailchoice{\\bnfrailalt{}\\bnfrailalt{\\bnfrailloop{",
                       "}{}}}",
                       "\\bnfrailchoice{\\bnfrailalt{}\\bnfrailalt{",
                       "}}",
                       true};

// Nested separated lists deeper than this are written as they stand.
constexpr int max_list_depth = 32;

// The separated list that item k of seq closes, "x { s x }": the number of
// parts of x before item k (0 when there is none). A loop without a
// separator, "x { x }", counts too. x is the longest run of parts before
// item k that ends the loop's body too: the parts are compared in pairs
// from the ends, so each pair once.
std::size_t list_at(Expr seq, std::size_t k) {
  Expr star = seq->items()[k];
  if (star->kind != ExprKind::Star) return 0;
  Expr body = star->sub();
  if (body->kind != ExprKind::Seq) {
    return k >= 1 && same(part_at(seq, k - 1), part_of(body)) ? 1 : 0;
  }
  std::size_t most = std::min<std::size_t>(k, body->n), m = 0;
  while (m < most && same(part_at(seq, k - 1 - m), part_at(body, body->n - 1 - m))) ++m;
  return m;
}

}  // namespace

void RailBody::symbol(Sym s) {
  if (g_.find(s) != nullptr) {
    out() << "\\bnfrailn{";
    forms_.right_link(s);
    out() << "}{";
    forms_.right_form(s);
    out() << '}';
  } else if (const auto& list = forms_.spellings(s); !list.empty()) {
    // (the spellings of one token: a choice of them)
    out() << "\\bnfrailchoice{";
    for (const auto& text : list) out() << "\\bnfrailalt{\\bnfrailt{" << terminal(text) << "}}";
    out() << '}';
  } else {
    out() << "\\bnfrailt{";
    forms_.right_form(s);
    out() << '}';
  }
}

void RailBody::write(Expr e, bool top, int depth) {
  if (depth < max_list_depth && list(e, depth)) return;
  while (renderers_.size() <= static_cast<std::size_t>(depth)) {
    renderers_.emplace_back().share_guard(expanding_);
  }
  renderers_[depth].run(
      g_, e, top, rail_style, [&](std::string_view t) { out().put(t); }, [&](Sym s) { symbol(s); },
      [&](Expr part) { return depth + 1 < max_list_depth && list(part, depth + 1); });
}

void RailBody::write_part(Part p, int depth) {
  if (p.e != nullptr) {
    write(p.e, false, depth);
  } else if (g_.expands(p.s) && !open(p.s)) {
    expanding_[p.s] = 1;
    write(g_.find(p.s)->expr, false, depth);
    expanding_[p.s] = 0;
  } else {
    symbol(p.s);
  }
}

// A sequence holding separated lists, each written as one loop with its
// separator (drawn on the rail back).
bool RailBody::list(Expr e, int depth) {
  if (e->kind != ExprKind::Seq || e->of_syms) return false;
  std::size_t done = 0;
  bool any = false;
  for (std::size_t k = 0; k < e->n; ++k) {
    std::size_t m = list_at(e, k);
    if (m == 0 || k - m < done) continue;
    any = true;
    for (; done < k - m; ++done) write_part(part_at(e, done), depth);
    out() << "\\bnfrailloop{";
    for (; done < k; ++done) write_part(part_at(e, done), depth);
    out() << "}{";
    Expr body = e->items()[k]->sub();
    if (body->kind == ExprKind::Seq) {
      for (std::size_t i = 0; i + m < body->n; ++i) write_part(part_at(body, i), depth);
    }
    out() << '}';
    done = k + 1;
  }
  if (!any) return false;
  for (; done < e->n; ++done) write_part(part_at(e, done), depth);
  return true;
}

// A definition's diagram. A choice or an option (of a choice too) is drawn
// as a diagram of rows that may break across pages.
void RailBody::diagram(Expr e) {
  bool opt = e->kind == ExprKind::Opt;
  Expr choice = opt ? e->sub() : e;
  if (opt || choice->kind == ExprKind::Choice) {
    bool keywords = !opt && simplify_ && keyword_list(g_, current_);
    out() << (keywords ? "\\bnfrailoneof{" : "\\bnfrailchoicediagram{") << (opt ? "\\bnfrailalt{}" : "") << "\\bnfrailalt{";
    write(choice, true, 0);
    out() << "}}\n";
    return;
  }
  out() << "\\bnfraildiagram{";
  write(e, false, 0);
  out() << "}\n";
}

// A definition: its left symbol and its diagram, kept under its name when
// the name is plain; then placed in its group with its uses.
void RailBody::name_and_diagram(Sym n) {
  out() << "\\bnfrailname{";
  forms_.definition(n);
  out() << "}\n";
  current_ = n;
  diagram(g_.find(n)->expr);
}

void RailBody::store(Sym n) {
  if (!g_.has_row(n) || !plain_name(g_.name(n))) return;
  store_definition(forms_, prefix_, n, [&] { name_and_diagram(n); });
}

void RailBody::place(Sym n) {
  if (!g_.has_row(n)) return;
  if (plain_name(g_.name(n))) {
    out() << "\\bnfputrule{" << prefix_ << "}{" << g_.name(n) << "}\n";
  } else {
    name_and_diagram(n);
  }
  if (uses_ != nullptr) {
    out() << "{\\bnfkeep\\raggedright\\noindent ";
    uses_->write_used_in(n);
    out() << "\\par}\n";
  }
  out() << '\n';
}

void RailBody::group(std::string_view command, const std::vector<Sym>& names,
                     const std::vector<Sym>& later) {
  for (Sym n : names) store(n);
  for (Sym n : later) store(n);
  out() << "\\newcommand{\\" << command << "}{\n";
  for (Sym n : names) place(n);
  if (!later.empty()) {
    out() << "\\bnfunreachable\n";
    for (Sym n : later) place(n);
  }
  out() << "}\n";
}

}  // namespace ebnf
