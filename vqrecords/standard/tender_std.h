#pragma once

#include <vqrecords/records/sales/tender.h>

namespace VQOltrin {

/// A tender on the wire. The fields common to all data records do not travel.
class VQ_API CTender_STD : public CVQObjectTender {
    VQ_STANDARD_FORM(CTender_STD, CVQObjectTender, CVQObjectTender::s_NodeTag);
};

/// A fast tender on the wire. The fields common to all data records do not travel.
class VQ_API CFastTender_STD : public CVQObjectFastTender {
    VQ_STANDARD_FORM(CFastTender_STD, CVQObjectFastTender, CVQObjectFastTender::s_NodeTag);
};

} // namespace VQOltrin
