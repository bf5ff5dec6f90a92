/*
 * Runs a fixed sequence of passes over a parsed grammar, and over the token file's text when there
 * is one, turning what they notice into warnings. A short-lived checker object holds what the
 * passes share: the symbol count, the defined symbols, a flag per symbol for being defined, and
 * the growing list of findings. Grammar passes work on symbol numbers and on flag vectors indexed
 * by them; the token-file pass rereads the raw lines, because line numbers and duplicates matter
 * there. The set of symbols that derive something and the set that -noerror drops are found by
 * repeating a pass until nothing changes.
 */
#include "check.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace check {

using grammar::Rule;
using grammar::Sym;

namespace {

// Symbols bison knows without a declaration.
bool predefined(std::string_view name) {
  // These names are exempt both from the undefined-symbol finding and from the unused-token
  // finding, since used_as asks here too.
  return name == "error" || name == "YYEOF" || name == "YYerror" || name == "YYUNDEF" ||
         name == "$end";
}

std::string quoted(std::string_view name) { return utils::cat({"'", name, "'"}); }

class Checker {
 public:
  explicit Checker(const Inputs& in)
      : in_(in), g_(in.grammar), n_(g_.names().size()), defs_(g_.def_symbols()) {
    // The flag is 0 for tokens and for undeclared names alike, so the passes below treat an
    // undefined symbol as a token.
    defined_.assign(n_, 0);
    for (Sym d : defs_) defined_[d] = 1;
  }

