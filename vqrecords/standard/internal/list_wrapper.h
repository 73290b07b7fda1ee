#pragma once

#include <vqrecords/core/internal/table.h>

namespace vq {

/// A list's wrapper on the wire. Its "Action" tells a scale what to do with the entries; readers ignore it.
inline Row ListWrapper(std::string_view name, const Row& list, const char* action = "Create") {
    return Wrapper(name, {Attribute("Action").Always(action), list});
}

} // namespace vq
