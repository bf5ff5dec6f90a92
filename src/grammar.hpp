// The parsed rules section of a grammar: definitions with their rules and
// pragmas, the order of first definition and the literal symbols; and the
// parser that builds it from the lexer's tokens.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "utils.hpp"
#include "ylexer.hpp"

namespace grammar {

using Sym = utils::Sym;
// One alternative: its symbols in order, held in the grammar's symbol pool.
using Rule = std::span<const Sym>;

// Items kept in blocks that never move, so that spans can point into them.
// A run of items is built at the end of the current block; when the block is
// full, the run so far moves to a new one. Blocks start small and double up
// to 1 MB, so that a small grammar pays for little memory; they are raw
// storage, written before they are read.
template <class T>
class BlockPool {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

 public:
  void start() { start_ = used_; }
  void push(const T& x) {
    if (used_ == cap_) grow();
    std::construct_at(cur_ + used_, x);
    ++used_;
  }
  std::span<const T> finish() {
    std::span<const T> run(cur_ + start_, used_ - start_);
    start_ = used_;
    return run;
  }

 private:
  static constexpr std::size_t first_items = 4096 / sizeof(T);
  static constexpr std::size_t max_items = (1 << 20) / sizeof(T);
  void grow() {
    std::size_t len = used_ - start_;
    std::size_t cap = std::max({first_items, std::min(2 * cap_, max_items), 2 * len});
    auto block = std::make_unique_for_overwrite<std::byte[]>(cap * sizeof(T));
    T* items = reinterpret_cast<T*>(block.get());
    std::uninitialized_copy(cur_ + start_, cur_ + used_, items);
    blocks_.push_back(std::move(block));
    cur_ = items;
    cap_ = cap;
    used_ = len;
    start_ = 0;
  }
  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  T* cur_ = nullptr;
  std::size_t cap_ = 0, used_ = 0, start_ = 0;
};
using SymPool = BlockPool<Sym>;

struct PragmaTriple {
  std::string ns;
  std::string name;
  std::string value;
  bool operator==(const PragmaTriple&) const = default;
};

// The parser's global pragma table, kept as its history of assignments so
// that every definition can share it instead of copying it: a definition
// records how many assignments it has seen, and reads the table as it stood
// then.
class PragmaLog {
 public:
  using Key = std::size_t;
  Key key(std::string_view ns, std::string_view name);
  std::optional<Key> find_key(std::string_view ns, std::string_view name) const;
  const std::pair<std::string, std::string>& key_text(Key k) const { return keys_[k].text; }

  // Sets a key in the global table (add_global_pragmas).
  void set(Key k, std::string value);
  // Number of assignments so far: the table's current version.
  std::size_t version() const { return count_; }
  // The value of k in the table of version v, if set by then.
  const std::string* get(Key k, std::size_t v) const;
  // Keys in the order they were first set, with the version of that setting.
  const std::vector<std::pair<std::size_t, Key>>& order() const { return order_; }

 private:
  struct KeyInfo {
    std::pair<std::string, std::string> text;
    std::vector<std::pair<std::size_t, std::string>> history;  // (version, value)
  };
  std::vector<KeyInfo> keys_;
  std::map<std::string, Key, std::less<>> index_;
  std::vector<std::pair<std::size_t, Key>> order_;
  std::size_t count_ = 0;
};

// A definition's pragmas: the global table as it stood when the definition
// was created, plus the pragmas set on the definition itself.
class PragmaTable {
 public:
  PragmaTable(const PragmaLog* log, std::size_t version) : log_(log), version_(version) {}
  void set(PragmaLog::Key k, std::string value);
  // As if the key had never been set, here or in the global table.
  void unset(PragmaLog::Key k);
  const std::string* get(PragmaLog::Key k) const;
  // All entries: the global ones in their first-set order, then local keys.
  std::vector<PragmaTriple> entries() const;

