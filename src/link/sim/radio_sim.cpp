// rm7b-radio-sim: the virtual radio on a pseudo-terminal. Prints the device
// to open (for example /dev/pts/5) and answers on it like a radio on a
// 9600 8N1 line until it is stopped.
//
//   rm7b-radio-sim [--model uhf|vhf] [--memory FILE.chann] [--dump FILE.chann]
//                  [--unpaced] [--fault NAME[=N]]...
//
// --memory   the radio's memory (records 0..255 of a channel file)
// --dump     where the memory goes after every completed write
// --unpaced  answers at once instead of at the pace of the line
// --fault    silent | lost-reply[=N] | short-reply[=N] | wrong-ack[=N] |
//            wrong-band | noise[=N] | unplug=N (the line dies after N data frames) |
//            bad-store=N (block N is acknowledged but stored wrongly)
//
// On leaving it says on stderr how many blocks it stored and how many it was
// read after the last end byte of a write.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <string>
#include <vector>

#include "files/chann_file.h"
#include "image/locale_lang.h"
#include "image/version.h"
#include "link/virtual_radio.h"

using namespace rm7b;

namespace {

volatile sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

constexpr long long Byte_Ns = 10'000'000'000LL / 9600;  // 10 bits at 9600 baud

long long nowNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1'000'000'000LL + ts.tv_nsec;
}

// --help, in the locale's language.
constexpr const char* Help_En =
    "rm7b-radio-sim: the virtual RM7B radio on a pseudo-terminal. It prints the device to open\n"
    "(for example /dev/pts/5) and answers on it like a radio on a 9600 8N1 line until stopped.\n\n"
    "usage: rm7b-radio-sim [--model uhf|vhf] [--memory FILE.chann] [--dump FILE.chann]\n"
    "                      [--unpaced] [--fault NAME[=N]]...\n\n"
    "  --model uhf|vhf     the radio's band (uhf by default)\n"
    "  --memory FILE.chann the radio's memory at the start\n"
    "  --dump FILE.chann   where the memory goes after every completed write\n"
    "  --unpaced           answers at once instead of at the pace of the line\n"
    "  --fault NAME[=N]    silent, lost-reply[=N], short-reply[=N], wrong-ack[=N], wrong-band,\n"
    "                      noise[=N], unplug=N, bad-store=N\n"
    "  --help, --version\n";
constexpr const char* Help_Zh =
    "rm7b-radio-sim：在伪终端上模拟一台 RM7B 对讲机。启动后打印要打开的设备（例如 /dev/pts/5），\n"
    "并像 9600 8N1 线路上的对讲机一样应答，直到被停止。\n\n"
    "用法：rm7b-radio-sim [--model uhf|vhf] [--memory FILE.chann] [--dump FILE.chann]\n"
    "                     [--unpaced] [--fault NAME[=N]]...\n\n"
    "  --model uhf|vhf     对讲机的频段（默认 uhf）\n"
    "  --memory FILE.chann 启动时对讲机的存储数据\n"
    "  --dump FILE.chann   每次写入完成后把存储数据保存到该文件\n"
    "  --unpaced           立即应答，不按线路速率\n"
    "  --fault NAME[=N]    故障：silent、lost-reply[=N]、short-reply[=N]、wrong-ack[=N]、wrong-band、\n"
    "                      noise[=N]、unplug=N、bad-store=N\n"
    "  --help, --version\n";

int usage(const char* problem) {
    std::fprintf(stderr,
                 "rm7b-radio-sim: %s\nusage: rm7b-radio-sim [--model uhf|vhf] [--memory FILE.chann] "
                 "[--dump FILE.chann] [--unpaced] [--fault NAME[=N]]...\n",
                 problem);
    return 2;
}

bool applyFault(Virtual_Radio::Faults& f, const std::string& word) {
    auto eq = word.find('=');
    std::string name = word.substr(0, eq);
    int n = eq == std::string::npos ? 1 : std::atoi(word.c_str() + eq + 1);
    if (name == "silent") f.silent = true;
    else if (name == "lost-reply") f.lostReplies = n;
    else if (name == "short-reply") f.shortReplies = n;
    else if (name == "wrong-ack") f.wrongAcks = n;
    else if (name == "wrong-band") f.wrongBand = true;
    else if (name == "noise") f.noise = eq == std::string::npos ? 3 : n;
    else if (name == "unplug" && eq != std::string::npos) f.unplugAfter = n;
    else if (name == "bad-store" && eq != std::string::npos && n >= 0 && n < Virtual_Radio::Memory_Size / Record_Size)
        f.badStoreBlock = n;
    else return false;
    return true;
}

void toImage(const Virtual_Radio& r, Memory_Image& img) {
    for (int i = 0; i < Virtual_Radio::Memory_Size; ++i) img(i / Record_Size, i % Record_Size) = r.memory[i];
}

}  // namespace

