// Start-up time and peak memory of rm7b-cps, against the least Qt program
// that shows a QMainWindow with an MDI area, on the same machine.
//
//   bench_startup [rounds]      (default 31; medians are printed)
//
// Both run with the same platform plugin (offscreen unless QT_QPA_PLATFORM
// says otherwise) and are timed from just before the launch to the first
// round of events after the window is shown.

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QMainWindow>
#include <QMdiArea>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/startup_probe.h"

using namespace rm7b;

namespace {
struct Sample {
    double ms;
    long kib;
};

bool runOnce(const QString& program, const QStringList& args, Sample& out) {
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    if (!env.contains("QT_QPA_PLATFORM")) env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("RM7B_STARTUP_PROBE", QString::number(monotonicNs()));
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(30000)) return false;
    long long us = 0;
    long kib = 0;
    if (std::sscanf(p.readAllStandardOutput().constData(), "shown_us=%lld peak_kib=%ld", &us, &kib) != 2) return false;
    out = {us / 1000.0, kib};
    return true;
}

Sample median(std::vector<Sample> v) {
    std::sort(v.begin(), v.end(), [](auto a, auto b) { return a.ms < b.ms; });
    Sample m = v[v.size() / 2];
    std::sort(v.begin(), v.end(), [](auto a, auto b) { return a.kib < b.kib; });
    m.kib = v[v.size() / 2].kib;
    return m;
}

// The least Qt program that shows a QMainWindow with an MDI area; with
// `text`, also one line of Chinese in its status bar (what loading the fonts
// for the program's texts costs by itself).
int baseline(int argc, char** argv, bool text) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setCentralWidget(new QMdiArea);
    if (text) w.statusBar()->addWidget(new QLabel(QString::fromUtf8("软件版本 Ver1.2")));
    w.show();
    armStartupProbe();
    return app.exec();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QString(argv[1]) == "--baseline") return baseline(argc, argv, false);
    if (argc > 1 && QString(argv[1]) == "--baseline-text") return baseline(argc, argv, true);
    QCoreApplication app(argc, argv);
    int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 31;
    QString dir = QCoreApplication::applicationDirPath();
    std::vector<Sample> ours, least, withText;
    for (int i = 0; i < rounds; ++i) {
        Sample s;
        if (runOnce(dir + "/rm7b-cps", {}, s)) ours.push_back(s);
        if (runOnce(QCoreApplication::applicationFilePath(), {"--baseline"}, s)) least.push_back(s);
        if (runOnce(QCoreApplication::applicationFilePath(), {"--baseline-text"}, s)) withText.push_back(s);
    }
    if (ours.empty() || least.empty() || withText.empty()) {
        std::fprintf(stderr, "bench_startup: a program did not report its start-up\n");
        return 1;
    }
    Sample a = median(ours), b = median(least), c = median(withText);
    std::printf("start-up to main window shown, median of %d rounds\n", rounds);
    std::printf("  rm7b-cps          %8.1f ms   peak %7ld KiB\n", a.ms, a.kib);
    std::printf("  least Qt MDI      %8.1f ms   peak %7ld KiB\n", b.ms, b.kib);
    std::printf("  ratio             %8.2f x    peak %7.2f x   (goal: at most 2 x and 1.5 x)\n", a.ms / b.ms,
                double(a.kib) / b.kib);
    std::printf("  least Qt MDI with one Chinese text line, for reference:\n");
    std::printf("                    %8.1f ms   peak %7ld KiB   (rm7b-cps: %.2f x, %.2f x)\n", c.ms, c.kib,
                a.ms / c.ms, double(a.kib) / c.kib);
    return 0;
}
