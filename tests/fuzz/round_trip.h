#pragma once

#include <string_view>

// What must hold for any document, however hostile: reading it neither crashes, leaks nor hangs, and what was
// read and then written with success reads back with success. Each returns false where that fails.
namespace fuzz {

bool DataFileRoundTrip(std::string_view document);
bool MessageRoundTrip(std::string_view document);

} // namespace fuzz
