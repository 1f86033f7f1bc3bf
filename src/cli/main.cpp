// rm7b: the command-line side of the programming software.

#include <cstring>
#include <iostream>

#include "cli/commands.h"

namespace rm7b::cli {

int usage(const std::string& problem) {
    if (!problem.empty()) std::cerr << "rm7b: " << problem << "\n";
    std::cerr << "usage:\n"
                 "  rm7b read  --port PORT [--model uhf|vhf] [--lang en|zh] [--no-backup] -o FILE.chann\n"
                 "  rm7b write --port PORT [--model uhf|vhf] [--lang en|zh] [--no-backup] [--verify] FILE.chann\n"
                 "  rm7b show  FILE.chann [--lang en|zh]\n"
                 "  rm7b export FILE.chann [--lang en|zh] -o CHANNELS.csv\n"
                 "  rm7b import BASE.chann CHANNELS.csv [--first N] [--strict] [--lang en|zh] -o OUT.chann\n"
                 "  rm7b new [--model uhf|vhf] [--lang en|zh] -o FILE.chann\n"
                 "  rm7b backups [--lang en|zh]\n"
                 "  rm7b print FILE.chann [--lang en|zh] [--page a4|letter] -o OUT.pdf\n"
                 "PORT is COM1..COM8, a device path, or 'virtual'.\n"
                 "Every read and write is kept in the backup folder (RM7B_BACKUP_DIR overrides it).\n";
    return Exit_Usage;
}

}  // namespace rm7b::cli

int main(int argc, char** argv) {
    using namespace rm7b::cli;
    struct Command {
        const char* name;
        int (*run)(const Args&);
    };
    static const Command commands[] = {
        {"read", cmdRead}, {"write", cmdWrite}, {"show", cmdShow}, {"export", cmdExport}, {"import", cmdImport},
        {"backups", cmdBackups}, {"new", cmdNew},
        {"print", cmdPrint},
    };
    if (argc < 2) return usage();
    if (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
        usage();
        return Exit_Ok;
    }
    Args args(argv + 2, argv + argc);
    for (const auto& c : commands)
        if (!std::strcmp(argv[1], c.name)) return c.run(args);
    return usage(std::string("unknown command '") + argv[1] + "'");
}
