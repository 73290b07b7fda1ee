#pragma once

#include <vqrecords/records/items/extra_text.h>

#include <optional>
#include <string>

// On the wire the lines of an extra text are one text, with "|" between them.
namespace vq {

/// Appends one line for each piece, numbered from 0 whatever the list holds. A null text has no pieces.
void SplitLines(const char* text, std::vector<CVQObjectETText*>& lines);

/// Joins the first line of each index from 0 up. Nothing when no line contributes.
std::optional<std::string> JoinLines(std::vector<CVQObjectETText*> lines);

} // namespace vq
