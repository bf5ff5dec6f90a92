#include "latex_rail.hpp"

namespace ebnf {

// The macros of the diagrams. Each diagram is laid out by TeX, in the
// document's own fonts and at its own \linewidth: items are measured, a
// sequence too wide for its place wraps at that level with the rail
// leading back to the left, and a diagram that is one choice may break
// across pages between its rows. Rails and frames are rules; corners and
// the rounded ends of tokens are picture-mode \oval (exact with pict2e).
const std::string_view rail_preamble = R"TEX(\begingroup\makeatletter%
\ifx\bnfrailname\undefined%
\gdef\bnfrailname#1{\par\medskip\noindent#1\par\nobreak\@nobreaktrue}%
\fi%
\ifx\bnfrailfont\undefined%
\gdef\bnfrailfont{}%
\fi%
\ifx\bnfrailradius\undefined%
\gdef\bnfrailradius{.45em}%
\fi%
\ifx\bnfrailwidth\undefined%
\gdef\bnfrailwidth{.5pt}%
\fi%
\ifx\bnfrailgap\undefined%
\gdef\bnfrailgap{.7em}%
\fi%
\ifx\bnfrailvgap\undefined%
\gdef\bnfrailvgap{.35em}%
\fi%
\ifx\bnfrailtokenframe\undefined%
\gdef\bnfrailtokenframe{}%
\fi%
\ifx\bnfrailntframe\undefined%
\gdef\bnfrailntframe{}%
\fi%
\ifx\bnfrailpenalty\undefined%
\gdef\bnfrailpenalty{100}%
\fi%
\ifx\bnfrailtall\undefined%
\gdef\bnfrailtall{.2\textheight}%
\fi%
\ifx\bnfrailrowpenalty\undefined%
\gdef\bnfrailrowpenalty{50}%
\fi%
\endgroup%
\edef\bnfrailatcatcode{\the\catcode`\@}\catcode`\@=11 %
\ifx\bnfrail@engine\undefined
\let\bnfrail@engine\relax
\newdimen\bnfrail@r \newdimen\bnfrail@t \newdimen\bnfrail@g \newdimen\bnfrail@vg
\newdimen\bnfrail@avail \newdimen\bnfrail@drop \newdimen\bnfrail@px \newdimen\bnfrail@py
\newdimen\bnfrail@th \newdimen\bnfrail@td
\newdimen\bnfrail@x \newdimen\bnfrail@y \newdimen\bnfrail@w \newdimen\bnfrail@h \newdimen\bnfrail@d
\newdimen\bnfrail@e \newdimen\bnfrail@cap
\newbox\bnfrail@ret \newbox\bnfrail@items \newbox\bnfrail@tmp \newbox\bnfrail@line
\newbox\bnfrail@strips \newbox\bnfrail@pop \newbox\bnfrail@sep
\newbox\bnfrail@tl \newbox\bnfrail@tr \newbox\bnfrail@bl \newbox\bnfrail@br
\newcount\bnfrail@n \newcount\bnfrail@i \newcount\bnfrail@k \newcount\bnfrail@m
\newcount\bnfrail@j \newbox\bnfrail@rowbox
\expandafter\newif\csname ifbnfrail@top\endcsname
% -- drawing: a rail from (x,y) to the right; a rail from (x,y1) up to (x,y2);
% a box (or a quarter arc) with its reference point at (x,y).
\def\bnfrail@hr#1#2#3{\rlap{\kern\dimexpr#1\relax\raise\dimexpr#2\relax
  \hbox{\vrule\@width\dimexpr#3\relax\@height.5\bnfrail@t\@depth.5\bnfrail@t}}}
\def\bnfrail@vr#1#2#3{\rlap{\kern\dimexpr#1-.5\bnfrail@t\relax
  \vrule\@width\bnfrail@t\@height\dimexpr#3\relax\@depth\dimexpr\z@-(#2)\relax}}
\def\bnfrail@at#1#2#3{\rlap{\kern\dimexpr#2\relax\raise\dimexpr#3\relax\copy#1}}
\def\bnfrail@seg#1{\vrule\@width\dimexpr#1\relax\@height.5\bnfrail@t\@depth.5\bnfrail@t}
\def\bnfrail@mkarc#1#2{\setbox#1\hbox{\unitlength\p@\linethickness{\bnfrail@t}%
  \if#2l\bnfrailtokenframe\fi\if#2r\bnfrailtokenframe\fi
  \begin{picture}(0,0)\put(0,0){\oval(\strip@pt\dimen@,\strip@pt\dimen@)[#2]}\end{picture}}%
  \wd#1\z@\ht#1\z@\dp#1\z@}
% -- each diagram: sizes from the font it is set in
\def\bnfrail@setup{%
  \bnfrailfont
  \bnfrail@r=\bnfrailradius\relax \bnfrail@t=\bnfrailwidth\relax
  \bnfrail@g=\bnfrailgap\relax \bnfrail@vg=\bnfrailvgap\relax
  \bnfrail@px=.4em \bnfrail@py=.2em \bnfrail@th=.75em \bnfrail@td=.25em
  \dimen@=2\bnfrail@r
  \bnfrail@mkarc\bnfrail@tl{tl}\bnfrail@mkarc\bnfrail@tr{tr}%
  \bnfrail@mkarc\bnfrail@bl{bl}\bnfrail@mkarc\bnfrail@br{br}%
  \global\bnfrail@capy\m@ne\p@
  \let\bnfrail@emit\@gobble}
% -- items: #1 frame (r: rectangle, t: rounded ends), #2 what the whole box
% is wrapped in (a link), #3 the text
\def\bnfrail@item#1#2#3{%
  \setbox\bnfrail@tmp\hbox{#3}%
  \bnfrail@h=\ht\bnfrail@tmp \ifdim\bnfrail@h<\bnfrail@th \bnfrail@h=\bnfrail@th\fi
  \bnfrail@d=\dp\bnfrail@tmp \ifdim\bnfrail@d<\bnfrail@td \bnfrail@d=\bnfrail@td\fi
  \bnfrail@y=\dimexpr(\bnfrail@h+\bnfrail@d)/2+\bnfrail@py\relax % half the height
  \if#1t\bnfrail@x=\dimexpr\bnfrail@px+.5\bnfrail@y\relax\else\bnfrail@x=\bnfrail@px\fi
  \bnfrail@w=\dimexpr\wd\bnfrail@tmp+2\bnfrail@x\relax
  \setbox\bnfrail@tmp\hbox{%
    \if#1t%
      \bnfrail@caps
      {\bnfrailtokenframe
       \bnfrail@at\bnfrail@capl\bnfrail@y\z@ \bnfrail@at\bnfrail@capr{\bnfrail@w-\bnfrail@y}\z@
       \bnfrail@hr\bnfrail@y\bnfrail@y{\bnfrail@w-2\bnfrail@y}%
       \bnfrail@hr\bnfrail@y{-\bnfrail@y}{\bnfrail@w-2\bnfrail@y}}%
    \else
      {\bnfrailntframe
       \bnfrail@hr\z@\bnfrail@y\bnfrail@w \bnfrail@hr\z@{-\bnfrail@y}\bnfrail@w
       \bnfrail@vr\z@{-\bnfrail@y}\bnfrail@y \bnfrail@vr\bnfrail@w{-\bnfrail@y}\bnfrail@y}%
    \fi
    \kern\bnfrail@x\lower\dimexpr(\bnfrail@h-\bnfrail@d)/2\relax\box\bnfrail@tmp\kern\bnfrail@x}%
  \ht\bnfrail@tmp=\dimexpr\bnfrail@y+.5\bnfrail@t\relax \dp\bnfrail@tmp=\ht\bnfrail@tmp
  \global\setbox\bnfrail@ret\hbox{#2{\box\bnfrail@tmp}}\global\bnfrail@drop\z@}
% The rounded ends of tokens, drawn once for each height.
\newbox\bnfrail@capl \newbox\bnfrail@capr \newdimen\bnfrail@capy
\def\bnfrail@caps{\ifdim\bnfrail@y=\bnfrail@capy\else
  \global\bnfrail@capy\bnfrail@y \dimen@=2\bnfrail@y
  \bnfrail@mkarc\bnfrail@capl{l}\global\setbox\bnfrail@capl\box\bnfrail@capl
  \bnfrail@mkarc\bnfrail@capr{r}\global\setbox\bnfrail@capr\box\bnfrail@capr\fi}
\def\bnfrailt#1{\begingroup\bnfrail@item t{}{#1}\endgroup\bnfrail@emit{\bnfrailt{#1}}}
\def\bnfrailn#1#2{\begingroup\bnfrail@item r{#1}{#2}\endgroup\bnfrail@emit{\bnfrailn{#1}{#2}}}
% -- sequences: items built at their natural size, then set on lines;
% a sequence too wide for \bnfrail@avail wraps, the rail leading back to
% the left between its lines, and fills the width.
\def\bnfrail@w@#1{\csname bnfrail@w\number#1\endcsname}
\def\bnfrailseq#1{\begingroup\bnfrail@seq{#1}\endgroup\bnfrail@emit{\bnfrailseq{#1}}}
\def\bnfrail@seq#1{%
  % (a separator is drawn in reverse, the way the rail back runs; not the
  % sequences inside it)
  \let\bnfrail@thisreverse\bnfrail@reverse \let\bnfrail@reverse\relax
  \bnfrail@n\z@ \setbox\bnfrail@items\vbox{}%
  \def\bnfrail@emit##1{\advance\bnfrail@n\@ne
    \expandafter\def\csname bnfrail@s\number\bnfrail@n\endcsname{##1}%
    \expandafter\edef\csname bnfrail@w\number\bnfrail@n\endcsname{\the\wd\bnfrail@ret}%
    \bnfrail@ischoice##1\relax\@nil
    \expandafter\let\csname bnfrail@t\number\bnfrail@n\endcsname\relax
    \ifbnfrail@top\expandafter\ifx\csname bnfrail@k\number\bnfrail@n\endcsname\relax\else
      \ifdim\dimexpr\ht\bnfrail@ret+\dp\bnfrail@ret\relax>\bnfrailtall\relax
        \expandafter\let\csname bnfrail@t\number\bnfrail@n\endcsname\@empty\fi\fi\fi
    \setbox\bnfrail@items\vbox{\unvbox\bnfrail@items\prevdepth-\@m\p@\box\bnfrail@ret}}%
  \ifbnfrail@top\bnfrail@startmark\bnfrail@emit{}\fi
  \bnfrailfont#1%
  \ifbnfrail@top % the end mark stays with the last item
    \ifnum\bnfrail@n>\@ne
      \expandafter\edef\csname bnfrail@w\number\bnfrail@n\endcsname{\the\dimexpr
        \bnfrail@w@\bnfrail@n+\bnfrail@g+\bnfrail@endwd\relax}\fi
  \fi
  \let\bnfrail@emit\@gobble
  \ifnum\bnfrail@n=\z@ \global\setbox\bnfrail@ret\hbox{}\global\bnfrail@drop\z@
  \else\bnfrail@breaks\bnfrail@assemble\fi}
% A symbol wider than its line is named in the log.
\def\bnfrail@symbol#1#2\@nil{\ifx#1\bnfrailt\bnfrail@wide\else\ifx#1\bnfrailn\bnfrail@wide\fi\fi}
\def\bnfrail@wide{\typeout{Railroad diagram: a symbol wider than its line
  (\the\wd\bnfrail@pop\space for \the\bnfrail@avail) on input line \the\inputlineno}}
% \bnfrail@k<i> is defined where item i is a choice.
\def\bnfrail@ischoice#1#2\@nil{\ifx#1\bnfrailchoice
    \expandafter\let\csname bnfrail@k\number\bnfrail@n\endcsname\bnfrail@lastrows
  \else\expandafter\let\csname bnfrail@k\number\bnfrail@n\endcsname\relax\fi}
\def\bnfrail@lastrows{0}
% The lines: \bnfrail@b<i> is defined where item i begins a line (i > 1),
% \bnfrail@c<i> where item i is built again at that width.
\def\bnfrail@breaks{%
  % \bnfrail@r<i>: the width of items i..n on one line
  \bnfrail@i\bnfrail@n \bnfrail@w\z@
  \bnfrail@wrappedfalse
  \bnfrail@sums
  \ifdim\csname bnfrail@r1\endcsname>\bnfrail@avail\bnfrail@wrappedtrue\fi
  \ifbnfrail@wrapped
    \bnfrail@x\z@ \bnfrail@i\z@ \bnfrail@firsttrue \bnfrail@wrapnext
  \fi}
\expandafter\newif\csname ifbnfrail@first\endcsname
\def\bnfrail@sums{%
  \ifnum\bnfrail@i>\z@
    \ifnum\bnfrail@i<\bnfrail@n\advance\bnfrail@w\bnfrail@g\fi
    \advance\bnfrail@w\bnfrail@w@\bnfrail@i\relax
    \expandafter\edef\csname bnfrail@r\number\bnfrail@i\endcsname{\the\bnfrail@w}%
    \expandafter\let\csname bnfrail@b\number\bnfrail@i\endcsname\relax
    \expandafter\let\csname bnfrail@c\number\bnfrail@i\endcsname\relax
    \ifnum\bnfrail@i<\bnfrail@n % a tall choice ends its line
      \expandafter\ifx\csname bnfrail@t\number\bnfrail@i\endcsname\@empty\bnfrail@wrappedtrue\fi\fi
    \advance\bnfrail@i\m@ne \expandafter\bnfrail@sums\fi}
\def\bnfrail@wrapnext{%
  \ifnum\bnfrail@i<\bnfrail@n \advance\bnfrail@i\@ne \bnfrail@wrapitem
    \expandafter\bnfrail@wrapnext\fi}
\def\bnfrail@gap{\ifdim\bnfrail@x>\z@\bnfrail@g\else\z@\fi}
\def\bnfrail@wrapitem{%
  \bnfrail@w=\bnfrail@w@\bnfrail@i\relax
  \bnfrail@tallfalse
  \ifnum\bnfrail@i<\bnfrail@n
    \expandafter\ifx\csname bnfrail@t\number\bnfrail@i\endcsname\@empty\bnfrail@talltrue\fi\fi
  \ifbnfrail@tall\bnfrail@tallitem\else\bnfrail@plainitem\fi}
% A tall choice: the last item of its line, which ends with the turn.
\def\bnfrail@tallitem{%
  \bnfrail@cap=\dimexpr\bnfrail@avail-\bnfrail@r\ifbnfrail@first\else-\bnfrail@r\fi\relax
  \ifdim\dimexpr\bnfrail@x+\bnfrail@gap+\bnfrail@w\relax>\bnfrail@cap
    \bnfrail@canbreakfalse
    \ifdim\bnfrail@x>\z@\bnfrail@canbreaktrue\fi
    \ifbnfrail@top\ifbnfrail@first\ifnum\bnfrail@i=\tw@\bnfrail@canbreakfalse\fi\fi\fi
    \ifbnfrail@canbreak
      \expandafter\let\csname bnfrail@b\number\bnfrail@i\endcsname\@empty
      \bnfrail@firstfalse \bnfrail@x\z@ \bnfrail@cap=\dimexpr\bnfrail@avail-2\bnfrail@r\relax
    \fi
    \ifdim\dimexpr\bnfrail@x+\bnfrail@gap+\bnfrail@w\relax>\bnfrail@cap
      \expandafter\edef\csname bnfrail@c\number\bnfrail@i\endcsname{\the\dimexpr
        \bnfrail@cap-\bnfrail@x-\bnfrail@gap\relax}\fi
  \fi
  \expandafter\let\csname bnfrail@b\number\numexpr\bnfrail@i+1\endcsname\@empty
  \bnfrail@firstfalse \bnfrail@x\z@}
\def\bnfrail@plainitem{%
  % the final cap of this line: the whole width less the indent
  \bnfrail@cap=\dimexpr\bnfrail@avail\ifbnfrail@first\else-\bnfrail@r\fi\relax
  \ifdim\dimexpr\bnfrail@x+\bnfrail@gap+\csname bnfrail@r\number\bnfrail@i\endcsname\relax
      >\bnfrail@cap
    \advance\bnfrail@cap-\bnfrail@r % room for the turn at the end
    \ifdim\dimexpr\bnfrail@x+\bnfrail@gap+\bnfrail@w\relax>\bnfrail@cap
      \bnfrail@canbreakfalse
      \ifdim\bnfrail@x>\z@\bnfrail@canbreaktrue\fi
      % (a line never holds the start mark alone)
      \ifbnfrail@top\ifbnfrail@first\ifnum\bnfrail@i=\tw@\bnfrail@canbreakfalse\fi\fi\fi
      \ifbnfrail@canbreak % a new line
        \expandafter\let\csname bnfrail@b\number\bnfrail@i\endcsname\@empty
        \bnfrail@firstfalse \bnfrail@x\z@
        \bnfrail@cap=\dimexpr\bnfrail@avail-2\bnfrail@r\relax
        \ifdim\csname bnfrail@r\number\bnfrail@i\endcsname>\dimexpr\bnfrail@avail-\bnfrail@r\relax
        \else\bnfrail@cap=\dimexpr\bnfrail@avail-\bnfrail@r\relax\fi
      \fi
      \ifnum\bnfrail@i=\bnfrail@n % the last item ends the line: no turn
        \bnfrail@cap=\dimexpr\bnfrail@avail\ifbnfrail@first\else-\bnfrail@r\fi\relax\fi
      \ifdim\dimexpr\bnfrail@x+\bnfrail@gap+\bnfrail@w\relax>\bnfrail@cap
        \bnfrail@w=\dimexpr\bnfrail@cap-\bnfrail@x-\bnfrail@gap\relax
        \ifnum\bnfrail@i=\bnfrail@n\ifbnfrail@top\advance\bnfrail@w-\bnfrail@endwd
          \advance\bnfrail@w-\bnfrail@g\fi\fi
        \expandafter\edef\csname bnfrail@c\number\bnfrail@i\endcsname{\the\bnfrail@w}%
      \fi
    \fi
    \advance\bnfrail@x\dimexpr\bnfrail@gap+\bnfrail@w\relax
  \else % the rest ends this line
    \bnfrail@i=\bnfrail@n
  \fi}
\expandafter\newif\csname ifbnfrail@canbreak\endcsname
% The lines, from the last item back: each finished line becomes a strip.
\def\bnfrail@assemble{%
  \bnfrail@i\bnfrail@n \bnfrail@k\z@ % strips so far
  \setbox\bnfrail@line\hbox{}\setbox\bnfrail@strips\vbox{}%
  \ifbnfrail@top\setbox\bnfrail@line\hbox{\bnfrail@endmark}\fi
  \bnfrail@linestarttrue
  \bnfrail@popnext
  \ifbnfrail@top\else
    \ifbnfrail@wrapped
      \global\setbox\bnfrail@ret\vtop{\unvbox\bnfrail@strips}%
      \global\bnfrail@drop=\dimexpr\dp\bnfrail@ret-\bnfrail@d@last\relax
    \else
      \setbox\bnfrail@strips\vbox{\unvbox\bnfrail@strips\global\setbox\bnfrail@ret\lastbox}%
      \global\bnfrail@drop\z@
    \fi
  \fi}
\expandafter\newif\csname ifbnfrail@wrapped\endcsname \expandafter\newif\csname ifbnfrail@linestart\endcsname \expandafter\newif\csname ifbnfrail@tall\endcsname
\def\bnfrail@popnext{%
  \ifnum\bnfrail@i>\z@
    \setbox\bnfrail@items\vbox{\unvbox\bnfrail@items\global\setbox\bnfrail@pop\lastbox}%
    \expandafter\ifx\csname bnfrail@c\number\bnfrail@i\endcsname\relax\else
      \begingroup \bnfrail@avail=\csname bnfrail@c\number\bnfrail@i\endcsname\relax
        \bnfrail@topfalse\let\bnfrail@emit\@gobble
        \csname bnfrail@s\number\bnfrail@i\endcsname
        \global\setbox\bnfrail@pop\box\bnfrail@ret
        \ifdim\wd\bnfrail@pop>\dimexpr\bnfrail@avail+\p@\relax
          \expandafter\expandafter\expandafter\bnfrail@symbol
            \csname bnfrail@s\number\bnfrail@i\endcsname\relax\@nil
        \fi
      \endgroup
    \fi
    % A choice that ends a line of a diagram: its rows below the first
    % become strips of their own, so that it may break across pages.
    \ifbnfrail@linestart\bnfrail@m\z@
      \ifbnfrail@top\expandafter\ifx\csname bnfrail@k\number\bnfrail@i\endcsname\relax\else
        \setbox\bnfrail@rowbox\vbox{\unvbox\bnfrail@pop}\bnfrail@rowsplit
      \fi\fi
    \fi
    \bnfrail@linestartfalse
    \ifx\bnfrail@thisreverse\@empty
      \setbox\bnfrail@line\hbox{\unhbox\bnfrail@line\ifdim\wd\bnfrail@line>\z@\bnfrail@seg\bnfrail@g\fi
        \box\bnfrail@pop}%
    \else
      \setbox\bnfrail@line\hbox{\box\bnfrail@pop\ifdim\wd\bnfrail@line>\z@\bnfrail@seg\bnfrail@g\fi
        \unhbox\bnfrail@line}%
    \fi
    \ifnum\bnfrail@i=\@ne \bnfrail@strip\else
      \expandafter\ifx\csname bnfrail@b\number\bnfrail@i\endcsname\@empty\bnfrail@strip\fi\fi
    \advance\bnfrail@i\m@ne
    \expandafter\bnfrail@popnext
  \fi}
% The rows of the choice in \bnfrail@rows: the first to \bnfrail@pop, the
% others stay, \bnfrail@m of them.
\def\bnfrail@rowsplit{%
  \bnfrail@m=\numexpr\csname bnfrail@k\number\bnfrail@i\endcsname-1\relax
  \setbox\bnfrail@tmp\vbox{}\bnfrail@j\z@
  \loop\ifnum\bnfrail@j<\bnfrail@m
    \setbox\bnfrail@rowbox\vbox{\unvbox\bnfrail@rowbox\global\setbox\bnfrail@pop\lastbox}%
    \setbox\bnfrail@tmp\vbox{\box\bnfrail@pop\unvbox\bnfrail@tmp}\advance\bnfrail@j\@ne
  \repeat
  \setbox\bnfrail@rowbox\vbox{\unvbox\bnfrail@rowbox\global\setbox\bnfrail@pop\lastbox}%
  \setbox\bnfrail@rowbox\box\bnfrail@tmp}
% The rows below the first, each a strip at \bnfrail@x, after the line;
% a break between rows leaves two rows at least on either side.
\def\bnfrail@rowstrips{\bnfrail@j\z@
  \setbox\bnfrail@tmp\vbox{}%
  \loop\ifnum\bnfrail@j<\bnfrail@m
    \setbox\bnfrail@rowbox\vbox{\unvbox\bnfrail@rowbox\global\setbox\bnfrail@pop\lastbox}%
    \setbox\bnfrail@tmp\vbox{%
      \ifnum\bnfrail@j>\z@\ifnum\bnfrail@j>\@ne\penalty\bnfrailrowpenalty\else\penalty\@M\fi\fi
      \ifnum\bnfrail@k>\z@\bnfrail@rowwrap\fi
      \hbox to\linewidth{\kern\bnfrail@x\box\bnfrail@pop\hfil}\unvbox\bnfrail@tmp}%
    \advance\bnfrail@j\@ne
  \repeat
  \setbox\bnfrail@strips\vbox{\penalty\@M\unvbox\bnfrail@tmp
    \ifnum\bnfrail@k>\z@\penalty\bnfrailpenalty\fi\unvbox\bnfrail@strips}}
% A row of a choice that ends a line that wraps: the rail down at the
% right passes it, and after the last row leads back to the left.
\def\bnfrail@rowwrap{%
  \bnfrail@h=\ht\bnfrail@pop \bnfrail@d=\dp\bnfrail@pop
  \bnfrail@y=\dimexpr\z@-\bnfrail@d-\bnfrail@vg\relax
  \setbox\bnfrail@pop\hbox{%
    \ifnum\bnfrail@j=\z@
      \bnfrail@vr{\bnfrail@avail-\bnfrail@x}{\bnfrail@y+\bnfrail@r}\bnfrail@h
      \bnfrail@at\bnfrail@br{\bnfrail@avail-\bnfrail@x-\bnfrail@r}{\bnfrail@y+\bnfrail@r}%
      \bnfrail@hr{\bnfrail@r-\bnfrail@x}\bnfrail@y{\bnfrail@avail-2\bnfrail@r}%
      \bnfrail@at\bnfrail@tl{\bnfrail@r-\bnfrail@x}{\bnfrail@y-\bnfrail@r}%
      \bnfrail@vr{-\bnfrail@x}{\bnfrail@y-\bnfrail@r-\bnfrail@r}{\bnfrail@y-\bnfrail@r}%
    \else
      \bnfrail@vr{\bnfrail@avail-\bnfrail@x}{-\bnfrail@d}\bnfrail@h
    \fi
    \box\bnfrail@pop}%
  \ht\bnfrail@pop\bnfrail@h
  \ifnum\bnfrail@j=\z@\dp\bnfrail@pop=\dimexpr\bnfrail@d+\bnfrail@vg+\bnfrail@r\relax
  \else\dp\bnfrail@pop\bnfrail@d\fi}
% A line made a strip: with the rails to the line before and after it.
\def\bnfrail@strip{%
  \bnfrail@h=\ht\bnfrail@line \bnfrail@d=\dp\bnfrail@line \bnfrail@w=\wd\bnfrail@line
  \ifnum\bnfrail@i=\@ne\bnfrail@x\z@\else\bnfrail@x\bnfrail@r\fi
  \ifnum\bnfrail@k>\z@ % not the last line
    \bnfrail@y=\dimexpr\z@-\bnfrail@d-\bnfrail@vg\relax % the rail back
    \bnfrail@e=\dimexpr\bnfrail@d+\bnfrail@vg+\bnfrail@r\relax % the depth
    \ifnum\bnfrail@m>\z@\bnfrail@e=\bnfrail@d\fi % (the rows below lead it back)
  \else
    \bnfrail@e=\bnfrail@d
  \fi
  \ifnum\bnfrail@i>\@ne\bnfrail@h=\dimexpr\bnfrail@h+\bnfrail@vg\relax
    \ifdim\bnfrail@h<\bnfrail@r\bnfrail@h\bnfrail@r\fi\fi
  \setbox\bnfrail@line\hbox{%
    \ifnum\bnfrail@i>\@ne
      \bnfrail@vr\z@\bnfrail@r\bnfrail@h \bnfrail@at\bnfrail@bl\bnfrail@r\bnfrail@r
    \fi
    \ifnum\bnfrail@k>\z@
      \bnfrail@hr{\bnfrail@x+\bnfrail@w}\z@{\bnfrail@avail-\bnfrail@r-\bnfrail@x-\bnfrail@w}%
      \bnfrail@at\bnfrail@tr{\bnfrail@avail-\bnfrail@r}{-\bnfrail@r}%
      \ifnum\bnfrail@m>\z@ \bnfrail@vr\bnfrail@avail{-\bnfrail@e}{-\bnfrail@r}%
      \else
        \bnfrail@vr\bnfrail@avail{\bnfrail@y+\bnfrail@r}{-\bnfrail@r}%
        \bnfrail@at\bnfrail@br{\bnfrail@avail-\bnfrail@r}{\bnfrail@y+\bnfrail@r}%
        \bnfrail@hr\bnfrail@r\bnfrail@y{\bnfrail@avail-2\bnfrail@r}%
        \bnfrail@at\bnfrail@tl\bnfrail@r{\bnfrail@y-\bnfrail@r}%
        \bnfrail@vr\z@{-\bnfrail@e}{\bnfrail@y-\bnfrail@r}%
      \fi
    \else\ifbnfrail@top\else\ifbnfrail@wrapped
      \bnfrail@hr{\bnfrail@x+\bnfrail@w}\z@{\bnfrail@avail-\bnfrail@x-\bnfrail@w}%
    \fi\fi\fi
    \kern\bnfrail@x\box\bnfrail@line}%
  \ifbnfrail@wrapped\ifnum\bnfrail@k>\z@\wd\bnfrail@line=\bnfrail@avail\else
    \ifbnfrail@top\else\wd\bnfrail@line=\bnfrail@avail\fi\fi\fi
  \ht\bnfrail@line=\bnfrail@h \dp\bnfrail@line=\bnfrail@e
  \ifnum\bnfrail@k=\z@\global\bnfrail@d@last=\bnfrail@e\fi
  \ifbnfrail@top
    \ifnum\bnfrail@m>\z@
      \bnfrail@x=\dimexpr\bnfrail@x+\bnfrail@w-\wd\bnfrail@rowbox\relax
      \ifnum\bnfrail@k=\z@\advance\bnfrail@x-\dimexpr\bnfrail@g+\bnfrail@endwd\relax\fi
      \bnfrail@rowstrips
    \fi
    \setbox\bnfrail@line\hbox to\linewidth{\box\bnfrail@line\hfil}%
    \setbox\bnfrail@strips\vbox{\box\bnfrail@line
      \ifnum\bnfrail@k>\z@\ifnum\bnfrail@m=\z@\penalty\bnfrailpenalty\fi\fi\unvbox\bnfrail@strips}%
  \else
    \setbox\bnfrail@strips\vbox{\box\bnfrail@line\unvbox\bnfrail@strips}%
  \fi
  \setbox\bnfrail@line\hbox{}\advance\bnfrail@k\@ne \bnfrail@linestarttrue}
\newdimen\bnfrail@d@last
% -- the marks at both ends of a diagram
\def\bnfrail@mark{\hbox{\bnfrail@vr\z@{-.45em}{.45em}\bnfrail@vr{.25em}{-.45em}{.45em}%
  \bnfrail@hr\z@\z@{.25em}\kern.25em}}
\def\bnfrail@startmark{\setbox\bnfrail@ret\bnfrail@mark}
\def\bnfrail@endmark{\bnfrail@mark}
\def\bnfrail@endwd{.25em}
% -- a choice: one row per path, left-aligned, each a strip with the pieces
% of the rails beside it; \bnfrail@w is its width.
\def\bnfrailchoice#1{\begingroup\bnfrail@choice{#1}%
  \global\setbox\bnfrail@ret\vtop{\unvbox\bnfrail@strips}\global\bnfrail@drop\z@
  \xdef\bnfrail@lastrows{\the\bnfrail@n}%
  \endgroup\bnfrail@emit{\bnfrailchoice{#1}}}
\def\bnfrail@choice#1{%
  \bnfrail@n\z@ \setbox\bnfrail@items\vbox{}\bnfrail@w\z@
  \advance\bnfrail@avail-4\bnfrail@r
  \def\bnfrailalt##1{\begingroup\bnfrail@topfalse\bnfrail@seq{##1}\endgroup
    \advance\bnfrail@n\@ne
    \expandafter\edef\csname bnfrail@d\number\bnfrail@n\endcsname{\the\bnfrail@drop}%
    \ifdim\wd\bnfrail@ret>\bnfrail@w\bnfrail@w=\wd\bnfrail@ret\fi
    \setbox\bnfrail@items\vbox{\unvbox\bnfrail@items\prevdepth-\@m\p@\box\bnfrail@ret}}%
  #1%
  \bnfrail@w=\dimexpr\bnfrail@w+4\bnfrail@r\relax
  \setbox\bnfrail@strips\vbox{}\bnfrail@i\bnfrail@n
  \bnfrail@rows}
\def\bnfrail@rows{%
  \ifnum\bnfrail@i>\z@
    \setbox\bnfrail@items\vbox{\unvbox\bnfrail@items\global\setbox\bnfrail@pop\lastbox}%
    \bnfrail@row
    \advance\bnfrail@i\m@ne
    \expandafter\bnfrail@rows
  \fi}
\def\bnfrail@row{%
  \bnfrail@e=\csname bnfrail@d\number\bnfrail@i\endcsname\relax % drop
  \bnfrail@h=\ht\bnfrail@pop \bnfrail@d=\dp\bnfrail@pop
  \ifnum\bnfrail@i>\@ne\ifdim\bnfrail@h<\bnfrail@r\bnfrail@h\bnfrail@r\fi\fi
  \ifnum\bnfrail@i<\bnfrail@n\advance\bnfrail@d\bnfrail@vg
    \ifdim\bnfrail@d<\bnfrail@r\bnfrail@d\bnfrail@r\fi\fi
  \bnfrail@x=\dimexpr\bnfrail@w-2\bnfrail@r\relax % where the right rail begins
  \setbox\bnfrail@line\hbox{%
    \ifnum\bnfrail@i=\@ne
      \bnfrail@hr\z@\z@{2\bnfrail@r}\bnfrail@at\bnfrail@tr\z@{-\bnfrail@r}%
      \bnfrail@vr\bnfrail@r{-\bnfrail@d}{-\bnfrail@r}%
      \bnfrail@at\bnfrail@tl\bnfrail@w{-\bnfrail@r}%
      \bnfrail@vr{\bnfrail@w-\bnfrail@r}{-\bnfrail@d}{-\bnfrail@r}%
      \ifdim\bnfrail@e=\z@ \bnfrail@hr{2\bnfrail@r+\wd\bnfrail@pop}\z@{\bnfrail@w-2\bnfrail@r-\wd\bnfrail@pop}%
      \else\bnfrail@hr{2\bnfrail@r+\wd\bnfrail@pop}{-\bnfrail@e}{\bnfrail@x-2\bnfrail@r-\wd\bnfrail@pop}%
        \bnfrail@at\bnfrail@br\bnfrail@x{\bnfrail@r-\bnfrail@e}\fi
    \else
      \bnfrail@at\bnfrail@bl{2\bnfrail@r}\bnfrail@r
      \bnfrail@vr\bnfrail@r{\ifnum\bnfrail@i=\bnfrail@n\bnfrail@r\else-\bnfrail@d\fi}\bnfrail@h
      \bnfrail@hr{2\bnfrail@r+\wd\bnfrail@pop}{-\bnfrail@e}{\bnfrail@x-2\bnfrail@r-\wd\bnfrail@pop}%
      \bnfrail@at\bnfrail@br\bnfrail@x{\bnfrail@r-\bnfrail@e}%
      \bnfrail@vr{\bnfrail@w-\bnfrail@r}{\ifnum\bnfrail@i=\bnfrail@n\bnfrail@r-\bnfrail@e\else-\bnfrail@d\fi}\bnfrail@h
    \fi
    \kern2\bnfrail@r\box\bnfrail@pop}%
  \wd\bnfrail@line\bnfrail@w \ht\bnfrail@line\bnfrail@h \dp\bnfrail@line\bnfrail@d
  \setbox\bnfrail@strips\vbox{\box\bnfrail@line\unvbox\bnfrail@strips}}
% -- a loop: the body on the line, the separator on the rail back under
% it, in reverse order. A separator too wide for the place is drawn as
% "x { s x }": the body, then an optional loop of separator and body.
\def\bnfrailloop#1#2{\begingroup\bnfrail@loop{#1}{#2}\endgroup\bnfrail@emit{\bnfrailloop{#1}{#2}}}
\def\bnfrail@loop#1#2{%
  \begingroup\bnfrail@topfalse\bnfrail@avail\maxdimen\let\bnfrail@reverse\@empty
    \bnfrail@seq{#2}\endgroup
  \setbox\bnfrail@sep\box\bnfrail@ret
  \ifdim\wd\bnfrail@sep>\dimexpr\bnfrail@avail-4\bnfrail@r\relax
    \bnfrail@topfalse\bnfrail@seq{#1\bnfrailchoice{\bnfrailalt{}\bnfrailalt{\bnfrailloop{#2#1}{}}}}%
  \else\bnfrail@loopdraw{#1}\fi}
\def\bnfrail@loopdraw#1{%
  \begingroup\bnfrail@topfalse\advance\bnfrail@avail-4\bnfrail@r\bnfrail@seq{#1}\endgroup
  \bnfrail@e=\bnfrail@drop
  \bnfrail@w=\wd\bnfrail@ret \ifdim\wd\bnfrail@sep>\bnfrail@w\bnfrail@w=\wd\bnfrail@sep\fi
  % the rail back
  \bnfrail@y=\dimexpr\z@-\dp\bnfrail@ret-\bnfrail@vg-\ht\bnfrail@sep\relax
  \ifdim\bnfrail@y>\dimexpr\z@-\bnfrail@e-2\bnfrail@r\relax\bnfrail@y=\dimexpr\z@-\bnfrail@e-2\bnfrail@r\relax\fi
  \bnfrail@x=\dimexpr2\bnfrail@r+\bnfrail@w\relax % where the body's part ends
  \bnfrail@h=\dimexpr(\bnfrail@w-\wd\bnfrail@sep)/2\relax % before the separator
  \bnfrail@d=\dp\bnfrail@sep \ifdim\bnfrail@d<\bnfrail@r\bnfrail@d=\bnfrail@r\fi
  \setbox\bnfrail@line\hbox{%
    \bnfrail@hr\z@\z@{2\bnfrail@r}%
    \bnfrail@at\bnfrail@tl{2\bnfrail@r}{-\bnfrail@r}\bnfrail@at\bnfrail@bl{2\bnfrail@r}{\bnfrail@y+\bnfrail@r}%
    \bnfrail@vr\bnfrail@r{\bnfrail@y+\bnfrail@r}{-\bnfrail@r}%
    \bnfrail@hr{2\bnfrail@r}\bnfrail@y\bnfrail@h
    \bnfrail@hr{2\bnfrail@r+\bnfrail@h+\wd\bnfrail@sep}\bnfrail@y\bnfrail@h
    \bnfrail@at\bnfrail@br\bnfrail@x{\bnfrail@y+\bnfrail@r}%
    \bnfrail@hr{2\bnfrail@r+\wd\bnfrail@ret}{-\bnfrail@e}{\bnfrail@w-\wd\bnfrail@ret}%
    \ifdim\bnfrail@e=\z@
      \bnfrail@hr\bnfrail@x\z@{2\bnfrail@r}\bnfrail@at\bnfrail@tr\bnfrail@x{-\bnfrail@r}%
    \else
      \bnfrail@at\bnfrail@tl{\bnfrail@x+2\bnfrail@r}{-\bnfrail@r}%
      \bnfrail@at\bnfrail@br\bnfrail@x{\bnfrail@r-\bnfrail@e}\bnfrail@at\bnfrail@tr\bnfrail@x{-\bnfrail@r-\bnfrail@e}%
    \fi
    \bnfrail@vr{\bnfrail@x+\bnfrail@r}{\bnfrail@y+\bnfrail@r}{-\bnfrail@r}%
    \rlap{\kern2\bnfrail@r\box\bnfrail@ret}% (the body first, as it is read)
    \rlap{\kern\dimexpr2\bnfrail@r+\bnfrail@h\relax\raise\bnfrail@y\box\bnfrail@sep}}%
  \wd\bnfrail@line=\dimexpr\bnfrail@x+2\bnfrail@r\relax
  \dp\bnfrail@line=\dimexpr\bnfrail@d-\bnfrail@y\relax
  \global\setbox\bnfrail@ret\box\bnfrail@line \global\bnfrail@drop\z@}
% -- a diagram, and a diagram that is one choice (its rows may break
% across pages)
\def\bnfraildiagram#1{\par\begingroup\bnfrail@setup
  \bnfrail@avail\linewidth \bnfrail@toptrue \bnfrail@seq{#1}\bnfrail@output\endgroup}
\def\bnfrailchoicediagram#1{\par\begingroup\bnfrail@setup
  \setbox\bnfrail@tmp\bnfrail@mark
  \bnfrail@avail=\dimexpr\linewidth-2\wd\bnfrail@tmp-2\bnfrail@g\relax \bnfrail@toptrue
  \bnfrail@choice{#1}%
  \bnfrail@k\z@
  \setbox\bnfrail@items\vbox{}%
  \bnfrail@split
  \setbox\bnfrail@strips\box\bnfrail@items
  \bnfrail@output\endgroup}
\def\bnfrail@split{%
  \ifnum\bnfrail@n>\z@
    \setbox\bnfrail@strips\vbox{\unvbox\bnfrail@strips\global\setbox\bnfrail@pop\lastbox}%
    \ifnum\bnfrail@n=\@ne
      \setbox\bnfrail@pop\hbox{\copy\bnfrail@tmp\bnfrail@seg\bnfrail@g\box\bnfrail@pop
        \bnfrail@seg\bnfrail@g\copy\bnfrail@tmp}%
    \else
      \setbox\bnfrail@pop\hbox{\kern\dimexpr\wd\bnfrail@tmp+\bnfrail@g\relax\box\bnfrail@pop}%
    \fi
    \setbox\bnfrail@items\vbox{\hbox to\linewidth{\box\bnfrail@pop\hfil}%
      \ifnum\bnfrail@k>\z@
        \ifnum\bnfrail@n>\@ne\ifnum\bnfrail@k>\@ne\penalty\bnfrailrowpenalty\else\penalty\@M\fi
        \else\penalty\@M\fi
      \fi
      \unvbox\bnfrail@items}%
    \advance\bnfrail@n\m@ne \advance\bnfrail@k\@ne
    \expandafter\bnfrail@split
  \fi}
\def\bnfrail@output{\vskip.5\baselineskip\nointerlineskip\unvbox\bnfrail@strips
  \vskip.5\baselineskip\prevdepth\z@}
\fi
\catcode`\@=\bnfrailatcatcode\relax
)TEX";

}  // namespace ebnf
