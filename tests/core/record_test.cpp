/*
 * Tests the value rules of single records: nullable numbers, texts, enumeration converters,
 * setters, copies and reading over a filled record. New builds a record, Read builds one from XML,
 * Written turns one back into XML and TakeLog yields the lines logged. Many tests change or
 * destroy the source after a set or a copy and only then look at the result, so memory that is
 * still shared shows up.
 */
#include <tests/support/documents.h>

#include <vqrecords/records/items/item.h>
#include <vqrecords/records/items/tax_rule.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

using RecordTest = DocumentTest;

// The literal 0 also converts to a null pointer, so the assignment must settle on the number. Once
// emptied, the value still equals 0, so only HasValue or a comparison with nullptr tells absent
// from zero.
TEST_F(RecordTest, ZeroIsANumberAndOnlyANullPointerEmpties) {
    CNullable<double> price;
    price = 0;
    EXPECT_TRUE(price.HasValue() && price == 0 && price != nullptr);
    price = 2.5;
    EXPECT_THROW(price = static_cast<void*>(&price), char*);
    EXPECT_EQ(price, 2.5);
    price = nullptr;
    EXPECT_TRUE(price == nullptr && price == 0);

    _STSystemTime wednesday = At(2024, 1, 31);
    wednesday.DayOfWeek = 3;
    EXPECT_EQ(wednesday, At(2024, 1, 31));
    EXPECT_LT(wednesday, At(2024, 2, 1));
}

// A host may make its own constants, which are then set before any code runs.
constexpr CNullable<double> kTare(1.5);
static_assert(kTare.HasValue() && kTare == 1.5 && !CNullable<double>().HasValue());

TEST_F(RecordTest, EveryNumberWithDecimalsIsAValueEvenNotANumber) {
    const auto bitsOf = [](double value) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    };
    // Quiet and signalling NaNs of both signs and several payloads, and the zero with a sign.
    for (const std::uint64_t bits :
         {0x7ff8'0000'0000'0000ULL, 0xfff8'0000'0000'0001ULL, 0x7ff0'0000'0000'0001ULL,
          0x7ff4'6e75'6c6c'0000ULL, 0xfff4'6e75'6c6c'0000ULL, 0x7fff'ffff'ffff'ffffULL,
          0x8000'0000'0000'0000ULL}) {
        double number = 0;
        std::memcpy(&number, &bits, sizeof number);
        CNullable<double> assigned;
        assigned = number;
        const CNullable<double> constructed(number);
        for (const CNullable<double>& value : {assigned, constructed}) {
            EXPECT_TRUE(value.HasValue() && value != nullptr) << std::hex << bits;
            // A NaN never equals itself, so only its being a NaN is compared, and its payload may
            // change.
            EXPECT_EQ(std::isnan(value.GetValueOrDefault()), std::isnan(number)) << std::hex << bits;
            if (!std::isnan(number)) {
                // Compared by bits, because -0.0 == 0.0 would hide a lost sign.
                EXPECT_EQ(bitsOf(value), bits);
            }
        }
    }
    CNullable<double> absent = std::numeric_limits<double>::quiet_NaN();
    absent = nullptr;
    EXPECT_TRUE(absent == nullptr && bitsOf(absent) == 0 && bitsOf(CNullable<double>()) == 0);
}

TEST_F(RecordTest, TextsOfEveryLengthAreTheRecordsOwn) {
    const auto rule = New<CVQObjectTaxRule>();
    for (const std::string text : {"", "7", "123456", "1234567", "a name longer than a pointer"}) {
        std::string source = text;
        rule->TaxRuleName(source.c_str());
        // Overwrites the caller's buffer; a record that had kept the pointer would now show
        // question marks.
        source.assign(source.size(), '?');
        ASSERT_NE(rule->TaxRuleName(), nullptr);
        EXPECT_EQ(std::string(rule->TaxRuleName()), text);
        EXPECT_THAT(Written(*rule), HasSubstr(text.empty() ? "<Name/>" : "<Name>" + text + "</Name>"));

        const auto copy = New<CVQObjectTaxRule>(*rule);
        // An empty text has only its terminator to overwrite, so it is left alone; "7" becomes "!"
        // and "123456" becomes "!23456", in the copy only.
        if (!text.empty())
            copy->TaxRuleName()[0] = '!';
        EXPECT_EQ(std::string(rule->TaxRuleName()), text);
        EXPECT_EQ(std::string(copy->TaxRuleName()), text.empty() ? "" : "!" + text.substr(1));
    }

    // Set from a part of itself: long to short, short to shorter, and short to long by way of a copy.
    rule->TaxRuleName("0123456789");
    // The argument points into the very text being replaced, so the setter must not free it before
    // the new text is taken: "0123456789" + 5 gives "56789".
    rule->TaxRuleName(rule->TaxRuleName() + 5);
    EXPECT_STREQ(rule->TaxRuleName(), "56789");
    rule->TaxRuleName(rule->TaxRuleName() + 2);
    EXPECT_STREQ(rule->TaxRuleName(), "789");
    rule->TaxRuleName((std::string(rule->TaxRuleName()) + "0123456").c_str());
    EXPECT_STREQ(rule->TaxRuleName(), "7890123456");
    rule->TaxRuleName(nullptr);
    EXPECT_EQ(rule->TaxRuleName(), nullptr);

    const auto read = Read<CVQObjectTaxRule>("<TaxRule><Name>123456</Name></TaxRule>");
    ASSERT_TRUE(read->DeSerializeFromString("<TaxRule><Name>1234567</Name></TaxRule>"));
    EXPECT_STREQ(read->TaxRuleName(), "1234567");
    ASSERT_TRUE(read->DeSerializeFromString("<TaxRule><Name>12</Name></TaxRule>"));
    EXPECT_STREQ(read->TaxRuleName(), "12");
}

