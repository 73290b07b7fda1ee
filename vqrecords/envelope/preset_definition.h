#pragma once

#include <vqrecords/envelope/control.h>
#include <vqrecords/records/devices/preset.h>

/// Orders preset keys by key number, then level, row and column. A null field, or a null key, counts as 0.
class VQ_API PresetKeyCompLess {
public:
    bool operator()(const CVQObjectPresetKey* a, const CVQObjectPresetKey* b) const;
};

/// The reverse of `PresetKeyCompLess`.
class VQ_API PresetKeyCompGreater {
public:
    bool operator()(const CVQObjectPresetKey* a, const CVQObjectPresetKey* b) const;
};

namespace VQOltrin {

/// A preset keyboard in a message. Pages and keys travel in their wire forms, the keys in the order of
/// `PresetKeyCompLess`. Asked to write itself, it keeps its keys in that order; a message leaves them be.
class VQ_API CVQOltrinPresetDefinition : public CVQObject, public CVQXmlObject {
    VQ_ENVELOPE(CVQOltrinPresetDefinition, "PresetDefinition");

    VQ_PLAIN(EControl, ActionCode) = EControl::Update;
    /// Written, but never read.
    VQ_TEXT(Signature);
    VQ_LIST(CVQObjectPresetPage, PresetPage);
    VQ_LIST(CVQObjectPresetKey, PresetKey);
    VQ_PLAIN(EPresetDefinitionType, Type) = EPresetDefinitionType::BaseMode;
};

} // namespace VQOltrin
