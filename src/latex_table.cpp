#include "latex_table.hpp"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace ebnf {

const std::string_view alt_separator = " \\bnfor{} ";

namespace {

const Style latex_style{"EPS",         "VOID", " ",          " \\bnfor{} ", "\\bnfgroup{", "}",
                        "\\bnflist{", "}",    "\\bnfopt{", "}"};

// The names a table's left column is measured by, at most.
constexpr std::size_t max_measured = 32;

// The rows of a table: left symbol, mark, right-hand side.
constexpr utils::RowLayout table_rows{" & \\bnfdef &\n", " &  \\bnfor{}  &\n"};

}  // namespace

// A closing bracket never begins a line alone: the bracket macros close
// after \nobreak, and a token that is a closing bracket is tied to the
// item before it.
void TableBody::expr(Expr e, bool top) {
  utils::Writer& out = forms_.out();
  bool blank = false;  // a blank between items, written with what follows
  auto pending = [&](std::string_view tie) {
    if (blank) out.put(tie);
    blank = false;
  };
  renderer_.run(
      forms_.grammar(), e, top, latex_style,
      [&](std::string_view t) {
        if (t == latex_style.seq_sep) {
          pending(" ");
          blank = true;
          return;
        }
        pending(" ");
        out.put(t == latex_style.opt_close ? std::string_view("\\nobreak}") : t);
      },
      [&](Sym s) {
        auto text = forms_.token_text(s);
        pending(text && (*text == ")" || *text == "]" || *text == "}") ? "~" : " ");
        forms_.set_in_sequence(renderer_.in_sequence());
        forms_.right(s);
        forms_.set_in_sequence(false);
      });
  pending(" ");
}

bool plain_name(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
              c == '.' || c == '-';
    if (!ok) return false;
  }
  return true;
}

void store_definition(SymbolForms& forms, const std::string& prefix, Sym n,
                      const std::function<void()>& write_body) {
  utils::Writer& out = forms.out();
  out << "\\bnfruledef{" << prefix << "}{" << forms.grammar().name(n) << "}{";
  forms.left(n);
  out << "}{\n";
  write_body();
  out << "}\n";
}

// A rough width of a name in an italic text font, in fifths of an em:
// enough to tell which names may be the widest.
std::size_t rough_width(std::string_view name) {
  std::size_t w = 0;
  for (char c : name) {
    if (std::string_view("iljtfrI.-1").find(c) != std::string_view::npos) {
      w += 2;
    } else if (c == 'm' || c == 'w' || c == 'M' || c == 'W') {
      w += 6;
    } else if (c >= 'A' && c <= 'Z') {
      w += 5;
    } else {
      w += 3;
    }
  }
  return w;
}

