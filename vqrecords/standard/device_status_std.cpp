/*
 * Maps the received module element onto the status record. Both attributes wait in members until
 * the pair is complete, while the element's own text goes to the report parser together with the
 * kind.
 */
#include <vqrecords/standard/device_status_std.h>

#include <vqrecords/core/internal/table.h>
#include <vqrecords/platform/os/internal/ascii.h>
#include <vqrecords/standard/internal/module_report.h>

using namespace vq;

namespace VQOltrin {

VQ_FORM(CDeviceStatus_STD) {
    // Runs after either attribute. TakeModuleVersion ignores a null, so only the second of the two
    // calls stores anything.
    const auto takeVersion = [](Self& status) {
        TakeModuleVersion(status.m_moduleKind.Get(), status.m_softwareVersion.Get(), status);
    };
    const auto takeReport = [](Self& status, const char* text, Reading&) {
        TakeModuleReport(status.m_moduleKind.Get(), OrEmpty(text), status);
        return true;
    };
    return {
        Attribute("Type", &Self::m_moduleKind).ReadOnly().Then(takeVersion),
        Attribute("SoftwareVersion", &Self::m_softwareVersion).ReadOnly().Then(takeVersion),
        OwnText().ReadOnly().ReadWith(takeReport),
    };
}

void CDeviceStatus_STD::OnStartElement(const char* name) {
    Native::OnStartElement(name);
    // Without this reset, a kind or version from an earlier element could pair with the new one.
    if (Depth() == 1 && !Skip() && EqualIgnoringCase(name, s_NodeTag)) {
        m_moduleKind.Assign(nullptr);
        m_softwareVersion.Assign(nullptr);
    }
}

} // namespace VQOltrin
