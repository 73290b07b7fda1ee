#include <vqrecords/records/devices/partners.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

VQ_FORM(CVQObjectDelivery) {
    return {
        Element("ID", &Self::m_DeliveryID).MatchCase(),
        Element("Name", &Self::m_DeliveryName).MatchCase(),
        Tail(),
    };
}

VQ_FORM(CVQObjectSupplier) {
    return {
        Element("ID", &Self::m_SupplierID).MatchCase(),
        Element("Name", &Self::m_SupplierName).MatchCase(),
        Tail(),
    };
}

VQ_FORM(CVQObjectKACustomer) {
    return {
        Element("ID", &Self::m_KACustomerID).MatchCase(),
        Element("Name", &Self::m_KACustomerName).MatchCase(),
        Tail(),
    };
}
