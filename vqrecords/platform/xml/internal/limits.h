#pragma once

#include <cstddef>

namespace vq::xml {

/// The deepest nesting that is read or written. It also bounds the recursion over directories and menus.
constexpr std::size_t kMaxDepth = 256;
constexpr const char* kTooDeep = "elements are nested deeper than 256";

} // namespace vq::xml
