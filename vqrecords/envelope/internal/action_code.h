#pragma once

#include <vqrecords/core/internal/table.h>
#include <vqrecords/envelope/control.h>

namespace vq {

/// The "ActionCode" attribute of a message's children, for a plain or a nullable `EControl`.
template <class Member, class Owner>
Row ActionCodeAttribute(Member Owner::*field) {
    return Attribute("ActionCode", field).UnknownBecomes(EControl::Error).InvalidWrittenEmpty();
}

} // namespace vq
