/*
 * Builds the cross-references of the printed definitions and writes them as LaTeX. The constructor
 * renders each definition, throws the text away and keeps the symbols met: users by symbol for
 * those with a row, users by shown text for tokens. The later writers only read these tables, so
 * construction has to come first. Both index sections rely on one sort order, since a letter
 * heading is written whenever the initial changes.
 */
#include "latex_index.hpp"

#include <algorithm>
#include <unordered_map>

namespace ebnf {

namespace {

// Folds ASCII letters only ('A', 65, becomes 97); other bytes pass unchanged, whatever the locale.
unsigned char lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

bool letter_first(std::string_view s) {
  unsigned char c = s.empty() ? 0 : lower(static_cast<unsigned char>(s[0]));
  return c >= 'a' && c <= 'z';
}

// The order a reader looks names up in: what begins with a symbol first
// (one group, under \bnfindexother), then letters without regard to case,
// ties in byte order.
bool index_less(std::string_view x, std::string_view y) {
  // When just one name begins with a letter, the other goes first, so "_x" precedes "Abc". An
  // empty name counts as not beginning with a letter.
  if (letter_first(x) != letter_first(y)) return letter_first(y);
  auto folded = [](char p, char q) { return lower(p) < lower(q); };
  bool less = std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), folded);
  bool more = std::lexicographical_compare(y.begin(), y.end(), x.begin(), x.end(), folded);
  // Both are false when the names differ only in case. Byte order then decides, putting "Expr"
  // before "expr".
  if (less != more) return less;
  return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
    return static_cast<unsigned char>(p) < static_cast<unsigned char>(q);
  });
}

}  // namespace

Uses::Uses(SymbolForms& forms, const std::vector<Sym>& printed)
    : forms_(forms), users_(forms.grammar().names().size()) {
  const EbnfGrammar& g = forms.grammar();
  std::unordered_map<std::string_view, std::size_t> token_at;
  Renderer r;
  for (Sym d : printed) {
    if (!g.has_row(d)) continue;
    // Each definition is read whole before the next: a user is listed once.
    r.run(g, g.find(d)->expr, true, text_style, [](std::string_view) {}, [&](Sym s) {
      if (g.has_row(s)) {
        // A definition that refers to itself is listed among its own users.
        if (users_[s].empty() || users_[s].back() != d) users_[s].push_back(d);
        return;
      }
      auto text = forms_.token_text(s);
      // A symbol with neither a row nor a token form is left out of the index.
      if (!text) return;
      // Keyed by the shown text, not the symbol, so two symbols shown alike share one entry,
      // written in the form of the first one met.
      auto [at, added] = token_at.emplace(*text, tokens_.size());
      if (added) tokens_.push_back(TokenUses{std::string(*text), s, {}});
      std::vector<Sym>& by = tokens_[at->second].by;
      if (by.empty() || by.back() != d) by.push_back(d);
    });
  }
  std::stable_sort(tokens_.begin(), tokens_.end(),
                   [](const TokenUses& a, const TokenUses& b) { return index_less(a.text, b.text); });
}

void Uses::write_users(const std::vector<Sym>& users) {
  utils::Writer& out = forms_.out();
  bool first = true;
  for (Sym d : users) {
    if (!first) out << "\\bnfusesep";
    first = false;
    forms_.use_entry(d);
  }
}

void Uses::write_used_in(Sym s) {
  utils::Writer& out = forms_.out();
  if (s >= users_.size() || users_[s].empty()) {
    out << "\\bnfunused";
    return;
  }
  out << "\\bnfusedin{";
  write_users(users_[s]);
  out << '}';
}

// A heading for each initial letter; every other initial byte falls under
// \bnfindexother.
void Uses::write_letter(std::string_view text, char& letter) {
  unsigned char c = text.empty() ? 0 : lower(static_cast<unsigned char>(text[0]));
  // The star stands for all other initials. Names must arrive sorted by index_less(), or a heading
  // would come up twice.
  char now = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : '*';
  if (now == letter) return;
  letter = now;
  utils::Writer& out = forms_.out();
  if (now == '*') {
    out << "\\bnfindexletter{\\bnfindexother}\n";
  } else {
    out << "\\bnfindexletter{" << now << "}\n";
  }
}

void Uses::write_index(const std::vector<Sym>& symbols, const std::string& prefix) {
  const EbnfGrammar& g = forms_.grammar();
  utils::Writer& out = forms_.out();
  std::vector<Sym> entries;
  for (Sym s : symbols) {
    if (g.has_row(s)) entries.push_back(s);
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [&](Sym a, Sym b) { return index_less(g.name(a), g.name(b)); });
  out << "\\newcommand{\\" << prefix << "ebnfindex}{\n";
  // Two columns where the longest name with a page number fits one.
  auto longest = std::max_element(entries.begin(), entries.end(), [&](Sym a, Sym b) {
    return g.name(a).size() < g.name(b).size();
  });
  // Without entries there is nothing to dereference. Length is counted in bytes, not in printed
  // width.
  if (longest != entries.end()) {
    out << "\\bnfindexwidest{";
    // Writes the name without settling its left form, unlike index_entry() below.
    forms_.name(*longest);
    out << "~999}\n";
  }
  out << "\\bnfindexstart\n";
  char letter = 0;
  bool first = true;
  for (Sym s : entries) {
    if (!first) out << "\\bnfindexsep\n";
    first = false;
    write_letter(g.name(s), letter);
    forms_.index_entry(s);
    out << '\n';
  }
  out << "\\bnfindexend\n";
  if (!tokens_.empty()) {
    // (The widest entry stands as measured for the definitions.)
    out << "\\bnftokenindexstart\n";
    // Reset so that the token section opens with a heading of its own, even if its first initial
    // equals the last one above.
    letter = 0;
    for (const auto& t : tokens_) {
      write_letter(t.text, letter);
      out << "\\bnftokenentry{";
      forms_.right(t.shown);
      out << "}{";
      write_users(t.by);
      out << "}\n";
    }
    out << "\\bnftokenindexend\n";
  }
  out << "}\n";
}

}  // namespace ebnf
