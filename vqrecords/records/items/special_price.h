#pragma once

#include <vqrecords/core/record.h>

namespace vq {
/// Special prices travel as promotion rules, whose own numbers start above this one.
inline constexpr int kMaxSpecialPriceID = 10000;
} // namespace vq

/// One item of a special price, with the price it gets.
class VQ_API CVQObjectSpecialPricePlu : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectSpecialPricePlu, "Target");

    VQ_VALUE(int, PluNo);
    VQ_VALUE(int, DepartmentID);
    VQ_VALUE(double, Value);
};

/// A price action on some items, with the days and the hours in which it runs.
class VQ_API CVQObjectSpecialPrice : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectSpecialPrice, "SpecialPrice", EDataType::SpecialPrice);

    /// A number above `vq::kMaxSpecialPriceID` is stored and stops a read.
    VQ_VALUE(int, SpecialPriceID);
    VQ_TEXT(SpecialPriceName);
    VQ_VALUE(_STSystemTime, StartDate);
    VQ_VALUE(_STSystemTime, EndDate);
    VQ_VALUE(_STSystemTime, StartTime);
    VQ_VALUE(_STSystemTime, EndTime);
    VQ_LIST(CVQObjectSpecialPricePlu, Target);
};

/// When an operator may mark goods down, and in which ways.
class VQ_API CVQObjectMarkDown : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectMarkDown, "MarkDown", EDataType::MarkDown);

    VQ_VALUE(_STSystemTime, StartDate);
    VQ_VALUE(_STSystemTime, EndDate);
    VQ_VALUE(_STSystemTime, StartTime);
    VQ_VALUE(_STSystemTime, EndTime);
    VQ_VALUE_BY_COPY(bool, UnitPrice);
    VQ_VALUE_BY_COPY(bool, TotalPrice);
    VQ_VALUE_BY_COPY(bool, Absolute);
    VQ_VALUE_BY_COPY(bool, Percentage);
};
