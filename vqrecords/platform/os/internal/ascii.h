#pragma once

#include <string_view>

// Character rules that touch ASCII only, whatever the host's locale.
namespace vq {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool IsLetter(char c) {
    return ToUpper(c) >= 'A' && ToUpper(c) <= 'Z';
}

constexpr std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

/// A null text reads as the empty one.
constexpr const char* OrEmpty(const char* text) {
    return text ? text : "";
}

/// Neither text may be null.
constexpr bool EqualIgnoringCase(const char* a, const char* b) {
    for (; *a == *b || ToUpper(*a) == ToUpper(*b); ++a, ++b) {
        if (*a == '\0')
            return true;
    }
    return false;
}

} // namespace vq
