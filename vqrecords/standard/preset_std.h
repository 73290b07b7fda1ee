#pragma once

#include <vqrecords/records/devices/preset.h>

namespace VQOltrin {

/// A preset page on the wire. Its `KeyCount` does not travel.
class VQ_API CPresetDefinition_PresetPage_STD : public CVQObjectPresetPage {
    VQ_STANDARD_FORM(CPresetDefinition_PresetPage_STD, CVQObjectPresetPage, CVQObjectPresetPage::s_NodeTag);
};

/// A preset key on the wire. Its `KeyNo` does not travel. Its place is one text, "level,row,column", in which
/// a level below 1 becomes 1 and a null row or column 0. Writing stops at an invalid `Type`, and fails.
class VQ_API CPresetDefinition_PresetKey_STD : public CVQObjectPresetKey {
    VQ_STANDARD_FORM(CPresetDefinition_PresetKey_STD, CVQObjectPresetKey, CVQObjectPresetKey::s_NodeTag);
};

/// A preset keyboard on the wire: its pages and keys, without its `Type`, store or flags.
/// A message carries a `CVQOltrinPresetDefinition` instead.
class VQ_API CPresetDefinition_STD : public CVQObjectPresetDefinition {
    VQ_STANDARD_FORM(CPresetDefinition_STD, CVQObjectPresetDefinition, CVQObjectPresetDefinition::s_NodeTag);
};

} // namespace VQOltrin
