// Large and hostile inputs through the built tool: each must end with its
// status and no crash. These check outcomes only; speed is measured by the
// benchmark, never here.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "run_tool.hpp"

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;


namespace {

class Stress : public testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/gramtab-stress-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
  }
  void TearDown() override { fs::remove_all(dir); }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
  }
  std::uintmax_t size(const std::string& name) { return fs::file_size(dir / name); }
  fs::path dir;
};

TEST_F(Stress, ExpandChainOfAMillion) {
  const int n = 1000000;
  std::string g = "%%\ntop : s0 x ;\n";
  for (int i = 0; i < n; ++i) {
    g.append("s").append(std::to_string(i)).append(" : /* ebnf:print=expand */ s");
    g.append(std::to_string(i + 1)).append(" ;\n");
  }
  write("g.y", g);
  Result r = run_tool(dir, {"-testg", "g.y"}, std::nullopt, "", false);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "top ::= s1000000 x\n\n");
  r = run_tool(dir, {"g.y"}, std::nullopt, "", false);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_GT(size("g.tex"), 1000u);
}

// -order reads each expansion once: 200 nested levels, each using the one
// below twice, end (2^200 symbols if read as text).
TEST_F(Stress, OrderThroughDoublingExpansions) {
  std::string g = "%%\ns : a199 ;\na0 : /* ebnf:print=expand */ x ;\n";
  for (int i = 1; i < 200; ++i) {
    std::string below = std::to_string(i - 1);
    g.append("a").append(std::to_string(i)).append(" : /* ebnf:print=expand */ a").append(below);
    g.append(" a").append(below).append(" ;\n");
  }
  write("g.y", g);
  Result r = run_tool(dir, {"-order", "-testt", "g.y"}, std::nullopt, "", false);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "  x\n");
}

TEST_F(Stress, RuleOfAMillionSymbolsAndAMillionAlternatives) {
  std::string g = "%%\nlong : ";
  for (int i = 0; i < 1000000; ++i) g.append("x").append(std::to_string(i % 977)).append(" ");
  g += ";\nwide : a0 y";
  for (int i = 1; i < 1000000; ++i) g.append(" | a").append(std::to_string(i)).append(" y");
  g += " ;\n";
  write("g.y", g);
  Result r = run_tool(dir, {"-testg", "g.y"}, std::nullopt, "", false);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("wide ::= ( a0 | a1 | a2 |"), std::string::npos);
  EXPECT_NE(r.out.find("a999999 ) y\n"), std::string::npos);
  r = run_tool(dir, {"g.y", "-main"}, std::nullopt, "", false);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_GT(size("g.tex"), 20000000u);
}

TEST_F(Stress, DeeplyNestedBracesAndFactoring) {
  std::string g = "%%\nr : a " + std::string(100000, '{') + std::string(100000, '}') + " b ;\n";
  g += "s : a0";  // each alternative one longer: one level of factoring per rule
  std::string alt = "a0";
  for (int i = 1; i < 2000; ++i) {
    alt += " a" + std::to_string(i);
    g += " | " + alt;
  }
  g += " ;\n";
  write("g.y", g);
  Result r = run_tool(dir, {"-testg", "g.y"}, std::nullopt, "", false);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("r ::= a b\n\ns ::= a0 [ a1 [ a2 [ a3 [", 0), 0u);
  EXPECT_NE(r.out.find("[ a1999 ]"), std::string::npos);
}

TEST_F(Stress, OneLineOfAHundredMegabytes) {
  std::string line(100 * 1024 * 1024, 'x');
  write("decl.y", "%token " + line + "\n%%\na : b ;\n");
  Result r = run_tool(dir, {"-testy", "decl.y"}, std::nullopt, "", false);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "a ::=  b\n\n");
  write("rules.y", "%%\na : " + line + " ;");
  r = run_tool(dir, {"rules.y"}, std::nullopt, "", false);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_GT(size("rules.tex"), line.size());
  write("comment.y", "%%\n/* " + line);
  r = run_tool(dir, {"-testl", "comment.y"}, std::nullopt, "", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: while parsing comment, unexpected char '\\x 0' (at 2:104857603)\n");
}

