// The driver: command line, input and output choice, the token definition
// file, the output groups, the manuals, and the dispatch of one run.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ebnf.hpp"
#include "grammar.hpp"
#include "grammar2ebnf.hpp"
#include "utils.hpp"
#include "verbose.hpp"

namespace gramtab {

// The streams of one run: standard output and error, and standard input.
struct Io {
  utils::Writer& out;
  utils::Writer& err;
  int in_fd = 0;
};

// One whole run on the command-line words (args[0] is the invocation name).
// Returns the exit status; everything the run prints goes through `io`.
int run(const std::vector<std::string>& args, Io& io);

// The process entry: run() on the real standard streams.
int main(int argc, char** argv);

extern const std::string version;
extern const std::string usage_header;

// The message, a newline, and one line per option.
std::string option_listing(std::string_view message);
// The Markdown manual without heading markers and code fences.
std::string plain_manual(std::string_view markdown);
std::string man_text();
std::string man_md_text();

// The text of a token file; errors throw utils::Exit with status 1.
std::string read_tok_text(const std::string& name);

// The output groups named by the grammar's group pragmas.
std::vector<ebnf::OutputGroup> mk_groups(const grammar::Grammar& g);

// File names: the base name, and the name without its extension.
std::string base_name(std::string_view path);
std::string chop_extension(std::string_view path);

}  // namespace gramtab
