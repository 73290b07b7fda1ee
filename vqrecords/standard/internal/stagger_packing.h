#pragma once

#include <vqrecords/platform/os/internal/ascii.h>
#include <vqrecords/records/items/item_price.h>

#include <string>
#include <vector>

// On the wire stagger prices have no element. Each price carries its own as a text: "2:9.5;5:8.75;".
namespace vq {

inline constexpr const char* kBasePrice = "BasePrice";

/// The value type code, or `fallback` for a null or empty one.
inline const char* CodeOr(const char* code, const char* fallback) {
    return code && *code ? code : fallback;
}

/// Whether a stagger price, or another price, has the price's value type code and index: a null or empty code
/// counts as "BasePrice", a null index as 0.
template <class Priced>
bool SharesKey(const Priced& priced, const CVQObjectPluPrice& price) {
    return priced.Index().GetValueOrDefault() == price.Index().GetValueOrDefault() &&
           EqualIgnoringCase(CodeOr(priced.ValueTypeCode(), kBasePrice),
                             CodeOr(price.ValueTypeCode(), kBasePrice));
}

/// The text of the stagger prices that have the price's value type code and index, by rising condition.
std::string PackStaggerPrices(const CVQObjectPluPrice& price,
                              const std::vector<CVQObjectPluStaggerPrice*>& all);

/// Appends a stagger price of `price` for each piece of the text that is two numbers.
void UnpackStaggerPrices(const char* text, const CVQObjectPluPrice& price,
                         std::vector<CVQObjectPluStaggerPrice*>& all);

} // namespace vq
