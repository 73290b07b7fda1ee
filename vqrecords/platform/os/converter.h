#pragma once

#include <vqrecords/platform/export.h>

#include <string>

/// Numbers to and from text, the same in every locale.
///
/// A text converts when all of it, white space around it aside, is the number. A conversion that fails
/// leaves its target unchanged.
class VQ_API COsConverter {
public:
    static bool StringToInt32(const char* text, int& value);
    static bool StringToInt32(const std::string& text, int& value);
    /// Finite numbers only.
    static bool StringToDouble(const std::string& text, double& value);

    static std::string Int32ToString(int value);
    /// The shortest text without exponent that reads back exactly.
    static std::string DoubleToString(double value);
};
