#pragma once

// The macros that declare a class of this library, and its fields. They hold no logic: reading and writing
// are in core/internal/form.h, copying and releasing in core/owned.h.
//
//     class VQ_API CVQObjectTaxRule : public CVQObjectData, public CVQXmlObject {
//         VQ_DATA_RECORD(CVQObjectTaxRule, "TaxRule", EDataType::TaxRule);
//
//         VQ_VALUE(int, TaxRuleID);
//         VQ_VALUE(bool, Enabled) = true;
//         VQ_TEXT(TaxRuleName);
//         VQ_LIST(CVQObjectTaxPercent, TaxPercent);
//     };
//
// Every macro ends in the protected section.

// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are names and types.
// clang-format off

// ---- Fields: a getter and a setter `Name`, and the member `m_Name`, which a default may follow. ----
// What a getter points to stays the record's, and is valid until the next set or the record's release.

/// A number, flag, date or enumeration that may be absent.
#define VQ_VALUE(Type, Name)                                                                                 \
    public:                                                                                                  \
        CNullable<Type> Name() const { return m_##Name; }                                                    \
        void Name(const CNullable<Type>& value) { m_##Name = value; }                                        \
    protected:                                                                                               \
        CNullable<Type> m_##Name

/// The same, for the setters whose published signature takes the value by copy.
#define VQ_VALUE_BY_COPY(Type, Name) VQ_PLAIN(CNullable<Type>, Name)

/// A value that is always there. Give it a default.
#define VQ_PLAIN(Type, Name)                                                                                 \
    public:                                                                                                  \
        Type Name() const { return m_##Name; }                                                               \
        void Name(Type value) { m_##Name = value; }                                                          \
    protected:                                                                                               \
        Type m_##Name

/// A member of core/owned.h: the getter gives what it holds and the setter stores a deep copy.
#define VQ_OWNED(Member, Held, Name)                                                                         \
    public:                                                                                                  \
        Held* Name() const { return m_##Name.Get(); }                                                        \
        void Name(const Held* value) { m_##Name.Assign(value); }                                             \
    protected:                                                                                               \
        Member m_##Name

/// A UTF-8 text or a child record; null when absent.
#define VQ_TEXT(Name)          VQ_OWNED(vq::OwnedText, char, Name)
#define VQ_CHILD(Record, Name) VQ_OWNED(vq::OwnedChild<Record>, Record, Name)

/// A list, which is never null and may be changed in place. It owns what is put into it: records from
/// `CreateInstance`, texts from `new[]`.
#define VQ_LIST(Record, Name)  VQ_OWNED(vq::OwnedList<Record>, std::vector<Record*>, Name)
#define VQ_NUMBER_LIST(Name)   VQ_OWNED(vq::OwnedNumbers, std::vector<int>, Name)
#define VQ_TEXT_LIST(Name)     VQ_OWNED(vq::OwnedTexts, std::vector<char*>, Name)

/// The getter and setter of a value or text kept in the member `m_Block`, an `OwnedBlock` of core/owned.h, for
/// fields that few records use. They stand in the public section, and the macro that uses them declares the
/// member.
#define VQ_BLOCK_VALUE(Block, Type, Name)                                                                    \
        CNullable<Type> Name() const { return m_##Block.Value(&decltype(m_##Block)::Fields::Name); }         \
        void Name(const CNullable<Type>& value) { m_##Block.Set(&decltype(m_##Block)::Fields::Name, value); }
#define VQ_BLOCK_TEXT(Block, Name)                                                                           \
        char* Name() const { return m_##Block.Value(&decltype(m_##Block)::Fields::Name); }                   \
        void Name(const char* value) { m_##Block.Set(&decltype(m_##Block)::Fields::Name, value); }

/// The text `LocalStoreID`, whose getter gives "0" while it is null or empty. Writers take it as it is.
#define VQ_LOCAL_STORE_ID()                                                                                  \
    public:                                                                                                  \
        char* LocalStoreID() const { return vq::StoreIDOrZero(m_LocalStoreID); }                             \
        void LocalStoreID(const char* value) { m_LocalStoreID.Assign(value); }                               \
    protected:                                                                                               \
        vq::OwnedText m_LocalStoreID

// ---- Classes. Objects come from `CreateInstance` and go by `FreeInstance`. ----
// A copy is deep, is bound to the writer it is given, and its children to none. The pointer forms give null
// for a null source.

/// A record that stands on its own in data files and transactions.
#define VQ_DATA_RECORD(Class, tag, kind) VQ_RECORD(Class, tag, "Tavrin.", vq::ErrorText::Composed, kind)

/// A record that is written inside another.
#define VQ_PART_RECORD(Class, tag) VQ_RECORD(Class, tag, "Tavrin.", vq::ErrorText::Composed, vq::NoKind())

/// A part of a message.
#define VQ_ENVELOPE(Class, tag) VQ_RECORD(Class, tag, "VQScaleCorvask.", vq::ErrorText::None, vq::NoKind())

/// What the three above share. `family` goes before the class name in log lines.
#define VQ_RECORD(Class, tag, family, errorText, kind)                                                       \
    VQ_XML_CLASS(Class, tag, family, errorText);                                                             \
    public:                                                                                                  \
        static Class* CreateInstance(CVQXMLSAX* sax = nullptr) { return new Class(sax); }                    \
        static Class* CreateInstance(const Class& source, CVQXMLSAX* sax = nullptr) {                        \
            return new Class(source, sax);                                                                   \
        }                                                                                                    \
        static Class* CreateInstance(const char* elementTag, CVQXMLSAX* sax) {                               \
            return new Class(elementTag, sax);                                                               \
        }                                                                                                    \
        static Class* CreateInstance(const Class& source, const char* elementTag, CVQXMLSAX* sax) {          \
            return new Class(source, elementTag, sax);                                                       \
        }                                                                                                    \
        static Class* CreateInstance(const Class* source, const char* elementTag, CVQXMLSAX* sax) {          \
            return source ? CreateInstance(*source, elementTag, sax) : nullptr;                              \
        }                                                                                                    \
    protected:                                                                                               \
        explicit Class(CVQXMLSAX* sax) : CVQXmlObject(kIdentity, sax) { Class::Init(); }                     \
        Class(const Class& source, CVQXMLSAX* sax) : Class(source) {                                         \
            Sax(sax);                                                                                        \
            Class::Init();                                                                                   \
            CopyKind(source);                                                                                \
        }                                                                                                    \
        Class(const char* elementTag, CVQXMLSAX* sax) : Class(sax) { Tag(elementTag); }                      \
        Class(const Class& source, const char* elementTag, CVQXMLSAX* sax) : Class(source, sax) {            \
            Tag(elementTag);                                                                                 \
        }                                                                                                    \
        void Init() override {                                                                               \
            LiteralName(kIdentity.name);                                                                     \
            InitOwnKind();                                                                                   \
        }                                                                                                    \
        void InitOwnKind() { InitKind(kind); }                                                               \
        void CopyObject(const Class& source) {                                                               \
            *this = source;                                                                                  \
            CopyKind(source);                                                                                \
        }                                                                                                    \
        VQ_ONE_FORM()

/// The wire form of the record `Base`. Its factories return null when there is no memory for the object.
#define VQ_STANDARD_FORM(Class, Base, tag)                                                                   \
    VQ_STANDARD_CLASS(Class, Base, tag);                                                                     \
    public:                                                                                                  \
        static Class* CreateInstance(CVQXMLSAX* sax = nullptr) { return new (std::nothrow) Class(sax); }     \
        static Class* CreateInstance(const Base& source, CVQXMLSAX* sax = nullptr) {                         \
            return new (std::nothrow) Class(source, sax);                                                    \
        }                                                                                                    \
        static Class* CreateInstance(const Base* source, CVQXMLSAX* sax) {                                   \
            return source ? CreateInstance(*source, sax) : nullptr;                                          \
        }                                                                                                    \
    protected:                                                                                               \
        explicit Class(CVQXMLSAX* sax = nullptr) : Base(sax) {                                               \
            Identify(kIdentity);                                                                             \
            InitWireDefaults();                                                                              \
        }                                                                                                    \
        explicit Class(const Base& source, CVQXMLSAX* sax = nullptr) : Base(source, sax) {                   \
            Identify(kIdentity);                                                                             \
        }                                                                                                    \
        VQ_ONE_FORM()

/// A wire form whose `Format`, a data action, chooses how much of the record travels.
#define VQ_STANDARD_FORM_WITH_FORMAT(Class, Base, tag)                                                       \
    VQ_STANDARD_CLASS(Class, Base, tag);                                                                     \
    public:                                                                                                  \
        static Class* CreateInstance(EDataAction format = {}, CVQXMLSAX* sax = nullptr) {                    \
            return new (std::nothrow) Class(format, sax);                                                    \
        }                                                                                                    \
        static Class* CreateInstance(const Base& source, EDataAction format = {}, CVQXMLSAX* sax = nullptr) {\
            return new (std::nothrow) Class(source, format, sax);                                            \
        }                                                                                                    \
        static Class* CreateInstance(const Base* source, EDataAction format, CVQXMLSAX* sax) {               \
            return source ? CreateInstance(*source, format, sax) : nullptr;                                  \
        }                                                                                                    \
        static const vq::Form& XmlForm(EDataAction format);                                                  \
    protected:                                                                                               \
        explicit Class(EDataAction format = {}, CVQXMLSAX* sax = nullptr) : Base(sax), m_Format(format) {    \
            Identify(kIdentity);                                                                             \
        }                                                                                                    \
        explicit Class(const Base& source, EDataAction format = {}, CVQXMLSAX* sax = nullptr)                \
            : Base(source, sax), m_Format(format) {                                                          \
            Identify(kIdentity);                                                                             \
        }                                                                                                    \
        VQ_PLAIN(EDataAction, Format)

/// What the two above share.
#define VQ_STANDARD_CLASS(Class, Base, tag)                                                                  \
    VQ_XML_CLASS(Class, tag, "ScaleCorvask.", vq::ErrorText::None);                                          \
    public:                                                                                                  \
        static Class* CreateInstance(const Class& source, CVQXMLSAX* sax = nullptr) {                        \
            return new (std::nothrow) Class(source, sax);                                                    \
        }                                                                                                    \
    protected:                                                                                               \
        Class(const Class& source, CVQXMLSAX* sax) : Class(source) {                                         \
            Sax(sax);                                                                                        \
            Base::InitOwnKind();                                                                             \
            CopyKind(source);                                                                                \
            LiteralName(kIdentity.name);                                                                     \
        }                                                                                                    \
        using Native = Base

/// What every class has, whatever its constructors.
#define VQ_XML_CLASS(Class, tag, family, errorText)                                                          \
    public:                                                                                                  \
        static constexpr const char* s_NodeTag = tag;                                                        \
        static const char* NodeTag() { return s_NodeTag; }                                                   \
        static Class* CreateInstance(const Class* source, CVQXMLSAX* sax) {                                  \
            return source ? CreateInstance(*source, sax) : nullptr;                                          \
        }                                                                                                    \
        static void FreeInstance(Class** instance) { delete vq::Take(instance); }                            \
    protected:                                                                                               \
        static constexpr vq::Identity kIdentity{{tag, family #Class}, errorText};                            \
        Class(const Class&) = default;                                                                       \
        Class& operator=(const Class&) = default;                                                            \
        ~Class() override = default;                                                                         \
        vq::Binding Bind() override;                                                                         \
        using Self = Class

/// The class's one table. `XmlForm` is for the library's other tables.
#define VQ_ONE_FORM()                                                                                        \
    public:                                                                                                  \
        static const vq::Form& XmlForm();                                                                    \
    protected:                                                                                               \
        static vq::Table XmlTable()

// ---- In the source file, these go before the body that gives the table. ----

/// The body returns the `Table`.
#define VQ_FORM(Class)                                                                                       \
    vq::Binding Class::Bind() { return {&XmlForm(), this}; }                                                 \
    const vq::Form& Class::XmlForm() {                                                                       \
        static const vq::Form& form = vq::MakeForm(kIdentity, XmlTable());                                   \
        return form;                                                                                         \
    }                                                                                                        \
    vq::Table Class::XmlTable()

/// The body returns the form for `format`, one of its own statics made with `MakeForm(kIdentity, table)`.
#define VQ_FORM_BY_FORMAT(Class)                                                                             \
    vq::Binding Class::Bind() { return {&XmlForm(m_Format), this}; }                                         \
    const vq::Form& Class::XmlForm([[maybe_unused]] EDataAction format)

// clang-format on
// NOLINTEND(bugprone-macro-parentheses)
