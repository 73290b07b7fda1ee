#pragma once

#include <vqrecords/platform/nullable.h>
#include <vqrecords/platform/os/internal/ascii.h>
#include <vqrecords/platform/os/internal/numbers.h>
#include <vqrecords/platform/system_time.h>

#include <cstddef>
#include <string_view>

// The texts of numbers, booleans, dates and times. A parser that fails leaves its target unchanged.
namespace vq::xml {

/// Which part of a date-time a text carries.
enum class TimeForm { DateTime, Date, Time };

inline bool ParseValue(std::string_view text, int& value) {
    return ParseNumber(text, value);
}
inline bool ParseValue(std::string_view text, double& value) {
    return ParseNumber(text, value);
}
bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, _STSystemTime& value, TimeForm form);

/// No text, or nothing but white space, is the null value.
template <class T, class... Form>
bool ParseNullable(const char* text, CNullable<T>& field, Form... form) {
    const std::string_view trimmed = Trimmed(OrEmpty(text));
    T value{};
    if (trimmed.empty())
        field = nullptr;
    else if (ParseValue(trimmed, value, form...))
        field = value;
    else
        return false;
    return true;
}

/// Whether the parts of `time` that the form carries are a real date and a real time of day.
bool IsPossible(const _STSystemTime& time, TimeForm form);

/// The text of a possible date-time, held on the stack.
class TimeText {
public:
    TimeText(const _STSystemTime& time, TimeForm form);

    std::string_view View() const { return {m_text, m_size}; }

private:
    void Append(char separator, unsigned number, std::size_t digits);

    char m_text[sizeof "2024-03-05T08:09:10.123"];
    std::size_t m_size = 0;
};

} // namespace vq::xml
