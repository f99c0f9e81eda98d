/*
 * Checks the byte layout of one saved strand and that reading gives back what was written. A
 * BinaryWriter collects the record and a BinaryReader walks the same bytes in the same order, so
 * the two sides must agree on every size. Some values change on the way: factors are stored as
 * hundredths in one byte, and colours are read back opaque. A record that ends too early gives no
 * result.
 */
#include "game/hair/hair_save_data.h"

#include <gtest/gtest.h>

using namespace salon;

namespace {
HairSaveData FiveLetterStrand() {
    HairSaveData d;
    d.name = "Hair1";
    d.curlFactor = 0.5f;
    d.frizzFactor = 0.0f;
    d.length = 1.3f;
    d.p = {glm::vec2{0, 0}, {0, 0.3f}, {0, 0.6f}, {0, 0.9f}};
    d.baseColor = {1, 2, 3, 255};
    d.tipColor = {4, 5, 6, 255};
    d.centerColor1 = {7, 8, 9, 255};
    d.centerColor2 = {10, 11, 12, 255};
    return d;
}
}  // namespace

TEST(HairSaveData, RecordOfAFiveByteNameIs58Bytes) {
    BinaryWriter w;
    FiveLetterStrand().WriteToBinary(w);
    const auto& b = w.bytes();
    // One length byte, five letters, four single bytes, four points of two 4-byte floats and four
    // colours of four bytes: 1 + 5 + 4 + 32 + 16 = 58.
    ASSERT_EQ(b.size(), 58u);
    EXPECT_EQ(b[0], 0x05);
    EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 6), "Hair1");
    // 0x32 is 50, the curl of 0.5 in hundredths; 0x82 two bytes on is 130, the length of 1.3.
    EXPECT_EQ(b[6], 0x32);
    EXPECT_EQ(b[7], 0x00);
    EXPECT_EQ(b[8], 0x82);
    EXPECT_EQ(b[9], 0x00);
    // p[1].y = 0.3f little-endian, then the colours r, g, b, a in order base, tip, c1, c2.
    EXPECT_EQ((std::vector<unsigned char>(b.begin() + 22, b.begin() + 26)),
              (std::vector<unsigned char>{0x9a, 0x99, 0x99, 0x3e}));
    EXPECT_EQ(
        (std::vector<unsigned char>(b.begin() + 42, b.end())),
        (std::vector<unsigned char>{1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255}));
}

TEST(HairSaveData, ReadingRoundTripsAndForcesOpaqueColours) {
    HairSaveData d = FiveLetterStrand();
    d.baseColor.a = 0;
    // 260 - 256 leaves 4, which reads back as 0.04.
    d.length = 2.6f;  // stored as 260 mod 256
    d.isShaved = true;
    BinaryWriter w;
    d.WriteToBinary(w);
    BinaryReader r(w.bytes());
    auto back = HairSaveData::ReadFromBinary(r);
    ASSERT_TRUE(back);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(back->name, "Hair1");
    EXPECT_FLOAT_EQ(back->curlFactor, 0.5f);
    EXPECT_FLOAT_EQ(back->length, 0.04f);
    EXPECT_TRUE(back->isShaved);
    EXPECT_EQ(back->baseColor, (engine::Color32{1, 2, 3, 255}));
    EXPECT_FLOAT_EQ(back->p[3].y, 0.9f);
}

TEST(HairSaveData, LongNamesUseSeveralLengthBytes) {
    HairSaveData d = FiveLetterStrand();
    d.name = std::string(300, 'x');
    BinaryWriter w;
    d.WriteToBinary(w);
    // The length goes out seven bits at a time, lowest first, with the top bit set while more
    // follow. 300 becomes 44 with that bit set, then 2, and 44 + 2 * 128 = 300.
    EXPECT_EQ(w.bytes()[0], 0x80 | (300 & 0x7F));
    EXPECT_EQ(w.bytes()[1], 300 >> 7);
    BinaryReader r(w.bytes());
    auto back = HairSaveData::ReadFromBinary(r);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name.size(), 300u);
}

TEST(HairSaveData, DataEndingInsideARecordGivesNothing) {
    BinaryWriter w;
    FiveLetterStrand().WriteToBinary(w);
    // The cuts fall after the length byte, inside the name, before the points, among the points,
    // and one byte before the end.
    for (std::size_t cut : {1u, 5u, 10u, 30u, 57u}) {
        std::vector<unsigned char> partial(w.bytes().begin(), w.bytes().begin() + cut);
        BinaryReader r(partial);
        EXPECT_FALSE(HairSaveData::ReadFromBinary(r)) << cut;
    }
    std::vector<unsigned char> runaway(6, 0xFF);  // a length that never ends
    BinaryReader r(runaway);
    EXPECT_FALSE(HairSaveData::ReadFromBinary(r));
}

TEST(HairSaveData, StoredPointsWithinReachReadAsWritten) {
    HairSaveData record;
    record.name = "Hair0";
    record.p = {glm::vec2{0.0f, 0.0f}, {-0.72f, 0.3f}, {0.71f, -0.5f}, {9.5f, -9.5f}};
    BinaryWriter writer;
    record.WriteToBinary(writer);
    BinaryReader reader(writer.bytes());
    auto read = HairSaveData::ReadFromBinary(reader);
    ASSERT_TRUE(read);
    // Points are stored as whole floats, so they must match exactly, negative values included.
    EXPECT_EQ(read->p, record.p);
}
