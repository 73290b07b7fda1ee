#include <vqrecords/vqrecords.h>

// C++20 also tries each comparison the other way round, which can make these ambiguous.
bool Compare(CNullable<int> count, CNullable<double> price, const _STSystemTime& a, const _STSystemTime& b) {
    return count == 0 && price != 0 && count != nullptr && price == nullptr && count == count && a == b;
}
