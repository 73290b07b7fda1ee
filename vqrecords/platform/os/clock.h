#pragma once

#include <vqrecords/platform/export.h>
#include <vqrecords/platform/system_time.h>

/// The system clock and the calendar.
class VQ_API COsSystemTime {
public:
    /// The local date and time.
    static _STSystemTime GetSystemTime();

    /// Whether year (1 to 9999), month and day name a day of the Gregorian calendar.
    static bool CheckDateValid(const _STSystemTime& time);
    /// Whether hour, minute and second name a time from 00:00:00 to 23:59:59.
    static bool CheckTimeValid(const _STSystemTime& time);
};