TEST_F(Stress, BinaryBytes) {
  std::string bytes;
  for (int i = 0; i < 1 << 16; ++i) bytes.push_back(static_cast<char>(128 | ((i * 7919) >> 3)));
  write("nul.y", std::string(1000, '\0') + "\n%%\n" + std::string(10, '\0') + "a");
  write("high.y", "%%\n" + bytes);
  write("noise.y", bytes);
  Result r = run_tool(dir, {"-testl", "nul.y"}, std::nullopt, "", false);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "%%\n");
  for (const char* f : {"high.y", "noise.y"}) {
    for (const char* mode : {"-testl", "-testy", "-testg"}) {
      r = run_tool(dir, {mode, f}, std::nullopt, "", false);
      EXPECT_EQ(r.status, 1) << f << " " << mode;
      EXPECT_FALSE(r.err.empty());
    }
  }
}

// Grammars whose definitions expand into each other through separated
// lists: the diagrams draw each expansion once, as the tables print it, with
// every option that changes what is drawn. Files are limited so that a
// diagram writer that runs away fails at once instead of filling the disk.
TEST_F(Stress, DiagramsStayTheSizeOfTheirTables) {
  std::vector<std::pair<std::string, std::string>> grammars;
  for (const auto& entry : fs::directory_iterator(fs::path(CLI_FIXTURES_DIR) / "blowup")) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The fuzzer's own input chooses its options with its first byte.
    if (entry.path().extension() != ".y") text.erase(0, 1);
    grammars.emplace_back(entry.path().filename().string(), text);
  }
  ASSERT_EQ(grammars.size(), 8u);
  const std::vector<std::vector<std::string>> flags{
      {"-a"}, {"-links"}, {"-tokens"}, {"-prefix", "P"}, {"-order"}};
  const long limit = 8 << 20;
  for (const auto& [name, text] : grammars) {
    write("g.y", text);
    for (unsigned bits = 0; bits < 1u << flags.size(); ++bits) {
      std::vector<std::string> args{"-o", "g.tex"};
      std::string shown = name;
      for (std::size_t i = 0; i < flags.size(); ++i) {
        if ((bits & 1u << i) == 0) continue;
        args.insert(args.end(), flags[i].begin(), flags[i].end());
        shown += " " + flags[i][0];
      }
      args.push_back("g.y");
      Result tables = run_tool(dir, args, std::nullopt, "", false, limit);
      ASSERT_EQ(tables.status, 0) << shown << ": " << tables.err;
      std::uintmax_t table_size = size("g.tex");
      args.insert(args.begin(), "-rail");
      Result rail = run_tool(dir, args, std::nullopt, "", false, limit);
      ASSERT_EQ(rail.status, 0) << shown << " -rail: " << rail.err;
      // The diagram macros are a fixed text of under 32 KB.
      EXPECT_LE(size("g.tex"), 4 * table_size + (32 << 10)) << shown << " -rail";
    }
  }
}

// Address space too small for the grammar: a message and status 2, not a
// crash. (Sanitizer builds reserve more address space than any limit here.)
TEST_F(Stress, OutOfMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "address sanitizer";
#else
  std::string g = "%%\n";
  for (int i = 0; i < 300000; ++i) {
    g.append("s").append(std::to_string(i)).append(" : a").append(std::to_string(i)).append(" b ;\n");
  }
  write("g.y", g);
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(120);
    rlimit lim{40 << 20, 40 << 20};
    setrlimit(RLIMIT_AS, &lim);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execl(GRAMTAB_BINARY, "gramtab", "g.y", static_cast<char*>(nullptr));
    _exit(122);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_FALSE(fs::exists(dir / "g.tex"));
#endif
}

}  // namespace
