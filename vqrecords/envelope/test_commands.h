#pragma once

#include <vqrecords/core/record.h>
#include <vqrecords/envelope/control.h>

// The commands that carry test traffic. The library gives their texts and numbers no meaning.
namespace VQOltrin {

/// The command that has a device run a system test.
class VQ_API CVQOltrinSysTest : public CVQObject, public CVQXmlObject {
    VQ_ENVELOPE(CVQOltrinSysTest, "SysTest");

    VQ_PLAIN(EControl, ActionCode) = EControl::Explore;
    VQ_TEXT(Data);
};

/// A label as a device reports it to a test tool.
class VQ_API CVQOltrinLogLabel : public CVQObject, public CVQXmlObject {
    VQ_ENVELOPE(CVQOltrinLogLabel, "LogLabel");

    VQ_VALUE_BY_COPY(int, Width);
    VQ_VALUE_BY_COPY(int, Height);
    VQ_TEXT(Content);
};

/// The command that carries a log text and a label to a test tool.
class VQ_API CVQOltrinTestToolServer : public CVQObject, public CVQXmlObject {
    VQ_ENVELOPE(CVQOltrinTestToolServer, "TestToolServer");

    VQ_PLAIN(EControl, ActionCode) = EControl::Execute;
    VQ_CHILD(CVQOltrinLogLabel, LogLabel);
    VQ_TEXT(LogData);
};

} // namespace VQOltrin
