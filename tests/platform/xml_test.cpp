/*
 * Checks the XML reader and writer beneath the records by means of a probe that notes its
 * callbacks in one string. Reading tests compare that string, where a number after an element name
 * is its depth. Writing tests set a body that runs inside a root element the probe opens and
 * closes. The probe and parser serve several documents within a test, so state left by one would
 * show in the next.
 */
#include <tests/support/documents.h>

#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

/// Notes its events, and acts on elements named after what it should do.
struct Probe : CXMLSAXObject {
    explicit Probe(CVQXMLSAX* sax) : CXMLSAXObject("Probe", sax) {}
    using CXMLSAXObject::Depth;
    using CXMLSAXObject::Skip;

    // The base goes first: it raises the depth, so the root is noted as 1, and hands the event to
    // a child reader if there is one.
    void OnStartElement(const char* name) override {
        CXMLSAXObject::OnStartElement(name);
        events += "<" + std::string(name) + std::to_string(Depth());
        if (std::string(name) == "stop")
            Sax()->StopParse();
        // The message is taken in the middle of the parse, when it names the current position and
        // element.
        if (std::string(name) == "throw")
            throw std::runtime_error(Sax()->ErrorMsg());
    }
    // Notes the attribute before refusing it; false makes the whole read fail.
    bool OnReadAttribute(const char* name, const char* value) override {
        events += std::string(" ") + name + "=" + value;
        return std::string(name) != "refuse";
    }
    bool OnReadNode(const char*, const char* text) override {
        events += text ? "[" + std::string(text) + "]" : "[null]";
        return true;
    }
    // The base goes last, since it passes the end on and lets a child go once that child's element
    // is over.
    void OnEndElement(const char* name) override {
        events += ">";
        CXMLSAXObject::OnEndElement(name);
    }
    bool OnSerialize() override {
        Sax()->StartWriteElement("a");
        body(*this);
        Sax()->EndWriteElement("a");
        return complete;
    }

    std::string events;
    std::function<void(Probe&)> body = [](Probe&) {};
    // False stands for an object that refuses to be written although its XML was fine.
    bool complete = true;
};

// Nest(2) gives two opening tags and then two closing ones, so the depth reached equals the
// argument.
std::string Nest(int depth) {
    std::string xml;
    for (int i = 0; i < 2 * depth; ++i)
        xml += i < depth ? "<a>" : "</a>";
    return xml;
}

struct XmlTest : DocumentTest {
    Probe probe{&sax};
    TemporaryFolder folder;
};

TEST_F(XmlTest, TextComesWholeAndIndentationIsDropped) {
    // Text is reported once, when its element ends: the pieces " r " and "s" around c and d arrive
    // joined as " r s". Blank runs beside child elements vanish, but the single blank in d is its
    // whole content and stays. An element without text reports null.
    ASSERT_TRUE(
        probe.DeSerializeFromString("<a y='1' x=''>\n <b> p&amp;<![CDATA[<q>]]></b> r <c/>\n<d> </d>s</a>"));
    EXPECT_EQ(probe.events, "<a1 y=1 x=<b2[ p&<q>]><c2[null]><d2[ ]>[ r s]>");
}

// A copy holds the tag and name that its source copied, after the source is gone, and none of its errors.
TEST_F(XmlTest, CopiesKeepTheirTagAndNameButNotTheErrorText) {
    struct Reader : CXMLSAXObject {
        Reader(const char* tag, CVQXMLSAX* parser) : CXMLSAXObject(tag, parser) {}
        Reader(const Reader& source, const char* tag) : CXMLSAXObject(source, tag, nullptr) {}
    };
    // The tag and name come from temporaries that die with their statements, so the object must
    // hold copies of its own.
    auto source = std::make_unique<Reader>(std::string("Custom").c_str(), &sax);
    source->Name(std::string("Named").c_str());
    source->ErrorMsg("failed");
    // A null tag keeps the source's tag; any other replaces it.
    const Reader copy(*source, nullptr);
    const Reader retagged(*source, std::string("Other").c_str());
    source.reset();

    EXPECT_STREQ(copy.Tag(), "Custom");
    EXPECT_STREQ(copy.Name(), "Named");
    EXPECT_STREQ(copy.ErrorMsg(), "");
    EXPECT_STREQ(retagged.Tag(), "Other");
    EXPECT_STREQ(retagged.Name(), "Named");
}

