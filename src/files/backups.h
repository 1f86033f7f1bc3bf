#pragma once
// Backups: every image read from the radio, every image written to it, and
// an image left unsaved at exit, kept as channel files in one folder:
//
//   2026-12-13_101502_read_UHF.chann       local time, direction, model
//   2026-12-13_101502_read_UHF-2.chann     a second one within that second
//
// The newest Backups_Kept are kept; older ones are deleted when a new one is
// written. Files in the folder that are not named this way are never touched.
// Nothing here throws: a backup that cannot be kept is reported in the result
// and never stops the transfer it belongs to. Which folder is the caller's
// business (the user's data folder, or RM7B_BACKUP_DIR).

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/chann_file.h"
#include "image/mem_data.h"

namespace rm7b {

enum class Backup_Kind { Read, Write, Unsaved };
constexpr std::size_t Backups_Kept = 200;

// Local wall-clock time to the second.
struct Backup_Time {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    auto operator<=>(const Backup_Time&) const = default;
};
Backup_Time localBackupTime(std::time_t t);
// "2026-12-13 10:15:02", as a listing shows it.
std::string backupTimeText(const Backup_Time& t);

// What a backup's file name says.
struct Backup_Name {
    Backup_Time time;
    Backup_Kind kind = Backup_Kind::Read;
    int model = 1;     // 0 VHF, 1 UHF
    int sequence = 1;  // 2, 3, ... for later backups of the same second, kind and model
    bool operator==(const Backup_Name&) const = default;
};
std::string backupFileName(const Backup_Name& n);
// Nothing for a name this program does not give.
std::optional<Backup_Name> parseBackupFileName(std::string_view fileName);

struct Backup_Result {
    std::filesystem::path path;  // the file written
    File_Error error;            // set: no backup was kept
    explicit operator bool() const { return !error; }
};

// Writes `img` (records 0..255) as a backup in `folder`, creating the folder
// when it is missing, then deletes all but the newest `keep` backups.
Backup_Result writeBackup(const std::filesystem::path& folder, const Memory_Image& img, Backup_Kind kind, int model,
                          const Backup_Time& when, std::size_t keep = Backups_Kept);
// The same at the present local time.
Backup_Result writeBackup(const std::filesystem::path& folder, const Memory_Image& img, Backup_Kind kind, int model);

// The message for a backup that was not kept, in the chosen language.
std::string backupFailedText(const Backup_Result& r, bool chinese);

struct Backup_Entry {
    std::filesystem::path path;
    Backup_Name name;
    int channelsUsed = -1;  // channels 1..128 in use; -1 when the file cannot be read
};
// The backups in `folder`, newest first; none when the folder is missing.
std::vector<Backup_Entry> listBackups(const std::filesystem::path& folder);

}  // namespace rm7b
