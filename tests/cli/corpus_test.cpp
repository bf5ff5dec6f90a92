// Runs -testy and -testg over the corpus of real grammars: accepted files
// dump without error, rejected ones stop with their message, and a few dumps
// are compared with files checked by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

struct Result {
  int status;
  std::string out, err;
};
Result run_tool(const fs::path& dir, const std::vector<std::string>& args,
                const std::optional<std::string>& stdin_text, const std::string& stdout_to,
                bool close_stdout);

namespace {

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct CorpusFile {
  const char* name;
  const char* error;  // first line of standard error, or null when accepted
};

const CorpusFile corpus[] = {
    {"bash-parse", nullptr},
    {"bison-bistromathic-parse",
     "Error while parsing yacc, near line 183, char 1: bar or semicolon expected, but get Y=%empty\n"},
    {"byacc-grammar", nullptr},
    {"byacc-quote_calc2", nullptr},
    {"flex-parse", nullptr},
    {"hugs-parser", nullptr},
    {"iverilog-parse", "Error: while searching token, unexpected char '/' (at 1274:5)\n"},
    {"jq-parser",
     "Error while parsing yacc, near line 289, char 8: bar or semicolon expected, but get :\n"},
    {"li-read", nullptr},
    {"mysql-sql_yacc",
     "Error while parsing yacc, near line 1997, char 17: bar or semicolon expected, but get :\n"},
    {"onetrueawk-awkgram", nullptr},
    {"opensmtpd-parse", nullptr},
    {"postgresql-gram", nullptr},
};

TEST(Corpus, EveryFile) {
  fs::path dir(CORPUS_DIR);
  if (!fs::exists(dir)) GTEST_SKIP() << "no corpus at " << dir;
  fs::path tmp = fs::temp_directory_path() / "gramtab-corpus";
  fs::create_directories(tmp);
  for (const auto& f : corpus) {
    fs::path y = dir / (std::string(f.name) + ".y");
    ASSERT_TRUE(fs::exists(y)) << y;
    for (const char* mode : {"-testy", "-testg"}) {
      Result r = run_tool(tmp, {mode, y.string()}, std::nullopt, "", false);
      if (f.error == nullptr) {
        EXPECT_EQ(r.status, 0) << f.name << " " << mode << ": " << r.err;
        EXPECT_EQ(r.err, "") << f.name;
        EXPECT_FALSE(r.out.empty()) << f.name;
      } else {
        EXPECT_EQ(r.status, 1) << f.name << " " << mode;
        EXPECT_EQ(r.err, f.error) << f.name << " " << mode;
        EXPECT_EQ(r.out, "") << f.name;
      }
      fs::path expected = fs::path(EXPECTED_DIR) / (std::string(f.name) + "." + (mode + 1));
      if (fs::exists(expected)) {
        EXPECT_EQ(r.out, slurp(expected)) << expected;
      }
    }
  }
  fs::remove_all(tmp);
}

}  // namespace
