# -m: banner, option listing and the plain manual on standard error; later words are never read.
=== args
-m
-bogus
=== stdout
=== stderr
-------------------------------------
   gramtab version 3.0-r4dcb390 
             Short Manual            
       Jun 2012 (rev May 2014)       
    written by the gramtab authors   
See the README of the gramtab sources
-------------------------------------

  -m       :  print a short manual
  -md       :  same in markdow format
  -t <file>:  load token def file
  -o <file>:  set out file (default infile.tex)
  -os       :  write output to stdout
  --       :  read input from stdin
  -main    :  gen a sample main latex file)
  -testl   :  dump the yacc tokens and stop
  -testy   :  dump the yacc grammar and stop
  -testg   :  dump the ebnf grammar and stop
  -version :  print version and stop
  -v :  set verbose mode
  -dbg {main}: set debug flag
  -links   :  link each symbol to its definition, and define \ebnfindex
  -a       :  show tokens as their %token aliases
  -rail    :  draw railroad diagrams instead of tables
  -tokens  :  show every symbol without a definition as a token
  -prefix <name>:  prefix the commands that the file defines with name
  -order   :  print definitions from the start symbol down
  -lex <file>:  show tokens as the scanner file spells them
  -testt   :  print the tokens' display texts as a token file and stop
  -noerror :  leave out the rules that use the error token
  -simplify:  rewrite the EBNF as a reader would write it
  -check   :  report what looks wrong in the grammar and the token file, and stop
  -prec    :  also typeset the operator precedence table
  -p <file>:  take print modes and groups of named definitions from file
  -help  Display this list of options
  --help  Display this list of options

Tokens file

   Must contain one token definition per line:

