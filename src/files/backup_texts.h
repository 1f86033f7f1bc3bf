#pragma once
// Texts of the backups: the listing and the message for a backup not kept.

#include <string_view>

#include "files/backups.h"
#include "image/texts.h"

namespace rm7b::backup_texts {

// Followed by the file message ("Cannot write the file ...: reason").
inline constexpr Text_Row Not_Kept{"backup_not_kept", "未能保存备份：", "The backup was not kept: "};

// Columns of the listing.
inline constexpr Text_Row Columns[] = {
    {"time", "时间", "Time"},
    {"what", "内容", "What"},
    {"model", "型号", "Model"},
    {"channels", "已用信道", "Channels used"},
    {"file", "文件", "File"},
};
inline constexpr Text_Row Kind_Read{"read", "从对讲机读取", "Read from the radio"};
inline constexpr Text_Row Kind_Write{"write", "写入对讲机", "Written to the radio"};
inline constexpr Text_Row Kind_Unsaved{"unsaved", "退出时未保存", "Unsaved at exit"};
// A file that could not be read: its channels are not counted.
inline constexpr Text_Row Unreadable{"unreadable", "无法读取", "unreadable"};
// Followed by the folder.
inline constexpr Text_Row Folder{"folder", "备份文件夹：", "Backup folder: "};
inline constexpr Text_Row None{"none", "没有备份。", "No backups."};

// The backups window.
inline constexpr Text_Row Window_Captions[] = {
    {"window", "备份", "Backups"},
    {"Command_open", "打开", "Open"},
    {"Command_folder", "显示文件夹", "Show folder"},
    {"Command_close", "关闭", "Close"},
};
inline constexpr Text_Row List_Name{"List_backups", "备份列表", "Backups"};
// Followed by the folder.
inline constexpr Text_Row Folder_Not_Shown{"folder_not_shown", "无法显示备份文件夹：", "Cannot show the backup folder: "};

inline constexpr const Text_Row& kindText(Backup_Kind k) {
    return k == Backup_Kind::Write ? Kind_Write : k == Backup_Kind::Unsaved ? Kind_Unsaved : Kind_Read;
}

}  // namespace rm7b::backup_texts
