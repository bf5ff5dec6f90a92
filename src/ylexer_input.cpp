// The lexer's input: the blocks read from the file, the declarations
// passed over (or kept and read), and the one-byte push-back.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "utils.hpp"
#include "ylexer.hpp"

namespace ylexer {

namespace {

// Reads start with a 64 KB block (a small file gets one just large enough),
// reused, so that a grammar of the usual sizes touches little memory; after
// eight reads that fill it, the block doubles, up to 1 MB, which keeps the
// system calls few on large inputs (see BENCHMARKS.md).
constexpr std::size_t first_block = 1 << 16;
constexpr std::size_t max_block = 1 << 20;
constexpr int reads_before_growing = 8;

bool all_blank(std::string_view s) {
  for (unsigned char c : s) {
    if (!((c >= 9 && c <= 13) || c == 32)) return false;
  }
  return true;
}

}  // namespace

Lexer::Lexer(int fd, std::string name) : fd_(fd), name_(std::move(name)) {
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    // One byte more than the file, so that the first read takes it all.
    block_size_ = std::min<std::size_t>(static_cast<std::size_t>(st.st_size) + 1, first_block);
  } else {
    block_size_ = first_block;
  }
  block_ = std::make_unique_for_overwrite<unsigned char[]>(block_size_);
  p_ = end_ = block_.get();
  buf_.reserve(512);
}

Lexer::Lexer(std::string_view data) : eof_(true) {
  p_ = reinterpret_cast<const unsigned char*>(data.data());
  end_ = p_ + data.size();
  buf_.reserve(512);
}

std::optional<Token> Lexer::get_declaration_token() {
  if (section_ != Section::Declarations) return std::nullopt;
  if (!in_declarations_) {
    // The declarations are passed as always, and kept; their tokens are
    // then read from the copy while the rules' input waits.
    keep_declarations_ = true;
    goto_grammar();
    keep_declarations_ = false;
    keep_raw_ = true;
    rules_input_ = Saved{p_, end_, eof_, in_sep_rest_, line_, col_};
    p_ = reinterpret_cast<const unsigned char*>(declarations_.data());
    end_ = p_ + declarations_.size();
    eof_ = true;
    in_sep_rest_ = false;
    line_ = 1;
    col_ = 0;
    in_declarations_ = true;
  }
  std::optional<Token> t;
  try {
    t = get_token();
  } catch (const utils::Exit& e) {
    // An unclosed comment, code block or literal: what came before stands.
    if (e.status != utils::status::bad_input) throw;
  }
  if (!t) start_rules();
  return t;
}

void Lexer::start_rules() {
  if (section_ != Section::Declarations) return;
  if (!in_declarations_) {
    goto_grammar();
  } else {
    const Saved& r = rules_input_;
    p_ = r.p;
    end_ = r.end;
    eof_ = r.eof;
    in_sep_rest_ = r.in_sep_rest;
    line_ = r.line;
    col_ = r.col;
    in_declarations_ = false;
    slot_ = -1;
    ended_ = false;
    declarations_.clear();
  }
  section_ = Section::Rules;
}

void Lexer::goto_grammar() {
  std::string line;  // the line being read, when the declarations are kept
  auto next = [&] {
    int c = raw();
    if (keep_declarations_ && c >= 0) line.push_back(static_cast<char>(c));
    return c;
  };
  for (;;) {
    line.clear();
    int c = next();
    if (c < 0) {
      throw utils::Exit{utils::status::bad_input, "Unexpected end of file nead line " + std::to_string(line_) + "\n"};
    }
    ++line_;
    long long col = 1;
    while (c == ' ' || c == '\t') {
      c = next();
      ++col;
    }
    bool separator = false;
    if (c == '%') {
      c = next();
      separator = c == '%';
    }
    if (!separator) {
      while (c != '\n' && c >= 0) c = next();
      declarations_ += line;
      continue;
    }
    // The rest of the separator line is the start of the rules section.
    for (c = raw(); c >= 0; c = raw()) {
      sep_rest_.push_back(static_cast<char>(c));
      if (c == '\n') break;
    }
    if (all_blank(sep_rest_)) {
      sep_rest_.clear();
      return;
    }
    // Its bytes keep their columns on the separator line (col is the second
    // '%'); the newline that ends it leaves the next line to start at
    // column 1, as it does after a bare separator.
    --line_;
    col_ = col + 1;
    sep_rest_has_newline_ = sep_rest_.back() == '\n';
    after_sep_p_ = p_;
    after_sep_end_ = end_;
    p_ = reinterpret_cast<const unsigned char*>(sep_rest_.data());
    end_ = p_ + sep_rest_.size();
    in_sep_rest_ = true;
    return;
  }
}

bool Lexer::refill() {
  if (in_sep_rest_) {
    in_sep_rest_ = false;
    p_ = after_sep_p_;
    end_ = after_sep_end_;
    if (sep_rest_has_newline_) col_ = 0;
    if (p_ != end_) return true;
  }
  if (eof_) return false;
  // The bytes of the block have all been taken, so it may be replaced.
  if (full_reads_ >= reads_before_growing && block_size_ < max_block) {
    block_size_ = std::min(2 * block_size_, max_block);
    block_ = std::make_unique_for_overwrite<unsigned char[]>(block_size_);
    full_reads_ = 0;
  }
  for (;;) {
    ssize_t n = ::read(fd_, block_.get(), block_size_);
    if (n > 0) {
      p_ = block_.get();
      end_ = p_ + n;
      if (static_cast<std::size_t>(n) == block_size_) ++full_reads_;
      return true;
    }
    if (n == 0) {
      eof_ = true;
      return false;
    }
    if (errno == EINTR) continue;
    throw utils::Exit{utils::status::bad_use_or_io, "gramtab: cannot open " + name_ + ": " + utils::error_text(errno) + "\n"};
  }
}

void Lexer::ungetc(int c) {
  if (slot_ >= 0) throw std::logic_error("unget facility limited to a 1 char buffer");
  slot_ = c;
}

int Lexer::seekc() {
  if (slot_ >= 0) throw std::logic_error("seek facility limited to a 1 char buffer");
  int c = getc();
  slot_ = c;
  return c;
}

}  // namespace ylexer
