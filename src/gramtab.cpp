/*
 * Runs the command-line tool: it turns the arguments into settings, opens the input, hands a lexer
 * to the pipeline and writes what comes back as LaTeX. The options table drives both parsing and
 * the help listing, and its callbacks change the settings through a Scan. Errors, help and
 * finished requests all leave as a thrown utils::Exit, which run() turns into a message on the
 * error writer and a status. Driver does its work in a fixed order: scan first, then input, then
 * conversion, then output, so that the identities of files already read can be compared with the
 * file about to be written.
 */
#include "gramtab.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "check.hpp"
#include "display.hpp"
#include "ebnf_latex.hpp"
#include "miniman.hpp"
#include "presentation.hpp"
#include "src_revision.hpp"
#include "ylexer.hpp"

namespace gramtab {

namespace {

// Stands above version and usage_header because usage_header is built from it at start-up, and the
// strings of one file are initialized in the order they are written.
const std::string tool_name = "gramtab";

// What the command line asks for.
struct Settings {
  // Empty means that no input file was named; the other file names here follow the same rule.
  std::string infile;
  bool from_stdin = false;
  std::string outfile;
  bool to_stdout = false;
  std::string tokfile;
  bool gen_main = false;
  bool testl = false, testy = false, testg = false, testt = false;
  // One entry for each -lex, in command-line order; the option may be repeated, while a second -t
  // or -o replaces the first.
  std::vector<std::string> lex_files;
  bool aliases = false;
  bool tokens = false;
  bool order = false;
  bool noerror = false;
  bool simplify = false;
  bool check = false;
  std::string presentation_file;  // -p
  ebnf::LatexOptions latex;

