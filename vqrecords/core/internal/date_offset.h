#pragma once

#include <vqrecords/core/enumerations.h>

// The value of a date offset is kept as the text it came in. These say whether that text fits its unit.
namespace vq {

enum class TextFit { Malformed, Impossible, Valid };

/// Three numbers as in "2024-01-15", or as in "23:59:59". Whatever follows them is not looked at.
TextFit FitAsDate(const char* text);
TextFit FitAsTime(const char* text);

/// A whole number for days, half days and hours; a valid date; a valid time. Nothing fits any other unit.
bool FitsUnit(const char* text, EUnitOfPluDateOffset unit);

} // namespace vq
