// One image written to eight radios at once against one radio alone, in the
// same run, through real serial ports (pseudo-terminals) against one
// rm7b-radio-sim serving eight radios paced at 9600 8N1. Prints each run's
// time (the slowest radio's), the ratio of eight to one, and the CPU time
// this program and the simulator spent per radio.
//
//   bench_fleet_transfer [path to rm7b-radio-sim]

#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <cstdio>

#include "image/defaults.h"
#include "link/qt/fleet_driver.h"
#include "link/write_prep.h"

using namespace rm7b;

namespace {

constexpr int Radios = 8;

double selfCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// User + system time of another process, from /proc (0 where there is none).
double processCpuSeconds(qint64 pid) {
    QFile f(QString("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    QString stat = QString::fromLatin1(f.readAll());
    auto fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return 0;
    return (fields[11].toDouble() + fields[12].toDouble()) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Run {
    double seconds = 0;   // until the last radio finished
    double slowest = 0;   // the slowest radio's own time
    double cpu = 0;       // this program's CPU time
    double simCpu = 0;    // the simulator's
    int ok = 0;
};

Run writeTo(const Working_State& st, const std::vector<std::string>& ports, qint64 simPid) {
    Fleet_Driver driver;
    QEventLoop loop;
    QObject::connect(&driver, &Fleet_Driver::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(180000, &loop, &QEventLoop::quit);
    Run r;
    double cpu0 = selfCpuSeconds(), sim0 = processCpuSeconds(simPid);
    QElapsedTimer clock;
    clock.start();
    driver.start(st, ports, false);
    if (driver.running()) loop.exec();
    r.seconds = clock.nsecsElapsed() / 1e9;
    r.cpu = selfCpuSeconds() - cpu0;
    r.simCpu = processCpuSeconds(simPid) - sim0;
    for (const auto& p : driver.fleet().ports()) {
        r.ok += p.succeeded();
        r.slowest = std::max(r.slowest, p.seconds);
    }
    return r;
}

void report(const char* what, const Run& r, int n) {
    std::printf("%-9s %d/%d written  %.3f s (slowest radio %.1f s)  CPU per radio: rm7b %.3f s, simulator %.3f s\n",
                what, r.ok, n, r.seconds, r.slowest, r.cpu / n, r.simCpu / n);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString sim = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath() + "/rm7b-radio-sim";
    QProcess proc;
    proc.start(sim, {"--count", QString::number(Radios)});
    std::vector<std::string> devices;
    if (proc.waitForStarted(30000))
        while (static_cast<int>(devices.size()) < Radios && (proc.canReadLine() || proc.waitForReadyRead(30000)))
            while (proc.canReadLine()) devices.push_back(QString::fromUtf8(proc.readLine()).trimmed().toStdString());
    if (static_cast<int>(devices.size()) < Radios) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(sim));
        return 1;
    }

    Working_State st;
    Load_Defaults(st);
    prepareWrite(st.Mem_Data);
    // One alone before and after the eight, so that a drift of the machine's
    // load shows instead of skewing the ratio.
    Run before = writeTo(st, {devices[0]}, proc.processId());
    report("1 radio", before, 1);
    Run all = writeTo(st, devices, proc.processId());
    report("8 radios", all, Radios);
    Run after = writeTo(st, {devices[1]}, proc.processId());
    report("1 radio", after, 1);
    double one = (before.seconds + after.seconds) / 2;
    std::printf("ratio 8 at once / 1 alone: %.4f (limit 1.10)\n", all.seconds / one);

    proc.terminate();
    proc.waitForFinished(10000);
    return all.ok == Radios && before.ok == 1 && after.ok == 1 ? 0 : 1;
}
