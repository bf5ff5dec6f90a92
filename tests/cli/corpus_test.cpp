// Runs -testy and -testg over the corpus of real grammars: every file is
// read with the left symbols and rules that bison finds in it, and a few
// dumps are compared with files checked by hand (and, for bison's own
// reading symbol by symbol, see bison_reading.py).
#include <unistd.h>

#include <gtest/gtest.h>

#include "run_tool.hpp"

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;


namespace {

// A scratch folder of this test process: two test runs on one machine (two
// clones, say) never share one.
fs::path scratch_dir(const std::string& name) {
  return fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct CorpusFile {
  const char* name;
  int left_symbols;  // as bison reads the file
  int rules;         // the same, mid-rule actions not counted
  // The files of its scanner under corpus/lex ("=" for the grammar itself),
  // and how many of its identifier-named tokens -lex spells from them.
  std::vector<const char*> scanner = {};
  int spelled = 0;
};

const CorpusFile corpus[] = {
    {"bash-parse", 39, 179, {"="}, 39},
    {"bison-bistromathic-parse", 2, 15},
    {"byacc-grammar", 37, 109},
    {"byacc-quote_calc2", 4, 18},
    {"flex-parse", 26, 104, {"flex-scan.l"}, 39},
    {"hugs-parser", 164, 500, {"hugs-input.c"}, 0},
    {"iverilog-parse", 349, 1227, {"iverilog-lexor.lex", "iverilog-lexor_keyword.gperf"}, 282},
    {"jq-parser", 29, 167, {"jq-lexer.l"}, 6},
    {"li-read", 3, 17, {"li-lexer.l"}, 1},
    {"mysql-sql_yacc", 697, 2305, {"mysql-lex.h"}, 558},
    {"onetrueawk-awkgram", 41, 178, {"onetrueawk-lex.c"}, 28},
    {"opensmtpd-parse", 105, 321, {"="}, 93},
    {"postgresql-gram", 733, 3434, {"postgresql-scan.l", "postgresql-kwlist.h"}, 500},
};

// The -lex words of a corpus grammar's scanner files.
std::vector<std::string> lex_words(const CorpusFile& f, const fs::path& y) {
  std::vector<std::string> words;
  for (const char* file : f.scanner) {
    words.push_back("-lex");
    words.push_back(std::string(file) == "=" ? y.string()
                                             : (fs::path(EXPECTED_DIR) / "lex" / file).string());
  }
  return words;
}

// Left symbols and rules in a -testy dump: a first rule reads "S ::= ...",
// a further one starts with blanks; pragma lines start with the symbol.
std::pair<int, int> count_dump(const std::string& dump) {
  int left = 0, rules = 0;
  std::istringstream in(dump);
  for (std::string line; std::getline(in, line);) {
    if (line.find(" ::= ") != std::string::npos && line[0] != ' ') {
      ++left;
      ++rules;
    } else if (!line.empty() && line[0] == ' ') {
      ++rules;
    }
  }
  return {left, rules};
}

class Corpus : public testing::TestWithParam<CorpusFile> {};

TEST_P(Corpus, ReadAsBisonDoes) {
  const CorpusFile& f = GetParam();
  fs::path y = fs::path(CORPUS_DIR) / (std::string(f.name) + ".y");
  ASSERT_TRUE(fs::exists(y)) << y;
  fs::path tmp = scratch_dir("gramtab-corpus-" + std::string(f.name));
  fs::create_directories(tmp);
  for (const char* mode : {"-testy", "-testg"}) {
    Result r = run_tool(tmp, {mode, y.string()}, std::nullopt, "", false);
    EXPECT_EQ(r.status, 0) << mode << ": " << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_FALSE(r.out.empty());
    if (std::string(mode) == "-testy") {
      EXPECT_EQ(count_dump(r.out), std::make_pair(f.left_symbols, f.rules));
    }
    fs::path expected = fs::path(EXPECTED_DIR) / (std::string(f.name) + "." + (mode + 1));
    if (fs::exists(expected)) {
      EXPECT_EQ(r.out, slurp(expected)) << expected;
    }
  }
  fs::remove_all(tmp);
}

// The names that a LaTeX text shows with \bnfrightident, as written in the
// grammar (names hold no LaTeX character but the underscore).
std::set<std::string> right_idents(const std::string& latex) {
  std::set<std::string> names;
  const std::string open = "\\bnfrightident{", underscore = "\\bnfunderscore{}", cut = "\\bnfbreak{}";
  for (std::size_t at = latex.find(open); at != std::string::npos; at = latex.find(open, at)) {
    at += open.size();
    std::string name;
    while (at < latex.size() && latex[at] != '}') {
      if (latex.compare(at, underscore.size(), underscore) == 0) {
        name += '_';
        at += underscore.size();
      } else if (latex.compare(at, cut.size(), cut) == 0) {
        at += cut.size();  // (where the case changes)
      } else {
        name += latex[at++];
      }
    }
    names.insert(name);
  }
  return names;
}

// With -tokens, only symbols that have a definition are set as
// non-terminals; without it, tokens are too.
TEST_P(Corpus, TokensAreNeverNonterminals) {
  const CorpusFile& f = GetParam();
  fs::path y = fs::path(CORPUS_DIR) / (std::string(f.name) + ".y");
  fs::path tmp = scratch_dir("gramtab-corpus-tokens-" + std::string(f.name));
  fs::create_directories(tmp);
  Result dump = run_tool(tmp, {"-testy", y.string()});
  std::set<std::string> defined;
  std::istringstream lines(dump.out);
  for (std::string line; std::getline(lines, line);) {
    std::size_t mark = line.find(" ::= ");
    if (mark != std::string::npos && line[0] != ' ') defined.insert(line.substr(0, mark));
  }
  Result with = run_tool(tmp, {"-tokens", "-os", y.string()});
  Result without = run_tool(tmp, {"-os", y.string()});
  EXPECT_EQ(with.status, 0) << with.err;
  std::size_t undefined_without = 0;
  for (const auto& name : right_idents(without.out)) undefined_without += defined.count(name) == 0;
  EXPECT_GT(undefined_without, 0u);
  for (const auto& name : right_idents(with.out)) EXPECT_EQ(defined.count(name), 1u) << name;
  fs::remove_all(tmp);
}

// The definitions of a -testg dump: each name with the words of its rows.
std::vector<std::pair<std::string, std::set<std::string>>> dump_definitions(const std::string& dump) {
  std::vector<std::pair<std::string, std::set<std::string>>> defs;
  std::istringstream lines(dump);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    std::size_t mark = line.find(" ::= ");
    std::istringstream words(line.substr(line[0] != ' ' ? mark + 5 : 0));
    if (line[0] != ' ') defs.push_back({line.substr(0, mark), {}});
    for (std::string w; words >> w;) defs.back().second.insert(w);
  }
  return defs;
}

// With -order the start symbol comes first, and every later definition is
// used by one printed before it, up to the unreachable ones, which no
// definition before them uses.
TEST_P(Corpus, OrderFromStartDown) {
  const CorpusFile& f = GetParam();
  fs::path y = fs::path(CORPUS_DIR) / (std::string(f.name) + ".y");
  fs::path tmp = scratch_dir("gramtab-corpus-order-" + std::string(f.name));
  fs::create_directories(tmp);
  std::string start;
  std::istringstream source(slurp(y));
  for (std::string line; start.empty() && std::getline(source, line);) {
    if (line.rfind("%start", 0) == 0) std::istringstream(line.substr(6)) >> start;
    if (line.rfind("%%", 0) == 0) break;
  }
  Result plain = run_tool(tmp, {"-testg", y.string()});
  Result ordered = run_tool(tmp, {"-testg", "-order", y.string()});
  ASSERT_EQ(ordered.status, 0) << ordered.err;
  auto before = dump_definitions(plain.out), after = dump_definitions(ordered.out);
  ASSERT_FALSE(after.empty());
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after.front().first, start.empty() ? before.front().first : start);
  std::set<std::string> used;
  std::size_t reached = 1;
  used.insert(after[0].second.begin(), after[0].second.end());
  while (reached < after.size() && used.count(after[reached].first) != 0) {
    used.insert(after[reached].second.begin(), after[reached].second.end());
    ++reached;
  }
  for (std::size_t i = reached; i < after.size(); ++i) {
    EXPECT_EQ(used.count(after[i].first), 0u) << after[i].first << " is reachable";
  }
  fs::remove_all(tmp);
}

