/*
 * Writes a grammar as a file of LaTeX macros, and a small main document that inputs such a file.
 * group_commands first picks a command name for each group; to_latex takes that list, in the same
 * order as the groups, and defines the helper macros, the tables or diagrams, the single-rule
 * command and, on request, the precedence table and the index. make_latex_top calls those commands
 * by name, so it needs the same prefix, prec and links options as to_latex. Both forms of body
 * share one SymbolForms, which writes to the same output.
 */
#include "ebnf_latex.hpp"

#include <algorithm>
#include <optional>
#include <set>

#include "latex_forms.hpp"
#include "latex_index.hpp"
#include "latex_reserved.hpp"
#include "latex_rail.hpp"
#include "latex_table.hpp"
#include "tex_texts.hpp"

namespace ebnf {

namespace {

// Ends inside an open \input{, which make_latex_top completes with the file name and the brace. It
// also looks up the longtable and hyperref lines by their exact text, so they must change together
// with it.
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




// The precedence table: one \bnfprecrow a declaration, the tightest first.
void write_precedence(SymbolForms& forms, const std::string& prefix,
                      const std::vector<PrecRow>& rows) {
  // The writer that forms.right is used with, so that symbols land between the pieces written
  // here.
  utils::Writer& out = forms.out();
  // By Assoc.
  static constexpr std::string_view assoc[] = {"\\bnfprecleft", "\\bnfprecright", "\\bnfprecnone",
                                               "\\bnfprecdash"};
  // Without declarations there is no table to show.
  if (rows.empty()) {
    // An empty macro is still defined, because the main document calls it whenever prec is set.
    out << "\\newcommand{\\" << prefix << "ebnfprecedence}{}\n";
    return;
  }
  out << "\\newcommand{\\" << prefix << "ebnfprecedence}{\n\\bnfprecstart\n";
  for (const PrecRow& row : rows) {
    out << "\\bnfprecrow{" << static_cast<long long>(row.level) << "}{"
        << assoc[static_cast<int>(row.assoc)] << "}{";
    // Lives for the whole row, so separators also fall between operators: one with its own symbol
    // and two rules gives three boxes and two separators.
    bool first = true;
    // Each entry in one box: a line never breaks inside an entry.
    auto open = [&] {
      if (!first) out << "\\bnfprecsep{}";
      first = false;
      out << "\\bnfprecop{";
    };
    for (const PrecOperator& op : row.operators) {
      // An operator may contribute its own symbol, its rules, or both.
      if (op.itself) {
        open();
        forms.right(op.sym);
        out << '}';
      }
      for (const auto& rule : op.rules) {
        open();
        for (std::size_t i = 0; i < rule.size(); ++i) {
          if (i > 0) out << ' ';
          forms.right(rule[i]);
        }
        out << '}';
      }
    }
    out << "}\n";
  }
  out << "\\bnfprecend\n}\n";
}

// The test for a name TeX can read as one command: "expr" passes, while "expr2" and the empty
// string do not.
bool letters_only(std::string_view s) {
  for (char c : s) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return !s.empty();
}

// The style macros that the files define or look for (\bnfdef, \bnftoken,
// ...), read off the macro texts: a group is never named after one.
const std::set<std::string, std::less<>>& style_macros() {
  // Scanned once, on the first call, and kept for later ones.
  static const std::set<std::string, std::less<>> names = [] {
    std::set<std::string, std::less<>> out;
    for (std::string_view text : {tex::preamble, tex::tables, tex::links, tex::order, tex::prec,
                                  tex::rail}) {
      for (std::size_t at = text.find("\\bnf"); at != std::string_view::npos;
           at = text.find("\\bnf", at + 1)) {
        // Starts just past the backslash, so names are stored without it: "\bnfdef{" gives
        // "bnfdef".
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

// Returns one name per group, in order and without the prefix, which to_latex adds.
std::vector<std::string> group_commands(const std::vector<OutputGroup>& groups,
                                        const LatexOptions& options) {
  // Names that to_latex defines itself under these options; a group may not take one.
  std::set<std::string, std::less<>> used{"ebnftable", "ebnfrule"};
  // The lengths of the tables.
  if (!options.rail) used.insert({"rulelhs", "rulemid", "rulerhs"});
  if (options.links) used.insert("ebnfindex");
  if (options.prec) used.insert("ebnfprecedence");
  // A name that the document has already cannot be defined again.
  auto taken = [&](const std::string& name) {
    // The clash is tested on the full command, since a prefix can turn a reserved name into a free
    // one.
    std::string command = options.prefix + name;
    return latex_reserved(command) || style_macros().count(command) != 0;
  };
  auto ends = [&](const std::string& name) { return options.prefix.empty() && name.starts_with("end"); };
  // Reserved before any name is made up, so an invented name cannot take that of a later group:
  // with groups "expr1" and "expr", the first becomes "exprX" if that is free and the second stays
  // "expr".
  for (const auto& g : groups) {
    if (letters_only(g.group_name)) used.insert(g.group_name);
  }
  std::vector<std::string> out;
  for (const auto& g : groups) {
    // The names are spelled out again because used already holds this group's own name and would
    // reject it.
    if (letters_only(g.group_name) && g.group_name != "ebnfrule" && g.group_name != "ebnftable" &&
        (options.rail || (g.group_name != "rulelhs" && g.group_name != "rulemid" &&
                          g.group_name != "rulerhs")) &&
        !(options.links && g.group_name == "ebnfindex") &&
        !(options.prec && g.group_name == "ebnfprecedence") &&
        !taken(g.group_name) && !ends(g.group_name)) {
      out.push_back(g.group_name);
      continue;
    }
    // Drops what is not a letter, then appends X until the name is free: "expr-list" gives
    // "exprlist", and "12" leaves nothing and so gives at least "X".
    std::string name;
    for (char c : g.group_name) {
      if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) name.push_back(c);
    }
    // \newcommand makes no name that begins with "end".
    if (ends(name)) name[0] = 'E';
    while (name.empty() || used.count(name) != 0 || taken(name)) name.push_back('X');
    // Makes the next group that reduces to the same letters take a further X.
    used.insert(name);
    out.push_back(name);
  }
  return out;
}

// When there are groups, commands must hold a name for each of them, as group_commands returns.
// The helper texts are written before the bodies that rely on them.
void to_latex(utils::Writer& out, const EbnfGrammar& g, display::Table& d,
              const std::vector<Sym>& symbols, const std::vector<OutputGroup>& groups,
              const std::vector<std::string>& commands, const LatexOptions& options,
              const std::vector<char>& unreachable, const std::vector<PrecRow>& precedence) {
  const std::string& p = options.prefix;
  SymbolForms forms(out, g, d, options.links, p);
  std::optional<Uses> uses;
  if (options.links) {
    std::vector<Sym> printed;
    // The uses follow the order in which the groups print, not that of symbols.
    for (const auto& group : groups) printed.insert(printed.end(), group.members.begin(), group.members.end());
    uses.emplace(forms, groups.empty() ? symbols : printed);
  }
  // Null without links; taken after the emplace, so it points at the finished object.
  Uses* used_in = uses ? &*uses : nullptr;
  TableBody table(forms, p, used_in, options.simplify);
  RailBody rail(forms, p, used_in, options.simplify);
  // The helper macros are shared by the files of all grammars: the first
  // file input defines them.
  out << tex::preamble;
  if (!options.rail && d.has_spellings()) out << tex::spellings;
  // (only where a keyword list or a definition of the empty string needs it)
  if (options.simplify && std::any_of(symbols.begin(), symbols.end(), [&](Sym s) {
        // has_row comes first because it guarantees that find returns an entry.
        return g.has_row(s) && (keyword_list(g, s) || g.find(s)->expr->kind == ExprKind::Eps);
      })) {
    out << tex::simplify;
  }
  if (options.links) out << tex::links;
  if (options.order) out << tex::order;
  if (options.prec) out << tex::prec;
  if (options.rail) {
    out << tex::rail;
  } else {
    out << tex::tables;
    // The lengths carry the prefix, so each prefix has its own set: prefix g gives \grulelhs.
    // rule_command passes the same names on.
    out << "\\newlength\\" << p << "rulelhs\n\\newlength\\" << p << "rulemid\n\\newlength\\" << p
        << "rulerhs\n";
  }
  auto body = [&](std::string_view command, const std::vector<Sym>& names) {
    std::string name = p + std::string(command);
    // Splitting in two keeps the given order within each part.
    std::vector<Sym> reached, later;
    // Definitions without rows print nothing, wherever they stand.
    for (Sym s : names) {
      // A symbol beyond the end of unreachable counts as reached. One without rows also goes
      // there, so later is non-empty only when it has something to print.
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
  // Without groups, ebnftable is the body itself and commands is not read.
  if (groups.empty()) {
    body("ebnftable", symbols);
    rule_command();
    if (options.prec) write_precedence(forms, p, precedence);
    if (uses) uses->write_index(symbols, p);
    return;
  }
  // Each group gets its own command, and ebnftable below becomes a list of calls to them, so a
  // document uses the same name in both cases.
  for (std::size_t i = 0; i < groups.size(); ++i) body(commands[i], groups[i].members);
  out << "\\newcommand{\\" << p << "ebnftable}{\n";
  for (std::size_t i = 0; i < groups.size(); ++i) {
    // The heading shows the group's real name, passed through texify, while the call uses the
    // letters-only one.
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
    // The line has to occur in main_head; find's result is used as a position without a check.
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
  // The brace closes the \input left open by main_head; the table command can follow because that
  // input defines it.
  out << head << name << "}\n\\" << options.prefix << "ebnftable\n\n";
  // to_latex defines this command, and the index below, only under the same option; calling either
  // without it would stop LaTeX with an undefined command.
  if (options.prec) out << "\\" << options.prefix << "ebnfprecedence\n\n";
  if (options.links) out << "\\newpage\n\\" << options.prefix << "ebnfindex\n\n";
  out << "\\end{document}\n";
}

}  // namespace ebnf
