#include <vqrecords/platform/os/text.h>

#include <vqrecords/platform/os/internal/ascii.h>

#include <algorithm>
#include <cstring>
#include <utility>

int COsString::Compare(const char* a, const char* b, bool ignoreCase) {
    return Compare(a, b, std::string::npos, ignoreCase);
}

int COsString::Compare(const char* a, const char* b, std::size_t count, bool ignoreCase) {
    if (!a || !b)
        return (a != nullptr) - (b != nullptr);
    const auto rank = [=](char c) { return static_cast<unsigned char>(ignoreCase ? vq::ToUpper(c) : c); };
    for (std::size_t i = 0; i < count; ++i) {
        const int difference = rank(a[i]) - rank(b[i]);
        if (difference != 0 || a[i] == '\0')
            return difference;
    }
    return 0;
}

int COsString::Compare(const std::string& a, const std::string& b, bool ignoreCase) {
    return ignoreCase ? ToUpper(a).compare(ToUpper(b)) : a.compare(b);
}

int COsString::Copy(const char* source, char** target) {
    if (!target || source == *target)
        return 0;
    char* copy = nullptr;
    if (source) {
        const std::size_t size = std::strlen(source) + 1;
        copy = new char[size];
        std::memcpy(copy, source, size);
    }
    delete[] std::exchange(*target, copy);
    return 0;
}

std::vector<std::string> COsString::Split(const std::string& text, const std::string& separator,
                                          bool keepEmpty, bool keepBlanks) {
    std::vector<std::string> pieces;
    for (std::size_t begin = 0;;) {
        const std::size_t end = separator.empty() ? std::string::npos : text.find(separator, begin);
        std::string_view piece = std::string_view(text).substr(begin, end - begin);
        if (!keepBlanks)
            piece = vq::Trimmed(piece);
        if (keepEmpty || !piece.empty())
            pieces.emplace_back(piece);
        if (end == std::string::npos)
            return pieces;
        begin = end + separator.size();
    }
}

std::string COsString::Trim(const std::string& text) {
    return std::string(vq::Trimmed(text));
}

std::string COsString::TrimEnd(const std::string& text, const std::string& characters) {
    const std::size_t last = text.find_last_not_of(characters);
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string COsString::ToUpper(const std::string& text) {
    std::string upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(), vq::ToUpper);
    return upper;
}

void COsContainer::Clear(std::vector<char*>* list) {
    if (!list)
        return;
    for (char* text : *list)
        delete[] text;
    list->clear();
}

// The published signature takes the list by value.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void COsContainer::Copy(std::vector<char*> source, std::vector<char*>* target) {
    if (!target)
        return;
    // Copies first, since the source may hold the target's own texts.
    struct Texts {
        std::vector<char*> list;
        ~Texts() { Clear(&list); }
    } texts;
    texts.list.reserve(source.size());
    for (const char* text : source) {
        if (text)
            COsString::Copy(text, &texts.list.emplace_back());
    }
    target->swap(texts.list);
}

const char* stristr(const char* text, const char* part) {
    if (!text || !part)
        return nullptr;
    const std::size_t length = std::strlen(part);
    for (; COsString::Compare(text, part, length, true) != 0; ++text) {
        if (*text == '\0')
            return nullptr;
    }
    return text;
}
