#include "presentation.hpp"

#include "utils.hpp"

namespace presentation {

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The words are views into `line` and never empty, so parse may read w[0][0] once it knows that
// there is a word.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  for (std::size_t i = 0; i < line.size();) {
    while (i < line.size() && blank(line[i])) ++i;
    std::size_t start = i;
    while (i < line.size() && !blank(line[i])) ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

}  // namespace

std::vector<Setting> parse(std::string_view file_name, std::string_view text) {
  std::vector<Setting> out;
  long long number = 0;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t nl = text.find('\n', start);
    std::size_t end = nl == std::string_view::npos ? text.size() : nl;
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    std::vector<std::string_view> w = words(line);
    if (w.empty() || w[0][0] == '#') continue;
    auto fail = [&](std::string_view message) {
      throw utils::Exit{utils::status::bad_input,
                        utils::cat({file_name, ":", std::to_string(number), ": ", message, "\n"})};
    };
    std::size_t eq = w[0].find('=');
    if (eq == std::string_view::npos) {
      fail(utils::cat({"a setting is print=MODE or group=GROUP followed by names, not '", w[0], "'"}));
    }
    // The first '=' splits the word: group=a=b has the key group and the value a=b.
    std::string_view key = w[0].substr(0, eq), value = w[0].substr(eq + 1);
    // Set on every path that goes on, since fail always throws.
    Setting::Key k;
    if (key == "print") {
      k = Setting::Key::Print;
      if (value != "short" && value != "expand" && value != "ignore" && value != "normal") {
        fail(utils::cat({"unknown print mode '", value, "' (short, expand, ignore or normal)"}));
      }
    } else if (key == "group") {
      k = Setting::Key::Group;
      if (value.empty()) fail("group= needs the name of a group");
    } else {
      fail(utils::cat({"unknown key '", key, "' (print or group)"}));
    }
    if (w.size() < 2) fail(utils::cat({"'", w[0], "' names no definition"}));
    for (std::size_t i = 1; i < w.size(); ++i) {
      out.push_back(Setting{k, std::string(value), std::string(w[i]), number});
    }
  }
  return out;
}

std::vector<Setting> apply(const std::vector<Setting>& settings, grammar::Grammar& g) {
  std::vector<Setting> unknown;
  if (settings.empty()) return unknown;
  grammar::PragmaLog& log = g.global_pragmas();
  grammar::PragmaLog::Key print = log.key("ebnf", "print"), group = log.key("ebnf", "group");
  for (const Setting& s : settings) {
    auto sym = g.find_symbol(s.name);
    // A symbol that the grammar knows but does not define counts as unknown too.
    grammar::Definition* d = sym ? g.find_definition(*sym) : nullptr;
    if (d == nullptr) {
      unknown.push_back(s);
      continue;
    }
    // The key is tested before the value, so group=normal sets a group called normal, while
    // print=normal removes the mode that an earlier print=short gave.
    if (s.key == Setting::Key::Group) {
      d->pragmas.set(group, s.value);
    } else if (s.value == "normal") {
      d->pragmas.unset(print);
    } else {
      d->pragmas.set(print, s.value);
    }
  }
  return unknown;
}

}  // namespace presentation
