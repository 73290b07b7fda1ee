#include <vqrecords/core/internal/table.h>

namespace vq {

/// Lets the shared tail name the protected fields of a data record.
struct DataFields {
    static constexpr auto kLocalStoreID = &CVQObjectData::m_LocalStoreID;
    static constexpr auto kCWANID = &CVQObjectData::m_CWANID;
    static constexpr auto kDeleteFlag = &CVQObjectData::m_DeleteFlag;
    static constexpr auto kReadOnlyFlag = &CVQObjectData::m_ReadOnlyFlag;
};

Row Element(std::string_view name) {
    return Row(Row::Kind::Value, name, xml::Place::Child);
}

Row Attribute(std::string_view name) {
    return Row(Row::Kind::Value, name, xml::Place::Attribute);
}

Row OwnText() {
    return Row(Row::Kind::Value, {}, xml::Place::Content);
}

Row RepeatedValues(std::string_view name, Field<OwnedNumbers> field) {
    Row row = Element(name);
    row.read = [=](Reading& in, const char* text) {
        int number = 0;
        const bool taken = in.Read(text, number);
        if (taken)
            AddEntry(*(in.Record().*field).Get(), number);
        return taken;
    };
    row.write = [=](Writing& out) {
        for (const int number : *(out.Record().*field).Get())
            out.Put(number);
    };
    row.clear = [=](CVQObject& record) { (record.*field).Clear(); };
    row.hasEntries = [=](const CVQObject& record) { return !(record.*field).Get()->empty(); };
    return row;
}

Row RepeatedValues(std::string_view name, Field<OwnedTexts> field) {
    Row row = Element(name);
    row.read = [=](Reading& in, const char* text) {
        std::vector<char*>& texts = *(in.Record().*field).Get();
        AddEntry<char*>(texts, nullptr);
        COsString::Copy(text, &texts.back());
        return true;
    };
    row.write = [=](Writing& out) {
        for (const char* text : *(out.Record().*field).Get())
            out.Put(text);
    };
    row.clear = [=](CVQObject& record) { (record.*field).Clear(); };
    row.hasEntries = [=](const CVQObject& record) { return !(record.*field).Get()->empty(); };
    return row;
}

Row Group(std::string_view name, std::initializer_list<Row> rows) {
    Row group(Row::Kind::Group, name);
    group.rows = std::vector<Row>(rows);
    return group;
}

Row Wrapper(std::string_view name, const Row& list) {
    return Wrapper(name, {list});
}

Row Wrapper(std::string_view name, std::initializer_list<Row> rows) {
    Row wrapper = Group(name, rows);
    wrapper.onlyWithEntries = true;
    return wrapper;
}

Row Rows(std::initializer_list<Row> rows) {
    Row sequence(Row::Kind::Sequence);
    sequence.rows = std::vector<Row>(rows);
    return sequence;
}

Row Tail() {
    return Rows({StoreTail(), FlagTail()});
}

Row StoreTail() {
    return Rows({Element("LocalStoreID", DataFields::kLocalStoreID), Element("CWANID", DataFields::kCWANID)});
}

Row FlagTail() {
    return Rows(
        {Element("DeleteFlag", DataFields::kDeleteFlag), Element("ReadOnlyFlag", DataFields::kReadOnlyFlag)});
}

} // namespace vq
