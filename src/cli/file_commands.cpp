// show, export, import and new: the channel file as the channel table draws
// it, channels to and from CSV, and a fresh channel file.

#include <algorithm>
#include <iostream>
#include <map>

#include "channels/channel_rules.h"
#include "cli/commands.h"
#include "files/chann_file.h"
#include "files/csv_channels.h"
#include "files/csv_preview.h"
#include "files/csv_texts.h"
#include "image/locale_lang.h"
#include "settings/model_rules.h"

namespace rm7b::cli {

namespace {

// The words of a command: positional arguments, "--name value" options and
// "--name" flags.
struct Parsed {
    // Words shorter than two characters or not starting with '-' land here, so a lone "-" is
    // positional while "-5" is treated as an unknown option.
    std::vector<std::string> positional;
    // Keys keep their dashes, such as "-o"; flags are stored with an empty value, so presence is
    // tested with count().
    std::map<std::string, std::string> options;
    std::string problem;  // set: a usage error
};

// Makes a single pass over the words, and the first problem stops it, so later words are never
// looked at. A known option always takes the next word as its value, even one starting with '-':
// "-o --lang" sets -o to "--lang".
Parsed parse(const Args& args, std::initializer_list<const char*> known, std::initializer_list<const char*> flags = {}) {
    Parsed p;
    auto among = [](std::initializer_list<const char*> list, const std::string& a) {
        return std::any_of(list.begin(), list.end(), [&](const char* k) { return a == k; });
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() < 2 || a[0] != '-') {
            p.positional.push_back(a);
            continue;
        }
        bool isFlag = among(flags, a);
        // Checks run in this order: an unknown option, then a missing value, then a repeat of an
        // option already taken.
        if (!isFlag && !among(known, a)) p.problem = "unknown option '" + a + "'";
        else if (!isFlag && i + 1 >= args.size()) p.problem = "'" + a + "' needs a value";
        else if (p.options.count(a)) p.problem = "'" + a + "' is given twice";
        else p.options[a] = isFlag ? "" : args[++i];
        if (!p.problem.empty()) break;
    }
    return p;
}

// --lang: en or zh, without it the locale's; false with a usage problem for anything else.
bool language(Parsed& p, bool& zh) {
    // An explicit --lang wins over the locale; only "zh" and "en" pass, and for anything else zh
    // ends up false along with the problem.
    std::string lang = p.options.count("--lang") ? p.options["--lang"] : environmentIsChinese() ? "zh" : "en";
    if (lang != "zh" && lang != "en") p.problem = "--lang is en or zh";
    zh = lang == "zh";
    return p.problem.empty();
}

// Returns Exit_Failed so callers can write "return fail(...)" directly.
int fail(const std::string& message) {
    std::cerr << "rm7b: " << message << "\n";
    return Exit_Failed;
}

}  // namespace

int cmdShow(const Args& args) {
    Parsed p = parse(args, {"--lang"});
    if (!p.problem.empty()) return usage(p.problem);
    bool zh = false;
    if (!language(p, zh)) return usage(p.problem);
    // Exactly one positional word is allowed: zero or two are both usage errors.
    if (p.positional.size() != 1) return usage("show takes one channel file");

    Memory_Image img;
    if (File_Error e = loadChannFile(p.positional[0], img)) return fail(describe(e, zh));
    std::string out;
    // Walks channels 1 to Channel_Count, printing only used ones, one tab-separated row of
    // Col::Count cells each.
    for (int n = 1; n <= Channel_Count; ++n) {
        if (!channelUsed(img, n)) continue;
        Row_Texts row = fillRowTexts(img, n, zh);
        for (int c = 0; c < Col::Count; ++c) out += row[c] + (c + 1 < Col::Count ? "\t" : "\n");
    }
    std::cout << out << std::flush;
    return Exit_Ok;
}

int cmdExport(const Args& args) {
    Parsed p = parse(args, {"-o", "--lang"});
    bool zh = false;
    // Short-circuiting means language() runs only when parsing succeeded; usage() then gets
    // whichever problem was set.
    if (!p.problem.empty() || !language(p, zh)) return usage(p.problem);
    if (p.positional.size() != 1 || !p.options.count("-o")) return usage("export takes a channel file and -o CSV");

    Memory_Image img;
    if (File_Error e = loadChannFile(p.positional[0], img)) return fail(describe(e, zh));
    std::vector<Csv_Note> notes;
    // Notes are gathered during export but printed only after the file is written, so a failed
    // write shows none of them.
    std::string csv = exportCsv(img, &notes);
    if (File_Error e = writeFileAtomically(p.options["-o"], csv)) return fail(describe(e, zh));
    for (const auto& n : notes)
        std::cerr << "rm7b: " << csv_texts::Warning.pick(zh) << p.options["-o"] << " " << describe(n, zh) << "\n";
    return Exit_Ok;
}

