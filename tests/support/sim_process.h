#pragma once
// What the end-to-end tests share: a Qt event loop, the simulator serving on
// a pseudo-terminal, the command-line tool as a user runs it, and a valid
// image to write.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <initializer_list>

#include "image/defaults.h"
#include "image/numbers.h"
#include "image/record_map.h"

namespace rm7b::test {

inline const QString Bin = QStringLiteral(RM7B_BIN_DIR);

// The one application object of a test program.
inline QCoreApplication& coreApp() {
    static int argc = 1;
    static char name[] = "e2e_test";
    static char* argv[] = {name, nullptr};
    static auto* a = new QCoreApplication(argc, argv);
    return *a;
}

// The simulator, started with `args`, serving `count` radios on the devices
// it printed (one per line; `device` is the first).
struct Sim {
    QProcess proc;
    QStringList devices;
    QString device;
    explicit Sim(const QStringList& args = {}) : Sim(1, args) {}
    Sim(int count, const QStringList& args) {
        proc.start(Bin + "/rm7b-radio-sim", count > 1 ? QStringList{"--count", QString::number(count)} + args : args);
        if (!proc.waitForStarted(30000)) return;
        while (devices.size() < count && (proc.canReadLine() || proc.waitForReadyRead(30000)))
            while (proc.canReadLine()) devices << QString::fromUtf8(proc.readLine()).trimmed();
        device = devices.value(0);
    }
    // Stops it and returns what it said on leaving.
    QString stop() {
        proc.terminate();
        if (!proc.waitForFinished(10000)) proc.kill();
        return QString::fromUtf8(proc.readAllStandardError());
    }
    ~Sim() {
        if (proc.state() != QProcess::NotRunning) stop();
    }
};

struct Ran {
    int status = -1;
    QString out, err;
};

// The environment with the locale `lang` in LANG and LC_ALL, LC_MESSAGES
// unset: the tool's language follows it unless --lang says otherwise.
inline QProcessEnvironment localeEnv(const QString& lang = "C.UTF-8") {
    auto env = QProcessEnvironment::systemEnvironment();
    env.remove("LC_ALL");
    env.remove("LC_MESSAGES");
    env.insert("LANG", lang);
    return env;
}

// `rm7b args` in the environment `env` (English by default).
inline Ran runTool(const QStringList& args, const QProcessEnvironment& env = localeEnv(), int timeoutMs = 180000) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(Bin + "/rm7b", args);
    p.waitForFinished(timeoutMs);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The start-up image with these channels used (433.025 MHz for channel 2,
// 446.00625 MHz for the others), ready to write.
inline Memory_Image writableImage(std::initializer_list<int> channels) {
    Working_State st;
    Load_Defaults(st);
    for (int n : channels) {
        writeBcd(st.Mem_Data, n, Chan::Rx, Freq_To_Bcd(n == 2 ? "433.025" : "446.00625"));
        writeBcd(st.Mem_Data, n, Chan::Offset, Freq_To_Bcd("0"));
        st.Mem_Data(n, Chan::Flags) = Chan::Default_Flags;
    }
    return st.Mem_Data;
}

}  // namespace rm7b::test
