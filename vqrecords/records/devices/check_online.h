#pragma once

#include <vqrecords/core/record.h>

/// One finding of an online check.
class VQ_API CVQObjectCheckOnlineDetail : public CVQObject, public CVQXmlObject {
    VQ_PART_RECORD(CVQObjectCheckOnlineDetail, "Detail");

    VQ_VALUE(int, Type) = 0;
    VQ_VALUE(int, Status) = 0;
};

/// The result of checking the connection to a scale.
class VQ_API CVQObjectCheckOnline : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectCheckOnline, "CheckOnline", EDataType::CheckOnline);

    VQ_VALUE(int, Status) = 0;
    VQ_LIST(CVQObjectCheckOnlineDetail, Details);

    void CopyKind(const CVQObjectData&) {}
};
