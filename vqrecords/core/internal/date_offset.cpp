/*
 * Tells whether a text fits the unit of a date offset, without storing anything. FitsUnit chooses
 * the check by unit; the ones for dates and times first scan three numbers with their separators
 * and then ask COsSystemTime whether these can exist.
 */
#include <vqrecords/core/internal/date_offset.h>

#include <vqrecords/platform/os/clock.h>
#include <vqrecords/platform/os/converter.h>
#include <vqrecords/platform/os/internal/numbers.h>

namespace vq {
namespace {

/// A negative number becomes one that no calendar or clock accepts.
bool Scan(Scanner& scanner, std::size_t width, std::uint16_t& field) {
    int number = 0;
    const bool taken = scanner.Integer(number, width);
    // The cast turns -1 into 65535, so such a text ends as Impossible and not as Malformed.
    field = static_cast<std::uint16_t>(number);
    return taken;
}

} // namespace

TextFit FitAsDate(const char* text) {
    Scanner in(text);
    _STSystemTime date;
    if (!(Scan(in, 4, date.Year) && in.Literal('-') && Scan(in, 2, date.Month) && in.Literal('-') &&
          Scan(in, 2, date.Day)))
        return TextFit::Malformed;
    // "2024-02-30" scans well and is Impossible, whereas "2024/02/30" has already failed at the
    // first separator.
    return COsSystemTime::CheckDateValid(date) ? TextFit::Valid : TextFit::Impossible;
}

TextFit FitAsTime(const char* text) {
    Scanner in(text);
    _STSystemTime time;
    if (!(Scan(in, 2, time.Hour) && in.Literal(':') && Scan(in, 2, time.Minute) && in.Literal(':') &&
          Scan(in, 2, time.Second)))
        return TextFit::Malformed;
    return COsSystemTime::CheckTimeValid(time) ? TextFit::Valid : TextFit::Impossible;
}

bool FitsUnit(const char* text, EUnitOfPluDateOffset unit) {
    int count = 0;
    switch (unit) {
    case EUnitOfPluDateOffset::Day:
    case EUnitOfPluDateOffset::HalfDay:
    case EUnitOfPluDateOffset::Hour:
        return COsConverter::StringToInt32(text, count);
    case EUnitOfPluDateOffset::Date:
        return FitAsDate(text) == TextFit::Valid;
    case EUnitOfPluDateOffset::Time:
        return FitAsTime(text) == TextFit::Valid;
    }
    // Reached for a number that was cast to the enumeration and names none of its units.
    return false;
}

} // namespace vq
