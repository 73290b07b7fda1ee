#include <vqrecords/envelope/preset_definition.h>

#include <vqrecords/core/internal/table.h>
#include <vqrecords/envelope/internal/action_code.h>
#include <vqrecords/standard/preset_std.h>

#include <array>

using namespace vq;

namespace {

// A host may sort a list that holds null entries: they count as keys without a number or a place.
std::array<int, 4> SortKey(const CVQObjectPresetKey* key) {
    if (!key)
        return {};
    return {key->KeyNo(), key->Level(), key->Row(), key->Column()};
}

} // namespace

bool PresetKeyCompLess::operator()(const CVQObjectPresetKey* a, const CVQObjectPresetKey* b) const {
    return SortKey(a) < SortKey(b);
}

bool PresetKeyCompGreater::operator()(const CVQObjectPresetKey* a, const CVQObjectPresetKey* b) const {
    return PresetKeyCompLess()(b, a);
}

namespace VQOltrin {

VQ_FORM(CVQOltrinPresetDefinition) {
    // Base mode travels as the absence of the attribute.
    const auto namesItsMode = [](const Self& keyboard) {
        return keyboard.m_Type != EPresetDefinitionType::BaseMode;
    };
    return Table{
        ActionCodeAttribute(&Self::m_ActionCode),
        Attribute("Type", &Self::m_Type).UnknownKeepsValue().When(namesItsMode),
        Attribute("Signature", &Self::m_Signature).WriteOnly(),
        Repeated<CPresetDefinition_PresetPage_STD>(&Self::m_PresetPage),
        RepeatedInOrder<CPresetDefinition_PresetKey_STD>(&Self::m_PresetKey, PresetKeyCompLess()),
    }
        .AlsoUnderInstanceTag();
}

} // namespace VQOltrin
