#pragma once

#include <vqrecords/core/record.h>

/// The kind of a ticket and of its lines. "Unknown" and "AbnormalLog" read as `InvalidOperation`.
enum class ETicketType : int {
    Sales = 0,
    SubTotal = 1,
    CashIn = 2,
    CashOut = 3,
    SumOut = 4,
    InvalidOperation = 9,
    PowerOn = 10,
    PowerOff = 11,
    InventoryOrder = 50,
    InventoryReceive = 60,
    InventorySendOut = 90,
    InventorySettle = 110,
    SelfService = 200,
    Prepack = 210,
    Refund = 300,
    TopUp = 400,
    ReWrap = 500,
    WriteOff = 600,
    RequestStatus = 99999,
};
vq::EnumTexts TextsOf(ETicketType);
VQ_API bool TicketTypeToString(ETicketType value, char*& text);
VQ_API bool StringToTicketType(const char* text, ETicketType& value);
VQ_API bool ParseTicketType(const char* text, CNullable<ETicketType>& value);
