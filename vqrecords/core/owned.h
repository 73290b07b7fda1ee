#pragma once

#include <vqrecords/platform/nullable.h>
#include <vqrecords/platform/os/text.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

/// Releases every record of the list and empties it. A null list and null entries are passed over.
template <class Record>
void ReleaseRecordVector(std::vector<Record*>* list) {
    if (!list)
        return;
    for (Record*& record : *list)
        Record::FreeInstance(&record);
    list->clear();
}

namespace vq {

struct Release {
    template <class Record>
    void operator()(Record* record) const {
        Record::FreeInstance(&record);
    }
};

/// Holds a record and releases it with its `FreeInstance`.
template <class Record>
using Owned = std::unique_ptr<Record, Release>;

/// `Record::CreateInstance(arguments...)`, owned and never null.
template <class Record, class... Arguments>
Owned<Record> Make(Arguments&&... arguments) {
    Owned<Record> record(Record::CreateInstance(std::forward<Arguments>(arguments)...));
    if (!record)
        throw std::bad_alloc();
    return record;
}

/// How many entries the smallest block of the heap holds: three pointers, or as many numbers in their room.
template <class Entry>
constexpr std::size_t FirstRoom() {
    if constexpr (std::is_pointer_v<Entry>)
        return 3;
    else
        return std::max<std::size_t>(1, 3 * sizeof(void*) / sizeof(Entry));
}

/// Appends to a list that is read entry by entry. An empty list first makes room for what the smallest block
/// of the heap holds anyway, so that the usual short lists need no second block.
template <class Entry>
void AddEntry(std::vector<Entry>& list, Entry entry) {
    if (list.capacity() == 0)
        list.reserve(FirstRoom<Entry>());
    list.push_back(entry);
}

/// Hands a record over to a list that owns its entries.
template <class Entry, class Record>
Record& Append(std::vector<Entry*>& list, Owned<Record> record) {
    AddEntry<Entry*>(list, record.get());
    return *record.release();
}

/// Replaces the target's records by those that `fill` appends to a list. The old ones go last, so `fill`
/// may copy from them, and if it throws the target is unchanged.
template <class Record, class Fill>
void ReplaceRecords(std::vector<Record*>* target, Fill fill) {
    struct Records {
        std::vector<Record*> list;
        ~Records() { ReleaseRecordVector(&list); }
    } records;
    if (!target)
        return;
    fill(records.list);
    target->swap(records.list);
}

template <class Record>
void CopyRecords(const std::vector<Record*>& source, std::vector<Record*>* target) {
    ReplaceRecords(target, [&](std::vector<Record*>& copies) {
        copies.reserve(source.size());
        for (const Record* record : source) {
            if (record)
                Append(copies, Make<Record>(*record, nullptr));
        }
    });
}

// The members of a record. Each copies deeply and releases what it holds, so no record has to.
// Given its own content, each keeps it; a null list counts as an empty one.

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the mark of a short text stands in the lowest byte of a pointer, which needs a little-endian machine"
#endif

/// A text, or null for an absent one. A text that fits beside its mark and its 0 in a pointer's room (up to
/// six bytes), as most numbers of stores, scales and devices do, is kept in the member itself and takes no
/// block of the heap.
class OwnedText {
public:
    OwnedText() = default;
    explicit OwnedText(const char* text) { Assign(text); }
    OwnedText(const OwnedText& source) : OwnedText(source.Get()) {}
    OwnedText& operator=(const OwnedText& source) {
        Assign(source.Get());
        return *this;
    }
    ~OwnedText() { delete[] Pointer(); }

    char* Get() const { return IsShort() ? m_bytes + 1 : Pointer(); }
    void Assign(const char* text) {
        if (text == Get())
            return;
        // Made apart first, since the text may be this one's own.
        char bytes[sizeof m_bytes] = {};
        if (const std::size_t size = text ? std::strlen(text) + 1 : 0; size > 0 && size < sizeof bytes) {
            bytes[0] = kShort;
            std::memcpy(bytes + 1, text, size);
        } else if (size > 0) {
            char* copy = new char[size];
            std::memcpy(copy, text, size);
            std::memcpy(bytes, &copy, sizeof copy);
        }
        delete[] Pointer();
        std::memcpy(m_bytes, bytes, sizeof bytes);
    }

private:
    // The lowest bit of a pointer from `new[]` is 0, so a 1 there marks a short text, which follows it.
    static constexpr char kShort = 1;

    bool IsShort() const { return m_bytes[0] & kShort; }
    char* Pointer() const {
        char* pointer = nullptr;
        if (!IsShort())
            std::memcpy(&pointer, m_bytes, sizeof pointer);
        return pointer;
    }

