#include <vqrecords/platform/os/internal/numbers.h>

#include <vqrecords/platform/os/internal/ascii.h>

#include <charconv>
#include <cmath>
#include <iterator>

namespace vq {
namespace {

/// The standard conversions take a minus but no plus.
std::string_view WithoutPlus(std::string_view text) {
    return text.size() > 1 && text[0] == '+' && text[1] != '-' ? text.substr(1) : text;
}

template <class T>
bool ParseWhole(std::string_view text, T& value) {
    text = WithoutPlus(Trimmed(text));
    const char* end = text.data() + text.size();
    T parsed{};
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    if (error != std::errc() || stop != end || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

} // namespace

bool ParseNumber(std::string_view text, int& value) {
    return ParseWhole(text, value);
}

bool ParseNumber(std::string_view text, double& value) {
    return ParseWhole(text, value);
}

NumberText::NumberText(int value) {
    m_size = static_cast<std::size_t>(std::to_chars(m_text, std::end(m_text), value).ptr - m_text);
}

NumberText::NumberText(double value) {
    const char* end = std::to_chars(m_text, std::end(m_text), value, std::chars_format::fixed).ptr;
    m_size = static_cast<std::size_t>(end - m_text);
}

bool Scanner::Integer(int& value, std::size_t width) {
    std::string_view rest = m_rest;
    while (!rest.empty() && IsSpace(rest.front()))
        rest.remove_prefix(1);
    const std::string_view field = WithoutPlus(rest.substr(0, width));
    const auto [stop, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc())
        return false;
    m_rest.remove_prefix(static_cast<std::size_t>(stop - m_rest.data()));
    return true;
}

bool Scanner::Literal(char c) {
    if (m_rest.empty() || m_rest.front() != c)
        return false;
    m_rest.remove_prefix(1);
    return true;
}

} // namespace vq
