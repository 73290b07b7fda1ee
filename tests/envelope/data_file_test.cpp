/*
 * Tests the container file that holds records of mixed kinds: reading it whole or by window,
 * counting its entries, copying it and writing it back. The fixture keeps one file object and a
 * temporary folder; ItemFile turns a short layout into XML on disk, and HeldNumbers turns the held
 * items back into digits. Reads and counts act on the records already held, so the order of calls
 * inside a test matters.
 */
#include <tests/support/documents.h>

#include <vqrecords/envelope/data_file.h>
#include <vqrecords/records/items/item.h>
#include <vqrecords/standard/item_std.h>

#include <sstream>

namespace {

/// In the order of their numbers.
constexpr const char* kTags =
    "Scale Item ExtraText Barcode Advertisement ConfigValue Discount DeviceTime HeadingFoot Ingredients "
    "ItemGroup NutritionInformation PresetDefinition Tare Tender User TaxRule PrivateTraceInfo "
    "PublicTraceInfo Category Department Ticket RunningMessage CheckOnline GeneralLabelFormat Password "
    "PromotionRule LabelFormat File Firmware FastTender SpecialPrice PaymentMethod DeviceStatus StoreInfo "
    "BranchText Execute Directory MemberPrice Booth Allergy Quib BarcodeMatch ItemNationalCode "
    "TraceDescription AccessRights MarkUp TicketNo Market Delivery Supplier KACustomer PosTLog MarkDown ";

struct DataFileTest : DocumentTest {
    /// Items whose numbers are the digits of `layout`; a "?" stands for an element that is no record, an "s"
    /// for a scale and a "d" for a delivery.
    std::string ItemFile(const std::string& layout, const std::string& ending = "</Data>") {
        std::string xml = "<Data>";
        for (const char c : layout) {
            if (c == '?')
                xml += "<Other><Item/></Other>";
            else if (c == 's')
                xml += "<Scale><ScaleNo>1</ScaleNo><ConnectParams><NetworkParams/></ConnectParams></Scale>";
            else if (c == 'd')
                xml += "<Delivery><ID>1</ID></Delivery>";
            else
                xml += "<item><PLU>" + std::string(1, c) + "</PLU></item>";
        }
        // Each call reuses the name items.xml, so a path from an earlier call then leads to the
        // newest layout.
        return folder.Write("items.xml", xml + ending);
    }

    std::string HeldNumbers() const {
        std::string numbers;
        // The cast to a reference throws for a record that is not an item, so this fits only
        // windows of items.
        for (const CVQObjectData* record : *file->Data())
            numbers += std::to_string(dynamic_cast<const CVQObjectItem&>(*record).PluNo());
        return numbers;
    }