int main(int argc, char** argv) {
    int model = 1;
    bool paced = true;
    std::string memoryFile, dumpFile;
    Virtual_Radio::Faults faults;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--help" || a == "-h") {
            std::fputs(environmentIsChinese() ? Help_Zh : Help_En, stdout);
            return 0;
        } else if (a == "--version") {
            std::printf("rm7b-radio-sim %s\n", Program_Version);
            return 0;
        } else if (a == "--model") {
            const char* v = value();
            if (!v || (std::strcmp(v, "uhf") && std::strcmp(v, "vhf"))) return usage("--model is uhf or vhf");
            model = std::strcmp(v, "uhf") ? 0 : 1;
        } else if (a == "--memory") {
            const char* v = value();
            if (!v) return usage("--memory needs a file");
            memoryFile = v;
        } else if (a == "--dump") {
            const char* v = value();
            if (!v) return usage("--dump needs a file");
            dumpFile = v;
        } else if (a == "--unpaced") {
            paced = false;
        } else if (a == "--fault") {
            const char* v = value();
            if (!v || !applyFault(faults, v)) return usage("unknown fault");
        } else {
            return usage(("unknown option " + a).c_str());
        }
    }

    Virtual_Radio radio(model);
    if (!memoryFile.empty()) {
        Memory_Image img;
        if (auto err = loadChannFile(memoryFile, img)) return usage(("cannot load " + memoryFile).c_str());
        for (int i = 0; i < Virtual_Radio::Memory_Size; ++i) radio.memory[i] = img(i / Record_Size, i % Record_Size);
    }
    radio.faults = faults;

    int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) || unlockpt(master)) {
        std::perror("rm7b-radio-sim: pseudo-terminal");
        return 1;
    }
    std::string device = ptsname(master);
    // Holding the other side open keeps the line alive while the program
    // under test closes and reopens its port between attempts.
    int slave = open(device.c_str(), O_RDWR | O_NOCTTY);
    termios tio{};
    tcgetattr(slave, &tio);
    cfmakeraw(&tio);
    cfsetspeed(&tio, B9600);
    tcsetattr(slave, TCSANOW, &tio);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);

#ifdef __linux__
    prctl(PR_SET_TIMERSLACK, 1UL);  // wake on the byte's time, not up to 50 us after it
#endif
    signal(SIGTERM, onSignal);
    signal(SIGINT, onSignal);
    signal(SIGPIPE, SIG_IGN);
    std::printf("%s\n", device.c_str());
    std::fflush(stdout);

    struct Chunk { long long at; std::vector<std::uint8_t> bytes; };
    std::deque<Chunk> toRadio;                                  // bytes on the wire to the radio
    std::deque<std::pair<long long, std::uint8_t>> fromRadio;  // bytes on the wire back
    long long inFree = 0, outFree = 0;
    int writesSeen = 0;
    int readAtLastEnd = 0;  // blocks read before the last end byte

    while (!g_stop) {
        long long now = nowNs();
        long long next = now + 200'000'000LL;
        if (!toRadio.empty()) next = std::min(next, toRadio.front().at);
        if (!fromRadio.empty()) next = std::min(next, fromRadio.front().first);
        long long wait = std::max(0LL, next - now);
        timespec ts{static_cast<time_t>(wait / 1'000'000'000LL), static_cast<long>(wait % 1'000'000'000LL)};
        pollfd pfd{master, POLLIN, 0};
        int ready = ppoll(&pfd, 1, &ts, nullptr);
        now = nowNs();
        if (ready > 0 && (pfd.revents & POLLIN)) {
            std::uint8_t buf[1024];
            ssize_t n = read(master, buf, sizeof buf);
            if (n > 0) {
                long long at = paced ? std::max(now, inFree) + n * Byte_Ns : now;
                inFree = at;
                toRadio.push_back({at, std::vector<std::uint8_t>(buf, buf + n)});
            }
        }
        while (!toRadio.empty() && toRadio.front().at <= now) {
            auto answer = radio.receive(toRadio.front().bytes);
            toRadio.pop_front();
            if (radio.unplugged) {
                std::fprintf(stderr, "rm7b-radio-sim: cable pulled\n");
                close(master);
                close(slave);
                return 0;
            }
            long long at = paced ? std::max(now, outFree) : now;
            for (auto b : answer) {
                if (paced) at += Byte_Ns;
                fromRadio.push_back({at, b});
            }
            outFree = at;
            if (radio.writesCompleted != writesSeen) {
                writesSeen = radio.writesCompleted;
                readAtLastEnd = radio.blocksRead;
                if (!dumpFile.empty()) {
                    Memory_Image img;
                    toImage(radio, img);
                    saveChannFile(dumpFile, img);
                }
            }
        }
        std::vector<std::uint8_t> due;
        while (!fromRadio.empty() && fromRadio.front().first <= now) {
            due.push_back(fromRadio.front().second);
            fromRadio.pop_front();
        }
        if (!due.empty() && write(master, due.data(), due.size()) < 0 && errno != EAGAIN) break;
    }
    close(master);
    close(slave);
    std::fprintf(stderr, "rm7b-radio-sim: %d blocks stored, %d writes ended, %d blocks read after the last end byte\n",
                 radio.framesWritten, radio.writesCompleted, radio.blocksRead - readAtLastEnd);
    return 0;
}
