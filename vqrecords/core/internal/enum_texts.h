#pragma once

#include <vqrecords/core/nullable.h>
#include <vqrecords/platform/os/text.h>

#include <cstddef>

// An enumeration is one table of values and texts. A function `TextsOf(EName)` beside the enumeration gives
// it, and both its named converters and the rows of a form go by that.
namespace vq {

/// How one text departs from the rule: read ignoring case, by every converter.
enum class TextRule {
    Plain,
    MatchCase,
    ParseOnly, ///< The `Parse` converter knows it and the `StringTo` converter does not.
    WriteOnly,
};

/// One value and its text. Of several texts for a value the first is written and all are read.
struct EnumText {
    template <class Enum>
    constexpr EnumText(Enum enumerator, const char* spelling, TextRule textRule = TextRule::Plain)
        : value(static_cast<int>(enumerator)), text(spelling), rule(textRule) {}

    int value;
    const char* text;
    TextRule rule;
};

/// A view of a static table.
class EnumTexts {
public:
    constexpr EnumTexts() = default;
    template <std::size_t Size>
    constexpr EnumTexts(const EnumText (&table)[Size]) : m_begin(table), m_end(table + Size) {}

    bool IsEmpty() const { return m_begin == m_end; }
    /// Null for a value without a text.
    const char* TextOf(int value) const;
    /// Null for a text outside the table, and for a null text.
    const EnumText* Find(const char* text) const;

private:
    const EnumText* m_begin = nullptr;
    const EnumText* m_end = nullptr;
};

// The three shapes of converter.

/// Replaces `text` by a copy of the value's text, or releases it and gives null and false.
template <class Enum>
bool EnumToString(Enum value, char*& text, EnumTexts texts = TextsOf(Enum())) {
    COsString::Copy(texts.TextOf(static_cast<int>(value)), &text);
    return text != nullptr;
}

/// A text outside the table leaves `value` untouched.
template <class Enum>
bool StringToEnum(const char* text, Enum& value, EnumTexts texts = TextsOf(Enum())) {
    const EnumText* entry = texts.Find(text);
    if (!entry || entry->rule == TextRule::ParseOnly)
        return false;
    value = static_cast<Enum>(entry->value);
    return true;
}

/// A text outside the table makes `value` null.
template <class Enum>
bool ParseEnum(const char* text, CNullable<Enum>& value, EnumTexts texts = TextsOf(Enum())) {
    const EnumText* entry = texts.Find(text);
    value = entry ? CNullable(static_cast<Enum>(entry->value)) : CNullable<Enum>();
    return entry != nullptr;
}

} // namespace vq
