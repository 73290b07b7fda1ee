#pragma once

#include <vqrecords/core/enumerations.h>
#include <vqrecords/core/record.h>

/// What a text is used for.
enum class EDescriptionType : int {
    ItemName = 0,
    ItemShortName = 1,
    ItemUAN = 2,
    Advertisement = 3,
    Grade = 4,
    HeadingText = 5,
    BranchText = 6,
    FootText = 7,
    ExtraText = 8,
    ShortPinYinCode = 9,
};
vq::EnumTexts TextsOf(EDescriptionType);
VQ_API bool DescriptionTypeToString(EDescriptionType value, char*& text);
VQ_API bool StringToDescriptionType(const char* text, EDescriptionType& value);
VQ_API bool ParseDescriptionType(const char* text, CNullable<EDescriptionType>& value);

/// One text of an item, such as its name, in one language.
class VQ_API CVQObjectDescription : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectDescription, "Description");

    VQ_VALUE(int, DesID);
    VQ_VALUE(ELanguage, Language);
    VQ_VALUE(EDescriptionType, Type);
    VQ_TEXT(Text);
    VQ_VALUE(int, Index);
};
