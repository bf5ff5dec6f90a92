#include "scanner.hpp"

#include <algorithm>
#include <cstdint>

namespace scanner {

namespace {

using Defs = std::map<std::string, std::string, std::less<>>;

bool ident_start(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool ident_char(char c) { return ident_start(c) || (c >= '0' && c <= '9'); }
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The character of the escape at s[i] (a backslash), as C and flex read
// it; i moves past it. None for an escape that ends the text.
std::optional<char> escape(std::string_view s, std::size_t& i) {
  if (i + 1 >= s.size()) return std::nullopt;
  char c = s[i + 1];
  i += 2;
  switch (c) {
    case 'n': return '\n';
    case 't': return '\t';
    case 'r': return '\r';
    case 'f': return '\f';
    case 'v': return '\v';
    case 'a': return '\a';
    case 'b': return '\b';
    case 'x': {
      int v = 0, n = 0;
      while (n < 2 && i < s.size() && hex_value(s[i]) >= 0) v = v * 16 + hex_value(s[i++]), ++n;
      if (n == 0) return std::nullopt;
      return static_cast<char>(v);
    }
    default:
      if (c >= '0' && c <= '7') {
        int v = c - '0', n = 1;
        while (n < 3 && i < s.size() && s[i] >= '0' && s[i] <= '7') v = v * 8 + (s[i++] - '0'), ++n;
        return static_cast<char>(v & 0xFF);
      }
      return c;
  }
}

// The text between the quote at s[open] and the closing one at s[end],
// its escapes resolved; none when an escape runs past the closing quote.
std::optional<std::string> unquoted(std::string_view s, std::size_t open, std::size_t end) {
  std::string text;
  std::string_view inside = s.substr(0, end);
  for (std::size_t m = open + 1; m < end;) {
    if (s[m] == '\\') {
      auto e = escape(inside, m);
      if (!e) return std::nullopt;
      text.push_back(*e);
    } else {
      text.push_back(s[m++]);
    }
  }
  return text;
}

// Where `close` stands at or after s[i], past escaped characters;
// s.size() when it does not.
std::size_t find_unescaped(std::string_view s, std::size_t i, char close) {
  while (i < s.size() && s[i] != close) i += s[i] == '\\' ? 2 : 1;
  return std::min(i, s.size());
}

// In a flex pattern, the last place of the item at s[i] when it is one that
// hides blanks and parentheses: an escape, a quoted text, a class; i for
// any other.
std::size_t item_end(std::string_view s, std::size_t i) {
  switch (s[i]) {
    case '\\':
      return i + 1;
    case '"':
      return find_unescaped(s, i + 1, '"');
    case '[':
      return find_unescaped(s, i + 1, ']');
    default:
      return i;
  }
}

// Past a C comment that begins at code[i]; i when none begins there.
std::size_t past_comment(std::string_view code, std::size_t i) {
  if (code[i] != '/' || i + 1 >= code.size()) return i;
  if (code[i + 1] == '*') {
    std::size_t end = code.find("*/", i + 2);
    return end == std::string_view::npos ? code.size() : end + 2;
  }
  if (code[i + 1] == '/') {
    std::size_t end = code.find('\n', i);
    return end == std::string_view::npos ? code.size() : end;
  }
  return i;
}

// The '}' that closes the C block opening at s[i] ('{'), past strings and
// characters; s.size() or more when it does not close.
std::size_t block_end(std::string_view s, std::size_t i) {
  int depth = 0;
  for (; i < s.size(); ++i) {
    if (s[i] == '"' || s[i] == '\'') {
      i = find_unescaped(s, i + 1, s[i]);
      if (i >= s.size()) break;
      continue;
    }
    depth += s[i] == '{' ? 1 : s[i] == '}' ? -1 : 0;
    if (depth == 0) break;
  }
  return i;
}

// The end of the group that opens at s[i] ('('), past quotes, classes and
// escapes; npos when it does not close.
std::size_t group_end(std::string_view s, std::size_t i) {
  int depth = 0;
  for (; i < s.size(); ++i) {
    if (std::size_t end = item_end(s, i); end != i) {
      i = end;
    } else if (s[i] == '(') {
      ++depth;
    } else if (s[i] == ')' && --depth == 0) {
      return i;
    }
  }
  return std::string_view::npos;
}

std::optional<std::string> fixed(std::string_view p, const Defs& defs, int depth) {
  if (depth > 32) return std::nullopt;
  std::string out;
  std::size_t i = 0;
  if (depth == 0 && !p.empty() && p[0] == '^') i = 1;  // an anchor matches no text
  while (i < p.size()) {
    char c = p[i];
    // An operator after an item repeats it.
    if (c == '*' || c == '+' || c == '?' || c == '|' || c == '.') return std::nullopt;
    if (c == '/') break;  // trailing context: not part of the token
    if (c == '$' && i + 1 == p.size()) break;
    if (c == '"') {
      for (++i; i < p.size() && p[i] != '"';) {
        if (p[i] == '\\') {
          auto e = escape(p, i);
          if (!e) return std::nullopt;
          out.push_back(*e);
        } else {
          out.push_back(p[i++]);
        }
      }
      if (i >= p.size()) return std::nullopt;
      ++i;
    } else if (c == '\\') {
      auto e = escape(p, i);
      if (!e) return std::nullopt;
      out.push_back(*e);
    } else if (c == '[') {
      // One character: [x] or [\x].
      std::size_t j = i + 1;
      if (j >= p.size() || p[j] == '^' || p[j] == ']') return std::nullopt;
      char one = p[j];
      if (one == '\\') {
        auto e = escape(p, j);
        if (!e) return std::nullopt;
        one = *e;
      } else {
        ++j;
      }
      if (j >= p.size() || p[j] != ']') return std::nullopt;
      out.push_back(one);
      i = j + 1;
    } else if (c == '{') {
      std::size_t close = p.find('}', i);
      if (close == std::string_view::npos) return std::nullopt;
      std::string_view name = p.substr(i + 1, close - i - 1);
      auto it = defs.find(name);
      if (it == defs.end()) return std::nullopt;  // a repeat count, or unknown
      auto inner = fixed(it->second, defs, depth + 1);
      if (!inner) return std::nullopt;
      out += *inner;
      i = close + 1;
    } else if (c == '(') {
      std::size_t close = group_end(p, i);
      if (close == std::string_view::npos) return std::nullopt;
      std::string_view inner = p.substr(i + 1, close - i - 1);
      // (?i:...) and the other flags: the text as written.
      if (!inner.empty() && inner[0] == '?') {
        std::size_t colon = inner.find(':');
        if (colon == std::string_view::npos) return std::nullopt;
        inner.remove_prefix(colon + 1);
      }
      auto text = fixed(inner, defs, depth + 1);
      if (!text) return std::nullopt;
      out += *text;
      i = close + 1;
    } else if (blank(c) || c == ')' || c == ']' || c == '}' || c == '<' || c == '>') {
      return std::nullopt;
    } else {
      out.push_back(c);
      ++i;
    }
  }
  if (out.empty()) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> fixed_pattern(std::string_view pattern, const Defs& defs) {
  return fixed(pattern, defs, 0);
}

// A flex rule: its pattern, start conditions (none for INITIAL's) and
// action.
struct FlexRule {
  std::string_view pattern;
  std::vector<std::string_view> states;
  std::string action;
};

// The readers of each kind of file, feeding one Spellings.
class Reader {
 public:
  explicit Reader(Spellings& s) : s_(s) {}

  // The token an identifier names: itself, or X in make_X.
  std::optional<std::string_view> token_of(std::string_view word) const {
    if (s_.is_token(word)) return word;
    if (word.starts_with("make_") && s_.is_token(word.substr(5))) return word.substr(5);
    return std::nullopt;
  }

  // The grammar tokens that some C code names: identifiers, and X in
  // make_X; strings, characters and comments skipped.
  std::set<std::string, std::less<>> named(std::string_view code) const {
    std::set<std::string, std::less<>> out;
    for (std::size_t i = 0; i < code.size();) {
      char c = code[i];
      if (c == '"' || c == '\'') {
        i = find_unescaped(code, i + 1, c) + 1;
      } else if (std::size_t end = past_comment(code, i); end != i) {
        i = end;
      } else if (ident_start(c)) {
        std::size_t j = i;
        while (j < code.size() && ident_char(code[j])) ++j;
        if (auto t = token_of(code.substr(i, j - i))) out.emplace(*t);
        i = j;
      } else {
        ++i;
      }
    }
    return out;
  }

  // The grammar tokens that an action returns: those named in a return
  // statement, or passed to a call (a return macro, RET(X)); a token only
  // mentioned (pending = X;) is not returned.
  std::set<std::string, std::less<>> returned(std::string_view code) const {
    std::set<std::string, std::less<>> out;
    bool in_return = false;
    std::vector<bool> parens;  // each open one: whether a call's
    auto in_call = [&] { return std::find(parens.begin(), parens.end(), true) != parens.end(); };
    std::string_view last_word;
    const std::pair<std::string, std::string>* pasting = nullptr;  // after "KW("
    for (std::size_t i = 0; i < code.size();) {
      char c = code[i];
      if (c == '"' || c == '\'') {
        i = find_unescaped(code, i + 1, c) + 1;
        last_word = {};
      } else if (std::size_t end = past_comment(code, i); end != i) {
        i = end;
      } else if (ident_start(c)) {
        std::size_t j = i;
        while (j < code.size() && ident_char(code[j])) ++j;
        std::string_view word = code.substr(i, j - i);
        if (word == "return") {
          in_return = true;
        } else if (auto t = token_of(word); t && (in_return || in_call())) {
          out.emplace(*t);
        } else if (pasting != nullptr) {
          // The argument of a macro that pastes it into a token's name.
          std::string name = pasting->first + std::string(word) + pasting->second;
          if (s_.is_token(name)) out.emplace(name);
        }
        pasting = nullptr;
        last_word = word;
        i = j;
        continue;
      } else if (c == '(') {
        auto macro = last_word.empty() ? s_.pasting_.end() : s_.pasting_.find(last_word);
        pasting = macro == s_.pasting_.end() ? nullptr : &macro->second;
        bool call = !last_word.empty() && !s_.is_token(last_word) && last_word != "return" &&
                    last_word != "if" && last_word != "while" && last_word != "for" &&
                    last_word != "switch" && last_word != "sizeof" && last_word != "BEGIN" &&
                    last_word != "yy_push_state";
        parens.push_back(call);
        ++i;
      } else if (c == ')') {
        if (!parens.empty()) parens.pop_back();
        ++i;
      } else if (c == ';' || c == '{' || c == '}') {
        in_return = false;
        if (c != ';') parens.clear();
        ++i;
      } else {
        ++i;
      }
      if (!blank(c)) last_word = {};
    }
    return out;
  }

  // "#define NAME(x) ... A ## x ## B ...": NAME pastes its argument.
  void macros(std::string_view code) {
    for (std::size_t at = code.find("#define"); at != std::string_view::npos; at = code.find("#define", at + 7)) {
      std::size_t i = at + 7;
      while (i < code.size() && (code[i] == ' ' || code[i] == '\t')) ++i;
      std::size_t j = i;
      while (j < code.size() && ident_char(code[j])) ++j;
      if (j == i || j >= code.size() || code[j] != '(') continue;
      std::string_view name = code.substr(i, j - i);
      std::size_t close = code.find(')', j);
      std::size_t eol = code.find('\n', j);
      if (close == std::string_view::npos || (eol != std::string_view::npos && close > eol)) continue;
      std::string_view param = trim(code.substr(j + 1, close - j - 1));
      if (param.empty() || param.find(',') != std::string_view::npos) continue;
      std::string_view body = code.substr(close + 1, (eol == std::string_view::npos ? code.size() : eol) - close - 1);
      // the two words that ## joins (blanks around it allowed); one of
      // them is the parameter
      std::size_t p = body.find("##");
      if (p == std::string_view::npos) continue;
      std::size_t a = p, b = p + 2;
      while (a > 0 && blank(body[a - 1])) --a;
      std::size_t left_end = a;
      while (a > 0 && ident_char(body[a - 1])) --a;
      while (b < body.size() && blank(body[b])) ++b;
      std::size_t right_start = b;
      while (b < body.size() && ident_char(body[b])) ++b;
      std::string_view left = body.substr(a, left_end - a), right = body.substr(right_start, b - right_start);
      if (left.empty() || right.empty()) continue;
      if (right == param && left != param) {
        s_.pasting_[std::string(name)] = {std::string(left), ""};
      } else if (left == param && right != param) {
        s_.pasting_[std::string(name)] = {"", std::string(right)};
      }
    }
  }

  // How often a name stands in some code as a word of its own.
  static std::size_t mentions(std::string_view code, std::string_view name) {
    std::size_t n = 0;
    for (std::size_t at = code.find(name); at != std::string_view::npos; at = code.find(name, at + 1)) {
      bool left = at == 0 || !ident_char(code[at - 1]);
      bool right = at + name.size() == code.size() || !ident_char(code[at + name.size()]);
      n += left && right;
    }
    return n;
  }

  // Hand-written comparisons: "if (strcmp(yytext, "int") == 0) ... return
  // X;" and "!strcmp(...)" chains: the one string compared and the one token
  // that the statement the test guards returns.
  // Each comparison is read within a window of the code around it, so
  // that a file of many unclosed ones takes time linear in its size.
  void comparisons(std::string_view all) {
    constexpr std::size_t before = 128, after = 4096;
    std::map<std::string, std::size_t, std::less<>> counted;  // each token's mentions, counted once
    for (std::string_view fn : {"strcmp", "strcasecmp", "strcmpi", "stricmp"}) {
      for (std::size_t found = all.find(fn); found != std::string_view::npos; found = all.find(fn, found + fn.size())) {
        std::size_t from = found > before ? found - before : 0;
        std::string_view code = all.substr(from, found - from + after);
        std::size_t at = found - from;
        if ((at > 0 && ident_char(code[at - 1])) || at + fn.size() >= code.size()) continue;
        std::size_t open = at + fn.size();
        while (open < code.size() && blank(code[open])) ++open;
        if (open >= code.size() || code[open] != '(') continue;
        std::size_t close = group_end(code, open);
        if (close == std::string_view::npos) continue;
        // the string compared: the one literal among the arguments
        std::vector<std::string> strings;
        for (std::size_t k = open + 1; k < close; ++k) {
          if (code[k] != '"') continue;
          std::size_t end = find_unescaped(code, k + 1, '"');
          if (end >= close) break;
          if (auto text = unquoted(code, k, end)) strings.push_back(std::move(*text));
          k = end;
        }
        if (strings.size() != 1) continue;
        // the if whose condition holds the comparison, and what it guards
        std::size_t cond = code.rfind("if", at);
        if (cond == std::string_view::npos || at - cond > 80) continue;
        std::size_t p = cond + 2;
        while (p < code.size() && blank(code[p])) ++p;
        if (p >= code.size() || code[p] != '(') continue;
        std::size_t cond_end = group_end(code, p);
        if (cond_end == std::string_view::npos || cond_end < close) continue;
        // a condition of one comparison only
        std::string_view condition = code.substr(p + 1, cond_end - p - 1);
        if (condition.find("&&") != std::string_view::npos || condition.find("||") != std::string_view::npos) continue;
        std::size_t q = cond_end + 1;
        while (q < code.size() && blank(code[q])) ++q;
        std::size_t stop;
        if (q < code.size() && code[q] == '{') {
          stop = block_end(code, q);
        } else {
          stop = code.find(';', q);
        }
        if (stop == std::string_view::npos || stop >= code.size()) continue;
        auto tokens = returned(code.substr(q, stop + 1 - q));
        // (a token that the code names elsewhere too is read from many
        // strings, and keeps its name)
        if (tokens.size() != 1) continue;
        auto seen = counted.find(*tokens.begin());
        if (seen == counted.end()) seen = counted.emplace(*tokens.begin(), mentions(all, *tokens.begin())).first;
        if (seen->second == 1) s_.spell(*tokens.begin(), strings[0]);
      }
    }
  }

  // C or C++: a brace or parenthesis group that holds one string of its
  // own and names one token (in groups inside it too) pairs them, unless it
  // holds a statement (a ';'): a table entry, or a macro call.
  void c_code(std::string_view code) {
    macros(code);
    comparisons(code);
    struct Group {
      std::vector<std::string> strings;
      std::set<std::string, std::less<>> tokens;
      bool statement = false;
      bool call = false;  // the arguments of a function (printf, yyerror): no table entry
    };
    std::string_view last_word;
    std::vector<Group> groups(1);
    for (std::size_t i = 0; i < code.size();) {
      char c = code[i];
      if (!blank(c) && !ident_start(c) && c != '(') last_word = {};
      if (c == '"') {
        std::string text;
        bool ok = true;
        for (++i; i < code.size() && code[i] != '"' && code[i] != '\n';) {
          if (code[i] == '\\') {
            auto e = escape(code, i);
            if (!e) {
              ok = false;
              break;
            }
            text.push_back(*e);
          } else {
            text.push_back(code[i++]);
          }
        }
        ++i;
        if (ok) groups.back().strings.push_back(std::move(text));
      } else if (c == '\'') {
        for (++i; i < code.size() && code[i] != '\'' && code[i] != '\n'; ++i) {
          if (code[i] == '\\') ++i;
        }
        ++i;
      } else if (std::size_t end = past_comment(code, i); end != i) {
        i = end;
      } else if (c == '{' || c == '(') {
        groups.emplace_back();
        // (a macro's name is upper case: PG_KEYWORD("abort", ...) is an entry)
        groups.back().call = c == '(' && std::any_of(last_word.begin(), last_word.end(), [](char ch) {
          return ch >= 'a' && ch <= 'z';
        });
        ++i;
      } else if ((c == '}' || c == ')') && groups.size() > 1) {
        Group g = std::move(groups.back());
        groups.pop_back();
        if (!g.statement && !g.call && g.strings.size() == 1 && g.tokens.size() == 1) {
          s_.spell(*g.tokens.begin(), g.strings[0]);
        }
        groups.back().tokens.insert(g.tokens.begin(), g.tokens.end());
        ++i;
      } else if (c == ';') {
        groups.back().statement = true;
        ++i;
      } else if (ident_start(c)) {
        std::size_t j = i;
        while (j < code.size() && ident_char(code[j])) ++j;
        if (auto t = token_of(code.substr(i, j - i))) groups.back().tokens.emplace(*t);
        last_word = code.substr(i, j - i);
        i = j;
      } else {
        ++i;
      }
    }
  }

  // re2c: in each /*!re2c ... */ block, rules "PATTERN { ACTION }"; a
  // pattern that is one quoted string, '...' (any case) or "...", spells
  // the one token its action returns; the C code around the blocks is C.
  void re2c(std::string_view text) {
    macros(text);
    std::string c_around;
    std::size_t at = 0;
    for (std::size_t open = text.find("/*!re2c"); open != std::string_view::npos;
         open = text.find("/*!re2c", at)) {
      c_around.append(text.substr(at, open - at));
      std::size_t close = text.find("*/", open + 7);
      if (close == std::string_view::npos) close = text.size();
      std::string_view block = text.substr(open + 7, close - open - 7);
      at = std::min(text.size(), close + 2);
      for (std::size_t i = 0; i < block.size();) {
        while (i < block.size() && blank(block[i])) ++i;
        if (i >= block.size()) break;
        char q = block[i];
        std::size_t rule_end;
        std::optional<std::string> literal;
        if (q == '"' || q == '\'') {
          std::size_t end = find_unescaped(block, i + 1, q);
          if (end >= block.size()) break;
          std::size_t after = end + 1;
          while (after < block.size() && (block[after] == ' ' || block[after] == '\t')) ++after;
          if (after < block.size() && block[after] == '{') literal = unquoted(block, i, end);
          i = end + 1;
        }
        // the action: the braced group that ends the rule
        std::size_t brace = block.find('{', i);
        std::size_t eol = block.find('\n', i);
        if (brace == std::string_view::npos || (eol != std::string_view::npos && brace > eol && !literal)) {
          i = eol == std::string_view::npos ? block.size() : eol + 1;
          continue;
        }
        rule_end = block_end(block, brace);
        if (rule_end >= block.size()) break;
        if (literal && !literal->empty()) {
          auto tokens = returned(block.substr(brace, rule_end + 1 - brace));
          if (tokens.size() == 1) s_.spell(*tokens.begin(), *literal);
        }
        i = rule_end + 1;
      }
    }
    c_around.append(text.substr(at));
    c_code(c_around);
  }

  // gperf: the keyword lines between the first two %% lines, "word, field,
  // ...": the one field that names a token.
  void gperf(std::string_view text) {
    int section = 0;
    for (std::string_view line : lines(text)) {
      if (line.starts_with("%%")) {
        if (++section == 2) return;
        continue;
      }
      if (section != 1 || line.empty() || line[0] == '#') continue;
      std::size_t comma = line.find(',');
      std::string_view word = trim(line.substr(0, comma));
      if (word.empty()) continue;
      std::string key(word);
      if (word.size() >= 2 && word.front() == '"' && word.back() == '"') {
        key.clear();
        for (std::size_t i = 1; i + 1 < word.size();) {
          if (word[i] == '\\') {
            auto e = escape(word.substr(0, word.size() - 1), i);
            if (!e) break;
            key.push_back(*e);
          } else {
            key.push_back(word[i++]);
          }
        }
      }
      if (comma == std::string_view::npos) continue;
      std::set<std::string, std::less<>> tokens;
      std::string_view rest = line.substr(comma + 1);
      while (!rest.empty()) {
        std::size_t next = rest.find(',');
        std::string_view field = trim(rest.substr(0, next));
        if (s_.is_token(field)) tokens.emplace(field);
        rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
      }
      if (tokens.size() == 1 && !key.empty()) s_.spell(*tokens.begin(), key);
    }
  }

  // flex/lex: the rules between the first two %% lines, each a pattern (in
  // start conditions, or in a <SC>{ ... } scope) and an action; "|" gives a
  // rule the next rule's action.
  void flex(std::string_view text) {
    std::vector<std::string_view> all = lines(text);
    // The C sections (%{ %} blocks, the code after the rules) are C: their
    // macros serve the actions, their tables and comparisons are read.
    std::string c_sections;
    {
      int separators = 0;
      for (std::size_t k = 0; k < all.size(); ++k) {
        if (separators == 2) {
          c_sections.append(all[k]).push_back('\n');
        } else if (all[k].starts_with("%%")) {
          ++separators;
        } else if (all[k].starts_with("%{")) {
          for (++k; k < all.size() && !all[k].starts_with("%}"); ++k) c_sections.append(all[k]).push_back('\n');
        }
      }
    }
    macros(c_sections);
    Defs defs;
    std::size_t i = 0;
    // Definitions: "name pattern" at the start of a line.
    for (; i < all.size(); ++i) {
      std::string_view line = all[i];
      if (line.starts_with("%%")) break;
      if (line.starts_with("%{")) {
        while (i + 1 < all.size() && !all[i + 1].starts_with("%}")) ++i;
        continue;
      }
      if (line.empty() || !ident_start(line[0])) continue;
      std::size_t j = 0;
      while (j < line.size() && (ident_char(line[j]) || line[j] == '-')) ++j;
      if (j == line.size() || !blank(line[j])) continue;
      defs.emplace(std::string(line.substr(0, j)), std::string(trim(line.substr(j))));
    }
    std::vector<std::vector<std::string_view>> scopes;  // the start conditions of open scopes
    std::vector<FlexRule> rules;
    std::size_t waiting = 0;  // rules at the end of `rules` whose action is "|"
    for (++i; i < all.size(); ++i) {
      std::string_view line = all[i];
      if (line.starts_with("%%")) break;
      if (line.starts_with("%{")) {
        while (i + 1 < all.size() && !all[i + 1].starts_with("%}")) ++i;
        ++i;
        continue;
      }
      std::string_view rule = trim(line);
      if (rule.empty()) continue;
      bool indented = blank(line[0]);
      if (rule.starts_with("/*")) {
        while (i < all.size() && all[i].find("*/") == std::string_view::npos) ++i;
        continue;
      }
      if (indented && scopes.empty()) continue;  // code
      if (rule == "}" && !scopes.empty()) {
        scopes.pop_back();
        continue;
      }
      std::vector<std::string_view> states = scopes.empty() ? std::vector<std::string_view>() : scopes.back();
      if (rule[0] == '<' && !rule.starts_with("<<EOF>>")) {
        std::size_t close = rule.find('>');
        if (close == std::string_view::npos) continue;
        states.clear();
        for (std::string_view list = rule.substr(1, close - 1); !list.empty();) {
          std::size_t comma = list.find(',');
          states.push_back(trim(list.substr(0, comma)));
          list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        }
        rule = rule.substr(close + 1);
        if (trim(rule) == "{") {
          scopes.push_back(states);
          continue;
        }
      }
      std::size_t end = pattern_end(rule);
      FlexRule r{rule.substr(0, end), states, {}};
      std::string_view action = trim(rule.substr(end));
      rules.push_back(r);
      if (action == "|") {
        ++waiting;
        continue;
      }
      std::string code = action.starts_with("{") ? braced(all, i, action) : std::string(action);
      for (std::size_t k = rules.size() - 1 - waiting; k < rules.size(); ++k) rules[k].action = code;
      waiting = 0;
    }
    // A state whose rules gather text without returning anything.
    std::set<std::string_view> gathering;
    for (const FlexRule& r : rules) {
      if (named(r.action).empty() && r.action.find("return") == std::string::npos) {
        for (std::string_view st : r.states) gathering.insert(st);
      }
    }
    for (const FlexRule& r : rules) flex_rule(r, gathering, defs);
    c_code(c_sections);
  }

 private:
  static std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t start = 0; start < text.size();) {
      std::size_t nl = text.find('\n', start);
      std::size_t end = nl == std::string_view::npos ? text.size() : nl;
      std::string_view line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      out.push_back(line);
      start = end + 1;
    }
    return out;
  }

  // Where a flex pattern ends: the first blank outside quotes and classes.
  static std::size_t pattern_end(std::string_view r) {
    for (std::size_t i = 0; i < r.size(); i = item_end(r, i) + 1) {
      if (blank(r[i])) return i;
    }
    return r.size();
  }

  // An action in braces, over as many lines as it takes; `i` moves to its
  // last line.
  static std::string braced(const std::vector<std::string_view>& all, std::size_t& i,
                            std::string_view first) {
    std::string code;
    int depth = 0;
    std::string_view line = first;
    for (;;) {
      for (std::size_t k = 0; k < line.size(); ++k) {
        char c = line[k];
        if (c == '"' || c == '\'') {
          for (++k; k < line.size() && line[k] != c; ++k) {
            if (line[k] == '\\') ++k;
          }
        } else if (c == '{') {
          ++depth;
        } else if (c == '}') {
          --depth;
        }
      }
      code.append(line).push_back('\n');
      if (depth <= 0 || i + 1 >= all.size() || code.size() > (1 << 20)) return code;
      line = all[++i];
    }
  }

  void flex_rule(const FlexRule& r, const std::set<std::string_view>& gathering, const Defs& defs) {
    auto tokens = returned(r.action);
    if (tokens.size() != 1) return;
    const std::string& token = *tokens.begin();
    // A rule that goes back from a state where earlier rules gathered text
    // closes a token begun there (a string's closing quote): the token is a
    // class.
    bool leaves = false;
    for (std::string_view back : {"BEGIN(INITIAL)", "BEGIN INITIAL", "BEGIN(0)", "BEGIN 0",
                                  "yy_pop_state"}) {
      leaves = leaves || r.action.find(back) != std::string::npos;
    }
    bool in_gathering = std::any_of(r.states.begin(), r.states.end(), [&](std::string_view st) {
      return st != "INITIAL" && gathering.count(st) != 0;
    });
    if ((leaves && in_gathering) || r.pattern.starts_with("<<EOF>>")) {
      s_.many(token);
      return;
    }
    if (auto text = fixed_pattern(r.pattern, defs)) {
      s_.spell(token, std::move(*text));
    } else {
      s_.many(token);
    }
  }

  Spellings& s_;
};

void Spellings::spell(std::string_view token, std::string text) {
  if (text.empty()) return;  // an empty entry shows nothing
  auto& list = spelled_[std::string(token)];
  if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(std::move(text));
  spelled_now_.emplace(token);
  joined_.clear();
}

std::size_t Spellings::read(std::string_view name, std::string_view text) {
  spelled_now_.clear();
  Reader r(*this);
  std::string_view ext;
  if (std::size_t dot = name.rfind('.'); dot != std::string_view::npos && name.find('/', dot) == std::string_view::npos) {
    ext = name.substr(dot + 1);
  }
  if (ext == "l" || ext == "ll" || ext == "lex" || ext == "flex" || ext == "lpp") {
    r.flex(text);
  } else if (ext == "gperf") {
    r.gperf(text);
  } else if (ext == "re") {
    r.re2c(text);
  } else if (ext == "y" || ext == "yy" || ext == "ypp") {
    // The C code after the rules: after the second %% line.
    int seen = 0;
    for (std::size_t start = 0; start < text.size();) {
      std::size_t nl = text.find('\n', start);
      std::size_t end = nl == std::string_view::npos ? text.size() : nl;
      if (text.substr(start, end - start).starts_with("%%") && ++seen == 2) {
        r.c_code(text.substr(std::min(end + 1, text.size())));
        break;
      }
      start = end + 1;
    }
  } else {
    r.c_code(text);
  }
  return spelled_now_.size();
}

const std::string* Spellings::text(std::string_view token) const {
  if (many_.count(token) != 0) return nullptr;
  auto it = spelled_.find(token);
  if (it == spelled_.end() || it->second.empty() || it->second.size() > 3) return nullptr;
  auto j = joined_.find(token);
  if (j == joined_.end()) {
    std::string text;
    for (const auto& s : it->second) text += (text.empty() ? "" : " | ") + s;
    j = joined_.emplace(std::string(token), std::move(text)).first;
  }
  return &j->second;
}

std::vector<std::string> Spellings::spellings(std::string_view token) const {
  if (text(token) == nullptr) return {};
  const auto& list = spelled_.find(token)->second;
  return list.size() > 1 ? list : std::vector<std::string>();
}

std::vector<std::pair<std::string, std::vector<std::string>>> Spellings::classes() const {
  std::vector<std::pair<std::string, std::vector<std::string>>> out;
  for (const auto& [token, list] : spelled_) {
    if (list.size() > 3 && many_.count(token) == 0) out.emplace_back(token, list);
  }
  return out;
}

}  // namespace scanner
