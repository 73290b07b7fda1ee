#include <vqrecords/records/sales/ticket_type.h>

#include <vqrecords/core/internal/enum_texts.h>

using namespace vq;

EnumTexts TextsOf(ETicketType) {
    using E = ETicketType;
    static constexpr EnumText texts[] = {
        {E::Sales, "Sales", TextRule::ParseOnly},
        {E::SubTotal, "SubTotal"},
        {E::CashIn, "CashIn"},
        {E::CashOut, "CashOut"},
        {E::SumOut, "SumOut"},
        {E::InvalidOperation, "InvalidOperation"},
        {E::InvalidOperation, "Unknown"},
        {E::InvalidOperation, "AbnormalLog"},
        {E::PowerOn, "PowerOn"},
        {E::PowerOff, "PowerOff"},
        {E::InventoryOrder, "InventoryOrder"},
        {E::InventoryReceive, "InventoryReceive"},
        {E::InventorySendOut, "InventorySendOut"},
        {E::InventorySettle, "InventorySettle"},
        {E::SelfService, "SelfService"},
        {E::Prepack, "Prepack"},
        {E::Refund, "Refund"},
        {E::TopUp, "TopUp"},
        {E::ReWrap, "ReWrap"},
        {E::WriteOff, "WriteOff"},
        {E::RequestStatus, "RequestStatus"},
    };
    return texts;
}

bool TicketTypeToString(ETicketType value, char*& text) {
    return EnumToString(value, text);
}

bool StringToTicketType(const char* text, ETicketType& value) {
    return StringToEnum(text, value);
}

bool ParseTicketType(const char* text, CNullable<ETicketType>& value) {
    return ParseEnum(text, value);
}
