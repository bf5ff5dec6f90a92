// Runs the built gramtab in a folder and collects what it did: the helper
// that the CLI, corpus and stress tests share (defined in cli_test.cpp).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct Result {
  int status;
  std::string out, err;
};

// Runs the tool in `dir` with `args`, standard input holding `stdin_text`,
// standard output going to the file `stdout_to` (or collected when empty)
// or closed, and files limited to `fsize_limit` bytes when it is positive.
Result run_tool(const std::filesystem::path& dir, const std::vector<std::string>& args,
                const std::optional<std::string>& stdin_text = std::nullopt,
                const std::string& stdout_to = "", bool close_stdout = false,
                long fsize_limit = 0);
