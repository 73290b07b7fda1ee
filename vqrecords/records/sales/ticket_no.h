#pragma once

#include <vqrecords/core/record.h>

/// A ticket number on its own, such as the counter of a scale.
class VQ_API CVQObjectTicketNo : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectTicketNo, "TicketNo", EDataType::TicketNo);

    VQ_VALUE_BY_COPY(int, TicketNo);
};
