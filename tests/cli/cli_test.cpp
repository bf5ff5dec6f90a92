// Runs the built tool on the cases under cases/: each *.t file gives the
// command-line words, the input files, standard input, and the expected
// standard output, standard error, exit status and written files.
//
// A case file is a list of sections, each opened by a line "=== KIND [NAME]":
//   args             one command-line word per line (argv[0] is "gramtab")
//   file NAME        a file written into the case's directory before the run
//   stdin            standard input (else /dev/null)
//   stdout, stderr   expected output
//   out NAME         expected content of a file after the run
//   absent NAME      a file that must not exist after the run
//   status           expected exit status (default 0)
//   stdout-to PATH   standard output goes to PATH (e.g. /dev/full)
//   close-stdout     standard output is closed
//   fsize-limit      the largest file the run may write, in bytes (RLIMIT_FSIZE,
//                    with SIGXFSZ ignored, as a full disk shows itself)
//   mode NAME        octal permission bits set on file NAME before the run and
//                    expected of it after the run
//   symlink NAME     a symbolic link NAME to the path given, which must still be
//                    a link after the run
//   only-files       the names of all files in the directory after the run
// Content is the section's lines, each ending in a newline; a header ending
// in " -n" drops the last newline. A line "@include FILE" stands for the
// whole content of tests/cli/fixtures/FILE; the macro texts are included
// from src/tex/, so the cases check that the tool writes them byte for byte.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "run_tool.hpp"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Case {
  std::vector<std::string> args;
  std::vector<std::pair<std::string, std::string>> files;
  std::optional<std::string> stdin_text;
  std::string stdout_text, stderr_text;
  std::vector<std::pair<std::string, std::string>> outs;
  std::vector<std::string> absent;
  int status = 0;
  std::string stdout_to;
  bool close_stdout = false;
  long fsize_limit = 0;
  std::vector<std::pair<std::string, unsigned>> modes;
  std::vector<std::pair<std::string, std::string>> symlinks;
  std::optional<std::vector<std::string>> only_files;
};

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void write_file(const fs::path& p, const std::string& text) {
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << text;
}

Case parse_case(const std::string& text) {
  Case c;
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t nl = text.find('\n', start);
    if (nl == std::string::npos) nl = text.size();
    lines.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  std::size_t i = 0;
  while (i < lines.size() && lines[i].rfind("=== ", 0) != 0) ++i;  // leading comments
  while (i < lines.size()) {
    std::string header = lines[i].substr(4);
    bool no_eol = header.size() > 3 && header.compare(header.size() - 3, 3, " -n") == 0;
    if (no_eol) header.resize(header.size() - 3);
    std::string kind = header.substr(0, header.find(' '));
    std::string name = header.find(' ') == std::string::npos ? "" : header.substr(header.find(' ') + 1);
    std::vector<std::string> body;
    for (++i; i < lines.size() && lines[i].rfind("=== ", 0) != 0; ++i) body.push_back(lines[i]);
    std::string content;
    for (const auto& l : body) {
      if (l.rfind("@include ", 0) == 0) {
        content += read_file(fs::path(CLI_FIXTURES_DIR) / l.substr(9));
      } else {
        content += l + "\n";
      }
    }
    if (no_eol && !content.empty()) content.pop_back();
    if (kind == "args") {
      c.args = body;
    } else if (kind == "file") {
      c.files.emplace_back(name, content);
    } else if (kind == "stdin") {
      c.stdin_text = content;
    } else if (kind == "stdout") {
      c.stdout_text = content;
    } else if (kind == "stderr") {
      c.stderr_text = content;
    } else if (kind == "out") {
      c.outs.emplace_back(name, content);
    } else if (kind == "absent") {
      c.absent.push_back(name);
    } else if (kind == "status") {
      c.status = std::stoi(body.at(0));
    } else if (kind == "fsize-limit") {
      c.fsize_limit = std::stol(body.at(0));
    } else if (kind == "mode") {
      c.modes.emplace_back(name, static_cast<unsigned>(std::stoul(body.at(0), nullptr, 8)));
    } else if (kind == "symlink") {
      c.symlinks.emplace_back(name, body.at(0));
    } else if (kind == "only-files") {
      c.only_files = body;
    } else if (kind == "stdout-to") {
      c.stdout_to = name;
    } else if (kind == "close-stdout") {
      c.close_stdout = true;
    } else {
      ADD_FAILURE() << "unknown section " << kind;
    }
  }
  return c;
}

