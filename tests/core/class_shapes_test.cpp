// What a host may count on from every class of the library, whatever the class holds: how objects are made,
// copied and released, the names they log under, their tags and kinds, and where the common tail of a data
// record stands in its native element. The compiler checks the shapes; the tests look at one object of each.

#include <tests/support/documents.h>

#include <vqrecords/vqrecords.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <tuple>
#include <type_traits>

using namespace VQOltrin;

namespace {

// ---- Shapes, checked by the compiler ----

/// `T::CreateInstance` has an overload of exactly this signature.
template <class Signature, class T, class = void>
struct HasFactory : std::false_type {};
// Chosen when the cast compiles. A static_cast to a function pointer type picks the overload with
// those parameter and return types, so a factory that would merely accept the arguments through
// conversions does not count. Where no overload fits, substitution fails quietly and the false of
// the primary template stands.
template <class Signature, class T>
struct HasFactory<Signature, T, std::void_t<decltype(static_cast<Signature>(&T::CreateInstance))>>
    : std::true_type {};

/// A host can make a `T` from these arguments itself, with `new`.
template <class T, class Arguments, class = void>
struct HostCanBuild : std::false_type {};
// The tuple is there just to carry an argument list as one type. The question is put as a new
// expression because that needs an accessible constructor but no accessible destructor.
// std::is_constructible needs both, so it would be false for a class with a protected destructor
// whatever its constructors are, and would prove nothing.
template <class T, class... Arguments>
struct HostCanBuild<T, std::tuple<Arguments...>, std::void_t<decltype(new T(std::declval<Arguments>()...))>>
    : std::true_type {};

// Access is part of substitution, so a protected Init gives false just as a missing one does. That
// Init exists at all is shown by DerivedRecord, which looks from inside a derived class.
template <class T, class = void>
struct HostCanInit : std::false_type {};
template <class T>
struct HostCanInit<T, std::void_t<decltype(std::declval<T&>().Init())>> : std::true_type {};

/// A part record that carries a store of its own.
template <class T, class = void>
struct HasLocalStoreID : std::false_type {};
// Record asks this in an `if constexpr`, so its store checks are compiled for the parts that have
// the getter and dropped for the rest.
template <class T>
struct HasLocalStoreID<T, std::void_t<decltype(std::declval<T&>().LocalStoreID())>> : std::true_type {};

// Works like HostCanInit: false means that code outside the class cannot call CopyObject with a
// `const T&`, whether it is protected or absent.
template <class T, class = void>
struct HostCanCopyObject : std::false_type {};
template <class T>
struct HostCanCopyObject<T, std::void_t<decltype(std::declval<T&>().CopyObject(std::declval<const T&>()))>>
    : std::true_type {};

/// The class that declares a member, from a pointer to it.
template <class>
struct DeclaredIn;
// A pointer to an inherited member has the type of the class that declares the member, not of the
// class it was named through. `&Derived::Init` therefore yields the base here if Derived merely
// inherits Init, and that is how the Derived templates below find out whose Init and CopyObject a
// class uses.
template <class Member, class Class>
struct DeclaredIn<Member Class::*> {
    using type = Class;
};

/// Objects come only from the factories and go only by `FreeInstance`, through a virtual destructor.
template <class T>
constexpr bool Sealed() {
    // These traits judge access from outside T, as a host's code would, so a protected member
    // counts as out of reach.
    static_assert(std::has_virtual_destructor_v<T>);
    static_assert(!std::is_destructible_v<T>, "the destructor is protected");
    static_assert(!std::is_copy_assignable_v<T>, "records are not assigned");
    static_assert(!HostCanBuild<T, std::tuple<const T&>>::value, "no public copy constructor");
    static_assert(!HostCanBuild<T, std::tuple<>>::value);
    static_assert(!HostCanInit<T>::value, "Init is protected");
    static_assert(!HostCanCopyObject<T>::value, "CopyObject is protected");
    // decltype of the plain name gives the declared type, so both the text and the pointer to it
    // have to be const.
    static_assert(std::is_same_v<decltype(T::s_NodeTag), const char* const>);
    // A cast to an ordinary function pointer compiles for a static member function and not for a
    // member that needs an object. A wrong signature therefore stops the build at the cast itself,
    // before the comparison of types is made.
    static_assert(std::is_same_v<decltype(static_cast<const char* (*)()>(&T::NodeTag)), const char* (*)()>);
    static_assert(std::is_same_v<decltype(static_cast<void (*)(T**)>(&T::FreeInstance)), void (*)(T**)>);
    // The result carries no information: the body either fails to compile or returns true. Callers
    // wrap the call in a static_assert, which forces the template to be instantiated and so runs
    // the assertions above.
    return true;
}

/// The four constructors of a record (writer; copy and writer; element tag and writer; copy, element tag and
/// writer), protected, with a public factory of each argument list and pointer forms of the copies.
template <class T>
constexpr bool RecordShaped() {
    static_assert(Sealed<T>());
    static_assert(HasFactory<T* (*)(CVQXMLSAX*), T>::value);
    static_assert(HasFactory<T* (*)(const T&, CVQXMLSAX*), T>::value);
    static_assert(HasFactory<T* (*)(const char*, CVQXMLSAX*), T>::value);
    static_assert(HasFactory<T* (*)(const T&, const char*, CVQXMLSAX*), T>::value);
    // The pointer forms exist for sources that may be null; Record and Envelope check at run time
    // that a null source gives a null result.
    static_assert(HasFactory<T* (*)(const T*, CVQXMLSAX*), T>::value);
    static_assert(HasFactory<T* (*)(const T*, const char*, CVQXMLSAX*), T>::value);
    // On their own these four would also hold for a class that lacks the constructors altogether.
    // DerivedRecord supplies the other half by calling them, so the two together show that they
    // exist and are protected.
    static_assert(!HostCanBuild<T, std::tuple<CVQXMLSAX*>>::value);
    static_assert(!HostCanBuild<T, std::tuple<const T&, CVQXMLSAX*>>::value);
    static_assert(!HostCanBuild<T, std::tuple<const char*, CVQXMLSAX*>>::value);
    static_assert(!HostCanBuild<T, std::tuple<const T&, const char*, CVQXMLSAX*>>::value);
    static_assert(std::is_base_of_v<CVQObject, T> && std::is_base_of_v<CVQXmlObject, T>);
    return true;
}

/// A class of a host's own reaches the protected members: `BuildEach` fails the build where the library
/// lacks one of the constructors.
template <class T>
struct DerivedRecord : T {
    explicit DerivedRecord(CVQXMLSAX* sax) : T(sax) {}
    DerivedRecord(const T& source, CVQXMLSAX* sax) : T(source, sax) {}
    DerivedRecord(const char* tag, CVQXMLSAX* sax) : T(tag, sax) {}
    DerivedRecord(const T& source, const char* tag, CVQXMLSAX* sax) : T(source, tag, sax) {}
    // Init is protected, so it has to be named through the derived class. The comparison with T
    // shows that T declares its own Init and does not just inherit one from a base.
    static_assert(std::is_same_v<typename DeclaredIn<decltype(&DerivedRecord::Init)>::type, T>);
    // Naming CopyObject without a cast compiles only if it is not overloaded. The class in the
    // pointer type shows, as for Init, that T declares it itself.
    static_assert(std::is_same_v<decltype(&DerivedRecord::CopyObject), void (T::*)(const T&)>);

