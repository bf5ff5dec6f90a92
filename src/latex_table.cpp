#include "latex_table.hpp"

#include <stdexcept>

namespace ebnf {

const std::string_view alt_separator = " \\bnfor{} ";

namespace {

const Style latex_style{"EPS",         "VOID", " ",          " \\bnfor{} ", "\\bnfgroup{", "}",
                        "\\bnflist{", "}",    "\\bnfopt{", "}"};

// The rows of a table: left symbol, mark, right-hand side.
constexpr utils::RowLayout table_rows{" & \\bnfdef &\n", " &  \\bnfor{}  &\n"};

}  // namespace

std::string longest_left(const EbnfGrammar& g, const std::vector<Sym>& names) {
  std::string_view best;
  bool any = false;
  for (Sym s : names) {
    std::string_view n = g.name(s);
    if (!any || n.size() > best.size()) best = n;
    any = true;
  }
  return std::string(best);
}

void TableBody::expr(Expr e, bool top) {
  utils::Writer& out = forms_.out();
  renderer_.run(
      forms_.grammar(), e, top, latex_style, [&](std::string_view t) { out.put(t); },
      [&](Sym s) { forms_.right(s); });
}

void TableBody::start_table(const std::string& longest) {
  const std::string& p = prefix_;
  forms_.out() << "\\settowidth\\" << p << "rulelhs{" << texify(longest) << "}\n"
               << "\\settowidth\\" << p << "rulemid{::=}\n"
               << "\\setlength\\" << p << "rulerhs{\\textwidth}\n"
               << "\\addtolength\\" << p << "rulerhs{-\\" << p << "rulelhs}\n"
               << "\\addtolength\\" << p << "rulerhs{-\\" << p << "rulemid}\n"
               << "\\addtolength\\" << p << "rulerhs{-6\\tabcolsep}\n"
               << "\n"
               << "\\begin{longtable}{lrl}\n";
}

void TableBody::definition(Sym n) {
  const EbnfGrammar& g = forms_.grammar();
  if (g.find(n) == nullptr) throw std::logic_error("def_to_latex: symbol without an entry");
  utils::Writer& out = forms_.out();
  bool first = true;
  for (Expr row : rows(g, n, true)) {
    table_rows.begin(out, g.name(n), first, [&] { forms_.definition(n); });
    first = false;
    out << "  \\begin{minipage}[t]{\\" << prefix_ << "rulerhs}\n"
        << "  \\raggedright\n"
        << "  ";
    expr(row, true);
    // The strut keeps the last line of a wrapped row clear of the next row.
    out << "\\strut\n  \\end{minipage}\\\\\n";
  }
  if (first) return;
  if (uses_ != nullptr) {
    out << " & & \\begin{minipage}[t]{\\" << prefix_ << "rulerhs}\\raggedright ";
    uses_->write_used_in(n);
    out << "\\strut\\end{minipage}\\\\\n";
  }
  out << '\n';
}

void TableBody::group(std::string_view command, const std::vector<Sym>& names,
                      const std::vector<Sym>& later) {
  utils::Writer& out = forms_.out();
  out << "\\newcommand{\\" << command << "}{\n";
  if (later.empty()) {
    start_table(longest_left(forms_.grammar(), names));
  } else {
    std::vector<Sym> all(names);
    all.insert(all.end(), later.begin(), later.end());
    start_table(longest_left(forms_.grammar(), all));
  }
  for (Sym n : names) definition(n);
  if (!later.empty()) {
    out << "\\end{longtable}\n\\bnfunreachable\n\\begin{longtable}{lrl}\n";
    for (Sym n : later) definition(n);
  }
  out << "\\end{longtable}\n}\n";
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
