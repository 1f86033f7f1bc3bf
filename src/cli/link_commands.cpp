// rm7b read / rm7b write: the same link, preparation and texts as the
// windows, on a port named on the command line.

#include <unistd.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "cli/commands.h"
#include "files/chann_file.h"
#include "image/band.h"
#include "image/defaults.h"
#include "image/locale_lang.h"
#include "image/record_map.h"
#include "link/link_texts.h"
#include "link/qt/link_driver.h"
#include "link/verify.h"
#include "link/verify_texts.h"
#include "link/write_prep.h"

namespace rm7b::cli {

namespace {

struct Link_Options {
    std::string port;
    std::vector<std::string> ports;  // write: every --port given
    std::optional<int> model;  // 0 VHF, 1 UHF
    bool chinese = environmentIsChinese();  // --lang, else the locale
    std::string output;        // read: -o FILE
    std::string input;         // write: FILE
    bool backup = true;        // --no-backup: keep no backup of the transfer
    bool verify = false;       // write --verify: read the radio back and compare
};

// Parses the options both commands share; returns an error text on misuse.
std::string parse(const Args& args, bool isRead, Link_Options& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (a == "--port") {
            auto* v = value();
            if (!v) return "--port needs a port";
            o.port = *v;
            o.ports.push_back(*v);
        } else if (a == "--model") {
            auto* v = value();
            if (!v || (*v != "uhf" && *v != "vhf")) return "--model is uhf or vhf";
            o.model = *v == "uhf" ? 1 : 0;
        } else if (a == "--lang") {
            auto* v = value();
            if (!v || (*v != "en" && *v != "zh")) return "--lang is en or zh";
            o.chinese = *v == "zh";
        } else if (a == "--no-backup") {
            o.backup = false;
        } else if (!isRead && a == "--verify") {
            o.verify = true;
        } else if (isRead && (a == "-o" || a == "--output")) {
            auto* v = value();
            if (!v) return "-o needs a file";
            o.output = *v;
        } else if (!isRead && !a.empty() && a[0] != '-' && o.input.empty()) {
            o.input = a;
        } else {
            return "unexpected '" + a + "'";
        }
    }
    if (o.port.empty()) return "--port is required";
    if (isRead && o.output.empty()) return "-o FILE.chann is required";
    if (!isRead && o.input.empty()) return "the file to write is required";
    return {};
}

// COM1..COM8 choose one of the eight; anything else is a device path or the virtual radio.
void choosePort(const std::string& port, Working_State& st) {
    if (port.size() == 4 && port.compare(0, 3, "COM") == 0 && port[3] >= '1' && port[3] <= '8') {
        st.Comm_Port = port[3] - '0';
        st.Port_Device.clear();
    } else {
        st.Port_Device = port;
    }
}

void say(std::string_view text) { std::cerr << text << "\n"; }

}  // namespace