``TOKEN_ID     "token value"``

   The "token value" is the string as it appears in actual programs, e.g.:

      TK_WHILE     while
      TK_OPENPAR   (
      TK_GTE       >=


   The default is to treat and display tokens as literal strings. Since version 2.1, 
   it is possible to (re)define tokens that are treated and displayed like
   non-terminal symbols, e.g.:


      TK_IDENT  <identifier>
      TK_INTEGER  <integer constant>


Latex customization

   The following commands can be defined:


   \newcommand{\bnftoken}[1]{...}       token display  dflt: {\bfseries\ttfamily #1}
   \newcommand{\bnfleftident}[1]{...}   rule (left)    dflt: {\itshape #1}
   \newcommand{\bnfrightident}[1]{...}  rule (right)   dflt: {\itshape #1}
   \newcommand{\bnfdef}{...}            eq symbol      dflt: {$::=$}
   \newcommand{\bnfor}{...}             or symbol      dflt: {$|$}
   \newcommand{\bnfopt}[1]{...}         optional part  dflt: \mbox{$\lbrack$} #1 $\rbrack$}
   \newcommand{\bnflist}[1]{...}        repeated part  dflt: \mbox{$\lbrace$} #1 $\rbrace$}
   \newcommand{\bnfgroup}[1]{...}       grouped part   dflt: \mbox{$($} #1 $)$}


Pragmas

   The input (yacc) file may contain pragmas:

      /* ebnf:<name>=<value> */

   Recognized pragmas are:
- `group`   see Output organization
- `print`   see Pretty print pragmas

Output organization

   Single Table

   The default is to generate a single table for the whole grammar.
   This table is not actually printed: the latex command \ebnftable
   is generated which, when called, prints the table.
   A typical Latex main program is:

     ...
     \begin{document}
     \input{the-latex-code-generated-by-the-tool}
     \section{This is my grammar}
     ...
     \ebnftable
     ...
     \end{document}
     ...


   Group tables

      If at least one pragma of the form ebnf:group=groupname is encountred,
   the generation is made in "group mode":
   - for each `ebnf:group=groupname pragma`, an individual table is defined
     that contains the definitions of all the left symbols appearing between
     this group pragma and the next group pragma (or the end of the grammar).
   - No text is output, instead, a Latex command  \groupname is defined
     that the user may call wherever he/she wants to print the table.
   A typical Latex main program is:

     ...
     \begin{document}
     \input{the-latex-code-generated-by-the-tool}
     \section{This is my grammar}
         \subsection{This is the group foo}
         ...
         \groupfoo

         \subsection{This is the group bar}
         ...
         \groupbar
     \end{document}
     ...


Pretty print pragmas

   Pragmas of the form ebnf:print=value modify the way rules are printed.
   Recognized values are:
   - `short` : the current left symbol definition will be printed on a single
     line (default is one line per choice)
   - `expand` : the current left symbol definition will be inlined
   - `ignore` : the current left symbol definition will be ignored

Input grammar

   The rules section is read as bison reads it, old and new syntax alike:
   `//` comments (they may carry pragmas too: `// ebnf:group=exprs`),
   `%empty` alternatives, named references such as `exp[left]`, type tags
   such as `<int>`, dashes in names (`if-stmt`), `%dprec`, `%merge`,
   `%expect` and `%expect-rr` in alternatives, a `;` after a definition
   that may be left out or repeated, grammar declarations (`%token`,
   `%type`, `%left`, ...) between definitions, each ended by `;`, and rules
   that begin on the line of the first `%%`. Actions and `%?{...}`
   predicates are read as C or C++ code: a brace inside a string, a
   character literal or a comment in them counts for nothing.

Token aliases (-a)

   With -a, the %token declarations of the grammar serve as a token file:
   each `%token NAME "alias"` (in the declarations section, or between
   definitions) acts as the line `NAME "alias"` of a token file, after the
   lines of the file given with -t, which thus wins where both name a
   token. So `%token AND "and"` shows AND as `and`. -a changes the EBNF and
   Latex output only, not -testl and -testy.

Links and index (-links)

   With -links, the left symbol of every row is a link target, every use
   of a symbol that has a row links to it (in every table, and inside
   expanded symbols), and the command \ebnfindex prints an index of those
   symbols, sorted without regard to case, with the pages of their rows.
   Links need the hyperref package; without it the file compiles all the
   same and the index shows page numbers only. These commands can be
   defined before the file is input:

   \newcommand{\bnflink}[2]{...}        a use linking to row #1
   \newcommand{\bnftarget}[2]{...}      the left symbol of row #1
   \newcommand{\bnfindexentry}[2]{...}  an index entry: name #2, row #1
   \newcommand{\bnfindexpage}[1]{...}   the page of row #1
   \newcommand{\bnfindexsep}{...}       between index entries
   \newcommand{\bnfindexstart}{...}     before the index
   \newcommand{\bnfindexend}{...}       after the index

   With -main too, the sample document prints the index after the tables.

Railroad diagrams (-rail)

   With -rail, the table commands print railroad diagrams instead: for
   every definition that would have a row, its left symbol
   (\bnfrailname{name}) and its diagram. A non-terminal stands in a
   rectangular box, any other symbol in a box with rounded ends; a choice
   stacks its paths below the first, an option is a choice with an empty
   path, a repetition loops back under its body, and a separated list
   x { s x } is one loop with s on the rail back. Symbols keep their
   \bnf... forms. TeX lays each diagram out at the \linewidth where it
   stands, in \bnfrailfont (empty by default): a sequence too wide for its
   place wraps at that level, and a long choice may break across pages
   between its rows. Corners are picture-mode \oval, exact when the
   document loads pict2e (-main does):

   \usepackage{pict2e}

   \bnfrailradius, \bnfrailwidth, \bnfrailgap, \bnfrailvgap,
   \bnfrailtokenframe, \bnfrailntframe, \bnfrailpenalty,
   \bnfrailrowpenalty and \bnfrailtall may be defined before the file is
   input to change the look.

Tokens (-tokens)

   Bison takes every symbol that has no definition in the grammar for a
   token. With -tokens, each such symbol is shown as a token of its own
   name (`\bnftoken{CREATE}`) in the tables, the diagrams and the index,
   unless the token file or an alias (-a) gives it a form: theirs wins.
   -testl, -testy and -testg do not change.

Several grammars in one document (-prefix)

   With -prefix NAME (letters only), every command and length that the
   file defines for its grammar begins with NAME: \NAMEebnftable, the
   group commands, \NAMEebnfindex, \NAMErulelhs, \NAMErulemid and
   \NAMErulerhs, and so do its link targets and labels. The files of
   several grammars, each made with its own prefix, can then be input into
   one document; each table command prints its own grammar and each link
   stays in its own grammar. The shared macros (\bnftoken, \bnfdef, ...,
   \bnfunderscore, ...) are defined only where the document has not
   defined them, so one set of style definitions serves all grammars. With
   -main, the sample document uses the prefixed commands.

   gramtab -links -prefix Lang lang.y
   gramtab -links -prefix Conf conf.y

   \input{lang.tex}
   \input{conf.tex}
   ...
   \section{The language}            \Langebnftable
   \section{The configuration file}  \Confebnftable


Top-down order (-order)

   With -order, the definitions are printed from the start symbol down:
   the symbol of the grammar's %start declaration (without one, the first
   definition), then, in the order of their first use, the definitions
   that the printed ones use, reading each as it is printed (an expanded
   symbol in its place); then the definitions that the start symbol cannot
   reach, in source order, after \bnfunreachable (a heading,
   "Unreachable definitions"). Inside output groups the order applies to
   each group, and the groups keep their order. -order changes the tables,
   the diagrams and -testg, not -testy. Where a symbol's form depends on
   the rows written before (a token that is also defined), the new order
   decides.

Uses and the index (-links)

   With -links, each definition's rows (or diagrams) are followed by its
   uses: \bnfusedin{...} lists the definitions that use it, as printed (a
   use inside an expanded symbol counts where the expansion stands), each
   \bnfuse{N}{name}, a link with the page of that definition, joined by
   \bnfusesep; a definition that nothing uses gets \bnfunused. \ebnfindex
   prints one entry a line, under a \bnfindexletter heading for each
   initial letter (\bnfindexother for the rest), in two columns when the
   document loads the multicol package (-main does); then, between
   \bnftokenindexstart and \bnftokenindexend, each token as the tables
   show it, \bnftokenentry{token}{uses}, with the definitions that use it.
   Each of these macros can be defined before the file is input. With
   -main, links are coloured text (\hypersetup, which the document may
   change).

Spellings from the scanner (-lex, -testt)

   -lex FILE (also -lex=FILE, and several times) reads the parser's
   scanner for the spelling of each token, and shows each token that
   gets one as a token of that text, as a token-file line would. FILE may
   be a flex or lex scanner (.l, .ll, .lex, .flex; its C sections are
   read as C), a gperf keyword list (.gperf), an re2c scanner (.re), the
   grammar itself (.y, .yy, .ypp: its C code after the rules) or a C or
   C++ source or header (any other name). A spelling is taken only where
   it is fixed: a scanner rule whose pattern matches one string ("if", <=,
   [;], {name} of such a string, (?i:select), 'abstract' in re2c;
   trailing context cut off) and whose action returns one token, however
   it returns it (a macro too, one that pastes its argument into the
   name, #define KW(x) return KW_##x); a table entry that pairs one string
   with one token ({ "if", IF }, PG_KEYWORD("abort", ABORT_P, ...),
   always, ..., K_always; not a function's arguments, printf("%d", X));
   or a hand-written comparison, if (strcmp(yytext, "int") == 0) return
   TYPE_INT;, whose token is returned nowhere else.
   A token that some rule returns for many strings (identifiers, numbers,
   a string closed in a start condition) gets none. A token with two or
   three spellings shows them as a choice: ( <> | != ) in a sequence,
   <> | != as a whole row (\bnfspellings and \bnfspellor, which a
   document may redefine), a choice of its tokens in a diagram; -testt
   writes them as one text. One with more keeps its name (a class of
   words). The token file and -a win over
   -lex, and -lex wins over -tokens. With -v, each file's count of tokens
   spelled and the tokens that no file spells.

   -testt prints the display texts that the run would use as a token
   file, one line per identifier-named token in the order of first use
   (quoted where needed; % lines for the token file's non-terminal forms;
   an indented name, which a token file ignores, for a token without a
   text), and stops: save it, fill it in, and pass it with -t.

   For the grammar

   %token IF THEN ELSE ID LE NE
   %%
   stmt : IF expr THEN stmt ELSE stmt | ID ;
   expr : expr LE expr | expr NE expr | ID ;

   and its scanner

   %%
   "if"    return IF;
   "then"  return THEN;
   "else"  return ELSE;
   "<="    return LE;
   "<>" |
   "!="    return NE;
   [a-z]+  return ID;

   the tables read stmt ::= IF expr THEN stmt ELSE stmt without -lex,
   and stmt ::= if expr then stmt else stmt with -lex scan.l; expr's
   second row reads expr ( <> | != ) expr. ID, returned for many words, keeps
   its name. gramtab -lex scan.l -testt parse.y prints

   IF if
   THEN then
   ELSE else
     ID
   LE <=
   NE "<> | !="

The language without the parser's workings (-noerror, -simplify)

   -noerror leaves out, before the conversion, every rule that uses
   bison's error token; a definition left without rules goes too, and so
   does every rule that uses it, as if it derived nothing. Definitions
   that only the dropped rules used become unreachable (-order shows them
   so). With -v, each dropped rule is named with its line.

   -simplify rewrites the converted EBNF as a reader writes it, each
   rewrite keeping the language exactly, until none applies: [ x ] { x }
   and { x } [ x ] become { x }; { x s } x becomes x { s x } (so { x } x
   becomes x { x }); [ [ x ] ] and { [ x ] } lose the inner brackets; two
   alternatives that differ by one part, p m s | p s, become p [ m ] s;
   alternatives that share a prefix and a suffix, both not empty, adjacent
   or not, become one with a choice of their middles where the first
   stood (expr + expr | expr - expr | ( expr ) becomes expr ( + | - ) expr
   | ( expr )). x, s, m and p are sequences; the rewrites apply inside
   groups, options, repetitions and expanded definitions too. -testg shows the result, and with -rail
   such a list is one loop with its separator on the rail back.
   With -v, the number of rewrites.

   GNU bc's

   print_list : print_element | print_element ',' print_list ;

   is print_list ::= { print_element , } print_element, and with
   -simplify print_list ::= print_element { , print_element }.

Checking a grammar (-check)

   -check reads the grammar (with the token file, the %token aliases with
   -a), reports on standard error what looks wrong, one line each,
   FILE:LINE: warning: TEXT (<stdin> for standard input), and stops with
   status 0 when there is nothing to report, 1 otherwise; nothing is
   written. It reports a symbol that the rules use but that is neither
   defined nor declared as a token (%token, %left, %right, %nonassoc,
   %precedence); a definition that derives nothing, or that the start
   symbol cannot reach (as bison judges them); a token declared but never
   used (after %prec counts as a use); an alternative written twice in
   one definition; token-file lines whose quoted text cannot be read,
   that have no text, that name no symbol of the grammar, or that name a
   symbol again (and which line wins); and, with -t or -a, the tokens
   that are left without a display text.

Operator precedence (-prec)

   With -prec, the file also defines \ebnfprecedence (prefixed like the
   other commands), the grammar's operator precedence table: one row per
   %left, %right, %nonassoc or %precedence declaration, the tightest
   binding first, each \bnfprecrow{level}{associativity}{operators}. The
   level counts from 1 for the loosest declaration, as bison numbers
   them; the associativity is \bnfprecleft, \bnfprecright, \bnfprecnone,
   or \bnfprecdash for %precedence; the operators are shown as the tables
   show them, joined by \bnfprecsep. A token that the rules use only
   after %prec (UMINUS) is shown by the rules that take its level, as
   EBNF text (- exp). \bnfprecstart, \bnfprechead and \bnfprecend frame
   the table. Each of these macros can be defined before the file is
   input. -main prints the table after the grammar. With -v, one line per
   level, tightest first: precedence N ASSOC: OPERATORS, the operators as
   the grammar writes them.

Any document: columns, slides, one definition

   In a one-column page the tables are longtables across the line. In a
   two-column document, in multicols, a minipage, a float or a beamer
   frame, and without the longtable package, each row is a paragraph
   hanging beside its name, so that the table fills the column and rows
   break across columns and pages. The left column takes at most a third
   of the line: a longer name breaks after an underscore, or stands on a
   line of its own. Uses ("used in") stay with their definition.

   Every file defines \ebnfrule{NAME} (prefixed like the other commands),
   which typesets the one definition NAME, as the grammar writes the name,
   where it stands: its rows as a small table, or its diagram with -rail.
   With -links its symbols link where the document also prints the full
   table, and are plain text where it does not. A name that the grammar
   does not define gives a LaTeX warning. Each definition is kept in the
   file by \bnfruledef and placed in its table by \bnfputrule; one whose
   name has characters other than letters, digits, _ . and - is written in
   its table only. Files made with different -prefix names share a
   document in every mode. With -links, two LaTeX runs settle every page
   number and link; the index sets each page right after its name.

Diagrams that wrap (-rail)

   A sequence too wide for its place wraps as TeX's paragraph builder
   breaks lines, at every level: the fewest lines that greedy filling
   would take, among those the fewest lines that hold one item alone,
   and among those the most even lines (the least sum of squared slack).
   With \def\bnfrailtrace{} before \input, each sequence that wraps
   writes railwrap: and the number of items on each of its lines to the
   log (railwrap: 4 3). The macros of the output are kept in the sources
   as TeX files (src/tex/*.tex) and written out byte for byte.

What an expansion costs

   An expanded definition is written out in full wherever it is used, so
   its text is multiplied by the number of its uses: a definition that
   uses an expanded one twice, itself expanded and used twice, and so on,
   doubles the output at each level (twenty levels of a one-word
   definition write a million words). Expand definitions that are short
   or used once. -order reads each expansion once, whatever its size.

Pages a reader can trust

   A diagram's rails are drawn whole: an option or a loop that ends a
   line after another construct is drawn right under the line. A choice
   of \bnfrailcolumns (12) or more rows of one line each inside a diagram
   is set in columns where two or more fit, read down the columns (a
   diagram that is one choice keeps its rows, which break across pages): the rail in runs along
   the top, each row turns down at its end to the rail out below them;
   such a diagram breaks across pages between its bands of rows. Items
   after a choice stay on its line; a choice ends its line only where it
   is taller than \bnfrailtall (.5\textheight). A name wider than its
   line breaks inside its box. Names break after an underscore and where
   their case changes (assignment|Or|Method), in the tables, the
   diagrams and the index. "used in" stays with its definition and lists
   each page right after its name. A closing bracket never starts a
   table row's line alone. Every character of a token prints as typed,
   in a typewriter font, whatever the font encoding (IEEEtran without
   fontenc too). A precedence table entry never breaks inside itself
   (\bnfprecop), a rule that borrows a level with %prec is listed at it,
   the heading repeats after a page break, and a grammar without
   precedence declarations gets an empty \ebnfprecedence. With -simplify,
   eight or more single tokens are set as "one of" and the tokens in
   columns (\bnfoneof, \bnfoneofword, \bnfoneofitem; \bnfrailoneof in a
   diagram), and a definition of the empty string as \bnfempty.

A presentation file (-p)

   -p FILE takes print modes and groups of named definitions from FILE,
   which wins over the grammar's pragmas for the names it lists: one
   setting a line, print=MODE NAME... (short, expand, ignore, or normal:
   as if the definition had no print pragma) or group=GROUP NAME...;
   blank lines and lines beginning with are ignored; a name listed twice
   for the same key takes its last setting. For the One True AWK's
   grammar (examples/awk.present):

   print=expand and bor comma do else rbrace rparen
   print=ignore nl opt_nl opt_pst pst st
   group=statements stmt simple_stmt stmtlist for while if

   makes while ::= WHILE ( pattern rparen read while ::= WHILE ( pattern
   ) { NL }. A wrong line stops the run with FILE:LINE: and what is wrong
   (status 1); a name the grammar does not define is named by -v and, as
   a warning, by -check.
