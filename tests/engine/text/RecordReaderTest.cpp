#include <gtest/gtest.h>

#include <random>

#include "engine/text/Cp932.h"
#include "engine/text/RecordReader.h"
#include "engine/text/RecordWriter.h"
#include "support/CommaDecimalLocale.h"

namespace vuna {
namespace {

TEST(RecordReader, ReadsQuotedTextsWithCommasAndLineBreaks) {
    RecordReader in("\"a,b\r\nc\",12,-3\r\n\"x\"\r\n");
    std::string text;
    long long n = 0;
    ASSERT_TRUE(in.readText(text));
    EXPECT_EQ(text, "a,b\r\nc");
    ASSERT_TRUE(in.readInteger(n, -100, 100));
    EXPECT_EQ(n, 12);
    ASSERT_TRUE(in.readInteger(n, -100, 100));
    EXPECT_EQ(n, -3);
    ASSERT_TRUE(in.readText(text));
    EXPECT_EQ(text, "x");
    EXPECT_FALSE(in.readText(text));
    EXPECT_EQ(in.fieldsRead(), 4u);
    EXPECT_FALSE(in.good());
}

TEST(RecordReader, NumbersOutOfRangeOrNotNumbersStopTheReader) {
    struct Case {
        const char* data;
        bool ok;
        long long value;
    };
    const Case cases[] = {
        {"255", true, 255}, {"256", false, 0},  {"-1", false, 0},    {"abc", false, 0},
        {"2.5", true, 2},   {"3.5", true, 4},   {" 7 ", true, 7},    {"", false, 0},
        {",", true, 0},     {"1e2", true, 100}, {"1e999", false, 0},
    };
    for (const Case& c : cases) {
        RecordReader in(c.data);
        std::uint8_t v = 99;
        EXPECT_EQ(in.readU8(v), c.ok) << c.data;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.data;
        } else {
            EXPECT_EQ(v, 99) << "a failed read leaves the variable: " << c.data;
            EXPECT_FALSE(in.readU8(v)) << "the reader stays stopped: " << c.data;
        }
    }
}

TEST(RecordReader, WriterOutputReadsBack) {
    RecordWriter out;
    out.text("設定,\"");
    out.number(-32768);
    out.number(0);
    const std::string record = out.finish();
    EXPECT_EQ(record, "\"設定,\"\"\",-32768,0\r\n");
    RecordReader in(record);
    std::string text;
    std::int16_t a = 0;
    // A quote inside a text is written doubled and read back as one.
    ASSERT_TRUE(in.readText(text));
    EXPECT_EQ(text, "設定,\"");
    ASSERT_TRUE(in.readI16(a));
    EXPECT_EQ(a, -32768);
    ASSERT_TRUE(in.readI16(a));
    EXPECT_EQ(a, 0);
    EXPECT_TRUE(in.atEnd());
}

TEST(RecordReader, QuotesInsideATextAndAfterIt) {
    RecordReader in("\"a\"\"b\",\"\",\"\"\"\",\"c\"dropped,\"open");
    std::string text;
    for (const char* expected : {"a\"b", "", "\"", "c", "open"}) {
        ASSERT_TRUE(in.readText(text));
        EXPECT_EQ(text, expected);
    }
    EXPECT_FALSE(in.readText(text));
}

TEST(RecordReader, DecimalsUseAPointWhateverTheLocale) {
    test::CommaDecimalLocale comma;
    if (!comma.active())
        GTEST_SKIP() << "no comma-decimal locale could be built";
    RecordReader in("45.3,-0.25,1E3,+2.5");
    double value = 0;
    for (double expected : {45.3, -0.25, 1000.0, 2.5}) {
        ASSERT_TRUE(in.readReal(value));
        EXPECT_EQ(value, expected);
    }
}

TEST(RecordReader, RandomAndTruncatedBytesNeverCrash) {
    std::mt19937 random(7);
    const std::string sample = utf8ToCp932("\"設定\",1,2,-3,4,5,6,7,8,9,10,11,12,13,14,15,123456\r\n");
    for (int round = 0; round < 3000; ++round) {
        std::string data;
        if (round % 2 == 0) {
            data = sample.substr(0, random() % (sample.size() + 1));
        } else {
            data.resize(random() % 64);
            for (char& c : data)
                c = static_cast<char>(random() % 256);
        }
        RecordReader in(cp932ToUtf8(data));
        std::string text;
        std::int32_t n = 0;
        double r = 0;
        for (int field = 0; field < 20; ++field) {
            switch (field % 3) {
                case 0:
                    in.readText(text);
                    break;
                case 1:
                    in.readI32(n);
                    break;
                default:
                    in.readReal(r);
                    break;
            }
        }
        EXPECT_LE(in.fieldsRead(), 20u);
    }
}

TEST(Cp932, RoundTripsJapaneseAndCircledNumbers) {
    const std::string text = "設定.ini ①⑩ ｱｲｳ vunaのプログラム";
    const std::string bytes = utf8ToCp932(text);
    EXPECT_EQ(bytes.substr(0, 4), "\x90\xdd\x92\xe8");
    EXPECT_EQ(cp932ToUtf8(bytes), text);
    EXPECT_EQ(utf8Length(text), 24u);
    EXPECT_EQ(utf8Left(text, 2), "設定");
}

TEST(Cp932, BadBytesBecomeReplacementCharacters) {
    EXPECT_EQ(cp932ToUtf8("a\x81"), "a\xEF\xBF\xBD");
    EXPECT_EQ(utf8ToCp932("a\xF0\x9F\x98\x80z"), "a?z");
}

}  // namespace
}  // namespace vuna
