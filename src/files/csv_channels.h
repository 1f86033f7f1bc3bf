#pragma once
// Channels as CSV in the column layout that the common open-source radio
// programming tools share, so channels move between tools and spreadsheets.
//
// One row per used channel. Frequency and Offset are MHz with six decimals;
// Duplex is "", "+" or "-" (import also takes "split", where Offset is the
// transmit frequency); Mode "FM" (wide) or "NFM" (narrow); Power "High" or
// "Low". Tones: encode-only CTCSS is "Tone" with rToneFreq; the same CTCSS
// both ways is "TSQL" with cToneFreq; the same DCS code both ways is "DTCS"
// with DtcsCode/RxDtcsCode and DtcsPolarity (transmit letter then receive
// letter, N normal, R inverted); anything else is "Cross" with its CrossMode.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "image/mem_data.h"

namespace rm7b {

inline constexpr std::string_view Csv_Header =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,"
    "CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

// Something said about one place of the CSV text: its line (1 = header) and
// column name.
struct Csv_Note {
    int line = 0;
    std::string field;
    std::string text;
};

// The header and one line per channel 1..128 that is not empty, lines ending
// in CR LF. Does not change the image. A tone code that no list holds (never
// written by this program) is written as no tone, with a note in `notes`.
std::string exportCsv(const Memory_Image& img, std::vector<Csv_Note>* notes = nullptr);
// "line 7, Frequency: ..."
std::string describe(const Csv_Note& note);

struct Csv_Import {
    std::optional<Csv_Note> error;  // set: nothing was changed
    std::vector<Csv_Note> warnings; // values taken in a changed form
    int channels = 0;               // channels replaced
};

// Replaces the channels the CSV lists and keeps everything else of `img`.
// All or nothing: a row that cannot be taken refuses the whole text and
// leaves `img` as it was. Frequencies must lie inside the image's working
// range (record 250, whole MHz, both limits included, as the write checks
// it). Names are taken as the channel table takes a typed name; each change
// is a warning.
Csv_Import importCsv(std::string_view csv, Memory_Image& img);

}  // namespace rm7b
