#pragma once

#include <vqrecords/core/record.h>
#include <vqrecords/records/items/description.h>
#include <vqrecords/records/items/item_label.h>
#include <vqrecords/records/items/item_price.h>
#include <vqrecords/records/items/tare.h>

/// An article that a scale sells, looked up by its number (PLU).
///
/// The number lists refer to other records by their IDs. Reading into a used item replaces only what the
/// document holds, and `FixedQuantity`.
class VQ_API CVQObjectItem : public CVQObjectData, public CVQXmlObject {
    VQ_DATA_RECORD(CVQObjectItem, "Item", EDataType::Item);

    VQ_VALUE(int, PluNo);
    VQ_VALUE(int, DepartmentID);
    VQ_TEXT_LIST(AlternativeItemIDs);
    VQ_LIST(CVQObjectDescription, Descriptions);
    VQ_NUMBER_LIST(CategoryIDs);
    VQ_VALUE(int, ItemGroupID);
    VQ_CHILD(CVQObjectPluTares, Tares);
    VQ_LIST(CVQObjectPluPrice, ItemPrices);
    VQ_NUMBER_LIST(Taxes);
    VQ_LIST(CVQObjectPluDate, Dates);
    VQ_VALUE(bool, TraceabilityFlag);
    VQ_TEXT(TraceInfoID);
    VQ_LIST(CVQObjectPluLabelFormatID, LabelFormats);
    VQ_NUMBER_LIST(Barcodes);
    VQ_LIST(CVQObjectFixedQuantity, FixedQuantity);
    VQ_NUMBER_LIST(Ingredients);
    VQ_NUMBER_LIST(Nutrition);
    VQ_VALUE(int, PriceRule);
    VQ_LIST(CVQObjectPluImage, Images);
    /// Written by rising `Condition`. An item that writes itself keeps them in that order.
    VQ_LIST(CVQObjectPluStaggerPrice, StaggerPrices);
    VQ_LIST(CVQObjectPluPromotion, Promotions);
};
