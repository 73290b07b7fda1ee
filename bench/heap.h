#pragma once

#include <cstddef>

// What the process holds on the heap through operator new, counted by this program's own operator new.
namespace heap {

std::size_t Live();
std::size_t Peak();
/// Starts a new peak from what is live now.
void ResetPeak();

} // namespace heap
