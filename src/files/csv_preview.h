#pragma once
// What the CSV import window shows before anything is stored: its captions,
// one line of texts per CSV row, the sum of the plan and why it cannot be
// imported; and the texts of the CSV commands of the File menu.

#include <filesystem>
#include <string>
#include <vector>

#include "files/csv_channels.h"
#include "image/texts.h"

namespace rm7b {

namespace csv_preview_texts {

inline constexpr Text_Row Captions[] = {
    {"window", "导入 CSV 信道列表", "Import CSV Channel List"},
    {"Check_first", "不按 Location，依次存放", "Ignore Location, place one after another"},
    {"Label_first", "起始信道：", "From channel:"},
    {"Command_import", "导入", "Import"},
    {"Command_cancel", "取消", "Cancel"},
};
// The row list's name and its column titles, left to right.
inline constexpr Text_Row Grid_Name{"Grid_rows", "CSV 文件的行", "Rows of the CSV file"};
inline constexpr Text_Row Columns[] = {
    {"line", "行", "Line"},
    {"location", "Location", "Location"},
    {"channel", "信道", "Channel"},
    {"name", "名称", "Name"},
    {"frequency", "接收频率", "RX Frequency"},
    {"result", "结果", "Result"},
};
inline constexpr Text_Row File_Label{"Label_file", "文件：{1}", "File: {1}"};

// What becomes of a row.
inline constexpr Text_Row Will_Import{"imported", "导入", "imported"};
inline constexpr Text_Row Will_Change{"changed", "导入，有改动：{1}", "imported with a change: {1}"};
inline constexpr Text_Row Will_Skip{"skipped", "跳过：{1}", "skipped: {1}"};
inline constexpr Text_Row Note_Separator{"separator", "；", "; "};
// Added to the result of a row whose channel holds something else now.
inline constexpr Text_Row Replaces{"replaces", "（替换信道中原有的内容）", " (replaces what the channel holds)"};
// No channel for a skipped row.
inline constexpr std::string_view No_Channel = "-";

inline constexpr Text_Row Plan_Sum{"sum", "将导入 {1} 个，跳过 {2} 个", "{1} to import, {2} skipped"};
inline constexpr Text_Row Refused{"refused", "这个文件不能导入：{1}", "This file cannot be imported: {1}"};
inline constexpr Text_Row None_Held{"none_held", "文件中没有对讲机能存的行，不能导入",
                                    "No row of the file can be held by the radio: nothing to import"};

// The File menu's commands.
inline constexpr Text_Row Import_Title{"import_title", "导入 CSV", "Import CSV"};
inline constexpr Text_Row Export_Title{"export_title", "导出 CSV", "Export CSV"};
inline constexpr std::string_view Csv_Filter = "CSV (*.csv);;* (*)";
inline constexpr Text_Row Exported{"exported", "已导出 {1} 个信道到 {2}", "{1} channels exported to {2}"};

}  // namespace csv_preview_texts

struct Csv_Preview_Row {
    std::string line, location, channel, name, frequency, result;
    Csv_Outcome outcome = Csv_Outcome::Imported;
};

// One line of texts per row of the plan, in the language asked for; `img` is
// the image the plan would be applied to.
std::vector<Csv_Preview_Row> previewRows(const Csv_Plan& plan, const Memory_Image& img, bool chinese);
// "12 to import, 1 skipped", or why nothing can be imported (a malformed
// file with its line and column).
std::string previewSum(const Csv_Plan& plan, bool chinese);
// What is said once about the file, one line each with its place.
std::vector<std::string> previewNotices(const Csv_Plan& plan, bool chinese);
bool canImport(const Csv_Plan& plan);

// Reads a CSV file of modest size into `text`; the message for a file that
// cannot be read or is far too large for a channel list, empty when read.
std::string readCsvFile(const std::filesystem::path& path, std::string& text, bool chinese);

}  // namespace rm7b
