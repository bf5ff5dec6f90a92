// The parser of the rules section, and the reader of %token aliases.
#include <algorithm>
#include <cctype>
#include <cstdint>

#include "grammar.hpp"

namespace grammar {

using ylexer::Kind;
using ylexer::Token;

namespace {

using Pos = std::pair<long long, long long>;

// A token with the lexer's position just after it, where its errors are
// reported. The texts are valid until the next token is read.
struct Tok {
  Token t;
  Pos pos;
};

// Where the rules of a definition stop: at a token for the level of items,
// or at the left symbol of the next definition, whose colon has been read.
struct Stop {
  Tok tok;
  std::optional<Sym> left;
  long long left_line = 0;  // the line of the left symbol
};

// The line a token ends on. A word is known to end only once the byte after
// it has been read, which counts in the position: a word that ends its line
// leaves the position at the start of the next one.
long long line_of(Kind kind, Pos pos) {
  bool word = kind == Kind::Ident || kind == Kind::Directive || kind == Kind::Literal;
  return word && pos.second == 1 ? pos.first - 1 : pos.first;
}

bool is_number(std::string_view s) {
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    return std::all_of(s.begin() + 2, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
  }
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// State of one parse: the lexer, the grammar being built, the current
// definition and the current rule.
//
// A definition ends at its ';' (after which '|' and ';' still continue it),
// at the next left symbol (an identifier followed by ':'), at a global
// pragma, at a declaration or at the end of the rules section.
class Parser {
 public:
  Parser(ylexer::Lexer& lexer, bool read_declarations, bool rule_lines)
      : lexer_(lexer), rule_lines_(rule_lines) {
    if (read_declarations) {
      aliases_.emplace();
      while (auto t = lexer.get_declaration_token()) aliases_->feed(*t, lexer);
    }
  }

  Grammar run() {
    parse_grammar(next());
    if (aliases_) {
      g_.token_aliases() = std::move(aliases_->pairs());
      g_.start_name() = std::move(aliases_->start());
      g_.precedence() = std::move(aliases_->precedence());
      g_.declared() = std::move(aliases_->declared());
    }
    return std::move(g_);
  }

 private:
  // The lexer's next token; past the end (only after a %prec that swallowed
  // the end of the rules section) the end is met again.
  Tok next() {
    auto t = lexer_.get_token();
    return Tok{t ? *t : ylexer::rules_end(), lexer_.curpos()};
  }

  // The token after one whose meaning depends on what follows it. Should
  // reading it fail on the input, the earlier token's own error, if it has
  // one, comes first: `earlier` reports it (and does not return), or
  // returns when there is none.
  template <class F>
  Tok next_after(F&& earlier) {
    try {
      return next();
    } catch (const utils::Exit& e) {
      if (e.status == utils::status::bad_input) earlier();
      throw;
    }
  }

  [[noreturn]] void fail_at(Pos at, std::string_view what) const {
    throw utils::Exit{utils::status::bad_input, "Error while parsing yacc, near line " + std::to_string(at.first) +
                             ", char " + std::to_string(at.second) + ": " + std::string(what) +
                             "\n"};
  }
  [[noreturn]] void parse_error(std::string_view expected, const std::string& found, Pos at) const {
    fail_at(at, std::string(expected) + " expected, but get " + found);
  }
  [[noreturn]] void parse_error(std::string_view expected, const Tok& found) const {
    parse_error(expected, ylexer::string_of_token(found.t), found.pos);
  }
  [[noreturn]] void empty_error(Pos at) const {
    fail_at(at, "%empty in a rule that has symbols");
  }

  void parse_grammar(Tok first) {
    PragmaLog& log = g_.global_pragmas();
    Stop at{first, std::nullopt};
    for (;;) {
      if (at.left) {
        at = parse_definition(*at.left, at.left_line);
        continue;
      }
      const Tok& tok = at.tok;
      switch (tok.t.kind) {
        case Kind::RulesEnd:
          close_definition();
          return;
        case Kind::Pragma:
          close_definition();
          log.set(log.key(tok.t.text, tok.t.name), std::string(tok.t.value));
          at = Stop{next(), std::nullopt};
          break;
        case Kind::Ident: {
          Sym s = g_.intern(tok.t.text);
          long long line = line_of(tok.t.kind, tok.pos);
          Tok c = next();
          if (c.t.kind != Kind::Colon) parse_error(ylexer::string_of_token(ylexer::colon()), c);
          at = parse_definition(s, line);
          break;
        }
        case Kind::Bar:
          // After a ';', a '|' goes on with the same definition.
          if (current_ == nullptr) parse_error("pragma or ident", tok);
          at = parse_rulelist(next());
          break;
        case Kind::Semicolon:
          if (current_ == nullptr) parse_error("pragma or ident", tok);
          at = Stop{next(), std::nullopt};
          break;
        case Kind::Directive:
          close_definition();
          skip_declaration(tok);
          at = Stop{next(), std::nullopt};
          break;
        case Kind::Colon:
        case Kind::Literal:
          parse_error("pragma or ident", tok);
      }
    }
  }

  // A definition of s, after its colon: an optional local pragma, then its
  // rules.
  Stop parse_definition(Sym s, long long line) {
    close_definition();
    current_ = &g_.add_definition(s);
    if (rule_lines_) g_.add_def_line(s, line);
    g_.pool().start();
    g_.begin_rules();
    Tok t = next();
    if (t.t.kind == Kind::Pragma) {
      PragmaLog& log = g_.global_pragmas();
      current_->pragmas.set(log.key(t.t.text, t.t.name), std::string(t.t.value));
      t = next();
    }
    return parse_rulelist(t);
  }

  void close_definition() {
    if (current_ == nullptr) return;
    g_.end_rules(*current_);
    current_ = nullptr;
  }

  // A grammar declaration between definitions ("%token A B;"), skipped up
  // to and including its ';'.
  void skip_declaration(const Tok& directive) {
    const std::string shown = ylexer::string_of_token(directive.t);
    const Pos at = directive.pos;
    if (aliases_) aliases_->feed(directive.t, lexer_);
    for (;;) {
      Tok t = next();
      if (aliases_) aliases_->feed(t.t, lexer_);
      if (t.t.kind == Kind::Semicolon) return;
      if (t.t.kind == Kind::RulesEnd) parse_error("pragma or ident", shown, at);
    }
  }

  Stop parse_rulelist(Tok t) {
    for (;;) {
      Stop r = parse_rule(t);
      if (r.left) {
        end_of_rule();
        return r;
      }
      switch (r.tok.t.kind) {
        case Kind::Bar:
          end_of_rule();
          t = next();
          break;
        case Kind::Semicolon: {
          end_of_rule();
          Tok u = next();
          while (u.t.kind == Kind::Semicolon) u = next();
          return Stop{u, std::nullopt};
        }
        case Kind::RulesEnd:
          end_of_rule();
          return r;
        default:
          parse_error("bar or semicolon", r.tok);
      }
    }
  }

  Stop parse_rule(Tok t) {
    bool has_empty = false;   // %empty seen
    bool has_symbol = false;  // a symbol seen
    for (;;) {
      switch (t.t.kind) {
        case Kind::Ident: {
          Sym s = g_.intern(t.t.text);
          const Pos at = t.pos;
          Tok u = next_after([&] {
            if (has_empty) empty_error(at);
          });
          if (u.t.kind == Kind::Colon) return Stop{u, s, line_of(Kind::Ident, at)};
          if (has_empty) empty_error(at);
          if (!has_symbol) first_line_ = line_of(Kind::Ident, at);
          if (rule_lines_) g_.add_use_line(s, line_of(Kind::Ident, at));
          g_.pool().push(s);
          has_symbol = true;
          t = u;
          continue;
        }
        case Kind::Literal: {
          if (has_empty) empty_error(t.pos);
          Sym s = g_.intern(t.t.text);
          if (!has_symbol) first_line_ = line_of(Kind::Literal, t.pos);
          if (rule_lines_) g_.add_use_line(s, line_of(Kind::Literal, t.pos));
          g_.pool().push(s);
          g_.add_literal(s);
          has_symbol = true;
          break;
        }
        case Kind::Directive: {
          const std::string_view d = t.t.text;
          if (d == "%prec") {
            // Its symbol, whatever the token, is not part of the rule; with
            // the declarations, the rule's precedence is kept.
            Tok dropped = next();
            if (dropped.t.kind == Kind::RulesEnd) parse_error("bar or semicolon", dropped);
            if (aliases_) prec_ = std::string(dropped.t.text);
          } else if (d == "%empty") {
            if (has_symbol) empty_error(t.pos);
            has_empty = true;
          } else if (d == "%dprec" || d == "%expect" || d == "%expect-rr") {
            const std::string shown = ylexer::string_of_token(t.t);
            const Pos at = t.pos;
            auto fail = [&] { parse_error("bar or semicolon", shown, at); };
            Tok n = next_after(fail);
            if (n.t.kind != Kind::Ident || !is_number(n.t.text)) fail();
          } else if (d != "%merge") {
            return Stop{t, std::nullopt};
          }
          break;
        }
        case Kind::Pragma:
          return pragmas_between(t);
        case Kind::Colon:
        case Kind::Bar:
        case Kind::Semicolon:
        case Kind::RulesEnd:
          return Stop{t, std::nullopt};
      }
      t = next();
    }
  }

  // Pragmas where a rule could end are global when the next definition or
  // the end of the rules section follows them; anywhere else, the first of
  // them ends the rule in error.
  Stop pragmas_between(const Tok& first) {
    const std::string shown = ylexer::string_of_token(first.t);
    const Pos at = first.pos;
    auto fail = [&] { parse_error("bar or semicolon", shown, at); };
    std::vector<PragmaTriple> run;
    Tok t = first;
    do {
      run.push_back(PragmaTriple{std::string(t.t.text), std::string(t.t.name), std::string(t.t.value)});
      t = next_after(fail);
    } while (t.t.kind == Kind::Pragma);
    std::optional<Sym> left;
    long long line = 0;
    if (t.t.kind == Kind::Ident) {
      Sym s = g_.intern(t.t.text);
      line = line_of(t.t.kind, t.pos);
      t = next_after(fail);
      if (t.t.kind != Kind::Colon) fail();
      left = s;
    } else if (t.t.kind != Kind::RulesEnd) {
      fail();
    }
    PragmaLog& log = g_.global_pragmas();
    for (auto& p : run) log.set(log.key(p.ns, p.name), std::move(p.value));
    return Stop{t, left, line};
  }

  void end_of_rule() {
    Rule r = g_.pool().finish();
    if (rule_lines_ && !r.empty()) g_.add_rule_line(r, first_line_);
    if (prec_) g_.add_prec_use(PrecUse{current_->name, r, std::move(*prec_)});
    prec_.reset();
    g_.add_rule(r);
  }

  ylexer::Lexer& lexer_;
  bool rule_lines_;
  long long first_line_ = 0;  // of the rule being read, once it has a symbol
  std::optional<std::string> prec_;  // the %prec token of the rule being read
  Grammar g_;
  Definition* current_ = nullptr;  // the definition being read, or null
  std::optional<DeclarationReader> aliases_;  // when asked for
};

}  // namespace

namespace {

// A literal as the grammar writes it: a string with its text as written, a
// character with the escapes that the lexer resolved.
std::string written_literal(std::string_view text, const ylexer::Lexer& lexer) {
  if (lexer.raw_quote() == '"') return utils::cat({"\"", lexer.raw_literal(), "\""});
  if (text == "'") return "'\\''";
  if (text == "\\") return "'\\\\'";
  return utils::cat({"'", text, "'"});
}

}  // namespace

void DeclarationReader::feed(const ylexer::Token& t, const ylexer::Lexer& lexer) {
  if (after_start_ && t.kind == Kind::Ident && start_.empty()) start_ = t.text;
  after_start_ = t.kind == Kind::Directive && t.text == "%start";
  switch (t.kind) {
    case Kind::Directive:
      state_ = t.text == "%token" ? State::Entry : State::Outside;
      if (t.text == "%left" || t.text == "%right" || t.text == "%nonassoc" ||
          t.text == "%precedence") {
        levels_.push_back(PrecLevel{std::string(t.text), {}});
        state_ = State::Precedence;
      }
      return;
    case Kind::Semicolon:
    case Kind::RulesEnd:
      state_ = State::Outside;
      return;
    case Kind::Pragma:
      return;
    default:
      break;
  }
  if (state_ == State::Outside) return;
  if (state_ == State::Precedence) {
    // Names and literals; token numbers after names are not operators.
    if (t.kind == Kind::Ident && !is_number(t.text)) {
      levels_.back().operators.push_back(PrecOperator{std::string(t.text), std::string(t.text), false});
      declared_.push_back(
          DeclaredToken{std::string(t.text), std::string(t.text), line_of(t.kind, lexer.curpos())});
    } else if (t.kind == Kind::Literal) {
      std::string written = written_literal(t.text, lexer);
      levels_.back().operators.push_back(PrecOperator{std::string(t.text), written, true});
      declared_.push_back(DeclaredToken{std::string(t.text), written, line_of(t.kind, lexer.curpos()), true});
    }
    return;
  }
  if (t.kind == Kind::Ident) {
    // A translatable alias, NAME _("alias"): the alias is still NAME's.
    if (t.text == "_" && (state_ == State::AfterName || state_ == State::AfterNumber)) return;
    if (!is_number(t.text)) {
      name_ = t.text;
      declared_.push_back(DeclaredToken{name_, name_, line_of(t.kind, lexer.curpos())});
      state_ = State::AfterName;
    } else if (state_ == State::AfterName) {
      std::string_view digits = t.text;
      if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits.remove_prefix(2);
      }
      if (digits.find_first_not_of('0') == std::string_view::npos && !declared_.empty()) {
        declared_.back().end_of_input = true;
      }
      state_ = State::AfterNumber;
    } else {
      state_ = State::Entry;
    }
    return;
  }
  // A character declared as a token, %token 'c'.
  if (t.kind == Kind::Literal && lexer.raw_quote() == '\'' && state_ == State::Entry) {
    declared_.push_back(
        DeclaredToken{std::string(t.text), written_literal(t.text, lexer), line_of(t.kind, lexer.curpos()), true});
  }
  // (bison allows no newline in a string: such a text is no alias.)
  if (t.kind == Kind::Literal && lexer.raw_quote() == '"' &&
      (state_ == State::AfterName || state_ == State::AfterNumber) &&
      lexer.raw_literal().find('\n') == std::string_view::npos) {
    pairs_.push_back(TokenAlias{name_, std::string(lexer.raw_literal())});
  }
  state_ = State::Entry;
}

Grammar of_yacc(ylexer::Lexer& lexer, bool read_declarations, bool rule_lines) {
  return Parser(lexer, read_declarations, rule_lines).run();
}

}  // namespace grammar
