// One full read and one full write through a real serial port (a pseudo-
// terminal) against rm7b-radio-sim paced at 9600 8N1. Prints each transfer's
// time beside the line's own limit: every byte at 10 bits / 9600 baud, plus
// the protocol's 15 ms send delay before every frame.
//
//   bench_link_transfer [path to rm7b-radio-sim]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "image/defaults.h"
#include "link/qt/link_driver.h"
#include "link/write_prep.h"

using namespace rm7b;

namespace {

constexpr double Byte_Ms = 10.0 * 1000.0 / 9600.0;

struct Line_Load {
    long bytes;    // both directions
    int frames;    // frames that wait out the send delay
    int cycleBytes;  // bytes of one block's exchange: frame, answer, acknowledge
    double limitSeconds() const { return bytes * Byte_Ms / 1000.0 + frames * Send_Delay_Ms / 1000.0; }
    double cycleMs() const { return Send_Delay_Ms + cycleBytes * Byte_Ms; }
};

// Read: wake-up, identification, first request 06 52 00 00 10, 255 requests
// of 4, 256 replies of 21, 256 acknowledges.
constexpr Line_Load Read_Load{8 + Id_Length + 5 + 255 * 4 + Read_Blocks * (Reply_Length + 1), 1 + Read_Blocks,
                               4 + Reply_Length + 1};
// Write: wake-up, identification, first frame of 21, 254 frames of 20,
// 255 acknowledges, the end byte.
constexpr Line_Load Write_Load{8 + Id_Length + 21 + 254 * 20 + Write_Blocks + 1, 1 + Write_Blocks, 20 + 1};

struct Timing {
    double seconds = 0;
    double medianCycleMs = 0;  // between two block progress reports
    int stalls = 0;            // cycles more than 5 ms over the line's
    double stallMs = 0;        // their time over the line's
    bool ok = false;
};

Timing timeExchange(Working_State& st, Radio_Link::Direction d, double lineCycleMs) {
    Link_Driver driver(st);
    QEventLoop loop;
    Timing t;
    QElapsedTimer clock;
    std::vector<qint64> marks;
    QObject::connect(&driver, &Link_Driver::progress, [&] { marks.push_back(clock.nsecsElapsed()); });
    QObject::connect(&driver, &Link_Driver::succeeded, [&] { t.ok = true; loop.quit(); });
    QObject::connect(&driver, &Link_Driver::failed, [&] { loop.quit(); });
    QObject::connect(&driver, &Link_Driver::message, [&] { loop.quit(); });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    clock.start();
    driver.start(d);
    loop.exec();
    t.seconds = clock.nsecsElapsed() / 1e9;
    std::vector<double> cycles;
    for (std::size_t i = 1; i < marks.size(); ++i) {
        cycles.push_back((marks[i] - marks[i - 1]) / 1e6);
        if (cycles.back() > lineCycleMs + 5) {
            ++t.stalls;
            t.stallMs += cycles.back() - lineCycleMs;
        }
    }
    if (!cycles.empty()) {
        std::nth_element(cycles.begin(), cycles.begin() + cycles.size() / 2, cycles.end());
        t.medianCycleMs = cycles[cycles.size() / 2];
    }
    return t;
}

void report(const char* what, const Timing& t, const Line_Load& load) {
    double limit = load.limitSeconds();
    std::printf("%-6s %s  elapsed %.3f s  line limit %.3f s (%ld bytes, %d frames)  ratio %.4f\n", what,
                t.ok ? "ok    " : "FAILED", t.seconds, limit, load.bytes, load.frames, t.seconds / limit);
    std::printf("       median block cycle %.3f ms, line %.3f ms: %.3f ms added per block\n", t.medianCycleMs,
                load.cycleMs(), t.medianCycleMs - load.cycleMs());
    std::printf("       %d blocks stalled more than 5 ms (machine load), %.0f ms in all\n", t.stalls, t.stallMs);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString sim = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath() + "/rm7b-radio-sim";
    QProcess proc;
    proc.start(sim, {});
    if (!proc.waitForStarted(30000) || !proc.waitForReadyRead(30000)) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(sim));
        return 1;
    }
    QString device = QString::fromUtf8(proc.readLine()).trimmed();

    Working_State st;
    Load_Defaults(st);
    st.Port_Device = device.toStdString();
    report("read", timeExchange(st, Radio_Link::Direction::Read, Read_Load.cycleMs()), Read_Load);
    prepareWrite(st.Mem_Data);
    report("write", timeExchange(st, Radio_Link::Direction::Write, Write_Load.cycleMs()), Write_Load);

    proc.terminate();
    proc.waitForFinished(10000);
    return 0;
}
