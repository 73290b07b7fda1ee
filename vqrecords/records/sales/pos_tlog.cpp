#include <vqrecords/records/sales/pos_tlog.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

VQ_FORM(CVQObjectPosTLog) {
    return {
        Element("StoreNo", &Self::m_StoreNo),
        Element("TradeNo", &Self::m_TradeNo),
        Element("TradeTime", &Self::m_TradeTime),
        Element("PluNo", &Self::m_PluNo),
        Element("ArticleNo", &Self::m_ArticleNo),
        Element("PluName", &Self::m_PluName),
        Element("CategoryNo", &Self::m_CategoryNo),
        Element("CategoryName", &Self::m_CategoryName),
        Element("Specs", &Self::m_Specs),
        Element("SaleType", &Self::m_SaleType),
        Element("Quantity", &Self::m_Quantity),
        Element("TotalPrice", &Self::m_TotalPrice),
        Element("Amount", &Self::m_Amount),
        Element("DiscountAmount", &Self::m_DiscountAmount),
        Element("DiscountPercent", &Self::m_DiscountPercent),
        Element("UnitPrice", &Self::m_UnitPrice),
        Element("OldPrice", &Self::m_OldPrice),
        Element("Vendor", &Self::m_Vendor),
        Element("ShopAssist", &Self::m_ShopAssist),
        Element("CounterNo", &Self::m_CounterNo),
        Element("CounterName", &Self::m_CounterName),
        Element("TradeMarkNo", &Self::m_TradeMarkNo),
        Element("TradeMarkName", &Self::m_TradeMarkName),
        Element("DiscountBenefitType", &Self::m_DiscountBenefitType),
        Element("OfflineTrade", &Self::m_OfflineTrade),
        // Data files in the field spell it this way.
        Element("UploadTIme", &Self::m_UploadTime),
        Tail(),
    };
}
