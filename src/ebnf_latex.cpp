#include "ebnf_latex.hpp"

#include <algorithm>

#include <set>
#include <stdexcept>
#include <unordered_map>

namespace ebnf {

const std::string_view preamble = R"TEX(
\begingroup\makeatletter%
\ifx\bnfdef\undefined%
\gdef\bnfdef{%
  {{$::=$}}%
  }%
\fi%
\ifx\bnfor\undefined%
\gdef\bnfor{%
  {{$\,|\,$}}%
  }%
\fi%
\ifx\bnfopt\undefined%
\gdef\bnfopt#1{%
  {{$\lbrack$ #1 $\rbrack$}}%
  }%
\fi%
\ifx\bnflist\undefined%
\gdef\bnflist#1{%
  {{$\lbrace$ #1 $\rbrace$}}%
  }%
\fi%
\ifx\bnfgroup\undefined%
\gdef\bnfgroup#1{%
  {{$($ #1 $)$}}%
  }%
\fi%
\ifx\bnftoken\undefined%
\gdef\bnftoken#1{%
  {{\bfseries\ttfamily #1}}%
  }%
\fi%
\ifx\bnfleftident\undefined%
\gdef\bnfleftident#1{%
  {{\itshape #1}}%
  }%
\fi%
\ifx\bnfrightident\undefined%
\gdef\bnfrightident#1{%
  {{\itshape #1}}%
  }%
\fi%
\gdef\bnftt{cmtt}%
\gdef\bnfttselect#1#2{%
\ifx\f@family\bnftt #1\else #2\fi%
}%
\endgroup%

\newcommand{\bnfunderscore}{\bnfttselect{\char`\_}{\_}}
\newcommand{\bnfbackslash}{\bnfttselect{\char`\\}{\textbackslash}}
\newcommand{\bnfleftbrace}{\bnfttselect{\char`\{}{\lbrace}}
\newcommand{\bnfrightbrace}{\bnfttselect{\char`\}}{\rbrace}}
\newcommand{\bnfgreater}{\bnfttselect{\char`\>}{\textgreater}}
\newcommand{\bnfless}{\bnfttselect{\char`\<}{\textless}}
)TEX";

const std::string_view alt_separator = " \\bnfor{} ";

namespace {

constexpr std::string_view main_head = R"TEX(
%
% minimal tex main file for rulebook ebnf generated grammars
%
%

\documentclass[11pt,a4paper,twoside]{article}

\usepackage{color}
\usepackage{hyperref}
\usepackage{longtable}
\usepackage{tabularx}
\usepackage[pdftex]{graphicx}

\usepackage{bold-extra}

%\input{x11colors}


\setlength{\textwidth}{161mm} %21cm - (2 * 1cm)
\setlength{\textheight}{224mm}
\setlength{\oddsidemargin}{0pt}
\setlength{\evensidemargin}{0pt}
%\setlength{\topmargin}{0pt}
%\setlength{\partopsep}{0pt}
\setlength{\parskip}{0pt}
\setlength{\parindent}{0pt}

\begin{document}

%
\newcommand{\bnftoken}[1]{{\bfseries\ttfamily #1}}
\newcommand{\bnfleftident}[1]{{\color{blue}\itshape #1}}
\newcommand{\bnfdef}{\mbox{\color{red}$::=$}}
\newcommand{\bnfor}{\mbox{\color{red}$|$}}
\newcommand{\bnfopt}[1]{\mbox{\color{red}$\lbrack$} #1 \mbox{\color{red}$\rbrack$}}
\newcommand{\bnflist}[1]{\mbox{\color{red}$\lbrace$} #1 \mbox{\color{red}$\rbrace$}}
\newcommand{\bnfgroup}[1]{\mbox{\color{red}$($} #1 \mbox{\color{red}$)$}}
\input{)TEX";

constexpr std::string_view main_end = "}\n\\ebnftable\n\n\\end{document}\n";
// The macro that introduces each diagram, with the left symbol.
constexpr std::string_view rail_preamble = R"TEX(\begingroup\makeatletter%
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

constexpr std::string_view main_end_with_index =
    "}\n\\ebnftable\n\n\\newpage\n\\ebnfindex\n\n\\end{document}\n";

// The macros of links and of the index. Each may be defined before the
// file is input; whether hyperref is loaded is decided where they are
// used, so that the order of the packages does not matter.
constexpr std::string_view links_preamble = R"TEX(\begingroup\makeatletter%
\ifx\bnflink\undefined%
\gdef\bnflink#1#2{\ifx\hyperlink\undefined#2\else\hyperlink{gramtab.#1}{\mbox{#2}}\fi}%
\fi%
\ifx\bnftarget\undefined%
\gdef\bnftarget#1#2{\ifx\hypertarget\undefined\else\hypertarget{gramtab.#1}{}\fi#2\label{gramtab:#1}}%
\fi%
\ifx\bnfindexpage\undefined%
\gdef\bnfindexpage#1{\ifx\hyperlink\undefined\pageref{gramtab:#1}\else\pageref*{gramtab:#1}\fi}%
\fi%
\ifx\bnfindexentry\undefined%
\gdef\bnfindexentry#1#2{\mbox{\bnflink{#1}{#2~\bnfindexpage{#1}}}}%
\fi%
\ifx\bnfindexsep\undefined%
\gdef\bnfindexsep{\hskip 1.5em plus 1em minus 0.5em\relax}%
\fi%
\ifx\bnfindexstart\undefined%
\gdef\bnfindexstart{\par\raggedright}%
\fi%
\ifx\bnfindexend\undefined%
\gdef\bnfindexend{\par}%
\fi%
\endgroup%
)TEX";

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

const Style latex_style{"EPS",         "VOID", " ",          " \\bnfor{} ", "\\bnfgroup{", "}",
                        "\\bnflist{", "}",    "\\bnfopt{", "}"};

// The escape of each byte, or an empty view for a byte written as it is.
struct Escapes {
  std::string_view of[256];
  Escapes() {
    of[static_cast<unsigned char>('\\')] = "\\bnfbackslash{}";
    of[static_cast<unsigned char>('_')] = "\\bnfunderscore{}";
    of[static_cast<unsigned char>('<')] = "\\bnfless{}";
    of[static_cast<unsigned char>('>')] = "\\bnfgreater{}";
    of[static_cast<unsigned char>('{')] = "\\bnfleftbrace{}";
    of[static_cast<unsigned char>('}')] = "\\bnfrightbrace{}";
    of[static_cast<unsigned char>('~')] = "\\textasciitilde{}";
    of[static_cast<unsigned char>('^')] = "\\textasciicircum{}";
    of[static_cast<unsigned char>('#')] = "\\#";
    of[static_cast<unsigned char>('$')] = "\\$";
    of[static_cast<unsigned char>('%')] = "\\%";
    of[static_cast<unsigned char>('&')] = "\\&";
  }
};
const Escapes escapes;

}  // namespace

std::string texify(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    std::string_view e = escapes.of[static_cast<unsigned char>(c)];
    if (e.empty()) {
      out.push_back(c);
    } else {
      out.append(e);
    }
  }
  return out;
}

void texify_to(utils::Writer& out, std::string_view text) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::string_view e = escapes.of[static_cast<unsigned char>(text[i])];
    if (e.empty()) continue;
    out.put(text.substr(start, i - start));
    out.put(e);
    start = i + 1;
  }
  out.put(text.substr(start));
}

std::string terminal(std::string_view text) { return "\\bnftoken{" + texify(text) + "}"; }

std::string nonterminal(bool left, std::string_view text) {
  return (left ? "\\bnfleftident{" : "\\bnfrightident{") + texify(text) + "}";
}

DisplayTable::Id DisplayTable::entry(std::string_view name) {
  Id id = names_.intern(name);
  if (id >= forms_.size()) forms_.resize(static_cast<std::size_t>(id) + 1);
  return id;
}

std::string_view DisplayTable::keep(std::string_view text) {
  return texts_.keep(texify(text));
}

void DisplayTable::add_terminal(std::string_view name, std::string_view text) {
  Forms& f = forms_[entry(name)];
  f.terminal_text = keep(text);
  f.right_terminal = true;
}

void DisplayTable::add_nonterminal(std::string_view name, std::string_view text) {
  Forms& f = forms_[entry(name)];
  f.nonterminal_text = keep(text);
  f.own_name = false;
  f.right_terminal = false;
  f.has_left = true;
}

DisplayTable::Id DisplayTable::id(std::string_view name) {
  std::size_t known = forms_.size();
  Id id = entry(name);
  if (id >= known) {
    Forms& f = forms_[id];
    f.own_name = true;
    f.has_left = true;
  }
  return id;
}

void DisplayTable::need_left(Id id) {
  Forms& f = forms_[id];
  if (f.has_left) return;
  f.own_name = true;
  f.right_terminal = false;
  f.has_left = true;
}

void DisplayTable::nonterminal_text(utils::Writer& out, Id id) const {
  const Forms& f = forms_[id];
  if (f.own_name) {
    texify_to(out, names_.name(id));
  } else {
    out.put(f.nonterminal_text);
  }
}

DisplayTable::Id DisplayTable::find_id(std::string_view name) const { return names_.find(name); }

const DisplayTable::Forms* DisplayTable::find(std::string_view name) const {
  Id id = names_.find(name);
  return id == utils::Interner::none() ? nullptr : &forms_[id];
}

std::string DisplayTable::right_form(Id id) const {
  const Forms& f = forms_[id];
  if (f.right_terminal) return "\\bnftoken{" + std::string(f.terminal_text) + "}";
  return "\\bnfrightident{" +
         (f.own_name ? texify(names_.name(id)) : std::string(f.nonterminal_text)) + "}";
}

std::string DisplayTable::left_form(Id id) const {
  const Forms& f = forms_[id];
  return "\\bnfleftident{" +
         (f.own_name ? texify(names_.name(id)) : std::string(f.nonterminal_text)) + "}";
}

std::string DisplayTable::symb_to_latex(bool left, std::string_view name) {
  Id i = id(name);
  if (!left) return right_form(i);
  need_left(i);
  return left_form(i);
}

namespace {

// Writes tables, remembering each symbol's display entry after its first use.
class LatexWriter {
 public:
  LatexWriter(utils::Writer& out, const EbnfGrammar& g, DisplayTable& d, bool links = false)
      : out_(out), g_(g), d_(d), ids_(g.names().size(), unknown), links_(links) {}

  static constexpr DisplayTable::Id unknown = utils::Interner::none() - 1;

  // The display entry of a symbol, found on its first use; none() when the
  // symbol has none. Such a symbol is shown as a non-terminal of its own
  // name: what the display table would register for it, so nothing is
  // registered (registrations all precede the writing, and only this writer
  // asks for these symbols afterwards).
  DisplayTable::Id id(Sym s) {
    if (ids_[s] == unknown) ids_[s] = d_.find_id(g_.name(s));
    return ids_[s];
  }
  // A use of a symbol: a link to its row where it has one and is shown as
  // a non-terminal.
  void right_form(Sym s) {
    DisplayTable::Id i = id(s);
    bool link = links_ && has_row(g_, s) &&
                (i == utils::Interner::none() || !d_.forms(i).right_terminal);
    if (link) out_ << "\\bnflink{" << static_cast<long long>(s) << "}{";
    plain_right_form(s, i);
    if (link) out_ << '}';
  }
  void plain_right_form(Sym s, DisplayTable::Id i) {
    if (i == utils::Interner::none()) {
      out_ << "\\bnfrightident{";
      texify_to(out_, g_.name(s));
      out_ << '}';
      return;
    }
    // Registered symbols (literals and tokens) are few and used often: their
    // forms are kept whole, and made again when the entry changes.
    if (i >= forms_.size()) forms_.resize(static_cast<std::size_t>(i) + 1);
    if (forms_[i].empty()) forms_[i] = d_.right_form(i);
    out_.put(forms_[i]);
  }
  void left_form(Sym s) {
    DisplayTable::Id i = id(s);
    out_ << "\\bnfleftident{";
    if (i == utils::Interner::none()) {
      texify_to(out_, g_.name(s));
    } else {
      if (!d_.forms(i).has_left) {
        d_.need_left(i);
        if (i < forms_.size()) forms_[i].clear();  // its right-hand form changes with it
      }
      d_.nonterminal_text(out_, i);
    }
    out_ << '}';
  }

  void expr(Expr e, bool top) {
    renderer_.run(
        g_, e, top, latex_style, [&](std::string_view t) { out_.put(t); },
        [&](Sym s) { right_form(s); });
  }

  // A diagram: every choice is drawn as a stack, the top one too; each
  // symbol is a \tok holding its usual form, and each part drawn apart is a
  // \tok holding its reference.
  void rail_expr(Expr e) {
    renderer_.run(
        g_, e, false, rail_style, [&](std::string_view t) { out_.put(t); },
        [&](Sym s) {
          out_ << "\\tok{";
          right_form(s);
          out_ << '}';
        },
        [&](Expr part) {
          auto at = apart_number_.find(part);
          if (at == apart_number_.end()) return false;
          out_ << "\\tok{\\bnfrailref{" << static_cast<long long>(at->second)
               << "}}";
          return true;
        });
  }

  // The width of a name in a diagram, in points, roughly (10 pt type,
  // italic names, and the rules on both sides of each item).
  static double rail_name_width(std::string_view name) {
    double w = 18.5;
    for (char c : name) {
      w += c >= 'A' && c <= 'Z' ? 7.8 : c >= 'a' && c <= 'z' ? 5.0 : c == '_' ? 7.4 : 6.0;
    }
    return w;
  }

  // The width of an expression's diagram, in points, roughly.
  double rail_width(Expr e, int depth = 0) {
    if (depth > 64) return 1e6;  // deep enough to be wide
    switch (e->kind) {
      case ExprKind::Eps:
      case ExprKind::Void:
        return 20;
      case ExprKind::Symbol: {
        const Entry* x = g_.find(e->sym());
        if (x != nullptr && x->mode == PrintMode::Expand) return 200;  // its own diagram, inlined
        return rail_name_width(g_.name(e->sym()));
      }
      case ExprKind::Seq: {
        double w = 0;
        if (e->of_syms) {
          for (Sym x : e->syms()) w += rail_name_width(g_.name(x));
        } else {
          for (Expr p : e->items()) w += rail_width(p, depth + 1);
        }
        return w;
      }
      case ExprKind::Choice: {
        double w = 0;
        for (Expr p : e->items()) w = std::max(w, rail_width(p, depth + 1));
        return w + rail_stack_width;
      }
      case ExprKind::Opt:
        return rail_width(e->sub(), depth + 1) + rail_stack_width;
      case ExprKind::Star:
        return rail_width(e->sub(), depth + 1) + rail_loop_width;
    }
    return 0;
  }

  // Diagrams are laid out for the sample document's text width (161 mm,
  // 458 pt): an item of a diagram's outermost sequence gets what is left
  // after the diagram's ends and the marks of a line break.
  static constexpr double rail_room = 390, rail_stack_width = 28, rail_loop_width = 58;
  static constexpr std::size_t rail_max_alternatives = 12;

  // A diagram breaks across lines only between the items of its outermost
  // sequence. A sequence inside a stack or a loop that is too wide for its
  // place is therefore drawn apart, as a diagram of its own, and stands in
  // its place as a reference: parts are chosen from the outside in, each
  // level of nesting taking a little of the width.
  void rail_choose_apart(Expr e, double room, bool nested, int depth = 0) {
    if (depth > 64) return;  // the width guess says "wide" there anyway
    if (!nested && e->kind == ExprKind::Seq) {
      if (e->of_syms) return;
      for (Expr p : e->items()) rail_choose_apart(p, room, true, depth + 1);
      return;
    }
    // A stack cannot break across pages either: a long choice is drawn
    // apart, one diagram per alternative.
    bool tall = e->kind == ExprKind::Choice && e->n > rail_max_alternatives;
    if (!tall && rail_width(e) <= room) return;
    switch (e->kind) {
      case ExprKind::Seq:
      case ExprKind::Choice:
        if (e->kind == ExprKind::Seq || tall) {
          if (apart_number_.emplace(e, apart_.size() + 1).second) apart_.push_back(e);
          return;
        }
        for (Expr p : e->items()) rail_choose_apart(p, room - rail_stack_width, true, depth + 1);
        return;
      case ExprKind::Opt:
        rail_choose_apart(e->sub(), room - rail_stack_width, true, depth + 1);
        return;
      case ExprKind::Star:
        rail_choose_apart(e->sub(), room - rail_loop_width, true, depth + 1);
        return;
      default:
        return;  // a single long name cannot be helped
    }
  }

  // The diagram of e, or, for a choice (or an option of one) too wide or
  // too tall for one stack, one diagram per alternative joined by
  // \bnfrailor, so that each can break across lines and pages; an option's
  // empty path is then a diagram of its own, first.
  void rail_block(Expr e) {
    Expr choice = e->kind == ExprKind::Opt ? e->sub() : e;
    bool split = choice->kind == ExprKind::Choice &&
                 (choice->n > rail_max_alternatives || rail_width(choice) > rail_room);
    std::span<const Expr> parts = split ? choice->items() : std::span(&e, 1);
    for (Expr part : parts) rail_choose_apart(part, rail_room, false);
    bool first = true;
    if (split && e != choice) {
      out_ << "\\begin{syntdiag}[\\bnfrailfont]\n" << rail_style.eps << "\n\\end{syntdiag}\n";
      first = false;
    }
    for (Expr part : parts) {
      if (!first) out_ << "\\bnfrailor\n";
      first = false;
      out_ << "\\begin{syntdiag}[\\bnfrailfont]\n";
      rail_expr(part);
      out_ << "\n\\end{syntdiag}\n";
    }
  }

  // A definition: its left symbol, then its diagram, then the parts drawn
  // apart, numbered as they are first referred to.
  void rail_def(Sym n) {
    if (!has_row(g_, n)) return;
    out_ << "\\bnfrailname{";
    if (links_) out_ << "\\bnftarget{" << static_cast<long long>(n) << "}{";
    left_form(n);
    if (links_) out_ << '}';
    out_ << "}\n";
    apart_.clear();
    apart_number_.clear();
    rail_block(g_.find(n)->expr);
    // Parts found while drawing parts are appended, and drawn in turn.
    for (std::size_t i = 0; i < apart_.size(); ++i) {
      out_ << "\\bnfrailpart{";
      left_form(n);
      out_ << "}{" << static_cast<long long>(i + 1) << "}\n";
      rail_block(apart_[i]);
    }
    out_ << '\n';
  }

  void rail_group_to_latex(std::string_view command, const std::vector<Sym>& names) {
    out_ << "\\newcommand{\\" << command << "}{\n";
    for (Sym n : names) rail_def(n);
    out_ << "}\n";
  }

  void start_table(const std::string& longest) {
    out_ << "\\settowidth\\rulelhs{" << texify(longest) << "}\n"
         << "\\settowidth\\rulemid{::=}\n"
         << "\\setlength\\rulerhs{\\textwidth}\n"
         << "\\addtolength\\rulerhs{-\\rulelhs}\n"
         << "\\addtolength\\rulerhs{-\\rulemid}\n"
         << "\\addtolength\\rulerhs{-6\\tabcolsep}\n"
         << "\n"
         << "\\begin{longtable}{lrl}\n";
  }

  void def_to_latex(Sym n) {
    const Entry* entry = g_.find(n);
    if (entry == nullptr) throw std::logic_error("def_to_latex: symbol without an entry");
    if (entry->mode == PrintMode::Expand || entry->mode == PrintMode::Ignore) return;
    std::span<const Expr> rows =
        entry->expr->kind == ExprKind::Choice && entry->mode != PrintMode::Short
            ? entry->expr->items()
            : std::span(&entry->expr, 1);
    bool first = true;
    for (Expr row : rows) {
      if (first) {
        if (links_) out_ << "\\bnftarget{" << static_cast<long long>(n) << "}{";
        left_form(n);
        if (links_) out_ << '}';
        out_ << " & \\bnfdef &\n";
      } else {
        out_.blanks(g_.name(n).size());
        out_ << " & " << alt_separator << " &\n";
      }
      first = false;
      out_ << "  \\begin{minipage}[t]{\\rulerhs}\n"
           << "  \\raggedright\n"
           << "  ";
      expr(row, true);
      out_ << "\n  \\end{minipage}\\\\\n";
    }
    out_ << '\n';
  }

  void group_to_latex(std::string_view command, const std::vector<Sym>& names) {
    out_ << "\\newcommand{\\" << command << "}{\n";
    start_table(longest_left(g_, names));
    for (Sym n : names) def_to_latex(n);
    out_ << "\\end{longtable}\n}\n";
  }

  // \ebnfindex: the symbols that have a row, in the order a reader looks
  // them up (letters without regard to case, then bytes), each with the
  // page of its row.
  void index_to_latex(const std::vector<Sym>& symbols) {
    std::vector<Sym> entries;
    for (Sym s : symbols) {
      if (has_row(g_, s)) entries.push_back(s);
    }
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    std::stable_sort(entries.begin(), entries.end(), [&](Sym a, Sym b) {
      std::string_view x = g_.name(a), y = g_.name(b);
      bool less = std::lexicographical_compare(
          x.begin(), x.end(), y.begin(), y.end(),
          [&](char p, char q) { return lower(p) < lower(q); });
      bool more = std::lexicographical_compare(
          y.begin(), y.end(), x.begin(), x.end(),
          [&](char p, char q) { return lower(p) < lower(q); });
      if (less != more) return less;
      return std::lexicographical_compare(
          x.begin(), x.end(), y.begin(), y.end(),
          [](char p, char q) { return static_cast<unsigned char>(p) < static_cast<unsigned char>(q); });
    });
    out_ << "\\newcommand{\\ebnfindex}{\n\\bnfindexstart\n";
    bool first = true;
    for (Sym s : entries) {
      if (!first) out_ << "\\bnfindexsep\n";
      first = false;
      out_ << "\\bnfindexentry{" << static_cast<long long>(s) << "}{";
      left_form(s);
      out_ << "}";
    }
    out_ << "\n\\bnfindexend\n}\n";
  }

 private:
  utils::Writer& out_;
  const EbnfGrammar& g_;
  DisplayTable& d_;
  std::vector<DisplayTable::Id> ids_;  // by Sym
  std::vector<std::string> forms_;     // by display entry: its right-hand form
  std::vector<Expr> apart_;  // the parts of a diagram drawn apart, in order
  std::unordered_map<Expr, std::size_t> apart_number_;  // their numbers, from 1
  Renderer renderer_;
  bool links_;
};

bool letters_only(std::string_view s) {
  for (char c : s) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return !s.empty();
}

}  // namespace

std::string latex_of_ebnf(const EbnfGrammar& g, DisplayTable& d, Expr e, bool top) {
  std::string text;
  utils::Writer w(&text);
  LatexWriter(w, g, d).expr(e, top);
  w.flush();
  return text;
}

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

std::vector<std::string> group_commands(const std::vector<OutputGroup>& groups,
                                        const LatexOptions& options) {
  std::set<std::string, std::less<>> used{"ebnftable"};
  if (options.links) used.insert("ebnfindex");
  for (const auto& g : groups) {
    if (letters_only(g.group_name)) used.insert(g.group_name);
  }
  std::vector<std::string> out;
  for (const auto& g : groups) {
    if (letters_only(g.group_name) && !(options.links && g.group_name == "ebnfindex")) {
      out.push_back(g.group_name);
      continue;
    }
    std::string name;
    for (char c : g.group_name) {
      if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) name.push_back(c);
    }
    while (name.empty() || used.count(name) != 0) name.push_back('X');
    used.insert(name);
    out.push_back(name);
  }
  return out;
}

bool has_row(const EbnfGrammar& g, Sym s) {
  const Entry* e = g.find(s);
  return e != nullptr && (e->mode == PrintMode::Normal || e->mode == PrintMode::Short);
}

void to_latex(utils::Writer& out, const EbnfGrammar& g, DisplayTable& d,
              const std::vector<Sym>& symbols, const std::vector<OutputGroup>& groups,
              const std::vector<std::string>& commands, const LatexOptions& options) {
  LatexWriter w(out, g, d, options.links);
  out << preamble;
  if (options.links) out << links_preamble;
  if (options.rail) {
    out << rail_preamble;
  } else {
    out << "\\newlength\\rulelhs\n\\newlength\\rulemid\n\\newlength\\rulerhs\n";
  }
  auto body = [&](std::string_view command, const std::vector<Sym>& names) {
    if (options.rail) {
      w.rail_group_to_latex(command, names);
    } else {
      w.group_to_latex(command, names);
    }
  };
  // The index comes last: the display forms it shows are those the tables
  // settled.
  if (groups.empty()) {
    body("ebnftable", symbols);
    if (options.links) w.index_to_latex(symbols);
    return;
  }
  for (std::size_t i = 0; i < groups.size(); ++i) body(commands[i], groups[i].members);
  out << "\\newcommand{\\ebnftable}{\n";
  for (std::size_t i = 0; i < groups.size(); ++i) {
    out << "\\paragraph{Ebnf group {\\it " << texify(groups[i].group_name) << "}}~\\\\\n"
        << "\\" << commands[i] << "\n\n";
  }
  out << "}\n";
  if (options.links) w.index_to_latex(symbols);
}

void make_latex_top(utils::Writer& out, std::string_view name, const LatexOptions& options) {
  if (options.rail) {
    // The diagrams need the syntax package.
    constexpr std::string_view after = "\\usepackage{longtable}\n";
    std::size_t at = main_head.find(after) + after.size();
    out << main_head.substr(0, at) << "\\usepackage[rounded,nounderscore]{syntax}\n"
        << main_head.substr(at);
  } else {
    out << main_head;
  }
  out << name << (options.links ? main_end_with_index : main_end);
}

}  // namespace ebnf
