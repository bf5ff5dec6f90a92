/*
 * Turns token-file lines and %token aliases into pairs of word and display text, then builds the
 * table that says how each symbol is shown. A line is split at its first blank, its quoted text is
 * decoded, and the pair goes to the token list or, with a leading '%', to the non-terminal list.
 * The table lets later registrations replace earlier ones, so make_table depends on the order in
 * which it adds literals, tokens, non-terminals and spellings.
 */
#include "display.hpp"

#include <optional>

namespace display {

namespace {

// Counting the carriage return as a blank keeps it out of unquoted words in files with CRLF line
// ends.
bool is_white(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

int digit(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The quoted text starting at text[i] (a double quote), escapes replaced;
// none, with what went wrong in `problem`, when it cannot be read.
std::optional<std::string> quoted(std::string_view text, std::size_t i,
                                  TextProblem* problem = nullptr) {
  // The caller may pass no place for the problem, as read_text does, since it only needs to know
  // that decoding failed.
  auto fail = [&](TextProblem p) -> std::optional<std::string> {
    if (problem != nullptr) *problem = p;
    return std::nullopt;
  };
  std::string out;
  for (++i; i < text.size(); ++i) {
    char c = text[i];
    // Whatever follows the closing quote is ignored.
    if (c == '"') return out;
    if (c != '\\') {
      out.push_back(c);
      continue;
    }
    if (++i >= text.size()) return fail(TextProblem::UnclosedQuote);
    char e = text[i];
    switch (e) {
      case '\\':
      case '"':
      case '\'':
        out.push_back(e);
        break;
      case 'n':
        out.push_back('\n');
        break;
      case 't':
        out.push_back('\t');
        break;
      case 'b':
        out.push_back('\b');
        break;
      case 'r':
        out.push_back('\r');
        break;
      case 'x': {
        // Here i is at the 'x' and two more characters must exist. Text that ends too soon counts
        // as unclosed, not as a bad escape.
        if (i + 2 >= text.size()) return fail(TextProblem::UnclosedQuote);
        int h = hex_digit(text[i + 1]), l = hex_digit(text[i + 2]);
        if (h < 0 || l < 0) return fail(TextProblem::BadEscape);
        // For \x41 this gives 4 * 16 + 1 = 65, the letter A.
        out.push_back(static_cast<char>(h * 16 + l));
        i += 2;
        break;
      }
      default: {
        // Tested before the length, so an unknown letter is a bad escape even at the end of the
        // text.
        if (digit(e) < 0) return fail(TextProblem::BadEscape);
        if (i + 2 >= text.size()) return fail(TextProblem::UnclosedQuote);
        int a = digit(e), b = digit(text[i + 1]), c3 = digit(text[i + 2]);
        if (a < 0 || b < 0 || c3 < 0) return fail(TextProblem::BadEscape);
        // The three digits are decimal, not octal as in C: \065 is 65, the letter A. The largest
        // that fits a byte is \255, and \256 is refused.
        int value = a * 100 + b * 10 + c3;
        if (value > 255) return fail(TextProblem::BadEscape);
        out.push_back(static_cast<char>(value));
        i += 2;
      }
    }
  }
  return fail(TextProblem::UnclosedQuote);
}

void add_def(TokenDefs& defs, std::string word, std::string shown, verbose::Verbose& v) {
  // The trace precedes the test for an empty word, so blank lines appear in it although they add
  // nothing.
  if (v.enabled()) v.printf("token \"" + word + "\" = \"" + shown + "\"\n");
  if (word.empty()) return;
  if (word[0] == '%') {
    defs.nonterminal_defs.emplace_back(word.substr(1), std::move(shown));
  } else {
    defs.terminal_defs.emplace_back(std::move(word), std::move(shown));
  }
}

}  // namespace

std::string read_text(std::string_view rest) {
  if (!rest.empty() && rest[0] == '"') {
    // A quoted text that can't be decoded falls through to the plain reading, which keeps the
    // opening quote: "ab cd without a closing quote gives "ab.
    if (auto text = quoted(rest, 0)) return *text;
  }
  std::size_t k = 0;
  while (k < rest.size() && !is_white(rest[k])) ++k;
  return std::string(rest.substr(0, k));
}

TextProblem text_problem(std::string_view rest) {
  TextProblem problem = TextProblem::None;
  if (!rest.empty() && rest[0] == '"') quoted(rest, 0, &problem);
  return problem;
}

// A line such as PLUS "a b" gives PLUS and a b; the quotes are what let a text contain blanks. A
// line that starts with a blank gives an empty word.
std::pair<std::string, std::string> read_pair(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && !is_white(line[i])) ++i;
  std::string word(line.substr(0, i));
  std::size_t j = i;
  while (j < line.size() && is_white(line[j])) ++j;
  return {word, read_text(line.substr(j))};
}

TokenDefs tok_defs_of_text(std::string_view text, verbose::Verbose& v) {
  TokenDefs defs;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t nl = text.find('\n', start);
    std::size_t end = nl == std::string_view::npos ? text.size() : nl;
    auto [word, shown] = read_pair(text.substr(start, end - start));
    start = end + 1;
    add_def(defs, std::move(word), std::move(shown), v);
  }
  return defs;
}

void add_alias(TokenDefs& defs, std::string_view token, std::string_view alias,
               verbose::Verbose& v) {
  // The quotes are put back so that read_text decodes the escapes and keeps blanks; without them
  // an alias of two words would lose the second.
  std::string text = "\"";
  text.append(alias);
  text.push_back('"');
  add_def(defs, std::string(token), read_text(text), v);
}

Table::Id Table::entry(std::string_view name) {
  Id id = names_.intern(name);
  // Ids index forms_, so it must grow with the names. A fresh entry has no form set, and the
  // caller has to fill it in.
  if (id >= forms_.size()) forms_.resize(static_cast<std::size_t>(id) + 1);
  return id;
}

void Table::add_terminal(std::string_view name, std::string_view text) {
  Forms& f = forms_[entry(name)];
  f.terminal_text = texts_.keep(text);
  // has_left is left as it was: a name registered only here has no left form until need_left gives
  // it one.
  f.right_terminal = true;
}

void Table::add_nonterminal(std::string_view name, std::string_view text) {
  Forms& f = forms_[entry(name)];
  f.nonterminal_text = texts_.keep(text);
  f.own_name = false;
  // This takes the right-hand form away from a token text registered earlier, which is how a '%'
  // line beats a plain one.
  f.right_terminal = false;
  f.has_left = true;
}

Table::Id Table::id(std::string_view name) {
  // The size is read before entry can grow the table; comparing against it afterwards shows
  // whether the name is new. A known name keeps its forms unchanged.
  std::size_t known = forms_.size();
  Id id = entry(name);
  if (id >= known) {
    Forms& f = forms_[id];
    f.own_name = true;
    f.has_left = true;
  }
  return id;
}

void Table::need_left(Id id) {
  Forms& f = forms_[id];
  // Without this test, a non-terminal with a text of its own would fall back to its bare name.
  if (f.has_left) return;
  f.own_name = true;
  f.right_terminal = false;
  f.has_left = true;
}

Table::Id Table::find_id(std::string_view name) const { return names_.find(name); }

const Table::Forms* Table::find(std::string_view name) const {
  Id id = names_.find(name);
  // Looking up a name here never adds it, unlike id.
  return id == utils::Interner::none() ? nullptr : &forms_[id];
}

Table make_table(const std::vector<std::string>& literals, const TokenDefs& defs) {
  Table t;
  for (const auto& lit : literals) t.add_terminal(lit, lit);
  // The first line of a word wins: the lines are registered last to first.
  for (auto it = defs.terminal_defs.rbegin(); it != defs.terminal_defs.rend(); ++it) {
    // With the lines A x and then A y, y is registered first and x then replaces it. Literals went
    // in earlier, so a token line can also replace a literal's text.
    t.add_terminal(it->first, it->second);
  }
  for (auto it = defs.nonterminal_defs.rbegin(); it != defs.nonterminal_defs.rend(); ++it) {
    t.add_nonterminal(it->first, it->second);
  }
  // Spellings come last because they are compared with the text that finally won.
  for (const auto& [name, list] : defs.spelling_choices) t.add_spellings(name, list);
  return t;
}

// Only where the token's text is still the one the spellings make (a
// token-file line comes first).
void Table::add_spellings(std::string_view name, const std::vector<std::string>& list) {
  Id i = find_id(name);
  if (i == utils::Interner::none() || !forms_[i].right_terminal || list.size() < 2) return;
  std::string joined;
  for (const auto& s : list) {
    if (!joined.empty()) joined += " | ";
    joined += s;
  }
  // The spellings <= and =< join to "<= | =<"; if a token-file line gave the token another text,
  // the two differ and the token stays a single text.
  if (forms_[i].terminal_text == joined) choices_[i] = list;
}

}  // namespace display
