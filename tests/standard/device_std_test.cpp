/*
 * Reads short XML elements into device status, file, directory and firmware records, then checks
 * their fields, the log and the text they write back. Read parses into a new object, New copies or
 * converts one, and Written gives its XML. What a test sets after reading, such as a format or an
 * enum value, steers the next write, so the order of calls matters. TakeLog hands over the
 * messages gathered by reading and writing together.
 */
#include <tests/support/documents.h>

#include <vqrecords/standard/device_status_std.h>
#include <vqrecords/standard/file_std.h>

using namespace VQOltrin;

namespace {

using DeviceWireTest = DocumentTest;

// Case does not matter, and the application words may stand among others: "Printer Application 2"
// counts as the application, while "printer" alone is the printer.
TEST_F(DeviceWireTest, ModuleKindChoosesTheVersionField) {
    const std::pair<std::string, std::string> cases[] = {
        {"main", "ApplicationVersion"},
        {"Printer Application 2", "ApplicationVersion"},
        {"new KETRAV 4", "ApplicationVersion"},
        {"Keyboard", "KeyboardVersion"},
        {"printer", "PrinterVersion"},
        {"Charger", "ChargerVersion"},
        {"PMU", "PMUVersion"},
        {"Loadcell", "LoadcellVersion"},
        {"BootMon", "BootVersion"},
        {"OSVersion", "OSVersion"},
    };
    for (const auto& [kind, field] : cases) {
        // The version stands before the kind here, so it has to be kept until the Type is known.
        const auto status =
            Read<CDeviceStatus_STD>("<ModuleInformation SoftwareVersion='2.1' Type='" + kind + "'/>");
        // The status is turned into the native record first, because the wire form writes an empty
        // element whatever it holds.
        EXPECT_THAT(Written(*New<CVQObjectDeviceStatus>(*status)), HasSubstr("<" + field + ">2.1<")) << kind;
    }
}

TEST_F(DeviceWireTest, UnknownOrIncompleteModulesFillNothing) {
    // KETRAV counts as a word of its own, so "Ketrav2" is no known kind, and neither its version
    // nor the DeviceNo line in its text is taken.
    const auto status = Read<CDeviceStatus_STD>(
        "<ModuleInformation Type='Ketrav2' SoftwareVersion='1'>DeviceNo = 3\n</ModuleInformation>");
    // A second document goes into the same object: its kind is known but has no version, and the
    // "1" of the first element must not be paired with it.
    ASSERT_TRUE(status->DeSerializeFromString("<ModuleInformation Type='Printer'/>"));
    EXPECT_EQ(Written(*New<CVQObjectDeviceStatus>(*status)), Written(*New<CVQObjectDeviceStatus>()));
}

// The kind and version of a module pair up while one element is read; a copy takes neither.
TEST_F(DeviceWireTest, ACopyStartsWithoutTheAttributesReadSoFar) {
    const auto status = Read<CDeviceStatus_STD>("<Modules Type='Printer'/>");
    const auto copy = New<CDeviceStatus_STD>(*status);
    ASSERT_TRUE(copy->DeSerializeFromString("<Modules SoftwareVersion='2.1'/>"));
    EXPECT_EQ(copy->PrinterVersion(), nullptr);
    // The original still holds "Printer" from the first document, so a version alone completes the
    // pair.
    ASSERT_TRUE(status->DeSerializeFromString("<Modules SoftwareVersion='2.1'/>"));
    EXPECT_STREQ(status->PrinterVersion(), "2.1");
}

TEST_F(DeviceWireTest, ApplicationReportIsReadToItsLastLineAndNeverWritten) {
    // The text is read line by line as name and value. Blanks and the carriage return around "12"
    // are trimmed, and the last line counts although no line break ends it.
    const auto status = Read<CDeviceStatus_STD>(
        "<ModuleInformation Type='Main' SoftwareVersion='7'>DeviceType = Orrin\nDeviceNo =  12 \r\n"
        "department = 4\nIPAdr = 10.0.0.5\nMACAddress = 00:11\nIPMask = 255.0.0.0\nPrinted counts = 9\n"
        "Current printed lines(cm) = 12399\nPrinted length(cm) = 77</ModuleInformation>");
    EXPECT_STREQ(status->ApplicationVersion(), "7");
    EXPECT_STREQ(status->ScaleType(), "Orrin");
    EXPECT_STREQ(status->ScaleNo(), "12");
    // The line "department = 4" is not taken; the field is empty rather than null.
    EXPECT_STREQ(status->DepartmentNo(), "");
    EXPECT_STREQ(status->ScaleIP(), "10.0.0.5");
    EXPECT_STREQ(status->ScaleMac(), "00:11");
    EXPECT_STREQ(status->ScaleMask(), "255.0.0.0");
    EXPECT_STREQ(status->LabelPrints(), "9");
    // Both lines are joined without a separator.
    EXPECT_STREQ(status->PrinterData(), "Current printed lines(cm) = 12399Printed length(cm) = 77");
    // 12399 divided by 100 is 123.99, and the fraction is cut.
    EXPECT_EQ(status->CurrentPrintMiles(), 123);
    EXPECT_EQ(Written(*status), "<ModuleInformation/>");
}

TEST_F(DeviceWireTest, FormatChoosesWhatIsWrittenOfAFile) {
    // Reading under Delete still fills everything, including content that Delete does not write.
    // The empty lower-case datafile leaves "b" in place.
    const auto file = Read<CFile_STD>(
        "<File FileType='config' Encoding='BASE64' Name='a.cfg'>QUJD<DataFile>b</DataFile><datafile/></File>",
        EDataAction::Delete);
    // From Write downwards each format drops more: Read omits the content, Delete also the
    // encoding, ReadDir and Execute the type, and UpdateTrace even the name.
    const std::pair<EDataAction, const char*> cases[] = {
        {EDataAction::Write, R"(<File FileType="Config" encoding="base64" Name="A.CFG">QUJD</File>)"},
        {EDataAction::Read, R"(<File FileType="Config" encoding="base64" Name="A.CFG"/>)"},
        {EDataAction::Delete, R"(<File FileType="Config" Name="A.CFG"/>)"},
        {EDataAction::ReadDir, R"(<File Name="A.CFG"/>)"},
        {EDataAction::Execute, R"(<File Name="A.CFG"/>)"},
        {EDataAction::UpdateTrace, "<File/>"},
    };
    for (const auto& [format, xml] : cases) {
        file->Format(format);
        // A copy is written, so it must carry the format along; the upper-case name does not reach
        // the original.
        EXPECT_EQ(Written(*New<CFile_STD>(*file)), xml);
    }
    EXPECT_STREQ(file->FileName(), "a.cfg");
    EXPECT_STREQ(file->DataFile(), "b");
}

TEST_F(DeviceWireTest, UnknownAndBadFileTypes) {
    const auto file = RoundTrip<CFile_STD>(R"(<File FileType="unknown"/>)", EDataAction::Write);
    // Read writes known types, as the test above shows, but leaves "unknown" out.
    EXPECT_EQ(Written(*New<CFile_STD>(*file, EDataAction::Read)), "<File/>");

    ASSERT_TRUE(file->DeSerializeFromString("<File FileType='Conf' encoding='hex'/>"));
    // Neither number has a text, so writing omits both attributes and logs them after the two
    // messages from reading.
    file->FileType(EFileType(9));
    file->Encoding(EEncoding(2));
    EXPECT_EQ(Written(*file), "<File/>");
    EXPECT_THAT(TakeLog(),
                ElementsAre("4 ScaleCorvask.CFile_STD: FileType in File can not be realized: Conf\n",
                            "4 ScaleCorvask.CFile_STD: Encoding in File can not be realized: hex\n",
                            "4 ScaleCorvask.CFile_STD: FileType in File is not valid: 9!\n",
                            "4 ScaleCorvask.CFile_STD: encoding in File is not valid: 2!\n"));
    EXPECT_STREQ(file->ErrorMsg(), "");
}

TEST_F(DeviceWireTest, ListingIsReadWholeAndWrittenAsItsName) {
    const auto listing = Read<CDirectoryInfo_STD>(R"(
        <FileInformation Name="fonts">
          <File Name="a" Size="1"/><Entry Name="b"/><Directory Name="old"/><CWANID>W</CWANID>
        </FileInformation>)");
    // File and Entry elements both become files, in document order.
    ASSERT_EQ(listing->Files()->size(), 2u);
    EXPECT_STREQ(listing->Files()->back()->FileName(), "b");
    EXPECT_STREQ(listing->Directories()->at(0)->DirName(), "old");
    EXPECT_EQ(listing->CWANID(), nullptr);
    EXPECT_EQ(Written(*listing), R"(<File Name="fonts"/>)");
}

TEST_F(DeviceWireTest, FirmwareTravelsAsItsContentAlone) {
    const auto firmware = Read<CFirmware_STD>("<Firmware>QUJD<FileFormat>x</FileFormat></Firmware>");
    firmware->DataFile("image.bin");
    EXPECT_EQ(Written(*firmware), "<Firmware>QUJD</Firmware>");
}

// A scale's image is sent whole: tens of megabytes of base64 in one text, through a file both ways.
TEST_F(DeviceWireTest, FirmwareOfTensOfMegabytesSurvivesByteForByte) {
    const std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string content;
    // Lines are 78 characters with their break. Since 31 and 64 share no factor, the pattern
    // repeats only after 64 lines, so a lost or swapped line shows up.
    for (std::size_t line = 0; content.size() < (24u << 20); ++line) {
        for (std::size_t i = 0; i < 76; ++i)
            content += digits[(line * 31 + i * 7) % digits.size()];
        // An XML parser turns a raw CR LF into a single LF, so the carriage returns have to be
        // escaped on writing to come back.
        content += "\r\n";
    }
    content += "QUI=";

    const TemporaryFolder folder;
    const std::string path = folder.Path("image.xml");
    const auto firmware = New<CFirmware_STD>();
    firmware->FileContent(content.c_str());
    ASSERT_TRUE(firmware->SerializeToFile(path.c_str()));

    const auto received = New<CFirmware_STD>();
    ASSERT_TRUE(received->DeSerializeFromFile(path.c_str())) << sax.ErrorMsg();
    ASSERT_NE(received->FileContent(), nullptr);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both texts. The null check
    // before it is needed because a string must not be compared with a null pointer.
    EXPECT_TRUE(received->FileContent() == content);
}

} // namespace
