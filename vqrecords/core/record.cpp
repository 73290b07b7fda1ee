#include <vqrecords/core/record.h>

#include <vqrecords/core/internal/form.h>

CVQObject::~CVQObject() = default;

CVQObjectData::~CVQObjectData() = default;

void CVQObjectData::Init() {
    CopyObject(CVQObjectData());
}

void CVQObjectData::CopyObject(const CVQObjectData& source) {
    m_DataType = source.m_DataType;
    m_DataFile = source.m_DataFile;
    m_CWANID = source.m_CWANID;
    m_LocalStoreID = source.m_LocalStoreID;
    m_DeleteFlag = source.m_DeleteFlag;
    m_ReadOnlyFlag = source.m_ReadOnlyFlag;
}

CVQXmlObject::CVQXmlObject(const char* tag, CVQXMLSAX* sax) : CXMLSAXObject(tag, sax) {
    LiteralName("Tavrin.CVQXmlObject");
}

CVQXmlObject::~CVQXmlObject() = default;

void CVQXmlObject::OnStartElement(const char* name) {
    CXMLSAXObject::OnStartElement(name);
    if (Depth() <= 2)
        m_openGroup = 0;
    if (Child() || Skip())
        return;
    if (const auto [form, record] = Bind(); form)
        form->Start(*this, *record, name);
}

void CVQXmlObject::OnEndElement(const char* name) {
    const int depth = Depth();
    CXMLSAXObject::OnEndElement(name);
    if (Child() || Skip())
        return;
    if (const auto [form, record] = Bind(); form)
        form->End(*this, *record, name, depth);
}

bool CVQXmlObject::OnReadNode(const char* name, const char* text) {
    if (Child())
        return Child()->OnReadNode(name, text);
    const auto [form, record] = Bind();
    return Skip() || !form || form->ReadText(*this, *record, name, text);
}

bool CVQXmlObject::OnReadAttribute(const char* name, const char* value) {
    if (Child())
        return Child()->OnReadAttribute(name, value);
    const auto [form, record] = Bind();
    return Skip() || !form || form->ReadAttribute(*this, *record, name, value);
}

bool CVQXmlObject::OnSerialize() {
    const auto [form, record] = Bind();
    if (!form)
        return CXMLSAXObject::OnSerialize();
    vq::xml::Writer* writer = BoundWriter();
    return writer && form->WriteOwn(*writer, *this, *record);
}
