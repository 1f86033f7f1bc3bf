#pragma once
// Texts of the printed channel card: its title line, the words of check boxes
// and the page numbers, and what the print and PDF commands say.

#include "image/texts.h"

namespace rm7b::card_texts {

// Title line parts: "RM7B Dira-UHF  频段：400--470 MHZ  文件：radio.chann  日期：2026-12-13".
inline constexpr Text_Row Band{"band", "频段：", "Band: "};
inline constexpr Text_Row File{"file", "文件：", "File: "};
inline constexpr Text_Row From_Radio{"from_radio", "从对讲机读取", "read from radio"};
inline constexpr Text_Row Date{"date", "日期：", "Date: "};

// A check box as printed.
inline constexpr Text_Row On{"on", "开", "On"};
inline constexpr Text_Row Off{"off", "关", "Off"};

// "第 2 页，共 4 页" / "Page 2 of 4": {1} the page, {2} the pages.
inline constexpr Text_Row Page_Number{"page", "第 {1} 页，共 {2} 页", "Page {1} of {2}"};

// The file chooser of Export PDF.
inline constexpr Text_Row Pdf_Chooser_Title{"pdf_title", "导出 PDF", "Export PDF"};
inline constexpr Text_Row Pdf_Filter{"pdf_filter", "PDF 文件 (*.pdf)", "PDF files (*.pdf)"};

// Messages (title "操作提示" / "Operate prompt").
inline constexpr Text_Row Pdf_Written{"pdf_written", "信道卡已导出为 PDF ！", "The channel card is written as PDF."};
inline constexpr Text_Row Print_Failed{"print_failed", "打印失败 ！", "Printing failed."};
inline constexpr Text_Row Pdf_Failed{"pdf_failed", "无法生成 PDF ！", "The PDF could not be drawn."};

}  // namespace rm7b::card_texts