TEST_F(XmlTest, RefusedDocumentsSayWhereAndLeaveTheObjectsUsable) {
    const std::pair<std::string, std::string> cases[] = {
        {"<a>\n<b refuse='secret'/></a>", R"(:2:1: element "b", attribute "refuse")"},
        {"<a><b>secret</a>", R"(element "b": mismatched tag)"},
        {"<a><b>secret", R"(element "b": no element found)"},
        {"<?xml version='1.0' encoding='GBK'?><a/>", "unknown encoding"},
        {"<!DOCTYPE a [<!ENTITY e SYSTEM 'secret'>]><a>&e;</a>", "DOCTYPE"},
        {Nest(257), "deeper than 256"},
    };
    for (const auto& [xml, message] : cases) {
        EXPECT_FALSE(probe.DeSerializeFromFile(folder.Write("in.xml", xml).c_str()));
        EXPECT_THAT(sax.ErrorMsg(),
                    testing::AllOf(HasSubstr("in.xml"), HasSubstr(message), Not(HasSubstr("secret"))));
        // Drops what was noted before the refusal. Had the depth not been reset, the next root
        // would be noted with a number above 1.
        probe.events.clear();
        EXPECT_TRUE(probe.DeSerializeFromString("<a> <b/> </a>"));
        EXPECT_EQ(probe.events, "<a1<b2[null]>>");
        EXPECT_STREQ(sax.ErrorMsg(), "");
    }
    // The deepest nesting allowed, one level less than the refused case above.
    EXPECT_TRUE(probe.DeSerializeFromString(Nest(256)));
    EXPECT_FALSE(probe.DeSerializeFromFile(folder.Path("missing.xml").c_str()));
    EXPECT_THAT(sax.ErrorMsg(), HasSubstr("missing.xml"));
}

