#pragma once

#include <vqrecords/core/enumerations.h>
#include <vqrecords/core/record.h>

/// The caption of a preset page or key, in one language.
class VQ_API CVQObjectPresetTitle : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectPresetTitle, "Title");

    VQ_VALUE(ELanguage, Language);
    VQ_TEXT(Value);
};

/// What a preset key calls up, such as an item's number.
class VQ_API CVQObjectPresetKeyDestination : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectPresetKeyDestination, "Destination");

    VQ_VALUE(int, DepartmentID);
    VQ_TEXT(Value);
};

/// The kind of thing that a preset key calls up.
enum class EPresetKeyType : int { PLU = 0, Item = 1, Tare = 2, Event = 3, Page = 4 };
vq::EnumTexts TextsOf(EPresetKeyType);
VQ_API bool StringToPresetKeyType(const char* text, EPresetKeyType& value);
VQ_API bool ParsePresetKeyType(const char* text, CNullable<EPresetKeyType>& value);

/// One key of a scale's preset keyboard.
class VQ_API CVQObjectPresetKey : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectPresetKey, "PresetKey");

    /// The page that the key sits on.
    VQ_VALUE(int, PageID);
    VQ_VALUE(EPresetKeyType, Type);
    VQ_CHILD(CVQObjectPresetKeyDestination, Destination);
    VQ_LIST(CVQObjectPresetTitle, Title);
    VQ_TEXT(ImageLocation);
    VQ_VALUE(int, KeyNo);
    VQ_VALUE(int, Level);
    VQ_VALUE(int, Row);
    VQ_VALUE(int, Column);
    VQ_TEXT(Color);
    VQ_TEXT(TextColor);
};

/// One page of a scale's preset keyboard.
class VQ_API CVQObjectPresetPage : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectPresetPage, "PresetPage");

    VQ_VALUE(int, PageID);
    VQ_VALUE(int, Height);
    VQ_VALUE(int, Width);
    VQ_TEXT(Type);
    VQ_VALUE(bool, Visible);
    VQ_VALUE(int, KeyCount);
    VQ_LIST(CVQObjectPresetTitle, Title);
};

/// Whether a preset keyboard is for the staff or for customers who serve themselves.
enum class EPresetDefinitionType : int { BaseMode = 0, SelfService = 1 };
vq::EnumTexts TextsOf(EPresetDefinitionType);
VQ_API bool ParsePresetDefinitionType(const char* text, CNullable<EPresetDefinitionType>& value);

/// A scale's preset keyboard. Pages and keys stand side by side, and nothing checks that they fit together.
class VQ_API CVQObjectPresetDefinition : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectPresetDefinition, "PresetDefinition", EDataType::PresetDefinition);

    VQ_LIST(CVQObjectPresetPage, PresetPage);
    VQ_LIST(CVQObjectPresetKey, PresetKey);
    VQ_VALUE_BY_COPY(EPresetDefinitionType, Type);
};