    // Hosts may change a text in place through a constant getter.
    alignas(char*) mutable char m_bytes[sizeof(char*)] = {};
};

/// A child record, or null for an absent one.
template <class Record>
class OwnedChild {
public:
    OwnedChild() = default;
    OwnedChild(const OwnedChild& source) { Assign(source.Get()); }
    OwnedChild& operator=(const OwnedChild& source) {
        Assign(source.Get());
        return *this;
    }

    Record* Get() const { return m_record.get(); }
    void Assign(const Record* source) {
        if (source != Get())
            m_record = source ? Make<Record>(*source, nullptr) : nullptr;
    }
    template <class Derived>
    Derived& Adopt(Owned<Derived> record) {
        Derived& adopted = *record;
        m_record = std::move(record);
        return adopted;
    }

private:
    Owned<Record> m_record;
};

inline bool IsSet(const OwnedText& text) {
    return text.Get() != nullptr;
}
template <class T>
bool IsSet(const CNullable<T>& value) {
    return value.HasValue();
}

/// Values and texts that few records of a class use, kept in a block of their own, so that the records
/// without them do not carry their room. The block is made when one of them is first set; until then they
/// read as null.
template <class Kept>
class OwnedBlock {
public:
    using Fields = Kept;

    OwnedBlock() = default;
    OwnedBlock(const OwnedBlock& source) : m_fields(Copied(source)) {}
    OwnedBlock& operator=(const OwnedBlock& source) {
        if (&source != this)
            m_fields = Copied(source);
        return *this;
    }

    /// A field's value, or its text; null while there is no block.
    template <class T>
    CNullable<T> Value(CNullable<T> Fields::*field) const {
        return m_fields ? (*m_fields).*field : CNullable<T>();
    }
    char* Value(OwnedText Fields::*field) const { return m_fields ? ((*m_fields).*field).Get() : nullptr; }

    template <class T>
    void Set(CNullable<T> Fields::*field, const CNullable<T>& value) {
        Change(field, [&](CNullable<T>& member) {
            member = value;
            return true;
        });
    }
    void Set(OwnedText Fields::*field, const char* text) {
        Change(field, [&](OwnedText& member) {
            member.Assign(text);
            return true;
        });
    }

    /// `edit(Member&)` changes one field and gives what it returns. A field that stays null makes no block.
    template <class Member, class Edit>
    auto Change(Member Fields::*field, Edit edit) {
        if (m_fields)
            return edit((*m_fields).*field);
        Member value;
        auto result = edit(value);
        if (IsSet(value)) {
            m_fields = std::make_unique<Fields>();
            (*m_fields).*field = value;
        }
        return result;
    }

private:
    static std::unique_ptr<Fields> Copied(const OwnedBlock& source) {
        return source.m_fields ? std::make_unique<Fields>(*source.m_fields) : nullptr;
    }

    std::unique_ptr<Fields> m_fields;
};

/// A list that owns its entries: `Copy` replaces a list's entries by copies and `Empty` releases them.
template <class Entry, auto Copy, auto Empty>
class OwnedVector {
public:
    OwnedVector() = default;
    OwnedVector(const OwnedVector& source) { Assign(source.Get()); }
    OwnedVector& operator=(const OwnedVector& source) {
        Assign(source.Get());
        return *this;
    }
    ~OwnedVector() { Clear(); }

    /// Hosts change a list in place through a constant getter.
    std::vector<Entry>* Get() const { return &m_entries; }
    void Clear() { Empty(&m_entries); }
    void Assign(const std::vector<Entry>* source) {
        if (!source)
            Clear();
        else if (source != &m_entries)
            Copy(*source, &m_entries);
    }

private:
    mutable std::vector<Entry> m_entries;
};

inline void ClearIntVector(std::vector<int>* list) {
    if (list)
        list->clear();
}

inline void CopyIntVector(std::vector<int> source, std::vector<int>* target) {
    if (target)
        *target = std::move(source);
}

inline void ClearTextVector(std::vector<char*>* list) {
    COsContainer::Clear(list);
}

inline void CopyTextVector(const std::vector<char*>& source, std::vector<char*>* target) {
    COsContainer::Copy(source, target);
}

template <class Record, auto Copy = &CopyRecords<Record>>
using OwnedList = OwnedVector<Record*, Copy, &ReleaseRecordVector<Record>>;
using OwnedNumbers = OwnedVector<int, &CopyIntVector, &ClearIntVector>;
using OwnedTexts = OwnedVector<char*, &CopyTextVector, &ClearTextVector>;

/// A member that a copy of its record does not take over, such as what is only kept while reading.
template <class Member>
struct NotCopied : Member {
    NotCopied() = default;
    NotCopied(const NotCopied&) : Member() {}
    NotCopied& operator=(const NotCopied&) { return *this; }
};

} // namespace vq

/// Replaces the target's records by deep copies of the source's, bound to no writer. Null entries are
/// passed over.
template <class Record>
void CopyRecordVector(std::vector<Record*> source, std::vector<Record*>* target) {
    vq::CopyRecords(source, target);
}
