// Lexer of yacc and bison grammar files: skips the declarations section (or
// hands out their tokens, when asked), then hands out the tokens of the
// rules section one at a time. Comments
// (both forms), named references ("[name]"), type tags ("<tag>"), actions
// and predicates in braces produce no token; a comment that carries
// "ebnf:NAME=VALUE" on its first line is a Pragma.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ylexer {

enum class Kind { Colon, Bar, Semicolon, RulesEnd, Literal, Ident, Directive, Pragma };

// A token's texts point into the lexer and stay valid until its next
// get_token.
struct Token {
  Kind kind;
  // Literal, Ident and Directive: the text; Pragma: the namespace ("ebnf").
  std::string_view text;
  // Pragma only.
  std::string_view name;
  std::string_view value;

  bool operator==(const Token&) const = default;
};

Token colon();
Token bar();
Token semicolon();
Token rules_end();

// The printed form of a token: ":", "|", ";", "%%", "L=x", "I=x", "Y=%x",
// "P=(ns,name,value)".
std::string string_of_token(const Token& t);

// A byte shown in a message: 'c' when printable, else '\xHH'.
std::string lit_of_char(int c);

class Lexer {
 public:
  // Where the lexer stands: before the rules, in them, or after their end.
  enum class Section { Declarations, Rules, Epilogue };

  // Reads the descriptor in blocks; `name` appears in read errors.
  Lexer(int fd, std::string name);
  // Reads a grammar held in memory.
  explicit Lexer(std::string_view data);

  Section section() const { return section_; }
  // In the declarations section: the next token of the declarations, every
  // line before the separator line, read as declarations ("%{ ... %}" is
  // code, given as one Directive "%{"; bytes that begin no token are passed
  // over, and string literals
  // keep their text as written: raw_literal()); nothing once they have
  // ended with a RulesEnd, or when text that cannot be read (an unclosed
  // comment, say) ends them early. From then on string literals keep their
  // text in the rules too. A grammar without a separator line is an error
  // here, as it is for get_token().
  std::optional<Token> get_declaration_token();
  // Leaves the declarations, read or not: the next get_token() reads the
  // rules. get_token() calls it when needed.
  void start_rules();
  // The last literal as written between its quotes (string literals, once
  // the declarations have been read), and its quote.
  std::string_view raw_literal() const { return raw_; }
  char raw_quote() const { return raw_quote_; }

  // The next token, or nothing once RulesEnd has been returned.
  std::optional<Token> get_token();
  // (line, column) of the last byte taken from the input.
  std::pair<long long, long long> curpos() const { return {line_, col_}; }

 private:
  void goto_grammar();
  // The RulesEnd of the text being read: the rules' end, or the end of the
  // declarations when they are read.
  Token end_section();
  void skip_prologue();
  bool refill();
  // Next byte of the input with no position bookkeeping; -1 at the end.
  int raw() {
    if (p_ == end_ && !refill()) return -1;
    return *p_++;
  }
  // The position step for one byte taken from the input; every path that
  // takes bytes goes through it.
  void advance(unsigned char c) {
    if (c == '\n') {
      ++line_;
      // The newline that ends the separator line leaves the next line at
      // column 0, as a bare separator line does.
      col_ = in_sep_rest_ && p_ == end_ ? -1 : 0;
    }
    ++col_;
  }
  int getc() {
    if (slot_ >= 0) {
      int c = slot_;
      slot_ = -1;
      return c;
    }
    if (p_ == end_ && !refill()) return 0;
    unsigned char c = *p_++;
    advance(c);
    return c;
  }
  // Passes over the bytes of the current block up to the next one marked in
  // `stop` (or the block's end). Every stop table marks '\n', so the bytes
  // passed over move the column only. Call with the slot empty.
  void sweep(const bool* stop) {
    const unsigned char* q = p_;
    while (q != end_ && !stop[*q]) ++q;
    col_ += q - p_;
    p_ = q;
  }
  void ungetc(int c);
  int seekc();
  void skipc() { getc(); }
  int skip_spaces();
  [[noreturn]] void unexpected(const char* activity, int c) const;
  [[noreturn]] void unexpected_at(const char* activity, int c, std::pair<long long, long long> at) const;

  std::optional<Token> treat_comment();
  std::optional<Token> treat_line_comment();
  void keep_comment_text(const unsigned char* from, const unsigned char* to);
  void treat_code();
  // Inside code: a string or character literal after its opening quote, a
  // comment after its "/*" or "//".
  void skip_code_literal(int quote);
  void skip_code_comment();
  void skip_code_line_comment();
  void treat_named_ref();
  void treat_tag();
  void treat_predicate();
  // Appends the name bytes that follow to the buffer: identifier bytes and,
  // after the first byte of the name, dashes.
  void fill_word(bool dash_first);
  Token get_identifier(int c);
  Token get_directive();
  Token get_literal_char();
  Token get_literal_string();

  int fd_ = -1;
  std::string name_;
  // The input block: no larger than the file, grown as reads fill it;
  // never cleared, as reads write it first.
  std::unique_ptr<unsigned char[]> block_;
  std::size_t block_size_ = 0;
  int full_reads_ = 0;  // reads that filled the block at its present size
  const unsigned char* p_ = nullptr;
  const unsigned char* end_ = nullptr;
  bool eof_ = false;
  // Rules written on the separator line itself are read from a copy of the
  // rest of that line before the input goes on after it.
  std::string sep_rest_;
  bool in_sep_rest_ = false;
  bool sep_rest_has_newline_ = false;
  const unsigned char* after_sep_p_ = nullptr;
  const unsigned char* after_sep_end_ = nullptr;

  Section section_ = Section::Declarations;
  // Declarations: kept while they are passed when they are to be read, and
  // read from that copy; the input of the rules waits meanwhile.
  bool keep_declarations_ = false;
  std::string declarations_;
  bool in_declarations_ = false;
  struct Saved {
    const unsigned char* p;
    const unsigned char* end;
    bool eof, in_sep_rest;
    long long line, col;
  } rules_input_{};
  bool keep_raw_ = false;  // string literals keep their text as written
  std::string raw_;
  char raw_quote_ = 0;

  int slot_ = -1;
  std::string buf_;
  bool ended_ = false;
  long long line_ = 1;
  long long col_ = 0;
};

}  // namespace ylexer
