/*
 * Bilingual message texts for CSV import and export, each row a key, a Chinese text and an English
 * text, grouped by what the import does: refuse the whole file, skip one row, warn about a changed
 * value, note something once per file, or report while exporting. The command-line rows (prefixes,
 * trailing clauses, summary) are meant to be put around those notes. fillText fills in the
 * numbered places of whichever text is picked, so both languages share one set of argument lists.
 */
#pragma once
// Texts of channel lists in CSV: what import and export say about a place of
// the text, and the command line's lines around them. "{1}", "{2}", "{3}"
// stand for the values put in (fillText). Column names ("Frequency",
// "DtcsPolarity") and the CSV's own words ("split", "TSQL-R") are the file's
// and stay as they are in both languages.

#include <string>
#include <string_view>
#include <vector>

#include "image/texts.h"

namespace rm7b::csv_texts {

// Where a note is: "line 7, Frequency: ..." / "第 7 行，Frequency：...".
inline constexpr Text_Row Where_Line{"where_line", "第 {1} 行", "line {1}"};
// "{1}" is the line number and "{2}" the column name; Where_Separator then joins this place to the
// note itself, with a full-width colon in Chinese.
inline constexpr Text_Row Where_Column{"where_column", "第 {1} 行，{2}", "line {1}, {2}"};
inline constexpr Text_Row Where_Separator{"where_separator", "：", ": "};

// --- a malformed file: the whole import is refused --------------------------
inline constexpr Text_Row Quote_Open{"quote_open", "引号中的单元格没有结束", "a quoted cell is not closed"};
inline constexpr Text_Row No_Header{"no_header", "没有标题行", "there is no header line"};
inline constexpr Text_Row No_Such_Column{"no_such_column", "标题行中没有这一列", "the header has no such column"};
inline constexpr Text_Row Column_Twice{"column_twice", "标题行中这一列出现了两次", "the header names this column twice"};
inline constexpr Text_Row Column_Missing{"column_missing", "缺少这一列", "the column is missing"};
inline constexpr Text_Row Cell_Empty{"cell_empty", "单元格为空", "the cell is empty"};
// In this and the other "Not_" rows, "{1}" is the cell text as read, shown in quotes so an empty
// or blank cell is still visible.
inline constexpr Text_Row Not_Location{"not_location", "\"{1}\" 不是信道号", "\"{1}\" is not a channel number"};
// "{1}" is the repeated channel number and "{2}" the earlier line that already gave it.
inline constexpr Text_Row Location_Twice{"location_twice", "信道 {1} 已在第 {2} 行给出",
                                         "channel {1} is already given on line {2}"};
inline constexpr Text_Row Not_Mhz{"not_mhz", "\"{1}\" 不是以 MHz 为单位的频率", "\"{1}\" is not a frequency in MHz"};
inline constexpr Text_Row Not_Tone{"not_tone", "\"{1}\" 不是以 Hz 为单位的亚音频", "\"{1}\" is not a tone in Hz"};
inline constexpr Text_Row Not_Dcs{"not_dcs", "\"{1}\" 不是数字亚音码", "\"{1}\" is not a DCS code"};
inline constexpr Text_Row Not_Polarity{"not_polarity", "\"{1}\" 不是两个字母 N 或 R", "\"{1}\" is not two letters N or R"};
inline constexpr Text_Row Not_Power{"not_power", "\"{1}\" 不是功率（High、Low 或瓦数）",
                                    "\"{1}\" is not a power (High, Low or watts)"};
inline constexpr Text_Row Not_Duplex{"not_duplex", "\"{1}\" 不是收发方式（\"\"、+、-、split、off）",
                                     "\"{1}\" is not a duplex (\"\", +, -, split, off)"};
inline constexpr Text_Row Not_Tone_Mode{"not_tone_mode",
                                        "\"{1}\" 不是亚音方式（\"\"、Tone、TSQL、DTCS、TSQL-R、DTCS-R、Cross）",
                                        "\"{1}\" is not a tone mode (\"\", Tone, TSQL, DTCS, TSQL-R, DTCS-R, Cross)"};
inline constexpr Text_Row Not_Cross_Mode{"not_cross_mode", "\"{1}\" 不是交叉亚音方式", "\"{1}\" is not a cross mode"};

// --- a row the radio cannot hold: skipped ---------------------------------------
inline constexpr Text_Row Rx_Out_Of_Range{"rx_out_of_range", "接收频率 {1} 超出工作频率范围 {2} 到 {3} MHz",
                                          "receive frequency {1} is outside the working range {2} to {3} MHz"};
inline constexpr Text_Row Tx_Out_Of_Range{"tx_out_of_range", "发射频率 {1} 超出工作频率范围 {2} 到 {3} MHz",
                                          "transmit frequency {1} is outside the working range {2} to {3} MHz"};
inline constexpr Text_Row Location_Out_Of_Range{"location_out_of_range", "信道 {1} 不在 1 到 128 之间",
                                                "channel {1} is outside 1 to 128"};
inline constexpr Text_Row Mode_Not_Held{"mode_not_held", "对讲机没有 {1} 方式（只有 FM、NFM、Auto）",
                                        "the radio has no {1} mode (only FM, NFM, Auto)"};
inline constexpr Text_Row Reverse_Squelch{"reverse_squelch", "对讲机没有反向静噪（{1}）",
                                          "the radio has no reverse squelch ({1})"};
inline constexpr Text_Row Tone_Not_Held{"tone_not_held", "{1} Hz 不是对讲机的模拟亚音",
                                        "{1} Hz is not a CTCSS tone of the radio"};
inline constexpr Text_Row Dcs_Not_Held{"dcs_not_held", "{1} 不是对讲机的数字亚音码",
                                       "{1} is not a DCS code of the radio"};
inline constexpr Text_Row No_Channel_Left{"no_channel_left", "信道 128 之后没有信道了",
                                          "no channel is left after channel 128"};

// --- a value taken in a changed form: a warning ---------------------------------
inline constexpr Text_Row Finer_Than_10_Hz{"finer_than_10_hz", "{1} 存为 {2}（对讲机以 10 Hz 为单位）",
                                           "{1} is stored as {2} (the radio keeps 10 Hz steps)"};
inline constexpr Text_Row Snapped{"snapped", "{1} 存为 {2}（5 或 6.25 kHz 步进）",
                                  "{1} is stored as {2} (5 or 6.25 kHz steps)"};
inline constexpr Text_Row Duplex_Off{"duplex_off", "\"off\" 存为同频：对讲机不能禁止在某个信道上发射",
                                     "\"off\" is stored as simplex: the radio cannot forbid transmitting on a channel"};
// "{2}" and "{3}" are written with no blank between them, so the two values are read as one amount
// before "MHz".
inline constexpr Text_Row Split_Offset{"split_offset", "split 发射 {1} 存为偏移 {2}{3} MHz",
                                       "split to {1} is stored as offset {2}{3} MHz"};
inline constexpr Text_Row Split_Simplex{"split_simplex", "split 发射 {1} 与接收频率相同，存为同频",
                                        "split to {1} is the receive frequency: stored as simplex"};
inline constexpr Text_Row Name_Changed{"name_changed", "\"{1}\" 存为 \"{2}\"", "\"{1}\" is stored as \"{2}\""};

// --- said once about the whole file -------------------------------------------------
inline constexpr Text_Row Unknown_Columns{"unknown_columns", "不认识的列已忽略：{1}", "unknown columns are ignored: {1}"};
inline constexpr Text_Row No_Power_Column{"no_power_column", "没有 Power 列：每个信道都取高功率",
                                          "there is no Power column: every channel is taken as High power"};
// "{1}" is how many empty Power cells the file had, said once rather than once per row.
inline constexpr Text_Row Empty_Power{"empty_power", "空的 Power 单元格取高功率（共 {1} 个）",
                                      "empty Power cells are taken as High power ({1} in all)"};

// --- export ---------------------------------------------------------------------------
inline constexpr Text_Row Decode_No_Tone{"decode_no_tone", "信道 {1}：解码值 {2} 不是亚音，按无亚音写出",
                                         "channel {1}: the decode code {2} is no tone; written as none"};
inline constexpr Text_Row Encode_No_Tone{"encode_no_tone", "信道 {1}：编码值 {2} 不是亚音，按无亚音写出",
                                         "channel {1}: the encode code {2} is no tone; written as none"};

// --- the command line -------------------------------------------------------------------
inline constexpr Text_Row Warning{"warning", "警告：", "warning: "};
inline constexpr Text_Row Notice{"notice", "提示：", "notice: "};
// Row_Skipped and Nothing_Written start with their own separator, a full-width semicolon in
// Chinese, so they are appended straight after a note.
inline constexpr Text_Row Row_Skipped{"row_skipped", "；此行已跳过", "; the row is skipped"};
inline constexpr Text_Row Nothing_Written{"nothing_written", "；未写入任何内容", "; nothing was written"};
inline constexpr Text_Row Strict_Refused{"strict_refused", "--strict：有跳过的行，未写入任何内容",
                                         "--strict: a row was skipped, nothing was written"};
inline constexpr Text_Row None_Held{"none_held", "文件中没有对讲机能存的行，未写入任何内容",
                                    "no row of the file can be held by the radio, nothing was written"};
// "{1}" is the count of rows imported and "{2}" the count skipped.
inline constexpr Text_Row Summary{"summary", "已导入 {1} 个，跳过 {2} 个", "{1} imported, {2} skipped"};
inline constexpr Text_Row Cannot_Open{"cannot_open", "无法打开文件 {1}", "cannot open the file {1}"};
inline constexpr Text_Row Too_Large{"too_large", "文件 {1} 太大，不是信道列表",
                                    "the file {1} is too large to be a channel list"};

// `pattern` with "{1}".."{9}" replaced by args[0]..args[8]; a place without a
// value stays as it is.
inline std::string fillText(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    // A starting capacity for the common case; the string still grows as long values are added.
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The i + 2 check keeps the digit and the closing brace inside the pattern. A digit with
        // no matching argument fails the last test and the text is copied literally. "{10}" never
        // matches, because its third byte is '0', not '}'. UTF-8 bytes of the Chinese texts never
        // equal '{' or an ASCII digit, so they pass through unchanged.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9' &&
            pattern[i + 2] == '}' && static_cast<std::size_t>(pattern[i + 1] - '1') < args.size()) {
            out += args[static_cast<std::size_t>(pattern[i + 1] - '1')];
            // Skips the digit and the brace; the loop's ++i then moves past the closing brace.
            // Inserted values are not scanned again, so a value that contains "{1}" stays as it
            // is.
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace rm7b::csv_texts
