#pragma once
// A text in both interface languages. Catalogues are tables of these, one per
// window, shaped like the caption tables: {control, Chinese, English}.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rm7b {

struct Text_Row {
    std::string_view control;
    std::string_view zh;
    std::string_view en;
    std::string_view pick(bool chinese) const { return chinese ? zh : en; }
};

// Message box titles: most messages use the first, a few English ones the second.
enum class Title { Prompt, Prompt_Capital };

constexpr Text_Row Title_Prompt{"title", "操作提示", "Operate prompt"};
constexpr Text_Row Title_Prompt_Capital{"title", "操作提示", "Operate Prompt"};

constexpr const Text_Row& titleRow(Title t) {
    return t == Title::Prompt_Capital ? Title_Prompt_Capital : Title_Prompt;
}

// A message a rule asks its window to show: the text and its title.
struct Message {
    const Text_Row* text = nullptr;
    Title title = Title::Prompt;
    explicit operator bool() const { return text != nullptr; }
};

// The row of a catalogue named `control`. A missing row is a programming
// error: a compile error where evaluated at compile time, else an exception.
template <std::size_t N>
constexpr const Text_Row& row(const Text_Row (&table)[N], std::string_view control) {
    for (const auto& r : table)
        if (r.control == control) return r;
    throw std::logic_error("no such text row");
}

// One column of a grid's header format string ("^A|<B": columns separated by
// "|"): its title and alignment mark ('<' left, '^' centre, '>' right; 0 when
// none).
struct Column_Format {
    std::string title;
    char align = 0;
};
inline std::vector<Column_Format> parseGridFormat(std::string_view format) {
    std::vector<Column_Format> cols;
    std::size_t at = 0;
    while (true) {
        std::size_t bar = format.find('|', at);
        std::string_view part = format.substr(at, bar == std::string_view::npos ? std::string_view::npos : bar - at);
        Column_Format c;
        if (!part.empty() && (part[0] == '<' || part[0] == '^' || part[0] == '>')) {
            c.align = part[0];
            part.remove_prefix(1);
        }
        c.title = std::string(part);
        cols.push_back(std::move(c));
        if (bar == std::string_view::npos) return cols;
        at = bar + 1;
    }
}

}  // namespace rm7b