// The left column is as wide as the widest name of the group, with rows or
// not (an expanded or ignored name too); TeX measures the
// names that may be the widest (those within a fifth of the widest, by
// their rough widths, at most max_measured of them).
void TableBody::start_table(const std::vector<Sym>& names) {
  const EbnfGrammar& g = forms_.grammar();
  const std::string& p = prefix_;
  std::vector<std::pair<std::size_t, Sym>> by_width;
  for (Sym s : names) {
    by_width.emplace_back(rough_width(g.name(s)), s);
  }
  std::stable_sort(by_width.begin(), by_width.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  forms_.out() << "\\bnftablestart\\" << p << "rulelhs\\" << p << "rulemid\\" << p << "rulerhs{";
  for (std::size_t i = 0; i < by_width.size() && i < max_measured; ++i) {
    if (by_width[i].first * 5 < by_width[0].first * 4) break;
    forms_.left(by_width[i].second);
  }
  forms_.out() << "}\n";
}

bool keyword_list(const EbnfGrammar& g, Sym n) {
  const Entry* e = g.find(n);
  if (e == nullptr || e->expr->kind != ExprKind::Choice || e->expr->n < 8) return false;
  return std::all_of(e->expr->items().begin(), e->expr->items().end(), [&](Expr x) {
    return x->kind == ExprKind::Symbol && g.find(x->sym()) == nullptr;
  });
}

void TableBody::rows_of(Sym n) {
  const EbnfGrammar& g = forms_.grammar();
  if (g.find(n) == nullptr) throw std::logic_error("def_to_latex: symbol without an entry");
  utils::Writer& out = forms_.out();
  bool first = true;
  auto lhs = [&] {
    out << "\\bnflhs{";
    forms_.definition(n);
    out << '}';
  };
  if (simplify_ && keyword_list(g, n)) {
    table_rows.begin(out, g.name(n), true, lhs);
    out << "  \\begin{minipage}[t]{\\" << prefix_ << "rulerhs}\n"
        << "  \\raggedright\n"
        << "  \\bnfoneof{";
    for (Expr x : g.find(n)->expr->items()) {
      out << "\\bnfoneofitem{";
      forms_.right(x->sym());
      out << '}';
    }
    out << "}\\strut\n  \\end{minipage}\\\\\n";
    return;
  }
  for (Expr row : rows(g, n, true)) {
    table_rows.begin(out, g.name(n), first, [&] {
      out << "\\bnflhs{";
      forms_.definition(n);
      out << '}';
    });
    first = false;
    out << "  \\begin{minipage}[t]{\\" << prefix_ << "rulerhs}\n"
        << "  \\raggedright\n"
        << "  ";
    if (simplify_ && row->kind == ExprKind::Eps) {
      out << "\\bnfempty{}";
    } else {
      expr(row, true);
    }
    // The strut keeps the last line of a wrapped row clear of the next row.
    out << "\\strut\n  \\end{minipage}\\\\\n";
  }
}

bool TableBody::has_rows(Sym n) const {
  const EbnfGrammar& g = forms_.grammar();
  return g.find(n) != nullptr && !rows(g, n, true).empty();
}

void TableBody::store(Sym n) {
  std::string_view name = forms_.grammar().name(n);
  if (!has_rows(n) || !plain_name(name)) return;
  store_definition(forms_, prefix_, n, [&] { rows_of(n); });
}

void TableBody::place(Sym n) {
  if (!has_rows(n)) return;
  utils::Writer& out = forms_.out();
  std::string_view name = forms_.grammar().name(n);
  if (plain_name(name)) {
    out << "\\bnfputrule{" << prefix_ << "}{" << name << "}\n";
  } else {
    rows_of(n);
  }
  if (uses_ != nullptr) {
    // (a page never parts a definition from its uses)
    out << "\\noalign{\\nobreak}\n"
        << " & & \\begin{minipage}[t]{\\" << prefix_ << "rulerhs}\\raggedright ";
    uses_->write_used_in(n);
    out << "\\strut\\end{minipage}\\\\\n";
  }
  out << '\n';
}

void TableBody::group(std::string_view command, const std::vector<Sym>& names,
                      const std::vector<Sym>& later) {
  utils::Writer& out = forms_.out();
  for (Sym n : names) store(n);
  for (Sym n : later) store(n);
  std::vector<Sym> all(names);
  all.insert(all.end(), later.begin(), later.end());
  out << "\\newcommand{\\" << command << "}{\n";
  start_table(all);
  for (Sym n : names) place(n);
  if (!later.empty()) {
    out << "\\bnftableend\n\\bnfunreachable\n";
    start_table(all);
    for (Sym n : later) place(n);
  }
  out << "\\bnftableend\n}\n";
}

std::string latex_of_ebnf(const EbnfGrammar& g, display::Table& d, Expr e, bool top) {
  std::string text;
  utils::Writer w(&text);
  SymbolForms forms(w, g, d, false);
  TableBody(forms).expr(e, top);
  w.flush();
  return text;
}

}  // namespace ebnf
