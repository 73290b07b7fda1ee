/*
 * Pairs each action code with its text in one table and offers the conversions both ways. The
 * three exported functions share that table and differ in the conversion they call. Each returns
 * false for a null target pointer.
 */
#include <vqrecords/envelope/control.h>

#include <vqrecords/core/internal/enum_texts.h>

using namespace vq;

EnumTexts TextsOf(EControl) {
    using E = EControl;
    // The rules on the first two rows make the readers differ: StringToControl knows neither text,
    // while ParseControl accepts "Update" but not "Error". The array is static, so a reference to
    // it outlives the call.
    static constexpr EnumText texts[] = {
        {E::Error, "Error", TextRule::WriteOnly},
        {E::Update, "Update", TextRule::ParseOnly},
        {E::Create, "Create"},
        {E::Delete, "Delete"},
        {E::DeleteAll, "DeleteAll"},
        {E::Read, "Read"},
        {E::ReadNext, "ReadNext"},
        {E::ReadAll, "ReadAll"},
        {E::K3ReadRelated, "K3:ReadRelated"},
        {E::K3UpdateRequest, "K3:UpdateRequest"},
        {E::K3Cleanup, "K3:Cleanup"},
        {E::RequestStatus, "RequestStatus"},
        {E::K3UpdateCompleted, "K3:UpdateCompleted"},
        {E::Register, "Register"},
        {E::Write, "Write"},
        {E::ReadDir, "ReadDir"},
        {E::Execute, "Execute"},
        {E::Explore, "Explore"},
        {E::DeleteRange, "DeleteRange"},
        {E::Publish, "Publish"},
        {E::ByeBye, "ByeBye"},
        {E::MoveTo, "MoveTo"},
        {E::ReadFirst, "ReadFirst"},
        {E::Verify, "Verify"},
        {E::Payment, "Payment"},
        {E::TopUp, "TopUp"},
        {E::ReversePay, "ReversePay"},
        {E::ReverseTopup, "ReverseTopup"},
        {E::K3InitUpdateRequest, "K3:InitUpdateRequest"},
        {E::MoveEnd, "MoveEnd"},
    };
    return texts;
}

bool ControlToString(EControl value, char** text) {
    // The left operand is tested first, so a null target is never dereferenced.
    return text && EnumToString(value, *text);
}

bool StringToControl(const char* text, EControl* value) {
    return value && StringToEnum(text, *value);
}

bool ParseControl(const char* text, CNullable<EControl>* value) {
    return value && ParseEnum(text, *value);
}
