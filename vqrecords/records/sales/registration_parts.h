#pragma once

#include <vqrecords/core/enumerations.h>
#include <vqrecords/core/record.h>
#include <vqrecords/records/items/tare.h>

/// Where the tare of a line came from.
enum class ETicketTareType : int { NoTare = 0, PlatterTare = 1, ManualTare = 2, PresetTare = 3 };
vq::EnumTexts TextsOf(ETicketTareType);
VQ_API bool ParseTicketTareType(const char* text, CNullable<ETicketTareType>& value);

/// The number of the item that a line sold, and the unit it is sold by.
class VQ_API CVQObjectRegistrationPLU : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectRegistrationPLU, "PLU");

    VQ_VALUE(int, Value);
    VQ_VALUE(EUnitOfMeasure, UnitOfMeasureCode);
    VQ_TEXT(UnitDes);
};

/// The weight that a line charges for. A unit that is not known fails the read.
class VQ_API CVQObjectRegistrationWeight : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectRegistrationWeight, "Weight");

    VQ_VALUE(double, Value);
    VQ_VALUE(EUnitOfMeasure, UnitOfMeasureCode);
    VQ_TEXT(UnitDes);
};

/// The weight of a line as it was first registered.
class VQ_API CVQObjectRegistrationOriginalWeight : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectRegistrationOriginalWeight, "OriginalWeight");

    VQ_VALUE(double, Value);
    VQ_VALUE(EUnitOfMeasure, UnitOfMeasureCode);
    VQ_TEXT(UnitDes);
};

/// The price of a line, and whether the operator changed it.
class VQ_API CVQObjectRegistrationPrice : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectRegistrationPrice, "BasePrice");

    VQ_VALUE(double, UnitPrice);
    VQ_VALUE(double, BasePrice);
    VQ_TEXT(ValueTypeName);
    VQ_VALUE(EUnitOfMeasure, UnitOfMeasureCode);
    VQ_VALUE(double, Value);
    VQ_TEXT(UnitDes);
    VQ_VALUE_BY_COPY(bool, PriceOverWriteFlag);
    VQ_VALUE_BY_COPY(bool, DiscountFlag);
    VQ_VALUE_BY_COPY(bool, MarkUpFlag);
};

/// The tare that was subtracted from the weight of a line.
class VQ_API CVQObjectRegistrationTare : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectRegistrationTare, "TareWeight");

    VQ_VALUE(double, Value);
    VQ_VALUE_BY_COPY(ETicketTareType, Type) = ETicketTareType::PlatterTare;
    VQ_VALUE(EUnitOfMeasureTare, UnitOfMeasureCode);
};

/// The VAT of a line at one rate.
class VQ_API CVQObjectRegistrationVAT : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectRegistrationVAT, "VAT");

    VQ_VALUE(int, VATID);
    VQ_VALUE(double, Percent);
    VQ_VALUE(double, Value);
};

/// A label format that a line was printed with.
class VQ_API CVQObjectRegistrationLabelFormatID : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectRegistrationLabelFormatID, "LabelFormatID");

    VQ_VALUE(int, LabelFormatID);
    VQ_VALUE(int, Index);
};

/// A date that was printed for a line, such as its sell-by date.
class VQ_API CVQObjectRegistrationDateOffset : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectRegistrationDateOffset, "DateOffset");

    /// Kept as the text it came in, whatever the unit.
    VQ_TEXT(Value);
    VQ_VALUE(EPluDateType, Type);
    VQ_VALUE(EUnitOfPluDateOffset, UnitOfOffset);
    /// Held and copied, but not part of the XML.
    VQ_VALUE(EPrintDateFormat, PrintFormat);
    VQ_VALUE(bool, PrintEnabled);
};