  // The first dump asked for, in this order, ends the run.
  Until until() const {
    // With -testg and -testl both given, the result is Tokens, whatever their order on the command
    // line. Latex is the answer when no dump was asked for, and main() also relies on that to
    // decide whether -check applies.
    return testl   ? Until::Tokens
           : testy ? Until::Grammar
           : testg ? Until::Ebnf
           : testt ? Until::TokenFile
                   : Until::Latex;
  }
};

// What an option acts on while the command line is scanned.
struct Scan {
  // Holds references only, so a Scan is built afresh for each option and must not outlive the call
  // of its apply function.
  Settings& settings;
  Io& io;
  verbose::Verbose& v;
  const std::string& invocation;
  const std::string& word;  // the option as written
};

// Never returns, so callers may use the looked-up option or argument right after the test that
// calls it. The line must bring its own newline, because the listing follows directly.
[[noreturn]] void option_error(const std::string& line) {
  throw utils::Exit{utils::status::bad_use_or_io, line + option_listing(usage_header)};
}

// The debug flags that -dbg sets; the run creates them from this list.
constexpr std::string_view debug_flags[] = {"main"};

// Names are checked against debug_flags before get_flag sees them, so a mistyped name ends in a
// usage error that lists the accepted ones.
void set_debug_flag(Scan& s, const std::string& name) {
  for (std::string_view known : debug_flags) {
    if (known == name) {
      s.v.set_flag(s.v.get_flag(name));
      return;
    }
  }
  std::string names;
  for (std::string_view n : debug_flags) names += (names.empty() ? "" : " ") + std::string(n);
  option_error(s.invocation + ": wrong argument '" + name + "'; option '" + s.word +
               "' expects one of: " + names + ".\n");
}

// A prefix is part of LaTeX command names: ASCII letters only.
void set_prefix(Scan& s, const std::string& name) {
  // An empty name has no bad character for the loop to find, so it is refused from the start:
  // "-prefix=" is an error, and so is "-prefix=ab1" because of the digit.
  bool letters = !name.empty();
  for (char c : name) letters = letters && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
  if (!letters) {
    option_error(s.invocation + ": wrong argument '" + name + "'; option '" + s.word +
                 "' expects letters only.\n");
  }
  s.settings.latex.prefix = name;
}

// One row of the table. apply is a plain function pointer, so the lambdas in the table cannot
// capture anything and reach the run through Scan. It gets an empty string when takes_arg is
// false.
struct OptionSpec {
  std::string_view key;
  bool takes_arg;
  std::string_view doc;
  void (*apply)(Scan& s, const std::string& arg);
};

// In the order of the listing.
constexpr OptionSpec options[] = {
    {"-m", false, "      :  print a short manual",
     [](Scan&, const std::string&) { throw utils::Exit{utils::status::done, man_text()}; }},
    {"-md", false, "      :  same in markdow format",
     [](Scan&, const std::string&) { throw utils::Exit{utils::status::done, man_md_text()}; }},
    {"-t", true, "<file>:  load token def file",
     [](Scan& s, const std::string& arg) { s.settings.tokfile = arg; }},
    {"-o", true, "<file>:  set out file (default infile.tex)",
     [](Scan& s, const std::string& arg) { s.settings.outfile = arg; }},
    {"-os", false, "      :  write output to stdout",
     [](Scan& s, const std::string&) { s.settings.to_stdout = true; }},
    {"--", false, "      :  read input from stdin",
     [](Scan& s, const std::string&) { s.settings.from_stdin = true; }},
    {"-main", false, "   :  gen a sample main latex file)",
     [](Scan& s, const std::string&) { s.settings.gen_main = true; }},
    {"-testl", false, "  :  dump the yacc tokens and stop",
     [](Scan& s, const std::string&) { s.settings.testl = true; }},
    {"-testy", false, "  :  dump the yacc grammar and stop",
     [](Scan& s, const std::string&) { s.settings.testy = true; }},
    {"-testg", false, "  :  dump the ebnf grammar and stop",
     [](Scan& s, const std::string&) { s.settings.testg = true; }},
    {"-version", false, ":  print version and stop",
     [](Scan& s, const std::string&) {
       // Goes to the output writer here, with an empty exit message, because run() sends exit
       // messages to the error writer. The manuals of -m and -md are passed as such messages.
       s.io.out << version;
       throw utils::Exit{utils::status::done, ""};
     }},
    {"-v", false, ":  set verbose mode", [](Scan& s, const std::string&) { s.v.on(); }},
    {"-dbg", true, ": set debug flag", set_debug_flag},
    {"-links", false, "  :  link each symbol to its definition, and define \\ebnfindex",
     [](Scan& s, const std::string&) { s.settings.latex.links = true; }},
    {"-a", false, "      :  show tokens as their %token aliases",
     [](Scan& s, const std::string&) { s.settings.aliases = true; }},
    {"-rail", false, "   :  draw railroad diagrams instead of tables",
     [](Scan& s, const std::string&) { s.settings.latex.rail = true; }},
    {"-tokens", false, " :  show every symbol without a definition as a token",
     [](Scan& s, const std::string&) { s.settings.tokens = true; }},
    {"-prefix", true, "<name>:  prefix the commands that the file defines with name", set_prefix},
    {"-order", false, "  :  print definitions from the start symbol down",
     [](Scan& s, const std::string&) {
       // Set in two places because the pipeline gets its own flag and the LaTeX writer reads the
       // one in latex; -simplify does the same. Setting just one would leave the two stages in
       // disagreement.
       s.settings.order = true;
       s.settings.latex.order = true;
     }},
    {"-lex", true, "<file>:  show tokens as the scanner file spells them",
     [](Scan& s, const std::string& arg) { s.settings.lex_files.push_back(arg); }},
    {"-testt", false, "  :  print the tokens' display texts as a token file and stop",
     [](Scan& s, const std::string&) { s.settings.testt = true; }},
    {"-noerror", false, ":  leave out the rules that use the error token",
     [](Scan& s, const std::string&) { s.settings.noerror = true; }},
    {"-simplify", false, ":  rewrite the EBNF as a reader would write it",
     [](Scan& s, const std::string&) {
       s.settings.simplify = true;
       s.settings.latex.simplify = true;
     }},
    {"-check", false, "  :  report what looks wrong in the grammar and the token file, and stop",
     [](Scan& s, const std::string&) { s.settings.check = true; }},
    {"-prec", false, "   :  also typeset the operator precedence table",
     [](Scan& s, const std::string&) { s.settings.latex.prec = true; }},
    {"-p", true, "<file>:  take print modes and groups of named definitions from file",
     [](Scan& s, const std::string& arg) { s.settings.presentation_file = arg; }},
};

// Wants the whole key to match, so abbreviations are not accepted. Returns null for an unknown
// key; otherwise the pointer is into the static table and stays valid.
const OptionSpec* find_option(std::string_view key) {
  for (const auto& o : options) {
    if (o.key == key) return &o;
  }
  return nullptr;
}

// Pads to the width, with the odd blank on the left: a text of 30 characters leaves 7 blanks, 4
// before it and 3 after. A text of the full width or longer comes back unchanged, since the test
// keeps the unsigned subtraction from wrapping.
std::string centred(std::string_view text, std::size_t width = 37) {
  std::size_t blanks = text.size() < width ? width - text.size() : 0;
  std::size_t right = blanks / 2;
  return std::string(blanks - right, ' ') + std::string(text) + std::string(right, ' ');
}

// One run of the tool. It keeps references to the arguments and the Io, so both must outlive it.
class Driver {
 public:
  // Creates the known debug flags before scanning, so that dbg_main_ is set by the time main()
  // prints its first trace.
  Driver(const std::vector<std::string>& args, Io& io) : args_(args), io_(io), v_(io.err) {
    for (std::string_view name : debug_flags) v_.get_flag(name);
    dbg_main_ = v_.get_flag("main");
  }

