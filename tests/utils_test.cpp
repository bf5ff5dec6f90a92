#include "utils.hpp"

#include <gtest/gtest.h>

TEST(Utils, ListPrinters) {
  EXPECT_EQ(utils::string_of_string_list({}), "[]");
  EXPECT_EQ(utils::string_of_string_list({"a", "b"}), "[a; b]");
  EXPECT_EQ(utils::string_of_string_list_list({{"a", "b"}, {}}), "[[a; b]; []]");
  EXPECT_EQ(utils::string_of_string_list_list({}), "[]");
  EXPECT_EQ(utils::string_of_string_list({"a;", "]"}, "( ", " )", " | "), "( a; | ] )");
}

TEST(Utils, StringSetOrdersBytesUnsigned) {
  utils::StringSet s;
  for (const char* x : {"b", "a", "b", "\xC3\xA9", "ab", ""}) s.add(x);
  EXPECT_EQ(s.elements(), (std::vector<std::string>{"", "a", "ab", "b", "\xC3\xA9"}));
}

TEST(Utils, InternerNumbersNamesOnce) {
  auto name = [](int i) { return std::string("n").append(std::to_string(i)); };
  utils::Interner in;
  std::vector<utils::Interner::Id> ids;
  for (int i = 0; i < 5000; ++i) ids.push_back(in.intern(name(i)));
  for (int i = 0; i < 5000; ++i) {
    EXPECT_EQ(in.intern(name(i)), ids[i]);
    EXPECT_EQ(in.name(ids[i]), name(i));
  }
  EXPECT_EQ(in.find("nope"), utils::Interner::none());
  EXPECT_EQ(in.intern(""), 5000u);
  EXPECT_EQ(in.find(""), 5000u);
}

// An empty view without data (a display text that is empty) is written as
// nothing; the sanitizer builds catch a copy from no data.
TEST(Utils, WriterTakesEmptyViews) {
  std::string out;
  utils::Writer w(&out);
  w.put(std::string_view());
  w << "a" << std::string_view() << 'b';
  w.flush();
  EXPECT_EQ(out, "ab");
}

// A string sink with a limit takes writes up to it, small and large, and
// fails past it as a full file does.
TEST(Utils, WriterIntoStringStopsAtItsLimit) {
  std::string out;
  utils::Writer w(&out, 10000);
  w << std::string(9000, 'a');
  w.flush();
  w << std::string(1000, 'b');
  w.flush();
  EXPECT_EQ(out.size(), 10000u);
  w << 'c';
  try {
    w.flush();
    FAIL() << "no error past the limit";
  } catch (const utils::Exit& e) {
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.message, "gramtab: cannot write memory: File too large\n");
  }
  std::string big;
  utils::Writer large(&big, 100);
  EXPECT_THROW(large << std::string(1 << 13, 'x'), utils::Exit);
  EXPECT_TRUE(big.empty());
}
