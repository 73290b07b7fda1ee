#pragma once

#include <cstdint>
#include <tuple>

/// A date and a time of day, as a clock on the wall shows them. `DayOfWeek` takes part in no comparison.
struct _STSystemTime {
    std::uint16_t Year = 0;
    std::uint16_t Month = 0;
    std::uint16_t DayOfWeek = 0; ///< 0 is Sunday. Only the system clock fills it.
    std::uint16_t Day = 0;
    std::uint16_t Hour = 0;
    std::uint16_t Minute = 0;
    std::uint16_t Second = 0;
    std::uint16_t Milliseconds = 0;

private:
    auto Key() const { return std::tie(Year, Month, Day, Hour, Minute, Second, Milliseconds); }

public:
    bool operator==(const _STSystemTime& other) const { return Key() == other.Key(); }
    bool operator!=(const _STSystemTime& other) const { return Key() != other.Key(); }
    bool operator<(const _STSystemTime& other) const { return Key() < other.Key(); }
    bool operator>(const _STSystemTime& other) const { return Key() > other.Key(); }
    bool operator<=(const _STSystemTime& other) const { return Key() <= other.Key(); }
    bool operator>=(const _STSystemTime& other) const { return Key() >= other.Key(); }
};
