#pragma once

#include <vqrecords/core/enumerations.h>
#include <vqrecords/core/record.h>

// What an item shows on its label and its key: dates, layouts and pictures.

/// A date printed on an item's label.
class VQ_API CVQObjectPluDate : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectPluDate, "DateOffset");

    /// A count, a date or a time, as `UnitOfOffset` says (days when null). Any other text stops a read.
    VQ_TEXT(Value);
    VQ_VALUE(EPluDateType, Type);
    VQ_VALUE(EUnitOfPluDateOffset, UnitOfOffset);
    VQ_VALUE(EPrintDateFormat, PrintFormat);
    VQ_VALUE(bool, PrintEnabled) = true;
};

/// An item's reference to a label format.
class VQ_API CVQObjectPluLabelFormatID : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectPluLabelFormatID, "LabelFormatID");

    VQ_VALUE(int, LabelFormatID);
    VQ_VALUE(int, Index);
};

/// What an image shows.
enum class EImageType : int { Item = 0 };
vq::EnumTexts TextsOf(EImageType);

/// An item's reference to an image.
class VQ_API CVQObjectPluImage : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectPluImage, "Image");

    VQ_VALUE(int, Index);
    VQ_VALUE(EImageType, Type);
    VQ_TEXT(ImageID);
};
