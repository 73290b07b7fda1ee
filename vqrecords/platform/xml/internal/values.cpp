/*
 * Turns the text of booleans, dates and times into values and back. Parsing consumes its input:
 * small helpers each cut one piece off the front of a view, and the date-time parser chains them
 * in the order its form asks for. It fills a local value and copies it to the target after the
 * last check, so a failure halfway leaves the target alone. Writing goes the other way and lays
 * fixed-width fields into a buffer inside the object.
 */
#include <vqrecords/platform/xml/internal/values.h>

#include <vqrecords/platform/os/clock.h>

#include <algorithm>

namespace vq::xml {
namespace {

bool IsWord(std::string_view text, std::string_view upperCase) {
    return std::equal(text.begin(), text.end(), upperCase.begin(), upperCase.end(),
                      [](char a, char b) { return ToUpper(a) == b; });
}

// Each of these takes its piece off the front of the text.

bool Take(std::string_view& text, char c) {
    if (text.empty() || text.front() != c)
        return false;
    text.remove_prefix(1);
    return true;
}

// Needs exactly `count` digits and takes no more. On failure the text stays whole, but `number`
// may already hold the digits before the bad one.
bool TakeDigits(std::string_view& text, std::size_t count, std::uint16_t& number) {
    if (text.size() < count)
        return false;
    number = 0;
    for (const char c : text.substr(0, count)) {
        if (!IsDigit(c))
            return false;
        number = static_cast<std::uint16_t>(number * 10 + (c - '0'));
    }
    text.remove_prefix(count);
    return true;
}

bool TakeDate(std::string_view& text, _STSystemTime& time) {
    return TakeDigits(text, 4, time.Year) && Take(text, '-') && TakeDigits(text, 2, time.Month) &&
           Take(text, '-') && TakeDigits(text, 2, time.Day);
}

bool TakeFraction(std::string_view& text, _STSystemTime& time) {
    const std::size_t size = text.size();
    std::uint16_t digit = 0;
    // The weights run 100, 10, 1 and then 0, so ".1239" gives 100 + 20 + 3 + 0 = 123: further
    // digits are consumed but cut off, not rounded.
    for (int weight = 100; TakeDigits(text, 1, digit); weight /= 10)
        time.Milliseconds = static_cast<std::uint16_t>(time.Milliseconds + digit * weight);
    // A point with no digit after it fails.
    return text.size() < size;
}

bool TakeTime(std::string_view& text, _STSystemTime& time) {
    return TakeDigits(text, 2, time.Hour) && Take(text, ':') && TakeDigits(text, 2, time.Minute) &&
           Take(text, ':') && TakeDigits(text, 2, time.Second) &&
           (!Take(text, '.') || TakeFraction(text, time));
}

/// "Z", "+08:00", "+0800" or "+08". A shop goes by its own clock, so the offset is not applied.
bool IsZone(std::string_view text) {
    std::uint16_t hours = 0;
    std::uint16_t minutes = 0;
    if (!Take(text, '+') && !Take(text, '-'))
        return IsWord(text, "Z");
    if (!TakeDigits(text, 2, hours) || hours > 23)
        return false;
    if (text.empty())
        return true;
    // The colon is optional, so the result is ignored; "+08:" still fails below for want of
    // minutes.
    Take(text, ':');
    return TakeDigits(text, 2, minutes) && minutes < 60 && text.empty();
}

} // namespace

bool ParseValue(std::string_view text, bool& value) {
    text = Trimmed(text);
    const bool isTrue = text == "1" || IsWord(text, "TRUE");
    if (!isTrue && text != "0" && !IsWord(text, "FALSE"))
        return false;
    value = isTrue;
    return true;
}

bool ParseValue(std::string_view text, _STSystemTime& value, TimeForm form) {
    text = Trimmed(text);
    _STSystemTime time;
    if (form != TimeForm::Time && !TakeDate(text, time))
        return false;
    if (form == TimeForm::DateTime && !Take(text, 'T') && !Take(text, ' '))
        return false;
    if (form != TimeForm::Date && !TakeTime(text, time))
        return false;
    // Whatever follows the last part must be a zone, and a date alone may have one too:
    // "2024-03-05Z" is read.
    if ((!text.empty() && !IsZone(text)) || !IsPossible(time, form))
        return false;
    value = time;
    return true;
}

bool IsPossible(const _STSystemTime& time, TimeForm form) {
    // Milliseconds matter just to the form that writes them, where three digits have no room for
    // 1000.
    return (form == TimeForm::Time || COsSystemTime::CheckDateValid(time)) &&
           (form == TimeForm::Date || COsSystemTime::CheckTimeValid(time)) &&
           (form != TimeForm::DateTime || time.Milliseconds < 1000);
}

TimeText::TimeText(const _STSystemTime& time, TimeForm form) {
    if (form != TimeForm::Time) {
        Append('\0', time.Year, 4);
        Append('-', time.Month, 2);
        Append('-', time.Day, 2);
    }
    if (form != TimeForm::Date) {
        Append(form == TimeForm::DateTime ? 'T' : '\0', time.Hour, 2);
        Append(':', time.Minute, 2);
        Append(':', time.Second, 2);
    }
    if (form == TimeForm::DateTime && time.Milliseconds != 0)
        Append('.', time.Milliseconds, 3);
}

void TimeText::Append(char separator, unsigned number, std::size_t digits) {
    if (separator != '\0')
        m_text[m_size++] = separator;
    // Fills from the right, so 5 in two digits becomes "05". A number that is too wide would lose
    // its leading digits.
    for (std::size_t i = digits; i-- > 0; number /= 10)
        m_text[m_size + i] = static_cast<char>('0' + number % 10);
    m_size += digits;
}

} // namespace vq::xml
