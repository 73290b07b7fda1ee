#pragma once

#include <vqrecords/records/items/item.h>
#include <vqrecords/standard/data_action.h>
#include <vqrecords/standard/item_parts_std.h>

namespace VQOltrin {

/// An item on the wire: whole, or the part of it that `Format` chooses.
///
/// Lost on the way: `TraceabilityFlag`, the data file, the store and the flags of a data record, a stagger
/// price whose value type code and index are those of no price, and (when read) a description without a type.
///
/// A whole item with a Chinese name and no short pinyin code is written with one. Writing it sorts its
/// stagger prices and, if it has a price, gives "BasePrice" to those without a value type code.
class VQ_API CItem_STD : public CVQObjectItem {
    VQ_STANDARD_FORM_WITH_FORMAT(CItem_STD, CVQObjectItem, CVQObjectItem::s_NodeTag);

public:
    bool OnReadNode(const char* name, const char* text) override;

private:
    static vq::Table WholeTable();
    std::vector<int>* LooseList(const char* entryName) const;
};

} // namespace VQOltrin
