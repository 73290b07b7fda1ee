/*
 * Binds a message's header, transactions, preset list and device commands to its child elements.
 * The five general transaction places share one class, so each of their rows gives a kind and an
 * element name, which the other rows do without.
 */
#include <vqrecords/envelope/message.h>

#include <vqrecords/core/internal/table.h>

using namespace vq;

namespace VQOltrin {

VQ_FORM(CVQOltrinMessage) {
    using Kind = ETransactionType;
    return {
        Nested(&Self::m_ARTSCommonHeader),
        Nested(&Self::m_ItemTransaction, Kind::Item).Named("ItemTransaction"),
        Nested(&Self::m_SystemTransaction, Kind::System).Named("SystemTransaction"),
        Nested(&Self::m_ConfigTransaction, Kind::Config).Named("ConfigTransaction"),
        Nested(&Self::m_TransactionLog, Kind::TransactionLog).Named("TransactionLog"),
        Repeated(&Self::m_PresetDefinitions),
        Nested(&Self::m_NetworkExploration),
        Nested(&Self::m_LabelFormatTransaction, Kind::LabelFormat).Named("LabelFormatTransaction"),
        Nested(&Self::m_MemberTransaction),
        Nested(&Self::m_SysTest),
        Nested(&Self::m_TestToolServer),
    };
}

} // namespace VQOltrin
