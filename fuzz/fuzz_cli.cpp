// Fuzzes the command line: the words are the input's lines. Runs that would
// read standard input or open files see none (descriptor -1, no such paths).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gramtab.hpp"
#include "utils.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args{"gramtab"};
  std::size_t start = 0;
  while (start <= text.size() && args.size() < 64) {
    std::size_t nl = text.find('\n', start);
    if (nl == std::string::npos) nl = text.size();
    std::string word = text.substr(start, nl - start);
    // Keep the run inside memory: no file names that could exist or be written.
    if (!word.empty() && word[0] != '-') word = "/nonexistent/" + word;
    args.push_back(word);
    start = nl + 1;
  }
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "-o" || args[i] == "-t") args[i] = "-testy";
    if (args[i].rfind("-o=", 0) == 0 || args[i].rfind("-t=", 0) == 0) args[i] = "-testg";
  }
  std::string out, err;
  utils::Writer ow(&out), ew(&err);
  gramtab::Io io{ow, ew, -1};
  gramtab::run(args, io);
  return 0;
}
