#include <vqrecords/platform/os/pinyin.h>

#include <vqrecords/platform/os/internal/ascii.h>
#include <vqrecords/platform/os/internal/utf8.h>

#include <algorithm>
#include <iterator>

namespace {

/// The initials of consecutive characters, with a blank for one that has no reading.
struct Run {
    char32_t first;
    std::string_view initials;
};

constexpr Run kRuns[] = {
#include <vqrecords/platform/os/internal/pinyin_table.inc>
};

char InitialOf(char32_t character) {
    const Run* run = std::upper_bound(std::begin(kRuns), std::end(kRuns), character,
                                      [](char32_t c, const Run& candidate) { return c < candidate.first; });
    if (run == std::begin(kRuns))
        return ' ';
    --run;
    return character - run->first < run->initials.size() ? run->initials[character - run->first] : ' ';
}

} // namespace

void GetFirstPYLetter(const char* text, std::string& result) {
    std::string code;
    bool hasHan = false;
    for (std::string_view rest = vq::OrEmpty(text); !rest.empty();) {
        const char first = rest.front();
        const char initial = InitialOf(vq::TakeCharacter(rest));
        if (initial != ' ') {
            code += initial;
            hasHan = true;
        } else if (vq::IsLetter(first) || vq::IsDigit(first)) {
            code += vq::ToUpper(first);
        }
    }
    result = hasHan ? code : std::string();
}
