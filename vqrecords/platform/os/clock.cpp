#include <vqrecords/platform/os/clock.h>

#include <vqrecords/platform/os/internal/system.h>

_STSystemTime COsSystemTime::GetSystemTime() {
    return vq::os::LocalTime();
}

bool COsSystemTime::CheckDateValid(const _STSystemTime& time) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (time.Year < 1 || time.Year > 9999 || time.Month < 1 || time.Month > 12)
        return false;
    const bool leapYear = time.Year % 4 == 0 && (time.Year % 100 != 0 || time.Year % 400 == 0);
    return time.Day >= 1 && time.Day <= kDays[time.Month - 1] + (time.Month == 2 && leapYear ? 1 : 0);
}

bool COsSystemTime::CheckTimeValid(const _STSystemTime& time) {
    return time.Hour < 24 && time.Minute < 60 && time.Second < 60;
}