  std::vector<Finding> run() {
    undefined_symbols();
    useless_definitions();
    unused_tokens();
    repeated_alternatives();
    // Sorting comes before the token-file pass because the lines of two different files must not
    // be interleaved. The sort is stable, so findings on one line stay in the order of the passes.
    // What is added afterwards, including the summary of tokens without text, keeps its place at
    // the end.
    std::stable_sort(found_.begin(), found_.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    if (in_.token_text) token_file(*in_.token_text);
    if (in_.texts_given) tokens_without_text();
    // The list is moved out of the member, so a checker serves for one run.
    return std::move(found_);
  }

 private:
  void grammar_finding(long long line, std::string text) {
    found_.push_back(Finding{in_.grammar_file, line, std::move(text)});
  }
  void token_finding(long long line, std::string text) {
    found_.push_back(Finding{in_.token_file, line, std::move(text)});
  }
  std::string_view name(Sym s) const { return g_.name(s); }

  // The transparent comparison lets callers look up a string_view without building a string.
  std::set<std::string, std::less<>> declared() const {
    std::set<std::string, std::less<>> names;
    for (const auto& d : g_.declared()) names.insert(d.name);
    return names;
  }

  void undefined_symbols() {
    auto names = declared();
    for (Sym x : g_.named_tokens()) {
      if (names.count(name(x)) != 0 || predefined(name(x))) continue;
      grammar_finding(g_.use_line(x),
                      quoted(name(x)) + " is used but neither defined nor declared as a token");
    }
  }

  // As bison judges them: a definition derives nothing when none of its
  // rules can end in tokens; the others are reachable from the start
  // symbol through rules that derive something.
  void useless_definitions() {
    // Without definitions there is no start symbol to take from the front of defs_.
    if (defs_.empty()) return;
    std::vector<char> productive(n_, 0);
    auto rule_productive = [&](Rule r) {
      // An empty rule passes, as all_of is true for no symbols: deriving the empty text counts as
      // deriving something.
      return std::all_of(r.begin(), r.end(), [&](Sym x) { return !defined_[x] || productive[x]; });
    };
    // Repeats until a pass adds nothing, because a definition may depend on a later one. With a: b
    // 'x' and b: 'y', the first pass marks only b, the second marks a, and the third changes
    // nothing and ends the loop.
    for (bool more = true; more;) {
      more = false;
      for (Sym d : defs_) {
        if (productive[d]) continue;
        for (Rule r : g_.find_definition(d)->rules) {
          if (rule_productive(r)) {
            productive[d] = 1;
            more = true;
            break;
          }
        }
      }
    }
    Sym start = defs_.front();
    // A start name that is unknown or has no definition leaves the first definition as the start.
    if (auto named = g_.find_symbol(g_.start_name()); named && defined_[*named]) start = *named;
    std::vector<char> reached(n_, 0);
    std::vector<Sym> todo;
    // When the start symbol itself derives nothing, the walk has no seed, and every other
    // definition that does derive something is reported as unreachable.
    if (productive[start]) {
      reached[start] = 1;
      todo.push_back(start);
    }
    while (!todo.empty()) {
      Sym d = todo.back();
      todo.pop_back();
      for (Rule r : g_.find_definition(d)->rules) {
        // A symbol mentioned only in rules that can't be completed doesn't become reachable
        // through them.
        if (!rule_productive(r)) continue;
        for (Sym x : r) {
          // Only defined symbols are queued, so find_definition has a result for each one popped.
          // Marking at the push rather than the pop queues each once, which ends the walk on
          // recursive rules.
          if (defined_[x] && !reached[x]) {
            reached[x] = 1;
            todo.push_back(x);
          }
        }
      }
    }
    for (Sym d : defs_) {
      // The two findings exclude each other: a definition that derives nothing is not also called
      // unreachable.
      if (!productive[d]) {
        grammar_finding(g_.def_line(d), quoted(name(d)) + " derives nothing: no rule of it ends in tokens");
      } else if (!reached[d]) {
        grammar_finding(g_.def_line(d), quoted(name(d)) + " is unreachable from the start symbol " +
                                            quoted(name(start)));
      }
    }
  }

  // A token counts as used under any of its spellings: its name, its
  // alias, a literal; after %prec too.
  void unused_tokens() {
    // Uses in all definitions count, even in unreachable ones, so a token isn't reported merely
    // because its rule is.
    std::vector<char> used(n_, 0);
    for (Sym d : defs_) {
      for (Rule r : g_.find_definition(d)->rules) {
        for (Sym x : r) used[x] = 1;
      }
    }
    std::set<std::string, std::less<>> after_prec, reported, end_of_input;
    for (const auto& u : g_.prec_uses()) after_prec.insert(u.token);
    for (const auto& d : g_.declared()) {
      if (d.end_of_input) end_of_input.insert(d.name);
    }
    // Each pair is stored in both directions, so a declaration under either spelling finds the
    // other. It is a multimap because one spelling may have several partners; only direct partners
    // are followed.
    std::multimap<std::string, std::string, std::less<>> spelled;
    for (const auto& a : g_.token_aliases()) {
      spelled.emplace(a.token, a.alias);
      spelled.emplace(a.alias, a.token);
    }
    auto used_as = [&](std::string_view spelling) {
      auto s = g_.find_symbol(spelling);
      // Being present in the symbol table is not enough: the symbol must occur in a rule or have a
      // definition of its own.
      return (s && (used[*s] || defined_[*s])) || after_prec.count(spelling) != 0 ||
             predefined(spelling);
    };
    for (const auto& d : g_.declared()) {
      bool is_used = used_as(d.name);
      for (auto [it, end] = spelled.equal_range(d.name); it != end && !is_used; ++it) {
        is_used = used_as(it->second);
      }
      // The insertion comes last on purpose: it runs only for a token about to be reported, and it
      // fails when the same written form was reported before, so a token declared twice gives one
      // finding.
      if (is_used || end_of_input.count(d.name) != 0 || !reported.insert(d.written).second) continue;
      grammar_finding(d.line, d.literal ? "literal " + d.written + " is declared as a token but never used"
                                        : "token " + quoted(d.name) + " is declared but never used");
    }
  }

  void repeated_alternatives() {
    for (Sym d : defs_) {
      std::set<std::vector<Sym>> seen;
      for (Rule r : g_.find_definition(d)->rules) {
        // Alternatives are equal when they have the same symbols in the same order. Each further
        // copy is reported at its own line: b | c | b | b gives two findings, for the third and
        // fourth alternatives.
        if (seen.insert(std::vector<Sym>(r.begin(), r.end())).second) continue;
        std::string text;
        for (Sym x : r) {
          text += ' ';
          text += name(x);
        }
        // An empty alternative has no symbols to point at, so the finding goes to the line of the
        // definition.
        long long line = r.empty() ? g_.def_line(d) : g_.rule_line(r);
        grammar_finding(line, quoted(name(d)) + " has the same alternative twice:" +
                                  (r.empty() ? std::string(" the empty one") : text));
      }
    }
  }

  void token_file(std::string_view text) {
    // word -> (line, whether a '%' line)
    std::map<std::string, std::pair<long long, bool>, std::less<>> first;
    long long line = 0;
    // A newline at the very end starts no further line, while blank lines in between still advance
    // the count, keeping the numbers equal to those an editor shows.
    for (std::size_t start = 0; start < text.size();) {
      ++line;
      std::size_t nl = text.find('\n', start);
      std::size_t end = nl == std::string_view::npos ? text.size() : nl;
      std::string_view row = text.substr(start, end - start);
      start = end + 1;
      auto [word, shown] = display::read_pair(row);
      // A line that is blank or starts with a blank has no word, and is skipped.
      if (word.empty()) continue;
      std::string_view rest = row.substr(word.size());
      // When only blanks follow the word, the search gives npos, and min turns that into the whole
      // length, leaving rest empty instead of removing too much.
      rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" \t\r\n")));
      bool percent = word[0] == '%';
      std::string symbol = percent ? word.substr(1) : word;
      switch (display::text_problem(rest)) {
        case display::TextProblem::UnclosedQuote:
          token_finding(line, quoted(word) + ": the quoted text is not closed; the line's first word is shown as written");
          break;
        case display::TextProblem::BadEscape:
          token_finding(line, quoted(word) + ": the quoted text has an escape that is not known; the line's first word is shown as written");
          break;
        case display::TextProblem::None:
          // Reached both when nothing follows the word and when the quoted text is "".
          if (shown.empty()) token_finding(line, quoted(symbol) + " has no display text");
          break;
      }
      if (!g_.find_symbol(symbol)) {
        token_finding(line, quoted(symbol) + " is not a symbol of the grammar");
      }
      // The key lacks the '%', so WORD and %WORD meet in one entry and the flag tells them apart.
      // The first line stays recorded, since emplace doesn't replace it.
      auto [it, added] = first.emplace(symbol, std::make_pair(line, percent));
      if (added) continue;
      auto [earlier, earlier_percent] = it->second;
      if (earlier_percent == percent) {
        token_finding(line, quoted(symbol) + " has a display text already on line " +
                                std::to_string(earlier) + ", which wins");
      } else {
        token_finding(line, quoted(symbol) + " is given both as a token and with '%' (line " +
                                std::to_string(earlier) + "); the '%' line wins");
        it->second.second = true;
      }
    }
  }

  // The symbols that -noerror takes out of the page: `error`, the
  // definitions whose every rule uses such a symbol, and the tokens that
  // only the rules it drops use.
  std::vector<char> error_dead() const {
    // Take s: X | a and a: error ';'. First error is dead, then a, whose only rule uses it; s
    // survives through X. The surviving rules show only X, so ';' is dead as well and needs no
    // display text.
    std::vector<char> dead(n_, 0);
    auto error = g_.find_symbol("error");
    if (!error) return dead;
    dead[*error] = 1;
    // The test reads dead by reference, so it sees marks made earlier in the same pass.
    auto kept = [&](Rule r) { return std::none_of(r.begin(), r.end(), [&](Sym x) { return dead[x] != 0; }); };
    for (bool more = true; more;) {
      more = false;
      for (Sym d : defs_) {
        if (dead[d]) continue;
        const auto& rules = g_.find_definition(d)->rules;
        if (std::none_of(rules.begin(), rules.end(), kept)) {
          dead[d] = 1;
          more = true;
        }
      }
    }
    // Tokens can be judged only once the loop above has settled, because a definition that dies
    // late takes its rules' tokens with it.
    std::vector<char> seen(n_, 0);
    for (Sym d : defs_) {
      if (dead[d]) continue;
      for (Rule r : g_.find_definition(d)->rules) {
        if (!kept(r)) continue;
        for (Sym x : r) seen[x] = 1;
      }
    }
    for (Sym x = 0; x < n_; ++x) {
      if (!defined_[x] && !seen[x]) dead[x] = 1;
    }
    return dead;
  }

  void tokens_without_text() {
    // A text given with '%' counts too, because the word is then shown by that text.
    std::set<std::string, std::less<>> given;
    for (const auto& [word, text] : in_.defs.terminal_defs) given.insert(word);
    for (const auto& [word, text] : in_.defs.nonterminal_defs) given.insert(word);
    std::vector<Sym> missing;
    std::vector<char> dead = in_.noerror ? error_dead() : std::vector<char>(n_, 0);
    for (Sym x : g_.named_tokens()) {
      if (dead[x]) continue;
      if (given.count(name(x)) == 0) missing.push_back(x);
    }
    if (missing.empty()) return;
    std::string text = std::to_string(missing.size()) +
                       (missing.size() == 1 ? " token has" : " tokens have") + " no display text:";
    for (Sym x : missing) {
      text += ' ';
      text += quoted(name(x));
    }
    // All missing tokens share one finding, placed where the first of them is used.
    grammar_finding(g_.use_line(missing.front()), text);
  }

  // Members are initialised in this order: n_ and defs_ are computed from g_, so g_ must stay
  // ahead of them. The references require the inputs to outlive the checker.
  const Inputs& in_;
  const grammar::Grammar& g_;
  std::size_t n_;
  std::vector<Sym> defs_;
  std::vector<char> defined_;  // by Sym
  std::vector<Finding> found_;
};

}  // namespace

std::vector<Finding> run(const Inputs& in) { return Checker(in).run(); }

std::string format(const Finding& f) {
  return f.file + ":" + std::to_string(f.line) + ": warning: " + f.text + "\n";
}

}  // namespace check
