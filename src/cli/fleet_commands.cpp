// rm7b write with several ports, and rm7b clone: one image to many radios
// at once, each on its own link, all on one event loop.

#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <iostream>
#include <memory>
#include <algorithm>
#include <optional>

#include "cli/commands.h"
#include "image/band.h"
#include "image/defaults.h"
#include "link/fleet.h"
#include "link/fleet_texts.h"
#include "link/link_texts.h"
#include "link/qt/fleet_driver.h"
#include "link/qt/link_port.h"
#include "link/write_prep.h"

namespace rm7b::cli {

namespace {

// "all" stands for every serial device found; a port named twice is written once.
std::vector<std::string> expandPorts(const std::vector<std::string>& given, const std::string& except = {}) {
    std::vector<std::string> out;
    auto addOnce = [&](const std::string& p) {
        if (p != except && std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
    };
    for (const auto& p : given) {
        if (p == "all") {
            for (const auto& d : serialDevices()) addOnce(d.toStdString());
        } else {
            addOnce(p);
        }
    }
    return out;
}

// On a terminal: one line per port, redrawn in place. Elsewhere: a plain
// line each time a port moves to another stage.
class Progress_Lines {
public:
    Progress_Lines(const Fleet_Driver& d, bool zh) : m_d(d), m_zh(zh), m_tty(isatty(STDERR_FILENO)) {}
    void changed(int i) {
        m_dirty = true;
        if (m_tty) return;  // the timer redraws
        const auto& p = m_d.fleet().port(i);
        m_stage.resize(m_d.fleet().ports().size(), Fleet_Stage::Waiting);
        if (p.stage == m_stage[static_cast<std::size_t>(i)]) return;
        m_stage[static_cast<std::size_t>(i)] = p.stage;
        std::cerr << p.label() << ": " << fleetStatusText(p, m_zh) << "\n";
    }
    void redraw() {
        if (!m_tty || (m_drawn && !m_dirty)) return;
        m_dirty = false;
        const auto& ports = m_d.fleet().ports();
        if (m_drawn) std::cerr << "\x1b[" << ports.size() << "A";
        std::size_t width = 0;
        for (const auto& p : ports) width = std::max(width, p.label().size());
        for (const auto& p : ports) {
            int filled = p.percent * 20 / 100;
            std::cerr << "\r\x1b[K" << p.label() << std::string(width - p.label().size(), ' ') << "  ["
                      << std::string(static_cast<std::size_t>(filled), '#')
                      << std::string(static_cast<std::size_t>(20 - filled), '.') << "] " << fleetStatusText(p, m_zh)
                      << "\n";
        }
        std::cerr << std::flush;
        m_drawn = true;
    }

private:
    const Fleet_Driver& m_d;
    bool m_zh;
    bool m_tty;
    bool m_drawn = false;
    bool m_dirty = true;  // a port changed since the last drawing
    std::vector<Fleet_Stage> m_stage;
};

}  // namespace

int writeFleet(const Working_State& st, const std::vector<std::string>& given, bool verify, bool backup, bool zh) {
    auto ports = expandPorts(given);
    if (ports.empty()) {
        std::cerr << "rm7b: no serial device found\n";
        return Exit_Failed;
    }
    int argc = 1;
    char name[] = "rm7b";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance()) app = std::make_unique<QCoreApplication>(argc, argv);

    Fleet_Driver driver;
    Progress_Lines lines(driver, zh);
    QTimer redraw;
    redraw.setInterval(200);
    QObject::connect(&driver, &Fleet_Driver::changed, [&](int i) { lines.changed(i); });
    QObject::connect(&driver, &Fleet_Driver::finished, [&] { QCoreApplication::exit(0); });
    QObject::connect(&redraw, &QTimer::timeout, [&] { lines.redraw(); });
    // The links start once the loop runs, so that an end that comes at once
    // (no port opens) still ends the loop.
    QTimer::singleShot(0, [&] {
        driver.start(st, ports, verify);
        lines.redraw();
        redraw.start();
    });
    QCoreApplication::exec();
    redraw.stop();
    lines.redraw();

    const Fleet& f = driver.fleet();
    if (backup && f.anyWritten()) keepBackup(st.Mem_Data, Backup_Kind::Write, st.Cur_Model, zh);
    std::cout << fleetTableText(f, zh) << fleetSummary(f, zh) << "\n" << std::flush;
    return f.allSucceeded() ? Exit_Ok : Exit_Failed;
}

int cmdClone(const Args& args) {
    std::string from;
    std::vector<std::string> to;
    std::optional<int> model;
    bool zh = false, backup = true, verify = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (a == "--from") {
            auto* v = value();
            if (!v) return usage("--from needs a port");
            from = *v;
        } else if (a == "--to") {
            auto* v = value();
            if (!v) return usage("--to needs a port");
            to.push_back(*v);
        } else if (a == "--model") {
            auto* v = value();
            if (!v || (*v != "uhf" && *v != "vhf")) return usage("--model is uhf or vhf");
            model = *v == "uhf" ? 1 : 0;
        } else if (a == "--lang") {
            auto* v = value();
            if (!v || (*v != "en" && *v != "zh")) return usage("--lang is en or zh");
            zh = *v == "zh";
        } else if (a == "--no-backup") {
            backup = false;
        } else if (a == "--verify") {
            verify = true;
        } else {
            return usage("unexpected '" + a + "'");
        }
    }
    if (from.empty()) return usage("--from is required");
    if (to.empty()) return usage("--to is required");

    Working_State st;
    Load_Defaults(st);
    st.Cur_Model = model.value_or(1);
    st.Lang_Chinese = zh;
    choosePortName(from, st);
    // The source as its device, so that "all" among the targets leaves it out.
    std::string fromDevice = portDevice(st).toStdString();
    auto targets = expandPorts(to, fromDevice);
    std::erase(targets, from);
    if (targets.empty()) return usage("--to names no radio other than --from");

    std::cerr << link_texts::Fleet_Reading_Source.pick(zh) << from << "\n";
    if (!runExchange(st, Radio_Link::Direction::Read, zh)) return Exit_Failed;
    std::cerr << link_texts::Read_Done.pick(zh) << "\n";
    if (backup) keepBackup(st.Mem_Data, Backup_Kind::Read, st.Cur_Model, zh);
    // What was read goes out as any image does: prepared, then checked.
    Read_Band(st);
    if (auto refusal = prepareWrite(st.Mem_Data)) {
        std::cerr << refusal.message(zh) << "\n";
        return Exit_Failed;
    }
    return writeFleet(st, targets, verify, backup, zh);
}

}  // namespace rm7b::cli
