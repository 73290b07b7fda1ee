#pragma once

#include <vqrecords/core/record.h>

namespace vq {

/// The spare fields of a ticket, a line and a payment, which few of them use. They are kept in a block of
/// their own, made when the first of them gets a value, and read as null until then.
struct SpareFields {
    CNullable<_STSystemTime> DateBak1;
    CNullable<_STSystemTime> DateBak2;
    CNullable<_STSystemTime> DateBak3;
    CNullable<double> NumberBak1;
    CNullable<double> NumberBak2;
    CNullable<double> NumberBak3;
    OwnedText StringBak1;
    OwnedText StringBak2;
    OwnedText StringBak3;
};

} // namespace vq

// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are names and types.
// clang-format off

/// `DateBak1` to `DateBak3`, `NumberBak1` to `NumberBak3` and `StringBak1` to `StringBak3`, in the member
/// `m_Spare`. It ends in the protected section.
#define VQ_SPARE_FIELDS()                                                                                    \
    public:                                                                                                  \
        VQ_BLOCK_VALUE(Spare, _STSystemTime, DateBak1)                                                       \
        VQ_BLOCK_VALUE(Spare, _STSystemTime, DateBak2)                                                       \
        VQ_BLOCK_VALUE(Spare, _STSystemTime, DateBak3)                                                       \
        VQ_BLOCK_VALUE(Spare, double, NumberBak1)                                                            \
        VQ_BLOCK_VALUE(Spare, double, NumberBak2)                                                            \
        VQ_BLOCK_VALUE(Spare, double, NumberBak3)                                                            \
        VQ_BLOCK_TEXT(Spare, StringBak1)                                                                     \
        VQ_BLOCK_TEXT(Spare, StringBak2)                                                                     \
        VQ_BLOCK_TEXT(Spare, StringBak3)                                                                     \
    protected:                                                                                               \
        vq::OwnedBlock<vq::SpareFields> m_Spare

// clang-format on
// NOLINTEND(bugprone-macro-parentheses)
