#pragma once
// Channels as CSV in the column layout that the common open-source radio
// programming tools share, so channels move between tools and spreadsheets.
//
// One row per used channel. Frequency and Offset are MHz with six decimals;
// Duplex is "", "+" or "-" (import also takes "split", where Offset is the
// transmit frequency, and "off"); Mode "FM" (wide) or "NFM" (narrow); Power
// in watts, "5.0W" for high and "1.0W" for low. Tones: encode-only CTCSS is
// "Tone" with rToneFreq; the same CTCSS both ways is "TSQL" with cToneFreq;
// the same DCS code both ways is "DTCS" with DtcsCode and DtcsPolarity
// (transmit letter then receive letter, N normal, R inverted); anything else
// is "Cross" with its CrossMode (transmit->receive: CTCSS from rToneFreq on
// the transmit side and cToneFreq on the receive side, DCS from DtcsCode on
// the transmit side and RxDtcsCode on the receive side).
//
// Import is two steps so that a window can show what would happen before
// anything changes: planCsvImport reads the text against an image and says,
// row by row, where each row goes and what becomes of it; applyCsvPlan then
// writes the planned rows into an image.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "image/numbers.h"
#include "image/mem_data.h"
#include "image/texts.h"

namespace rm7b {

inline constexpr std::string_view Csv_Header =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,"
    "CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

// Something said about one place of the CSV text: its line (1 = the first
// line of the text) and column name (empty when it is about the row or the
// file), and a text of csv_texts.h with the values for its places.
struct Csv_Note {
    int line = 0;
    std::string field;
    const Text_Row* text = nullptr;
    std::vector<std::string> args;
};
// "line 7, Frequency: ..." / "第 7 行，Frequency：...".
std::string describe(const Csv_Note& note, bool chinese = false);
// The note's text alone, without its place.
std::string noteText(const Csv_Note& note, bool chinese = false);

// The header and one line per channel 1..128 that is not empty, lines ending
// in CR LF. Does not change the image. A tone code that no list holds (never
// written by this program) is written as no tone, with a note in `notes`.
std::string exportCsv(const Memory_Image& img, std::vector<Csv_Note>* notes = nullptr);

// The header and the lines of the used channels among `channels`, in the
// order given, cells separated by `separator` (a tab: text for spreadsheets
// and the clipboard), lines ending in CR LF. Empty channels have no line.
// Does not change the image.
std::string exportCsvChannels(const Memory_Image& img, const std::vector<int>& channels, char separator);

struct Csv_Options {
    // 0: each row goes to the channel its Location names (without a Location
    // column, one after another from channel 1). 1..128: the rows the radio
    // can hold go one after another from this channel, in file order, and
    // Location is not read.
    int first = 0;
    // Any skipped row refuses the whole import.
    bool strict = false;
    // What stands between cells: ',' in CSV files, '\t' in text copied from
    // or to a spreadsheet.
    char separator = ',';
};

// What becomes of one CSV row.
enum class Csv_Outcome {
    Imported,  // stored as written
    Changed,   // stored, with values taken in a changed form (the notes say which)
    Skipped,   // the radio cannot hold it (the note says why)
};

struct Csv_Row_Plan {
    int line = 0;              // where the row starts in the text
    std::string location;      // the Location cell as written; empty without the column
    int channel = 0;           // the channel it goes to; 0 when skipped
    std::string name;          // as it will be stored; as written when skipped
    Freq10 rx = 0;             // receive frequency as it will be stored (skipped: as read)
    Csv_Outcome outcome = Csv_Outcome::Imported;
    std::vector<Csv_Note> notes;  // Changed: one per change; Skipped: the reason
    Record record{};           // the channel record to store (not for Skipped)
};

// Why applying a plan would write nothing.
enum class Csv_Refusal {
    None,
    Malformed,     // the text is not a channel list read this way: `error` says where
    Strict,        // a row was skipped under Csv_Options::strict
    Nothing_Held,  // no row of the file can be held by the radio
};

struct Csv_Plan {
    std::optional<Csv_Note> error;   // set: the text is malformed and `rows` is empty
    std::vector<Csv_Note> notices;   // said once about the file (ignored columns, power taken as High)
    std::vector<Csv_Row_Plan> rows;  // one per CSV row, in file order
    int imported = 0;                // rows planned as Imported or Changed
    int skipped = 0;
    Csv_Refusal refusal = Csv_Refusal::None;
};

// Reads CHIRP's generic CSV against `img`: its working range (record 250,
// whole MHz, both limits included, as the write checks it) and its channels.
// Does not change anything.
//
// The header is found by name in any order; unknown columns are ignored with
// one notice; a BOM, CR LF or LF, quoted cells, lines starting with "#" and
// blank lines are taken; a row shorter than the header reads as empty cells.
// Frequency is the only column required. A malformed text (a cell that does
// not parse, a Location given twice, an unknown Duplex, Tone or CrossMode
// word, a cell a row needs that is empty or missing) sets `error` with the
// first such place. A row the radio cannot hold is Skipped with its reason:
// a frequency outside the working range, a Location outside 1..128, a mode
// other than FM, NFM, Auto, reverse squelch, a CTCSS tone or DCS code outside
// the radio's lists (only those the row's tone mode uses).
Csv_Plan planCsvImport(std::string_view csv, const Memory_Image& img, const Csv_Options& options = {});

// Stores the planned rows into their channels and keeps everything else of
// `img`. Writes nothing unless `plan.refusal` is None. A channel's flag bit 2,
// which no editor gives a meaning, is kept where the channel was in use.
// Returns the number of channels written.
int applyCsvPlan(const Csv_Plan& plan, Memory_Image& img);

}  // namespace rm7b
