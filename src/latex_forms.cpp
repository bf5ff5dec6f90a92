#include "latex_forms.hpp"

namespace ebnf {

namespace {

// The macro of each printable byte that TeX would not print as itself, or
// an empty view for a byte written as it is.
struct Escapes {
  std::string_view of[128];
  Escapes() {
    of[static_cast<unsigned char>('\\')] = "\\bnfbackslash{}";
    of[static_cast<unsigned char>('_')] = "\\bnfunderscore{}";
    of[static_cast<unsigned char>('<')] = "\\bnfless{}";
    of[static_cast<unsigned char>('>')] = "\\bnfgreater{}";
    of[static_cast<unsigned char>('{')] = "\\bnfleftbrace{}";
    of[static_cast<unsigned char>('}')] = "\\bnfrightbrace{}";
    of[static_cast<unsigned char>('~')] = "\\bnftilde{}";
    of[static_cast<unsigned char>('^')] = "\\bnfcircum{}";
    of[static_cast<unsigned char>('|')] = "\\bnfbar{}";
    of[static_cast<unsigned char>('"')] = "\\bnfquotedbl{}";
    of[static_cast<unsigned char>('\'')] = "\\bnfquote{}";
    of[static_cast<unsigned char>('`')] = "\\bnfbackquote{}";
    of[static_cast<unsigned char>('#')] = "\\#";
    of[static_cast<unsigned char>('$')] = "\\$";
    of[static_cast<unsigned char>('%')] = "\\%";
    of[static_cast<unsigned char>('&')] = "\\&";
  }
};
const Escapes escapes;

constexpr char hex_digits[] = "0123456789ABCDEF";

void put_hex(utils::Writer& out, unsigned long v, int digits) {
  char text[8];
  for (int i = digits - 1; i >= 0; --i, v >>= 4) text[i] = hex_digits[v & 15];
  out.put(std::string_view(text, static_cast<std::size_t>(digits)));
}

// The length of the UTF-8 sequence at text[i] and its code point; 0 when
// the bytes there are not UTF-8 (overlong forms and surrogates neither).
std::size_t utf8_at(std::string_view text, std::size_t i, unsigned long& code) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char b = byte(i);
  std::size_t n = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b <= 0xDF ? 2 : 0;
  if (n == 0 || b > 0xF4 || i + n > text.size()) return 0;
  code = b & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(i + k) & 0x3F);
  }
  if ((n == 3 && code < 0x800) || (n == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
      (code >= 0xD800 && code <= 0xDFFF)) {
    return 0;
  }
  return n;
}

}  // namespace

std::string texify(std::string_view text) {
  std::string out;
  utils::Writer w(&out);
  texify_to(w, text);
  w.flush();
  return out;
}

// Each character is written so that it prints as itself in every font:
// the specials and the characters that fonts show otherwise by macros,
// the pairs that TeX would join into one glyph kept apart, a run of spaces
// kept whole; a character beyond ASCII by \bnfutf, which shows it or names
// it; a control character or a byte that is not UTF-8 by its name.
void texify_to(utils::Writer& out, std::string_view text) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    bool pair = (c == '-' || c == ',') && i + 1 < text.size() && text[i + 1] == text[i];
    bool space_run = c == ' ' && i > 0 && text[i - 1] == ' ';
    if (c >= 0x20 && c < 0x7F && escapes.of[c].empty() && !pair && !space_run) continue;
    out.put(text.substr(start, i - start));
    start = i + 1;
    if (pair) {
      out.put(text.substr(i, 1));
      out.put("\\bnfnolig{}");
    } else if (space_run) {
      out.put("\\ ");
    } else if (c < 0x80 && !escapes.of[c].empty()) {
      out.put(escapes.of[c]);
    } else if (unsigned long code = 0; c >= 0x80) {
      if (std::size_t n = utf8_at(text, i, code); n != 0) {
        out.put("\\bnfutf{");
        out.put(text.substr(i, n));
        out.put("}{");
        put_hex(out, code, code > 0xFFFF ? 5 : 4);
        out.put("}");
        i += n - 1;
        start = i + 1;
      } else {
        out.put("\\bnfcodepoint{0x");
        put_hex(out, c, 2);
        out.put("}");
      }
    } else {
      out.put("\\bnfcodepoint{U+");
      put_hex(out, c, 4);
      out.put("}");
    }
  }
  out.put(text.substr(start));
}

