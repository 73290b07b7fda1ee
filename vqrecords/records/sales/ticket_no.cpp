#include <vqrecords/records/sales/ticket_no.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

VQ_FORM(CVQObjectTicketNo) {
    return {
        Element("TicketNo", &Self::m_TicketNo),
        Tail(),
    };
}
