#include "ebnf_latex.hpp"

#include <algorithm>
#include <optional>
#include <set>

#include "latex_forms.hpp"
#include "latex_index.hpp"
#include "latex_reserved.hpp"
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
\ifx\bnfnohyphen\undefined%
\@ifundefined{l@nohyphenation}{\newlanguage\bnf@nohyphenation}{\global\let\bnf@nohyphenation\l@nohyphenation}%
\protected\gdef\bnfnohyphen{\language\bnf@nohyphenation}%
\fi%
\ifx\bnftoken\undefined%
\gdef\bnftoken#1{%
  {{\bfseries\ttfamily\bnfnohyphen #1}}%
  }%
\fi%
\ifx\bnfleftident\undefined%
\gdef\bnfleftident#1{%
  {{\itshape\bnfnohyphen #1}}%
  }%
\fi%
\ifx\bnfrightident\undefined%
\gdef\bnfrightident#1{%
  {{\itshape\bnfnohyphen #1}}%
  }%
\fi%
\gdef\bnftt{cmtt}%
\gdef\bnfttselect#1#2{%
\ifx\f@family\bnftt #1\else #2\fi%
}%
\ifx\bnfchar\undefined%
\protected\gdef\bnfchar#1#2{\leavevmode\kern\z@\bnfttselect{#2}{#1}\kern\z@}%
\fi%
\ifx\bnfnolig\undefined%
\protected\gdef\bnfnolig{\leavevmode\kern\z@}%
\fi%
\ifx\bnfbreak\undefined%
\protected\gdef\bnfbreak{\penalty\exhyphenpenalty}%
\fi%
\ifx\bnfunderscore\undefined%
\gdef\bnfunderscore{\bnfchar{\textunderscore}{\char`\_}\bnfbreak}%
\fi%
\ifx\bnfbackslash\undefined%
\gdef\bnfbackslash{\bnfchar{\textbackslash}{\char`\\}}%
\fi%
\ifx\bnfleftbrace\undefined%
\gdef\bnfleftbrace{\bnfchar{\textbraceleft}{\char`\{}}%
\fi%
\ifx\bnfrightbrace\undefined%
\gdef\bnfrightbrace{\bnfchar{\textbraceright}{\char`\}}}%
\fi%
\ifx\bnfgreater\undefined%
\gdef\bnfgreater{\bnfchar{\textgreater}{\char`\>}}%
\fi%
\ifx\bnfless\undefined%
\gdef\bnfless{\bnfchar{\textless}{\char`\<}}%
\fi%
\ifx\bnfbar\undefined%
\gdef\bnfbar{\bnfchar{\textbar}{\char`\|}}%
\fi%
\ifx\bnftilde\undefined%
\gdef\bnftilde{\bnfchar{\textasciitilde}{\char`\~}}%
\fi%
\ifx\bnfcircum\undefined%
\gdef\bnfcircum{\bnfchar{\textasciicircum}{\char`\^}}%
\fi%
\ifx\bnfquote\undefined%
\gdef\bnfquote{\bnfchar{\textquotesingle}{\textquotesingle}}%
\fi%
\ifx\bnfbackquote\undefined%
\gdef\bnfbackquote{\bnfchar{\textasciigrave}{\textasciigrave}}%
\fi%
\ifx\bnfquotedbl\undefined%
\gdef\bnfquotedbl{\bnfchar{\ifcsname\cf@encoding\string\textquotedbl\endcsname\textquotedbl\else{\ttfamily\char`\"}\fi}{\char`\"}}%
\fi%
\ifx\bnfcodepoint\undefined%
\gdef\bnfcodepoint#1{\mbox{\normalfont\ttfamily\footnotesize<#1>}}%
\fi%
\ifx\bnfutf\undefined%
\ifx\Umathchar\undefined%
\protected\gdef\bnfutf#1#2{{\def\UTFviii@undefined@err##1{\bnfcodepoint{U+#2}}%
\def\TextSymbolUnavailable##1{\bnfcodepoint{U+#2}}#1}}%
\else%
\protected\gdef\bnfutf#1#2{\iffontchar\font"#2 #1\else\bnf@utffont{#1}{#2}\fi}%
\gdef\bnf@utffont#1#2{{\suppressfontnotfounderror=1 %
\font\bnf@font="[latinmodern-math.otf]" at \f@size pt\relax%
\ifx\bnf@font\nullfont#1\else\iffontchar\bnf@font"#2 \bnf@font#1\else#1\fi\fi}}%
\fi%
\fi%
\ifx\bnfruledef\undefined%
\long\gdef\bnfruledef#1#2#3#4{\expandafter\gdef\csname bnf@rule@#1@\detokenize{#2}\endcsname{{#3}{#4}}}%
\gdef\bnfputrule#1#2{\expandafter\expandafter\expandafter\@secondoftwo\csname bnf@rule@#1@\detokenize{#2}\endcsname}%
\gdef\bnf@rule#1#2#3{\@ifundefined{bnf@rule@#1@\detokenize{#2}}%
{\@latex@warning{Grammar definition `\detokenize{#2}' undefined}}%
{\expandafter\expandafter\expandafter\bnf@ruleapply\csname bnf@rule@#1@\detokenize{#2}\endcsname{#3}}}%
\long\gdef\bnf@ruleapply#1#2#3{#3{#1}{#2}}%
\gdef\bnfrulerail#1#2{\bnf@rule{#1}{#2}\bnf@rulerail}%
\long\gdef\bnf@rulerail#1#2{\par\begingroup\let\bnftarget\@secondoftwo#2\par\endgroup\bnf@ruleafter}%
\gdef\bnf@ruleafter{\@endpetrue\@doendpe\ignorespaces}%
\fi%
\endgroup%
)TEX";

namespace {

// The tables: a row is name & mark & right-hand side. In a one-column
// page a table is a longtable across the line; in a column of two, in
// multicols, a minipage, a frame or a float, and for \ebnfrule, each row is
// read apart and set as a paragraph that hangs beside the name, so that
// rows, and the lines of a long row, break across columns and pages. The
// left column takes at most a third of the line: a longer name breaks, or
// stands on a line of its own when it cannot.
constexpr std::string_view table_preamble = R"TEX(\begingroup\makeatletter%
\ifx\bnftablestart\undefined%
\newdimen\bnf@lhscap \newdimen\bnf@lhswd \newbox\bnf@lhsbox%
\gdef\bnf@widths#1#2#3#4{\setbox\z@\vbox{\let\bnf@li\bnfleftident\def\bnfleftident##1{\hbox{\bnf@li{##1}}}#4}%
#1\wd\z@\bnf@lhscap\linewidth\divide\bnf@lhscap\thr@@%
\ifdim#1>\bnf@lhscap#1\bnf@lhscap\fi\settowidth#2{\bnfdef}%
#3\linewidth\advance#3-#1\advance#3-#2\advance#3-6\tabcolsep}%
\gdef\bnftablestart#1#2#3#4{\par\bnf@widths#1#2#3{#4}\let\bnf@next\bnf@ltbegin%
\ifx\longtable\undefined\let\bnf@next\bnf@colbegin\fi%
\ifinner\let\bnf@next\bnf@colbegin\fi%
\ifnum\col@number>\@ne\let\bnf@next\bnf@colbegin\fi%
\if@twocolumn\let\bnf@next\bnf@colbegin\fi%
\bnf@next#1#2}%
\gdef\bnftableend{}%
\gdef\bnf@ltbegin#1#2{\global\let\bnftableend\bnf@ltend\begin{longtable}{lrl}}%
\gdef\bnf@ltend{\end{longtable}}%
\gdef\bnflhs#1{\setbox\bnf@lhsbox\hbox{#1}\ifdim\wd\bnf@lhsbox>\bnf@lhscap%
\expandafter\bnf@lhsbreak\else\box\bnf@lhsbox\expandafter\@gobble\fi{#1}}%
\gdef\bnf@lhspar#1{\hsize\bnf@lhscap\@parboxrestore\raggedright\noindent#1\par}%
\gdef\bnf@lhsbreak#1{\bnf@lhsfits{#1}\bnf@lhsvtop\bnf@lhsown{#1}}%
\gdef\bnf@lhsfits#1{\setbox\bnf@lhsbox\vbox{\hfuzz\maxdimen\hbadness\@M\bnf@lhspar{#1}%
\dimen@\z@\bnf@widest\global\bnf@lhswd\dimen@}%
\ifdim\bnf@lhswd>\bnf@lhscap\expandafter\@secondoftwo\else\expandafter\@firstoftwo\fi}%
\gdef\bnf@widest{\setbox\z@\lastbox\ifvoid\z@\else\setbox\z@\hbox{\unhbox\z@}%
\ifdim\wd\z@>\dimen@\dimen@\wd\z@\fi\unskip\unpenalty\expandafter\bnf@widest\fi}%
\gdef\bnf@lhsvtop#1{\vtop{\bnf@lhspar{#1}}}%
\gdef\bnf@lhsown#1{\rlap{#1}\\*}%
\gdef\bnf@colbegin#1#2{\global\let\bnftableend\bnf@colend\addvspace\bigskipamount%
\begingroup\let\bnf@l#1\let\bnf@m#2\bnf@colloop}%
\gdef\bnf@colend{\par\endgroup\addvspace\bigskipamount}%
\gdef\bnf@colloop{\@ifnextchar\bnftableend{}{\@ifnextchar\par\bnf@colpar{\@ifnextchar\noalign%
\bnf@colnoalign{\@ifnextchar\bnfputrule\bnf@colput\bnf@colrow}}}}%
\gdef\bnf@colpar\par{\bnf@colloop}%
\long\gdef\bnf@colnoalign\noalign#1{#1\bnf@colloop}%
\gdef\bnf@colput\bnfputrule#1#2{\bnf@rule{#1}{#2}\bnf@colrows}%
\long\gdef\bnf@colrows#1#2{\bnf@colloop#2}%
\long\gdef\bnf@colrow#1&#2&#3\\{\bnf@row{#1}{#2}{#3}\bnf@colloop}%
\long\gdef\bnf@row#1#2#3{\par\begingroup\let\bnflhs\@firstofone%
\let\minipage\bnf@gobbleopt\let\endminipage\relax%
\setbox\bnf@lhsbox\hbox{#1}\dimen@ii\z@%
\ifdim\wd\bnf@lhsbox>\bnf@lhscap\bnf@lhsfits{#1}{\setbox\bnf@lhsbox\vtop{\bnf@lhspar{#1}}%
\dimen@ii\dp\bnf@lhsbox\dp\bnf@lhsbox\z@}{\noindent#1\par\nobreak\setbox\bnf@lhsbox\hbox{}}\fi%
\noindent\@parboxrestore\raggedright\hangindent\dimexpr\bnf@l+\bnf@m+5\tabcolsep\relax\hangafter\@ne%
\hbox to\dimexpr\bnf@l+2\tabcolsep\relax{\hskip\tabcolsep\box\bnf@lhsbox\hss}%
\hbox to\dimexpr\bnf@m+2\tabcolsep\relax{\hss#2\hskip\tabcolsep}\hskip\tabcolsep#3\par%
\dimen@\dimexpr\dimen@ii-\dp\strutbox-\prevgraf\baselineskip+\baselineskip\relax%
\ifdim\dimen@>\z@\nobreak\vskip\dimen@\fi\endgroup}%
\gdef\bnf@gobbleopt[#1]#2{}%
\gdef\bnfruletable#1#2#3#4#5{\bnf@rule{#1}{#2}{\bnf@ruletable#3#4#5}}%
\long\gdef\bnf@ruletable#1#2#3#4#5{\par\addvspace\medskipamount\begingroup\let\bnftarget\@secondoftwo%
\bnf@widths#1#2#3{#4}\let\bnf@l#1\let\bnf@m#2\let\bnftableend\relax\bnf@colloop#5\bnftableend%
\par\endgroup\addvspace\medskipamount\bnf@ruleafter}%
\fi%
\endgroup%
)TEX";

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

\usepackage{iftex}
\ifPDFTeX
\usepackage[T1]{fontenc}
\usepackage{lmodern}
\fi
\usepackage{color}
\usepackage{hyperref}
\usepackage{longtable}
\usepackage{tabularx}
\usepackage{graphicx}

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
\gdef\bnflink#1#2{\ifx\hyperlink\undefined#2\else%
\@ifundefined{r@gramtab:#1}{\mbox{#2}}{\hyperlink{gramtab.#1}{\mbox{#2}}}\fi}%
\fi%
\ifx\bnftarget\undefined%
\gdef\bnftarget#1#2{\ifx\hypertarget\undefined\else\hypertarget{gramtab.#1}{}\fi#2\label{gramtab:#1}}%
\fi%
\ifx\bnfindexpage\undefined%
\gdef\bnfindexpage#1{\bnf@pagebox{\ifx\hyperlink\undefined\pageref{gramtab:#1}\else\pageref*{gramtab:#1}\fi}}%
\gdef\bnf@pagebox#1{\setbox\z@\hbox{000}\hbox to\wd\z@{\hss#1}}%
\fi%
\ifx\bnfindexentry\undefined%
\gdef\bnfindexentry#1#2{\par\noindent\hangindent=1em#2,\nobreak\ \bnflink{#1}{\bnfindexpage{#1}}\par}%
\fi%
\ifx\bnfindexsep\undefined%
\gdef\bnfindexsep{}%
\fi%
\ifx\bnfindexletter\undefined%
\gdef\bnfindexletter#1{\par\pagebreak[2]\medskip\noindent{\bfseries #1}\par\nobreak\smallskip}%
\fi%
\ifx\bnfindexother\undefined%
\gdef\bnfindexother{Symbols}%
\fi%
\ifx\bnfindexwidest\undefined%
\newbox\bnfindexbox%
\gdef\bnfindexwidest#1{\global\setbox\bnfindexbox\hbox{#1}}%
\fi%
\ifx\bnfindexstart\undefined%
\gdef\bnfindexstart{\bnf@indexstart{}{}}%
\fi%
\gdef\bnf@indexstart#1#2{\par\begingroup\raggedright\global\let\bnfindex@end\relax%
\def\bnfuse##1##2{##2\nobreak\ \bnflink{##1}{\bnfindexpage{##1}}}\let\bnf@pagebox\@firstofone%
\let\bnf@next\@secondoftwo\@ifundefined{multicols}{}{\ifnum\col@number=\@ne\if@twocolumn\else%
\ifinner\else\let\bnf@next\@firstoftwo\fi\fi\fi}%
\bnf@next{\begin{multicols}{2}[#1]\gdef\bnfindex@end{\end{multicols}}}{#1\par#2}}%
\ifx\bnfindexend\undefined%
\gdef\bnfindexend{\par\bnfindex@end\endgroup}%
\fi%
\ifx\bnftokenindexstart\undefined%
\gdef\bnftokenindexstart{\par\bigskip\bnf@indexstart{\noindent{\bfseries Tokens}}{\nobreak}}%
\fi%
\ifx\bnftokenindexend\undefined%
\gdef\bnftokenindexend{\bnfindexend}%
\fi%
\ifx\bnftokenentry\undefined%
\gdef\bnftokenentry#1#2{\par\noindent\hangindent=1em #1: #2\par}%
\fi%
\ifx\bnfuse\undefined%
\gdef\bnfuse#1#2{\bnflink{#1}{#2~\bnfindexpage{#1}}}%
\fi%
\ifx\bnfusesep\undefined%
\gdef\bnfusesep{, }%
\fi%
\ifx\bnfusedin\undefined%
\gdef\bnfusedin#1{{\footnotesize used in: #1}}%
\fi%
\ifx\bnfkeep\undefined%
\gdef\bnfkeep{\par\ifdim\lastskip=\z@\nobreak\else\skip@\lastskip\vskip-\skip@\nobreak\vskip\skip@\fi}%
\fi%
\ifx\bnfunused\undefined%
\gdef\bnfunused{{\footnotesize not used}}%
\fi%
\endgroup%
)TEX";

// The macros of the precedence table: a row is a paragraph whose first
// two columns are boxes, so that the table breaks across columns and pages
// and fits any line width.
constexpr std::string_view prec_preamble = R"TEX(\begingroup\makeatletter%
\ifx\bnfprecrow\undefined%
\gdef\bnfprecrow#1#2#3{\par\noindent\hangindent=12em\hangafter=1\relax%
\hbox to3em{\hfil#1}\hskip1em\hbox to8em{#2\hfil}{#3}\par}%
\fi%
\ifx\bnfprechead\undefined%
\gdef\bnfprechead{\bnfprecrow{\bfseries level}{\bfseries associativity}{\bfseries operators}}%
\fi%
\ifx\bnfprecstart\undefined%
\gdef\bnfprecstart{\par\medskip\begingroup\raggedright\bnfprechead}%
\fi%
\ifx\bnfprecend\undefined%
\gdef\bnfprecend{\par\endgroup}%
\fi%
\ifx\bnfprecsep\undefined%
\gdef\bnfprecsep{,\ }%
\fi%
\ifx\bnfprecleft\undefined%
\gdef\bnfprecleft{left}%
\fi%
\ifx\bnfprecright\undefined%
\gdef\bnfprecright{right}%
\fi%
\ifx\bnfprecnone\undefined%
\gdef\bnfprecnone{none}%
\fi%
\ifx\bnfprecdash\undefined%
\gdef\bnfprecdash{--}%
\fi%
\endgroup%
)TEX";

// The precedence table: one \bnfprecrow a declaration, the tightest first.
void write_precedence(SymbolForms& forms, const std::string& prefix,
                      const std::vector<PrecRow>& rows) {
  utils::Writer& out = forms.out();
  // By Assoc.
  static constexpr std::string_view assoc[] = {"\\bnfprecleft", "\\bnfprecright", "\\bnfprecnone",
                                               "\\bnfprecdash"};
  out << "\\newcommand{\\" << prefix << "ebnfprecedence}{\n\\bnfprecstart\n";
  for (const PrecRow& row : rows) {
    out << "\\bnfprecrow{" << static_cast<long long>(row.level) << "}{"
        << assoc[static_cast<int>(row.assoc)] << "}{";
    bool first = true;
    auto sep = [&] {
      if (!first) out << "\\bnfprecsep{}";
      first = false;
    };
    for (const PrecOperator& op : row.operators) {
      if (op.rules.empty()) {
        sep();
        forms.right(op.sym);
        continue;
      }
      for (const auto& rule : op.rules) {
        sep();
        for (std::size_t i = 0; i < rule.size(); ++i) {
          if (i > 0) out << ' ';
          forms.right(rule[i]);
        }
      }
    }
    out << "}\n";
  }
  out << "\\bnfprecend\n}\n";
}

bool letters_only(std::string_view s) {
  for (char c : s) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return !s.empty();
}

// The style macros that the files define or look for (\bnfdef, \bnftoken,
// ...), read off the macro texts: a group is never named after one.
const std::set<std::string, std::less<>>& style_macros() {
  static const std::set<std::string, std::less<>> names = [] {
    std::set<std::string, std::less<>> out;
    for (std::string_view text : {preamble, table_preamble, links_preamble, order_preamble,
                                  prec_preamble, rail_preamble}) {
      for (std::size_t at = text.find("\\bnf"); at != std::string_view::npos;
           at = text.find("\\bnf", at + 1)) {
        std::size_t end = at + 1;
        while (end < text.size() && letters_only(text.substr(end, 1))) ++end;
        out.emplace(text.substr(at + 1, end - at - 1));
      }
    }
    return out;
  }();
  return names;
}

}  // namespace

std::vector<std::string> group_commands(const std::vector<OutputGroup>& groups,
                                        const LatexOptions& options) {
  std::set<std::string, std::less<>> used{"ebnftable", "ebnfrule"};
  // The lengths of the tables.
  if (!options.rail) used.insert({"rulelhs", "rulemid", "rulerhs"});
  if (options.links) used.insert("ebnfindex");
  if (options.prec) used.insert("ebnfprecedence");
  // A name that the document has already cannot be defined again.
  auto taken = [&](const std::string& name) {
    std::string command = options.prefix + name;
    return latex_reserved(command) || style_macros().count(command) != 0;
  };
  auto ends = [&](const std::string& name) { return options.prefix.empty() && name.starts_with("end"); };
  for (const auto& g : groups) {
    if (letters_only(g.group_name)) used.insert(g.group_name);
  }
  std::vector<std::string> out;
  for (const auto& g : groups) {
    if (letters_only(g.group_name) && g.group_name != "ebnfrule" &&
        (options.rail || (g.group_name != "rulelhs" && g.group_name != "rulemid" &&
                          g.group_name != "rulerhs")) &&
        !(options.links && g.group_name == "ebnfindex") &&
        !(options.prec && g.group_name == "ebnfprecedence") &&
        !taken(g.group_name) && !ends(g.group_name)) {
      out.push_back(g.group_name);
      continue;
    }
    std::string name;
    for (char c : g.group_name) {
      if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) name.push_back(c);
    }
    // \newcommand makes no name that begins with "end".
    if (ends(name)) name[0] = 'E';
    while (name.empty() || used.count(name) != 0 || taken(name)) name.push_back('X');
    used.insert(name);
    out.push_back(name);
  }
  return out;
}

void to_latex(utils::Writer& out, const EbnfGrammar& g, display::Table& d,
              const std::vector<Sym>& symbols, const std::vector<OutputGroup>& groups,
              const std::vector<std::string>& commands, const LatexOptions& options,
              const std::vector<char>& unreachable, const std::vector<PrecRow>& precedence) {
  const std::string& p = options.prefix;
  SymbolForms forms(out, g, d, options.links, p);
  std::optional<Uses> uses;
  if (options.links) {
    std::vector<Sym> printed;
    for (const auto& group : groups) printed.insert(printed.end(), group.members.begin(), group.members.end());
    uses.emplace(forms, groups.empty() ? symbols : printed);
  }
  Uses* used_in = uses ? &*uses : nullptr;
  TableBody table(forms, p, used_in);
  RailBody rail(forms, p, used_in);
  // The helper macros are shared by the files of all grammars: the first
  // file input defines them.
  out << preamble;
  if (options.links) out << links_preamble;
  if (options.order) out << order_preamble;
  if (options.prec) out << prec_preamble;
  if (options.rail) {
    out << rail_preamble;
  } else {
    out << table_preamble;
    out << "\\newlength\\" << p << "rulelhs\n\\newlength\\" << p << "rulemid\n\\newlength\\" << p
        << "rulerhs\n";
  }
  auto body = [&](std::string_view command, const std::vector<Sym>& names) {
    std::string name = p + std::string(command);
    std::vector<Sym> reached, later;
    // Definitions without rows print nothing, wherever they stand.
    for (Sym s : names) {
      bool apart = s < unreachable.size() && unreachable[s] && g.has_row(s);
      (apart ? later : reached).push_back(s);
    }
    if (options.rail) {
      rail.group(name, reached, later);
    } else {
      table.group(name, reached, later);
    }
  };
  // The index comes last: the display forms it shows are those the tables
  // settled.
  // One definition where the document places it.
  auto rule_command = [&] {
    out << "\\newcommand{\\" << p << "ebnfrule}[1]{";
    if (options.rail) {
      out << "\\bnfrulerail{" << p << "}{#1}}\n";
    } else {
      out << "\\bnfruletable{" << p << "}{#1}\\" << p << "rulelhs\\" << p << "rulemid\\" << p
          << "rulerhs}\n";
    }
  };
  if (groups.empty()) {
    body("ebnftable", symbols);
    rule_command();
    if (options.prec) write_precedence(forms, p, precedence);
    if (uses) uses->write_index(symbols, p);
    return;
  }
  for (std::size_t i = 0; i < groups.size(); ++i) body(commands[i], groups[i].members);
  out << "\\newcommand{\\" << p << "ebnftable}{\n";
  for (std::size_t i = 0; i < groups.size(); ++i) {
    out << "\\paragraph{Ebnf group {\\it " << texify(groups[i].group_name) << "}}~\\\\\n"
        << "\\" << p << commands[i] << "\n\n";
  }
  out << "}\n";
  rule_command();
  if (options.prec) write_precedence(forms, p, precedence);
  if (uses) uses->write_index(symbols, p);
}

void make_latex_top(utils::Writer& out, std::string_view name, const LatexOptions& options) {
  std::string head(main_head);
  auto insert_after = [&](std::string_view line, std::string_view text) {
    head.insert(head.find(line) + line.size(), text);
  };
  // The diagrams draw their corners with pict2e.
  if (options.rail) insert_after("\\usepackage{longtable}\n", "\\usepackage{pict2e}\n");
  // Links as coloured text (the document may \hypersetup otherwise), and
  // the index in two columns.
  if (options.links) {
    insert_after("\\usepackage{hyperref}\n",
                 "\\hypersetup{colorlinks=true,linkcolor=blue}\n\\usepackage{multicol}\n");
  }
  out << head << name << "}\n\\" << options.prefix << "ebnftable\n\n";
  if (options.prec) out << "\\" << options.prefix << "ebnfprecedence\n\n";
  if (options.links) out << "\\newpage\n\\" << options.prefix << "ebnfindex\n\n";
  out << "\\end{document}\n";
}

}  // namespace ebnf
