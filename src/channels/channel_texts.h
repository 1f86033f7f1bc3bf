#pragma once
// Texts of the channel table: captions, the grid's header format strings, the
// words drawn in the cells and the warnings of cell editing.

#include "image/texts.h"

namespace rm7b::chann_texts {

inline constexpr Text_Row Captions[] = {
    {"Command_Clear", "清除", "Clear"},
    {"Command_close", "关闭", "Close"},
};

// The grid header: each column title preceded by its alignment mark ("^"
// centre), columns separated by "|". The blanks widen the English columns.
inline constexpr Text_Row Grid_Format{
    "MSF_chann",
    "^信道号|^接收频率(MHZ)|^发射频率(MHZ)|^QT/DQT解码|^QT/DQT编码|^发射功率|^信道带宽|^信道名称",
    "^Channel|^RX Frequency|^TX Frequency|^CTCSS/DCS Dec|^CTCSS/DCS Enc|^ TX Power |^  W/N  |^  Name  "};

// Window caption while loaded: prefix, the current channel as a number text
// (leading blank), suffix.
inline constexpr Text_Row Caption_Prefix{"window", "信道参数编辑 [ 信道 - ", "Channel Information [ Channel - "};
inline constexpr std::string_view Caption_Suffix = " ]";
inline constexpr std::string_view Design_Caption = "Channel Information";

// What a screen reader calls the grid.
inline constexpr Text_Row Grid_Name{"MSF_chann", "信道参数编辑", "Channel Information"};

inline constexpr Text_Row Power_Low{"power_low", "低", "Low"};
inline constexpr Text_Row Power_High{"power_high", "高", "High"};
inline constexpr Text_Row Narrow{"narrow", "窄带", "Narrow"};
inline constexpr Text_Row Wide{"wide", "宽带", "Wide"};

// Warnings of cell editing (title "操作提示" / "Operate prompt").
inline constexpr Text_Row Rx_Out_Of_Band{"rx_range", "接收频率超出范围 ！", "Over the range of receive frequency ."};
inline constexpr Text_Row Rx_First{"rx_first", "请先输入接收频率 ！", "Please input the receive frequency in advance."};
inline constexpr Text_Row Tx_Out_Of_Band{"tx_range", "发射频率超出范围 ！", "Over the range of transmit frequency ."};

// The spreadsheet commands of the table's context menu and of the Edit menu.
inline constexpr Text_Row Sheet_Copy{"Sheet_Copy", "复制", "Copy"};
inline constexpr Text_Row Sheet_Cut{"Sheet_Cut", "剪切", "Cut"};
inline constexpr Text_Row Sheet_Paste{"Sheet_Paste", "粘贴", "Paste"};
inline constexpr Text_Row Sheet_Delete{"Sheet_Delete", "清空信道", "Empty Channels"};
inline constexpr Text_Row Sheet_Insert{"Sheet_Insert", "插入空行", "Insert Blank Row"};
inline constexpr Text_Row Sheet_Remove{"Sheet_Remove", "删除行", "Remove Rows"};
inline constexpr Text_Row Sheet_Move_Up{"Sheet_Move_Up", "上移", "Move Up"};
inline constexpr Text_Row Sheet_Move_Down{"Sheet_Move_Down", "下移", "Move Down"};
inline constexpr Text_Row Sheet_Sort_Rx{"Sheet_Sort_Rx", "按接收频率排序", "Sort by RX Frequency"};
inline constexpr Text_Row Sheet_Sort_Name{"Sheet_Sort_Name", "按信道名称排序", "Sort by Name"};
// What screen readers call the table's context menu.
inline constexpr Text_Row Sheet_Menu{"Sheet_Menu", "信道表操作", "Channel table commands"};

// Asked before a blank row pushes a used channel 128 out of the table.
inline constexpr Text_Row Insert_Drops_Last{"insert_drops_last",
                                            "信道 128 已有数据，插入空行会把它移出信道表。仍要插入吗？",
                                            "Channel 128 is in use: inserting a blank row pushes it out of the table. Insert anyway?"};

}  // namespace rm7b::chann_texts