int cmdImport(const Args& args) {
    Parsed p = parse(args, {"-o", "--first", "--lang"}, {"--strict"});
    bool zh = false;
    if (!p.problem.empty() || !language(p, zh)) return usage(p.problem);
    if (p.positional.size() != 2 || !p.options.count("-o"))
        return usage("import takes a channel file, a CSV file and -o OUT");
    Csv_Options options;
    options.strict = p.options.count("--strict") > 0;
    if (p.options.count("--first")) {
        const std::string& f = p.options["--first"];
        // At most three digits are accepted, which keeps stoi within range; anything else becomes
        // 0 and fails the range check. For example "007" gives 7, while "12a" gives 0 and is
        // refused.
        bool digits = !f.empty() && f.size() <= 3 && f.find_first_not_of("0123456789") == std::string::npos;
        options.first = digits ? std::stoi(f) : 0;
        if (options.first < 1 || options.first > Channel_Count) return usage("--first is a channel from 1 to 128");
    }
    const std::string& csvPath = p.positional[1];

    Memory_Image img;
    if (File_Error e = loadChannFile(p.positional[0], img)) return fail(describe(e, zh));
    std::string csv;
    // readCsvFile already returns its problem in the chosen language, so it is printed as is.
    if (std::string problem = readCsvFile(csvPath, csv, zh); !problem.empty()) return fail(problem);

    Csv_Plan plan = planCsvImport(csv, img, options);
    auto say = [&](const Text_Row& kind, const Csv_Note& n, std::string_view tail = {}) {
        std::cerr << "rm7b: " << kind.pick(zh) << csvPath << " " << describe(n, zh) << tail << "\n";
    };
    // All notices and row warnings are printed before the decision below, so they appear even when
    // nothing is written.
    for (const auto& n : plan.notices) say(csv_texts::Notice, n);
    for (const auto& row : plan.rows)
        for (const auto& n : row.notes)
            say(csv_texts::Warning, n, row.outcome == Csv_Outcome::Skipped ? csv_texts::Row_Skipped.pick(zh) : "");
    int written = 0;
    // An error takes precedence over a strict refusal, which takes precedence over nothing held;
    // only when none applies is the plan applied to img.
    if (plan.error)
        std::cerr << "rm7b: " << csvPath << " " << describe(*plan.error, zh) << csv_texts::Nothing_Written.pick(zh) << "\n";
    else if (plan.refusal == Csv_Refusal::Strict)
        std::cerr << "rm7b: " << csv_texts::Strict_Refused.pick(zh) << "\n";
    else if (plan.refusal == Csv_Refusal::Nothing_Held)
        std::cerr << "rm7b: " << csv_texts::None_Held.pick(zh) << "\n";
    else
        written = applyCsvPlan(plan, img);
    // The output file is saved only when at least one channel was applied; a failed save resets
    // the count to 0, so the summary and exit status report nothing written.
    if (written) {
        if (File_Error e = saveChannFile(p.options["-o"], img)) {
            fail(describe(e, zh));
            written = 0;
        }
    }
    // The summary is printed on every path, including refusals, with the written count and the
    // plan's skipped count.
    std::cerr << csv_texts::fillText(csv_texts::Summary.pick(zh), {std::to_string(written), std::to_string(plan.skipped)})
              << "\n";
    return written ? Exit_Ok : Exit_Failed;
}

int cmdNew(const Args& args) {
    Parsed p = parse(args, {"-o", "--model", "--lang"});
    bool zh = false;
    if (!p.problem.empty() || !language(p, zh)) return usage(p.problem);
    if (!p.positional.empty() || !p.options.count("-o")) return usage("new takes -o FILE.chann");
    std::string model = p.options.count("--model") ? p.options["--model"] : "uhf";
    if (model != "uhf" && model != "vhf") return usage("--model is uhf or vhf");
    // uhf maps to model 1 and vhf to 0; uhf is the default when --model is absent.
    if (File_Error e = saveChannFile(p.options["-o"], startImage(model == "uhf" ? 1 : 0))) return fail(describe(e, zh));
    return Exit_Ok;
}

}  // namespace rm7b::cli
