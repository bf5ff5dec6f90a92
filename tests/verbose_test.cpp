/*
 * Checks which messages a Verbose lets through under its level and flags, and which prefix they
 * get. The tests that write share a Fixture, whose Verbose prints through a buffered Writer into a
 * string that they compare whole.
 */
#include "verbose.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Fixture {
  std::string err;
  // Keeps a pointer to err, and v is built on w, so the three members must stay in this order.
  utils::Writer w{&err};
  verbose::Verbose v{w};
  std::string text() {
    w.flush();
    return err;
  }
};

TEST(Verbose, LevelAndFlagGuards) {
  Fixture f;
  verbose::Flag* main = f.v.get_flag("main");
  f.v.printf("level\n");
  f.v.printf("flag\n", 1, main);
  EXPECT_EQ(f.text(), "");
  f.v.set(5);
  // Level 5 does not let this through, as its flag is still unset.
  f.v.printf("flag off\n", 1, main);
  f.v.printf("level 1\n");
  f.v.set_flag(main);
  // A set flag is enough by itself: after off() the flagged message still appears, while the plain
  // one is dropped.
  f.v.off();
  f.v.printf("flag on\n", 1, main);
  f.v.printf("level off\n");
  EXPECT_EQ(f.text(), "level 1\nflag on\n");
}

TEST(Verbose, Flags) {
  Fixture f;
  verbose::Flag* a = f.v.get_flag("a");
  f.v.get_flag("b");
  EXPECT_EQ(f.v.get_flag("a"), a);
  // The newest flag comes first, and asking for "a" twice adds no second entry.
  EXPECT_EQ(f.v.flag_list(), (std::vector<std::string>{"b", "a"}));
}

TEST(Verbose, Prefixes) {
  verbose::Flag main{false, "main"};
  EXPECT_EQ(verbose::Verbose::prefix(1), "[v] ");
  EXPECT_EQ(verbose::Verbose::prefix(0), "");
  EXPECT_EQ(verbose::Verbose::prefix(3), "[3] ");
  EXPECT_EQ(verbose::Verbose::prefix(1, &main), "[main] ");
}

TEST(Verbose, ExeSetsThePrefixForItsAction) {
  Fixture f;
  f.v.on();
  f.v.xprintf("plain\n", 2);  // not enabled at level 1
  f.v.xprintf("own\n");
  // Level 0 has an empty prefix of its own, so the "[v] " in the result comes from exe.
  f.v.exe([&] { f.v.xprintf("inside\n", 0); });
  f.v.exe([&] { f.v.xprintf("never\n"); }, 2);
  EXPECT_EQ(f.text(), "[v] own\n[v] inside\n");
  EXPECT_THROW(f.v.exe([&] { f.v.exe([] {}); }), std::logic_error);
}

}  // namespace
