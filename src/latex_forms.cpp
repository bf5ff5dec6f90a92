#include "latex_forms.hpp"

namespace ebnf {

namespace {

// The escape of each byte, or an empty view for a byte written as it is.
struct Escapes {
  std::string_view of[256];
  Escapes() {
    of[static_cast<unsigned char>('\\')] = "\\bnfbackslash{}";
    of[static_cast<unsigned char>('_')] = "\\bnfunderscore{}";
    of[static_cast<unsigned char>('<')] = "\\bnfless{}";
    of[static_cast<unsigned char>('>')] = "\\bnfgreater{}";
    of[static_cast<unsigned char>('{')] = "\\bnfleftbrace{}";
    of[static_cast<unsigned char>('}')] = "\\bnfrightbrace{}";
    of[static_cast<unsigned char>('~')] = "\\textasciitilde{}";
    of[static_cast<unsigned char>('^')] = "\\textasciicircum{}";
    of[static_cast<unsigned char>('#')] = "\\#";
    of[static_cast<unsigned char>('$')] = "\\$";
    of[static_cast<unsigned char>('%')] = "\\%";
    of[static_cast<unsigned char>('&')] = "\\&";
  }
};
const Escapes escapes;

}  // namespace

std::string texify(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    std::string_view e = escapes.of[static_cast<unsigned char>(c)];
    if (e.empty()) {
      out.push_back(c);
    } else {
      out.append(e);
    }
  }
  return out;
}

void texify_to(utils::Writer& out, std::string_view text) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::string_view e = escapes.of[static_cast<unsigned char>(text[i])];
    if (e.empty()) continue;
    out.put(text.substr(start, i - start));
    out.put(e);
    start = i + 1;
  }
  out.put(text.substr(start));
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
  bool link = links_ && g_.has_row(s) && (i == utils::Interner::none() || !d_.right_is_token(i));
  if (link) {
    out_ << "\\bnflink{";
    link_id(s);
    out_ << "}{";
  }
  plain_right(s, i);
  if (link) out_ << '}';
}

void SymbolForms::plain_right(Sym s, display::Table::Id i) {
  if (i == utils::Interner::none()) {
    out_ << "\\bnfrightident{";
    texify_to(out_, g_.name(s));
    out_ << '}';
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
    texify_to(out_, g_.name(s));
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
    texify_to(out_, g_.name(s));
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