TEST_F(XmlTest, StoppingSucceedsAndExceptionsReachTheCaller) {
    // Nothing after the stop is judged or reported, neither the attribute x nor the malformed
    // rest.
    EXPECT_TRUE(probe.DeSerializeFromString("<a><stop x='1'/><broken"));
    EXPECT_THAT([&] { probe.DeSerializeFromString("<a><throw/></a>"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(R"(1:4: element "throw")")));
    EXPECT_TRUE(probe.DeSerializeFromString("<a/>"));
    // The events of all three reads pile up here. Each read starts again at depth 1, though the
    // first two never saw their elements end.
    EXPECT_EQ(probe.events, "<a1<stop2<a1<throw2<a1[null]>");
}

// What a reader keeps while it reads: the depth, the child that takes the events, the child's parent, the
// skip flag. A host may set them and hand events over itself, and a document that stops early leaves none
// set.
TEST_F(XmlTest, ChildReadersTakeEveryEventOfTheirElement) {
    struct Parent : Probe {
        using Probe::Probe;
        void OnStartElement(const char* name) override {
            Probe::OnStartElement(name);
            // Probe has already passed the event to a running child, so only an element outside
            // one may start another. The new child then gets this same element as its own root:
            // the parent notes child at 2, the child notes it at 1.
            if (!Child() && std::string(name) == "child")
                StartChild(children.emplace_back(Sax()), name);
        }
        bool OnReadAttribute(const char* name, const char* value) override {
            // With a child running, the base passes the attribute on and the parent notes nothing,
            // so x=1 appears in the child's events alone.
            return Child() ? CXMLSAXObject::OnReadAttribute(name, value)
                           : Probe::OnReadAttribute(name, value);
        }
        bool OnReadNode(const char* name, const char* text) override {
            return Child() ? CXMLSAXObject::OnReadNode(name, text) : Probe::OnReadNode(name, text);
        }
        // A deque leaves existing elements in place as it grows, so pointers to a child stay
        // valid.
        std::deque<Probe> children;
    };
    const auto atRest = [](const Probe& reader) {
        return reader.Depth() == 0 && !reader.Child() && !reader.Parent() && !reader.Skip();
    };

    Parent parent(&sax);
    EXPECT_TRUE(parent.DeSerializeFromString("<a><child x='1'><b>t</b></child><c/><child/></a>"));
    ASSERT_EQ(parent.children.size(), 2U);
    EXPECT_EQ(parent.events, "<a1<child2<b3>><c2[null]><child2>>");
    EXPECT_EQ(parent.children[0].events, "<child1 x=1<b2[t]>>");
    EXPECT_EQ(parent.children[1].events, "<child1[null]>");
    EXPECT_TRUE(atRest(parent) && atRest(parent.children[0]) && atRest(parent.children[1]));

    parent.children.clear();
    EXPECT_TRUE(parent.DeSerializeFromString("<a><child><b><stop/></b></child></a>"));
    EXPECT_TRUE(atRest(parent) && atRest(parent.children.at(0)));

    // By hand: the parent hands each event on, and lets the child go when the child's element ends.
    Probe child(&sax);
    parent.events.clear();
    parent.Child(&child);
    child.Parent(&parent);
    child.Skip(true);
    EXPECT_EQ(parent.Child(), &child);
    EXPECT_EQ(child.Parent(), &parent);
    EXPECT_TRUE(child.Skip());
    // Both readers start at depth 0 and count together: x is 1 and y is 2 for each.
    parent.OnStartElement("x");
    parent.OnStartElement("y");
    EXPECT_EQ(parent.Depth(), 2);
    EXPECT_EQ(child.Depth(), 2);
    parent.OnEndElement("y");
    // The end of y brings the child back to depth 1, so it stays attached. The end of x brings it
    // to 0, which clears the links on both sides but not the skip flag.
    EXPECT_EQ(parent.Child(), &child);
    parent.OnEndElement("x");
    EXPECT_EQ(child.events, "<x1<y2>>");
    EXPECT_EQ(parent.Child(), nullptr);
    EXPECT_EQ(child.Parent(), nullptr);
    EXPECT_TRUE(child.Skip());
    child.Skip(false);
    EXPECT_TRUE(atRest(parent) && atRest(child));
    parent.Child(&child);
    parent.Child(nullptr);
    child.Parent(&parent);
    child.Parent(nullptr);
    EXPECT_TRUE(atRest(parent) && atRest(child));
}

TEST_F(XmlTest, ValuesAreWrittenSoThatTheyReadBack) {
    // A parser turns raw tabs and line ends in attributes into spaces, and a carriage return with
    // a line feed in text into one line feed, so these go out as character references. A null
    // attribute is left out, while a null child becomes an empty element. The sum 0.1 + 0.2 needs
    // 17 digits to read back as the same number.
    probe.body = [](Probe& p) {
        p.AddStrNodeAttr("s", "\"<&\t\n\r");
        p.AddStrNodeAttr("empty", "");
        p.AddInt32NodeAttr("null", {});
        p.AddStrChildNode("t", "]]>\r\n果");
        p.AddDoubleChildNode("d", 100000.0);
        p.AddDoubleChildNode("d", 0.1 + 0.2);
        p.AddBoolChildNode("b", {});
        p.AddDateTimeChildNode("w", At(2024, 3, 5, 8, 9, 10, 7));
        p.AddTimeChildNode("w", At(0, 0, 0, 8, 9, 10));
    };
    EXPECT_EQ(Written(probe),
              "<a s=\"&quot;&lt;&amp;&#9;&#10;&#13;\" empty=\"\"><t>]]&gt;&#13;\n果</t><d>100000</d>"
              "<d>0.30000000000000004</d><b/><w>2024-03-05T08:09:10.007</w><w>08:09:10</w></a>");
}

TEST_F(XmlTest, WhatCouldNotBeReadBackFailsAndLeavesTheOldFile) {
    // The strings are an overlong encoding, a surrogate, a control character and U+FFFF, none of
    // which XML can carry. After them come infinity, a day that 2023 lacks, a name with a blank,
    // an attribute after a child has closed the start tag, and a repeated attribute.
    const std::function<void(Probe&)> cases[] = {
        [](Probe& p) { p.AddStrChildNode("bad", "\xC0\x80"); },
        [](Probe& p) { p.AddStrChildNode("bad", "\xED\xA0\x80"); },
        [](Probe& p) { p.AddStrChildNode("bad", "\x01"); },
        [](Probe& p) { p.AddStrNodeAttr("bad", "\xEF\xBF\xBF"); },
        [](Probe& p) { p.AddDoubleChildNode("bad", std::numeric_limits<double>::infinity()); },
        [](Probe& p) { p.AddDateChildNode("bad", At(2023, 2, 29)); },
        [](Probe& p) { p.AddInt32ChildNode("bad name", 1); },
        [](Probe& p) { p.AddInt32ChildNode("b", 1), p.AddInt32NodeAttr("bad", 1); },
        [](Probe& p) { p.AddInt32NodeAttr("bad", 1), p.AddInt32NodeAttr("bad", 2); },
        [](Probe& p) {
            // The root is already open at level 1, so these 256 starts end at level 257, one past
            // the limit.
            for (int depth = 2; depth <= 257; ++depth)
                p.Sax()->StartWriteElement("bad");
        },
    };
    const std::string path = folder.Write("价格.xml", "old");
    for (const auto& body : cases) {
        probe.body = body;
        EXPECT_FALSE(probe.SerializeToFile(path.c_str()));
        // The closing quote is left out so that the name "bad name" matches too.
        EXPECT_THAT(sax.ErrorMsg(), HasSubstr("\"bad"));
    }
    probe.body = [](Probe&) {};
    EXPECT_FALSE(probe.SerializeToFile(folder.Path("no/such.xml").c_str()));
    // The body is harmless now, so the object's own refusal must be what fails.
    probe.complete = false;
    EXPECT_FALSE(probe.SerializeToFile(path.c_str()));
    EXPECT_EQ(folder.Read("价格.xml"), "old");
    EXPECT_THAT(folder.Names(), ElementsAre("价格.xml"));
}

TEST_F(XmlTest, ReplacedFileKeepsItsPermissions) {
    namespace fs = std::filesystem;
    const std::string path = folder.Write("a.xml", "old");
    // A newly created file would get default permissions, often readable by everyone, so this
    // narrower mode shows whether the old one is carried over.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Read back rather than assumed, since a platform may not keep every bit that was asked for.
    const fs::perms before = fs::status(path).permissions();
    ASSERT_TRUE(probe.SerializeToFile(path.c_str())) << sax.ErrorMsg();
    EXPECT_EQ(folder.Read("a.xml"), R"(<?xml version="1.0" encoding="UTF-8"?><a/>)");
    EXPECT_EQ(fs::status(path).permissions(), before);
    EXPECT_THAT(folder.Names(), ElementsAre("a.xml"));
}

TEST_F(XmlTest, ValueParsersTakeTheWholeTextOrChangeNothing) {
    CNullable<int> number;
    EXPECT_TRUE(Probe::GetInt32Value(" +42\n", number));
    // 2147483648 is one more than the largest 32-bit integer. None of these may disturb the 42
    // read before.
    for (const char* text : {"4x", "4 2", "+-4", "2147483648", "1.0"})
        EXPECT_FALSE(Probe::GetInt32Value(text, number)) << text;
    EXPECT_EQ(number, 42);
    int plain = 0;
    // Empty text means null, which a plain integer cannot hold, so it is refused here and accepted
    // for the nullable below.
    EXPECT_FALSE(Probe::GetInt32Value("", plain));
    EXPECT_TRUE(Probe::GetInt32Value("", number) && !number.HasValue());

    double real = 0;
    // Words for non-finite values, overflow, a decimal comma and hexadecimal are all refused,
    // including forms that strtod would take.
    for (const char* text : {"nan", "inf", "1e999", "2,5", "0x10"})
        EXPECT_FALSE(Probe::GetDoubleValue(text, real)) << text;
    bool flag = false;
    EXPECT_TRUE(Probe::GetBoolValue("tRuE", flag) && flag);
    EXPECT_FALSE(Probe::GetBoolValue("2", flag));

    CNullable<_STSystemTime> time;
    // A blank may stand in place of the T. The fraction is cut, not rounded, to 123 milliseconds,
    // and the offset is accepted without shifting the hour, which stays 8.
    EXPECT_TRUE(Probe::GetDateTimeValue("2024-02-29 08:09:10.123987654321+08:00", time));
    // 1900 was no leap year, hour 24 is out of range, a date alone lacks its time, and a point
    // needs digits after it.
    for (const char* text :
         {"1900-02-29T08:09:10", "2024-03-05T24:00:00", "2024-03-05", "2024-03-05T08:09:10."})
        EXPECT_FALSE(Probe::GetDateTimeValue(text, time)) << text;
    EXPECT_EQ(At(2024, 2, 29, 8, 9, 10, 123), time);
}

} // namespace
