// Token spellings read from the parser's own scanner (-lex): the fixed
// strings that a flex/lex scanner, a C or C++ keyword table, a gperf keyword
// list or the grammar's own C code pairs with each token.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace scanner {

// What the files read so far tell of the tokens asked about.
class Spellings {
 public:
  // Only these names are tokens: the identifier-named tokens of the grammar.
  explicit Spellings(const std::set<std::string, std::less<>>& tokens)
      : tokens_(tokens.begin(), tokens.end()) {}

  // Reads one file's text; `name` chooses the reader by its extension: .l,
  // .ll, .lex, .flex a flex/lex scanner; .gperf a gperf keyword list; .y,
  // .yy, .ypp a grammar, of which only the C code after the rules is read;
  // any other a C or C++ source. Returns the number of tokens that the file
  // spelled.
  std::size_t read(std::string_view name, std::string_view text);

  // The display text of a token: its spellings in the order met, joined by
  // " | ", when it has one to three fixed ones and no rule returns it for
  // many strings; none otherwise.
  const std::string* text(std::string_view token) const;
  // The spellings that text() joins, when there are several.
  std::vector<std::string> spellings(std::string_view token) const;
  // The tokens with more than three spellings, with them (they keep their
  // names).
  std::vector<std::pair<std::string, std::vector<std::string>>> classes() const;

 private:
  friend class Reader;
  void spell(std::string_view token, std::string text);
  void many(std::string_view token) { many_.insert(std::string(token)); }
  bool is_token(std::string_view name) const { return tokens_.find(name) != tokens_.end(); }

  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };
  std::unordered_set<std::string, Hash, std::equal_to<>> tokens_;
  std::map<std::string, std::vector<std::string>, std::less<>> spelled_;
  std::set<std::string, std::less<>> many_;
  mutable std::map<std::string, std::string, std::less<>> joined_;
  std::set<std::string, std::less<>> spelled_now_;  // by the file being read
  // Macros that paste their argument into a name, "#define KW(x) return
  // KW_##x": name -> (text before the argument, text after it), from every
  // file read so far.
  std::map<std::string, std::pair<std::string, std::string>, std::less<>> pasting_;
};

// The text of a flex pattern when it matches exactly one string (quoted
// and plain characters, escapes resolved, one-character classes, (?i:...),
// definitions that are such strings themselves; trailing context cut off);
// none otherwise.
std::optional<std::string> fixed_pattern(std::string_view pattern,
                                         const std::map<std::string, std::string, std::less<>>& defs);

}  // namespace scanner
