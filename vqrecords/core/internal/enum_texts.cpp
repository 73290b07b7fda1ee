/*
 * Searches an enumeration's table from front to back, by value or by text, so the order of its
 * rows decides between several matches.
 */
#include <vqrecords/core/internal/enum_texts.h>

#include <vqrecords/platform/os/internal/ascii.h>

#include <cstring>

namespace vq {

const char* EnumTexts::TextOf(int value) const {
    for (const EnumText* entry = m_begin; entry != m_end; ++entry) {
        if (entry->value == value)
            return entry->text;
    }
    return nullptr;
}

const EnumText* EnumTexts::Find(const char* text) const {
    for (const EnumText* entry = m_begin; text && entry != m_end; ++entry) {
        if (entry->rule == TextRule::WriteOnly || !EqualIgnoringCase(text, entry->text))
            continue;
        // A MatchCase row in the wrong case is passed over without ending the search.
        if (entry->rule != TextRule::MatchCase || std::strcmp(text, entry->text) == 0)
            return entry;
    }
    return nullptr;
}

} // namespace vq
