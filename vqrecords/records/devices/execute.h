#pragma once

#include <vqrecords/core/record.h>

// Records that carry nothing but the name of a file, in `DataFile`.

/// Names a file for a scale to run.
class VQ_API CVQObjectExecute : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectExecute, "Execute", EDataType::Execute);

    void CopyKind(const CVQObjectData&) {}
};

/// Names a Quib file for a scale.
class VQ_API CVQObjectQuib : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectQuib, "Quib", EDataType::Quib);
};
