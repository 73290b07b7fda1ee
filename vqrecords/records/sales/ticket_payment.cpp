#include <vqrecords/records/sales/ticket_payment.h>

#include <vqrecords/core/internal/table.h>
#include <vqrecords/records/sales/internal/spare_rows.h>

using namespace vq;

VQ_FORM(CVQObjectPaymentTenderValue) {
    return {
        Attribute("Currency", &Self::m_Currency),
        Attribute("ExchangeRate", &Self::m_ExchangeRate),
        OwnText(&Self::m_Value),
    };
}

VQ_FORM(CVQObjectPaymentValue) {
    return {
        Attribute("Currency", &Self::m_Currency),
        OwnText(&Self::m_Value),
    };
}

VQ_FORM(CVQObjectTicketDiscount) {
    return {
        Attribute("ID", &Self::m_DiscountID),
        Attribute("Name", &Self::m_DiscountName),
        Attribute("Type", &Self::m_Type),
        Attribute("Value", &Self::m_Value),
    };
}

VQ_FORM(CVQObjectTicketPayment) {
    return {
        Element("PaymentID", &Self::m_PaymentID),
        Element("PaymentName", &Self::m_PaymentName),
        Element("TradeTime", &Self::m_TradeTime),
        Element("PaymentValue", &Self::m_PaymentValue),
        Element("RefundFlag", &Self::m_RefundFlag),
        Nested(&Self::m_TenderValue),
        Element("PaymentConfirmed", &Self::m_PaymentConfirmed),
        Element("RemainMoney", &Self::m_RemainMoney),
        Element("CardNo", &Self::m_CardNo),
        Element("SeqNo", &Self::m_SeqNo),
        Element("UserID", &Self::m_UserID),
        Element("FlowNo", &Self::m_FlowNo),
        Element("ScaleID", &Self::m_ScaleID),
        Element("LocalStoreID", &Self::m_LocalStoreID),
        Element("CWANID", &Self::m_CWANID),
        Element("ScaleType", &Self::m_ScaleType),
        Element("TicketNo", &Self::m_TicketNo),
        Element("SubNo", &Self::m_SubNo),
        Element("DeviceID", &Self::m_DeviceID),
        Element("IPPoint", &Self::m_IPPoint),
        SpareRows(&Self::m_Spare),
        Element("IsReopened", &Self::m_IsReopened),
        Element("IsVoided", &Self::m_IsVoided),
        Element("PosTotalAmount", &Self::m_PosTotalAmount),
        Element("PosDiscountAmount", &Self::m_PosDiscountAmount),
        Element("PosBonusAmount", &Self::m_PosBonusAmount),
        Element("PosBonus", &Self::m_PosBonus),
        Element("PosMemberLevel", &Self::m_PosMemberLevel),
        Element("PosFlowNo", &Self::m_PosFlowNo),
        Element("PosTransNo", &Self::m_PosTransNo),
        Element("PosMerchantNo", &Self::m_PosMerchantNo),
        Element("PosTerminalNo", &Self::m_PosTerminalNo),
        Element("PosBatchNo", &Self::m_PosBatchNo),
        Element("PosVoucherNo", &Self::m_PosVoucherNo),
        Element("PosDate", &Self::m_PosDate),
        Element("PosTime", &Self::m_PosTime),
        Element("PosRefNo", &Self::m_PosRefNo),
        Element("CancelFlag", &Self::m_CancelFlag),
        Element("ManualConfirmFlag", &Self::m_ManualConfirmFlag),
        Element("TradeNo", &Self::m_TradeNo),
    };
}
