#include "grammar.hpp"

#include <algorithm>
#include <cstdint>

namespace grammar {

using ylexer::Kind;
using ylexer::Token;

namespace {
// Pragma texts never hold a NUL byte: the lexer stops at one.
std::string joined_key(std::string_view ns, std::string_view name) {
  std::string k(ns);
  k.push_back('\0');
  k.append(name);
  return k;
}
}  // namespace

PragmaLog::Key PragmaLog::key(std::string_view ns, std::string_view name) {
  auto [it, added] = index_.emplace(joined_key(ns, name), keys_.size());
  if (added) keys_.push_back(KeyInfo{{std::string(ns), std::string(name)}, {}});
  return it->second;
}

std::optional<PragmaLog::Key> PragmaLog::find_key(std::string_view ns,
                                                  std::string_view name) const {
  auto it = index_.find(joined_key(ns, name));
  if (it == index_.end()) return std::nullopt;
  return it->second;
}

void PragmaLog::set(Key k, std::string value) {
  auto& h = keys_[k].history;
  if (h.empty()) order_.emplace_back(count_, k);
  h.emplace_back(count_, std::move(value));
  ++count_;
}

const std::string* PragmaLog::get(Key k, std::size_t v) const {
  const auto& h = keys_[k].history;
  // The last assignment made before version v.
  auto it = std::lower_bound(h.begin(), h.end(), v,
                             [](const auto& entry, std::size_t ver) { return entry.first < ver; });
  if (it == h.begin()) return nullptr;
  return &std::prev(it)->second;
}

void PragmaTable::set(PragmaLog::Key k, std::string value) {
  if (!local_) local_ = std::make_unique<Local>();
  for (auto& [key, val] : *local_) {
    if (key == k) {
      val = std::move(value);
      return;
    }
  }
  local_->emplace_back(k, std::move(value));
}

const std::string* PragmaTable::get(PragmaLog::Key k) const {
  if (local_) {
    for (const auto& [key, val] : *local_) {
      if (key == k) return &val;
    }
  }
  return log_->get(k, version_);
}

std::vector<PragmaTriple> PragmaTable::entries() const {
  static const Local none;
  const Local& local = local_ ? *local_ : none;
  std::vector<PragmaTriple> out;
  std::vector<bool> placed(local.size(), false);
  for (const auto& [first, k] : log_->order()) {
    if (first >= version_) break;
    const std::string* value = nullptr;
    for (std::size_t i = 0; i < local.size(); ++i) {
      if (local[i].first == k) {
        value = &local[i].second;
        placed[i] = true;
      }
    }
    if (value == nullptr) value = log_->get(k, version_);
    const auto& [ns, name] = log_->key_text(k);
    out.push_back(PragmaTriple{ns, name, *value});
  }
  for (std::size_t i = 0; i < local.size(); ++i) {
    if (placed[i]) continue;
    const auto& [ns, name] = log_->key_text(local[i].first);
    out.push_back(PragmaTriple{ns, name, local[i].second});
  }
  return out;
}

std::optional<Sym> Grammar::find_symbol(std::string_view name) const {
  Sym s = names_.find(name);
  if (s == utils::Interner::none()) return std::nullopt;
  return s;
}

std::vector<Sym> Grammar::def_symbols() const {
  std::vector<Sym> out;
  out.reserve(defs_.size());
  for (const auto& d : defs_) out.push_back(d.name);
  return out;
}

std::vector<std::string> Grammar::def_symbol_names() const {
  std::vector<std::string> out;
  out.reserve(defs_.size());
  for (const auto& d : defs_) out.emplace_back(name(d.name));
  return out;
}

std::vector<std::string> Grammar::lit_symbols() const {
  utils::StringSet set;
  for (Sym s = 0; s < literal_.size(); ++s) {
    if (literal_[s]) set.add(name(s));
  }
  return set.elements();
}

const Definition* Grammar::find_definition(Sym s) const {
  if (s >= def_index_.size() || def_index_[s] == SIZE_MAX) return nullptr;
  return &defs_[def_index_[s]];
}

std::optional<std::span<const Rule>> Grammar::symbol_rules(Sym s) const {
  const Definition* d = find_definition(s);
  if (d == nullptr) return std::nullopt;
  return d->rules;
}

void Grammar::end_rules(Definition& d) {
  std::span<const Rule> block = rules_.finish();
  if (d.rules.empty()) {
    d.rules = block;
    return;
  }
  // Defined before: its rules go on in a list of their own.
  std::size_t i = def_index_[d.name];
  if (gathered_of_.size() <= i) gathered_of_.resize(defs_.size(), nullptr);
  if (gathered_of_[i] == nullptr) {
    gathered_of_[i] = &gathered_.emplace_back(d.rules.begin(), d.rules.end());
  }
  gathered_of_[i]->insert(gathered_of_[i]->end(), block.begin(), block.end());
  d.rules = *gathered_of_[i];
}

std::optional<std::vector<PragmaTriple>> Grammar::symbol_pragmas(Sym s) const {
  const Definition* d = find_definition(s);
  if (d == nullptr) return std::nullopt;
  return d->pragmas.entries();
}

const std::string* Grammar::get_symbol_pragma(Sym s, std::string_view ns,
                                              std::string_view name) const {
  return get_symbol_pragma(s, pragma_key(ns, name));
}

const std::string* Grammar::get_symbol_pragma(Sym s, std::optional<PragmaLog::Key> key) const {
  const Definition* d = find_definition(s);
  if (d == nullptr || !key) return nullptr;
  return d->pragmas.get(*key);
}

const std::string* Grammar::get_symbol_pragma(std::string_view symbol, std::string_view ns,
                                              std::string_view name) const {
  auto s = find_symbol(symbol);
  return s ? get_symbol_pragma(*s, ns, name) : nullptr;
}

Definition& Grammar::add_definition(Sym s) {
  if (s >= def_index_.size()) def_index_.resize(names_.size(), SIZE_MAX);
  if (def_index_[s] != SIZE_MAX) return defs_[def_index_[s]];
  def_index_[s] = defs_.size();
  defs_.push_back(Definition{s, {}, PragmaTable(log_.get(), log_->version())});
  return defs_.back();
}

void Grammar::add_literal(Sym s) {
  if (s >= literal_.size()) literal_.resize(names_.size(), false);
  literal_[s] = true;
}

void Grammar::dump(utils::Writer& out) const {
  for (const auto& d : defs_) {
    std::string_view s = name(d.name);
    for (const auto& p : d.pragmas.entries()) {
      out << s << " <-- " << p.ns << ':' << p.name << '=' << p.value << '\n';
    }
    const std::string blanks(s.size(), ' ');
    bool first = true;
    for (Rule rule : d.rules) {
      if (first) {
        out << s << " ::= ";
      } else {
        out << blanks << "  |  ";
      }
      first = false;
      for (Sym x : rule) out << ' ' << name(x);
      out << '\n';
    }
    out << '\n';
  }
}

namespace {

// State of one parse: the lexer, the grammar being built, the current
// definition and the current rule.
class Parser {
 public:
  explicit Parser(ylexer::Lexer& lexer) : lexer_(lexer) {}

