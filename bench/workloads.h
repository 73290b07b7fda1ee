#pragma once

#include <string>

// The documents that the benchmark measures, made by the library itself.
namespace workload {

/// A data file of `count` items, each with two descriptions, two prices, a stagger price, a date offset and
/// the usual references. Returns its size in bytes.
std::size_t WriteItemFile(const std::string& path, int count);

/// A message whose transaction log holds `count` tickets as scales send them, each with five weighed lines
/// and a payment. Returns its size in bytes.
std::size_t WriteTicketMessage(const std::string& path, int count);

/// A message of `count` items that a scale drops as it reads them, since their number is 0.
std::size_t WriteDroppedItemMessage(const std::string& path, int count);

} // namespace workload
