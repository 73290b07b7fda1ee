#pragma once

#include <vqrecords/core/internal/table.h>
#include <vqrecords/platform/os/converter.h>

namespace vq {

/// A flag of a line's price. Scales send it as a boolean or as any whole number.
template <class Price>
Row PriceFlag(std::string_view name, CNullable<bool> Price::*flag) {
    return Attribute(name, flag).ReadWith([=](Price& price, const char* text, Reading& in) {
        int number = 0;
        if (!text || !COsConverter::StringToInt32(text, number))
            return in.Read(text, price.*flag);
        price.*flag = number != 0;
        return true;
    });
}

} // namespace vq
