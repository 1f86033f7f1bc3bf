#pragma once
// Texts of the two channel-file dialogs: captions and messages. The command
// line tool shows the same success texts.

#include "image/texts.h"

namespace rm7b::file_texts {

// The file list's pattern and the name box's first text.
inline constexpr std::string_view Pattern = "*.chann";

inline constexpr Text_Row Open_Captions[] = {
    {"window", "打开信道参数文件", "Open Channcle File"},
    {"Label_drive", "驱动器：", "Drive:"},
    {"Label_Name", "打开文件名：", "Open File:"},
    {"Command_enter", "确  定", "Confirm"},
    {"Command_close", "取  消", "Cancel"},
};

inline constexpr Text_Row Save_Captions[] = {
    {"window", "保存信道参数文件", "Save Channel File"},
    {"Label_drive", "驱动器：", "Drive:"},
    {"Label_Name", "保存文件名：", "Save File:"},
    {"Command_enter", "确  定", "Confirm"},
    {"Command_close", "取  消", "Cancel"},
};

// Accessible names of the lists that have no caption of their own.
inline constexpr Text_Row List_Names[] = {
    {"Dir1", "文件夹", "Folder"},
    {"File1", "文件", "Files"},
};

// Messages, title "操作提示" / "Operate prompt". Trailing blanks are part of them.
inline constexpr Text_Row Open_Invalid_Name{"open_invalid", "打开信道参数文件名无效 ",
                                            "Open the file name of channel parameter is nullity "};
inline constexpr Text_Row Open_Bad_Suffix{"open_suffix", "无效的信道参数文件后缀名！",
                                          "Nullity file suffix name of channel parameter."};
inline constexpr Text_Row Save_Invalid_Name{"save_invalid", "保存信道参数所需要的文件名无效 ",
                                            "Store the file name of channel parameter need is nullity. "};
inline constexpr Text_Row Save_Bad_Suffix{"save_suffix", "建议不要修改系统默认的文件后缀名！",
                                          "Advice don't modify file suffix name of system default ！"};
inline constexpr Text_Row Loaded{"loaded", "信道参数从文件调入成功 ！", "Succeed fold the channel parameter from file."};
inline constexpr Text_Row Saved{"saved", "信道参数保存完毕 ！", "Complete storing channel parameter."};

}  // namespace rm7b::file_texts
