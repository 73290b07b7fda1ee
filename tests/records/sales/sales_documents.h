#pragma once

#include <cctype>
#include <string>

// Documents that the tests of tickets and of their parts share, every field set and each to a value of
// its own. They are laid out in the order the records write them.

/// A ticket line with every field, its five parts and two entries in each of its three lists.
inline const std::string kFullRegistration = R"(
    <Registration>
      <FlowNo>F1</FlowNo>
      <IPPoint>10.0.0.2</IPPoint>
      <DeviceID>D3</DeviceID>
      <ScaleType>SM-4</ScaleType>
      <ScaleID>S5</ScaleID>
      <LocalStoreID>L6</LocalStoreID>
      <CWANID>W7</CWANID>
      <TicketNo>8</TicketNo>
      <SubNo>9</SubNo>
      <SellType>10</SellType>
      <UserID>11</UserID>
      <SalesType>Prepack</SalesType>
      <PLU UnitOfMeasureCode="GRM" UnitDes="g">12</PLU>
      <DepartmentID>13</DepartmentID>
      <AlternativeItemID>A14</AlternativeItemID>
      <Description>Apples</Description>
      <TradeDate>2024-03-05T08:09:10</TradeDate>
      <GroupID>15</GroupID>
      <Count>16.5</Count>
      <Weight UnitOfMeasureCode="KGM" UnitDes="kg">1.25</Weight>
      <BasePrice UnitPrice="2.5" BasePrice="3.5" ValueTypeName="Net" PriceOverWriteFlag="true"
                 DiscountFlag="false" MarkUpFlag="true" UnitOfMeasureCode="LBR" UnitDes="lb">4.5</BasePrice>
      <ExtraText>Fresh</ExtraText>
      <TareWeight Type="ManualTare" UnitOfMeasureCode="GRM">0.02</TareWeight>
      <PaperType>17</PaperType>
      <VoidType>VOID</VoidType>
      <WeightOriginType>ManualInput</WeightOriginType>
      <PriceOriginType>FreeBasePrice</PriceOriginType>
      <PriceToPay>18.5</PriceToPay>
      <EffectivePrice>19.5</EffectivePrice>
      <Amount>20.5</Amount>
      <RoundAmount>0.05</RoundAmount>
      <DiscountAmount>21.5</DiscountAmount>
      <DiscountID>22</DiscountID>
      <DiscountPercentage>23.5</DiscountPercentage>
      <DiscountAbsolute>24.5</DiscountAbsolute>
      <DiscountType>AbsoluteTotal</DiscountType>
      <LabelFormatID Index="1">25</LabelFormatID>
      <LabelFormatID Index="2">26</LabelFormatID>
      <PromotionID>27</PromotionID>
      <PromotionType>BuyXGetY</PromotionType>
      <OriginalCount>28.5</OriginalCount>
      <OriginalWeight UnitOfMeasureCode="500g" UnitDes="half">1.5</OriginalWeight>
      <DateOffset Type="BestBefore" UnitOfOffset="hour" IsPrintEnabled="true">36</DateOffset>
      <DateOffset Type="PackedDate" UnitOfOffset="date" IsPrintEnabled="false">2024-03-05</DateOffset>
      <TraceCode>T29</TraceCode>
      <VAT VATID="3" Percent="7.5">0.15</VAT>
      <VAT VATID="4" Percent="19">0.5</VAT>
      <BoothNumber>B30</BoothNumber>
      <PrintTime>2024-03-05T08:10:00</PrintTime>
      <DateBak1>2024-03-01T00:00:01</DateBak1>
      <DateBak2>2024-03-02T00:00:02</DateBak2>
      <DateBak3>2024-03-03T00:00:03</DateBak3>
      <NumberBak1>31.5</NumberBak1>
      <NumberBak2>32.5</NumberBak2>
      <NumberBak3>33.5</NumberBak3>
      <StringBak1>X1</StringBak1>
      <StringBak2>X2</StringBak2>
      <StringBak3>X3</StringBak3>
      <MarkUpAmount>34.5</MarkUpAmount>
      <MarkUpID>35</MarkUpID>
      <MarkUpPercentage>36.5</MarkUpPercentage>
      <MarkUpAbsolute>37.5</MarkUpAbsolute>
      <MarkUpType>PercentTotal</MarkUpType>
      <OutTraceCode>O38</OutTraceCode>
      <StoreType>39</StoreType>
      <GrossWeight>1.3</GrossWeight>
      <SubShopNo>N40</SubShopNo>
      <PriceRuleType>StaggerPrice</PriceRuleType>
    </Registration>)";

/// A payment by card with every field and its tender value.
inline const std::string kFullPayment = R"(
    <Payment>
      <PaymentID>1</PaymentID>
      <PaymentName>Card</PaymentName>
      <TradeTime>2024-03-05T08:11:12</TradeTime>
      <PaymentValue>20.5</PaymentValue>
      <RefundFlag>false</RefundFlag>
      <TenderValue Currency="EUR" ExchangeRate="1.1">18.5</TenderValue>
      <PaymentConfirmed>true</PaymentConfirmed>
      <RemainMoney>0.5</RemainMoney>
      <CardNo>6222020000000001</CardNo>
      <SeqNo>2</SeqNo>
      <UserID>3</UserID>
      <FlowNo>F4</FlowNo>
      <ScaleID>S5</ScaleID>
      <LocalStoreID>L6</LocalStoreID>
      <CWANID>W7</CWANID>
      <ScaleType>SM-8</ScaleType>
      <TicketNo>9</TicketNo>
      <SubNo>10</SubNo>
      <DeviceID>D11</DeviceID>
      <IPPoint>10.0.0.12</IPPoint>
      <DateBak1>2024-03-01T00:00:01</DateBak1>
      <DateBak2>2024-03-02T00:00:02</DateBak2>
      <DateBak3>2024-03-03T00:00:03</DateBak3>
      <NumberBak1>13.5</NumberBak1>
      <NumberBak2>14.5</NumberBak2>
      <NumberBak3>15.5</NumberBak3>
      <StringBak1>X1</StringBak1>
      <StringBak2>X2</StringBak2>
      <StringBak3>X3</StringBak3>
      <IsReopened>true</IsReopened>
      <IsVoided>false</IsVoided>
      <PosTotalAmount>16.5</PosTotalAmount>
      <PosDiscountAmount>17.5</PosDiscountAmount>
      <PosBonusAmount>18.25</PosBonusAmount>
      <PosBonus>19</PosBonus>
      <PosMemberLevel>20</PosMemberLevel>
      <PosFlowNo>PF</PosFlowNo>
      <PosTransNo>PT</PosTransNo>
      <PosMerchantNo>PM</PosMerchantNo>
      <PosTerminalNo>PX</PosTerminalNo>
      <PosBatchNo>PB</PosBatchNo>
      <PosVoucherNo>PV</PosVoucherNo>
      <PosDate>20240305</PosDate>
      <PosTime>081112</PosTime>
      <PosRefNo>PR</PosRefNo>
      <CancelFlag>false</CancelFlag>
      <ManualConfirmFlag>21</ManualConfirmFlag>
      <TradeNo>TN</TradeNo>
    </Payment>)";

/// The text in capitals, as a device that ignores case may send it.
inline std::string Shouted(std::string text) {
    for (char& letter : text)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}
