#pragma once
// Texts of the channel table's clipboard: what a paste says about the rows it
// could not place. "{1}" stands for the value put in (csv_texts::fillText).

#include "image/texts.h"

namespace rm7b::clipboard_texts {

// Heads the one message of a paste that skipped rows; one line per row follows.
inline constexpr Text_Row Not_Pasted{"not_pasted", "没有粘贴的行（{1}）：", "Rows not pasted ({1}):"};
// Heads the message of a paste whose text is not a channel list.
inline constexpr Text_Row Not_A_List{"not_a_list", "剪贴板中的内容不是信道表，没有粘贴：",
                                     "The clipboard does not hold a channel list; nothing was pasted:"};
// Where a skipped record came from: the channel it was copied from.
inline constexpr Text_Row Copied_Channel{"copied_channel", "复制的信道 {1}", "copied channel {1}"};
inline constexpr Text_Row Out_Of_Range{"out_of_range", "频率 {1} 超出工作频率范围 {2} 到 {3} MHz",
                                       "frequency {1} is outside the working range {2} to {3} MHz"};

}  // namespace rm7b::clipboard_texts