  Grammar run() {
    parse_grammar(next());
    return std::move(g_);
  }

 private:
  // The lexer's next token; past the end (only after a %prec that swallowed
  // the end of the rules section) the end is met again.
  Token next() {
    auto t = lexer_.get_token();
    return t ? *t : ylexer::rules_end();
  }

  [[noreturn]] void parse_error(std::string_view expected, const Token& found) const {
    auto [line, col] = lexer_.curpos();
    throw utils::Exit{1, "Error while parsing yacc, near line " + std::to_string(line) +
                             ", char " + std::to_string(col) + ": " + std::string(expected) +
                             " expected, but get " + ylexer::string_of_token(found) + "\n"};
  }

  void skip(const Token& expected) {
    Token t = next();
    if (!(t == expected)) parse_error(ylexer::string_of_token(expected), t);
  }

  void parse_grammar(Token tok) {
    PragmaLog& log = g_.global_pragmas();
    for (;;) {
      switch (tok.kind) {
        case Kind::RulesEnd:
          return;
        case Kind::Pragma:
          log.set(log.key(tok.text, tok.name), std::string(tok.value));
          tok = next();
          break;
        case Kind::Ident: {
          Sym s = g_.intern(tok.text);
          skip(ylexer::colon());
          current_ = &g_.add_definition(s);
          Token t = next();
          if (t.kind == Kind::Pragma) {
            current_->pragmas.set(log.key(t.text, t.name), std::string(t.value));
            t = next();
          }
          g_.pool().start();
          g_.begin_rules();
          parse_rulelist(t);
          g_.end_rules(*current_);
          tok = next();
          break;
        }
        case Kind::Colon:
        case Kind::Bar:
        case Kind::Semicolon:
        case Kind::Literal:
        case Kind::Directive:
          parse_error("pragma or ident", tok);
      }
    }
  }

  void parse_rulelist(Token t) {
    for (;;) {
      Token r = parse_rule(t);
      if (r.kind == Kind::Bar) {
        end_of_rule();
        t = next();
      } else if (r.kind == Kind::Semicolon) {
        end_of_rule();
        return;
      } else {
        parse_error("bar or semicolon", r);
      }
    }
  }

  Token parse_rule(Token t) {
    for (;;) {
      switch (t.kind) {
        case Kind::Ident:
          g_.pool().push(g_.intern(t.text));
          break;
        case Kind::Literal: {
          Sym s = g_.intern(t.text);
          g_.pool().push(s);
          g_.add_literal(s);
          break;
        }
        case Kind::Directive:
          if (t.text != "%prec") return t;
          next();
          break;
        case Kind::Colon:
        case Kind::Bar:
        case Kind::Semicolon:
        case Kind::RulesEnd:
        case Kind::Pragma:
          return t;
      }
      t = next();
    }
  }

  void end_of_rule() {
    g_.add_rule(g_.pool().finish());
  }

  ylexer::Lexer& lexer_;
  Grammar g_;
  Definition* current_ = nullptr;  // the definition being read
};

}  // namespace

Grammar of_yacc(ylexer::Lexer& lexer) { return Parser(lexer).run(); }

}  // namespace grammar
