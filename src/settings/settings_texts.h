/*
 * Holds the captions and messages of the settings windows as rows of key, Chinese text and English
 * text. In the window tables the key is a control's objectName, so each caption pairs with its
 * control. The standalone rows are messages, keyed by name, that the rules give when they refuse
 * or correct input. Choice lists are kept with their fields, so this file has only labels, frames,
 * buttons and messages.
 */
#pragma once
// Captions and messages of the settings windows, in both languages. The
// choice lists live with their fields in choice_fields.h.

#include "image/texts.h"

namespace rm7b::settings_texts {

// frm_option: general settings, VFO group, work mode and range.
constexpr Text_Row Option[] = {
    {"window", "可选参数", "Optional Features"},
    {"Label_tot", "超时定时器[分钟]", "Time Out Timer[Min]"},
    {"Label_sql", "静噪等级", "Squelch Level"},
    {"Label_vox_Lever", "声控等级", "VOV Gain Level"},
    {"Label_lamp", "背光灯", "Back Light"},
    {"Label_mdf", "信道显示方式", "Channel Disp Way"},
    {"Frame_Scan", "扫描", "Scan"},
    {"Label_Scan", "扫描方式", "Scan Way"},
    {"Check_Pri", "优先扫描", "Priority Scan"},
    {"Label_Pri_CH", "优先扫描信道", "Priority Channel"},
    {"Label_Pttid", "PTT-ID 类型", "PTT-ID"},
    {"Label_dtmf_Code", "DTMF 码组", "DTMF Code"},
    {"Label_PF2", "侧键-3", "PF3"},
    {"Check_Save", "电池省电", "Save"},
    {"Check_Beep", "哔音", "Beep"},
    {"Check_Stop_Code", "关机码", "Stop Code"},
    {"Check_Manual", "手动设置", "Manual"},
    {"Check_Leave_Net", "脱网", "Leave NetWork"},
    {"Command_close", "关闭", "Close"},
    {"Command_help", "帮助", "Help"},
    {"Frame_vfo", "频率模式", "Frequncy Mode"},
    {"Label_RX_freq", "接收频率(MHZ)", "RX Frequncy(MHZ)"},
    {"Label_Decode", "解码", "Decode"},
    {"Check_DNI", "INV", "INV"},
    {"Label_Encode", "编码", "Encode"},
    {"Check_ENI", "INV", "INV"},
    {"Label_Step", "步进频率(KHZ)", "Step(KHZ)"},
    {"Label_Sft_d", "频差方向", "Duplex"},
    {"Label_offset", "频差频率(MHZ)", "Offset Frequncy(MHZ) "},
    {"Label_WN", "信道带宽", "Wide / Narrow"},
    {"Label_TXP", "发射功率", "TX Power"},
    {"Label_TX_freq", "发射频率(MHZ)", "TX Frequncy(MHZ)"},
    {"Frame_mode", "工作模式", "Work Mode"},
    {"Option_freq", "频率模式", "Frequncy"},
    {"Option_chann", " 信道模式", "Channel"},
    {"Check_Only_Chann", "仅工作在信道模式", "Only Channel Mode"},
    {"Frame_Freq_range", "工作频率范围", "Frequncy Range"},
    {"Label_pvfo_d0", "下限", "From"},
    {"Label_pvfo_d1", "上限", "To"},
    {"Label_MHZ", "MHZ", "MHZ"},
};

// These three rows name the frequency field that left the allowed range; their keys tell them
// apart.
constexpr Text_Row Rx_Over{"rx_over", "接收频率超出范围 ！", "Over the range of RX frequency ."};
constexpr Text_Row Tx_Over{"tx_over", "发射频率超出范围 ！", "Over the range of TX frequency ."};
constexpr Text_Row Offset_Over{"offset_over", "频差频率超出范围 ！", "Over the range of Offset frequency ."};
// This row and the next cover a lower limit that is below the model's lowest working frequency or
// above the upper limit.
constexpr Text_Row Lower_Below_Model{"lower_min", "下限频率不可小于本机最低工作频率",
                                     "frequency of lower limit can't less than the lowest of work frequency. "};
constexpr Text_Row Lower_Above_Upper{"lower_upper", "下限频率不可大于上限频率",
                                     "frequency of lower limit can't more than frequency of upper limit."};
// This row and the next are the upper-limit counterparts: above the model's highest working
// frequency, or below the lower limit.
constexpr Text_Row Upper_Above_Model{"upper_max", "上限频率不可大于本机最高工作频率",
                                     "frequency of upper limit can't more than the highest of work frequency. "};
constexpr Text_Row Upper_Below_Lower{"upper_lower", "上限频率不可小于下限频率",
                                     "frequency of upper limit can't less than frequency of lower limit."};
// The VFO range message is complete as it stands, unlike the channel message, which needs a
// number.
constexpr Text_Row Vfo_Out_Of_Range{"vfo_range", "频率模式下的接收或发射频率超出频率限制范围",
                                    "Receiving or transmitting frequency that frequency Mode out of frequency limitation range "};
// The channel message is built around the channel number: head + n + tail.
constexpr Text_Row Channel_Out_Of_Range_Head{"chan_range_head", "信道 ", "Channel "};
// Head and tail are kept apart so the channel number can go between them: head, then e.g. 12, then
// tail. The Chinese tail opens with a space so the number stands apart.
constexpr Text_Row Channel_Out_Of_Range_Tail{"chan_range_tail", " 中的接收或发射频率超出频率限制范围",
                                             "that Receiving or transmitting frequency  out of frequency limitation range "};

// frm_dtmf.
constexpr Text_Row Dtmf[] = {
    {"window", "DTMF 设置", "DTMF Setting"},
    {"Label_First_Delay", "首位数码延迟时间(毫秒)", "Pre-Time(ms)"},
    {"Label_Dtmf_Space", "数码间隔时间(毫秒)", "Intervals(ms)"},
    {"Label_Dtmf_Delay", "数码延迟时间(毫秒)", "Duration(ms)"},
    {"Check_dtmfST", "DTMF 侧音", "DTMF Side Tone"},
    {"Command_close", "关闭", "Close"},
    {"Command_help", "帮助", "Help"},
};

// Form_Edit_Test: the FM broadcast presets.
constexpr Text_Row Fm[] = {
    {"window", "收音机编辑", "Radio Frequency"},
    {"Command_close", "关闭", "Close"},
    {"Command_help", "帮助", "Help"},
};
// Column format of the preset grid: "^" centres a column, "|" separates them.
constexpr Text_Row Fm_Header{"MSF_chann", "^收  音  频  道 |^    频      率  (MHZ) ", "^Radio Channel |^ Frequency (MHZ)"};
// commitFmEditor gives this message for a text outside 87.0..108.0, and fmEditorChanged for one
// longer than five characters.
constexpr Text_Row Fm_Over{"fm_over", "收音机频率超出范围 ！", "Over the range of FM frequency ."};

// Form_type: the model dialog.
constexpr Text_Row Model[] = {
    {"window", "机型选择", "Model Select"},
    {"Label1", "机  型", "Model"},
    {"Label2", "主频段", "Main band"},
    {"Label3", "副频段", "Vice-band"},
    {"Check_SC", "接收允许", "Receive Enabled"},
    {"Command_enter", "确 定", "Confirm"},
    {"Command_Cancel", "取 消", "Cancel"},
};

}  // namespace rm7b::settings_texts