std::string diff(const std::string& expected, const std::string& actual) {
  char dir[] = "/tmp/gramtab-diff-XXXXXX";
  if (mkdtemp(dir) == nullptr) return "(no diff)";
  fs::path d(dir);
  write_file(d / "expected", expected);
  write_file(d / "actual", actual);
  std::string cmd = "diff -u " + (d / "expected").string() + " " + (d / "actual").string();
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  fs::remove_all(d);
  return out;
}

}  // namespace

Result run_tool(const fs::path& dir, const std::vector<std::string>& args,
                const std::optional<std::string>& stdin_text, const std::string& stdout_to,
                bool close_stdout, long fsize_limit) {
  write_file(dir / ".stdin", stdin_text.value_or(""));
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(120);
    if (fsize_limit > 0) {
      signal(SIGXFSZ, SIG_IGN);
      struct rlimit lim{static_cast<rlim_t>(fsize_limit), static_cast<rlim_t>(fsize_limit)};
      if (setrlimit(RLIMIT_FSIZE, &lim) != 0) _exit(123);
    }
    int in = open(".stdin", O_RDONLY);
    int out = open(stdout_to.empty() ? ".stdout" : stdout_to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(".stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) _exit(121);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    if (close_stdout) close(1);
    std::vector<char*> argv;
    std::string name = "gramtab";
    argv.push_back(name.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(GRAMTAB_BINARY, argv.data());
    _exit(122);
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  Result r;
  r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  r.out = read_file(dir / ".stdout");
  r.err = read_file(dir / ".stderr");
  fs::remove(dir / ".stdin");
  fs::remove(dir / ".stdout");
  fs::remove(dir / ".stderr");
  return r;
}

class CliCase : public testing::TestWithParam<std::string> {};

TEST_P(CliCase, Matches) {
  fs::path file = fs::path(CLI_CASES_DIR) / (GetParam() + ".t");
  Case c = parse_case(read_file(file));
  char tmpl[] = "/tmp/gramtab-cli-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  fs::path dir(tmpl);
  for (const auto& [name, content] : c.files) write_file(dir / name, content);
  for (const auto& [name, mode] : c.modes) fs::permissions(dir / name, static_cast<fs::perms>(mode));
  for (const auto& [name, target] : c.symlinks) fs::create_symlink(target, dir / name);
  Result r = run_tool(dir, c.args, c.stdin_text, c.stdout_to, c.close_stdout, c.fsize_limit);
  EXPECT_EQ(r.status, c.status) << "stderr was:\n" << r.err;
  if (c.stdout_to.empty()) {
    EXPECT_TRUE(r.out == c.stdout_text) << "stdout:\n" << diff(c.stdout_text, r.out);
  }
  EXPECT_TRUE(r.err == c.stderr_text) << "stderr:\n" << diff(c.stderr_text, r.err);
  for (const auto& [name, content] : c.outs) {
    ASSERT_TRUE(fs::exists(dir / name)) << name << " was not written";
    std::string got = read_file(dir / name);
    EXPECT_TRUE(got == content) << name << ":\n" << diff(content, got);
  }
  for (const auto& name : c.absent) EXPECT_FALSE(fs::exists(dir / name)) << name << " exists";
  for (const auto& [name, mode] : c.modes) {
    auto got = static_cast<unsigned>(fs::status(dir / name).permissions() & fs::perms::mask);
    EXPECT_EQ(got, mode) << name << ": mode " << std::oct << got;
  }
  for (const auto& [name, target] : c.symlinks) {
    EXPECT_TRUE(fs::is_symlink(dir / name)) << name << " is no longer a link";
  }
  if (c.only_files) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = *c.only_files;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
  }
  fs::remove_all(dir);
}

std::vector<std::string> case_names() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(CLI_CASES_DIR)) {
    if (e.path().extension() == ".t") names.push_back(e.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

INSTANTIATE_TEST_SUITE_P(Cases, CliCase, testing::ValuesIn(case_names()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string n = info.param;
                           std::replace_if(n.begin(), n.end(), [](char ch) { return !isalnum(static_cast<unsigned char>(ch)); }, '_');
                           return n;
                         });
