/*
 * Reads and writes a numbered tare as its ID and a nested weight, supplying a unit where none was
 * sent.
 */
#include <vqrecords/standard/tare_std.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

namespace VQOltrin {

VQ_FORM(CTare_STD) {
    const auto assumeKilograms = [](Self& tare) {
        // Runs once the weight has ended, so a unit that was sent is already present and stays.
        if (CVQObjectTareWeight* weight = tare.TareWeight();
            weight && !weight->UnitOfMeasureCode().HasValue())
            weight->UnitOfMeasureCode(EUnitOfMeasureTare::KGM);
    };
    return {
        Element("ID", &Self::m_TareID),
        Nested(&Self::m_TareWeight).OnEnd(assumeKilograms),
    };
}

} // namespace VQOltrin
