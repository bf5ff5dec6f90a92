// The presentation file (-p): print modes and groups for named definitions,
// kept apart from the grammar, which its author may not own. One setting a
// line, "print=MODE NAME..." or "group=GROUP NAME..."; blank lines and
// lines whose first non-blank byte is '#' are ignored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "grammar.hpp"

namespace presentation {

struct Setting {
  enum class Key { Print, Group };
  Key key;
  std::string value;  // the mode ("normal": no print pragma) or the group
  std::string name;   // the definition it is for
  long long line;
};

// The settings of a file in the order written. A malformed line, an
// unknown key or mode throws utils::Exit (status 1, "FILE:LINE: ...").
std::vector<Setting> parse(std::string_view file_name, std::string_view text);

// Gives each named definition its settings, as its pragmas would (a later
// setting of the same key wins); returns those that name no definition of
// the grammar, in their order.
std::vector<Setting> apply(const std::vector<Setting>& settings, grammar::Grammar& g);

}  // namespace presentation
