#pragma once

#include <vqrecords/core/record.h>

/// One line of a point of sale's transaction log: one article sold in one trade.
class VQ_API CVQObjectPosTLog : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectPosTLog, "PosTLog", EDataType::PosTLog);

    VQ_TEXT(StoreNo);
    VQ_TEXT(TradeNo);
    VQ_VALUE_BY_COPY(_STSystemTime, TradeTime);
    VQ_VALUE_BY_COPY(int, PluNo);
    VQ_TEXT(ArticleNo);
    VQ_TEXT(PluName);
    VQ_TEXT(CategoryNo);
    VQ_TEXT(CategoryName);
    VQ_TEXT(Specs);
    VQ_TEXT(SaleType);
    VQ_VALUE_BY_COPY(double, Quantity);
    VQ_VALUE_BY_COPY(double, TotalPrice);
    VQ_VALUE_BY_COPY(double, Amount);
    VQ_VALUE_BY_COPY(double, DiscountAmount);
    VQ_VALUE_BY_COPY(double, DiscountPercent);
    VQ_VALUE_BY_COPY(double, UnitPrice);
    VQ_VALUE_BY_COPY(double, OldPrice);
    VQ_TEXT(Vendor);
    VQ_TEXT(ShopAssist);
    VQ_TEXT(CounterNo);
    VQ_TEXT(CounterName);
    VQ_TEXT(TradeMarkNo);
    VQ_TEXT(TradeMarkName);
    VQ_TEXT(DiscountBenefitType);
    VQ_TEXT(OfflineTrade);
    VQ_VALUE_BY_COPY(_STSystemTime, UploadTime);
};