    // Member functions of a class template are compiled when they are used, so it is the calls in
    // Record and Envelope that bring the four constructors under test. They also run: each object
    // is built with a null writer and destroyed at once.
    static void BuildEach(const T& source) {
        // The delete compiles although T's destructor is protected, because the destructor that
        // the compiler gives DerivedRecord is public and may call that of its base.
        delete new DerivedRecord(nullptr);
        delete new DerivedRecord(source, nullptr);
        delete new DerivedRecord("Derived", nullptr);
        delete new DerivedRecord(source, "Derived", nullptr);
    }
};

/// The three constructors of a wire form (writer; copy and writer; native record and writer), or with a data
/// action before the writer where the form has a `Format`; no `Init` and no `CopyObject` of its own.
template <class C, class N>
struct DerivedWire : C {
    // A factory that takes a data action and a writer marks the form as one with a `Format`.
    // WireShaped and ClassShapes::Wire read this constant too, so the three agree on which
    // argument lists to use.
    static constexpr bool kFormatted = HasFactory<C* (*)(EDataAction, CVQXMLSAX*), C>::value;

    // One constructor passes any argument list on to C. It is compiled for the lists that
    // BuildEach uses, and a list for which C has no reachable constructor stops the build.
    template <class... Arguments>
    explicit DerivedWire(const Arguments&... arguments) : C(arguments...) {}

    // The reverse of the assertion in DerivedRecord: the member has to be inherited, so the class
    // found in the pointer type must be one other than C.
    static_assert(!std::is_same_v<typename DeclaredIn<decltype(&DerivedWire::Init)>::type, C>);
    static_assert(!std::is_same_v<typename DeclaredIn<decltype(&DerivedWire::CopyObject)>::type, C>);

    static void BuildEach(const N& native, const C& source) {
        // A typed null is needed because the forwarding constructor deduces its parameter types. A
        // bare nullptr would arrive as std::nullptr_t, which converts to other pointer types as
        // well as to CVQXMLSAX*.
        CVQXMLSAX* const none = nullptr;
        // The branch not taken is discarded without being instantiated; otherwise a form without a
        // `Format` would fail to build on constructors that it does not have.
        if constexpr (kFormatted) {
            delete new DerivedWire(EDataAction{}, none);
            delete new DerivedWire(native, EDataAction{}, none);
        } else {
            delete new DerivedWire(none);
            delete new DerivedWire(native, none);
        }
        // Copying takes no data action in either case, so this stands outside the branch.
        delete new DerivedWire(source, none);
    }
};

// Plays the part for wire forms that RecordShaped plays for records. It asks for factories with
// one of two argument lists, chosen by kFormatted, and for the copy factories common to both. As
// in RecordShaped, the HostCanBuild checks show only that a host cannot reach the constructors;
// DerivedWire shows that they exist.
template <class C, class N>
constexpr bool WireShaped() {
    static_assert(Sealed<C>());
    static_assert(std::is_base_of_v<N, C>);
    if constexpr (DerivedWire<C, N>::kFormatted) {
        static_assert(HasFactory<C* (*)(const N&, EDataAction, CVQXMLSAX*), C>::value);
        static_assert(HasFactory<C* (*)(const N*, EDataAction, CVQXMLSAX*), C>::value);
        static_assert(!HostCanBuild<C, std::tuple<EDataAction, CVQXMLSAX*>>::value);
        static_assert(!HostCanBuild<C, std::tuple<const N&, EDataAction, CVQXMLSAX*>>::value);
    } else {
        static_assert(HasFactory<C* (*)(CVQXMLSAX*), C>::value);
        static_assert(HasFactory<C* (*)(const N&, CVQXMLSAX*), C>::value);
        static_assert(HasFactory<C* (*)(const N*, CVQXMLSAX*), C>::value);
        static_assert(!HostCanBuild<C, std::tuple<CVQXMLSAX*>>::value);
        static_assert(!HostCanBuild<C, std::tuple<const N&, CVQXMLSAX*>>::value);
    }
    // C derives from N, so a factory for `const N&` would accept a C as well. HasFactory compares
    // signatures exactly, which means that this overload has to exist in its own right.
    static_assert(HasFactory<C* (*)(const C&, CVQXMLSAX*), C>::value);
    static_assert(HasFactory<C* (*)(const C*, CVQXMLSAX*), C>::value);
    static_assert(!HostCanBuild<C, std::tuple<const C&, CVQXMLSAX*>>::value);
    return true;
}

/// A wire form that borrows its native record's tag has it from the first moment: a host's static objects
/// may be built before the library's.
template <class C, class N>
constexpr bool TagBorrowed() {
    // string_view compares the texts and not the addresses. Inside a static_assert both tags have
    // to be constant expressions, so a tag filled in when the program starts would not compile
    // here.
    static_assert(std::string_view(C::s_NodeTag) == std::string_view(N::s_NodeTag));
    return true;
}

static_assert(std::has_virtual_destructor_v<CVQObject> && !std::is_destructible_v<CVQObject>);
static_assert(std::has_virtual_destructor_v<CVQXmlObject> && !std::is_destructible_v<CVQXmlObject>);
static_assert(!std::is_destructible_v<CVQObjectData> && !std::is_copy_assignable_v<CVQObjectData>);
static_assert(!HostCanBuild<CVQObjectData, std::tuple<>>::value);
static_assert(!HostCanBuild<CVQObjectData, std::tuple<const CVQObjectData&>>::value);
// The bare data base is made without a writer, so its factories do not fit RecordShaped and are
// spelled out here.
static_assert(HasFactory<CVQObjectData* (*)(), CVQObjectData>::value);
static_assert(HasFactory<CVQObjectData* (*)(const CVQObjectData&), CVQObjectData>::value);
static_assert(HasFactory<CVQObjectData* (*)(const CVQObjectData*), CVQObjectData>::value);

// ---- One object of each class ----

constexpr int kNoKind = -1;

/// The common tail, as the names of the root's children from the first of them on; "..." stands for any run
/// of the record's own fields.
constexpr const char* kTail = "LocalStoreID CWANID DeleteFlag ReadOnlyFlag";
// The order for items and extra texts, which write their two flags ahead of the store and WAN.
constexpr const char* kFlagsFirst = "DeleteFlag ReadOnlyFlag LocalStoreID CWANID";
// DataRecord gives every data record a DataFile before writing it. Records with this order have to
// write it, while those with kTail or kFlagsFirst, whose lists lack the name, have to leave it
// out.
constexpr const char* kFileFirst = "DataFile LocalStoreID CWANID DeleteFlag ReadOnlyFlag";

/// The names of the children of the document's root, in order.
std::vector<std::string> ChildNames(const std::string& xml) {
    // Depth counts the elements that are open. In `<A><B>1</B><C/></A>`, A is met at depth 0 and
    // raises it to 1; B is met at 1, is recorded, and raises it to 2; `</B>` lowers it to 1, so C
    // is recorded as well. The result is B, C.
    std::vector<std::string> names;
    int depth = 0;
    // Each '<' is taken for the start of a tag, so the text must hold no XML declaration, comment
    // or CDATA. A declaration, for one, would count as an open element, and the root would then be
    // reported as a child.
    for (std::size_t at = xml.find('<'); at != std::string::npos; at = xml.find('<', at + 1)) {
        if (xml[at + 1] == '/') {
            --depth;
            continue;
        }
        const std::size_t close = xml.find('>', at);
        // The name ends at the first space, slash or closing bracket, so attributes are cut off:
        // `<Weight UnitOfMeasureCode="KGM">` gives Weight.
        if (depth == 1)
            names.push_back(xml.substr(at + 1, xml.find_first_of(" />", at + 1) - at - 1));
        // An element that closes itself has no end tag to bring the depth back down, so it must
        // not raise it.
        if (xml[close - 1] != '/')
            ++depth;
    }
    return names;
}

/// Where the tail fields stand among the root's children.
std::string TailOf(const std::string& xml) {
    static const std::string_view tail[] = {"DataFile", "LocalStoreID", "CWANID", "DeleteFlag",
                                            "ReadOnlyFlag"};
    // Built from left to right. For children ID, LocalStoreID, CWANID, Name, Type, DeleteFlag the
    // result is "LocalStoreID CWANID ... DeleteFlag": ID comes before the first tail field and is
    // dropped, and Name and Type share one "...".
    std::string shape;
    for (const std::string& name : ChildNames(xml)) {
        const bool inTail = std::find(std::begin(tail), std::end(tail), name) != std::end(tail);
        // The length is checked first because `shape.size() - 3` would wrap round for a shorter
        // text, and compare throws when the position lies past the end.
        const bool afterOwn = shape.size() >= 3 && shape.compare(shape.size() - 3, 3, "...") == 0;
        // An own field is skipped at the start and inside a run already marked. A run after the
        // last tail field still leaves its "...", as the expected shape of the ticket's wire form
        // shows.
        if (!inTail && (shape.empty() || afterOwn))
            continue;
        shape += (shape.empty() ? "" : " ") + (inTail ? name : std::string("..."));
    }
    // Empty when the root has none of the tail fields, which is what access rights and the wire
    // forms other than the ticket are expected to give.
    return shape;
}

// Runs tables of rows, one row for each class. A row holds the expected values and a pointer to a
// member template instantiated for its class, so that unlike classes fit into one list. Naming
// that instance in the table is enough to set off the static_asserts in it; Check then calls it
// for the part that needs an object.
class ClassShapes : public DocumentTest {
public:
    struct Row {
        // The name the object is expected to log under, with the prefix that the macros below add.
        const char* name;
        const char* tag;
        // The number behind the EDataType, or kNoKind for a class that is no CVQObjectData. Zero
        // is a real kind, that of CVQObjectScale, so the marker has to lie outside the range.
        int kind;
        /// For a data record: where its tail stands, and whether a copy keeps a kind that a host has set.
        const char* tail;
        // If false, a copy of an object whose kind was changed is expected to have row.kind again.
        bool copiesKeepKind;
        void (ClassShapes::*check)(const Row&);
    };

