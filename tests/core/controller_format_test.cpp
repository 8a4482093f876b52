/*
 * Checks EncodeControllerData and DecodeControllerData, which turn Counts plus erase and write
 * flags into three controller bytes and back again. Fixed cases pin the bytes, and an exhaustive
 * sweep proves that every encodable combination reads back. Decoding reports a DecodeFault for
 * control bytes that no calculation produces. Encoding throws std::invalid_argument for counts
 * outside the format, and FieldsOfControlByte exposes the control byte's fields without judging
 * them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "achieved_timing.h"
#include "controller_format.h"
#include "decode_bytes.h"

using namespace tirvalo;

TEST(ControllerFormat, EncodesEachFieldInItsBits) {
    const struct {
        Counts counts;
        bool erase, write;
        ControllerBytes bytes;
    } cases[] = {
        {{4, 249, 250}, false, false, {0x24, 0xF9, 0x3E}}, {{4, 124, 50}, true, true, {0xE4, 0x7C, 0x0C}},
        {{1, 124, 15}, false, false, {0x30, 0x7C, 0x03}},  {{16, 249, 500}, true, false, {0x88, 0xF9, 0x7D}},
        {{1, 0, 0}, false, true, {0x40, 0x00, 0x00}},      {{16, 255, 1023}, true, true, {0xF8, 0xFF, 0xFF}},
        {{1, 255, 1}, false, false, {0x10, 0xFF, 0x00}},   {{1, 255, 2}, false, false, {0x20, 0xFF, 0x00}},
        {{4, 0, 4}, false, false, {0x04, 0x00, 0x01}},
    };
    // Traced from the first row: 249 is 0xF9 and fills the second byte. The duration 250 is 0x3E ×
    // 4 + 2, so 0x3E fills the third byte and the 2 lands in the control byte. That matches 0x24,
    // which reads below as duration low bits 2 and prescaler code 1, that is prescaler 4.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counts.Duration);
        EXPECT_EQ(EncodeControllerData(c.counts, c.erase, c.write), c.bytes);
        const auto decoded = std::get<DecodedBytes>(DecodeControllerData(c.bytes));
        EXPECT_EQ(decoded.Count, c.counts);
        EXPECT_EQ(decoded.Erase, c.erase);
        EXPECT_EQ(decoded.Write, c.write);
    }
}

// The sweep covers 3 × 256 × 1024 × 4 = 3,145,728 combinations. ASSERT rather than EXPECT ends the
// test at the first failure instead of logging millions of them.
TEST(ControllerFormat, EveryEncodableCaseReadsBack) {
    for (int p : {1, 4, 16})
        for (int n = 0; n <= 255; ++n)
            for (int w = 0; w <= 1023; ++w)
                for (int flags = 0; flags < 4; ++flags) {
                    const Counts counts{p, n, w};
                    const ControllerBytes bytes = EncodeControllerData(counts, flags & 1, flags & 2);
                    const auto decoded = DecodeControllerData(bytes);
                    ASSERT_TRUE(std::holds_alternative<DecodedBytes>(decoded)) << p << " " << n << " " << w;
                    const DecodedBytes& d = std::get<DecodedBytes>(decoded);
                    ASSERT_EQ(d.Count, counts);
                    ASSERT_EQ(d.Erase, bool(flags & 1));
                    ASSERT_EQ(d.Write, bool(flags & 2));
                    // DurationCount rebuilds the duration from the control byte and the third byte
                    // alone, the same split as in the traced first row.
                    ASSERT_EQ(DurationCount(bytes[0], bytes[2]), w);
                }
}

TEST(ControllerFormat, BytesNoCalculationGivesAreFaults) {
    const struct {
        std::uint8_t control;
        DecodeFault fault;
    } cases[] = {
        {0x0C, DecodeFault::PrescalerCode11}, {0x2C, DecodeFault::PrescalerCode11}, {0x25, DecodeFault::LowBitsSet},
        {0x02, DecodeFault::LowBitsSet},      {0x0F, DecodeFault::LowBitsSet},  // the low bits are checked first
    };
    // The second and third bytes are zero, so only the control byte can cause the fault.
    // DecodeBytes, which takes the three bytes separately, must give the same fault.
    for (const auto& c : cases) {
        const auto decoded = DecodeControllerData({c.control, 0, 0});
        ASSERT_TRUE(std::holds_alternative<DecodeFault>(decoded)) << int(c.control);
        EXPECT_EQ(std::get<DecodeFault>(decoded), c.fault);
        EXPECT_EQ(std::get<DecodeFault>(DecodeBytes(c.control, 0, 0)), c.fault);
    }
}

TEST(ControllerFormat, CountsBeyondTheFormatAreTheCallersFault) {
    for (const Counts& c : {Counts{2, 0, 0}, Counts{0, 0, 0}, Counts{1, 256, 0}, Counts{1, -1, 0}, Counts{4, 0, 1024},
                            Counts{4, 0, -1}}) {
        // {2,0,0} and {0,0,0} use prescalers with no code. Counts of 256 and -1 fall outside
        // 0..255, and durations of 1024 and -1 fall outside 0..1023, the ranges the sweep above
        // covers.
        EXPECT_FALSE(IsEncodable(c));
        EXPECT_THROW(EncodeControllerData(c, false, false), std::invalid_argument);
    }
    EXPECT_EQ(PrescalerCode(1), 0);
    EXPECT_EQ(PrescalerCode(4), 1);
    EXPECT_EQ(PrescalerCode(16), 2);
    EXPECT_EQ(PrescalerCode(8), -1);
}

TEST(ControllerFormat, ControlByteFieldsAsTheyStand) {
    const struct {
        std::uint8_t byte1;
        bool erase, write;
        int durationLow, code, prescaler, low;
    } cases[] = {
        {0x24, false, false, 2, 1, 4, 0}, {0xE4, true, true, 2, 1, 4, 0},   {0x88, true, false, 0, 2, 16, 0},
        {0x40, false, true, 0, 0, 1, 0},  {0x2C, false, false, 2, 3, 0, 0}, {0x13, false, false, 1, 0, 1, 3},
    };
    // FieldsOfControlByte splits the byte without validating it. 0x2C yields code 3 with Prescaler
    // 0, and 0x13 yields low bits 3, though DecodeControllerData refuses bytes like these.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.byte1));
        const ControlByteFields f = FieldsOfControlByte(c.byte1);
        EXPECT_EQ(f.Erase, c.erase);
        EXPECT_EQ(f.Write, c.write);
        EXPECT_EQ(f.DurationLowBits, c.durationLow);
        EXPECT_EQ(f.PrescalerCode, c.code);
        EXPECT_EQ(f.Prescaler, c.prescaler);
        EXPECT_EQ(f.LowBits, c.low);
    }
}
