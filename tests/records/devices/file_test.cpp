/*
 * Checks how file, directory and firmware records are read, copied and written, and where reading
 * stops. RoundTrip, Read and Refuse take XML text, and after a refusal the parser's own message is
 * looked up in the fixture's sax. A type without a known text costs only that value and a log
 * line, while a malformed number or boolean, or too deep a tree, refuses the whole document. The
 * last test sends a large firmware through a real file to show that no byte of its content
 * changes.
 */
#include <tests/support/documents.h>

#include <vqrecords/records/devices/directory.h>
#include <vqrecords/records/devices/file.h>
#include <vqrecords/records/devices/firmware.h>

namespace {

using DeviceFileTest = DocumentTest;

/// Directories within each other. Their flags stand one level deeper still.
std::string Tree(int directories) {
    // The tree grows from the inside out, each pass wrapping what is there. The flags follow the
    // nested directory because that is the order of writing, which a round trip needs to give the
    // same text. Tree(1) is one directory with its two flags, and Tree(0) is an empty string.
    std::string xml;
    for (int i = 0; i < directories; ++i)
        xml = "<Directory>" + xml + "<DeleteFlag/><ReadOnlyFlag/></Directory>";
    return xml;
}

TEST_F(DeviceFileTest, FileSurvivesReadCopyAndWrite) {
    const auto file = RoundTrip<CVQObjectFile>(R"(
        <File>
          <FileType>Conf</FileType><Name>a.cfg</Name><FileContent>QUJD</FileContent><DataFile>b.cfg</DataFile>
          <DeleteFlag/><ReadOnlyFlag/>
        </File>)");
    // Pins the number behind "Conf", so reordering the enum shows up here.
    EXPECT_EQ(file->FileType(), EFileType(4));
    EXPECT_STREQ(file->FileName(), "a.cfg");
}

TEST_F(DeviceFileTest, FileTypesOutsideTheTableAreLoggedAndLeftOut) {
    const auto file = Read<CVQObjectFile>(R"(
        <File><FileType>Config</FileType><Name/><Encoding>base64</Encoding><DataFile>a.cfg</DataFile></File>)");
    EXPECT_FALSE(file->FileType().HasValue());
    EXPECT_THAT(file->ErrorMsg(), HasSubstr("(text):2:"));
    // A type without any value would be written as <FileType/>. One with a value outside the
    // table, such as 9, drops the element altogether and is logged.
    file->FileType(EFileType(9));
    // The encoding does not appear in the XML even when it is set, and an empty name is left out
    // too.
    file->Encoding(EEncoding::Base64);
    EXPECT_EQ(Written(*file), "<File><DataFile>a.cfg</DataFile><DeleteFlag/><ReadOnlyFlag/></File>");
    EXPECT_THAT(TakeLog(),
                ElementsAre("4 Tavrin.CVQObjectFile: FileType in File can not be realized: Config\n",
                            "4 Tavrin.CVQObjectFile: FileType in File is not valid: 9!\n"));
}

TEST_F(DeviceFileTest, DirectoryTakesAnyOtherElementAsAFileAndWritesDirectoriesFirst) {
    // The first reading leaves one nameless file and one nameless directory behind. Neither shows
    // up in the later output, which proves that a new reading replaces both lists.
    const auto listing = Read<CVQObjectDirectoryInfo>("<Directory><File/><Directory/></Directory>");
    ASSERT_TRUE(listing->DeSerializeFromString(R"(
        <Listing Name="root">
          <File Name="a" Size="12" CRC="0F"/>
          <cwanid>W</cwanid>
          <Directory Name="sub"><Link Name="b"/></Directory>
          <DataFile>ignored</DataFile>
        </Listing>)"));
    // The bare <File/> is the DataFile element: its name does not matter, it counts as a file and
    // its text is dropped. Link becomes a File in the same way, while cwanid is recognised in any
    // case and is no file. Attributes come out in a fixed order, CRC before Size, however they
    // were read.
    EXPECT_EQ(Written(*listing), Compact(R"(
        <Directory Name="root">
          <Directory Name="sub"><File Name="b"/><DeleteFlag/><ReadOnlyFlag/></Directory>
          <File Name="a" CRC="0F" Size="12"/>
          <File/>
          <CWANID>W</CWANID><DeleteFlag/><ReadOnlyFlag/>
        </Directory>)"));
    Refuse<CVQObjectDirectoryInfo>(R"(<Directory><File Size="big"/></Directory>)");
}

TEST_F(DeviceFileTest, TreeAtTheDepthLimitSurvivesAndADeeperOneIsRefused) {
    // With 255 directories the innermost flags stand at depth 256, which is just allowed. One more
    // directory puts them at 257.
    RoundTrip<CVQObjectDirectoryInfo>(Tree(255));
    Refuse<CVQObjectDirectoryInfo>(Tree(256));
    EXPECT_THAT(sax.ErrorMsg(), HasSubstr("deeper than 256"));
}

TEST_F(DeviceFileTest, FirmwareIsWrittenWithItsContentOrItsDataFile) {
    const auto firmware = RoundTrip<CVQObjectFirmware>(R"(
        <Firmware>QUJD<FileFormat>1</FileFormat><RestoreInit>true</RestoreInit><FileHandling>2</FileHandling>
          <CheckImageVersion>false</CheckImageVersion><RefreshTwice/><SyncDeviceTime>true</SyncDeviceTime>
          <ClearData>false</ClearData><CountryCode>49</CountryCode><CountryName>Germany</CountryName>
          <GeoCode>20</GeoCode><LanguageDisplay>de</LanguageDisplay><LanguagePrint>en</LanguagePrint>
          <FilterFiles><File>a</File><File>b</File></FilterFiles>
          <DeleteFlag/><ReadOnlyFlag/>
        </Firmware>)");
    EXPECT_STREQ(firmware->FileContent(), "QUJD");

    // Once a data file is named, it is written in place of the content. The content itself stays
    // in the record, as the check after the next reading shows.
    firmware->DataFile("image.bin");
    EXPECT_THAT(Written(*firmware),
                testing::StartsWith("<Firmware><DataFile>image.bin</DataFile><FileFormat>"));

    // Only the names inside the wrapper count, and a new wrapper replaces them.
    ASSERT_TRUE(firmware->DeSerializeFromString(
        "<Firmware><File>stray</File><filterfiles><File>c</File></filterfiles></Firmware>"));
    EXPECT_THAT(Written(*firmware), HasSubstr("<FilterFiles><File>c</File></FilterFiles>"));
    // That reading had no text directly inside Firmware, so the earlier content was kept.
    EXPECT_STREQ(firmware->FileContent(), "QUJD");
    Refuse<CVQObjectFirmware>("<Firmware><ClearData>maybe</ClearData></Firmware>");
}

TEST_F(DeviceFileTest, LargeFirmwareSurvivesByteForByte) {
    const std::string line(76, 'Q');
    // White space at both ends shows whether reading trims the content.
    std::string content = "\n  ";
    // Each pass adds 238 bytes, so the content ends at most 237 bytes above 24,000,000. An XML
    // parser turns a raw "\r\n" or a lone "\r" into "\n", and "<", "&" and "]]>" cannot stand in
    // text as they are. The content comes back unchanged only if the writer escapes all of these.
    while (content.size() < 24'000'000)
        content += line + "\r\n" + line + "\n" + line + "<&]]>\t\r";
    content += "\n";
    const auto sent = New<CVQObjectFirmware>();
    sent->FileContent(content.c_str());

    const TemporaryFolder folder;
    const std::string path = folder.Path("firmware.xml");
    const auto received = New<CVQObjectFirmware>();
    ASSERT_TRUE(sent->SerializeToFile(path.c_str()));
    ASSERT_TRUE(received->DeSerializeFromFile(path.c_str()));
    // This has to be an ASSERT: comparing a std::string with a null pointer below would be
    // undefined behaviour.
    ASSERT_NE(received->FileContent(), nullptr);
    EXPECT_TRUE(content == received->FileContent()); // EXPECT_EQ would print all of it.
}

} // namespace
