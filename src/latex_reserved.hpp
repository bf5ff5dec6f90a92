// The command names that a LaTeX document already has: those of the TeX
// engines (pdfTeX, XeTeX, LuaTeX), the LaTeX kernel and the standard
// classes. A group's command must not take one of them.
#pragma once

#include <string_view>

namespace ebnf {

// Whether \name is taken in some document.
bool latex_reserved(std::string_view name);

}  // namespace ebnf
