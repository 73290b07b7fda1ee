#pragma once

#include <vqrecords/records/items/item_label.h>
#include <vqrecords/records/items/item_price.h>

namespace VQOltrin {

/// An item's price on the wire, with its stagger prices packed into a text.
///
/// `UnitDes` travels only for pieces, in place of the unit; a unit that is not known reads as pieces with
/// that description. `Quantity` reads as its whole part, and one beyond 32 bits stops the read.
class VQ_API CItem_PluPrice_STD : public CVQObjectPluPrice {
    VQ_STANDARD_FORM(CItem_PluPrice_STD, CVQObjectPluPrice, CVQObjectPluPrice::s_NodeTag);

    /// Pairs of condition and price, as in "2:9.5;5:8.75;". A copy starts without it.
    VQ_OWNED(vq::NotCopied<vq::OwnedText>, char, StaggerPrice);
};

/// A date on an item's label, on the wire. `PrintFormat` does not travel.
///
/// The unit time is written as "date", and told from it by the value when read. An offset in days, half days
/// or hours need only start with a whole number, which must fit in 32 bits.
class VQ_API CItem_PluDate_STD : public CVQObjectPluDate {
    VQ_STANDARD_FORM(CItem_PluDate_STD, CVQObjectPluDate, CVQObjectPluDate::s_NodeTag);
};

/// An item's reference to an image, on the wire.
class VQ_API CItem_PluImage_STD : public CVQObjectPluImage {
    VQ_STANDARD_FORM(CItem_PluImage_STD, CVQObjectPluImage, "ImageName");
};

} // namespace VQOltrin
