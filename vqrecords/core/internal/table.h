#pragma once

#include <vqrecords/core/internal/row.h>

#include <algorithm>
#include <initializer_list>

// The words in which a class says how it looks in XML: one table, in writer order, for both directions.
//
//     VQ_FORM(CVQObjectTaxRule) {
//         return {
//             Element("ID", &Self::m_TaxRuleID),
//             Element("Name", &Self::m_TaxRuleName).EvenWhenNull(),
//             Repeated(&Self::m_TaxPercent).MatchCase(),
//             Tail(),
//         };
//     }
//
// The options of a row are in row.h. A name that no row has is passed over with all it holds.
namespace vq {

/// The rows of a form, and the options of its own element.
class Table {
public:
    Table(std::initializer_list<Row> rows) : m_rows(rows) {}

    /// The element's lists are emptied, and its text is taken, only when it bears the class's tag.
    /// These widen that to the instance's tag as well, or to any name.
    Table& AlsoUnderInstanceTag() { return Own(OwnName::ClassOrInstanceTag); }
    Table& UnderAnyName() { return Own(OwnName::Any); }

    /// `const char*(const Record&)` gives the name to write in place of the class's tag.
    template <class Function>
    Table& WrittenUnder(Function function) {
        m_writtenName = [=](const CVQObject& record) { return function(RecordFor<Function>(record)); };
        return *this;
    }

    /// `void(Record&)` changes a record that a host asks to write itself. It does not run when a parent
    /// writes the record, so the rows must give the same XML without it.
    template <class Function>
    Table& BeforeOwnWrite(Function function) {
        m_beforeOwnWrite = [=](CVQObject& record) { function(RecordFor<Function>(record)); };
        return *this;
    }

private:
    friend class Form;
    enum class OwnName { ClassTag, ClassOrInstanceTag, Any };

    Table& Own(OwnName ownName) {
        m_ownName = ownName;
        return *this;
    }

