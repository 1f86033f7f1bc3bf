// A verified write (`rm7b write --verify`) against what it replaces: a plain
// `rm7b write` followed by `rm7b read`, all against rm7b-radio-sim paced at
// 9600 8N1 on a pseudo-terminal, each as a user runs it. Prints the times and
// their ratio; the verify's own pause after the end byte is shown apart.
//
//   bench_verified_write [rounds]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "files/chann_file.h"
#include "image/numbers.h"
#include "image/defaults.h"
#include "image/record_map.h"
#include "link/verify.h"

using namespace rm7b;

namespace {

QString g_bin;
QString g_backups;

// Seconds `rm7b args` took; negative when it failed.
double timeTool(const QStringList& args) {
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("RM7B_BACKUP_DIR", g_backups);
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(g_bin + "/rm7b", args);
    p.waitForFinished(300000);
    double s = clock.nsecsElapsed() / 1e9;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "rm7b %s failed:\n%s\n", qPrintable(args.join(' ')), p.readAllStandardError().constData());
        return -1;
    }
    return s;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    g_bin = QCoreApplication::applicationDirPath();
    QTemporaryDir dir;
    g_backups = dir.filePath("backups");

    // The start-up image with a dozen channels.
    Working_State st;
    Load_Defaults(st);
    for (int n = 1; n <= 12; ++n) {
        writeBcd(st.Mem_Data, n, Chan::Rx, Freq_To_Bcd("433." + std::to_string(n * 25)));
        writeBcd(st.Mem_Data, n, Chan::Offset, Freq_To_Bcd("0"));
        st.Mem_Data(n, Chan::Flags) = Chan::Default_Flags;
    }
    const QString in = dir.filePath("in.chann"), out = dir.filePath("out.chann");
    if (saveChannFile(in.toStdString(), st.Mem_Data)) return 1;

    QProcess sim;
    sim.start(g_bin + "/rm7b-radio-sim", {});
    if (!sim.waitForStarted(30000) || !sim.waitForReadyRead(30000)) {
        std::fprintf(stderr, "cannot start rm7b-radio-sim\n");
        return 1;
    }
    const QString device = QString::fromUtf8(sim.readLine()).trimmed();

    std::vector<double> writes, reads, verified;
    for (int r = 0; r < rounds; ++r) {
        double w = timeTool({"write", "--port", device, in});
        double rd = timeTool({"read", "--port", device, "-o", out});
        double v = timeTool({"write", "--verify", "--port", device, in});
        if (w < 0 || rd < 0 || v < 0) return 1;
        writes.push_back(w);
        reads.push_back(rd);
        verified.push_back(v);
        std::printf("round %d: write %.3f s, read %.3f s, verified write %.3f s\n", r + 1, w, rd, v);
    }
    sim.terminate();
    sim.waitForFinished(10000);

    const double plain = median(writes) + median(reads), v = median(verified);
    const double pause = Verify_Pause_Ms / 1000.0;
    std::printf("plain write + read  %.3f s (median write %.3f s, read %.3f s)\n", plain, median(writes),
                median(reads));
    std::printf("verified write      %.3f s, of which %.3f s is the pause after the end byte\n", v, pause);
    std::printf("ratio               %.4f (goal at most 1.02)\n", v / plain);
    std::printf("ratio without the pause  %.4f\n", (v - pause) / plain);
    return 0;
}
