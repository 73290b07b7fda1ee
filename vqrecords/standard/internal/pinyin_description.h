#pragma once

#include <vqrecords/records/items/description.h>

#include <vector>

namespace vq {

/// The short code by which staff look an item up, made from the last of its names. Null when the
/// descriptions hold such a code already, or their name gives none.
Owned<CVQObjectDescription> MakePinyinDescription(const std::vector<CVQObjectDescription*>& descriptions);

} // namespace vq