    std::vector<Row> m_rows;
    OwnName m_ownName = OwnName::ClassTag;
    std::function<const char*(const CVQObject&)> m_writtenName;
    std::function<void(CVQObject&)> m_beforeOwnWrite;
};

/// A form lasts as long as the process, so that a host's static destructors can still write.
const Form& MakeForm(const Identity& identity, const Table& table);

// ---- Values. Without a field, a row does only what its options give it. ----

/// A member of any record, so that a row's code exists once for each type of field and not for each class.
template <class Member>
using Field = Member CVQObject::*;

template <class Member>
Row Bound(Row row, Field<Member> field) {
    row.read = [=](Reading& in, const char* text) { return in.Read(text, in.Record().*field); };
    row.write = [=](Writing& out) { out.Put(out.Record().*field); };
    return row;
}

/// A field in a record's `OwnedBlock`. A field that is read as null makes no block, and one that the record
/// has no block for is written as null.
template <class Fields, class Member>
Row Bound(Row row, Field<OwnedBlock<Fields>> block, Member Fields::*field) {
    row.read = [=](Reading& in, const char* text) {
        return (in.Record().*block).Change(field, [&](Member& member) { return in.Read(text, member); });
    };
    row.write = [=](Writing& out) { out.Put((out.Record().*block).Value(field)); };
    return row;
}

/// A child element whose text is the value.
Row Element(std::string_view name);
template <class Member, class Owner>
Row Element(std::string_view name, Member Owner::*field) {
    return Bound(Element(name), static_cast<Field<Member>>(field));
}

template <class Member, class Fields, class Owner>
Row Element(std::string_view name, OwnedBlock<Fields> Owner::*block, Member Fields::*field) {
    return Bound(Element(name), static_cast<Field<OwnedBlock<Fields>>>(block), field);
}

Row Attribute(std::string_view name);
template <class Member, class Owner>
Row Attribute(std::string_view name, Member Owner::*field) {
    return Bound(Attribute(name), static_cast<Field<Member>>(field));
}

/// The text of the record's element, or of the group that the row stands in.
Row OwnText();
template <class Member, class Owner>
Row OwnText(Member Owner::*field) {
    return Bound(OwnText(), static_cast<Field<Member>>(field));
}

// ---- Lists. One is emptied when the element that it stands in starts; null entries are not written. ----

/// One child element for each number or text. An empty element adds a null text, and fails as a number.
Row RepeatedValues(std::string_view name, Field<OwnedNumbers> field);
Row RepeatedValues(std::string_view name, Field<OwnedTexts> field);
template <class List, class Owner>
Row Repeated(std::string_view name, List Owner::*field) {
    return RepeatedValues(name, static_cast<Field<List>>(field));
}

template <class Entry>
bool HasEntries(const std::vector<Entry*>& list) {
    return std::any_of(list.begin(), list.end(), [](const Entry* entry) { return entry != nullptr; });
}

/// Sorts stably, with null entries last.
template <class Record, class Less>
void SortRecords(std::vector<Record*>& list, Less less) {
    const auto before = [&](const Record* a, const Record* b) { return a && (!b || less(a, b)); };
    if (!std::is_sorted(list.begin(), list.end(), before))
        std::stable_sort(list.begin(), list.end(), before);
}

template <class As, class Record>
void WriteEach(Writing& out, const std::vector<Record*>& list) {
    for (const Record* record : list) {
        if (record)
            out.Write<As>(*record);
    }
}

// ---- Child records, under their own tag. `As` names a wire form to read and write them in. ----

template <class As, class Record>
using ClassOf = std::conditional_t<std::is_void_v<As>, Record, As>;

/// One child, written when it is there. A further element replaces it. Any `arguments` go to its
/// `CreateInstance`, before the parser.
template <class As = void, class Record, class Owner, class... Arguments>
Row Nested(OwnedChild<Record> Owner::*field, Arguments... arguments) {
    using Class = ClassOf<As, Record>;
    Row row(Row::Kind::Record, Class::s_NodeTag);
    row.create = [=](CVQObject& record, CVQXMLSAX* sax) -> CXMLSAXObject& {
        return (static_cast<Owner&>(record).*field).Adopt(Make<Class>(arguments..., sax));
    };
    row.write = [=](Writing& out) {
        if (const Record* child = (static_cast<const Owner&>(out.Record()).*field).Get())
            out.Write<Class>(*child);
    };
    return row;
}

/// One element for each record of a list.
template <class As = void, class List, class Owner>
Row Repeated(List Owner::*field) {
    using Entries = std::remove_pointer_t<decltype(std::declval<List>().Get())>;
    using Class = ClassOf<As, std::remove_pointer_t<typename Entries::value_type>>;
    const auto list = [=](const CVQObject& record) {
        return (static_cast<const Owner&>(record).*field).Get();
    };

    Row row(Row::Kind::Record, Class::s_NodeTag);
    row.create = [=](CVQObject& record, CVQXMLSAX* sax) -> CXMLSAXObject& {
        return Append(*list(record), Make<Class>(sax));
    };
    row.write = [=](Writing& out) { WriteEach<Class>(out, *list(out.Record())); };
    row.clear = [=](CVQObject& record) { ReleaseRecordVector(list(record)); };
    // A null record still counts, so a wrapper around nothing but null records is written empty.
    row.hasEntries = [=](const CVQObject& record) { return !list(record)->empty(); };
    return row;
}

/// The same, written in the order of `less`. A record that writes itself keeps its list in that order.
template <class As = void, class List, class Owner, class Less>
Row RepeatedInOrder(List Owner::*field, Less less) {
    return Repeated<As>(field).WriteWith([=](const Owner& record, Writing& out) {
        auto* list = (record.*field).Get();
        std::remove_pointer_t<decltype(list)> pointers;
        if (!out.IsOwnWrite() && list->size() > 1)
            list = &(pointers = *list);
        SortRecords(*list, less);
        WriteEach<As>(out, *list);
    });
}

// ---- Structure. ----

/// A child element that holds more fields of the same record, always written. Groups do not nest.
Row Group(std::string_view name, std::initializer_list<Row> rows);

/// A group around a list, written only when the list has entries.
Row Wrapper(std::string_view name, const Row& list);
Row Wrapper(std::string_view name, std::initializer_list<Row> rows);

/// Several rows as one, for a function that gives the rows that tables share.
Row Rows(std::initializer_list<Row> rows);

/// What closes a data record: `StoreTail` ("LocalStoreID", "CWANID"), then `FlagTail` ("DeleteFlag",
/// "ReadOnlyFlag").
Row Tail();
Row StoreTail();
Row FlagTail();

} // namespace vq