    TemporaryFolder folder;
    vq::Owned<CVQObjectDatas> file = New<CVQObjectDatas>();
};

TEST_F(DataFileTest, EveryKindIsReadCountedPagedCopiedAndWrittenBack) {
    std::string xml = "<Data>";
    std::istringstream tags(kTags);
    for (std::string tag; tags >> tag;)
        xml += "<" + tag + "><CWANID>" + tag + "</CWANID></" + tag + ">";
    ASSERT_TRUE(file->DeSerializeFromString(xml + "</Data>"));
    const std::string path = folder.Path("all.xml");
    ASSERT_TRUE(file->SerializeToFile(path.c_str()));
    const std::string written = Written(*file);
    EXPECT_EQ(Written(*New<CVQObjectDatas>(*file)), written);

    EXPECT_EQ(file->ReadDataCount(path.c_str()), 54);
    tags = std::istringstream(kTags);
    std::uint32_t position = 0;
    for (std::string tag; tags >> tag; ++position) {
        // The position serves both as the start of the window and as the expected kind, so kTags
        // must keep the order of EDataType: Scale is 0, Item 1 and Tare 13.
        ASSERT_TRUE(file->DeSerializeFromFilePiece(path.c_str(), position, 1));
        ASSERT_EQ(file->Data()->size(), 1u);
        const CVQObjectData& record = *file->Data()->front();
        EXPECT_EQ(record.DataType(), static_cast<EDataType>(position));
        EXPECT_EQ(dynamic_cast<const CVQXmlObject&>(record).Tag(), tag);
        // Access rights are the one kind without a tail.
        EXPECT_STREQ(record.CWANID(), tag == "AccessRights" ? nullptr : tag.c_str());
    }
    ASSERT_TRUE(file->DeSerializeFromFile(path.c_str()));
    EXPECT_EQ(Written(*file), written);
}

TEST_F(DataFileTest, Windows) {
    // Start counts from zero and includes elements that are no records, while count takes only
    // records. In "0?23?56" from 2, the 2 and 3 are held, the "?" at position 4 is passed over and
    // the 5 completes the three. A start past the end succeeds and holds nothing. Count 0 gives
    // the first record from 0 but none from 2. With UINT32_MAX from 7, start plus count would wrap
    // to 6 in 32 bits.
    const struct {
        const char* layout;
        std::uint32_t start, count;
        const char* held;
    } cases[] = {
        {"0123456789", 3, 4, "3456"}, {"0123456789", 8, 5, "89"}, {"0123456789", 12, 1, ""},
        {"0123456789", 0, 0, "0"},    {"0123456789", 2, 0, ""},   {"0123456789", 7, UINT32_MAX, "789"},
        {"0?23?56", 2, 3, "235"},     {"sd23", 2, 2, "23"},       {"0s2d4", 4, 1, "4"},
    };
    for (const auto& [layout, start, count, held] : cases) {
        EXPECT_TRUE(file->DeSerializeFromFilePiece(ItemFile(layout).c_str(), start, count));
        EXPECT_EQ(HeldNumbers(), held) << start << ", " << count;
    }
    // Asking for the rest of a file makes no room for four billion records.
    EXPECT_LT(file->Data()->capacity(), 1u << 16);

    const std::string path = ItemFile("0?23?56s");
    // Counting takes in the foreign elements and the scale, gives the same answer twice and drops
    // the records held before.
    EXPECT_EQ(file->ReadDataCount(path.c_str()), 8);
    EXPECT_EQ(file->ReadDataCount(path.c_str()), 8);
    EXPECT_EQ(HeldNumbers(), "");
}

TEST_F(DataFileTest, BrokenFileIsReadOnlyAsFarAsNeeded) {
    const std::string path = ItemFile("012", "<Item><PLU>x</PLU>");
    EXPECT_EQ(file->ReadDataCount(path.c_str()), -99999);
    EXPECT_EQ(HeldNumbers(), "");
    // Skipping to position 5 runs into the broken item at 3, while the window from 1 to 2 is
    // complete before the parser gets there.
    EXPECT_FALSE(file->DeSerializeFromFilePiece(path.c_str(), 5, 1));
    EXPECT_EQ(HeldNumbers(), "");
    EXPECT_TRUE(file->DeSerializeFromFilePiece(path.c_str(), 1, 2));
    EXPECT_EQ(HeldNumbers(), "12");
    EXPECT_TRUE(file->DeSerializeFromFile(ItemFile("345").c_str()));
    EXPECT_EQ(HeldNumbers(), "345");
}

TEST_F(DataFileTest, AnotherRootLeavesTheHeldRecords) {
    ASSERT_TRUE(file->DeSerializeFromFile(ItemFile("9").c_str()));
    const std::string path =
        folder.Write("more.xml", "<More><Item/><Other/><Item><PLU>2</PLU></Item></More>");
    // A root other than Data does not clear the held records, so the 9 stays and the window adds
    // the item at position 2.
    EXPECT_EQ(file->ReadDataCount(path.c_str()), 3);
    EXPECT_TRUE(file->DeSerializeFromFilePiece(path.c_str(), 2, 5));
    EXPECT_EQ(HeldNumbers(), "92");
}

/// A directory tree and a menu tree whose innermost elements stand at this depth of the file.
std::string DeepFile(int depth) {
    // Data stands at depth 1, the outer Directory and AccessRights at 2. For depth 4 the loop runs
    // twice: two nested directories put the inner flags at 4, and one extra MenuNode puts the
    // innermost node at 4. The flags are spelled out because the written form has them, so both
    // texts can be compared directly.
    std::string directories, menus = "<MenuNode/>";
    for (int level = 3; level <= depth; ++level) {
        directories = "<Directory>" + directories + "<DeleteFlag/><ReadOnlyFlag/></Directory>";
        menus = level == depth ? menus : "<MenuNode>" + menus + "</MenuNode>";
    }
    return "<Data>" + directories + "<AccessRights>" + menus + "</AccessRights></Data>";
}

TEST_F(DataFileTest, TreesAtTheDepthLimitSurviveAndDeeperOnesAreRefused) {
    const std::string xml = DeepFile(256);
    ASSERT_TRUE(file->DeSerializeFromString(xml));
    EXPECT_EQ(Written(*New<CVQObjectDatas>(*file)), xml);

    const std::string deeper = folder.Write("deeper.xml", DeepFile(257));
    EXPECT_EQ(file->ReadDataCount(deeper.c_str()), -99999);
    // The limit also holds for a record in front of the window: the directory at position 0 is
    // already too deep.
    EXPECT_FALSE(file->DeSerializeFromFilePiece(deeper.c_str(), 1, 1));
    EXPECT_THAT(sax.ErrorMsg(), HasSubstr("deeper than 256"));
    EXPECT_THAT(*file->Data(), IsEmpty());

    const std::string path = folder.Write("deep.xml", xml);
    EXPECT_TRUE(file->DeSerializeFromFilePiece(path.c_str(), 1, 1));
    ASSERT_EQ(file->Data()->size(), 1u);
    EXPECT_EQ(file->Data()->front()->DataType(), EDataType::AccessRights);
}

TEST_F(DataFileTest, RecordsThatDoNotFitTheirKindAreLeftOut) {
    auto& records = *file->Data();
    // The kinds in kTags run from 0 to 53, so 60 and -1 match none. Append returns the stored
    // record, which lets its kind be changed in place.
    vq::Append(records, New<CVQObjectTare>()).DataType(EDataType{60});
    vq::Append(records, New<CVQObjectTare>()).DataType(EDataType{-1});
    records.push_back(nullptr);
    EXPECT_EQ(Written(*file), "<Data/>");

    // A tare that claims to be an Item and a bare base object do not fit the kind they name, so
    // just the last tare is written and copied.
    vq::Append(records, New<CVQObjectTare>()).DataType(EDataType::Item);
    vq::Append(records, vq::Make<CVQObjectData>());
    vq::Append(records, New<CVQObjectTare>());
    EXPECT_EQ(Written(*file, false), "<Data><Tare><ID/><DeleteFlag/><ReadOnlyFlag/></Tare></Data>");
    EXPECT_THAT(sax.ErrorMsg(), HasSubstr("Item"));
    EXPECT_EQ(New<CVQObjectDatas>(*file)->Data()->size(), 1u);
    EXPECT_THAT(TakeLog(), ElementsAre(testing::StartsWith("4 Tavrin.CVQObjectDatas: "), HasSubstr("Scale")));
}

TEST_F(DataFileTest, WireFormIsWrittenNativelyAndStaysAsItIs) {
    const auto item = Read<CVQObjectItem>(
        "<Item><StaggerPrices><StaggerPrice Condition='5'/><StaggerPrice Condition='2'/></StaggerPrices></Item>");
    const auto& held = vq::Append(*file->Data(), vq::Make<VQOltrin::CItem_STD>(*item));
    // Writing puts the conditions in rising order, 2 before 5, in the output only; the held record
    // keeps 5 first.
    EXPECT_THAT(Written(*file), HasSubstr(R"(<StaggerPrice Condition="2"/><StaggerPrice Condition="5"/>)"));
    EXPECT_EQ(held.StaggerPrices()->front()->Condition(), 5);
}

} // namespace