  void main() {
    scan();
    utils::Fd input;
    std::string in_name;
    // Tested after the scan, so a wrong option is reported before a missing input. Having no input
    // counts as a request for help and ends with status done.
    if (s_.infile.empty() && !s_.from_stdin) {
      throw utils::Exit{utils::status::done, option_listing(usage_header)};
    }
    if (!s_.infile.empty() && s_.from_stdin) {
      throw utils::Exit{utils::status::bad_input, option_listing("ambiguous input\n" + usage_header)};
    }
    // The descriptor to read from, kept apart from input, which is filled only for a file opened
    // here; the descriptor of standard input belongs to the caller.
    int in_fd;
    if (s_.from_stdin) {
      v_.printf("DGB: reading from stdin\n", 1, dbg_main_);
      in_fd = io_.in_fd;
      in_name = "standard input";
    } else {
      v_.printf("DBG: reading from \"" + s_.infile + "\"\n", 1, dbg_main_);
      input.fd = ::open(s_.infile.c_str(), O_RDONLY | O_CLOEXEC);
      if (input.fd < 0) utils::cannot_open(s_.infile, errno);
      in_fd = input.fd;
      in_name = s_.infile;
    }
    // Remembered now so that open_output can refuse to overwrite the grammar, for instance with
    // "-o calc.y" on the input calc.y.
    if (auto id = utils::file_id(in_fd)) inputs_.push_back(*id);

    ylexer::Lexer lexer(in_fd, in_name);
    // Nothing is opened in this loop: each entry holds a function that reads its file when called,
    // so an unreadable scanner file shows up only then. The name is captured by value because the
    // function may be called long after the loop variable is gone.
    for (const std::string& name : s_.lex_files) {
      lex_files_.push_back(LexFile{name, [name] {
                                     utils::Fd fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
                                     if (fd.fd < 0) utils::cannot_open(name, errno);
                                     std::string text;
                                     // read_all returns an error number, with zero for success, so
                                     // the text is used only after a full read.
                                     if (int err = utils::read_all(fd.fd, text)) {
                                       utils::cannot_open(name, err);
                                     }
                                     return text;
                                   }});
    }
    std::optional<LexFile> presentation;
    if (!s_.presentation_file.empty()) {
      const std::string& name = s_.presentation_file;
      presentation = LexFile{name, [name] {
                               utils::Fd fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
                               if (fd.fd < 0) utils::cannot_open(name, errno);
                               std::string text;
                               if (int err = utils::read_all(fd.fd, text)) utils::cannot_open(name, err);
                               return text;
                             }};
    }
    // A dump option wins over -check. When check() is called it ends the run by throwing, so the
    // pipeline below never sees a lexer that has already been read to its end.
    if (s_.check && s_.until() == Until::Latex) check(lexer, presentation);
    // The fields are filled by position, so their order must follow PipelineOptions. The empty
    // braces leave token_text unset, which stands for no -t option.
    PipelineOptions p{s_.until(), s_.aliases, s_.tokens, s_.order, s_.noerror, s_.simplify,
                      s_.latex, {}, lex_files_, presentation};
    if (!s_.tokfile.empty()) {
      // Called from within the pipeline, while this object and its settings are still alive, as
      // the captured references require. Reading the file there also puts its identity in inputs_
      // before latex_out opens any output.
      p.token_text = [&] {
        std::string text = read_tok_text(s_.tokfile);
        struct stat st;
        // Only a regular file is remembered, so a device such as /dev/null may be both token file
        // and output.
        if (::stat(s_.tokfile.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
          inputs_.push_back(utils::FileId{st.st_dev, st.st_ino});
        }
        return text;
      };
    }
    // An empty result leaves nothing to typeset, and then no output file is opened or replaced.
    if (auto converted = pipeline(lexer, p, v_, io_.out)) latex_out(*converted);
  }

 private:
  // Goes through the words once, left to right, applying each option at once. The first word that
  // fails or asks for help therefore ends the scan, and later words are not looked at.
  void scan() {
    const std::string& invocation = args_.empty() ? tool_name : args_[0];
    for (std::size_t i = 1; i < args_.size(); ++i) {
      const std::string& word = args_[i];
      // A word without a dash is the input file. A lone "-" does not count as one: it is looked up
      // as an option and rejected, while "--" is the option for standard input and does not end
      // the options.
      if (word.empty() || word[0] != '-') {
        set_infile(word);
        continue;
      }
      if (word == "-help" || word == "--help") {
        io_.out << option_listing(usage_header);
        throw utils::Exit{utils::status::done, ""};
      }
      // The whole word is tried first, and only then the part before the first '='. So
      // "-o=a=b.tex" gives the key "-o" and the argument "a=b.tex", and "-o=" gives an empty
      // argument, which still counts as given and leaves the next word alone.
      const OptionSpec* opt = find_option(word);
      std::optional<std::string> arg;
      if (opt == nullptr) {
        std::size_t eq = word.find('=');
        if (eq != std::string::npos) {
          opt = find_option(std::string_view(word).substr(0, eq));
          if (opt != nullptr) arg = word.substr(eq + 1);
        }
      }
      if (opt == nullptr) option_error(invocation + ": unknown option '" + word + "'.\n");
      if (opt->takes_arg && !arg) {
        if (i + 1 >= args_.size()) {
          option_error(invocation + ": option '" + word + "' needs an argument.\n");
        }
        // The next word is taken whatever it looks like: "-o -rail" names an output file "-rail"
        // and does not turn on diagrams.
        arg = args_[++i];
      } else if (!opt->takes_arg && arg) {
        option_error(invocation + ": wrong argument '" + *arg + "'; option '" + word +
                     "' expects no argument.\n");
      }
      Scan scan{s_, io_, v_, invocation, word};
      opt->apply(scan, arg ? *arg : std::string());
    }
  }

  // -check: the findings on standard error, and the status that says
  // whether there were any. Nothing is written.
  [[noreturn]] void check(ylexer::Lexer& lexer, const std::optional<LexFile>& presentation) {
    // Declarations and rule lines are both requested here regardless of the options, since the
    // findings draw on them.
    grammar::Grammar g = grammar::of_yacc(lexer, true, true);
    std::vector<check::Finding> unknown;
    if (presentation) {
      // Names that the presentation file uses but the grammar does not define are set aside here
      // and reported after the findings of check::run.
      for (const auto& s : presentation::apply(presentation::parse(presentation->name, presentation->text()), g)) {
        unknown.push_back(check::Finding{presentation->name, s.line,
                                         utils::cat({"'", s.name, "' is not a definition of the grammar"})});
      }
    }
    std::optional<std::string> tok_text;
    display::TokenDefs defs;
    if (!s_.tokfile.empty()) {
      tok_text = read_tok_text(s_.tokfile);
      defs = display::tok_defs_of_text(*tok_text, v_);
    }
    if (s_.aliases) {
      for (const auto& a : g.token_aliases()) display::add_alias(defs, a.token, a.alias, v_);
    }
    if (!lex_files_.empty()) add_spellings(g, lex_files_, defs, v_);
    check::Inputs in{g, s_.from_stdin ? "<stdin>" : s_.infile, std::nullopt, s_.tokfile, defs,
                     !s_.tokfile.empty() || s_.aliases || !lex_files_.empty()};
    // Set only when a token file was read, so that an empty token file can be told from none.
    if (tok_text) in.token_text = *tok_text;
    in.noerror = s_.noerror;
    std::vector<check::Finding> found = check::run(in);
    found.insert(found.end(), unknown.begin(), unknown.end());
    for (const auto& f : found) io_.err << check::format(f);
    // The message is empty because the findings are already in the error writer; the status alone
    // tells whether there were any.
    throw utils::Exit{found.empty() ? utils::status::done : utils::status::bad_input, ""};
  }

  // Accepts one input file. An empty word leaves infile empty, so a name after it is still taken.
  void set_infile(const std::string& word) {
    if (s_.infile.empty()) {
      s_.infile = word;
      return;
    }
    throw utils::Exit{utils::status::bad_input,
                      option_listing("unexpected argument \"" + word + "\"\n" + usage_header)};
  }

  // Opens a file for writing, unless it is one of the run's input files.
  std::unique_ptr<utils::Output> open_output(const std::string& name) {
    // stat follows symbolic links, and the comparison is by device and inode, so another path or a
    // link to the same file is recognized too. If stat fails, as for a name that does not exist
    // yet, there is nothing to compare.
    struct stat st;
    if (::stat(name.c_str(), &st) == 0) {
      for (const auto& id : inputs_) {
        if (id.dev == st.st_dev && id.ino == st.st_ino) {
          throw utils::Exit{utils::status::bad_use_or_io,
                            "gramtab: cannot write " + name +
                                ": it is an input file; it was left as it was\n"};
        }
      }
    }
    return std::make_unique<utils::Output>(name);
  }

  // Reached only after a successful conversion, so a grammar that does not parse leaves an earlier
  // output file untouched.
  void latex_out(Converted& c) {
    if (!s_.outfile.empty() && s_.to_stdout) {
      throw utils::Exit{utils::status::bad_input, option_listing("ambiguous output\n" + usage_header)};
    }
    // Standard input has no name to derive an output name from, so without -o its result goes to
    // standard output. This path returns before the sample main file, so -main has no effect here.
    if (s_.outfile.empty() && (s_.to_stdout || s_.from_stdin)) {
      v_.printf("DBG: writing to stdout\n", 1, dbg_main_);
      write_latex(io_.out, c, s_.latex);
      return;
    }
    // The directory is dropped: "dir/calc.y" is written to "calc.tex" in the current directory.
    std::string name =
        s_.outfile.empty() ? chop_extension(base_name(s_.infile)) + ".tex" : s_.outfile;
    v_.printf("DBG: writing to \"" + name + "\"\n", 1, dbg_main_);
    {
      // The order matters: close() must push out what the writer still buffers before commit()
      // accepts the file. If writing or closing throws, commit() is not reached.
      auto file = open_output(name);
      utils::Writer out(file->release_fd(), name, 1 << 16, 1 << 20);
      write_latex(out, c, s_.latex);
      out.close();
      file->commit();
    }
    if (!s_.gen_main) return;
    // Keeps the directory of the first file: "-o dir/a.tex" gives "dir/a_main.tex", which is told
    // the bare name "a.tex" since the two lie side by side. The first file is already committed,
    // so a failure from here on does not take it back.
    std::string main_name = chop_extension(name) + "_main.tex";
    auto file = open_output(main_name);
    utils::Writer out(file->release_fd(), main_name);
    ebnf::make_latex_top(out, base_name(name), s_.latex);
    out.close();
    file->commit();
  }

  const std::vector<std::string>& args_;
  Io& io_;
  // Declared before dbg_main_, which points to a flag obtained from it.
  verbose::Verbose v_;
  verbose::Flag* dbg_main_;
  // Identities of files already read, added by main() and by the token_text callback, and checked
  // by open_output().
  std::vector<utils::FileId> inputs_;
  Settings s_;
  std::vector<LexFile> lex_files_;
};

}  // namespace

// Must stay above usage_header, which copies it during start-up; in the other order an unfinished
// string would be read.
const std::string version = "3.0-r" + std::string(src_revision::revision);
const std::string usage_header = tool_name + " version " + version + "\nusage: " + tool_name +
                                 " <option> | " + tool_name + " -help";

// Puts the message first, then one line for each row of the table, so a new option is listed
// without further work here.
std::string option_listing(std::string_view message) {
  std::string out(message);
  out += '\n';
  for (const auto& o : options) {
    out += "  ";
    out += o.key;
    // The texts line up after ten columns; a longer key fills them itself.
    if (o.key.size() < 9) out += ' ';
    // The accepted flag names come from debug_flags, giving "-dbg {main}", so the listing and the
    // check in set_debug_flag cannot drift apart.
    if (o.key == "-dbg") {
      out += '{';
      for (std::size_t i = 0; i < std::size(debug_flags); ++i) {
        out += (i ? "|" : "");
        out += debug_flags[i];
      }
      out += '}';
    }
    out += o.doc;
    out += '\n';
  }
  // Added by hand because scan() handles these two words itself and they have no row in the table.
  out += "  -help  Display this list of options\n";
  out += "  --help  Display this list of options\n";
  return out;
}

// Reduces Markdown to plain text in two passes: the first drops heading marks, the second drops
// code fences. The text inside a fence is kept, and so is any word after the opening one.
std::string plain_manual(std::string_view md) {
  std::string step1;
  for (std::size_t i = 0; i < md.size();) {
    if (md[i] == '#') {
      std::size_t j = i;
      while (j < md.size() && md[j] == '#') ++j;
      // A run of '#' goes, with one blank, only when a blank follows it, wherever in the line it
      // stands: "## Usage" becomes "Usage", while "#include" and a run at the very end stay as
      // they are.
      if (j < md.size() && md[j] == ' ') {
        i = j + 1;
      } else {
        step1.append(md.substr(i, j - i));
        i = j;
      }
    } else {
      step1.push_back(md[i++]);
    }
  }
  std::string out;
  for (std::size_t i = 0; i < step1.size();) {
    // With fewer than three characters left, compare sees a shorter text and reports a difference,
    // so the end needs no test of its own.
    if (step1.compare(i, 3, "```") == 0) {
      i += 3;
    } else {
      out.push_back(step1[i++]);
    }
  }
  return out;
}

// The banner is 37 columns wide, the default width of centred(), so the dashes and the centred
// lines agree.
std::string man_text() {
  const std::string dashes(37, '-');
  return dashes + "\n" + "   " + tool_name + " version " + version + " \n" +
         "             Short Manual            \n" + "       Jun 2012 (rev May 2014)       \n" +
         centred("written by the gramtab authors") + "\n" +
         centred("See the README of the gramtab sources") + "\n" + dashes + "\n" +
         option_listing("") + plain_manual(miniman::manual_text);
}

std::string man_md_text() {
  return "# Short Manual\n- **Version**: " + version + " \n" +
         "- **About**: written by the gramtab authors\n" + "\n# Usage\n" + "```\n" +
         option_listing(usage_header) + "```\n" + std::string(miniman::manual_text);
}

// Reads the whole token file. Failure to open or read it ends the run with status bad_input and a
// message of its own, unlike the other files, which go through utils::cannot_open.
std::string read_tok_text(const std::string& name) {
  utils::Fd fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.fd < 0) throw utils::Exit{utils::status::bad_input, "ERROR, " + name + ": " + utils::error_text(errno) + "\n"};
  std::string text;
  if (int err = utils::read_all(fd.fd, text)) {
    throw utils::Exit{utils::status::bad_input, "ERROR, " + name + ": " + utils::error_text(err) + "\n"};
  }
  return text;
}

// Gives the part after the last slash: "a/b.y" becomes "b.y", a path without a slash comes back
// whole, and one that ends in a slash gives an empty string.
std::string base_name(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Removes the last extension of the file name: "a.tab.y" becomes "a.tab". A dot in a directory
// name does not count, so "a.d/file" is unchanged.
std::string chop_extension(std::string_view path) {
  std::size_t slash = path.rfind('/');
  std::size_t base = slash == std::string_view::npos ? 0 : slash + 1;
  std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || dot < base) return std::string(path);
  // A dot with nothing but dots before it in the name starts no extension: ".y" stays whole,
  // whereas ".a.y" becomes ".a".
  for (std::size_t i = base; i < dot; ++i) {
    if (path[i] != '.') return std::string(path.substr(0, dot));
  }
  return std::string(path);
}

// Turns the outcome of a run into an exit status. The message of an Exit goes to the error writer
// even when the status is done, which is how the manual and the usage text get printed.
int run(const std::vector<std::string>& args, Io& io) {
  int status = utils::status::done;
  try {
    Driver(args, io).main();
  } catch (const utils::Exit& e) {
    status = e.status;
    io.err.put(e.message);
  } catch (const std::bad_alloc&) {
    status = utils::status::bad_use_or_io;
    io.err.put("gramtab: out of memory\n");
  }
  // Buffered output may fail only now, for example on a full disk, so the flush has its own
  // handler. Its failure replaces the status only when that was done, so an earlier error keeps
  // its own.
  try {
    io.out.flush();
  } catch (const utils::Exit& e) {
    io.err.put(e.message);
    if (status == utils::status::done) status = utils::status::bad_use_or_io;
  }
  // A failure here is dropped, because the error stream was the last place to report it.
  try {
    io.err.flush();
  } catch (const utils::Exit&) {
  }
  return status;
}

int main(int argc, char** argv) {
  // Keep descriptors 0 to 2 taken, so that no file opened later becomes
  // standard output by accident; writes to a closed stream still fail.
  for (int fd = 0; fd <= 2; ++fd) {
    // F_GETFD fails on a closed descriptor. open returns the lowest free number and the loop
    // counts upwards, so the new descriptor is fd itself. Opening it read-only is what makes later
    // writes to it fail.
    if (::fcntl(fd, F_GETFD) < 0 && ::open("/dev/null", O_RDONLY) < 0) return utils::status::bad_use_or_io;
  }
  // May be empty when argc is 0; scan() then falls back on tool_name for its messages.
  std::vector<std::string> args(argv, argv + argc);
  utils::Writer out(1, "standard output");
  utils::Writer err(2, "standard error");
  Io io{out, err, 0};
  return run(args, io);
}

}  // namespace gramtab
