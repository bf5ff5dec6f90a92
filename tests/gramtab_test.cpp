#include "gramtab.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

// Every option of the listing has its entry in the man page's option list:
// a ".TP" line, then a ".B", ".BI" or ".BR" line that names it (roff writes
// each '-' as "\\-").
TEST(ManPage, DescribesEveryOption) {
  std::ifstream in(MAN_PAGE);
  ASSERT_TRUE(in) << MAN_PAGE;
  std::set<std::string> entries;
  std::string prev;
  for (std::string line; std::getline(in, line); prev = line) {
    if (prev != ".TP" || line.rfind(".B", 0) != 0) continue;
    std::istringstream words(line);
    for (std::string w; words >> w;) entries.insert(w);
  }
  std::istringstream listing(gramtab::option_listing(""));
  int options = 0;
  for (std::string line; std::getline(listing, line);) {
    std::istringstream words(line);
    std::string key;
    if (!(words >> key)) continue;
    std::string roff;
    for (char c : key) roff += c == '-' ? std::string("\\-") : std::string(1, c);
    EXPECT_TRUE(entries.count(roff)) << key;
    ++options;
  }
  EXPECT_EQ(options, 18);
}

TEST(FileNames, ExtensionRules) {
  struct {
    const char* path;
    const char* chopped;
  } cases[] = {
      {"g.y", "g"},         {"a.b.y", "a.b"}, {".y", ".y"},           {"g", "g"},
      {"..y", "..y"},       {"a..y", "a."},   {"out/gram.tex", "out/gram"},
      {"d.x/g", "d.x/g"},   {"d/.y", "d/.y"}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(gramtab::chop_extension(c.path), c.chopped) << c.path;
  EXPECT_EQ(gramtab::base_name("dir/sub/g.y"), "g.y");
  EXPECT_EQ(gramtab::base_name("g.y"), "g.y");
}

TEST(Manual, PlainRewrites) {
  EXPECT_EQ(gramtab::plain_manual("## Tokens file\n   ### Single\n```\nx #1 ``a``\n#\n"),
            "Tokens file\n   Single\n\nx #1 ``a``\n#\n");
}

}  // namespace