    /// The object's name, instance tag and kind, and its class's tag.
    template <class T>
    void Common(const Row& row, T& made, const char* instanceTag = nullptr) {
        // The instance tag may differ from the class's tag, so it has its own parameter; without
        // one, both are expected to be row.tag. The static tag is compared in both of its forms,
        // the constant and the function.
        EXPECT_STREQ(made.Name(), row.name);
        EXPECT_STREQ(made.Tag(), instanceTag ? instanceTag : row.tag);
        EXPECT_STREQ(T::s_NodeTag, row.tag);
        EXPECT_STREQ(T::NodeTag(), row.tag);
        // DataType exists for data records alone, so the call has to be compiled away for other
        // classes. The other branch checks the table instead: a row for such a class must not
        // claim a kind.
        if constexpr (std::is_base_of_v<CVQObjectData, T>)
            EXPECT_EQ(static_cast<int>(made.DataType().GetValueOrDefault()), row.kind);
        else
            EXPECT_EQ(row.kind, kNoKind);
    }

    template <class T>
    void Released(T* made) {
        // FreeInstance gets the address of the pointer, which lets it set the pointer to null. The
        // second call then passes a pointer that is already null, and it has to return without
        // harm.
        T::FreeInstance(&made);
        EXPECT_EQ(made, nullptr);
        T::FreeInstance(&made);
    }

    // The check for native records. It covers the plain object, tags, copies, null sources,
    // release and a class derived by a host, and then hands data records on to DataRecord, because
    // that needs members that parts do not have.
    template <class T>
    void Record(const Row& row) {
        static_assert(RecordShaped<T>());
        SCOPED_TRACE(row.name);
        auto made = New<T>();
        Common(row, *made);
        EXPECT_EQ(made->Sax(), &sax);

        auto tagged = vq::Make<T>("Other", &sax);
        // Giving an object another tag must leave the class's static tag alone; Common checks the
        // two against different values here.
        Common(row, *tagged, "Other");
        // A copy made without a tag takes over the tag of its source, while the next line shows
        // that a tag passed along with the source wins.
        EXPECT_STREQ(New<T>(*tagged)->Tag(), "Other");
        EXPECT_STREQ(vq::Make<T>(*tagged, "Copy", nullptr)->Tag(), "Copy");
        // The writer comes from the argument and is not inherited: the source was made with the
        // fixture's writer, the copy with null.
        EXPECT_EQ(vq::Make<T>(*tagged, "Copy", nullptr)->Sax(), nullptr);
        // The cast picks the pointer overload, since a bare nullptr would fit several of the
        // factories.
        EXPECT_EQ(T::CreateInstance(static_cast<const T*>(nullptr), &sax), nullptr);
        EXPECT_EQ(T::CreateInstance(static_cast<const T*>(nullptr), "Copy", &sax), nullptr);
        Released(T::CreateInstance(&sax));
        DerivedRecord<T>::BuildEach(*made);

        if constexpr (std::is_base_of_v<CVQObjectData, T>) {
            DataRecord(row, *made);
        } else if constexpr (HasLocalStoreID<T>::value) {
            EXPECT_STREQ(made->LocalStoreID(), "0");
            // Setting an empty store does not clear it but is expected to read back as the default
            // "0".
            made->LocalStoreID("");
            EXPECT_STREQ(made->LocalStoreID(), "0");
            made->LocalStoreID("L");
            EXPECT_STREQ(made->LocalStoreID(), "L");
        }
    }

