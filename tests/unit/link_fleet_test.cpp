// Several radios at once: where each port ends up for what its link did,
// the reasons and the table, in both languages.

#include <gtest/gtest.h>

#include "link/fleet.h"
#include "link/link_texts.h"

namespace rm7b {
namespace {

// Five ports move through their stages independently. A port that verifies or fails has ended, and
// later progress or writes for it change nothing. Verify_Result lists mismatched channels 3, 4, 5
// and 9 plus the settings, shown as "3-5, 9 and the settings".
TEST(Fleet, EachPortEndsOnItsOwn) {
    Fleet f(1, true);  // UHF image, verify after writing
    for (const char* p : {"COM1", "/dev/pts/4", "virtual", "COM2", "COM3"}) f.add(p);
    for (int i = 0; i < 5; ++i) f.connecting(i);
    f.progress(0, 50, 128);
    f.written(0, 9.5);
    EXPECT_EQ(f.port(0).stage, Fleet_Stage::Verifying);
    f.verified(0, {}, 21.0);
    f.failed(1, Fleet_Fault::Other_Band, 1.2);
    f.progress(2, 10, 25);
    f.failed(2, Fleet_Fault::Port_Lost, 3.0);
    f.written(3, 9.6);
    f.verified(3, Verify_Result{{3, 4, 5, 9}, true}, 20.0);
    EXPECT_TRUE(f.running());  // COM3 still connecting
    f.failed(4, Fleet_Fault::No_Answer, 18.0);
    // What comes for a port that has ended changes nothing.
    f.progress(4, 40, 100);
    f.written(1, 30.0);
    EXPECT_FALSE(f.running());
    EXPECT_EQ(f.succeededCount(), 1);
    EXPECT_FALSE(f.allSucceeded());
    EXPECT_TRUE(f.anyWritten());

    struct Expect {
        int port;
        const char* band;
        const char* en;
        const char* zh;
    };
    // Port 1 shows VHF because it failed on the other band from this UHF image. Port 4 never got
    // an answer, so its band is "-".
    const Expect rows[] = {
        {0, "UHF", "verified", "已校验"},
        {1, "VHF", "failed: the radio is VHF, not of this image's band", "失败：对讲机为 VHF 频段"},
        {2, "UHF", "failed: the port went away (cable pulled?); the radio may hold a partial image",
         "失败：端口断开（电缆被拔出？），对讲机中可能只有部分数据"},
        {3, "UHF", "failed: verify mismatch: channels 3-5, 9 and the settings", "失败：校验不符：信道 3-5、9和设置"},
        {4, "-", "failed: no answer from the radio", "失败：对讲机无应答"},
    };
    auto en = fleetTableRows(f, false);
    auto zh = fleetTableRows(f, true);
    // One header row, then one row per port in the order they were added.
    ASSERT_EQ(en.size(), 6u);
    EXPECT_EQ(en[0], (Fleet_Row{"Port", "Band", "Result", "Seconds"}));
    for (const auto& r : rows) {
        SCOPED_TRACE(r.port);
        const auto& row = en[static_cast<std::size_t>(r.port + 1)];
        EXPECT_EQ(row[1], r.band);
        EXPECT_EQ(row[2], r.en);
        EXPECT_EQ(zh[static_cast<std::size_t>(r.port + 1)][2], r.zh);
    }
    EXPECT_EQ(en[5][3], "18.0");
    EXPECT_EQ(fleetSummary(f, false), "1 of 5 radios succeeded.");
    EXPECT_EQ(fleetSummary(f, true), "5 台对讲机中 1 台成功。");
}

// Without verify, "written" is the last stage and counts as success. A fleet with no ports does
// not count as all succeeded.
TEST(Fleet, WithoutVerifyAWriteIsTheEnd) {
    Fleet f(0, false);
    f.add("COM1", "/dev/ttyUSB0");
    f.written(0, 10.0);
    EXPECT_EQ(fleetResultText(f.port(0), false), "written");
    // The label is the port name with its device in brackets.
    EXPECT_EQ(f.port(0).label(), "COM1 (/dev/ttyUSB0)");
    EXPECT_TRUE(f.allSucceeded());
    EXPECT_FALSE(Fleet(0, false).allSucceeded());  // no radio is no success
}

TEST(Fleet, LinkMessagesBecomeFaults) {
    EXPECT_EQ(faultOf(&link_texts::Band_Mismatch, true), Fleet_Fault::Other_Band);
    EXPECT_EQ(faultOf(&link_texts::Port_Error, false), Fleet_Fault::Port_Not_Open);
    // The second argument picks between Port_Not_Open and Port_Lost for the same port message.
    EXPECT_EQ(faultOf(&link_texts::Port_Error, true), Fleet_Fault::Port_Lost);
    EXPECT_EQ(faultOf(&link_texts::Fail_Connect, true), Fleet_Fault::No_Answer);
}

// Columns line up by display width, not by bytes. Each Chinese character takes two columns, so "端口
// a" is 2 + 2 + 1 + 1 = 6. Seconds are right-aligned, so both data lines end at the same width.
TEST(Fleet, TableLinesUpChineseText) {
    Fleet f(1, false);
    f.add("COM1");
    f.add("/dev/pts/12");
    f.written(0, 9.0);
    f.failed(1, Fleet_Fault::No_Answer, 19.25);
    std::string text = fleetTableText(f, true);
    // Each column starts at the same terminal column on every line.
    std::vector<std::string> lines;
    for (std::size_t at = 0, nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1)
        lines.push_back(text.substr(at, nl - at));
    ASSERT_EQ(lines.size(), 3u);
    auto columnOf = [](const std::string& line, const std::string& cell) {
        return displayWidth(std::string_view(line).substr(0, line.find(cell)));
    };
    EXPECT_EQ(columnOf(lines[0], "频段"), columnOf(lines[1], "UHF"));
    EXPECT_EQ(columnOf(lines[1], "已写入"), columnOf(lines[2], "失败"));
    EXPECT_EQ(displayWidth(lines[1]), displayWidth(lines[2]));  // seconds right-aligned
    EXPECT_EQ(displayWidth("端口 a"), 6);
}

TEST(Fleet, PortNames) {
    Working_State st;
    // "COM3" sets Comm_Port to 3 and leaves the device path empty. Every other name in the loop,
    // "COM9" included, is kept whole as Port_Device.
    choosePortName("COM3", st);
    EXPECT_EQ(st.Comm_Port, 3);
    EXPECT_TRUE(st.Port_Device.empty());
    for (const char* path : {"COM9", "/dev/ttyUSB0", "virtual-2", "COM"}) {
        choosePortName(path, st);
        EXPECT_EQ(st.Port_Device, path);
    }
}

}  // namespace
}  // namespace rm7b
