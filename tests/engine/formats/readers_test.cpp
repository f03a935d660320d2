/*
 * Feeds small texts to the number, XML, property list and JSON readers and compares what comes
 * out. Apart from the number cases, content is first written as an asset and then loaded by name,
 * so file access is covered too. Broken content has to end in an AssetError that begins with the
 * file's name.
 */
#include <climits>

#include "engine/formats/json.h"
#include "engine/formats/property_list.h"
#include "engine/formats/sax_parser.h"
#include "engine/platform/errors.h"
#include "support/engine_test.h"

using namespace engine;
using testing::StartsWith;
using testing::ThrowsMessage;

namespace {

using ReadersTest = EngineTest;

// Flattens the parser's callbacks into one string, so a single comparison checks names, texts,
// nesting and order together.
struct Transcript : SAXDelegate {
    void startElement(void*, const char* name, const char** attributes) override {
        text += std::string("(") + name;
        // Names and values alternate in one array that ends with a null pointer, so the same loop
        // writes both.
        for (; *attributes; ++attributes) text += std::string(" ") + *attributes;
    }
    void endElement(void*, const char* name) override { text += std::string("/") + name + ")"; }
    void textHandler(void*, const char* words, std::size_t length) override {
        // The length sets the end of the text, so no terminating null is relied on.
        text += ":" + std::string(words, length);
    }

    std::string text;
};

TEST(ValueTest, ReadsTheLeadingNumberWithinTheLimitsOfItsType) {
    // Leading space and trailing letters are skipped. Out of range, 1e60 is clamped as an int but
    // gives 0 as a float.
    const std::tuple<const char*, int, float> cases[] = {{" 12px", 12, 12},
                                                         {"-3.75", -3, -3.75f},
                                                         {"1e+3", 1000, 1000},
                                                         {"1e60", INT_MAX, 0},
                                                         {"nan", 0, 0},
                                                         {"x1", 0, 0},
                                                         {"", 0, 0}};
    for (const auto& [text, whole, real] : cases) {
        EXPECT_EQ(Value(text).asInt(), whole) << text;
        EXPECT_EQ(Value(text).asFloat(), real) << text;
    }
}

TEST_F(ReadersTest, TheSaxParserTellsOfEverythingInOrder) {
    // The declaration and the comment leave no trace, &lt; arrives decoded, and a self-closed
    // element reports both a start and an end.
    player.writeAsset("a.xml", R"(<?xml version="1.0"?><a x="1" y="&lt;"><!-- no --><b><c/></b>hi<d/></a>)");
    Transcript transcript;
    parseXML("a.xml", transcript);
    EXPECT_EQ(transcript.text, "(a x 1 y <(b(c/c)/b):hi(d/d)/a)");
}

TEST_F(ReadersTest, APropertyListHoldsValuesAndDictionaries) {
    player.writeAsset("a.plist", R"(<plist><dict><key>on</key><true/><key>off</key><false/><key>list</key><array/>
        <key>inner</key><dict><key>size</key><real>2.5</real></dict></dict></plist>)");
    const auto list = PropertyList::load("a.plist");
    EXPECT_TRUE(list.values["on"].asBool());
    EXPECT_FALSE(list.values["off"].asBool());
    EXPECT_EQ(list.dictionaries.at("inner").values["size"].asFloat(), 2.5f);
}

TEST_F(ReadersTest, FlatJsonGivesItsPlainValuesAndTellsTextsFromTheRest) {
    player.writeAsset("a.json", R"({"url": "a/b", "count": 3, "on": true, "nothing": null, "list": [1]})");
    const ValueMap values = loadFlatJson("a.json");
    EXPECT_EQ(values["url"].asString(), "a/b");
    EXPECT_EQ(values["count"].asInt(), 3);
    EXPECT_TRUE(values["on"].asBool());
    EXPECT_TRUE(values["url"].isText());
    // The list is a const map, so looking up the absent key cannot insert it and must yield a
    // value that is not a text.
    for (const std::string key : {"count", "on", "nothing", "list", "absent"}) {
        EXPECT_FALSE(values[key].isText()) << key;
    }
    EXPECT_EQ(values["count"].asString(), "3");
    EXPECT_TRUE(values.contains("nothing"));
    EXPECT_EQ(values["list"].asString(), "");
}

TEST_F(ReadersTest, AMalformedFileIsRefusedByName) {
    std::string deep = "<plist>";
    // Each dictionary is closed again further down, so only the depth of 20,000 levels gives a
    // reader cause to refuse this property list.
    for (int i = 0; i < 20000; ++i) deep += "<dict><key>k</key>";
    deep += "<true/>";
    for (int i = 0; i < 20000; ++i) deep += "</dict>";
    deep += "</plist>";

    // Both readers get every entry, so each also meets the other's format. The c_str call gives
    // the list one element type, const char*.
    for (const std::string content : {"", "<plist><dict>", "<plist/>", "<plist><dict><key>a</key></dict></plist>",
                                      "[1]", "{\"a\":", deep.c_str()}) {
        player.writeAsset("bad", content);
        EXPECT_THAT([] { PropertyList::load("bad"); }, ThrowsMessage<AssetError>(StartsWith("bad: ")));
        EXPECT_THAT([] { loadFlatJson("bad"); }, ThrowsMessage<AssetError>(StartsWith("bad: ")));
    }
}

}  // namespace