// -lex spells as many of the grammar's named tokens as its scanner files
// hold; -testt prints a token file that, read back with -t, gives the same
// LaTeX as the run that printed it, with and without -lex and -a.
// The LaTeX of a token spelled in several ways, written as the one text
// that a token file gives it: \bnftoken{a}\bnfspellor{}\bnftoken{b} as
// \bnftoken{a \bnfbar{} b}, without the \bnfspellings{} around it and
// the macros that define them.
std::string spellings_as_text(std::string latex) {
  const std::string block_start = "\\begingroup\\makeatletter%\n\\ifx\\bnfspellings\\undefined%";
  if (std::size_t at = latex.find(block_start); at != std::string::npos) {
    std::size_t end = latex.find("\\endgroup%\n", at);
    latex.erase(at, end + 11 - at);
  }
  const std::string sep = "}\\bnfspellor{}\\bnftoken{", wrap = "\\bnfspellings{";
  for (std::size_t at; (at = latex.find(sep)) != std::string::npos;) latex.replace(at, sep.size(), " \\bnfbar{} ");
  for (std::size_t at; (at = latex.find(wrap)) != std::string::npos;) {
    // the wrapper's closing brace: after the last \bnftoken{...} inside it
    int depth = 1;
    std::size_t i = at + wrap.size();
    for (; i < latex.size() && depth > 0; ++i) depth += latex[i] == '{' ? 1 : latex[i] == '}' ? -1 : 0;
    latex.erase(i - 1, 1);
    latex.erase(at, wrap.size());
  }
  return latex;
}

