#pragma once

#include <cstddef>
#include <string_view>

namespace vq {

/// The conversions behind `COsConverter`, without its strings.
bool ParseNumber(std::string_view text, int& value);
bool ParseNumber(std::string_view text, double& value);

/// The text of a number, held on the stack.
class NumberText {
public:
    explicit NumberText(int value);
    explicit NumberText(double value);

    std::string_view View() const { return {m_text, m_size}; }

private:
    char m_text[352]; // The smallest doubles have over 320 decimals.
    std::size_t m_size;
};

/// Takes numbers out of a composite text such as "2,3,4" the way `sscanf` does, except that a number
/// beyond 32 bits does not convert.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_rest(text) {}

    /// "%d", or with a width "%04d": white space, then an optional sign and digits.
    bool Integer(int& value, std::size_t width = std::string_view::npos);
    /// Exactly this character.
    bool Literal(char c);

    std::string_view Rest() const { return m_rest; }

private:
    std::string_view m_rest;
};

} // namespace vq
