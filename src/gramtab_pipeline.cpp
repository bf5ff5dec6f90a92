// The stages of a run on one grammar, shared by every mode and the fuzz
// targets.
#include <algorithm>
#include <set>
#include <unordered_map>

#include "gramtab.hpp"

#include "ebnf_simplify.hpp"
#include "presentation.hpp"
#include "scanner.hpp"

namespace gramtab {

// Groups come out in the order in which the definitions first name them, and members keep
// definition order. The index holds positions, not pointers, because `groups` may move its
// elements as it grows.
std::vector<ebnf::OutputGroup> mk_groups(const grammar::Grammar& g) {
  std::vector<ebnf::OutputGroup> groups;
  std::unordered_map<std::string, std::size_t> index;
  std::vector<grammar::Sym> orphans;
  auto group_key = g.pragma_key("ebnf", "group");
  for (grammar::Sym s : g.def_symbols()) {
    const std::string* name = g.get_symbol_pragma(s, group_key);
    if (name == nullptr) {
      orphans.push_back(s);
      continue;
    }
    auto [it, added] = index.emplace(*name, groups.size());
    if (added) groups.push_back(ebnf::OutputGroup{*name, {}});
    groups[it->second].members.push_back(s);
  }
  // When no definition names a group, every symbol has landed in `orphans`, and they are
  // deliberately dropped: an empty result means an ungrouped grammar, not one big orphan group.
  if (groups.empty()) return groups;
  if (!orphans.empty()) groups.push_back(ebnf::OutputGroup{"orphan-rules", std::move(orphans)});
  return groups;
}

// Members are initialised in the order the struct declares them, and each one after `grammar`
// reads that member, since the parameter `g` has been moved from by then. Moving `grammar` below
// another member in the struct would make that one read an unconstructed grammar.
Converted::Converted(grammar::Grammar g, const display::TokenDefs& defs, bool tokens,
                     verbose::Verbose& v)
    : grammar(std::move(g)),
      ebnf(grammar2ebnf::f(grammar, v)),
      display(display::make_table(grammar.lit_symbols(), defs)),
      symbols(grammar.def_symbols()),
      groups(mk_groups(grammar)) {
  if (!tokens) return;
  // Bison takes every symbol without a definition for a token.
  const utils::Interner& names = grammar.names();
  // This walks every interned name, not just those used in rules, so operators that
  // precedence_rows() interned earlier get a terminal form too.
  for (grammar::Sym s = 0; s < names.size(); ++s) {
    if (grammar.find_definition(s) == nullptr && display.find(names.name(s)) == nullptr) {
      display.add_terminal(names.name(s), names.name(s));
    }
  }
}

// The order follows the EBNF as it stands at the call, so any rewriting of the rules has to come
// first.
void Converted::order_top_down() {
  if (symbols.empty()) return;
  grammar::Sym start = symbols.front();
  // A %start name that has no definition is ignored, and the first definition stays the root.
  if (auto named = grammar.find_symbol(grammar.start_name())) {
    if (grammar.find_definition(*named) != nullptr) start = *named;
  }
  // top_down() sets this to the number of leading entries that the start symbol reaches. With five
  // symbols and a value of 3, positions 3 and 4 are flagged unreachable below.
  std::size_t reachable = 0;
  std::vector<grammar::Sym> order = ebnf::top_down(ebnf, symbols, start, reachable);
  // Both tables are indexed by symbol number, so they span all names and not only the defined
  // ones.
  std::vector<std::size_t> rank(grammar.names().size(), 0);
  unreachable.assign(grammar.names().size(), 0);
  for (std::size_t i = 0; i < order.size(); ++i) {
    rank[order[i]] = i;
    unreachable[order[i]] = i >= reachable;
  }
  symbols = std::move(order);
  for (auto& group : groups) {
    // Only members move inside their group; the groups themselves keep their places.
    std::stable_sort(group.members.begin(), group.members.end(),
                     [&](grammar::Sym a, grammar::Sym b) { return rank[a] < rank[b]; });
  }
}

namespace {

// The rows of the precedence table, the tightest level first. Operators
// become symbols of the grammar (a literal that only a declaration names
// is a literal too), so that they are shown as the rules' symbols are.
std::vector<ebnf::PrecRow> precedence_rows(grammar::Grammar& g, verbose::Verbose& v) {
  const auto& levels = g.precedence();
  // Sized before the loop below interns operators. A symbol first created there lies past the end,
  // which is why the later lookup checks the bound and takes such a symbol as used by no rule.
  std::vector<char> in_rules(g.names().size(), 0);
  for (grammar::Sym d : g.def_symbols()) {
    for (grammar::Rule r : g.find_definition(d)->rules) {
      for (grammar::Sym x : r) in_rules[x] = 1;
    }
  }
  std::vector<ebnf::PrecRow> rows;
  // Later declarations bind tighter, so the walk goes backwards: three levels give rows numbered
  // 3, 2, 1. The decrement sits in the condition because an unsigned index can't go below zero.
  for (std::size_t i = levels.size(); i-- > 0;) {
    const grammar::PrecLevel& level = levels[i];
    std::string_view d = level.directive;
    ebnf::PrecRow row{static_cast<int>(i + 1),
                      d == "%left"    ? ebnf::Assoc::Left
                      : d == "%right" ? ebnf::Assoc::Right
                      : d == "%nonassoc" ? ebnf::Assoc::None
                                         : ebnf::Assoc::Precedence,
                      {}};
    for (const grammar::PrecOperator& op : level.operators) {
      grammar::Sym s = g.intern(op.name);
      if (op.literal) g.add_literal(s);
      ebnf::PrecOperator shown{s, {}};
      // The rules that take its level with %prec show it too; a
      // pseudo-token (one that no rule uses) only by them, where there are
      // any.
      // A rule that holds the token itself (a_expr IS NULL_P %prec IS) is
      // shown by the token; an empty rule shows nothing.
      shown.itself = s < in_rules.size() && in_rules[s];
      // For a rule such as `expr: '-' expr %prec UMINUS`, UMINUS occurs in no rule, so the
      // operator is shown by that rule alone.
      for (const grammar::PrecUse& u : g.prec_uses()) {
        if (u.token != op.name || u.rule.empty()) continue;
        if (shown.itself && std::find(u.rule.begin(), u.rule.end(), s) != u.rule.end()) continue;
        shown.rules.emplace_back(u.rule.begin(), u.rule.end());
      }
      // A token that no rule contains and no %prec use illustrates is still shown by its name, so
      // that no operator ends up blank.
      shown.itself = shown.itself || shown.rules.empty();
      row.operators.push_back(std::move(shown));
    }
    rows.push_back(std::move(row));
  }
  v.exe([&] {
    if (levels.empty()) v.os() << "no precedence declarations: the precedence table is empty\n";
    for (std::size_t i = levels.size(); i-- > 0;) {
      v.os() << "precedence " << static_cast<long long>(i + 1) << ' '
             << std::string_view(levels[i].directive).substr(1) << ':';
      for (const auto& op : levels[i].operators) v.os() << ' ' << op.written;
      v.os() << '\n';
    }
    v.os().flush();
  });
  return rows;
}

}  // namespace

void add_spellings(const grammar::Grammar& g, const std::vector<LexFile>& files,
                   display::TokenDefs& defs, verbose::Verbose& v) {
  std::vector<grammar::Sym> tokens = g.named_tokens();
  std::set<std::string, std::less<>> names;
  for (grammar::Sym t : tokens) names.emplace(g.name(t));
  // One collector serves all the files, so the definitions are built only after the last file has
  // been read.
  scanner::Spellings spellings(std::move(names));
  for (const LexFile& f : files) {
    std::string text = f.text();
    std::size_t n = spellings.read(f.name, text);
    std::string line = "-lex ";
    line += f.name;
    line += ": ";
    line += std::to_string(n);
    line += n == 1 ? " token spelled\n" : " tokens spelled\n";
    v.printf(line);
  }
  std::string unspelled;
  for (grammar::Sym t : tokens) {
    if (const std::string* text = spellings.text(g.name(t))) {
      defs.terminal_defs.emplace_back(g.name(t), *text);
      // A token with a list of spellings gets it in addition to its single text, not instead of
      // it.
      if (auto list = spellings.spellings(g.name(t)); !list.empty()) {
        defs.spelling_choices.emplace_back(g.name(t), std::move(list));
      }
    } else {
      unspelled += ' ';
      unspelled += g.name(t);
    }
  }
  v.exe([&] {
    for (const auto& [token, list] : spellings.classes()) {
      v.os() << "-lex: " << token << " keeps its name, for " << static_cast<long long>(list.size())
             << " spellings:";
      for (const auto& s : list) v.os() << ' ' << s;
      v.os() << '\n';
    }
    v.os() << "-lex: no spelling for:" << unspelled << '\n';
    v.os().flush();
  });
}

namespace {

// -testt: the display table as a token file, one line a named token.
void dump_token_file(utils::Writer& out, const grammar::Grammar& g, const display::Table& d) {
  for (grammar::Sym t : g.named_tokens()) {
    std::string_view name = g.name(t);
    // The terminal form wins when an entry has both. A nonterminal form is marked by a leading
    // `%`, and a token with neither gets an indented line with its name alone.
    const display::Table::Forms* f = d.find(name);
    if (f != nullptr && f->right_terminal) {
      out << name << ' ' << token_file_text(f->terminal_text) << '\n';
    } else if (f != nullptr && f->has_left && !f->own_name) {
      out << '%' << name << ' ' << token_file_text(f->nonterminal_text) << '\n';
    } else {
      out << "  " << name << '\n';
    }
  }
}

}  // namespace

std::string token_file_text(std::string_view text) {
  // Empty text has to be quoted, or the line would hold no text at all. A quote or backslash
  // further in doesn't force quoting: `a"b` stays bare, while `a b` becomes `"a b"`.
  bool bare = !text.empty() && text[0] != '"';
  // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8 text
  // would be quoted for nothing.
  for (char c : text) bare = bare && static_cast<unsigned char>(c) > ' ' && c != 0x7F;
  if (bare) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\b': out += "\\b"; break;
      default:
        if (u < ' ' || u == 0x7F) {
          // Three decimal digits, as the reader takes them.
          out += '\\';
          // Byte 27 gives the digits 0, 2, 7 and is written `\027`; DEL gives `\127`. These are
          // decimal, unlike C's octal escapes.
          out += static_cast<char>('0' + u / 100);
          out += static_cast<char>('0' + u / 10 % 10);
          out += static_cast<char>('0' + u % 10);
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// Null means that a dump has already been written, so callers must test the result before passing
// it on to write_latex().
std::unique_ptr<Converted> pipeline(ylexer::Lexer& lexer, const PipelineOptions& o,
                                    verbose::Verbose& v, utils::Writer& out) {
  if (o.until == Until::Tokens) {
    while (auto t = lexer.get_token()) out << ylexer::string_of_token(*t) << '\n';
    return nullptr;
  }
  // Aliases and the order change the EBNF and the LaTeX only; the dumps
  // before them stay as they are.
  grammar::Grammar g = grammar::of_yacc(
      lexer, (o.aliases || o.order || o.latex.prec) && o.until != Until::Grammar,
      o.noerror && v.enabled());
  // Applied before the grammar dump, so -testy runs it as well. A name that the grammar does not
  // define is only reported, and the run goes on.
  if (o.presentation) {
    for (const auto& s : presentation::apply(presentation::parse(o.presentation->name, o.presentation->text()), g)) {
      v.printf(utils::cat({"-p ", o.presentation->name, ":", std::to_string(s.line), ": '", s.name,
                           "' is not a definition of the grammar\n"}));
    }
  }
  if (o.until == Until::Grammar) {
    g.dump(out);
    return nullptr;
  }
  // This comes after the grammar dump, which therefore still lists the error rules, and before the
  // precedence rows, which look at the rules that remain.
  if (o.noerror) {
    std::vector<grammar::DroppedRule> dropped = grammar::drop_error_rules(g);
    v.exe([&] {
      for (const auto& d : dropped) {
        v.os() << "dropped the rule of line " << d.line << ": " << g.name(d.name) << " ::=";
        for (grammar::Sym x : d.rule) v.os() << ' ' << g.name(x);
        v.os() << '\n';
      }
      v.os().flush();
    });
  }
  std::vector<ebnf::PrecRow> precedence;
  // Interning operators changes the grammar, so this must happen before `g` is moved into the
  // Converted. The rows hold symbol numbers, which stay valid after the move. Other modes skip it
  // and get no extra symbols.
  if (o.latex.prec && o.until == Until::Latex) precedence = precedence_rows(g, v);
  display::TokenDefs defs;
  if (o.token_text) defs = display::tok_defs_of_text(o.token_text(), v);
  if (o.aliases) {
    for (const auto& a : g.token_aliases()) display::add_alias(defs, a.token, a.alias, v);
  }
  // Scanner spellings go in last because earlier definitions win over them.
  if (!o.lex_files.empty()) add_spellings(g, o.lex_files, defs, v);
  auto c = std::make_unique<Converted>(std::move(g), defs, o.tokens, v);
  c->precedence = std::move(precedence);
  if (o.simplify) {
    // Simplifying precedes ordering, so reachability is judged on the rewritten rules.
    std::size_t rewrites = ebnf::simplify(c->ebnf);
    v.printf("-simplify: " + std::to_string(rewrites) + " rewrites\n");
  }
  if (o.order) c->order_top_down();
  if (o.until == Until::Ebnf) {
    ebnf::dump(out, c->ebnf, c->symbols, c->groups);
    return nullptr;
  }
  if (o.until == Until::TokenFile) {
    dump_token_file(out, c->grammar, c->display);
    return nullptr;
  }
  c->commands = ebnf::group_commands(c->groups, o.latex);
  for (std::size_t i = 0; i < c->groups.size(); ++i) {
    std::string command = o.latex.prefix + c->commands[i];
    // Reported only when prefix and command together differ from the group's name, since the user
    // then can't guess what to type in the document.
    if (command != c->groups[i].group_name) {
      v.printf("group \"" + c->groups[i].group_name + "\" is written as \\" + command + "\n");
    }
  }
  return c;
}

// Pass the same LaTeX options as the pipeline had, because the group commands were derived from
// them. `unreachable` is empty unless the order was computed, and `precedence` unless the table
// was asked for.
void write_latex(utils::Writer& out, Converted& c, const ebnf::LatexOptions& o) {
  ebnf::to_latex(out, c.ebnf, c.display, c.symbols, c.groups, c.commands, o, c.unreachable,
                 c.precedence);
}

}  // namespace gramtab
