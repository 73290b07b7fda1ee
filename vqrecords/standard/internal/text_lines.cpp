/*
 * Converts between a text with "|" breaks and a list of line records. Joining takes its list by
 * value, so the sorting leaves the caller's order alone.
 */
#include <vqrecords/standard/internal/text_lines.h>

#include <vqrecords/platform/os/internal/ascii.h>

namespace vq {

void SplitLines(const char* text, std::vector<CVQObjectETText*>& lines) {
    if (!text)
        return;
    int index = 0;
    for (const std::string& piece : COsString::Split(text, "|", true, true)) {
        CVQObjectETText& line = Append(lines, Make<CVQObjectETText>());
        line.Text(piece.c_str());
        line.Index(index++);
    }
}

std::optional<std::string> JoinLines(std::vector<CVQObjectETText*> lines) {
    SortETTexts(lines.begin(), lines.end());

    std::string joined;
    bool hasText = false;
    int lastIndex = -1;
    for (const CVQObjectETText* line : lines) {
        // Starting from -1, this one test drops negative and repeated indexes.
        if (!line || line->Index().GetValueOrDefault() <= lastIndex)
            continue;
        lastIndex = line->Index().GetValueOrDefault();
        if (lastIndex > 0)
            joined += '|';
        joined += OrEmpty(line->Text());
        hasText = hasText || lastIndex > 0 || line->Text();
    }
    return hasText ? std::optional(COsString::TrimEnd(joined, "|")) : std::nullopt;
}

} // namespace vq
