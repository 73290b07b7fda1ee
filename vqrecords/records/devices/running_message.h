#pragma once

#include <vqrecords/core/record.h>

/// The text that scrolls across a scale's display.
class VQ_API CVQObjectRunningMessage : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectRunningMessage, "RunningMessage", EDataType::RunningMessage);

    VQ_TEXT(Text);
};
