#include <vqrecords/records/devices/connection.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

EnumTexts TextsOf(EConnectType) {
    using E = EConnectType;
    static constexpr EnumText texts[] = {
        {E::Network, "Network"},
        {E::Internet, "Internet"},
    };
    return texts;
}

bool ParseConnectType(const char* text, CNullable<EConnectType>& value) {
    return ParseEnum(text, value);
}

VQ_FORM(CVQObjectNetworkParams) {
    return {
        Attribute("Address", &Self::m_Address),
        Attribute("Port", &Self::m_Port),
    };
}

VQ_FORM(CVQObjectInternetParams) {
    return {
        Attribute("Address", &Self::m_Address),
        Attribute("Port", &Self::m_Port),
    };
}

VQ_FORM(CVQObjectConnectParams) {
    return {
        Nested(&Self::m_NetworkParams),
        Nested(&Self::m_InternetParams),
    };
}
