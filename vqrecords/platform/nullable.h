#pragma once

#include <cstdint>
#include <type_traits>

namespace vq {

/// How a `CNullable` keeps its value: the value and a flag beside it, packed, so that a number, flag or
/// enumeration of 4 bytes takes 5 and not 8 and neighbouring values leave no gaps (and such a value is not
/// lock-free in a `std::atomic`). A date keeps the alignment that its own members need.
#pragma pack(push, 1)
template <class T>
class alignas(std::is_scalar_v<T> ? 1 : alignof(T)) NullableStore {
public:
    constexpr NullableStore() = default;
    constexpr explicit NullableStore(const T& value) : m_value(value), m_hasValue(true) {}

    constexpr bool HasValue() const { return m_hasValue; }
    constexpr T Value() const { return m_value; }

private:
    T m_value = T();
    bool m_hasValue = false;
};
#pragma pack(pop)

/// A null number with decimals is kept as one NaN of its own, which no arithmetic makes, so that each of the
/// many in a record takes 8 bytes and not 16. A host that stores that very NaN keeps the usual one instead.
template <>
class NullableStore<double> {
public:
    constexpr NullableStore() = default;
    constexpr explicit NullableStore(double value) : m_bits(__builtin_bit_cast(std::uint64_t, value)) {
        if (m_bits == kNull)
            m_bits = kQuietNaN;
    }

    constexpr bool HasValue() const { return m_bits != kNull; }
    constexpr double Value() const { return HasValue() ? __builtin_bit_cast(double, m_bits) : 0.0; }

private:
    static constexpr std::uint64_t kNull = 0x7ff4'6e75'6c6c'0000; // signalling, with "null" in its payload
    static constexpr std::uint64_t kQuietNaN = 0x7ff8'0000'0000'0000;

    std::uint64_t m_bits = kNull;
};

} // namespace vq

/// A value that may be absent. A null one holds `T()`, so it reads as 0, false or an all-zero date.
///
/// A null number with decimals is one NaN of its own, not a flag, so a `CNullable<double>` that is zeroed
/// with `memset` reads as the number 0 and not as null, where any other zeroed `CNullable` is null. That NaN
/// is the one number it cannot keep: it keeps a quiet NaN instead.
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
    constexpr CNullable(const T& value) : m_store(value) {}

    std::conditional_t<std::is_class_v<T>, const T, T> operator=(const T& value) {
        m_store = vq::NullableStore<T>(value);
        return value;
    }

    /// A null pointer empties the value; any other throws a `char*` and changes nothing.
    template <class P, IfPointer<P> = 0>
    CNullable& operator=(P pointer) {
        if (!IsNull(pointer))
            throw const_cast<char*>("You cannot assign a non-null pointer");
        return *this = CNullable();
    }

    constexpr bool HasValue() const { return m_store.HasValue(); }
    constexpr T GetValueOrDefault() const { return m_store.Value(); }
    constexpr operator T() const { return m_store.Value(); }

    template <class P, IfPointer<P> = 0>
    constexpr bool operator==(P pointer) const {
        return IsNull(pointer) && !HasValue();
    }
    template <class P, IfPointer<P> = 0>
    constexpr bool operator!=(P pointer) const {
        return !(*this == pointer);
    }

private:
    static constexpr bool IsNull(const void* pointer) { return pointer == nullptr; }

    vq::NullableStore<T> m_store;
};
