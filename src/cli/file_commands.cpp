// show, export and import: the channel file as the channel table draws it,
// and channels to and from CSV.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>

#include "channels/channel_rules.h"
#include "cli/commands.h"
#include "files/chann_file.h"
#include "files/csv_channels.h"

namespace rm7b::cli {

namespace {

// The words of a command: positional arguments and "--name value" options.
struct Parsed {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;
    std::string problem;  // set: a usage error
};

Parsed parse(const Args& args, std::initializer_list<const char*> known) {
    Parsed p;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() < 2 || a[0] != '-') {
            p.positional.push_back(a);
            continue;
        }
        bool isKnown = std::any_of(known.begin(), known.end(), [&](const char* k) { return a == k; });
        if (!isKnown) p.problem = "unknown option '" + a + "'";
        else if (i + 1 >= args.size()) p.problem = "'" + a + "' needs a value";
        else if (p.options.count(a)) p.problem = "'" + a + "' is given twice";
        else p.options[a] = args[++i];
        if (!p.problem.empty()) break;
    }
    return p;
}

int fail(const std::string& message) {
    std::cerr << "rm7b: " << message << "\n";
    return Exit_Failed;
}

// Reads a whole text file of modest size; false with a message otherwise.
bool readText(const std::string& path, std::string& text, std::string& problem) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    if (!in || std::filesystem::is_directory(path, ec)) {
        problem = "cannot open the file " + path;
        return false;
    }
    constexpr std::size_t Max_Bytes = 16 << 20;  // 128 channels fit in a few KiB
    text.assign(Max_Bytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > Max_Bytes) {
        problem = "the file " + path + " is too large to be a channel list";
        return false;
    }
    return true;
}

}  // namespace

int cmdShow(const Args& args) {
    Parsed p = parse(args, {"--lang"});
    if (!p.problem.empty()) return usage(p.problem);
    if (p.positional.size() != 1) return usage("show takes one channel file");
    std::string lang = p.options.count("--lang") ? p.options["--lang"] : "zh";
    if (lang != "zh" && lang != "en") return usage("--lang is en or zh");
    bool zh = lang == "zh";

    Memory_Image img;
    if (File_Error e = loadChannFile(p.positional[0], img)) return fail(describe(e, zh));
    std::string out;
    for (int n = 1; n <= Channel_Count; ++n) {
        if (!channelUsed(img, n)) continue;
        Row_Texts row = fillRowTexts(img, n, zh);
        for (int c = 0; c < Col::Count; ++c) out += row[c] + (c + 1 < Col::Count ? "\t" : "\n");
    }
    std::cout << out << std::flush;
    return Exit_Ok;
}

int cmdExport(const Args& args) {
    Parsed p = parse(args, {"-o"});
    if (!p.problem.empty()) return usage(p.problem);
    if (p.positional.size() != 1 || !p.options.count("-o")) return usage("export takes a channel file and -o CSV");

    Memory_Image img;
    if (File_Error e = loadChannFile(p.positional[0], img)) return fail(describe(e, false));
    std::vector<Csv_Note> notes;
    std::string csv = exportCsv(img, &notes);
    if (File_Error e = writeFileAtomically(p.options["-o"], csv)) return fail(describe(e, false));
    for (const auto& n : notes) std::cerr << "rm7b: warning: " << p.options["-o"] << " " << describe(n) << "\n";
    return Exit_Ok;
}

int cmdImport(const Args& args) {
    Parsed p = parse(args, {"-o"});
    if (!p.problem.empty()) return usage(p.problem);
    if (p.positional.size() != 2 || !p.options.count("-o"))
        return usage("import takes a channel file, a CSV file and -o OUT");
    const std::string& csvPath = p.positional[1];

    Memory_Image img;
    if (File_Error e = loadChannFile(p.positional[0], img)) return fail(describe(e, false));
    std::string csv, problem;
    if (!readText(csvPath, csv, problem)) return fail(problem);
    Csv_Import result = importCsv(csv, img);
    if (result.error) return fail(csvPath + " " + describe(*result.error) + "; nothing was written");
    for (const auto& w : result.warnings) std::cerr << "rm7b: warning: " << csvPath << " " << describe(w) << "\n";
    if (File_Error e = saveChannFile(p.options["-o"], img)) return fail(describe(e, false));
    return Exit_Ok;
}

}  // namespace rm7b::cli
