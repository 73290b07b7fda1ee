/*
 * Binds the test commands to their XML, each with an action code attribute and a text element. The
 * test tool command also nests a label.
 */
#include <vqrecords/envelope/test_commands.h>

#include <vqrecords/envelope/internal/action_code.h>

using namespace vq;

namespace VQOltrin {

VQ_FORM(CVQOltrinSysTest) {
    return {
        ActionCodeAttribute(&Self::m_ActionCode),
        Element("Data", &Self::m_Data).MatchCase().EvenWhenNull(),
    };
}

// The content is the text of the label element itself, beside its two size attributes.
VQ_FORM(CVQOltrinLogLabel) {
    return Table{
        Attribute("Width", &Self::m_Width),
        Attribute("Height", &Self::m_Height),
        OwnText(&Self::m_Content),
    }
        .AlsoUnderInstanceTag();
}

VQ_FORM(CVQOltrinTestToolServer) {
    return {
        ActionCodeAttribute(&Self::m_ActionCode),
        Element("LogData", &Self::m_LogData),
        Nested(&Self::m_LogLabel),
    };
}

} // namespace VQOltrin
