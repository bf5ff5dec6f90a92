#include "utils.hpp"

#include <gtest/gtest.h>

TEST(Utils, ListPrinters) {
  EXPECT_EQ(utils::string_of_string_list({}), "[]");
  EXPECT_EQ(utils::string_of_string_list({"a", "b"}), "[a; b]");
  EXPECT_EQ(utils::string_of_string_list_list({{"a", "b"}, {}}), "[[a; b]; []]");
  EXPECT_EQ(utils::string_of_string_list_list({}), "[]");
  EXPECT_EQ(utils::string_of_string_list({"a;", "]"}, "( ", " )", " | "), "( a; | ] )");
}
