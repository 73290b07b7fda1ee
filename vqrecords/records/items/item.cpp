#include <vqrecords/records/items/item.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

VQ_FORM(CVQObjectItem) {
    const auto hasTares = [](const Self& item) { return item.Tares() && !item.Tares()->IsEmpty(); };
    return {
        Element("PLU", &Self::m_PluNo),
        Element("DepartmentID", &Self::m_DepartmentID),
        Wrapper("AlternativeItemIDs", Repeated("AlternativeItemID", &Self::m_AlternativeItemIDs)),
        Wrapper("Descriptions", Repeated(&Self::m_Descriptions)),
        Wrapper("CategoryIDs", Repeated("CategoryID", &Self::m_CategoryIDs)),
        Element("ItemGroupID", &Self::m_ItemGroupID),
        Nested(&Self::m_Tares).When(hasTares),
        Wrapper("ItemPrices", Repeated(&Self::m_ItemPrices)),
        Wrapper("Taxes", Repeated("TaxRuleID", &Self::m_Taxes)),
        Wrapper("Dates", Repeated(&Self::m_Dates)),
        Element("TraceabilityFlag", &Self::m_TraceabilityFlag),
        Element("TraceInfoID", &Self::m_TraceInfoID),
        Wrapper("LabelFormats", Repeated(&Self::m_LabelFormats)),
        Wrapper("Barcodes", Repeated("BarcodeID", &Self::m_Barcodes)),
        Repeated(&Self::m_FixedQuantity),
        Wrapper("Ingredients", Repeated("IngredientID", &Self::m_Ingredients)),
        Wrapper("NutritionInformation", Repeated("NutritionInformationID", &Self::m_Nutrition)),
        Element("PriceRule", &Self::m_PriceRule),
        Wrapper("Images", Repeated(&Self::m_Images)),
        Wrapper("StaggerPrices", RepeatedInOrder(&Self::m_StaggerPrices, StaggerPriceCompLess())),
        Wrapper("Promotions", Repeated(&Self::m_Promotions)),
        // Unlike most records, an item has its flags before its store.
        FlagTail(),
        StoreTail(),
    };
}
