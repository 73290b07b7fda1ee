#pragma once

#include <vqrecords/envelope/common_header.h>
#include <vqrecords/envelope/member_transaction.h>
#include <vqrecords/envelope/network_exploration.h>
#include <vqrecords/envelope/preset_definition.h>
#include <vqrecords/envelope/test_commands.h>
#include <vqrecords/envelope/transaction.h>

namespace VQOltrin {

/// A document between scales and their back office: a header, up to five transactions of records, any
/// number of preset keyboards and up to four device commands.
///
/// Each child element replaces the object of its kind, and a "Message" root empties the preset list; what a
/// document does not name stays. Any transaction goes into any of the five places, and is written in its
/// place under its own kind's name. Writing leaves the message and its records as they are; it returns
/// false when a child could not write all of itself, after the others have been written.
class VQ_API CVQOltrinMessage : public CVQObject, public CVQXmlObject {
    VQ_ENVELOPE(CVQOltrinMessage, "Message");

    VQ_CHILD(CVQOltrinCommonHeader, ARTSCommonHeader);
    VQ_CHILD(CVQOltrinTransaction, ItemTransaction);
    VQ_CHILD(CVQOltrinTransaction, ConfigTransaction);
    VQ_CHILD(CVQOltrinTransaction, SystemTransaction);
    VQ_CHILD(CVQOltrinTransaction, TransactionLog);
    VQ_LIST(CVQOltrinPresetDefinition, PresetDefinitions);
    VQ_CHILD(CVQOltrinTransaction, LabelFormatTransaction);
    VQ_CHILD(CVQOltrinNetworkExploration, NetworkExploration);
    VQ_CHILD(CVQOltrinMemberTransaction, MemberTransaction);
    VQ_CHILD(CVQOltrinSysTest, SysTest);
    VQ_CHILD(CVQOltrinTestToolServer, TestToolServer);
};

} // namespace VQOltrin
