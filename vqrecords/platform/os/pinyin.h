#pragma once

#include <vqrecords/platform/export.h>

#include <string>

/// The short pinyin code by which staff look an article up: "红富士苹果" gives "HFSPG".
///
/// Each Han character gives its initial, ASCII letters (in upper case) and digits are kept, and the rest is
/// dropped. A text without Han characters gives the empty code.
VQ_API void GetFirstPYLetter(const char* text, std::string& result);
