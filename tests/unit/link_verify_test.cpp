// Verify after write: which records count, the message, and the virtual
// radio's bad store that makes a verify fail.

#include <gtest/gtest.h>

#include "image/record_map.h"
#include "link/radio_link.h"
#include "link/verify.h"
#include "link/virtual_radio.h"

namespace rm7b {
namespace {

// Each byte becomes r * 16 + b cut to eight bits, e.g. record 2 byte 9 is 41, so flipping one of
// its bits changes its value.
Memory_Image sample() {
    Memory_Image img;
    for (int r = 0; r < Record_Count; ++r)
        for (int b = 0; b < Record_Size; ++b) img(r, b) = static_cast<std::uint8_t>(r * 16 + b);
    return img;
}

// Channel records are reported in ascending order, whatever order they changed in. Records 130,
// 250, 252 and 253 all fold into the single settings flag, and the last row's records leave the
// result unchanged.
TEST(VerifyCompare, ChannelsAndSettingsCountOtherRecordsDoNot) {
    struct Case {
        std::vector<int> changed;  // records whose byte 9 differs after the read-back
        std::vector<int> channels;
        bool settings;
    };
    const Case cases[] = {
        {{}, {}, false},
        {{37}, {37}, false},
        {{1, 128, 64}, {1, 64, 128}, false},
        {{130}, {}, true},
        {{250}, {}, true},
        {{252}, {}, true},
        {{253}, {}, true},
        {{5, 253}, {5}, true},
        // fixed before every write, never read, or given no meaning
        {{0, 129, 131, 220, 251, 254, 255, 300}, {}, false},
    };
    const Memory_Image sent = sample();
    for (const auto& c : cases) {
        Memory_Image back = sent;
        // XOR with 0x40 flips bit 6 of byte 9, so each listed record surely differs; record 2's 41
        // becomes 105.
        for (int r : c.changed) back(r, 9) ^= 0x40;
        auto result = compareWritten(sent, back);
        EXPECT_EQ(result.channels, c.channels) << ::testing::PrintToString(c.changed);
        EXPECT_EQ(result.settings, c.settings) << ::testing::PrintToString(c.changed);
        EXPECT_EQ(result.equal(), c.channels.empty() && !c.settings);
    }
}

// Runs of consecutive channels are joined as 37-40, and the rest are separated by ", " in English
// or "、" in Chinese. When the settings differ too, "and the settings" follows the list.
TEST(VerifyCompare, MessageNamesWhatDiffersInBothLanguages) {
    struct Case {
        Verify_Result result;
        const char* en;
        const char* zh;
    };
    const Case cases[] = {
        {{{37}, false},
         "Verify failed: channel 37 differs from what was written. The radio may hold a damaged image and should be "
         "written again.",
         "校验失败：信道 37 与写入的数据不一致。对讲机中的数据可能已损坏，请重新写入 ！"},
        {{{3, 37, 38, 39, 40, 90}, false},
         "Verify failed: channels 3, 37-40, 90 differ from what was written. The radio may hold a damaged image and "
         "should be written again.",
         "校验失败：信道 3、37-40、90 与写入的数据不一致。对讲机中的数据可能已损坏，请重新写入 ！"},
        {{{}, true},
         "Verify failed: the settings differ from what was written. The radio may hold a damaged image and should be "
         "written again.",
         "校验失败：设置与写入的数据不一致。对讲机中的数据可能已损坏，请重新写入 ！"},
        {{{7, 8}, true},
         "Verify failed: channels 7, 8 and the settings differ from what was written. The radio may hold a damaged "
         "image and should be written again.",
         "校验失败：信道 7、8 和设置与写入的数据不一致。对讲机中的数据可能已损坏，请重新写入 ！"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(verifyFailedText(c.result, false), c.en);
        EXPECT_EQ(verifyFailedText(c.result, true), c.zh);
    }
}

// The radio acknowledges block N as every other block, but keeps something else.
TEST(VirtualRadio, BadStoreAcknowledgesButKeepsOtherBytes) {
    Virtual_Radio radio;
    // Only block 37 gets the bad store; blocks 36 and 38 show that its neighbours are kept as
    // sent.
    radio.faults.badStoreBlock = 37;
    radio.receive(std::vector<std::uint8_t>(Hand_Shake.begin(), Hand_Shake.end()));
    for (int block : {36, 37, 38}) {
        auto [hi, lo] = blockAddress(block);
        // Write command, the two address bytes from blockAddress, 0x10, then Record_Size data
        // bytes valued block + k.
        std::vector<std::uint8_t> frame{Cmd_Write, hi, lo, 0x10};
        for (int k = 0; k < Record_Size; ++k) frame.push_back(static_cast<std::uint8_t>(block + k));
        EXPECT_EQ(radio.receive(frame), std::vector<std::uint8_t>{Ack}) << block;
        for (int k = 0; k < Record_Size; ++k) {
            auto want = static_cast<std::uint8_t>(block + k);
            // Memory is flat, with block N starting at N * Record_Size. Block 37 keeps the bitwise
            // complement: byte 0, sent as 37 (0x25), is kept as 0xDA, though the reply was Ack.
            EXPECT_EQ(radio.memory[block * Record_Size + k], block == 37 ? static_cast<std::uint8_t>(~want) : want)
                << block << " byte " << k;
        }
    }
}

}  // namespace
}  // namespace rm7b
