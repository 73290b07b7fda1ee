#pragma once

#include <vqrecords/core/enumerations.h>
#include <vqrecords/core/record.h>

/// A numbered label layout. `DataFile` names the file that holds it.
class VQ_API CVQObjectLabelFormat : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectLabelFormat, "LabelFormat", EDataType::LabelFormat);

    VQ_VALUE(int, LabelNo);
};

/// The kind of sale that a label is printed for.
enum class ELabelType : int {
    ServiceCount = 1,
    ServiceWeight = 2,
    TotalLabel = 3,
    PrepackCount = 4,
    PrepackWeight = 5,
    TotalLabel2 = 6,
    SelfServiceCount = 7,
    SelfServiceWeight = 8,
};
vq::EnumTexts TextsOf(ELabelType);
VQ_API bool LabelTypeToString(ELabelType value, char*& text);
VQ_API bool StringToLabelType(const char* text, ELabelType& value);
VQ_API bool ParseLabelType(const char* text, CNullable<ELabelType>& value);

/// How the texts of a label are aligned.
enum class ELabelAlign : int { Left = 0, Center = 1, Auto = 2 };
vq::EnumTexts TextsOf(ELabelAlign);
VQ_API bool ParseLabelAlign(const char* text, CNullable<ELabelAlign>& value);

/// How a label prints one of an item's dates.
class VQ_API CVQObjectGeneralLabelFormatPrintDate : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectGeneralLabelFormatPrintDate, "PrintDate");

    VQ_VALUE(EPluDateType, Type);
    VQ_VALUE(int, PrintPrompt);
    VQ_VALUE(EPrintDateFormat, PrintFormat);
    VQ_VALUE(bool, PrintEnabled);
};

/// The fonts, alignment and dates of one kind of label.
class VQ_API CVQObjectGeneralLabelFormat : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectGeneralLabelFormat, "GeneralLabelFormat", EDataType::GeneralLabelFormat);

    VQ_VALUE(ELabelType, LabelType) = ELabelType::ServiceCount;
    VQ_VALUE(int, LabelNo);
    VQ_VALUE(int, AdvNo);
    VQ_VALUE(ELabelAlign, Align);
    VQ_VALUE(int, ETFont);
    VQ_VALUE(int, PLUNameFont);
    VQ_VALUE(bool, PrintStoreName);
    VQ_LIST(CVQObjectGeneralLabelFormatPrintDate, PrintDates);
    VQ_VALUE_BY_COPY(int, PLUName2Font);
};
