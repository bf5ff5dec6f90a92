// The short manual, in Markdown.
#pragma once

#include <string_view>

namespace miniman {
extern const std::string_view manual_text;
}
