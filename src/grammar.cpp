#include "grammar.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace grammar {

using ylexer::Kind;
using ylexer::Token;

namespace {
// Pragma texts never hold a NUL byte: the lexer stops at one.
std::string joined_key(std::string_view ns, std::string_view name) {
  // The NUL between the parts keeps pairs apart that would otherwise join to the same text, such
  // as ("a", "bc") and ("ab", "c").
  std::string k(ns);
  k.push_back('\0');
  k.append(name);
  return k;
}
}  // namespace

PragmaLog::Key PragmaLog::key(std::string_view ns, std::string_view name) {
  // A new pair gets the current size of keys_ as its key, so a key is also its index there; for a
  // known pair emplace changes nothing and the old key comes back.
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

// An assignment is stored under the count before it, so it shows only in versions above that
// number: the first one is stored as 0 and seen from version 1 on.
void PragmaLog::set(Key k, std::string value) {
  auto& h = keys_[k].history;
  if (h.empty()) order_.emplace_back(count_, k);
  h.emplace_back(count_, std::move(value));
  ++count_;
}

// With values set at 0 and 3, version 3 still reads the first, version 4 the second, and version 0
// gives null. The pointer goes into the key's history, so a later set of the same key can
// invalidate it.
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

// The key stays in the list without a value, since erasing it would let the global value show
// through again.
void PragmaTable::unset(PragmaLog::Key k) {
  if (!local_) local_ = std::make_unique<Local>();
  for (auto& [key, val] : *local_) {
    if (key == k) {
      val.reset();
      return;
    }
  }
  local_->emplace_back(k, std::nullopt);
}

const std::string* PragmaTable::get(PragmaLog::Key k) const {
  if (local_) {
    for (const auto& [key, val] : *local_) {
      if (key == k) return val ? &*val : nullptr;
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
    // Keys are listed by rising first assignment, so the first one too new for this version ends
    // the loop.
    if (first >= version_) break;
    const std::string* value = nullptr;
    bool mine = false;
    for (std::size_t i = 0; i < local.size(); ++i) {
      if (local[i].first == k) {
        // A local value replaces the global one but keeps the global key's position in the output.
        value = local[i].second ? &*local[i].second : nullptr;
        placed[i] = mine = true;
      }
    }
    if (!mine) value = log_->get(k, version_);
    if (value == nullptr) continue;  // unset here
    const auto& [ns, name] = log_->key_text(k);
    out.push_back(PragmaTriple{ns, name, *value});
  }
  for (std::size_t i = 0; i < local.size(); ++i) {
    // What is left are keys that the global table did not have at this version; those that were
    // unset are skipped.
    if (placed[i] || !local[i].second) continue;
    const auto& [ns, name] = log_->key_text(local[i].first);
    out.push_back(PragmaTriple{ns, name, *local[i].second});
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

std::vector<Sym> Grammar::named_tokens() const {
  std::vector<char> seen(names_.size(), 0);
  std::vector<Sym> out;
  for (const auto& d : defs_) {
    for (Rule r : d.rules) {
      for (Sym x : r) {
        if (seen[x] || is_literal(x) || find_definition(x) != nullptr) continue;
        seen[x] = 1;
        out.push_back(x);
      }
    }
  }
  return out;
}

const Definition* Grammar::find_definition(Sym s) const {
  // The index grows only when a definition is added, so a symbol past its end is undefined too.
  if (s >= def_index_.size() || def_index_[s] == SIZE_MAX) return nullptr;
  return &defs_[def_index_[s]];
}

std::optional<std::span<const Rule>> Grammar::symbol_rules(Sym s) const {
  const Definition* d = find_definition(s);
  if (d == nullptr) return std::nullopt;
  return d->rules;
}

// The first block is used where it lies in the pool. A further block cannot be assumed to follow
// it there, so both are copied into one vector: two rules and then three give a list of five.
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
  // The insert may have moved the vector's storage, so the span is taken anew each time.
  d.rules = *gathered_of_[i];
}

// A rule is recognised by the address of its first symbol, so r must be the stored span, not a
// copy of its symbols; an empty rule has no such address and gives 0. Lines must all be added
// before the first call, which sorts them once.
long long Grammar::rule_line(Rule r) const {
  if (r.empty()) return 0;
  if (!lines_sorted_) {
    std::sort(rule_lines_.begin(), rule_lines_.end(),
              [](const auto& a, const auto& b) { return std::less<>()(a.first, b.first); });
    lines_sorted_ = true;
  }
  auto it = std::lower_bound(rule_lines_.begin(), rule_lines_.end(), r.data(),
                             [](const auto& a, const Sym* p) { return std::less<>()(a.first, p); });
  return it != rule_lines_.end() && it->first == r.data() ? it->second : 0;
}

// For "a: error" and "b: a | X", the first round drops the rule of a, which leaves a undefined and
// so dead; the second drops "b: a" and keeps "b: X". A round that kills no further symbol is the
// last.
std::vector<DroppedRule> drop_error_rules(Grammar& g) {
  std::vector<DroppedRule> dropped;
  auto error = g.find_symbol("error");
  if (!error) return dropped;
  // A symbol is dead once its definition has lost every rule; each round
  // drops the rules that use a dead symbol.
  std::vector<char> dead(g.names().size(), 0);
  dead[*error] = 1;
  bool more = true;
  while (more) {
    more = false;
    g.keep_rules([&](Sym name, Rule r) {
      for (Sym x : r) {
        if (dead[x]) {
          dropped.push_back(DroppedRule{name, r, g.rule_line(r)});
          return false;
        }
      }
      return true;
    });
    for (const DroppedRule& d : dropped) {
      // Plain tokens have no definition either, so only symbols that lost a rule are tested here.
      if (!dead[d.name] && g.find_definition(d.name) == nullptr) {
        dead[d.name] = 1;
        more = true;
      }
    }
  }
  // Rules with equal lines, as when all are 0, stay in the order they were dropped.
  std::stable_sort(dropped.begin(), dropped.end(), [&](const DroppedRule& a, const DroppedRule& b) {
    return a.line < b.line;
  });
  return dropped;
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
    bool first = true;
    for (Rule rule : d.rules) {
      utils::text_rows.begin(out, s, first, [&] { out << s; });
      first = false;
      for (Sym x : rule) out << ' ' << name(x);
      out << '\n';
    }
    out << '\n';
  }
}

}  // namespace grammar
