// Fuzzes the readers of -lex on arbitrary bytes: the first byte chooses the
// reader (flex, gperf, grammar code, C, re2c), the words of the second line are
// the tokens asked about, and the rest is the file. Every text is read to
// its end; no token gets an empty text, and no file spells more tokens
// than were asked about.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <set>

#include "scanner.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  if (input.empty()) return 0;
  static constexpr const char* names[] = {"s.l", "s.gperf", "s.y", "s.c", "s.re"};
  const char* name = names[static_cast<unsigned char>(input[0]) % 5];
  input.remove_prefix(1);
  std::size_t nl = input.find('\n');
  std::string_view words = input.substr(0, nl);
  std::string_view text = nl == std::string_view::npos ? std::string_view() : input.substr(nl + 1);
  std::set<std::string, std::less<>> tokens{"IF", "X", "TOK"};
  for (std::size_t i = 0; i < words.size();) {
    std::size_t end = words.find(' ', i);
    if (end == std::string_view::npos) end = words.size();
    if (end > i) tokens.emplace(words.substr(i, end - i));
    i = end + 1;
  }
  scanner::Spellings s(tokens);
  std::size_t spelled = s.read(name, text);
  if (spelled > tokens.size()) {
    std::fprintf(stderr, "%zu tokens spelled of %zu\n", spelled, tokens.size());
    std::abort();
  }
  // A display text is never empty.
  for (const auto& t : tokens) {
    const std::string* shown = s.text(t);
    if (shown != nullptr && shown->empty()) std::abort();
  }
  return 0;
}
