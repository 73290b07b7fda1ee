#pragma once

#include <vqrecords/core/record.h>
#include <vqrecords/records/items/heading_foot.h>

/// How a store presents itself on labels and receipts.
class VQ_API CVQObjectStoreInfo : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectStoreInfo, "StoreInfo", EDataType::StoreInfo);

    VQ_VALUE(int, StoreID);
    VQ_VALUE(int, Font);
    VQ_VALUE(EAlign, Align);
    VQ_TEXT(StoreName);
    VQ_TEXT(StoreLogo);
    VQ_TEXT(SafeHandling);
};

/// A stall of a market, and the scale that stands on it.
class VQ_API CVQObjectBooth : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectBooth, "Booth", EDataType::Booth);

    VQ_TEXT(BoothNo);
    VQ_TEXT(BoothName);
    /// 0 stands for no scale, and is not written.
    VQ_VALUE(int, ScaleNo);
};

/// The market that a scale trades in.
class VQ_API CVQObjectMarket : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectMarket, "Market", EDataType::Market);

    VQ_TEXT(MarketNo);
    VQ_TEXT(MarketName);
};