// Runs one exchange to its end; prints its messages and, on a terminal, a
// progress bar. Returns true on success.
bool runExchange(Working_State& st, Radio_Link::Direction dir, bool zh) {
    int argc = 1;
    char name[] = "rm7b";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance()) app = std::make_unique<QCoreApplication>(argc, argv);

    const bool tty = isatty(STDERR_FILENO);
    bool ok = false;
    bool bar = false;
    bool blocksSent = false;  // a block was acknowledged: the radio's memory has begun to change
    Link_Driver driver(st);
    auto endBar = [&] {
        if (bar) std::cerr << "\n";
        bar = false;
    };
    auto sayIfPartial = [&] {
        if (dir == Radio_Link::Direction::Write && (blocksSent || driver.link().Hand_Done()))
            say(link_texts::Write_Partial.pick(zh));
    };
    QObject::connect(&driver, &Link_Driver::progress, [&](int percent, int block) {
        blocksSent = true;
        if (!tty) return;
        std::string text = dir == Radio_Link::Direction::Read ? link_texts::readingText(block, zh)
                                                              : link_texts::writingText(block, zh);
        int filled = percent * 30 / 100;
        std::cerr << "\r[" << std::string(filled, '#') << std::string(30 - filled, '.') << "] " << percent << "%  "
                  << text << "   " << std::flush;
        bar = true;
    });
    QObject::connect(&driver, &Link_Driver::message, [&](Message m) {
        endBar();
        say(m.text->pick(zh));
        if (auto cause = driver.causeOf(m, zh); !cause.empty()) say(cause);
        // Retrying cannot change the radio's band; a port that does not open
        // leaves nothing running.
        if (m.text == &link_texts::Band_Mismatch || m.text == &link_texts::Port_Error) {
            sayIfPartial();
            driver.leave();
            QCoreApplication::exit(1);
        }
    });
    QObject::connect(&driver, &Link_Driver::failed, [&](Message m) {
        endBar();
        say(m.text->pick(zh));
        if (auto cause = driver.causeOf(m, zh); !cause.empty()) say(cause);
        say(link_texts::Comm_Fault.pick(zh));
        sayIfPartial();
        QCoreApplication::exit(1);
    });
    QObject::connect(&driver, &Link_Driver::succeeded, [&] {
        ok = true;
        QCoreApplication::exit(0);
    });

    if (!driver.start(dir)) return false;  // the port message is out; nothing was started
    say(link_texts::Connecting.pick(zh));
    QCoreApplication::exec();
    driver.leave();
    endBar();
    return ok;
}

namespace {

// After a write: a pause, a normal read of the radio, and the compare.
bool verifyWrite(const Working_State& written, bool zh) {
    say(link_texts::Verifying.pick(zh));
    std::this_thread::sleep_for(std::chrono::milliseconds(Verify_Pause_Ms));
    Working_State back = written;  // same port and model
    if (!runExchange(back, Radio_Link::Direction::Read, zh)) {
        say(link_texts::Verify_No_Read.pick(zh));
        return false;
    }
    auto result = compareWritten(written.Mem_Data, back.Mem_Data);
    if (!result.equal()) {
        say(verifyFailedText(result, zh));
        return false;
    }
    say(link_texts::Verify_Done.pick(zh));
    return true;
}

}  // namespace

int cmdRead(const Args& args) {
    Link_Options o;
    if (auto problem = parse(args, true, o); !problem.empty()) return usage(problem);
    Working_State st;
    Load_Defaults(st);
    st.Cur_Model = o.model.value_or(1);
    st.Lang_Chinese = o.chinese;
    choosePort(o.port, st);

    if (!runExchange(st, Radio_Link::Direction::Read, o.chinese)) return Exit_Failed;
    if (o.backup) keepBackup(st.Mem_Data, Backup_Kind::Read, st.Cur_Model, o.chinese);
    if (auto err = saveChannFile(o.output, st.Mem_Data)) {
        say(describe(err, o.chinese));
        return Exit_Failed;
    }
    say(link_texts::Read_Done.pick(o.chinese));
    return Exit_Ok;
}

int cmdWrite(const Args& args) {
    Link_Options o;
    if (auto problem = parse(args, false, o); !problem.empty()) return usage(problem);
    Working_State st;
    Load_Defaults(st);
    if (auto err = loadChannFile(o.input, st.Mem_Data)) {
        say(describe(err, o.chinese));
        return Exit_Failed;
    }
    st.Cur_Model = o.model.value_or(getField(st.Mem_Data, Opt::Uhf) ? 1 : 0);
    st.Lang_Chinese = o.chinese;
    Read_Band(st);
    choosePort(o.port, st);

    if (auto refusal = prepareWrite(st.Mem_Data)) {
        say(refusal.message(o.chinese));
        return Exit_Failed;
    }
    if (o.ports.size() > 1 || o.port == "all") return writeFleet(st, o.ports, o.verify, o.backup, o.chinese);
    if (!runExchange(st, Radio_Link::Direction::Write, o.chinese)) return Exit_Failed;
    say(link_texts::Write_Done.pick(o.chinese));
    if (o.backup) keepBackup(st.Mem_Data, Backup_Kind::Write, st.Cur_Model, o.chinese);
    if (o.verify && !verifyWrite(st, o.chinese)) return Exit_Failed;
    return Exit_Ok;
}

}  // namespace rm7b::cli
