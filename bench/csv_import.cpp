// Time of importing a 128-row channel list: reading the CSV text with every
// check (plan) and storing the rows into an image (apply), as the command
// line and the import preview do it. Target: under 5 ms.
//   bench_csv_import [rounds]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/csv_channels.h"
#include "settings/model_rules.h"

using namespace rm7b;
using Clock = std::chrono::steady_clock;

namespace {

// 128 rows in the layout the other tools write, every kind of row: tone
// modes and cross modes, both polarities, duplexes, long lower-case names
// (a warning each), watts, a few off-raster frequencies.
std::string list128() {
    static const char* tones[] = {
        ",88.5,88.5,023,NN,023,Tone->Tone",        "Tone,100.0,88.5,023,NN,023,Tone->Tone",
        "TSQL,88.5,131.8,023,NN,023,Tone->Tone",   "DTCS,88.5,88.5,754,RN,754,Tone->Tone",
        "Cross,123.0,146.2,023,NN,023,Tone->Tone", "Cross,88.5,100.0,071,RN,023,DTCS->Tone",
        "Cross,110.9,88.5,023,NR,051,Tone->DTCS",  "Cross,88.5,88.5,025,NR,411,DTCS->DTCS",
    };
    static const char* duplex[] = {",0.000000", "+,5.000000", "-,5.000000", "split,445.500000"};
    std::string csv(Csv_Header);
    csv += "\r\n";
    for (int n = 1; n <= 128; ++n) {
        long khz = 440000 + n * 25 + (n % 16 == 0 ? 1 : 0);  // every 16th off the raster
        char freq[32];
        std::snprintf(freq, sizeof freq, "%ld.%03ld000", khz / 1000, khz % 1000);
        csv += std::to_string(n) + ",repeater " + std::to_string(n) + "," + freq + "," + duplex[n % 4] + "," +
               tones[n % 8] + "," + (n % 3 ? "FM" : "NFM") + ",5.00,," + (n % 5 ? "5.0W" : "0.5W") + ",,,,,\r\n";
    }
    return csv;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 201;
    const std::string csv = list128();
    const Memory_Image base = startImage(1);

    std::vector<double> ms;
    int imported = 0, notes = 0;
    for (int i = 0; i < rounds; ++i) {
        Memory_Image img = base;
        auto t0 = Clock::now();
        Csv_Plan plan = planCsvImport(csv, img);
        imported = applyCsvPlan(plan, img);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        notes = 0;
        for (const auto& r : plan.rows) notes += static_cast<int>(r.notes.size());
        if (plan.refusal != Csv_Refusal::None) {
            std::printf("the list was refused\n");
            return 1;
        }
    }
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms) sum += v;
    std::printf("import of a 128-row CSV (%d rows stored, %d warnings), %d rounds\n", imported, notes, rounds);
    std::printf("%-44s min %7.3f ms  median %7.3f ms  mean %7.3f ms  (target < 5 ms)\n", "plan + apply", ms.front(),
                ms[ms.size() / 2], sum / ms.size());
    return 0;
}