 private:
  // (an entry without a value unsets its key)
  using Local = std::vector<std::pair<PragmaLog::Key, std::optional<std::string>>>;
  const PragmaLog* log_;
  std::size_t version_;
  std::unique_ptr<Local> local_;  // most definitions set none of their own
};

// A token's alias as a "%token NAME "alias"" declaration gives it: the
// token's name and the alias as written between the quotes.
struct TokenAlias {
  std::string token;
  std::string alias;
  bool operator==(const TokenAlias&) const = default;
};

// A precedence declaration: %left, %right, %nonassoc or %precedence and
// its operators, each by the name of its symbol (a literal's text) and as
// written ('+', "<=", UMINUS).
struct PrecOperator {
  std::string name;
  std::string written;
  bool literal = false;
  bool operator==(const PrecOperator&) const = default;
};
struct PrecLevel {
  std::string directive;  // "%left", ...
  std::vector<PrecOperator> operators;
  bool operator==(const PrecLevel&) const = default;
};
// A token declared by name (%token, %left, %right, %nonassoc,
// %precedence) and the line of that declaration.
struct DeclaredToken {
  std::string name;     // a literal's text
  std::string written;  // as the grammar writes it: NAME, '+', "<="
  long long line;
  bool literal = false;
  bool end_of_input = false;  // declared with the number 0: every parser uses it
};

// A rule that takes its precedence from a %prec token.
struct PrecUse {
  Sym name;  // of its definition
  Rule rule;
  std::string token;  // the symbol's name (a literal's text)
};

struct Definition {
  Sym name;
  std::span<const Rule> rules;  // set when the parse ends
  PragmaTable pragmas;
};

class Grammar {
 public:
  std::string_view name(Sym s) const { return names_.name(s); }
  const utils::Interner& names() const { return names_; }
  std::optional<Sym> find_symbol(std::string_view name) const;

  // Defined left symbols in the order of their first definition.
  std::vector<Sym> def_symbols() const;
  std::vector<std::string> def_symbol_names() const;
  // Literal texts, ascending byte-wise, each once.
  std::vector<std::string> lit_symbols() const;
  bool is_literal(Sym s) const { return s < literal_.size() && literal_[s]; }
  // The tokens that the rules use by a name (neither defined nor
  // literals), each once, in the order of their first use.
  std::vector<Sym> named_tokens() const;
  // The rules of a defined symbol in source order; none when not defined.
  std::optional<std::span<const Rule>> symbol_rules(Sym s) const;
  const Definition* find_definition(Sym s) const;
  Definition* find_definition(Sym s) {
    return const_cast<Definition*>(static_cast<const Grammar*>(this)->find_definition(s));
  }
  // All pragma entries of a defined symbol; nothing when not defined.
  std::optional<std::vector<PragmaTriple>> symbol_pragmas(Sym s) const;
  // A pragma value of a defined symbol; null when not defined or not set.
  const std::string* get_symbol_pragma(Sym s, std::string_view ns, std::string_view name) const;
  const std::string* get_symbol_pragma(std::string_view symbol, std::string_view ns,
                                       std::string_view name) const;
  // The same, with the key looked up once for many symbols.
  std::optional<PragmaLog::Key> pragma_key(std::string_view ns, std::string_view name) const {
    return log_->find_key(ns, name);
  }
  const std::string* get_symbol_pragma(Sym s, std::optional<PragmaLog::Key> key) const;

  // The -testy text form.
  void dump(utils::Writer& out) const;

  // Building (used by the parser).
  Sym intern(std::string_view name) { return names_.intern(name); }
  Definition& add_definition(Sym s);
  void add_literal(Sym s);
  // Rules are built at the end of the pool, one at a time.
  SymPool& pool() { return pool_; }
  // The rules of one definition block are added between begin_rules and
  // end_rules; a symbol defined again gets the new rules after its others.
  void begin_rules() { rules_.start(); }
  void add_rule(Rule r) { rules_.push(r); }
  void end_rules(Definition& d);
  void add_rule_line(Rule r, long long line) { rule_lines_.emplace_back(r.data(), line); }
  // The line of a symbol's first definition and of its first use in a
  // rule, when the grammar was read with lines; 0 when not known.
  void add_def_line(Sym s, long long line) { first_line(def_lines_, s, line); }
  void add_use_line(Sym s, long long line) { first_line(use_lines_, s, line); }
  long long def_line(Sym s) const { return s < def_lines_.size() ? def_lines_[s] : 0; }
  long long use_line(Sym s) const { return s < use_lines_.size() ? use_lines_[s] : 0; }
  // The line a rule with symbols starts on; 0 when it is not known.
  long long rule_line(Rule r) const;
  // Keeps only the rules for which keep(definition, rule) holds, and only
  // the definitions left with rules.
  template <class Keep>
  void keep_rules(Keep&& keep);
  PragmaLog& global_pragmas() { return *log_; }
  // Token aliases, in declaration order (read only when asked).
  const std::vector<TokenAlias>& token_aliases() const { return aliases_; }
  std::vector<TokenAlias>& token_aliases() { return aliases_; }
  // Precedence declarations in order, loosest first, and the rules with
  // %prec (read with the declarations only).
  const std::vector<PrecLevel>& precedence() const { return precedence_; }
  std::vector<PrecLevel>& precedence() { return precedence_; }
  const std::vector<PrecUse>& prec_uses() const { return prec_uses_; }
  // Tokens declared by name, in order (read with the declarations only).
  const std::vector<DeclaredToken>& declared() const { return declared_; }
  std::vector<DeclaredToken>& declared() { return declared_; }
  void add_prec_use(PrecUse u) { prec_uses_.push_back(std::move(u)); }
  // The symbol that the first %start names; empty when there is none, or
  // when the declarations were not read.
  const std::string& start_name() const { return start_; }
  std::string& start_name() { return start_; }

