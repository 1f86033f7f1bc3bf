/*
 * Turns a Csv_Plan into the texts the import window shows: one row of cells per planned CSV row, a
 * one-line sum, the notices about the file, and whether Import may be offered. Each text is picked
 * in English or Chinese by the `chinese` flag. readCsvFile loads a file's bytes as they are,
 * leaving `text` holding what was read or empty.
 */
#include "files/csv_preview.h"

#include <fstream>

#include "channels/channel_record.h"
#include "files/csv_texts.h"
#include "image/numbers.h"

namespace rm7b {

namespace {
namespace texts = csv_preview_texts;
using csv_texts::fillText;
}  // namespace

std::vector<Csv_Preview_Row> previewRows(const Csv_Plan& plan, const Memory_Image& img, bool chinese) {
    std::vector<Csv_Preview_Row> out;
    out.reserve(plan.rows.size());
    for (const auto& row : plan.rows) {
        Csv_Preview_Row p;
        p.line = std::to_string(row.line);
        p.location = row.location;
        // Skipped rows have channel 0, so "-" is shown instead of "0".
        p.channel = row.outcome == Csv_Outcome::Skipped ? std::string(texts::No_Channel) : std::to_string(row.channel);
        p.name = row.name;
        // As the channel table writes it: "442.10000".
        p.frequency = padFreqText(freq10Text(row.rx), 9);
        p.outcome = row.outcome;
        std::string notes;
        for (const auto& n : row.notes)
            notes += (notes.empty() ? "" : std::string(texts::Note_Separator.pick(chinese))) + noteText(n, chinese);
        switch (row.outcome) {
        case Csv_Outcome::Imported: p.result = texts::Will_Import.pick(chinese); break;
        case Csv_Outcome::Changed: p.result = fillText(texts::Will_Change.pick(chinese), {notes}); break;
        case Csv_Outcome::Skipped: p.result = fillText(texts::Will_Skip.pick(chinese), {notes}); break;
        }
        // "Replaces" is added only when the target channel is in use and its record differs from
        // the planned one, so rewriting an identical record or filling an empty channel adds
        // nothing.
        if (row.outcome != Csv_Outcome::Skipped && channelUsed(img, row.channel) && img.record(row.channel) != row.record)
            p.result += texts::Replaces.pick(chinese);
        out.push_back(std::move(p));
    }
    return out;
}

std::string previewSum(const Csv_Plan& plan, bool chinese) {
    // `error` is checked before `refusal`, so a malformed file always shows its line and column.
    if (plan.error) return fillText(texts::Refused.pick(chinese), {describe(*plan.error, chinese)});
    if (plan.refusal == Csv_Refusal::Nothing_Held) return std::string(texts::None_Held.pick(chinese));
    if (plan.refusal == Csv_Refusal::Strict) return std::string(csv_texts::Strict_Refused.pick(chinese));
    return fillText(texts::Plan_Sum.pick(chinese), {std::to_string(plan.imported), std::to_string(plan.skipped)});
}

std::vector<std::string> previewNotices(const Csv_Plan& plan, bool chinese) {
    std::vector<std::string> out;
    for (const auto& n : plan.notices) out.push_back(describe(n, chinese));
    return out;
}

// Needs no error, no refusal and at least one row planned as Imported or Changed.
bool canImport(const Csv_Plan& plan) { return !plan.error && plan.refusal == Csv_Refusal::None && plan.imported > 0; }

std::string readCsvFile(const std::filesystem::path& path, std::string& text, bool chinese) {
    const std::string shown = path.string();
    std::error_code ec;
    std::ifstream in(path, std::ios::binary);
    // A path that opens but names a directory gets the same message as one that does not open.
    if (!in || std::filesystem::is_directory(path, ec)) return fillText(csv_texts::Cannot_Open.pick(chinese), {shown});
    constexpr std::size_t Max_Bytes = 16 << 20;  // 128 channels fit in a few KiB
    // Reading one byte past the limit tells a file of exactly 16 MiB (taken) from a larger one
    // (refused) without asking the file's size.
    text.assign(Max_Bytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // gcount shrinks the buffer to the bytes actually read; a short read at end of file is the
    // normal case.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > Max_Bytes) {
        text.clear();
        return fillText(csv_texts::Too_Large.pick(chinese), {shown});
    }
    return {};
}

}  // namespace rm7b
