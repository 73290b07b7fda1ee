#pragma once

#include <type_traits>

/// A value that may be absent. A null one holds `T()`, so it reads as 0, false or an all-zero date.
///
/// `price = 0` and `price == 0` mean the number; `price = nullptr` and `price == nullptr` mean absence.
/// Do not use `NULL` for the latter: to the compiler it is the number 0.
template <class T>
class CNullable {
    // The pointer operations are templates so that a literal 0 cannot choose them.
    template <class P>
    using IfPointer = std::enable_if_t<std::is_pointer_v<P> || std::is_null_pointer_v<P>, int>;

public:
    constexpr CNullable() = default;
    constexpr CNullable(const T& value) : m_value(value), m_hasValue(true) {}

    std::conditional_t<std::is_class_v<T>, const T, T> operator=(const T& value) {
        m_value = value;
        m_hasValue = true;
        return m_value;
    }

    /// A null pointer empties the value; any other throws a `char*` and changes nothing.
    template <class P, IfPointer<P> = 0>
    CNullable& operator=(P pointer) {
        if (!IsNull(pointer))
            throw const_cast<char*>("You cannot assign a non-null pointer");
        return *this = CNullable();
    }

    constexpr bool HasValue() const { return m_hasValue; }
    constexpr T GetValueOrDefault() const { return m_value; }
    constexpr operator T() const { return m_value; }

    template <class P, IfPointer<P> = 0>
    constexpr bool operator==(P pointer) const {
        return IsNull(pointer) && !m_hasValue;
    }
    template <class P, IfPointer<P> = 0>
    constexpr bool operator!=(P pointer) const {
        return !(*this == pointer);
    }

private:
    static constexpr bool IsNull(const void* pointer) { return pointer == nullptr; }

    T m_value = T();
    bool m_hasValue = false;
};
