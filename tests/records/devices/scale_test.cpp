/*
 * Checks scales, routes, device status, device time, execute, quib and online check records as XML
 * and as copies. Some members take part in copying but not in the XML, such as the settings map,
 * so several tests compare a copy and the written text separately. Further tests cover the names
 * of scale models, length limits that stop a reading, and elements that count only at a certain
 * depth or with exact case. Checks of the log expect the whole list of lines, so a line too many
 * fails as well.
 */
#include <tests/support/documents.h>

#include <vqrecords/records/devices/check_online.h>
#include <vqrecords/records/devices/device_status.h>
#include <vqrecords/records/devices/device_time.h>
#include <vqrecords/records/devices/execute.h>
#include <vqrecords/records/devices/scale.h>

#include <cstring>

namespace {

using ScaleTest = DocumentTest;

TEST_F(ScaleTest, FullScaleSurvivesReadCopyAndWrite) {
    const auto scales = RoundTrip<CVQObjectScales>(R"(
        <Scales><Scale>
          <DeviceID>D-1</DeviceID><ScaleNo>2</ScaleNo><LocalStoreID>S3</LocalStoreID><CWANID>W4</CWANID>
          <ScaleName>Deli</ScaleName><ScaleType>Wendral Seven</ScaleType><SubType>tall</SubType>
          <DepartmentIDs>5,6</DepartmentIDs><ConnectType>Internet</ConnectType>
          <ConnectParams>
            <NetworkParams Address="10.0.0.7" Port="3001"/>
            <InternetParams Address="deli.example" Port="443"/>
          </ConnectParams>
          <MacAddress>00:11</MacAddress><DecimalDigits>3</DecimalDigits><Enabled>false</Enabled>
          <DataFile>deli.xml</DataFile><RouteID>R8</RouteID><CODName>cod</CODName>
          <AdditionalConfig>a=b</AdditionalConfig><InstallDate>2024-03-09T10:11:12</InstallDate>
          <SerialNo>SN9</SerialNo><BoothNo>B10</BoothNo><LabelNo>11</LabelNo><ItemGroupIDs>12,13</ItemGroupIDs>
          <DeleteFlag>false</DeleteFlag><ReadOnlyFlag>true</ReadOnlyFlag>
        </Scale></Scales>)");
    CVQObjectScale& scale = *scales->Scales()->at(0);
    // Pins the number of this model, whose text contains a space.
    EXPECT_EQ(scale.ScaleType(), EScaleType(13));
    EXPECT_EQ(scale.ConnectParams()->NetworkParams()->Port(), 3001);
    // The XML gives no type inside InternetParams, yet the parameters know that they are the
    // internet ones.
    EXPECT_EQ(scale.ConnectParams()->InternetParams()->Type(), EConnectType::Internet);
    EXPECT_STREQ(scale.LocalStoreID(), "S3");

    // A host's own settings travel with copies, never in the XML.
    std::map<std::string, std::string> settings{{"tare", "auto"}};
    scale.Configs(&settings);
    settings = {{"beep", "off"}};
    // The second call replaces the settings and does not merge them: the copy below holds "beep"
    // alone, without "tare".
    scale.Configs(&settings);
    // The temporary copy lives until the end of this statement, which is long enough for the
    // pointer from Configs to be read.
    EXPECT_EQ(*New<CVQObjectScale>(scale)->Configs(), settings);
    EXPECT_THAT(Written(*scales), Not(HasSubstr("off")));

    // The scales are emptied when the reading starts, and <scale/> in lower case is not taken as
    // an entry, so the list ends up empty. Case counts for this element even though it does not
    // for the outer one.
    ASSERT_TRUE(scales->DeSerializeFromString("<Scales><scale/></Scales>"));
    EXPECT_THAT(*scales->Scales(), IsEmpty());
}

TEST_F(ScaleTest, ModelsHaveAliasesAndTheNewerOnesMatchCase) {
    // The number is the expected enum value, and -1 stands for a text that is refused, since 0 is
    // a valid model. "tolven" is found in lower case, but "Unknown" gives 14 while "unknown" gives
    // nothing. Names with a slash are single entries and not two texts to choose from.
    const std::pair<const char*, int> cases[] = {
        {"tolven", 0},   {"Veska/Veskan", 3},  {"palu/palune", 6}, {"Tessel/Tessaro", 8}, {"Corvask", 10},
        {"Unknown", 14}, {"Caslow Eight", 18}, {"unknown", -1},    {"BRUMELO", -1},
    };
    for (const auto& [text, expected] : cases) {
        // Each pass starts from a value, so a refused text has to clear it to end up as -1.
        CNullable<EScaleType> type = EScaleType::Orrin;
        EXPECT_EQ(ParseScaleType(text, type), expected >= 0) << text;
        EXPECT_EQ(type.HasValue() ? static_cast<int>(type.GetValueOrDefault()) : -1, expected) << text;
    }
}

TEST_F(ScaleTest, BadTypesAreLoggedAndLeftOut) {
    const auto scale = Read<CVQObjectScale>("<Scale>\n<ScaleType>Abacus</ScaleType></Scale>");
    EXPECT_THAT(scale->ErrorMsg(), HasSubstr("(text):2:"));
    // The two bad types leave different traces. The unreadable ScaleType left no value and is
    // written as an empty element, whereas the ConnectType 5 is a value without a text, so its
    // element vanishes.
    scale->ConnectType(EConnectType(5));
    EXPECT_EQ(Written(*scale), Compact(R"(
        <Scale>
          <ScaleNo/><ScaleType/><DecimalDigits>2</DecimalDigits><Enabled>true</Enabled><InstallDate/><LabelNo/>
          <DeleteFlag/><ReadOnlyFlag/>
        </Scale>)"));
    EXPECT_THAT(TakeLog(),
                ElementsAre("4 Tavrin.CVQObjectScale: ScaleType in Scale can not be realized: Abacus\n",
                            "4 Tavrin.CVQObjectScale: ConnectType in Scale is not valid: 5!\n"));
}

TEST_F(ScaleTest, OverlongTextsStopTheRead) {
    // The limits differ by member, 80 characters for the device ID and 1024 for the data file, and
    // are the same in scales and routes.
    for (const auto& [name, limit] :
         {std::pair<std::string, std::size_t>{"DeviceID", 80}, {"DataFile", 1024}}) {
        // The closing tag is kept apart so that one more "x" can go in front of it: 80 characters
        // pass and 81 are refused.
        const std::string fits = "<" + name + ">" + std::string(limit, 'x');
        const std::string end = "</" + name + ">";
        // Texts of exactly the limit are read without a log line, or the list checked at the end
        // of the pass would be longer.
        Read<CVQObjectScale>("<Scale>" + fits + end + "</Scale>");
        Read<CVQObjectRoute>("<Route>" + fits + end + "</Route>");
        // The error text says where the parser stands, and the text read stays.
        const auto scale = Refuse<CVQObjectScale>("<Scale>" + fits + "x" + end + "</Scale>");
        EXPECT_THAT(scale->ErrorMsg(), HasSubstr("element \"" + name + "\""));
        const auto route = Refuse<CVQObjectRoute>("<Route>" + fits + "x" + end + "</Route>");
        EXPECT_THAT(route->ErrorMsg(), HasSubstr("element \"" + name + "\""));
        // The record keeps the whole text, 81 or 1025 characters, and does not cut it at the
        // limit. After a refused reading its members may therefore hold values beyond the limits.
        EXPECT_EQ(std::strlen(name == "DeviceID" ? route->DeviceID() : route->DataFile()), limit + 1);
        // An overlong text is logged with level 5, where a type that is merely left out gets level
        // 4. Taking the log here also empties it for the next pass.
        EXPECT_THAT(TakeLog(), ElementsAre("5 Tavrin.CVQObjectScale: " + name + " over length!\n",
                                           "5 Tavrin.CVQObjectRoute: " + name + " over length!\n"));
    }
}

TEST_F(ScaleTest, RouteSettingsTravelInCopiesButNotInXml) {
    // The text is compacted at once and lists the elements in the order of writing, so it can be
    // compared directly with the output at the end.
    const std::string xml = Compact(R"(
        <Route>
          <DeviceID>D-1</DeviceID><RouteNo>2</RouteNo><RouteName>Back</RouteName><MacAddress>00:11</MacAddress>
          <DataFile>route.xml</DataFile><AdditionalConfig>a=b</AdditionalConfig>
        </Route>)");
    const auto route = Read<CVQObjectRoute>(xml);
    std::map<std::string, std::string> settings{{"baud", "9600"}};
    (*route->Configs())["old"] = "1";
    // The getter gives access to the live map, so "old" really was in it. The setter has to drop
    // that entry, because the copy must equal the given settings exactly.
    route->Configs(&settings);
    // The route is handed its own map. A setter that emptied its map before copying from the
    // argument would lose "baud" here.
    route->Configs(route->Configs());
    // In a route this name goes along with copies but is not written, whereas a scale writes it.
    route->CODName("cod");

    const auto copy = New<CVQObjectRoute>(*route);
    EXPECT_EQ(*copy->Configs(), settings);
    EXPECT_STREQ(copy->CODName(), "cod");
    EXPECT_EQ(Written(*copy), xml);
}

TEST_F(ScaleTest, StatusIsWrittenInOrderAndWithoutTextLength) {
    // The names stand in the order of writing. Each one gets its position as its value, so two
    // members mixed up in reading, copying or writing would show.
    const std::string names =
        "DepartmentNo ScaleNo ScaleIP PrinterData LabelPrints BootVersion ApplicationVersion KeyboardVersion "
        "PrinterVersion ChargerVersion BuildDateTime ScaleMask ScaleMac RouterIP RemoteIP DataServer "
        "DataSource ScaleType PluRecords ETRecords GraphicRecords NFRecords FlowRecords LabelRecords "
        "BarcodeRecords TraceInfoRecords PTraceInfoRecords KeyRecords RemotePort DataServerPort SPTimeRecords "
        "SPTimeCapacity SPPluRecords SPPluCapacity CurrentPrintMiles PluCapacity ETCapacity GraphicCapacity "
        "NFCapacity FlowCapacity BarcodeCapacity TraceInfoCapacity PTraceInfoCapacity LabelCapacity "
        "PresetKeyImageMissed PMUVersion LoadcellVersion OSVersion";
    std::string fields;
    int number = 0;
    for (const std::string& name : COsString::Split(names, " ", false, false))
        fields += "<" + name + ">" + std::to_string(++number) + "</" + name + ">";

    // The record goes through a copy before it is written, so a member forgotten in the copy
    // constructor would show up in the output or in the checks below.
    const auto status = New<CVQObjectDeviceStatus>(
        *Read<CVQObjectDeviceStatus>("<DeviceStatus><ETLength>99</ETLength>" + fields + "</DeviceStatus>"));
    EXPECT_EQ(Written(*status), "<DeviceStatus>" + fields + "<DeleteFlag/><ReadOnlyFlag/></DeviceStatus>");
    // KeyRecords is the 28th name and is held as text, while LabelCapacity, the 44th, is a number.
    EXPECT_STREQ(status->KeyRecords(), "28");
    EXPECT_EQ(status->LabelCapacity(), 44);
    // The length was read and copied although it is absent from the output.
    EXPECT_EQ(status->ETLength(), 99);
}

TEST_F(ScaleTest, TimeExecuteAndQuibSurviveReadCopyAndWrite) {
    const auto time = RoundTrip<CVQObjectDeviceTime>(R"(
        <DeviceTime AdjustTime="true">
          <DeviceTime>2024-03-09T10:11:12</DeviceTime><DeleteFlag/><ReadOnlyFlag/>
        </DeviceTime>)");
    EXPECT_EQ(time->DeviceTime().GetValueOrDefault(), At(2024, 3, 9, 10, 11, 12));
    EXPECT_EQ(time->AdjustTime(), true);
    // The record's element and its time share a name: only the depth tells them apart.
    ASSERT_TRUE(time->DeSerializeFromString(R"(
        <DeviceTime>
          <Clock><DeviceTime>2000-01-01T00:00:00</DeviceTime></Clock><AdjustTime>false</AdjustTime>
        </DeviceTime>)"));
    // The inner DeviceTime stands one level too deep, inside Clock, and is not taken. AdjustTime
    // counts only as an attribute, so the element with "false" changes nothing, and both values
    // from the first reading stay.
    EXPECT_EQ(time->DeviceTime().GetValueOrDefault(), At(2024, 3, 9, 10, 11, 12));
    EXPECT_EQ(time->AdjustTime(), true);

    // These two take a data file of any length.
    const std::string name(1500, 'r');
    // 1500 characters are more than the 1024 that a scale or a route accepts for the same element.
    RoundTrip<CVQObjectExecute>("<Execute><DataFile>" + name +
                                "</DataFile><DeleteFlag/><ReadOnlyFlag/></Execute>");
    RoundTrip<CVQObjectQuib>("<Quib><DataFile>a.quib</DataFile><DeleteFlag/><ReadOnlyFlag/></Quib>");
    // An empty data file counts as none and is not written back.
    EXPECT_EQ(Written(*Read<CVQObjectQuib>("<Quib><DataFile></DataFile></Quib>")),
              "<Quib><DeleteFlag/><ReadOnlyFlag/></Quib>");
}

TEST_F(ScaleTest, OnlineCheckTakesTheExactlyNamedDetailsOfTheLastWrapper) {
    const auto check = Read<CVQObjectCheckOnline>(R"(
        <CheckOnline>
          <Details><Detail><Type>1</Type></Detail></Details>
          <details><Detail><Type>2</Type></Detail><detail/><Detail><Status>3</Status></Detail></details>
          <Detail/>
        </CheckOnline>)");
    // The second wrapper replaced the details of the first, so the type 1 is gone. The wrapper may
    // be written as <details>, but <detail/> is not taken, and neither is the Detail outside any
    // wrapper. Parts not given come out as 0.
    EXPECT_EQ(Written(*check), Compact(R"(
        <CheckOnline>
          <Status>0</Status>
          <Details>
            <Detail><Type>2</Type><Status>0</Status></Detail>
            <Detail><Type>0</Type><Status>3</Status></Detail>
          </Details>
          <DeleteFlag/><ReadOnlyFlag/>
        </CheckOnline>)"));

    // Without a wrapper, a new reading keeps the details.
    ASSERT_TRUE(check->DeSerializeFromString("<CheckOnline><Status>4</Status></CheckOnline>"));
    EXPECT_EQ(check->Status(), 4);
    // The details are emptied by a wrapper and not by the start of the record, unlike the scales
    // in their list.
    EXPECT_EQ(check->Details()->size(), 2u);
}

} // namespace