    // Expects a record of its own kind with its fields unset, as Record hands it over, because the
    // first line checks the default store. The order matters further down too: the fields are
    // filled, written, and then read back from that same text.
    template <class T>
    void DataRecord(const Row& row, T& made) {
        EXPECT_STREQ(made.LocalStoreID(), "0");
        made.LocalStoreID("");
        EXPECT_STREQ(made.LocalStoreID(), "0");

        // No row uses 60 as its kind; the highest in the tables is 53. A copy that falls back to
        // its class's kind can therefore not be mistaken for one that kept the value.
        made.DataType(static_cast<EDataType>(60));
        EXPECT_EQ(static_cast<int>(vq::Make<T>(made, nullptr)->DataType().GetValueOrDefault()),
                  row.copiesKeepKind ? 60 : row.kind);
        // Undoes the change, so that the record is written below with its own kind.
        made.DataType(static_cast<EDataType>(row.kind));

        // All five tail fields are set before writing, so a field missing from the text is one
        // that the record leaves out and not one that was unset.
        made.DataFile("D");
        made.LocalStoreID("L");
        made.CWANID("C");
        made.DeleteFlag(true);
        made.ReadOnlyFlag(false);
        const std::string xml = Written(made);
        EXPECT_EQ(TailOf(xml), row.tail) << xml;
        // The kind belongs to the class and is not written.
        EXPECT_THAT(xml, Not(HasSubstr("DataType")));

        const std::string tag = row.tag;
        // A DataType element in the text must not change the kind either: 60 is offered, and
        // row.kind is expected.
        EXPECT_EQ(static_cast<int>(Read<T>("<" + tag + "><DataType>60</DataType></" + tag + ">")
                                       ->DataType()
                                       .GetValueOrDefault()),
                  row.kind);

        auto read = Read<T>(xml);
        // A record without a tail has nothing to compare after reading, but its text has to pass
        // through Read first, so the return comes after that.
        if (std::string_view(row.tail).empty())
            return;
        EXPECT_STREQ(read->LocalStoreID(), "L");
        EXPECT_STREQ(read->CWANID(), "C");
        EXPECT_EQ(read->DeleteFlag(), true);
        EXPECT_EQ(read->ReadOnlyFlag(), false);
        // The data file can come back only for records that write it, which the expected shape
        // tells.
        if (std::string_view(row.tail).find("DataFile") != std::string_view::npos) {
            EXPECT_STREQ(read->DataFile(), "D");
        }
    }

    // The check for wire forms, built from C and the native record N it derives from. `borrowed`
    // asks for both tags to be equal at compile time. False makes no claim: the description's wire
    // form and its native record both have the tag Description, yet the row uses WIRE.
    template <class C, class N, bool borrowed>
    void Wire(const Row& row) {
        static_assert(WireShaped<C, N>());
        if constexpr (borrowed)
            static_assert(TagBorrowed<C, N>());
        SCOPED_TRACE(row.name);
        constexpr bool formatted = DerivedWire<C, N>::kFormatted;
        // Hides the difference in argument lists, so that the rest of the function can make a form
        // from a native record in one way. It takes a pointer so that null can go through it as
        // well.
        const auto fromNative = [this](const N* native) {
            if constexpr (formatted)
                return C::CreateInstance(native, EDataAction{}, &sax);
            else
                return C::CreateInstance(native, &sax);
        };

        // The owner that Make returns is a temporary and lives to the end of this statement, so
        // the object outlasts the checks in Common.
        Common(row, *vq::Make<C>());
        // The native record gets a tag of its own on purpose. Common expects row.tag from the form
        // made of it, which shows that the instance tag of the source is not taken over.
        auto native = vq::Make<N>("Native", &sax);
        const vq::Owned<C> made(fromNative(native.get()));
        Common(row, *made);
        EXPECT_EQ(fromNative(nullptr), nullptr);
        auto copy = vq::Make<C>(*made, nullptr);
        Common(row, *copy);
        EXPECT_EQ(copy->Sax(), nullptr);
        EXPECT_EQ(C::CreateInstance(static_cast<const C*>(nullptr), &sax), nullptr);
        if constexpr (formatted)
            Released(C::CreateInstance(EDataAction{}, &sax));
        else
            Released(C::CreateInstance(&sax));
        DerivedWire<C, N>::BuildEach(*native, *made);

        if constexpr (std::is_base_of_v<CVQObjectData, C>) {
            // Both copies are the native record's copy.
            native->DataType(static_cast<EDataType>(60));
            made->DataType(static_cast<EDataType>(60));
            // One expectation serves both ways of copying, from the native record and from another
            // wire form, since both sources have been given the kind 60.
            const int kept = row.copiesKeepKind ? 60 : row.kind;
            EXPECT_EQ(
                static_cast<int>(vq::Owned<C>(fromNative(native.get()))->DataType().GetValueOrDefault()),
                kept);
            EXPECT_EQ(static_cast<int>(vq::Make<C>(*made, nullptr)->DataType().GetValueOrDefault()), kept);
            // Put back before WireTail, which writes this object and reads into it.
            made->DataType(static_cast<EDataType>(row.kind));
            WireTail(row, *made);
        }
    }

    /// The wire leaves out the flags, and the store and WAN of every record but a ticket; what it does not
    /// carry keeps what the object holds.
    template <class C>
    void WireTail(const Row& row, C& made) {
        // Fills the fields with values that differ from those in the text read below: L against X,
        // C against Y, and both flags reversed. Whichever side wins can then be told from the
        // result.
        made.LocalStoreID("L");
        made.CWANID("C");
        made.DeleteFlag(true);
        made.ReadOnlyFlag(false);
        const std::string xml = Written(made);
        const bool ticket = std::is_same_v<C, CTicket_STD>;
        // The rows for wire forms have no tail of their own, so the expected shape is given here.
        // The ticket's ends in "..." because its own fields follow the WAN.
        EXPECT_EQ(TailOf(xml), ticket ? "LocalStoreID CWANID ..." : "") << xml;

        const std::string tail = "<LocalStoreID>X</LocalStoreID><CWANID>Y</CWANID>"
                                 "<DeleteFlag>false</DeleteFlag><ReadOnlyFlag>true</ReadOnlyFlag>";
        // Reads into the object that was just written and not into a new one, since the point is
        // what happens to values already held.
        EXPECT_TRUE(
            made.DeSerializeFromString("<" + std::string(row.tag) + ">" + tail + "</" + row.tag + ">"));
        EXPECT_STREQ(made.LocalStoreID(), ticket ? "X" : "L");
        EXPECT_STREQ(made.CWANID(), ticket ? "Y" : "C");
        // The flags keep their values for the ticket as well; it differs from other wire forms in
        // the store and WAN alone.
        EXPECT_EQ(made.DeleteFlag(), true);
        EXPECT_EQ(made.ReadOnlyFlag(), false);
    }

    // A shorter form of Record for classes that hold other records. They are no CVQObjectData, so
    // they have neither a kind nor a common tail, and their rows carry kNoKind and a null tail.
    template <class T>
    void Envelope(const Row& row) {
        static_assert(RecordShaped<T>());
        static_assert(!std::is_base_of_v<CVQObjectData, T>);
        SCOPED_TRACE(row.name);
        auto made = New<T>();
        Common(row, *made);
        Common(row, *vq::Make<T>(*made, nullptr));
        EXPECT_EQ(T::CreateInstance(static_cast<const T*>(nullptr), &sax), nullptr);
        EXPECT_EQ(T::CreateInstance(static_cast<const T*>(nullptr), "Copy", &sax), nullptr);
        EXPECT_STREQ(vq::Make<T>("Other", &sax)->Tag(), "Other");
        Released(T::CreateInstance(&sax));
        DerivedRecord<T>::BuildEach(*made);
    }

