#include <vqrecords/records/items/special_price.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

VQ_FORM(CVQObjectSpecialPricePlu) {
    return {
        Element("PLU", &Self::m_PluNo),
        Element("DepartmentID", &Self::m_DepartmentID),
        Element("Value", &Self::m_Value),
    };
}

VQ_FORM(CVQObjectSpecialPrice) {
    const auto readID = [](Self& price, const char* text, Reading& in) {
        if (!in.Read(text, price.m_SpecialPriceID))
            return false;
        const int id = price.m_SpecialPriceID.GetValueOrDefault();
        if (id <= kMaxSpecialPriceID)
            return true;
        in.ReportUnrealized(ELogLevel::Error, std::to_string(id));
        return false;
    };
    return {
        Element("ID", &Self::m_SpecialPriceID).ReadWith(readID),
        Element("Name", &Self::m_SpecialPriceName),
        Element("StartDate", &Self::m_StartDate).DateOnly(),
        Element("EndDate", &Self::m_EndDate).DateOnly(),
        Element("StartTime", &Self::m_StartTime).TimeOnly(),
        Element("EndTime", &Self::m_EndTime).TimeOnly(),
        Repeated(&Self::m_Target),
        Tail(),
    };
}

VQ_FORM(CVQObjectMarkDown) {
    return {
        Element("StartDate", &Self::m_StartDate).DateOnly(),
        Element("EndDate", &Self::m_EndDate).DateOnly(),
        Element("StartTime", &Self::m_StartTime).TimeOnly(),
        Element("EndTime", &Self::m_EndTime).TimeOnly(),
        Element("UnitPrice", &Self::m_UnitPrice),
        Element("TotalPrice", &Self::m_TotalPrice),
        Element("Absolute", &Self::m_Absolute),
        Element("Percentage", &Self::m_Percentage),
        Tail(),
    };
}
