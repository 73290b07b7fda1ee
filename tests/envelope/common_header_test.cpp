/*
 * Tests how message headers and responses are read from XML and written back. Unknown enumeration
 * texts do not fail a read here: they are logged, and the field then falls back or keeps its
 * value, depending on the field.
 */
#include <tests/support/documents.h>

#include <vqrecords/envelope/common_header.h>

using namespace VQOltrin;

namespace {

using CommonHeaderTest = DocumentTest;

TEST_F(CommonHeaderTest, RefusalSurvivesReadCopyAndWrite) {
    const auto header = RoundTrip<CVQOltrinCommonHeader>(R"(
        <ARTSCommonHeader MessageType="Response">
          <MessageID>m-2</MessageID>
          <Response ResponseCode="Rejected">
            <RequestID>m-1</RequestID>
            <ResponseDescription>Not stored</ResponseDescription>
            <BusinessError Severity="Error">
              <Code>17</Code><ErrorID>e-3</ErrorID><Description>Memory full</Description>
            </BusinessError>
            <BusinessError><Code>18</Code></BusinessError>
          </Response>
        </ARTSCommonHeader>)");

    EXPECT_EQ(header->MessageType(), EMessageType::Response);
    EXPECT_STREQ(header->Response()->RequestID(), "m-1");
    EXPECT_STREQ(header->Response()->BusinessError()->at(0)->Code(), "17");
    EXPECT_STREQ(header->Response()->BusinessError()->at(0)->ErrorID(), "e-3");
}

TEST_F(CommonHeaderTest, ResponseCodeMayBeAbbreviated) {
    // The value set before differs from the expected code in each call, so a read that left the
    // field untouched would be noticed.
    const auto read = [&](const std::string& code, EResponseCode before) {
        const auto response = New<CVQOltrinResponse>();
        response->ResponseCode(before);
        EXPECT_TRUE(response->DeSerializeFromString("<Response ResponseCode='" + code + "'/>"));
        return response->ResponseCode();
    };
    // An empty code counts as OK, and the beginning of a name is enough, in capitals or small
    // letters.
    for (const char* code : {"", "o", "ok"})
        EXPECT_EQ(read(code, EResponseCode::Rejected), EResponseCode::OK) << code;
    for (const char* code : {"rej", "REJECTED"})
        EXPECT_EQ(read(code, EResponseCode::OK), EResponseCode::Rejected) << code;
    EXPECT_EQ(Read<CVQOltrinResponse>("<Response/>")->ResponseCode(), EResponseCode::OK);
    EXPECT_THAT(TakeLog(), IsEmpty());

    // OKAY is longer than OK and so no abbreviation of it; an unknown code ends as Rejected even
    // though the field held OK.
    EXPECT_EQ(read("OKAY", EResponseCode::OK), EResponseCode::Rejected);
    EXPECT_THAT(
        TakeLog(),
        ElementsAre(
            "4 VQScaleCorvask.CVQOltrinResponse: ResponseCode in Response can not be realized: OKAY\n"));
}

TEST_F(CommonHeaderTest, MessageTypeOutsideTheTableIsLogged) {
    const auto header = Read<CVQOltrinCommonHeader>("<ARTSCommonHeader MessageType='publish'/>");
    EXPECT_TRUE(header->DeSerializeFromString("<ARTSCommonHeader MessageType='Shout'/>"));
    // Unlike the response code, an unknown message type keeps the value held before.
    EXPECT_EQ(header->MessageType(), EMessageType::Publish);

    // Writing falls back to Request for the 7, and the failure reaches the log but not ErrorMsg.
    header->MessageType(static_cast<EMessageType>(7));
    EXPECT_EQ(Written(*header), R"(<ARTSCommonHeader MessageType="Request"/>)");
    EXPECT_THAT(TakeLog(),
                ElementsAre(HasSubstr("MessageType in ARTSCommonHeader can not be realized: Shout\n"),
                            HasSubstr("MessageType in ARTSCommonHeader is not valid: 7!\n")));
    EXPECT_STREQ(header->ErrorMsg(), "");
}

} // namespace
