/*
 * Checks the commands exchanged with a device by reading short XML documents, writing the objects
 * back and comparing the text. A value that can not be taken is judged by what stays in the
 * object, by whether the read still succeeds and by the log lines. The log fills while documents
 * are read and written, so each expected list follows the order of those steps.
 */
#include <tests/support/documents.h>

#include <vqrecords/envelope/member_transaction.h>
#include <vqrecords/envelope/network_exploration.h>
#include <vqrecords/envelope/test_commands.h>

using namespace VQOltrin;

namespace {

using DeviceCommandTest = DocumentTest;

TEST_F(DeviceCommandTest, ActionCodeConvertersDifferOnUpdateAndError) {
    EControl plain = EControl::Read;
    CNullable<EControl> parsed;
    // This converter refuses "Update", while ParseControl takes even the lower-case "update"; the
    // two can not be swapped for one another.
    EXPECT_FALSE(StringToControl("Update", &plain));
    EXPECT_TRUE(StringToControl("k3:cleanup", &plain));
    EXPECT_EQ(static_cast<int>(plain), 10);
    EXPECT_TRUE(ParseControl("update", &parsed));
    EXPECT_EQ(parsed, EControl::Update);
    // The variable still holds Update from the call above, so finding it empty shows that a failed
    // parse clears its target.
    EXPECT_FALSE(ParseControl("Error", &parsed));
    EXPECT_FALSE(parsed.HasValue());
}

TEST_F(DeviceCommandTest, ActionCodeOutsideTheTableIsLogged) {
    // The attribute name is matched in any case but the child's is not: the text in the lower-case
    // data element is lost and Data is written empty.
    const auto test = Read<CVQOltrinSysTest>("<SysTest actioncode='Error'><data>ignored</data></SysTest>");
    EXPECT_EQ(Written(*test), R"(<SysTest ActionCode="Error"><Data/></SysTest>)");
    test->ActionCode(static_cast<EControl>(30));
    EXPECT_EQ(Written(*test), "<SysTest><Data/></SysTest>");
    // The first entry comes from the read, the second from the write. Error is logged yet written
    // out again, whereas 30 has no name, so its attribute is left out.
    EXPECT_THAT(
        TakeLog(),
        ElementsAre("4 VQScaleCorvask.CVQOltrinSysTest: ActionCode in SysTest can not be realized: Error\n",
                    "4 VQScaleCorvask.CVQOltrinSysTest: ActionCode in SysTest is not valid: 30!\n"));
}

TEST_F(DeviceCommandTest, DeviceMapSurvivesReadCopyAndWrite) {
    // No two fields share a value, so a pair swapped in the reader, the copy or the writer would
    // show. DeviceTime travels as plain text; a word that is no time survives.
    const auto command = RoundTrip<CVQOltrinNetworkExploration>(R"(
        <NetworkExploration ActionCode="Register">
          <DeviceMap>
            <DeviceID>d-1</DeviceID><ModelName>Counter</ModelName><DeviceName>Left</DeviceName>
            <FirmwareVersion>2.3</FirmwareVersion><DepartmentName>Deli</DepartmentName>
            <StoreName>North</StoreName><IPAddress>10.0.0.4</IPAddress><TCPPort>5</TCPPort>
            <DeviceTime>teatime</DeviceTime><Service>Sales</Service><CWANID>w-6</CWANID>
            <LocalStoreID>s-7</LocalStoreID><DeviceNo>8</DeviceNo><VendorGroup>9</VendorGroup>
            <TimeSinceSet>10</TimeSinceSet><MappingPort>11</MappingPort>
          </DeviceMap>
        </NetworkExploration>)");

    EXPECT_STREQ(command->DeviceMap()->DeviceName(), "Left");
    EXPECT_EQ(command->DeviceMap()->Port(), 5);
    EXPECT_EQ(command->DeviceMap()->MappingPort(), 11);
}

TEST_F(DeviceCommandTest, DeviceMapKeepsItsDefaultsAndForgivesOnlyTheVendorGroup) {
    const auto map = Read<CVQOltrinDeviceMap>("<DeviceMap><VendorGroup>x</VendorGroup></DeviceMap>");
    // A VendorGroup that is no number becomes 0 and the read goes on; the same text in DeviceNo
    // makes the whole read fail.
    EXPECT_EQ(map->VendorGroup(), 0);
    EXPECT_EQ(map->Port(), 2305);
    // Only the shape of the default time is fixed, since each dot in the pattern matches any
    // character.
    EXPECT_THAT(map->DeviceTime(), testing::MatchesRegex("2...-..-..T..:..:.."));
    Refuse<CVQOltrinDeviceMap>("<DeviceMap><DeviceNo>x</DeviceNo></DeviceMap>");
}

TEST_F(DeviceCommandTest, TestToolCommandSurvivesReadCopyAndWrite) {
    const auto command = RoundTrip<CVQOltrinTestToolServer>(R"(
        <TestToolServer ActionCode="Write">
          <LogData>printed</LogData>
          <LogLabel Width="58" Height="40">AAEC</LogLabel>
        </TestToolServer>)");

    EXPECT_EQ(command->LogLabel()->Width(), 58);
    // A new command already has a code, Execute, and writes neither of its children.
    EXPECT_EQ(Written(*New<CVQOltrinTestToolServer>()), R"(<TestToolServer ActionCode="Execute"/>)");
}

TEST_F(DeviceCommandTest, MemberTransactionWritesTheReplyFirst) {
    const auto member = Read<CVQOltrinMemberTransaction>(
        "<MemberTransaction ActionCode='topup'><Command/><Response/></MemberTransaction>");
    // The document names Command first, so the reply in front shows that the writer sets the
    // order, not the input.
    EXPECT_THAT(Written(*member),
                testing::MatchesRegex(R"(<MemberTransaction ActionCode="TopUp"><Response.*<Command.*)"));

    const auto empty = New<CVQOltrinMemberTransaction>();
    EXPECT_EQ(Written(*empty), R"(<MemberTransaction ActionCode="Verify"/>)");
    // An empty nullable removes the attribute altogether; a new command would write Verify.
    empty->ActionCode(CNullable<EControl>());
    EXPECT_EQ(Written(*empty), "<MemberTransaction/>");
}

// The one command whose action code may be null: a code it cannot take is still a value.
TEST_F(DeviceCommandTest, MemberTransactionReadsAnUnknownCodeAsErrorAndKeepsTheLastReply) {
    const auto member = Read<CVQOltrinMemberTransaction>(R"(
        <MemberTransaction ActionCode="Error">
          <Response><MemberName>Ann</MemberName></Response>
          <response><MemberName>Bob</MemberName></response>
        </MemberTransaction>)");
    // Error has to be a value here, not null, because null means that no attribute is written.
    EXPECT_TRUE(member->ActionCode().HasValue());
    EXPECT_EQ(member->ActionCode(), EControl::Error);
    // The second reply is spelled in lower case and still replaces the first.
    EXPECT_STREQ(member->Response()->MemberName(), "Bob");
    EXPECT_EQ(member->Command(), nullptr);
    EXPECT_THAT(TakeLog(), ElementsAre("4 VQScaleCorvask.CVQOltrinMemberTransaction: ActionCode in "
                                       "MemberTransaction can not be realized: Error\n"));

    // An empty code is not an unknown one: it gives Verify, not Error.
    EXPECT_EQ(Read<CVQOltrinMemberTransaction>(R"(<MemberTransaction ActionCode=""/>)")->ActionCode(),
              EControl::Verify);
}

} // namespace
