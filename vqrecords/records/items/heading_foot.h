#pragma once

#include <vqrecords/core/record.h>
#include <vqrecords/records/items/description.h>

// The free texts of a store: on its receipts, its labels and its displays.

/// Where a text stands in its line.
enum class EAlign : int { Left = 0, Center = 1, Right = 2 };
vq::EnumTexts TextsOf(EAlign);
VQ_API bool ParseAlign(const char* text, CNullable<EAlign>& value);

/// A text at the top or the bottom of a receipt.
class VQ_API CVQObjectHeadingFoot : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectHeadingFoot, "HeadingFoot", EDataType::HeadingFoot);

    /// Anything but `FootText` is written as `HeadingText`.
    VQ_VALUE(EDescriptionType, Type) = EDescriptionType::HeadingText;
    VQ_VALUE(int, HFID);
    VQ_VALUE(ELanguage, Language);
    VQ_TEXT(Text);
    VQ_TEXT(HFName);
    VQ_VALUE(int, FontSize);
    VQ_VALUE(EAlign, Align);

    static EDescriptionType WrittenType(const CVQObjectHeadingFoot& record);
};

/// A text that names the branch, such as its address.
class VQ_API CVQObjectBranchText : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectBranchText, "BranchText", EDataType::BranchText);

    /// Held and copied, but not part of the XML.
    VQ_VALUE(EDescriptionType, Type) = EDescriptionType::BranchText;
    VQ_VALUE(int, BranchID);
    VQ_VALUE(ELanguage, Language);
    VQ_VALUE_BY_COPY(int, FontSize);
    VQ_TEXT(Text);
    VQ_TEXT(BranchName);
};

/// An advertising text for customers.
class VQ_API CVQObjectAdvertisement : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectAdvertisement, "Advertisement", EDataType::Advertisement);

    /// Held and copied, but not part of the XML.
    VQ_VALUE(EDescriptionType, Type) = EDescriptionType::Advertisement;
    VQ_VALUE(int, AdvID);
    VQ_VALUE(ELanguage, Language);
    VQ_TEXT(Text);
    VQ_TEXT(AdvName);
};
