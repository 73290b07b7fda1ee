#include <vqrecords/records/devices/store.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

VQ_FORM(CVQObjectStoreInfo) {
    return {
        Element("StoreID", &Self::m_StoreID),
        Element("StoreName", &Self::m_StoreName),
        Element("StoreLogo", &Self::m_StoreLogo),
        Element("SafeHandling", &Self::m_SafeHandling),
        Element("Font", &Self::m_Font),
        Element("Align", &Self::m_Align).ErrorTextFromParser(),
        Tail(),
    };
}

VQ_FORM(CVQObjectBooth) {
    const auto hasScale = [](const Self& booth) { return booth.m_ScaleNo.GetValueOrDefault() != 0; };
    return {
        Element("BoothNo", &Self::m_BoothNo),
        Element("BoothName", &Self::m_BoothName),
        Element("ScaleNo", &Self::m_ScaleNo).When(hasScale),
        Tail(),
    };
}

VQ_FORM(CVQObjectMarket) {
    return {
        Element("MarketNo", &Self::m_MarketNo),
        Element("MarketName", &Self::m_MarketName),
        Tail(),
    };
}
