// rm7b backups, and the backup every successful read and write keeps.

#include <iostream>

#include "cli/commands.h"
#include "files/backup_texts.h"
#include "image/locale_lang.h"
#include "files/qt/backup_folder.h"

namespace rm7b::cli {

// Any failure from writeBackup is only reported on stderr, in the chosen language; nothing is
// returned, so the read or write that called this keeps its own outcome.
void keepBackup(const Memory_Image& img, Backup_Kind kind, int model, bool zh) {
    auto r = writeBackup(backupFolder(), img, kind, model);
    if (!r) std::cerr << backupFailedText(r, zh) << "\n";
}

int cmdBackups(const Args& args) {
    bool zh = environmentIsChinese();  // --lang, else the locale
    // Only "--lang en" or "--lang zh" pairs are accepted, and they may repeat with the last one
    // winning; any other word is a usage error.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--lang") return usage("unexpected '" + args[i] + "'");
        if (i + 1 >= args.size() || (args[i + 1] != "en" && args[i + 1] != "zh")) return usage("--lang is en or zh");
        // The pre-increment consumes the value so the loop resumes after it.
        zh = args[++i] == "zh";
    }
    using namespace backup_texts;
    const auto folder = backupFolder();
    std::string out = std::string(Folder.pick(zh)) + folder.string() + "\n";
    auto list = listBackups(folder);
    // An empty folder prints the folder line and the None text, with no header row.
    if (list.empty()) {
        std::cout << out << None.pick(zh) << "\n";
        return Exit_Ok;
    }
    for (std::size_t c = 0; c < std::size(Columns); ++c)
        out += std::string(Columns[c].pick(zh)) + (c + 1 < std::size(Columns) ? "\t" : "\n");
    for (const auto& e : list) {
        // A model of 0 shows VHF and any other value UHF; a negative channelsUsed shows the
        // Unreadable text instead of a count.
        out += backupTimeText(e.name.time) + "\t" + std::string(kindText(e.name.kind).pick(zh)) + "\t" +
               (e.name.model == 0 ? "VHF" : "UHF") + "\t" +
               (e.channelsUsed < 0 ? std::string(Unreadable.pick(zh)) : std::to_string(e.channelsUsed)) + "\t" +
               e.path.filename().string() + "\n";
    }
    std::cout << out << std::flush;
    return Exit_Ok;
}

}  // namespace rm7b::cli
