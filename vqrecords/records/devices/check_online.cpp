#include <vqrecords/records/devices/check_online.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

VQ_FORM(CVQObjectCheckOnlineDetail) {
    return {
        Element("Type", &Self::m_Type),
        Element("Status", &Self::m_Status),
    };
}

VQ_FORM(CVQObjectCheckOnline) {
    return {
        Element("Status", &Self::m_Status),
        Wrapper("Details", Repeated(&Self::m_Details).MatchCase()),
        Tail(),
    };
}
