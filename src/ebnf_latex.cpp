#include "ebnf_latex.hpp"

#include <algorithm>
#include <set>

#include "latex_forms.hpp"
#include "latex_rail.hpp"
#include "latex_table.hpp"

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

namespace {

// The heading of the definitions that the start symbol cannot reach.
constexpr std::string_view order_preamble = R"TEX(\begingroup\makeatletter%
\ifx\bnfunreachable\undefined%
\gdef\bnfunreachable{\par\medskip\noindent\textbf{Unreachable definitions}\par\nobreak\@nobreaktrue}%
\fi%
\endgroup%
)TEX";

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

// \ebnfindex: the symbols that have a row, in the order a reader looks
// them up (letters without regard to case, then bytes), each with the page
// of its row.
void index_to_latex(SymbolForms& forms, const std::vector<Sym>& symbols, const std::string& prefix) {
  const EbnfGrammar& g = forms.grammar();
  utils::Writer& out = forms.out();
  std::vector<Sym> entries;
  for (Sym s : symbols) {
    if (g.has_row(s)) entries.push_back(s);
  }
  auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
  std::stable_sort(entries.begin(), entries.end(), [&](Sym a, Sym b) {
    std::string_view x = g.name(a), y = g.name(b);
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
  out << "\\newcommand{\\" << prefix << "ebnfindex}{\n\\bnfindexstart\n";
  bool first = true;
  for (Sym s : entries) {
    if (!first) out << "\\bnfindexsep\n";
    first = false;
    forms.index_entry(s);
  }
  out << "\n\\bnfindexend\n}\n";
}

bool letters_only(std::string_view s) {
  for (char c : s) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return !s.empty();
}

}  // namespace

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

void to_latex(utils::Writer& out, const EbnfGrammar& g, display::Table& d,
              const std::vector<Sym>& symbols, const std::vector<OutputGroup>& groups,
              const std::vector<std::string>& commands, const LatexOptions& options,
              const std::vector<char>& unreachable) {
  const std::string& p = options.prefix;
  SymbolForms forms(out, g, d, options.links, p);
  TableBody table(forms, p);
  RailBody rail(forms);
  if (p.empty()) {
    out << preamble;
  } else {
    // The helper macros are shared by the files of all grammars: the first
    // file input defines them.
    std::string shared(preamble);
    for (std::size_t at; (at = shared.find("\\newcommand{")) != std::string::npos;) {
      shared.replace(at, 12, "\\providecommand{");
    }
    out << shared;
  }
  if (options.links) out << links_preamble;
  if (options.order) out << order_preamble;
  if (options.rail) {
    out << rail_preamble;
  } else {
    out << "\\newlength\\" << p << "rulelhs\n\\newlength\\" << p << "rulemid\n\\newlength\\" << p
        << "rulerhs\n";
  }
  auto body = [&](std::string_view command, const std::vector<Sym>& names) {
    std::string name = p + std::string(command);
    std::vector<Sym> reached, later;
    for (Sym s : names) (s < unreachable.size() && unreachable[s] ? later : reached).push_back(s);
    if (options.rail) {
      rail.group(name, reached, later);
    } else {
      table.group(name, reached, later);
    }
  };
  // The index comes last: the display forms it shows are those the tables
  // settled.
  if (groups.empty()) {
    body("ebnftable", symbols);
    if (options.links) index_to_latex(forms, symbols, p);
    return;
  }
  for (std::size_t i = 0; i < groups.size(); ++i) body(commands[i], groups[i].members);
  out << "\\newcommand{\\" << p << "ebnftable}{\n";
  for (std::size_t i = 0; i < groups.size(); ++i) {
    out << "\\paragraph{Ebnf group {\\it " << texify(groups[i].group_name) << "}}~\\\\\n"
        << "\\" << p << commands[i] << "\n\n";
  }
  out << "}\n";
  if (options.links) index_to_latex(forms, symbols, p);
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
  out << name << "}\n\\" << options.prefix << "ebnftable\n\n";
  if (options.links) out << "\\newpage\n\\" << options.prefix << "ebnfindex\n\n";
  out << "\\end{document}\n";
}

}  // namespace ebnf