TEST_F(RecordTest, ConvertersHaveThreeShapes) {
    char* text = nullptr;
    EXPECT_TRUE(UnitOfMeasureToString(EUnitOfMeasure::QuarterLBR, text));
    EXPECT_STREQ(text, "1/4LBR");
    EXPECT_FALSE(UnitOfMeasureToString(EUnitOfMeasure{8}, text) || text);

    auto plain = EUnitOfPluDateOffset::Hour;
    // A plain enumeration has no empty state, so a failed conversion leaves it alone, while the
    // nullable form below is emptied.
    EXPECT_FALSE(StringToUnitOfPluDateOffset("day", plain));
    EXPECT_EQ(plain, EUnitOfPluDateOffset::Hour);
    CNullable<EUnitOfPluDateOffset> unit;
    EXPECT_TRUE(ParseUnitOfPluDateOffset("DAY", unit) && unit.HasValue());
    EXPECT_FALSE(ParseUnitOfPluDateOffset(nullptr, unit) || unit.HasValue());
}

TEST_F(RecordTest, SettersKeepTheirOwnContentAndCopiesStandAlone) {
    auto item = Read<CVQObjectItem>(
        "<Item><TraceInfoID>T-1</TraceInfoID><Tares><TareID>3</TareID></Tares>"
        "<Images><Image>a</Image></Images><Taxes><TaxRuleID>1</TaxRuleID></Taxes></Item>");
    item->TraceInfoID(item->TraceInfoID() + 2);
    item->Tares(item->Tares());
    // The null entry is dropped. The other is the item's own image, so the setter must not delete
    // the old images before it has taken this one.
    const std::vector<CVQObjectPluImage*> sameImage = {nullptr, item->Images()->at(0)};
    item->Images(&sameImage);
    item->Images(item->Images());
    // Null empties the list but leaves the list itself in place, since Taxes() of the copy is
    // dereferenced below.
    item->Taxes(nullptr);
    item->DataType(EDataType::Tare);

    const auto copy = New<CVQObjectItem>(*item);
    // From here on, a child or text shared with the original would dangle.
    item.reset();
    EXPECT_STREQ(copy->TraceInfoID(), "1");
    EXPECT_EQ(copy->Tares()->TareIDs()->at(0)->TareID(), 3);
    ASSERT_EQ(copy->Images()->size(), 1u);
    EXPECT_STREQ(copy->Images()->at(0)->ImageID(), "a");
    EXPECT_THAT(*copy->Taxes(), IsEmpty());
    EXPECT_EQ(copy->DataType(), EDataType::Tare);
    EXPECT_STREQ(copy->LocalStoreID(), "0");
    EXPECT_FALSE(copy->Tares()->OnSerialize()) << "children are bound to no writer";
    EXPECT_EQ(CVQObjectItem::CreateInstance(item.get(), &sax), nullptr);
}

TEST_F(RecordTest, ReadingReplacesOnlyWhatTheDocumentHolds) {
    const auto item = Read<CVQObjectItem>("<item><plu>1</plu><FixedQuantity>2</FixedQuantity>"
                                          "<Taxes><TaxRuleID>3</TaxRuleID></Taxes>"
                                          "<Barcodes><BarcodeID>4</BarcodeID></Barcodes></item>");
    EXPECT_FALSE(item->DeSerializeFromString("<Item><ItemPrices><ItemPrice Index='x'/></ItemPrices></Item>"));
    EXPECT_STREQ(item->ErrorMsg(), "");
    // Barcodes is replaced as a whole, and a TaxRuleID inside it does not count: 4 becomes 5 while
    // Taxes keeps 3. The PLU and BarcodeID inside the unknown Other are ignored, so PluNo stays 1.
    ASSERT_TRUE(item->DeSerializeFromString(
        "<Item><Barcodes><BarcodeID>5</BarcodeID><TaxRuleID>6</TaxRuleID></Barcodes>"
        "<Other><PLU>7</PLU><BarcodeID>8</BarcodeID><FixedQuantity/></Other></Item>"));
    EXPECT_EQ(item->PluNo(), 1);
    EXPECT_THAT(*item->FixedQuantity(), IsEmpty());
    EXPECT_THAT(*item->Taxes(), ElementsAre(3));
    EXPECT_THAT(*item->Barcodes(), ElementsAre(5));
}

TEST_F(RecordTest, EnumerationFailuresAreLoggedUnderTheInstanceTag) {
    // The tag comes from a temporary string that dies at the end of this statement, so the record
    // must hold its own text, and so must the copy once source is gone.
    auto source = New<CVQObjectPluPrice>(std::string("Offer").c_str());
    const auto price = New<CVQObjectPluPrice>(*source);
    source.reset();
    price->Currency(ECurrency::EUR);
    // A content of %s shows that messages take it as plain text and not as a format. The read
    // still succeeds, but the EUR held before is emptied.
    ASSERT_TRUE(price->DeSerializeFromString("<ItemPrice Currency='%s'>2</ItemPrice>"));
    EXPECT_FALSE(price->Currency().HasValue());
    EXPECT_STREQ(price->ErrorMsg(), "Currency in Offer can not be gained, content = %s");

    price->Currency(ECurrency{6});
    EXPECT_EQ(Written(*price), "<ItemPrice>2</ItemPrice>");
    EXPECT_STREQ(price->ErrorMsg(), "Currency in Offer is not valid");
    EXPECT_THAT(TakeLog(),
                ElementsAre("4 Tavrin.CVQObjectPluPrice: Currency in Offer can not be realized: %s\n",
                            "4 Tavrin.CVQObjectPluPrice: Currency in Offer is not valid: 6!\n"));
}

} // namespace
