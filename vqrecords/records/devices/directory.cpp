#include <vqrecords/records/devices/directory.h>

#include <vqrecords/core/internal/table.h>
#include <vqrecords/platform/os/internal/ascii.h>

using namespace vq;

namespace {

bool IsCommonField(const char* name) {
    return EqualIgnoringCase(name, "LocalStoreID") || EqualIgnoringCase(name, "CWANID") ||
           EqualIgnoringCase(name, "DeleteFlag") || EqualIgnoringCase(name, "ReadOnlyFlag");
}

} // namespace

VQ_FORM(CVQObjectFileInfo) {
    return {
        Attribute("Name", &Self::m_FileName),
        Attribute("CRC", &Self::m_CRC),
        Attribute("Size", &Self::m_Size),
    };
}

VQ_FORM(CVQObjectDirectoryInfo) {
    return Table{
        Attribute("Name", &Self::m_DirName),
        Repeated(&Self::m_Directories),
        Repeated(&Self::m_Files),
        Tail(),
    }
        .UnderAnyName();
}

void CVQObjectDirectoryInfo::OnStartElement(const char* name) {
    CVQXmlObject::OnStartElement(name);
    if (Depth() == 2 && !Child() && !Skip() && !IsCommonField(name))
        StartChild(Append(*Files(), Make<CVQObjectFileInfo>(Sax())), name);
}
