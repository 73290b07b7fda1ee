#include <tests/support/documents.h>

#include <vqrecords/records/sales/pos_tlog.h>

namespace {

using PosTLogTest = DocumentTest;

TEST_F(PosTLogTest, WholeLineSurvivesReadCopyAndWrite) {
    const auto line = RoundTrip<CVQObjectPosTLog>(R"(<PosTLog>
        <StoreNo>0012</StoreNo><TradeNo>T1</TradeNo><TradeTime>2024-03-05T08:09:10</TradeTime><PluNo>2</PluNo>
        <ArticleNo>A3</ArticleNo><PluName>Pears</PluName><CategoryNo>C4</CategoryNo>
        <CategoryName>Fruit</CategoryName><Specs>1kg</Specs><SaleType>Sales</SaleType>
        <Quantity>1.5</Quantity><TotalPrice>5.5</TotalPrice><Amount>6.5</Amount>
        <DiscountAmount>0.5</DiscountAmount><DiscountPercent>10</DiscountPercent><UnitPrice>3.5</UnitPrice>
        <OldPrice>4.5</OldPrice><Vendor>V</Vendor><ShopAssist>Bo</ShopAssist><CounterNo>K5</CounterNo>
        <CounterName>Deli</CounterName><TradeMarkNo>M6</TradeMarkNo><TradeMarkName>Acme</TradeMarkName>
        <DiscountBenefitType>Club</DiscountBenefitType><OfflineTrade>Y</OfflineTrade>
        <UploadTIme>2024-03-05T09:00:00</UploadTIme><LocalStoreID>S</LocalStoreID><CWANID>W</CWANID>
        <DeleteFlag>false</DeleteFlag><ReadOnlyFlag>true</ReadOnlyFlag></PosTLog>)");
    EXPECT_STREQ(line->StoreNo(), "0012");
    EXPECT_STREQ(line->TradeNo(), "T1");
    EXPECT_EQ(At(2024, 3, 5, 8, 9, 10), line->TradeTime());
    EXPECT_EQ(line->PluNo(), 2);
    EXPECT_STREQ(line->ArticleNo(), "A3");
    EXPECT_STREQ(line->PluName(), "Pears");
    EXPECT_STREQ(line->CategoryNo(), "C4");
    EXPECT_STREQ(line->CategoryName(), "Fruit");
    EXPECT_STREQ(line->Specs(), "1kg");
    EXPECT_STREQ(line->SaleType(), "Sales");
    EXPECT_EQ(line->Quantity(), 1.5);
    EXPECT_EQ(line->TotalPrice(), 5.5);
    EXPECT_EQ(line->Amount(), 6.5);
    EXPECT_EQ(line->DiscountAmount(), 0.5);
    EXPECT_EQ(line->DiscountPercent(), 10);
    EXPECT_EQ(line->UnitPrice(), 3.5);
    EXPECT_EQ(line->OldPrice(), 4.5);
    EXPECT_STREQ(line->Vendor(), "V");
    EXPECT_STREQ(line->ShopAssist(), "Bo");
    EXPECT_STREQ(line->CounterNo(), "K5");
    EXPECT_STREQ(line->CounterName(), "Deli");
    EXPECT_STREQ(line->TradeMarkNo(), "M6");
    EXPECT_STREQ(line->TradeMarkName(), "Acme");
    EXPECT_STREQ(line->DiscountBenefitType(), "Club");
    EXPECT_STREQ(line->OfflineTrade(), "Y");
    EXPECT_EQ(At(2024, 3, 5, 9), line->UploadTime());
    EXPECT_STREQ(line->LocalStoreID(), "S");
    EXPECT_STREQ(line->CWANID(), "W");
    EXPECT_EQ(line->DeleteFlag(), false);
    EXPECT_EQ(line->ReadOnlyFlag(), true);
    EXPECT_EQ(line->DataType(), EDataType::PosTLog);

    ASSERT_TRUE(
        line->DeSerializeFromString("<PosTLog><UploadTime>2024-03-06T10:00:00</UploadTime></PosTLog>"));
    EXPECT_EQ(At(2024, 3, 6, 10), line->UploadTime());
    Refuse<CVQObjectPosTLog>("<PosTLog><Quantity>some</Quantity></PosTLog>");

    EXPECT_EQ(Written(*New<CVQObjectPosTLog>()), Compact(R"(<PosTLog>
        <TradeTime/><PluNo/><Quantity/><TotalPrice/><Amount/><DiscountAmount/><DiscountPercent/><UnitPrice/>
        <OldPrice/><UploadTIme/><DeleteFlag/><ReadOnlyFlag/></PosTLog>)"));
}

} // namespace
