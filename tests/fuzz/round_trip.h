#pragma once

#include <string_view>

// What must hold for any document, however hostile: reading it neither crashes, leaks nor hangs; what was
// read and then written with success reads back and writes again; and after that one more read and write the
// bytes no longer change. The one more may still settle what was written: drop what the wire cannot carry,
// and give a field that a new object does not start null its default where the writing left it empty or out.
// Each returns false where that fails.
namespace fuzz {

bool DataFileRoundTrip(std::string_view document);
bool MessageRoundTrip(std::string_view document);

} // namespace fuzz
