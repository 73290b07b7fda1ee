#include <vqrecords/records/devices/scale.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

namespace {

using Settings = std::map<std::string, std::string>;

constexpr std::size_t kMaxDeviceID = 80;
constexpr std::size_t kMaxDataFile = 1024;

} // namespace

EnumTexts TextsOf(EScaleType) {
    using E = EScaleType;
    static constexpr EnumText texts[] = {
        {E::Tolven, "Tolven", TextRule::ParseOnly},
        {E::Quarin, "Quarin"},
        {E::Morrowfen, "Morrowfen"},
        {E::Veska, "Veska"},
        {E::Veska, "Veska/Veskan"},
        {E::Veskan, "Veskan"},
        {E::Orrin, "Orrin"},
        {E::Palu, "Palu"},
        {E::Palu, "Palu/Palune"},
        {E::Palune, "Palune"},
        {E::Tessel, "Tessel"},
        {E::Tessel, "Tessel/Tessaro"},
        {E::Tessaro, "Tessaro"},
        {E::Fimmer, "Fimmer"},
        {E::Fimmer, "Corvask"},
        {E::Oskelund, "Oskelund"},
        {E::WendralFive, "Wendral Five"},
        {E::WendralSeven, "Wendral Seven"},
        {E::Unknown, "Unknown", TextRule::MatchCase},
        {E::Brumelo, "Brumelo", TextRule::MatchCase},
        {E::Istrane, "Istrane", TextRule::MatchCase},
        {E::CaslowFive, "Caslow Five", TextRule::MatchCase},
        {E::CaslowEight, "Caslow Eight", TextRule::MatchCase},
    };
    return texts;
}

bool ScaleTypeToString(EScaleType value, char*& text) {
    return EnumToString(value, text);
}

bool StringToScaleType(const char* text, EScaleType& value) {
    return StringToEnum(text, value);
}

bool ParseScaleType(const char* text, CNullable<EScaleType>& value) {
    return ParseEnum(text, value);
}

VQ_FORM(CVQObjectScale) {
    return {
        Element("DeviceID", &Self::m_DeviceID).AtMost(kMaxDeviceID).ErrorTextFromParser(),
        Element("ScaleNo", &Self::m_ScaleNo),
        StoreTail(),
        Element("ScaleName", &Self::m_ScaleName),
        Element("ScaleType", &Self::m_ScaleType).ErrorTextFromParser(),
        Element("SubType", &Self::m_SubType),
        Element("DepartmentIDs", &Self::m_DepartmentIDs),
        Element("ConnectType", &Self::m_ConnectType).ErrorTextFromParser(),
        Nested(&Self::m_ConnectParams),
        Element("MacAddress", &Self::m_MacAddress),
        Element("DecimalDigits", &Self::m_DecimalDigits),
        Element("Enabled", &Self::m_Enabled),
        Element("DataFile", &Self::m_DataFile).AtMost(kMaxDataFile).ErrorTextFromParser(),
        Element("RouteID", &Self::m_RouteID),
        Element("CODName", &Self::m_CODName),
        Element("AdditionalConfig", &Self::m_AdditionalConfig),
        Element("InstallDate", &Self::m_InstallDate),
        Element("SerialNo", &Self::m_SerialNo),
        Element("BoothNo", &Self::m_BoothNo),
        Element("LabelNo", &Self::m_LabelNo),
        Element("ItemGroupIDs", &Self::m_ItemGroupIDs),
        FlagTail(),
    };
}

void CVQObjectScale::Configs(Settings* value) {
    m_Configs = value ? *value : Settings();
}

VQ_FORM(CVQObjectScales) {
    return Table{Repeated(&Self::m_Scales).MatchCase()}.AlsoUnderInstanceTag();
}

VQ_FORM(CVQObjectRoute) {
    return {
        Element("DeviceID", &Self::m_DeviceID).AtMost(kMaxDeviceID).ErrorTextFromParser(),
        Element("RouteNo", &Self::m_RouteNo),
        Element("RouteName", &Self::m_RouteName),
        Element("MacAddress", &Self::m_MacAddress),
        Element("DataFile", &Self::m_DataFile).AtMost(kMaxDataFile).ErrorTextFromParser(),
        Element("AdditionalConfig", &Self::m_AdditionalConfig),
    };
}

void CVQObjectRoute::Configs(Settings* value) {
    m_Configs = value ? *value : Settings();
}
