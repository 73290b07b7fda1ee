#pragma once

#include <vqrecords/records/sales/registration_parts.h>

// The parts of a ticket line on the wire. A unit of measure that is not known travels as its own text: it
// reads as pieces with that text as the unit description, and is written back the same way. So a unit
// description travels only with pieces, in place of the unit's name.
namespace VQOltrin {

/// The item number of a line. The unit goes out as the attribute "Type"; "UnitOfMeasureCode", "Type" and
/// "UnitDes" are read. A line writes its item number in the native form instead.
class VQ_API CRegistration_PLU_STD : public CVQObjectRegistrationPLU {
    VQ_STANDARD_FORM(CRegistration_PLU_STD, CVQObjectRegistrationPLU, "PLU");
};

/// The weight that a line charges for. A line turns grams into kilograms when it reads one.
class VQ_API CRegistration_Weight_STD : public CVQObjectRegistrationWeight {
    VQ_STANDARD_FORM(CRegistration_Weight_STD, CVQObjectRegistrationWeight, "Weight");
};

/// The weight of a line as it was first registered.
class VQ_API CRegistration_OriginalWeight_STD : public CVQObjectRegistrationOriginalWeight {
    VQ_STANDARD_FORM(CRegistration_OriginalWeight_STD, CVQObjectRegistrationOriginalWeight, "OriginalWeight");
};

/// The price of a line. Its value and its "BasePrice" are one price: when its element ends, and when it
/// writes itself, the value wins if it has one, and the other takes its place if not.
class VQ_API CRegistration_Price_STD : public CVQObjectRegistrationPrice {
    VQ_STANDARD_FORM(CRegistration_Price_STD, CVQObjectRegistrationPrice, "BasePrice");

public:
    void OnEndElement(const char* name) override;
};

/// A date printed for a line, read from "TransactionDateOffset" or "DateOffset". It is written as the native
/// "DateOffset", without `PrintFormat`.
///
/// A wrapper element holds further "DateOffset" elements, which go to `Offsets`; a line unwraps them. A value
/// that does not fit its unit is logged and left null, and reading goes on. Any other element inside is
/// passed over with all it holds.
class VQ_API CRegistration_DateOffset_STD : public CVQObjectRegistrationDateOffset {
    VQ_STANDARD_FORM(CRegistration_DateOffset_STD, CVQObjectRegistrationDateOffset, "TransactionDateOffset");

    /// The offsets inside a wrapper. Never written; a copy from a native date offset starts without them.
    VQ_LIST(CRegistration_DateOffset_STD, Offsets);

public:
    void OnStartElement(const char* name) override;
    void OnEndElement(const char* name) override;

private:
    /// The depth of the element being passed over, or 0.
    int m_skippedDepth = 0;
};

} // namespace VQOltrin