TEST_P(Corpus, ScannerSpellingsAndTokenFileRoundTrip) {
  const CorpusFile& f = GetParam();
  fs::path y = fs::path(CORPUS_DIR) / (std::string(f.name) + ".y");
  fs::path tmp = scratch_dir("gramtab-corpus-testt-" + std::string(f.name));
  fs::create_directories(tmp);
  std::vector<std::string> lex = lex_words(f, y);
  for (const std::vector<std::string>& options :
       {lex, std::vector<std::string>{"-a"}, std::vector<std::string>{}}) {
    std::vector<std::string> testt = options, latex = options;
    testt.insert(testt.end(), {"-testt", y.string()});
    latex.insert(latex.end(), {"-os", y.string()});
    Result table = run_tool(tmp, testt);
    ASSERT_EQ(table.status, 0) << table.err;
    if (options == lex && !lex.empty()) {
      int spelled = 0;
      std::istringstream lines(table.out);
      for (std::string line; std::getline(lines, line);) spelled += line[0] != ' ' && line[0] != '%';
      EXPECT_EQ(spelled, f.spelled);
    }
    std::ofstream(tmp / "t.tok", std::ios::binary) << table.out;
    Result first = run_tool(tmp, latex);
    Result again = run_tool(tmp, {"-t", (tmp / "t.tok").string(), "-os", y.string()});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(again.out, spellings_as_text(first.out)) << f.name << " " << (options.empty() ? "" : options[0]);
  }
  fs::remove_all(tmp);
}

INSTANTIATE_TEST_SUITE_P(Grammars, Corpus, testing::ValuesIn(corpus),
                         [](const testing::TestParamInfo<CorpusFile>& info) {
                           std::string n = info.param.name;
                           for (char& c : n) {
                             if (c == '-') c = '_';
                           }
                           return n;
                         });

// -a on jq's grammar gives the LaTeX of a token file that holds its 33
// aliases (tests/latex/jq-aliases.tokens, written out by hand from its
// %token lines), and not the LaTeX without them.
TEST(Corpus, JqAliasesAsTokenFile) {
  fs::path y = fs::path(CORPUS_DIR) / "jq-parser.y";
  fs::path tokens = fs::path(LATEX_FIXTURES_DIR) / "jq-aliases.tokens";
  fs::path tmp = scratch_dir("gramtab-corpus-jq-aliases");
  fs::create_directories(tmp);
  Result with_a = run_tool(tmp, {"-a", "-os", y.string()}, std::nullopt, "", false);
  Result with_t = run_tool(tmp, {"-t", tokens.string(), "-os", y.string()}, std::nullopt, "", false);
  Result plain = run_tool(tmp, {"-os", y.string()}, std::nullopt, "", false);
  EXPECT_EQ(with_a.status, 0) << with_a.err;
  EXPECT_EQ(with_t.status, 0) << with_t.err;
  EXPECT_EQ(with_a.out, with_t.out);
  EXPECT_NE(with_a.out, plain.out);
  EXPECT_NE(with_a.out.find("\\bnftoken{elif}"), std::string::npos);
  fs::remove_all(tmp);
}

// Every grammar of the corpus directory is in the table above.
TEST(Corpus, TableListsEveryFile) {
  int files = 0;
  for (const auto& e : fs::directory_iterator(CORPUS_DIR)) files += e.path().extension() == ".y";
  EXPECT_EQ(files, static_cast<int>(std::size(corpus)));
}

}  // namespace
