/*
 * Defines the revision text; the included extern declaration gives it external linkage.
 */
#include "src_revision.hpp"

namespace src_revision {
const std::string_view revision = "4dcb390";
}
