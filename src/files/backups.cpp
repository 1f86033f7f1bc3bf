/*
 * Names, writes, lists and prunes backup channel files in one folder. writeBackup builds a
 * Backup_Name from the time, kind and model, turns it into a file name with backupFileName, raises
 * the sequence until that name is free, saves the image, then calls findBackups and deletes every
 * backup past the first `keep`. findBackups keeps only regular files that parseBackupFileName
 * accepts and sorts them newest first. listBackups walks the same order and counts the used
 * channels of each file it can load. Failures come back as a File_Error in the result.
 */
#include "files/backups.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "channels/channel_rules.h"
#include "files/backup_texts.h"

namespace rm7b {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Suffix = ".chann";

std::string_view kindWord(Backup_Kind k) {
    switch (k) {
    case Backup_Kind::Read: return "read";
    case Backup_Kind::Write: return "write";
    case Backup_Kind::Unsaved: return "unsaved";
    }
    // Reached only for a value outside the three enumerators, which is then named like a read.
    return "read";
}

std::string_view modelWord(int model) { return model == 0 ? "VHF" : "UHF"; }

// Reads exactly `width` digits at `pos`; -1 when they are not all digits.
int digits(std::string_view s, std::size_t pos, std::size_t width) {
    // Keeps the reads inside the view, so a short name gives -1 instead of indexing past its end.
    if (pos + width > s.size()) return -1;
    int v = 0;
    for (std::size_t i = pos; i < pos + width; ++i) {
        if (s[i] < '0' || s[i] > '9') return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

// A sibling file of the folder, newest first: time, then sequence, then the
// file's own time for backups of different kinds within one second.
struct Found {
    Backup_Entry entry;
    fs::file_time_type written;
};

std::vector<Found> findBackups(const fs::path& folder) {
    std::vector<Found> found;
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    // Iteration stops at the first directory error, so a missing folder gives an empty list with
    // no exception; entries found before the error are kept.
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code fileEc;
        // Non-regular entries and names parseBackupFileName refuses are skipped here, so
        // writeBackup can only ever delete files named the way backupFileName names them.
        if (!it->is_regular_file(fileEc)) continue;
        auto name = parseBackupFileName(it->path().filename().string());
        if (!name) continue;
        auto written = it->last_write_time(fileEc);
        // A file whose modification time cannot be read is still listed, with a
        // default-constructed time.
        found.push_back({{it->path(), *name, -1}, fileEc ? fs::file_time_type{} : written});
    }
    // Order: name time descending, then modification time, then sequence, then file name. For
    // example, a read and a write in the same second are ordered by which file was modified later;
    // the final name compare orders whatever is still tied.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.entry.name.time != b.entry.name.time) return a.entry.name.time > b.entry.name.time;
        if (a.written != b.written) return a.written > b.written;
        if (a.entry.name.sequence != b.entry.name.sequence) return a.entry.name.sequence > b.entry.name.sequence;
        return a.entry.path.filename() > b.entry.path.filename();
    });
    return found;
}

File_Error cannotWrite(const fs::path& path, const std::string& reason) {
    File_Error e{File_Error::Kind::Cannot_Write, path.string()};
    e.reason = reason;
    return e;
}

}  // namespace

