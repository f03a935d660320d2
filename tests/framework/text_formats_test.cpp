/*
 * Checks the text helpers that need no engine: the MD5 digest, the CSV reader and the number
 * parsers. Most tests run a table of inputs with their exact results, odd input included, because
 * the outcome for malformed text is fixed behaviour here. The CSV tests cover cutting one line
 * first and then the table that collects such lines.
 */
#include <gmock/gmock.h>

#include "framework/csv_parser.h"
#include "framework/md5.h"
#include "framework/util.h"

using namespace std::string_literals;
using testing::ElementsAre;

namespace {

TEST(MD5Test, MatchesTheVectorsOfRFC1321) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [message, digest] : vectors) EXPECT_EQ(md5(message), digest) << message;
}

TEST(MD5Test, PadsAMessageThatJustFitsItsBlockAndOneThatJustDoesNot) {
    // Padding needs one byte for the marker and eight for the length: 55 + 9 = 64 fills one block
    // exactly, while 56 bytes spill into a second.
    EXPECT_EQ(md5(std::string(55, 'a')), "ef1772b6dff9a122358552954ad0df65");
    EXPECT_EQ(md5(std::string(56, 'a')), "3b0c8ac703f828b04c6c197006d17218");
}

TEST(CSVParserTest, CutsALineIntoCells) {
    // Blanks and a carriage return are kept, text after a closing quote is joined on, and an open
    // quote runs to the end of the line. The s suffix keeps the zero byte in the literal; the rest
    // of that cell is dropped, but the next cell survives.
    const std::pair<std::string, CSVParser::Row> cases[] = {
        {",,", {"", "", ""}},        {" a , é\r", {" a ", " é\r"}}, {R"("a,b","say ""hi""")", {"a,b", R"(say "hi")"}},
        {R"("a"xy,b)", {"ay", "b"}}, {R"(a"b,c" "d")", {"ab,cd"}},  {R"("",a)", {"", "a"}},
        {R"(a,"b,c)", {"a", "b,c"}}, {"a\0b,c"s, {"a", "c"}},
    };
    for (const auto& [line, cells] : cases) EXPECT_EQ(CSVParser::readCSVRow(line), cells) << line;
}

TEST(CSVParserTest, SkipsEmptyLinesAndAppendsASecondText) {
    // Lines are cut at each line feed before quotes are looked at, so the quoted pair becomes two
    // rows. A lone carriage return is not an empty line and makes a row as well.
    CSVParser csv("\nheader\n\n\"a\nb\"\n\r\n");
    csv.load("c,d");
    csv.removeRow(0);
    ASSERT_EQ(csv.getNumRows(), 4);
    EXPECT_EQ(csv.getText(0, 0), "a") << "a quote does not protect a line feed";
    EXPECT_EQ(csv.getText(2, 0), "\r");
    EXPECT_THAT(*csv.getRow(3), ElementsAre("c", "d"));
}

TEST(CSVParserTest, WhatLiesOutsideTheTableIsEmpty) {
    CSVParser csv("a");
    // The table has one cell, so these are the indices just before and just after it, for rows and
    // columns alike.
    for (const int outside : {-1, 1}) {
        EXPECT_EQ(csv.getText(0, outside), "");
        EXPECT_EQ(csv.getText(outside, 0), "");
        EXPECT_EQ(csv.getRow(outside), nullptr);
        csv.removeRow(outside);
    }
    EXPECT_EQ(csv.getNumRows(), 1);
}

TEST(UtilTest, ReadsTheNumberAtTheStartOfAText) {
    EXPECT_EQ(Util::stringToFloat(" \t7]"), 7);
    EXPECT_EQ(Util::stringToFloat("-2.5e1x"), -25);
    // No number, one beyond the range of float and "nan" are all refused, and the exception's
    // message is the whole text unchanged.
    for (const std::string text : {"", " \r", "x7", "1e99", "nan"}) {
        EXPECT_THAT([&] { Util::stringToFloat(text); }, testing::ThrowsMessage<Util::NotANumber>(testing::Eq(text)));
    }

    EXPECT_EQ(Util::leadingInt("-2.9"), -2);
    // 2147483648 is INT_MAX + 1, and "-3e9" shows that the exponent is read before the range is
    // checked.
    for (const char* text : {"x", "2147483648", "-3e9"}) EXPECT_EQ(Util::leadingInt(text), std::nullopt) << text;
}

}  // namespace
