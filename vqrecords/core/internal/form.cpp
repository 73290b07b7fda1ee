/*
 * Makes a table of rows into a Form, which reads XML events into a record and writes the record as
 * XML. The constructor flattens sequences and indexes the rows of each scope; after that the form
 * stays constant, and the state of a read, its depth and open group, lives in the object. Start,
 * End, ReadText and ReadAttribute use that state to choose a scope, find the row by name and call
 * its functions. Writing walks the same rows in table order and descends into groups.
 */
#include <vqrecords/core/internal/form.h>

#include <cstring>

namespace vq {
namespace {

// Documents nearly always spell a name as the row does, and the exact test is the quick one; a name of
// another first letter does not even need the call.
bool IsNamed(const char* own, bool matchCase, const char* name) {
    const bool same = own[0] == name[0] && std::strcmp(own, name) == 0;
    return same || (!matchCase && EqualIgnoringCase(own, name));
}

bool IsNamed(const Row& row, const char* name) {
    return IsNamed(row.name.data(), row.matchCase, name);
}

} // namespace

// The form is not released here, so the reference can be kept for as long as the process runs.
const Form& MakeForm(const Identity& identity, const Table& table) {
    return *new Form(identity, table);
}

Form::Form(const Identity& identity, const Table& table)
    : m_identity(identity), m_ownName(table.m_ownName), m_writtenName(table.m_writtenName),
      m_beforeOwnWrite(table.m_beforeOwnWrite), m_scope(table.m_rows) {}

// ---- Finding rows ----

// The first two letters, without their case, tell most names of one element apart.
std::size_t Form::Index::BucketOf(const char* name) {
    // The mask drops the bit that tells 'D' from 'd', since names that differ only in case must
    // share a bucket: "Day" and "DAY" both give (4 * 37 + 1) % 128 = 21.
    const auto letter = [](char c) { return static_cast<std::size_t>(c & 0x1F); };
    return name[0] == '\0' ? 0 : (letter(name[0]) * 37 + letter(name[1])) % kBuckets;
}

void Form::Index::Add(const Row& row) {
    // The entry is added before `link` is taken, because growing the vector could move the entries
    // that `link` points into. It then goes to the end of its chain, so of two rows with the same
    // name the earlier one is found.
    m_entries.push_back({row.name.data(), &row, 0, row.matchCase});
    std::uint16_t* link = &m_first[BucketOf(row.name.data())];
    while (*link != 0)
        link = &m_entries[*link - 1].next;
    *link = static_cast<std::uint16_t>(m_entries.size());
}

const Row* Form::Index::Find(const char* name) const {
    for (std::uint16_t link = m_first[BucketOf(name)]; link != 0; link = m_entries[link - 1].next) {
        const Entry& entry = m_entries[link - 1];
        if (IsNamed(entry.name, entry.matchCase, name))
            return entry.row;
    }
    return nullptr;
}

Form::Scope::Scope(const std::vector<Row>& table) {
    // Must be complete before the loop: the indexes and lists keep pointers into `rows`, which may
    // not grow afterwards.
    Flatten(table);
    for (const Row& row : rows) {
        // Every row gets an entry, so that groups[i] belongs to rows[i]. This comes before the
        // test of isRead because a group that is not read may still be written.
        groups.push_back(row.kind == Row::Kind::Group ? std::make_unique<Scope>(row.rows) : nullptr);
        if (!row.isRead)
            continue;
        if (row.clear)
            lists.push_back(&row);
        watchesEnds = watchesEnds || row.onEnd;

        if (row.kind != Row::Kind::Value)
            structures.Add(row);
        else if (row.read && row.place == xml::Place::Content)
            ownTexts.push_back(&row);
        else if (row.read)
            (row.place == xml::Place::Attribute ? attributes : values).Add(row);
    }
}

void Form::Scope::Flatten(const std::vector<Row>& table) {
    for (const Row& row : table) {
        // A sequence's rows land exactly where it stood, which fixes their order in the written
        // XML; sequences may be nested.
        if (row.kind == Row::Kind::Sequence)
            Flatten(row.rows);
        else
            rows.push_back(row);
    }
}

bool Form::IsOwnElement(const CVQXmlObject& object, const char* name) const {
    // The class's tag is accepted under every setting, the instance's own tag only under
    // ClassOrInstanceTag.
    return m_ownName == Table::OwnName::Any || EqualIgnoringCase(name, m_identity.tag) ||
           (m_ownName == Table::OwnName::ClassOrInstanceTag && EqualIgnoringCase(name, object.Tag()));
}

const Form::Scope* Form::OpenGroup(const CVQXmlObject& object) const {
    // Zero means that no group is open; the group in rows[2] is kept as 3.
    const std::size_t row = object.m_openGroup;
    return row != 0 && row <= m_scope.groups.size() ? m_scope.groups[row - 1].get() : nullptr;
}

/// The scope whose rows an element at this depth can be.
const Form::Scope* Form::ScopeAround(const CVQXmlObject& object, int depth) const {
    return depth == 2 ? &m_scope : depth == 3 ? OpenGroup(object) : nullptr;
}

const Row* Form::FindText(const CVQXmlObject& object, const char* name) const {
    const int depth = object.Depth();
    if (depth == 1) {
        for (const Row* row : m_scope.ownTexts) {
            if (row->name.empty() ? IsOwnElement(object, name) : IsNamed(*row, name))
                return row;
        }
    }
    // The text belongs to the group's element itself, so its name is not compared and the group's
    // first row for an own text takes it.
    if (const Scope* group = OpenGroup(object); depth == 2 && group)
        return group->ownTexts.empty() ? nullptr : group->ownTexts.front();
    const Scope* scope = ScopeAround(object, depth);
    return scope ? scope->values.Find(name) : nullptr;
}

const Row* Form::FindAttribute(const CVQXmlObject& object, const char* name) const {
    // On the group's own element only the group's rows count, even against a row of the record
    // marked AtAnyDepth.
    if (const Scope* group = OpenGroup(object); object.Depth() == 2 && group)
        return group->attributes.Find(name);
    const Row* row = m_scope.attributes.Find(name);
    return row && (object.Depth() == 1 || row->atAnyDepth) ? row : nullptr;
}

// ---- Reading ----

void Form::Scope::ClearLists(CVQObject& record) const {
    for (const Row* list : lists)
        list->clear(record);
}

void Form::Start(CVQXmlObject& object, CVQObject& record, const char* name) const {
    // Emptying the lists here makes a second document replace the entries of the first. A list
    // that accumulates has no `clear` and is not in `lists`.
    if (object.Depth() == 1 && !m_scope.lists.empty() && IsOwnElement(object, name))
        m_scope.ClearLists(record);

    const Scope* scope = ScopeAround(object, object.Depth());
    const Row* row = scope ? scope->structures.Find(name) : nullptr;
    if (!row)
        return;
    // Runs before the child is created or the group's lists are emptied, so it still sees the
    // group's old entries.
    if (row->onStart)
        row->onStart(record);
    if (row->kind == Row::Kind::Record) {
        object.StartChild(row->create(record, object.Sax()), name);
    } else {
        // The subtraction needs a row of m_scope.rows, and the number must be set before OpenGroup
        // can find the group below.
        object.m_openGroup = static_cast<std::uint16_t>(row - m_scope.rows.data() + 1);
        OpenGroup(object)->ClearLists(record);
    }
}

void Form::End(const CVQXmlObject& object, CVQObject& record, const char* name, int depth) const {
    const Scope* scope = ScopeAround(object, depth);
    // A scope without any onEnd is spared the search by name.
    const Row* row = scope && scope->watchesEnds ? scope->structures.Find(name) : nullptr;
    if (row && row->onEnd)
        row->onEnd(record);
}

bool Form::ReadText(CVQXmlObject& object, CVQObject& record, const char* name, const char* text) const {
    return Read(FindText(object, name), object, record, name, text);
}

bool Form::ReadAttribute(CVQXmlObject& object, CVQObject& record, const char* name, const char* value) const {
    return Read(FindAttribute(object, name), object, record, name, value);
}

bool Form::Read(const Row* row, CVQXmlObject& object, CVQObject& record, const char* name,
                const char* text) const {
    // An element or attribute without a row is ignored and the read goes on.
    if (!row)
        return true;
    Reading in(object, record, m_identity.errorText, *row, name);
    // Empty becomes null here, so the rows' functions have a single case for a missing text.
    return row->read(in, text && *text != '\0' ? text : nullptr);
}

// ---- Writing ----

bool Form::Scope::HasEntries(const CVQObject& record) const {
    return std::any_of(rows.begin(), rows.end(),
                       [&](const Row& row) { return row.hasEntries && row.hasEntries(record); });
}

bool Form::WriteOwn(xml::Writer& writer, CVQXmlObject& object, CVQObject& record) const {
    // Runs before any row because it may change the record. Write has no such step, as a parent
    // hands over a constant record.
    if (m_beforeOwnWrite)
        m_beforeOwnWrite(record);
    Writing out(writer, record, m_identity, object.Tag(), &object);
    return WriteRecord(out);
}

bool Form::Write(xml::Writer& writer, const CVQObject& record, const char* tag) const {
    // Without an object, failures are logged but set no error text.
    Writing out(writer, record, m_identity, tag, nullptr);
    return WriteRecord(out);
}

bool Form::WriteRecord(Writing& out) const {
    WriteElement(out, m_writtenName ? m_writtenName(out.Record()) : m_identity.tag, m_scope);
    return out.m_complete && !out.m_writer.Failed();
}

void Form::WriteElement(Writing& out, std::string_view name, const Scope& scope) {
    xml::Writer& writer = out.m_writer;
    writer.Open(name);
    // A Stop inside a group also ends the rows of the elements around it, since they share `out`;
    // Close still runs for each element opened.
    for (std::size_t i = 0; i < scope.rows.size() && !out.m_stopped && !writer.Failed(); ++i) {
        const Row& row = scope.rows[i];
        if (!row.isWritten || (row.when && !row.when(out.Record())))
            continue;
        // The functions of Writing take name, place and options from m_row, so it is set anew for
        // each row, also after a group has changed it.
        out.m_row = &row;
        if (row.write)
            row.write(out);
        else if (const Scope* group = scope.groups[i].get();
                 group && (!row.onlyWithEntries || group->HasEntries(out.Record())))
            WriteElement(out, row.name, *group);
    }
    writer.Close();
}

} // namespace vq