void texify_name_to(utils::Writer& out, std::string_view name) {
  std::size_t start = 0;
  for (std::size_t i = 1; i < name.size(); ++i) {
    if (name[i - 1] >= 'a' && name[i - 1] <= 'z' && name[i] >= 'A' && name[i] <= 'Z') {
      texify_to(out, name.substr(start, i - start));
      out.put("\\bnfbreak{}");
      start = i;
    }
  }
  texify_to(out, name.substr(start));
}

std::string terminal(std::string_view text) { return "\\bnftoken{" + texify(text) + "}"; }

std::string nonterminal(bool left, std::string_view text) {
  return (left ? "\\bnfleftident{" : "\\bnfrightident{") + texify(text) + "}";
}

SymbolForms::SymbolForms(utils::Writer& out, const EbnfGrammar& g, display::Table& d, bool links,
                         std::string prefix)
    : out_(out), g_(g), d_(d), links_(links), prefix_(std::move(prefix)),
      ids_(g.names().size(), unknown) {}

void SymbolForms::right(Sym s) {
  display::Table::Id i = id(s);
  bool link = links(s, i);
  if (link) {
    out_ << "\\bnflink{";
    link_id(s);
    out_ << "}{";
  }
  plain_right(s, i);
  if (link) out_ << '}';
}

void SymbolForms::right_link(Sym s) {
  if (!links(s, id(s))) return;
  out_ << "\\bnflink{";
  link_id(s);
  out_ << '}';
}

void SymbolForms::plain_right(Sym s, display::Table::Id i) {
  if (i == utils::Interner::none()) {
    out_ << "\\bnfrightident{";
    texify_name_to(out_, g_.name(s));
    out_ << '}';
    return;
  }
  if (const auto& list = d_.spellings(i); !list.empty() && d_.right_is_token(i)) {
    if (in_sequence_) out_ << "\\bnfspellings{";
    for (std::size_t k = 0; k < list.size(); ++k) {
      if (k > 0) out_ << "\\bnfspellor{}";
      out_ << terminal(list[k]);
    }
    if (in_sequence_) out_ << '}';
    return;
  }
  // Registered symbols (literals and tokens) are few and used often: their
  // forms are kept whole, and made again when the entry changes.
  if (i >= forms_.size()) forms_.resize(static_cast<std::size_t>(i) + 1);
  if (forms_[i].empty()) {
    forms_[i] = d_.right_is_token(i) ? terminal(d_.right_text(i)) : nonterminal(false, d_.right_text(i));
  }
  out_.put(forms_[i]);
}

void SymbolForms::left(Sym s) {
  display::Table::Id i = id(s);
  out_ << "\\bnfleftident{";
  if (i == utils::Interner::none()) {
    texify_name_to(out_, g_.name(s));
  } else {
    if (!d_.forms(i).has_left) {
      d_.need_left(i);
      if (i < forms_.size()) forms_[i].clear();  // its right-hand form changes with it
    }
    texify_to(out_, d_.nonterminal_text(i));
  }
  out_ << '}';
}

void SymbolForms::definition(Sym s) {
  if (links_) {
    out_ << "\\bnftarget{";
    link_id(s);
    out_ << "}{";
  }
  left(s);
  if (links_) out_ << '}';
}

void SymbolForms::index_entry(Sym s) {
  out_ << "\\bnfindexentry{";
  link_id(s);
  out_ << "}{";
  left(s);
  out_ << "}";
}

void SymbolForms::use_entry(Sym s) {
  out_ << "\\bnfuse{";
  link_id(s);
  out_ << "}{";
  name(s);
  out_ << '}';
}

void SymbolForms::name(Sym s) {
  out_ << "\\bnfleftident{";
  display::Table::Id i = id(s);
  if (i == utils::Interner::none() || !d_.forms(i).has_left) {
    texify_name_to(out_, g_.name(s));
  } else {
    texify_to(out_, d_.nonterminal_text(i));
  }
  out_ << '}';
}

std::optional<std::string_view> SymbolForms::token_text(Sym s) {
  display::Table::Id i = id(s);
  if (i == utils::Interner::none() || !d_.right_is_token(i)) return std::nullopt;
  return d_.right_text(i);
}

}  // namespace ebnf
