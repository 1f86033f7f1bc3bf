#pragma once
// Start-up measurement for the start-up benchmark. When the
// environment names RM7B_STARTUP_PROBE (the launcher's CLOCK_MONOTONIC time in
// nanoseconds), the program reports, once its window has been shown and the
// first round of events processed, the time since launch and its peak memory,
// then quits.

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>

namespace rm7b {

inline long long monotonicNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

inline void armStartupProbe() {
    const char* start = std::getenv("RM7B_STARTUP_PROBE");
    if (!start) return;
    long long t0 = std::atoll(start);
    QTimer::singleShot(0, [t0] {
        rusage ru{};
        getrusage(RUSAGE_SELF, &ru);
        std::printf("shown_us=%lld peak_kib=%ld\n", (monotonicNs() - t0) / 1000, ru.ru_maxrss);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

}  // namespace rm7b
