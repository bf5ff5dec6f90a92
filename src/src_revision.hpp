// The source revision shown in the version string.
#pragma once

#include <string_view>

namespace src_revision {
extern const std::string_view revision;
}