Backup_Time localBackupTime(std::time_t t) {
    std::tm tm{};
#ifdef _WIN32
    localtime_s(&tm, &t);
#else
    localtime_r(&t, &tm);
#endif
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted to calendar values.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string backupTimeText(const Backup_Time& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

std::string backupFileName(const Backup_Name& n) {
    char stamp[32];
    const auto& t = n.time;
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    std::string name = std::string(stamp) + "_" + std::string(kindWord(n.kind)) + "_" + std::string(modelWord(n.model));
    // Sequence 1 adds nothing, so the first backup of a second has no suffix; sequence 3 adds
    // "-3".
    if (n.sequence > 1) name += "-" + std::to_string(n.sequence);
    return name + std::string(Suffix);
}

std::optional<Backup_Name> parseBackupFileName(std::string_view s) {
    // yyyy-mm-dd_hhmmss_ : 18 characters
    if (s.size() < 18 + Suffix.size() || s.substr(s.size() - Suffix.size()) != Suffix) return std::nullopt;
    s.remove_suffix(Suffix.size());
    Backup_Name n;
    auto& t = n.time;
    t.year = digits(s, 0, 4);
    t.month = digits(s, 5, 2);
    t.day = digits(s, 8, 2);
    t.hour = digits(s, 11, 2);
    t.minute = digits(s, 13, 2);
    t.second = digits(s, 15, 2);
    // digits gives -1 for any non-digit, and the range check below refuses every -1.
    if (s[4] != '-' || s[7] != '-' || s[10] != '_' || s[17] != '_') return std::nullopt;
    // The ranges are loose: day 31 is accepted in any month, and second 60 is accepted.
    if (t.year < 0 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour < 0 || t.hour > 23 ||
        t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 60)
        return std::nullopt;
    // After the stamp come the kind word, '_', the three-letter model, then an optional "-N".
    std::string_view rest = s.substr(18);
    auto kindEnd = rest.find('_');
    if (kindEnd == std::string_view::npos) return std::nullopt;
    std::string_view kind = rest.substr(0, kindEnd);
    if (kind == "read") n.kind = Backup_Kind::Read;
    else if (kind == "write") n.kind = Backup_Kind::Write;
    else if (kind == "unsaved") n.kind = Backup_Kind::Unsaved;
    else return std::nullopt;
    rest.remove_prefix(kindEnd + 1);
    if (rest.substr(0, 3) == "VHF") n.model = 0;
    else if (rest.substr(0, 3) == "UHF") n.model = 1;
    else return std::nullopt;
    rest.remove_prefix(3);
    if (!rest.empty()) {
        // The sequence must be 2 to 9999 with no leading zero: "-2" parses, while "-02", "-1" and
        // "-10000" are refused, matching backupFileName, which writes no suffix for 1.
        if (rest[0] != '-' || rest.size() < 2 || rest.size() > 5 || rest[1] == '0') return std::nullopt;
        int seq = digits(rest, 1, rest.size() - 1);
        if (seq < 2) return std::nullopt;
        n.sequence = seq;
    }
    return n;
}

Backup_Result writeBackup(const fs::path& folder, const Memory_Image& img, Backup_Kind kind, int model,
                          const Backup_Time& when, std::size_t keep) {
    Backup_Result r;
    if (folder.empty()) {
        r.error = cannotWrite(folder, "no backup folder");
        return r;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    // A path that exists as a regular file lets create_directories report no error, so
    // is_directory catches it, with not_a_directory as the reason.
    if (ec || !fs::is_directory(folder, ec)) {
        r.error = cannotWrite(folder, ec ? ec.message() : std::make_error_code(std::errc::not_a_directory).message());
        return r;
    }
    // Any nonzero model is folded to 1 and so named UHF.
    Backup_Name name{when, kind, model == 0 ? 0 : 1, 1};
    // A later backup of the same second gets the next free number; none is overwritten.
    for (;; ++name.sequence) {
        r.path = folder / backupFileName(name);
        // Stops at the first free name; an error while checking existence ends the search as a
        // failure instead of risking an overwrite.
        if (!fs::exists(r.path, ec) && !ec) break;
        // A sequence above 9999 would give a name parseBackupFileName refuses, so such a backup
        // would never be listed or pruned.
        if (ec || name.sequence >= 9999) {
            r.error = cannotWrite(r.path, ec ? ec.message() : "too many backups in one second");
            return r;
        }
    }
    r.error = saveChannFile(r.path, img);
    if (r.error) return r;

    // Pruning runs only after a successful save and counts the new file: with keep 200 and 201
    // backups, only the last in findBackups order is removed. Removal errors are ignored and do
    // not change the result.
    auto found = findBackups(folder);
    for (std::size_t i = keep; i < found.size(); ++i) {
        std::error_code removeEc;
        fs::remove(found[i].entry.path, removeEc);  // one left over is kept until the next backup
    }
    return r;
}

Backup_Result writeBackup(const fs::path& folder, const Memory_Image& img, Backup_Kind kind, int model) {
    // Uses the default keep, Backups_Kept.
    return writeBackup(folder, img, kind, model, localBackupTime(std::time(nullptr)));
}

std::string backupFailedText(const Backup_Result& r, bool chinese) {
    // A kept backup gives an empty message.
    if (!r.error) return {};
    return std::string(backup_texts::Not_Kept.pick(chinese)) + describe(r.error, chinese);
}

std::vector<Backup_Entry> listBackups(const fs::path& folder) {
    std::vector<Backup_Entry> list;
    for (auto& f : findBackups(folder)) {
        Memory_Image img;
        // loadChannFile returns a false error on success; a file that fails to load keeps
        // channelsUsed at -1.
        if (!loadChannFile(f.entry.path, img)) {
            f.entry.channelsUsed = 0;
            for (int n = 1; n <= Channel_Count; ++n)
                if (channelUsed(img, n)) ++f.entry.channelsUsed;
        }
        list.push_back(std::move(f.entry));
    }
    return list;
}

}  // namespace rm7b
