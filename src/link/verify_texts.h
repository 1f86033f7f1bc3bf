#pragma once
// Texts of verify after write and of a write that stops midway; part of the
// link's catalogue.

#include "image/texts.h"

namespace rm7b::link_texts {

inline constexpr Text_Row Verifying{"verifying", "正在读回对讲机数据进行校验 ！", "Reading the radio back to verify. "};
inline constexpr Text_Row Verify_Done{"verify_done", "校验正确：对讲机中的数据与写入的一致 ！",
                                      "Verified: the radio holds what was written. "};
// "Verify failed: " + what differs + " differ(s) from what was written. ..."
inline constexpr Text_Row Verify_Failed_Head{"verify_failed_head", "校验失败：", "Verify failed: "};
inline constexpr Text_Row Verify_Channel{"verify_channel", "信道 ", "channel "};
inline constexpr Text_Row Verify_Channels{"verify_channels", "信道 ", "channels "};
inline constexpr Text_Row Verify_Channel_Tail{"verify_channel_tail", " ", ""};
inline constexpr Text_Row Verify_Settings{"verify_settings", "设置", "the settings"};
inline constexpr Text_Row Verify_And{"verify_and", "和", " and "};
inline constexpr Text_Row Verify_Differs{"verify_differs", "与写入的数据不一致。", " differs from what was written. "};
inline constexpr Text_Row Verify_Differ{"verify_differ", "与写入的数据不一致。", " differ from what was written. "};
inline constexpr Text_Row Verify_Damaged{"verify_damaged", "对讲机中的数据可能已损坏，请重新写入 ！",
                                         "The radio may hold a damaged image and should be written again."};
// The write went through but the radio could not be read back.
inline constexpr Text_Row Verify_No_Read{"verify_no_read", "无法读回对讲机数据进行校验，对讲机中的数据可能已损坏，请重新写入 ！",
                                         "The radio could not be read back to verify the write. The radio may "
                                         "hold a damaged image and should be written again."};
// The write window's check box, on each time the window opens.
inline constexpr Text_Row Verify_Check{"Check_verify", "写入后校验", "Verify after writing"};
// A write that stopped after blocks had gone out.
inline constexpr Text_Row Write_Partial{"write_partial", "写入中断，对讲机中可能只有部分数据，请重新写入 ！",
                                        "The write stopped midway: the radio may now hold a partial image and "
                                        "should be written again."};

}  // namespace rm7b::link_texts
