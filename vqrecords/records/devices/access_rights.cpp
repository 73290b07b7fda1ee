#include <vqrecords/records/devices/access_rights.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

VQ_FORM(CVQObjectAccessRightsDomain) {
    return Table{
        Attribute("Index", &Self::m_Index),
        Attribute("Name", &Self::m_DomainName),
        Attribute("Password", &Self::m_Password),
        OwnText(&Self::m_Text),
    }
        .AlsoUnderInstanceTag();
}

VQ_FORM(CVQObjectAccessRightsFunction) {
    return {
        Attribute("Name", &Self::m_FunctionName),
        Attribute("LocalName", &Self::m_LocalName),
        Attribute("ADS", &Self::m_ADS),
    };
}

VQ_FORM(CVQObjectAccessRightsMenuNode) {
    return Table{
        Attribute("Name", &Self::m_NodeName),
        Attribute("Number", &Self::m_Number),
        Attribute("LocalName", &Self::m_LocalName),
        Attribute("ADS", &Self::m_ADS),
        Repeated(&Self::m_MenuNodes),
    }
        .AlsoUnderInstanceTag();
}

VQ_FORM(CVQObjectAccessRights) {
    return Table{
        Repeated(&Self::m_Domains),
        Repeated(&Self::m_MenuNodes),
        Repeated(&Self::m_Functions),
    }
        .AlsoUnderInstanceTag();
}
