#pragma once

namespace VQOltrin {

/// Chooses how much of an item or a file its wire form carries. Never part of the XML.
enum class EDataAction : int {
    Write = 0,           ///< The whole record.
    Read = 1,            ///< An item's number and department; a file's type, encoding and name.
    Delete = 2,          ///< An item's number and department; a file's type and name.
    UpdateTrace = 3,     ///< An item's number, department and trace reference.
    UpdateExtraText = 4, ///< An item's number, department and extra texts.
    ReadDir = 5,         ///< A file's name; the whole item.
    Execute = 6,         ///< A file's name; the whole item.
    UpdatePrices = 7,    ///< An item's number, department and prices.
};

} // namespace VQOltrin
