#pragma once

#include <cstddef>
#include <string_view>

namespace vq {

constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

/// Takes the first character off a text that is not empty. Where that is not UTF-8 (cut short, overlong,
/// a surrogate, beyond U+10FFFF) it takes one byte and gives `kNotUtf8`.
constexpr char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    const std::size_t more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead > 0xF4 || text.size() < more)
        return kNotUtf8;
    char32_t character = lead & (0x3Fu >> more);
    for (std::size_t i = 0; i < more; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return kNotUtf8;
        character = character << 6 | (next & 0x3Fu);
    }

    const char32_t smallest = more == 1 ? 0x80 : more == 2 ? 0x800 : 0x10000;
    if (character < smallest || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return kNotUtf8;
    text.remove_prefix(more);
    return character;
}

} // namespace vq
