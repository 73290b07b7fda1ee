#pragma once

#include <vqrecords/core/internal/table.h>
#include <vqrecords/records/sales/spare_fields.h>

namespace vq {

/// The rows of the spare fields, in the order that tickets, lines and payments all write them.
template <class Owner>
Row SpareRows(OwnedBlock<SpareFields> Owner::*spare) {
    return Rows({
        Element("DateBak1", spare, &SpareFields::DateBak1),
        Element("DateBak2", spare, &SpareFields::DateBak2),
        Element("DateBak3", spare, &SpareFields::DateBak3),
        Element("NumberBak1", spare, &SpareFields::NumberBak1),
        Element("NumberBak2", spare, &SpareFields::NumberBak2),
        Element("NumberBak3", spare, &SpareFields::NumberBak3),
        Element("StringBak1", spare, &SpareFields::StringBak1),
        Element("StringBak2", spare, &SpareFields::StringBak2),
        Element("StringBak3", spare, &SpareFields::StringBak3),
    });
}

} // namespace vq
