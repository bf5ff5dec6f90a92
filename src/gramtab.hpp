// The driver: command line, input and output choice, the token definition
// file, the output groups, the manuals, and the dispatch of one run.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display.hpp"
#include "ebnf.hpp"
#include "ebnf_latex.hpp"
#include "grammar.hpp"
#include "grammar2ebnf.hpp"
#include "utils.hpp"
#include "verbose.hpp"
#include "ylexer.hpp"

namespace gramtab {

// The streams of one run: standard output and error, and standard input.
struct Io {
  utils::Writer& out;
  utils::Writer& err;
  int in_fd = 0;
};

// How far a run goes: the token dump (-testl), the grammar dump (-testy),
// the EBNF dump (-testg), the display texts as a token file (-testt), or
// the LaTeX.
enum class Until { Tokens, Grammar, Ebnf, TokenFile, Latex };

// A scanner file given with -lex: its name, and its text, read once the
// grammar is parsed.
struct LexFile {
  std::string name;
  std::function<std::string()> text;
};

struct PipelineOptions {
  Until until = Until::Latex;
  bool aliases = false;  // -a
  bool tokens = false;   // -tokens
  bool order = false;    // -order
  bool noerror = false;  // -noerror
  bool simplify = false; // -simplify
  ebnf::LatexOptions latex;
  // The token file's text, when there is one; read once the grammar is
  // parsed, so that the grammar's errors come first.
  std::function<std::string()> token_text;
  std::vector<LexFile> lex_files;  // -lex, in command-line order
  // -p: the presentation file, read once the grammar is parsed.
  std::optional<LexFile> presentation;
};

// -lex: the spellings that the scanner files give the grammar's named
// tokens, added to `defs` after what is there (which wins); with -v, what
// each file spelled.
void add_spellings(const grammar::Grammar& g, const std::vector<LexFile>& files,
                   display::TokenDefs& defs, verbose::Verbose& v);

// The token-file line of a display text: the text as it is where the
// token-file reader gives it back so, else quoted with escapes.
std::string token_file_text(std::string_view text);

// A grammar converted for the LaTeX writer. The EBNF refers to the grammar's
// names, so it stays where it was made.
struct Converted {
  // With `tokens`, every symbol without a definition that the token
  // definitions give no form is shown as a token of its own name.
  Converted(grammar::Grammar g, const display::TokenDefs& defs, bool tokens, verbose::Verbose& v);
  Converted(const Converted&) = delete;
  Converted& operator=(const Converted&) = delete;

  grammar::Grammar grammar;
  ebnf::EbnfGrammar ebnf;
  display::Table display;
  std::vector<grammar::Sym> symbols;      // the defined symbols in order
  std::vector<ebnf::OutputGroup> groups;  // none without group pragmas
  std::vector<std::string> commands;      // one LaTeX command per group
  // With -order: by symbol, whether the start symbol cannot reach it.
  std::vector<char> unreachable;
  // With -prec: the precedence table, the tightest level first.
  std::vector<ebnf::PrecRow> precedence;

  // Puts the definitions in the order from the start symbol down (the
  // %start symbol, else the first definition), inside each group.
  void order_top_down();
};

// The stages of every run, the fuzz targets' too: tokens, parse, token file
// and aliases, conversion, group commands. A dump (-testl, -testy, -testg)
// goes to `out` and ends the pipeline; for the LaTeX, the converted grammar
// is returned, for write_latex().
std::unique_ptr<Converted> pipeline(ylexer::Lexer& lexer, const PipelineOptions& o,
                                    verbose::Verbose& v, utils::Writer& out);
void write_latex(utils::Writer& out, Converted& c, const ebnf::LatexOptions& o);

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