    void Check(std::initializer_list<Row> rows) {
        // Goes through the rows in order on this one fixture, so the classes in a table share its
        // writer. The SCOPED_TRACE in each check names the class in a failure message, which would
        // otherwise point to the same template for many rows.
        for (const Row& row : rows)
            (this->*row.check)(row);
    }
};

// The object name is the family of the class followed by its name.
#define DATA(Class, tag, kind, tail)                                         \
    Row {                                                                    \
        "Tavrin." #Class, tag, kind, tail, true, &ClassShapes::Record<Class> \
    }
// For the records whose copies go back to the kind of their class; otherwise the same as DATA.
#define DATA_OWN_KIND(Class, tag, kind, tail)                                 \
    Row {                                                                     \
        "Tavrin." #Class, tag, kind, tail, false, &ClassShapes::Record<Class> \
    }
// For parts, which have no kind. The tail can be null because Record passes only data records on
// to DataRecord, where it is read.
#define PART(Class, tag)                                                            \
    Row {                                                                           \
        "Tavrin." #Class, tag, kNoKind, nullptr, false, &ClassShapes::Record<Class> \
    }
// The same check as PART, but the card classes log under a different family.
#define CARD(Class, tag)                                                                   \
    Row {                                                                                  \
        "VQHalvaneData." #Class, tag, kNoKind, nullptr, false, &ClassShapes::Record<Class> \
    }
// The class name is turned into text without its namespace, while the template argument needs
// VQOltrin in front. That is why the two appear differently in one row.
#define WIRE(Class, Native, tag, kind)                                                                       \
    Row {                                                                                                    \
        "ScaleCorvask." #Class, tag, kind, nullptr, true, &ClassShapes::Wire<VQOltrin::Class, Native, false> \
    }
// Differs from WIRE in the `true`, which adds the compile-time comparison of the two tags.
#define BORROWED(Class, Native, tag, kind)                                                                  \
    Row {                                                                                                   \
        "ScaleCorvask." #Class, tag, kind, nullptr, true, &ClassShapes::Wire<VQOltrin::Class, Native, true> \
    }
// Combines the borrowed tag with a copy that returns to the kind of its class.
#define BORROWED_OWN_KIND(Class, Native, tag, kind)                                                          \
    Row {                                                                                                    \
        "ScaleCorvask." #Class, tag, kind, nullptr, false, &ClassShapes::Wire<VQOltrin::Class, Native, true> \
    }
#define WIRE_OWN_KIND(Class, Native, tag, kind)                \
    Row {                                                      \
        "ScaleCorvask." #Class, tag, kind, nullptr, false,     \
            &ClassShapes::Wire<VQOltrin::Class, Native, false> \
    }
// The prefix differs from that of the wire forms. CVQObjectDatas goes through the same check but
// has the prefix of the native records, so its row is written out in the test.
#define ENVELOPE(Class, tag)                                                                            \
    Row {                                                                                               \
        "VQScaleCorvask." #Class, tag, kNoKind, nullptr, false, &ClassShapes::Envelope<VQOltrin::Class> \
    }

// A host's own names stay visible inside a class that it derives from a record: what a record keeps only
// while it reads has no name in the record's scope.
struct ReaderState {
    int kept = 1;
};
int Rest() {
    return 2;
}
// This is a test for the compiler, and no object is made. Inside a member function a name is
// looked up in the class and its bases before the namespace, and access is checked after that. If
// the registration record or one of its bases had a member called ReaderState or Rest, even a
// private one, Uses would find that member and not the two above.
class HostLine : public CVQObjectTicketRegistration {
protected:
    explicit HostLine(CVQXMLSAX* sax) : CVQObjectTicketRegistration(sax) {}
    int Uses() const { return ReaderState().kept + Rest(); }
};

// Tags need not be unique: the target of a special price and the target of a promotion both use
// Target. A tag alone therefore does not tell which class an element belongs to.
TEST_F(ClassShapes, ItemRecords) {
    Check({
        DATA(CVQObjectItem, "Item", 1, kFlagsFirst),
        PART(CVQObjectDescription, "Description"),
        PART(CVQObjectPluPrice, "ItemPrice"),
        PART(CVQObjectPluStaggerPrice, "StaggerPrice"),
        PART(CVQObjectFixedQuantity, "FixedQuantity"),
        PART(CVQObjectPluPromotion, "Promotion"),
        PART(CVQObjectPluDate, "DateOffset"),
        PART(CVQObjectPluLabelFormatID, "LabelFormatID"),
        PART(CVQObjectPluImage, "Image"),
        DATA(CVQObjectTare, "Tare", 13, kTail),
        PART(CVQObjectTareWeight, "TareWeight"),
        PART(CVQObjectPluTareID, "TareID"),
        PART(CVQObjectPluTares, "Tares"),
        DATA(CVQObjectItemGroup, "ItemGroup", 10, kTail),
        DATA(CVQObjectItemNationalCode, "ItemNationalCode", 43, kTail),
        DATA(CVQObjectCategory, "Category", 19, kTail),
        DATA(CVQObjectDepartment, "Department", 20, kTail),
        DATA(CVQObjectTaxRule, "TaxRule", 16, kTail),
        PART(CVQObjectTaxPercent, "TaxPercent"),
        DATA(CVQObjectDiscount, "Discount", 6, kTail),
        DATA(CVQObjectMarkUp, "MarkUp", 46, kTail),
        DATA(CVQObjectMemberPrice, "MemberPrice", 38, kTail),
        DATA(CVQObjectSpecialPrice, "SpecialPrice", 31, kTail),
        PART(CVQObjectSpecialPricePlu, "Target"),
        DATA(CVQObjectMarkDown, "MarkDown", 53, kTail),
        DATA(CVQObjectExtraText, "ExtraText", 2, kFlagsFirst),
        PART(CVQObjectETText, "ETText"),
        DATA(CVQObjectHeadingFoot, "HeadingFoot", 8, kTail),
        DATA(CVQObjectBranchText, "BranchText", 35, kTail),
        DATA(CVQObjectAdvertisement, "Advertisement", 4, kTail),
        DATA(CVQObjectPromotionRule, "PromotionRule", 26, kTail),
        PART(CVQObjectPromotionDateTime, "DateTime"),
        PART(CVQObjectPromotionTime, "Time"),
        PART(CVQObjectPromotionCondition, "Condition"),
        PART(CVQObjectPromotionTarget, "Target"),
    });
}

// The tag is given in each row because it cannot always be derived from the class name:
// CVQObjectNutrition, for one, is written as NutritionInformation.
TEST_F(ClassShapes, LabelAndFoodRecords) {
    Check({
        DATA(CVQObjectBarcode, "Barcode", 3, kTail),
        PART(CVQObjectBarcodeElement, "BarcodeElement"),
        PART(CVQObjectBarcodeDataElement, "DataElement"),
        PART(CVQObjectBarcodeChecksumElement, "ChecksumElement"),
        DATA(CVQObjectBarcodeMatch, "BarcodeMatch", 42, kTail),
        DATA(CVQObjectIngredients, "Ingredients", 9, kTail),
        DATA(CVQObjectAllergy, "Allergy", 40, kTail),
        DATA(CVQObjectLabelFormat, "LabelFormat", 27, kFileFirst),
        DATA(CVQObjectGeneralLabelFormat, "GeneralLabelFormat", 24, kTail),
        PART(CVQObjectGeneralLabelFormatPrintDate, "PrintDate"),
        DATA(CVQObjectNutrition, "NutritionInformation", 11, kTail),
        PART(CVQObjectNutrientName, "NutrientName"),
        PART(CVQObjectNutrientLine, "NutrientLine"),
        PART(CVQObjectServingLines, "ServingLines"),
        PART(CVQObjectServingLine, "ServingLine"),
        PART(CVQObjectServingSize, "ServingSize"),
        DATA(CVQObjectPublicTraceInfo, "PublicTraceInfo", 18, kTail),
        DATA(CVQObjectPrivateTraceInfo, "PrivateTraceInfo", 17, kTail),
        DATA(CVQObjectTraceDescription, "TraceDescription", 44, kTail),
        PART(CVQObjectTraceInfoControlData, "ControlData"),
        PART(CVQObjectTraceInfoDescription, "Description"),
    });
}

// The ticket is the record here whose tail is split up by its own fields, so its shape is written
// out in full. Several registration parts reuse tags of ticket parts, such as Weight and VAT.
TEST_F(ClassShapes, SalesRecords) {
    Check({
        // The store stands after the contract type, the WAN after the spare texts.
        DATA(CVQObjectTicket, "Ticket", 21, "LocalStoreID ... CWANID ... DeleteFlag ReadOnlyFlag"),
        PART(CVQObjectTicketWeight, "Weight"),
        PART(CVQObjectTicketVAT, "VAT"),
        DATA(CVQObjectTicketNo, "TicketNo", 47, kTail),
        PART(CVQObjectTicketRegistration, "Registration"),
        PART(CVQObjectRegistrationPLU, "PLU"),
        PART(CVQObjectRegistrationWeight, "Weight"),
        PART(CVQObjectRegistrationOriginalWeight, "OriginalWeight"),
        PART(CVQObjectRegistrationPrice, "BasePrice"),
        PART(CVQObjectRegistrationTare, "TareWeight"),
        PART(CVQObjectRegistrationVAT, "VAT"),
        PART(CVQObjectRegistrationLabelFormatID, "LabelFormatID"),
        PART(CVQObjectRegistrationDateOffset, "DateOffset"),
        PART(CVQObjectTicketPayment, "Payment"),
        PART(CVQObjectPaymentTenderValue, "TenderValue"),
        PART(CVQObjectPaymentValue, "PaymentValue"),
        PART(CVQObjectTicketDiscount, "Discount"),
        DATA(CVQObjectPosTLog, "PosTLog", 52, kTail),
        DATA_OWN_KIND(CVQObjectPaymentMethod, "PaymentMethod", 32, kTail),
        DATA(CVQObjectTender, "Tender", 14, kTail),
        DATA(CVQObjectFastTender, "FastTender", 30, kTail),
        CARD(CVQObjectCardPaymentCommand, "Command"),
        CARD(CVQObjectCardPaymentResponse, "Response"),
    });
}

// The empty tail for access rights differs from a null one: it is an expectation, that none of the
// five fields is written although all of them were set.
TEST_F(ClassShapes, DeviceAndStoreRecords) {
    Check({
        // The store and WAN follow the scale's number; its data file stands among its own fields.
        DATA(CVQObjectScale, "Scale", 0, "LocalStoreID CWANID ... DataFile ... DeleteFlag ReadOnlyFlag"),
        PART(CVQObjectScales, "Scales"),
        PART(CVQObjectConnectParams, "ConnectParams"),
        PART(CVQObjectNetworkParams, "NetworkParams"),
        PART(CVQObjectInternetParams, "InternetParams"),
        PART(CVQObjectRoute, "Route"),
        DATA(CVQObjectFile, "File", 28, kFileFirst),
        DATA(CVQObjectDirectoryInfo, "Directory", 37, kTail),
        PART(CVQObjectFileInfo, "File"),
        DATA(CVQObjectFirmware, "Firmware", 29, "DataFile ... LocalStoreID CWANID DeleteFlag ReadOnlyFlag"),
        DATA_OWN_KIND(CVQObjectDeviceStatus, "DeviceStatus", 33, kTail),
        DATA(CVQObjectDeviceTime, "DeviceTime", 7, kTail),
        DATA_OWN_KIND(CVQObjectCheckOnline, "CheckOnline", 23, kTail),
        PART(CVQObjectCheckOnlineDetail, "Detail"),
        DATA_OWN_KIND(CVQObjectExecute, "Execute", 36, kFileFirst),
        DATA(CVQObjectQuib, "Quib", 41, kFileFirst),
        DATA(CVQObjectUser, "User", 15, kTail),
        DATA(CVQObjectPassword, "Password", 25, kTail),
        // Access rights have no tail.
        DATA(CVQObjectAccessRights, "AccessRights", 45, ""),
        PART(CVQObjectAccessRightsDomain, "Domain"),
        PART(CVQObjectAccessRightsFunction, "Function"),
        PART(CVQObjectAccessRightsMenuNode, "MenuNode"),
        DATA(CVQObjectStoreInfo, "StoreInfo", 34, kTail),
        DATA(CVQObjectBooth, "Booth", 39, kTail),
        DATA(CVQObjectMarket, "Market", 48, kTail),
        DATA(CVQObjectDelivery, "Delivery", 49, kTail),
        DATA(CVQObjectSupplier, "Supplier", 50, kTail),
        DATA(CVQObjectKACustomer, "KACustomer", 51, kTail),
        DATA(CVQObjectPresetDefinition, "PresetDefinition", 12, kTail),
        PART(CVQObjectPresetPage, "PresetPage"),
        PART(CVQObjectPresetKey, "PresetKey"),
        PART(CVQObjectPresetKeyDestination, "Destination"),
        PART(CVQObjectPresetTitle, "Title"),
        DATA(CVQObjectRunningMessage, "RunningMessage", 22, kTail),
        DATA_OWN_KIND(CVQObjectConfigValue, "ConfigValue", 5, kTail),
    });
}

// The kind follows the native record and not the element. CSpecialPrice_STD and CPromotionRule_STD
// are both written as PromotionRule, yet they have the kinds 31 and 26; the three texts written as
// Description keep 2, 8 and 35.
TEST_F(ClassShapes, WireForms) {
    Check({
        BORROWED(CItem_STD, CVQObjectItem, "Item", 1),
        BORROWED(CItem_PluPrice_STD, CVQObjectPluPrice, "ItemPrice", kNoKind),
        BORROWED(CItem_PluDate_STD, CVQObjectPluDate, "DateOffset", kNoKind),
        WIRE(CItem_PluImage_STD, CVQObjectPluImage, "ImageName", kNoKind),
        WIRE(CDescription_STD, CVQObjectDescription, "Description", kNoKind),
        WIRE(CExtraText_STD, CVQObjectExtraText, "Description", 2),
        WIRE(CHeadingFoot_STD, CVQObjectHeadingFoot, "Description", 8),
        WIRE(CBranchText_STD, CVQObjectBranchText, "Description", 35),
        BORROWED(CPromotionRule_STD, CVQObjectPromotionRule, "PromotionRule", 26),
        WIRE(CSpecialPrice_STD, CVQObjectSpecialPrice, "PromotionRule", 31),
        BORROWED_OWN_KIND(CPaymentMethod_STD, CVQObjectPaymentMethod, "PaymentMethod", 32),
        BORROWED(CTicket_STD, CVQObjectTicket, "Ticket", 21),
        BORROWED(CTicket_Registration_STD, CVQObjectTicketRegistration, "Registration", kNoKind),
        WIRE(CRegistration_PLU_STD, CVQObjectRegistrationPLU, "PLU", kNoKind),
        WIRE(CRegistration_Weight_STD, CVQObjectRegistrationWeight, "Weight", kNoKind),
        WIRE(CRegistration_OriginalWeight_STD, CVQObjectRegistrationOriginalWeight, "OriginalWeight",
             kNoKind),
        WIRE(CRegistration_Price_STD, CVQObjectRegistrationPrice, "BasePrice", kNoKind),
        WIRE(CRegistration_DateOffset_STD, CVQObjectRegistrationDateOffset, "TransactionDateOffset", kNoKind),
        BORROWED(CTicket_Payment_STD, CVQObjectTicketPayment, "Payment", kNoKind),
        BORROWED(CTender_STD, CVQObjectTender, "Tender", 14),
        BORROWED(CFastTender_STD, CVQObjectFastTender, "FastTender", 30),
        BORROWED(CBarcodeMatch_STD, CVQObjectBarcodeMatch, "BarcodeMatch", 42),
        BORROWED(CCategory_STD, CVQObjectCategory, "Category", 19),
        BORROWED_OWN_KIND(CConfigValue_STD, CVQObjectConfigValue, "ConfigValue", 5),
        BORROWED(CDepartment_STD, CVQObjectDepartment, "Department", 20),
        BORROWED(CDeviceTime_STD, CVQObjectDeviceTime, "DeviceTime", 7),
        BORROWED(CDiscount_STD, CVQObjectDiscount, "Discount", 6),
        BORROWED(CMarkUp_STD, CVQObjectMarkUp, "MarkUp", 46),
        BORROWED(CIngredients_STD, CVQObjectIngredients, "Ingredients", 9),
        BORROWED(CItemGroup_STD, CVQObjectItemGroup, "ItemGroup", 10),
        BORROWED(CUser_STD, CVQObjectUser, "User", 15),
        BORROWED(CTare_STD, CVQObjectTare, "Tare", 13),
        BORROWED(CTaxRule_STD, CVQObjectTaxRule, "TaxRule", 16),
        WIRE(CLabelFormat_STD, CVQObjectLabelFormat, "Label", 27),
        BORROWED(CBarcode_STD, CVQObjectBarcode, "Barcode", 3),
        BORROWED(CNutrition_STD, CVQObjectNutrition, "NutritionInformation", 11),
        WIRE(CPrivateTraceInfo_STD, CVQObjectPrivateTraceInfo, "TraceInfo", 17),
        WIRE(CPublicTraceInfo_STD, CVQObjectPublicTraceInfo, "TraceInfo", 18),
        WIRE(CTraceInfo_Field_STD, CVQObjectTraceInfoDescription, "Field", kNoKind),
        WIRE_OWN_KIND(CDeviceStatus_STD, CVQObjectDeviceStatus, "ModuleInformation", 33),
        BORROWED(CFile_STD, CVQObjectFile, "File", 28),
        WIRE(CDirectoryInfo_STD, CVQObjectDirectoryInfo, "FileInformation", 37),
        BORROWED(CFirmware_STD, CVQObjectFirmware, "Firmware", 29),
        BORROWED(CPresetDefinition_STD, CVQObjectPresetDefinition, "PresetDefinition", 12),
        BORROWED(CPresetDefinition_PresetPage_STD, CVQObjectPresetPage, "PresetPage", kNoKind),
        BORROWED(CPresetDefinition_PresetKey_STD, CVQObjectPresetKey, "PresetKey", kNoKind),
    });
}

TEST_F(ClassShapes, EnvelopeAndDataFile) {
    Check({
        ENVELOPE(CVQOltrinMessage, "Message"),
        ENVELOPE(CVQOltrinCommonHeader, "ARTSCommonHeader"),
        ENVELOPE(CVQOltrinResponse, "Response"),
        ENVELOPE(CVQOltrinBusinessError, "BusinessError"),
        ENVELOPE(CVQOltrinPresetDefinition, "PresetDefinition"),
        ENVELOPE(CVQOltrinNetworkExploration, "NetworkExploration"),
        ENVELOPE(CVQOltrinDeviceMap, "DeviceMap"),
        ENVELOPE(CVQOltrinSysTest, "SysTest"),
        ENVELOPE(CVQOltrinTestToolServer, "TestToolServer"),
        ENVELOPE(CVQOltrinLogLabel, "LogLabel"),
        ENVELOPE(CVQOltrinMemberTransaction, "MemberTransaction"),
        Row{"Tavrin.CVQObjectDatas", "Data", kNoKind, nullptr, false, &ClassShapes::Envelope<CVQObjectDatas>},
    });

    // A transaction is made for a kind, whose element name becomes its tag whatever tag it is given.
    using T = CVQOltrinTransaction;
    // RecordShaped does not fit, because making a transaction from nothing needs a type. The
    // sealing still applies, and the factories and closed constructors are listed one by one.
    static_assert(Sealed<T>());
    static_assert(HasFactory<T* (*)(ETransactionType, CVQXMLSAX*), T>::value);
    static_assert(HasFactory<T* (*)(const T&, CVQXMLSAX*), T>::value);
    static_assert(HasFactory<T* (*)(const char*, ETransactionType, CVQXMLSAX*), T>::value);
    static_assert(HasFactory<T* (*)(const T&, const char*, CVQXMLSAX*), T>::value);
    static_assert(HasFactory<T* (*)(const T*, CVQXMLSAX*), T>::value);
    static_assert(HasFactory<T* (*)(const T*, const char*, CVQXMLSAX*), T>::value);
    static_assert(!HostCanBuild<T, std::tuple<ETransactionType, CVQXMLSAX*>>::value);
    static_assert(!HostCanBuild<T, std::tuple<const char*, ETransactionType, CVQXMLSAX*>>::value);
    static_assert(!HostCanBuild<T, std::tuple<const T&, const char*, CVQXMLSAX*>>::value);
    const auto transaction = vq::Make<T>("Other", ETransactionType::System, &sax);
    EXPECT_STREQ(transaction->Name(), "VQScaleCorvask.CVQOltrinTransaction");
    EXPECT_STREQ(transaction->Tag(), "SystemTransaction");
    // The static tag cannot depend on an object's type, so it stays ItemTransaction even though
    // this object is a system transaction.
    EXPECT_STREQ(T::NodeTag(), "ItemTransaction");
    // The copy takes over the type of its source, so it gets the same element name and the tag
    // passed in is again without effect.
    EXPECT_STREQ(vq::Make<T>(*transaction, "Other", nullptr)->Tag(), "SystemTransaction");
    EXPECT_EQ(T::CreateInstance(static_cast<const T*>(nullptr), &sax), nullptr);
    EXPECT_EQ(T::CreateInstance(static_cast<const T*>(nullptr), "Other", &sax), nullptr);
    // The type needed by the factory keeps this from being covered by Envelope, so release is
    // checked here.
    Released(T::CreateInstance(ETransactionType::Item, &sax));
}

// Some wire forms can also be made from a wire form that is not their own: three texts from a
// description, the special price from a promotion rule, and the public trace information from the
// private one. The result has to carry the name, tag and kind of its own class, not those of the
// source.
TEST_F(ClassShapes, WireFormsMadeFromAnotherWireForm) {
    const auto description = vq::Make<CDescription_STD>();
    const auto rule = vq::Make<CPromotionRule_STD>();
    const auto batch = vq::Make<CPrivateTraceInfo_STD>();
    // The arguments are made before the call, so the lambda receives a raw pointer and hands it to
    // an owner at once, which frees it on return. The second pointer needs no owner because it is
    // expected to be null.
    const auto check = [this](const Row& row, auto* made, auto* fromNull) {
        const vq::Owned<std::remove_pointer_t<decltype(made)>> owned(made);
        SCOPED_TRACE(row.name);
        Common(row, *owned);
        EXPECT_EQ(owned->Sax(), &sax);
        EXPECT_EQ(fromNull, nullptr);
    };
    // Here the macro just supplies the expected name, tag and kind; the check that the row points
    // to is not called.
    check(WIRE(CExtraText_STD, CVQObjectExtraText, "Description", 2),
          CExtraText_STD::CreateInstance(*description, &sax),
          CExtraText_STD::CreateInstance(static_cast<const CDescription_STD*>(nullptr), &sax));
    check(WIRE(CHeadingFoot_STD, CVQObjectHeadingFoot, "Description", 8),
          CHeadingFoot_STD::CreateInstance(*description, &sax),
          CHeadingFoot_STD::CreateInstance(static_cast<const CDescription_STD*>(nullptr), &sax));
    check(WIRE(CBranchText_STD, CVQObjectBranchText, "Description", 35),
          CBranchText_STD::CreateInstance(*description, &sax),
          CBranchText_STD::CreateInstance(static_cast<const CDescription_STD*>(nullptr), &sax));
    check(WIRE(CSpecialPrice_STD, CVQObjectSpecialPrice, "PromotionRule", 31),
          CSpecialPrice_STD::CreateInstance(*rule, &sax),
          CSpecialPrice_STD::CreateInstance(static_cast<const CPromotionRule_STD*>(nullptr), &sax));
    check(WIRE(CPublicTraceInfo_STD, CVQObjectPublicTraceInfo, "TraceInfo", 18),
          CPublicTraceInfo_STD::CreateInstance(*batch, &sax),
          CPublicTraceInfo_STD::CreateInstance(static_cast<const CPrivateTraceInfo_STD*>(nullptr), &sax));
}

TEST_F(ClassShapes, OnlyScalesLabelFormatsAndTicketsLimitTheirNames) {
    // The two lengths, 1025 and 81, are ones that the limited records refuse and the others
    // accept. Shorter texts are not tried here.
    const std::string dataFile = "<DataFile>" + std::string(1025, 'f') + "</DataFile>";
    const std::string deviceID = "<DeviceID>" + std::string(81, 'd') + "</DeviceID>";
    // One data file is reused for all reads, so a refused read must not keep a later one from
    // succeeding.
    const auto file = New<CVQObjectDatas>();
    for (const char* tag : {"Scale",
                            "Item",
                            "ExtraText",
                            "Barcode",
                            "Advertisement",
                            "ConfigValue",
                            "Discount",
                            "DeviceTime",
                            "HeadingFoot",
                            "Ingredients",
                            "ItemGroup",
                            "NutritionInformation",
                            "PresetDefinition",
                            "Tare",
                            "Tender",
                            "User",
                            "TaxRule",
                            "PrivateTraceInfo",
                            "PublicTraceInfo",
                            "Category",
                            "Department",
                            "Ticket",
                            "RunningMessage",
                            "CheckOnline",
                            "GeneralLabelFormat",
                            "Password",
                            "PromotionRule",
                            "LabelFormat",
                            "File",
                            "Firmware",
                            "FastTender",
                            "SpecialPrice",
                            "PaymentMethod",
                            "DeviceStatus",
                            "StoreInfo",
                            "BranchText",
                            "Execute",
                            "Directory",
                            "MemberPrice",
                            "Booth",
                            "Allergy",
                            "Quib",
                            "BarcodeMatch",
                            "ItemNationalCode",
                            "TraceDescription",
                            "AccessRights",
                            "MarkUp",
                            "TicketNo",
                            "Market",
                            "Delivery",
                            "Supplier",
                            "KACustomer",
                            "PosTLog",
                            "MarkDown"}) {
        SCOPED_TRACE(tag);
        const std::string open = std::string("<Data><") + tag + ">",
                          close = std::string("</") + tag + "></Data>";
        const std::string name = tag;
        // Scale is limited in both fields, LabelFormat in the file name and Ticket in the device,
        // so both reads of an Item, for example, have to succeed.
        const bool fileLimited = name == "Scale" || name == "LabelFormat";
        const bool deviceLimited = name == "Scale" || name == "Ticket";
        // A field that is too long in one record makes the read of the whole data file return
        // false.
        EXPECT_EQ(file->DeSerializeFromString(open + dataFile + close), !fileLimited);
        EXPECT_EQ(file->DeSerializeFromString(open + deviceID + close), !deviceLimited);
        // The messages are expected in the order of the two reads, the data file first. Building
        // the class name from the tag works for the three limited records; it would not for
        // Directory, whose class is CVQObjectDirectoryInfo.
        std::vector<std::string> expected;
        if (fileLimited)
            expected.push_back("5 Tavrin.CVQObject" + name + ": DataFile over length!\n");
        if (deviceLimited)
            expected.push_back("5 Tavrin.CVQObject" + name + ": DeviceID over length!\n");
        // For a record without limits the expected list is empty, so a message that should not be
        // there fails the test too.
        EXPECT_EQ(TakeLog(), expected);
    }
}

// The base on its own has no tag or row in the tables, so it is tested by hand. Unlike the records
// derived from it, it starts with no kind at all, which is why HasValue is asked here and not
// GetValueOrDefault.
TEST_F(ClassShapes, TheBareDataBase) {
    auto data = vq::Make<CVQObjectData>();
    EXPECT_FALSE(data->DataType().HasValue());
    EXPECT_STREQ(data->LocalStoreID(), "0");
    data->LocalStoreID("7");
    EXPECT_STREQ(vq::Make<CVQObjectData>(*data)->LocalStoreID(), "7");
    EXPECT_EQ(CVQObjectData::CreateInstance(static_cast<const CVQObjectData*>(nullptr)), nullptr);
    Released(CVQObjectData::CreateInstance());
}

} // namespace
