#pragma once

#include <string_view>

// What must hold for any document, however hostile: reading it neither crashes, leaks nor hangs; what was
// read and then written with success reads back and writes again; and from then on a further read and write
// gives the same bytes. The first read and write may settle the document: drop what the wire cannot carry,
// and write the defaults of fields that are not null in a new object. Each returns false where that fails.
namespace fuzz {

bool DataFileRoundTrip(std::string_view document);
bool MessageRoundTrip(std::string_view document);

} // namespace fuzz
