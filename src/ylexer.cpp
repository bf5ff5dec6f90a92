#include "ylexer.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <stdexcept>

#include "utils.hpp"

namespace ylexer {

namespace {

constexpr std::size_t comment_keep = 512;

struct Classes {
  bool xalnum[257] = {};
  // Bytes that may follow the first byte of a name: xalnum and '-'.
  bool word[257] = {};
  // Stop tables for sweep(): the bytes that a scanner must look at. Each
  // holds '\n' (so that a sweep moves the column only) and NUL.
  // Code: braces, quotes and '/' (which may open a comment).
  bool code_stop[257] = {};
  // Block comments: '*' (which may close them).
  bool comment_stop[257] = {};
  // Line comments: their end.
  bool line_stop[257] = {};
  // String and character literals in code: the quote and the backslash.
  bool string_stop[257] = {};
  bool char_stop[257] = {};
  constexpr Classes() {
    for (int c = 0; c < 256; ++c) {
      xalnum[c] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '.';
      word[c] = xalnum[c] || c == '-';
      line_stop[c] = c == '\n' || c == 0;
      comment_stop[c] = line_stop[c] || c == '*';
      code_stop[c] = line_stop[c] || c == '{' || c == '}' || c == '"' || c == '\'' || c == '/';
      string_stop[c] = line_stop[c] || c == '"' || c == '\\';
      char_stop[c] = line_stop[c] || c == '\'' || c == '\\';
    }
  }
};
// Built by the compiler: nothing runs at start-up.
constexpr Classes classes;

bool isxalnum(int c) { return classes.xalnum[c]; }
bool isspace(int c) { return (c >= 9 && c <= 13) || c == 32; }
bool isprint(int c) { return c >= 32 && c <= 126; }


Token simple(Kind k) { return Token{k, {}, {}, {}}; }

// Finds "ebnf:NAME=VALUE" in the first line of a comment: the last "ebnf:"
// with an '=' after it; NAME runs to the first '=', VALUE to the first blank.
std::optional<Token> match_pragma(std::string_view s) {
  std::size_t last_eq = s.rfind('=');
  if (last_eq == std::string_view::npos || last_eq < 5) return std::nullopt;
  std::size_t at = s.rfind("ebnf:", last_eq - 5);
  if (at == std::string_view::npos) return std::nullopt;
  std::size_t name_start = at + 5;
  std::size_t eq = s.find('=', name_start);
  std::size_t value_end = s.find(' ', eq + 1);
  if (value_end == std::string_view::npos) value_end = s.size();
  return Token{Kind::Pragma, "ebnf", s.substr(name_start, eq - name_start),
               s.substr(eq + 1, value_end - eq - 1)};
}

}  // namespace

Token colon() { return simple(Kind::Colon); }
Token bar() { return simple(Kind::Bar); }
Token semicolon() { return simple(Kind::Semicolon); }
Token rules_end() { return simple(Kind::RulesEnd); }

std::string string_of_token(const Token& t) {
  switch (t.kind) {
    case Kind::Colon:
      return ":";
    case Kind::Bar:
      return "|";
    case Kind::Semicolon:
      return ";";
    case Kind::RulesEnd:
      return "%%";
    case Kind::Literal:
      return "L=" + std::string(t.text);
    case Kind::Ident:
      return "I=" + std::string(t.text);
    case Kind::Directive:
      return "Y=" + std::string(t.text);
    case Kind::Pragma:
      return "P=(" + std::string(t.text) + "," + std::string(t.name) + "," + std::string(t.value) + ")";
  }
  throw std::logic_error("string_of_token: bad kind");
}

std::string lit_of_char(int c) {
  char out[16];
  if (isprint(c)) {
    std::snprintf(out, sizeof out, "'%c'", c);
  } else {
    std::snprintf(out, sizeof out, "'\\x%2X'", static_cast<unsigned>(c));
  }
  return out;
}

Token Lexer::end_section() {
  ended_ = true;
  if (!in_declarations_) section_ = Section::Epilogue;
  return rules_end();
}

int Lexer::skip_spaces() {
  if (slot_ >= 0) {
    int c = getc();
    if (!isspace(c)) return c;
  }
  for (;;) {
    while (p_ != end_) {
      unsigned char c = *p_++;
      advance(c);
      if (!isspace(c)) return c;
    }
    if (!refill()) return 0;
  }
}

void Lexer::unexpected(const char* activity, int c) const { unexpected_at(activity, c, curpos()); }

void Lexer::unexpected_at(const char* activity, int c,
                          std::pair<long long, long long> at) const {
  throw utils::Exit{utils::status::bad_input, std::string("Error: while ") + activity + ", unexpected char " +
                           lit_of_char(c) + " (at " + std::to_string(at.first) + ":" +
                           std::to_string(at.second) + ")\n"};
}

std::optional<Token> Lexer::get_token() {
  if (section_ == Section::Declarations && !in_declarations_) start_rules();
  for (;;) {
    if (ended_) return std::nullopt;
    int c = skip_spaces();
    switch (c) {
      case '{':
        treat_code();
        continue;
      case '|':
        return bar();
      case ':':
        return colon();
      case ';':
        return semicolon();
      case '"':
        return get_literal_string();
      case '\'':
        return get_literal_char();
      case '[':
        treat_named_ref();
        continue;
      case '<':
        treat_tag();
        continue;
      case '%':
        switch (seekc()) {
          case '%':
            return end_section();
          case '{':
            if (!in_declarations_) return get_directive();
            // A code block ends the declaration it stands in.
            skipc();
            skip_prologue();
            return Token{Kind::Directive, "%{", {}, {}};
          case '?':
            skipc();
            treat_predicate();
            continue;
          default:
            return get_directive();
        }
      case '/':
        switch (seekc()) {
          case '*':
            skipc();
            if (auto t = treat_comment()) return t;
            continue;
          case '/':
            skipc();
            if (auto t = treat_line_comment()) return t;
            continue;
          default:
            if (in_declarations_) continue;
            unexpected("searching token", c);
        }
      case 0:
        return end_section();
      default:
        if (isxalnum(c)) return get_identifier(c);
        if (in_declarations_) continue;  // "=", "-" and the like mean nothing there
        unexpected("searching token", c);
    }
  }
}

// Comment text is passed over in sweeps; only the first line, up to 512
// bytes, is kept for the pragma.
void Lexer::keep_comment_text(const unsigned char* from, const unsigned char* to) {
  std::size_t n = std::min(static_cast<std::size_t>(to - from), comment_keep - buf_.size());
  buf_.append(reinterpret_cast<const char*>(from), n);
}

std::optional<Token> Lexer::treat_comment() {
  buf_.clear();
  bool keep = true;
  for (;;) {
    if (slot_ < 0) {
      const unsigned char* from = p_;
      sweep(classes.comment_stop);
      if (keep) keep_comment_text(from, p_);
    }
    int c = getc();
    if (c == '*' && seekc() == '/') {
      skipc();
      break;
    }
    if (c == 0) unexpected("parsing comment", c);
    keep = keep && c != '\n' && buf_.size() < comment_keep;
    if (keep) buf_.push_back(static_cast<char>(c));
  }
  return match_pragma(buf_);
}

// A "//" comment runs to the end of its line or of the input; its text is
// matched like the first line of a block comment.
std::optional<Token> Lexer::treat_line_comment() {
  buf_.clear();
  for (;;) {
    if (slot_ < 0) {
      const unsigned char* from = p_;
      sweep(classes.line_stop);
      keep_comment_text(from, p_);
    }
    int c = getc();
    if (c == '\n' || c == 0) break;
    if (buf_.size() < comment_keep) buf_.push_back(static_cast<char>(c));
  }
  return match_pragma(buf_);
}

// "[name]" after a symbol, an action or a left-hand side names a value for
// the actions; it means nothing here. Blanks may stand around the name.
void Lexer::treat_named_ref() {
  const auto at = curpos();
  int c = skip_spaces();
  bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '.';
  if (ok) {
    do {
      c = getc();
    } while (classes.word[c]);
    if (isspace(c)) c = skip_spaces();
    ok = c == ']';
  }
  if (!ok) unexpected_at("searching token", '[', at);
}

// "<tag>", a value type. Tags may nest ("<std::vector<int>>"), and the '>'
// of "->" closes nothing.
void Lexer::treat_tag() {
  long long depth = 1;
  for (;;) {
    int c = getc();
    switch (c) {
      case '<':
        ++depth;
        break;
      case '>':
        if (--depth == 0) return;
        break;
      case '-':
        if (seekc() == '>') skipc();
        break;
      case 0:
        unexpected("parsing tag", c);
      default:
        break;
    }
  }
}

// "%?{ ... }", a predicate of a GLR parser: code, like an action. Entered
// after the '?'.
void Lexer::treat_predicate() {
  const auto at = curpos();
  if (skip_spaces() != '{') unexpected_at("searching token", '?', at);
  treat_code();
}

// "%{ ... %}" in the declarations: C or C++ code up to "%}".
void Lexer::skip_prologue() {
  for (;;) {
    int c = getc();
    switch (c) {
      case '%':
        if (seekc() == '}') {
          skipc();
          return;
        }
        break;
      case '"':
      case '\'':
        skip_code_literal(c);
        break;
      case '/': {
        int n = seekc();
        if (n == '*') {
          skipc();
          skip_code_comment();
        } else if (n == '/') {
          skipc();
          skip_code_line_comment();
        }
        break;
      }
      case 0:
        unexpected("ignoring code", c);
      default:
        break;
    }
  }
}

// Code in braces is C or C++: braces count only outside its string and
// character literals and its comments. Entered after the '{'.
void Lexer::treat_code() {
  long long depth = 1;
  for (;;) {
    // Plain bytes, most of an action's text, are passed over in sweeps.
    if (slot_ < 0) sweep(classes.code_stop);
    int c = getc();
    switch (c) {
      case '{':
        ++depth;
        break;
      case '}':
        if (--depth == 0) return;
        break;
      case '"':
      case '\'':
        skip_code_literal(c);
        break;
      case '/': {
        int n = seekc();
        if (n == '*') {
          skipc();
          skip_code_comment();
        } else if (n == '/') {
          skipc();
          skip_code_line_comment();
        }
        break;
      }
      case 0:
        unexpected("ignoring code", c);
      default:
        break;
    }
  }
}

// A literal in code ends at its closing quote or, left open, at the end of
// its line, so that a stray apostrophe cannot swallow the rest of the file.
void Lexer::skip_code_literal(int quote) {
  const bool* stop = quote == '"' ? classes.string_stop : classes.char_stop;
  for (;;) {
    sweep(stop);
    int c = getc();
    if (c == quote || c == '\n') return;
    if (c == '\\') c = getc();
    if (c == 0) unexpected("ignoring code", c);
  }
}

void Lexer::skip_code_comment() {
  for (;;) {
    if (slot_ < 0) sweep(classes.comment_stop);
    int c = getc();
    if (c == '*' && seekc() == '/') {
      skipc();
      return;
    }
    if (c == 0) unexpected("ignoring code", c);
  }
}

void Lexer::skip_code_line_comment() {
  for (;;) {
    sweep(classes.line_stop);
    int c = getc();
    if (c == '\n') return;
    if (c == 0) unexpected("ignoring code", c);
  }
}

void Lexer::fill_word(bool dash_first) {
  // Name bytes hold no newline, so the run is counted in one step. A byte
  // waiting in the slot comes first.
  if (slot_ >= 0) {
    int b = getc();
    if (!(dash_first ? classes.word[b] : classes.xalnum[b])) {
      ungetc(b);
      return;
    }
    buf_.push_back(static_cast<char>(b));
  }
  for (;;) {
    const unsigned char* q = p_;
    while (q != end_ && classes.word[*q]) ++q;
    buf_.append(reinterpret_cast<const char*>(p_), static_cast<std::size_t>(q - p_));
    col_ += q - p_;
    p_ = q;
    if (q != end_ || !refill()) break;
  }
  // The byte after the word is read and waits in the slot, as it would after
  // getc and ungetc: it counts in the position.
  ungetc(getc());
}

Token Lexer::get_identifier(int c) {
  buf_.assign(1, static_cast<char>(c));
  fill_word(true);
  return Token{Kind::Ident, buf_, {}, {}};
}

// The byte after the '%' waits in the slot: the word begins there and may
// not begin with a dash.
Token Lexer::get_directive() {
  buf_.assign(1, '%');
  fill_word(false);
  return Token{Kind::Directive, buf_, {}, {}};
}

Token Lexer::get_literal_char() {
  buf_.clear();
  raw_quote_ = '\'';
  for (;;) {
    int c = getc();
    int n = seekc();
    if (c == '\'') break;
    if (c == '\\' && (n == '\'' || n == '\\')) {
      skipc();
      buf_.push_back(static_cast<char>(n));
    } else if (c == 0) {
      unexpected("parsing literal", c);
    } else {
      buf_.push_back(static_cast<char>(c));
    }
  }
  return Token{Kind::Literal, buf_, {}, {}};
}

Token Lexer::get_literal_string() {
  buf_.clear();
  raw_.clear();
  raw_quote_ = '"';
  for (;;) {
    int c = getc();
    if (c == '"') break;
    if (keep_raw_) raw_.push_back(static_cast<char>(c));
    if (c == '\\') {
      int n = seekc();
      if (n == '"' || n == '\\') {
        skipc();
        if (keep_raw_) raw_.push_back(static_cast<char>(n));
        buf_.push_back(static_cast<char>(n));
      } else {
        buf_.push_back('\\');
      }
    } else if (c == 0) {
      unexpected("parsing literal", c);
    } else {
      buf_.push_back(static_cast<char>(c));
    }
  }
  return Token{Kind::Literal, buf_, {}, {}};
}

}  // namespace ylexer
