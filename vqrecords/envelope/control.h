#pragma once

#include <vqrecords/core/record.h>

/// The action code: what the receiver of a transaction, preset definition or device command is to do.
enum class EControl : int {
    Error = 0, ///< What a text outside the table is read as.
    Update = 1,
    Create = 2,
    Delete = 3,
    DeleteAll = 4,
    Read = 5,
    ReadNext = 6,
    ReadAll = 7,
    K3ReadRelated = 8,
    K3UpdateRequest = 9,
    K3Cleanup = 10,
    RequestStatus = 11,
    K3UpdateCompleted = 12,
    Register = 13,
    Write = 14,
    ReadDir = 15,
    Execute = 16,
    Explore = 17,
    DeleteRange = 18,
    Publish = 19,
    ByeBye = 20,
    MoveTo = 21,
    ReadFirst = 22,
    Verify = 23,
    Payment = 24,
    TopUp = 25,
    ReversePay = 26,
    ReverseTopup = 27,
    K3InitUpdateRequest = 28,
    MoveEnd = 29,
};
vq::EnumTexts TextsOf(EControl);
/// Replaces `*text` by a copy of the value's text; for a value without one, releases it and gives null.
VQ_API bool ControlToString(EControl value, char** text);
/// Knows neither "Error" nor "Update", and leaves `*value` as it is for a text it does not know.
VQ_API bool StringToControl(const char* text, EControl* value);
/// Does not know "Error", and makes `*value` null for a text it does not know.
VQ_API bool ParseControl(const char* text, CNullable<EControl>* value);