 private:
  utils::Interner names_;
  std::deque<Definition> defs_;  // grows without moving its entries
  std::vector<std::size_t> def_index_;  // by Sym; npos when not defined
  std::vector<bool> literal_;           // by Sym
  SymPool pool_;                        // the symbols of all rules
  BlockPool<Rule> rules_;            // all rules, grouped by definition block
  // The rules of symbols defined in several places, gathered.
  std::deque<std::vector<Rule>> gathered_;
  std::vector<std::vector<Rule>*> gathered_of_;  // by definition index
  // Held apart so that the definitions' tables stay valid when the grammar moves.
  std::unique_ptr<PragmaLog> log_ = std::make_unique<PragmaLog>();
  std::vector<TokenAlias> aliases_;
  std::string start_;
  std::vector<PrecLevel> precedence_;
  std::vector<PrecUse> prec_uses_;
  std::vector<DeclaredToken> declared_;
  // (first symbol, line) of each rule with symbols, when asked for; sorted
  // on the first lookup.
  mutable std::vector<std::pair<const Sym*, long long>> rule_lines_;
  mutable bool lines_sorted_ = false;
  std::vector<long long> def_lines_, use_lines_;  // by Sym
  static void first_line(std::vector<long long>& lines, Sym s, long long line) {
    if (s >= lines.size()) lines.resize(static_cast<std::size_t>(s) + 1, 0);
    if (lines[s] == 0) lines[s] = line;
  }
  // Rule lists made by keep_rules.
  std::deque<std::vector<Rule>> kept_;
};

template <class Keep>
void Grammar::keep_rules(Keep&& keep) {
  std::deque<Definition> defs;
  std::fill(def_index_.begin(), def_index_.end(), SIZE_MAX);
  for (Definition& d : defs_) {
    std::vector<Rule> rules;
    for (Rule r : d.rules) {
      if (keep(d.name, r)) rules.push_back(r);
    }
    if (rules.empty()) continue;
    if (rules.size() != d.rules.size()) d.rules = kept_.emplace_back(std::move(rules));
    def_index_[d.name] = defs.size();
    defs.push_back(std::move(d));
  }
  defs_ = std::move(defs);
  // The gathered lists stay where they are; the index to them is not used
  // once the parse has ended.
  gathered_of_.clear();
}

// Reads what the grammar's declarations tell beyond the rules: the (name,
// alias) pairs of %token declarations (each %token, then entries "NAME
// [number] ["alias"]" or 'c', up to the next directive or ';'), the
// symbol of the first %start, and the precedence declarations.
class DeclarationReader {
 public:
  void feed(const ylexer::Token& t, const ylexer::Lexer& lexer);
  std::vector<TokenAlias>& pairs() { return pairs_; }
  std::string& start() { return start_; }
  std::vector<PrecLevel>& precedence() { return levels_; }
  std::vector<DeclaredToken>& declared() { return declared_; }

 private:
  std::vector<DeclaredToken> declared_;
  enum class State { Outside, Entry, AfterName, AfterNumber, Precedence };
  std::vector<PrecLevel> levels_;
  State state_ = State::Outside;
  std::string name_;
  std::vector<TokenAlias> pairs_;
  bool after_start_ = false;  // just after a %start
  std::string start_;
};

// Parses the rules section from the lexer. Syntax errors throw utils::Exit
// with status 1. With read_declarations (the lexer still before the rules),
// the grammar also holds the token aliases of the declarations section, then
// those of the declarations between definitions, and the %start symbol.
// With rule_lines, the grammar also knows the line that each rule with
// symbols starts on.
Grammar of_yacc(ylexer::Lexer& lexer, bool read_declarations = false, bool rule_lines = false);

// A rule left out by drop_error_rules: its definition, symbols and line (0
// when the grammar was read without rule lines).
struct DroppedRule {
  Sym name;
  Rule rule;
  long long line;
};

// Leaves out every rule that uses the token `error`, then every definition
// left without rules, and every rule that uses such a definition, until
// none is left to drop. Returns the rules dropped, in the order of their
// lines.
std::vector<DroppedRule> drop_error_rules(Grammar& g);

}  // namespace grammar
