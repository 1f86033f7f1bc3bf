/*
 * Each text is a Text_Row holding a key, a Chinese form and an English form, and pick(zh) gives
 * the form for the chosen language. Callers use the message and status rows directly or compare a
 * message's row by address. readingText, writingText and channelRangeText build one line from a
 * head row, a number and a tail row. The caption arrays give each link window its title and its
 * controls' captions.
 */
#pragma once
// Texts of the link: the three link windows' captions, the status line and
// the messages. Qt-free so the command-line tool shows the same words.

#include <string>

#include "image/texts.h"

namespace rm7b::link_texts {

// --- messages -----------------------------------------------------------------
inline constexpr Text_Row Port_Error{"port_error", "通讯端口打开错误，请正确设置通讯端口 ！",
                              "Communication port is error, please setting right communication port . ！"};
// Shown with the English title "Operate Prompt".
inline constexpr Text_Row Band_Mismatch{"band_mismatch", "选择频段与对讲机工作频段不一致，请重新选择频段",
                                 "Work with radio frequency band selection is inconsistent, re-select the band"};
// Fail_Connect is the message for which Link_Driver::causeOf adds the No_Answer cause; Port_Error
// gets the cause of the last port failure.
inline constexpr Text_Row Fail_Connect{"fail_connect", "与对讲机联络失败 ！", "Fail connect with transceiver."};
inline constexpr Text_Row Busy{"busy", "正在与对讲机进行读写操作 ！", "Read-write operating with transceiver ."};
// The trailing comma belongs to the text and is shown as written.
inline constexpr Text_Row Close_Busy{"close_busy", "正在进行读写操作,请勿关窗口 ！,",
                              "Read-write operating，don't close the window. ,"};
inline constexpr Text_Row Vfo_Range{"vfo_range", "频率模式下的接收或发射频率超出频率限制范围",
                             "Receiving or transmitting frequency that frequency Mode out of frequency limitation range "};
// "Channel " + n + "that Receiving ...": the number sits between the two halves.
inline constexpr Text_Row Channel_Range_Head{"channel_range_head", "信道 ", "Channel "};
inline constexpr Text_Row Channel_Range_Tail{"channel_range_tail", " 中的接收或发射频率超出频率限制范围",
                                      "that Receiving or transmitting frequency  out of frequency limitation range "};

// --- status line ------------------------------------------------------------------
inline constexpr Text_Row Connecting{"connecting", "正在与对讲机联络 ！", "Connecting with transceiver. "};
// The status rows below are shown alone or as the head and tail around a block number.
inline constexpr Text_Row Comm_Fault{"comm_fault", "与对讲机通讯故障 ！", "Communication fault."};
inline constexpr Text_Row Reading_Head{"reading_head", "正在读取 ", "Reading "};
inline constexpr Text_Row Reading_Tail{"reading_tail", " 数据块", " Data Block"};
inline constexpr Text_Row Read_Done{"read_done", "数据读出正常 ！", "Read Data in gear. "};
// The head ends in two spaces and the tail starts with two, so the block number stands apart by
// two blanks on each side.
inline constexpr Text_Row Writing_Head{"writing_head", "正在写入  ", "Writing  "};
inline constexpr Text_Row Writing_Tail{"writing_tail", "  数据块", "  Data Block"};
inline constexpr Text_Row Write_Done{"write_done", "数据写入完毕 ！", "Complete writing Data "};

// The head, the decimal block number and the tail are joined with no added spaces, so each row
// carries its own spacing: readingText(3, false) gives "Reading 3 Data Block".
inline std::string readingText(int block, bool zh) {
    return std::string(Reading_Head.pick(zh)) + std::to_string(block) + std::string(Reading_Tail.pick(zh));
}
// writingText(3, false) gives "Writing  3  Data Block", with the double spaces the two rows carry.
inline std::string writingText(int block, bool zh) {
    return std::string(Writing_Head.pick(zh)) + std::to_string(block) + std::string(Writing_Tail.pick(zh));
}
// channelRangeText(5, true) gives "信道 5 中的接收或发射频率超出频率限制范围".
inline std::string channelRangeText(int channel, bool zh) {
    return std::string(Channel_Range_Head.pick(zh)) + std::to_string(channel) +
           std::string(Channel_Range_Tail.pick(zh));
}

// --- window captions ----------------------------------------------------------------
inline constexpr Text_Row Read_Captions[] = {
    {"window", "从对讲机读取数据", "Read Data From Radio"},
    {"Command_read", "读取", "Read"},
    {"Command_Cancel", "取消", "Cancel"},
    {"Command_help", "帮助", "Help"},
};
inline constexpr Text_Row Write_Captions[] = {
    {"window", "写数据到对讲机", "Write Data to Radio"},
    {"Command_Write", "写入", "Write"},
    {"Command_Cancel", "取消", "Cancel"},
    {"Command_help", "帮助", "Help"},
};
// Besides the buttons, the power adjust window names two power levels and three frequency points.
inline constexpr Text_Row Adjust_Captions[] = {
    {"window", "发射功率调整", "Power Adjust"},
    {"Command_close", "关闭", "Close"},
    {"Command_help", "帮助", "Help"},
    {"Label_Low", "低功率", "Low Power"},
    {"Label_High", "高功率", "High Power"},
    {"Option_Freq_L", "低端频点", "Low Frequency"},
    {"Option_Freq_M", "中心频点", "Mid Frequency"},
    {"Option_Freq_H", "高端频点", "High Frequency"},
};
// Accessible names of the controls that have no caption of their own.
inline constexpr Text_Row Status_Name{"Label_tr_count", "状态", "Status"};
inline constexpr Text_Row Progress_Name{"ProgressBar1", "进度", "Progress"};

}  // namespace rm7b::link_texts
