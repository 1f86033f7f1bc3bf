// rm7b-radio-sim: the virtual radio on a pseudo-terminal. Prints the device
// to open (for example /dev/pts/5) and answers on it like a radio on a
// 9600 8N1 line until it is stopped. With --count N it serves N radios, each
// on a terminal of its own and with a memory of its own, and prints their
// devices one per line, radio 1 first.
//
//   rm7b-radio-sim [--count N] [--model [K:]uhf|vhf] [--memory FILE.chann]
//                  [--dump FILE.chann] [--unpaced] [--fault [K:]NAME[=N]]...
//
// --count    how many radios (1..64)
// --model    the band of every radio, or with K: of radio K alone
// --memory   every radio's memory (records 0..255 of a channel file)
// --dump     where the memory goes after every completed write; with several
//            radios radio K's goes to FILE-K.chann (FILE without its .chann)
// --unpaced  answers at once instead of at the pace of the line
// --fault    silent | lost-reply[=N] | short-reply[=N] | wrong-ack[=N] |
//            wrong-band | noise[=N] | unplug=N (the line dies after N data frames) |
//            bad-store=N (block N is acknowledged but stored wrongly);
//            for every radio, or with K: (for example 3:silent) for radio K alone
//
// On leaving it says on stderr, for each radio, how many blocks it stored and
// how many it was read after the last end byte of a write.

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
    "usage: rm7b-radio-sim [--count N] [--model [K:]uhf|vhf] [--memory FILE.chann] [--dump FILE.chann]\n"
    "                      [--unpaced] [--fault [K:]NAME[=N]]...\n\n"
    "  --count N           serves N radios, each on its own pseudo-terminal (paths one per line)\n"
    "  --model uhf|vhf     the radio's band (uhf by default); K: gives it to radio K alone\n"
    "  --memory FILE.chann the radio's memory at the start\n"
    "  --dump FILE.chann   where the memory goes after every completed write (FILE-K.chann\n"
    "                      for radio K when there are several)\n"
    "  --unpaced           answers at once instead of at the pace of the line\n"
    "  --fault NAME[=N]    silent, lost-reply[=N], short-reply[=N], wrong-ack[=N], wrong-band,\n"
    "                      noise[=N], unplug=N, bad-store=N; K: gives it to radio K alone\n"
    "  --help, --version\n";
constexpr const char* Help_Zh =
    "rm7b-radio-sim：在伪终端上模拟一台 RM7B 对讲机。启动后打印要打开的设备（例如 /dev/pts/5），\n"
    "并像 9600 8N1 线路上的对讲机一样应答，直到被停止。\n\n"
    "用法：rm7b-radio-sim [--count N] [--model [K:]uhf|vhf] [--memory FILE.chann] [--dump FILE.chann]\n"
    "                     [--unpaced] [--fault [K:]NAME[=N]]...\n\n"
    "  --count N           模拟 N 台对讲机，各用一个伪终端（每行打印一个路径）\n"
    "  --model uhf|vhf     对讲机的频段（默认 uhf）；加 K: 只用于第 K 台\n"
    "  --memory FILE.chann 启动时对讲机的存储数据\n"
    "  --dump FILE.chann   每次写入完成后把存储数据保存到该文件（多台时第 K 台为 FILE-K.chann）\n"
    "  --unpaced           立即应答，不按线路速率\n"
    "  --fault NAME[=N]    故障：silent、lost-reply[=N]、short-reply[=N]、wrong-ack[=N]、wrong-band、\n"
    "                      noise[=N]、unplug=N、bad-store=N；加 K: 只用于第 K 台\n"
    "  --help, --version\n";

int usage(const char* problem) {
    std::fprintf(stderr,
                 "rm7b-radio-sim: %s\nusage: rm7b-radio-sim [--count N] [--model [K:]uhf|vhf] [--memory FILE.chann] "
                 "[--dump FILE.chann] [--unpaced] [--fault [K:]NAME[=N]]...\n",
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

// "3:silent" -> radio 3 and "silent"; "silent" -> every radio (0). -1 when
// the number is not one of the radios.
int radioPrefix(std::string& word, int count) {
    auto colon = word.find(':');
    if (colon == std::string::npos) return 0;
    std::string k = word.substr(0, colon);
    word.erase(0, colon + 1);
    if (k.empty() || k.find_first_not_of("0123456789") != std::string::npos || k.size() > 3) return -1;
    int n = std::atoi(k.c_str());
    return n >= 1 && n <= count ? n : -1;
}

std::string dumpPath(const std::string& file, int k, int count) {
    if (file.empty() || count == 1) return file;
    std::string base = file;
    if (base.size() > 6 && base.compare(base.size() - 6, 6, ".chann") == 0) base.resize(base.size() - 6);
    return base + "-" + std::to_string(k) + ".chann";
}

// One radio on its pseudo-terminal, and the bytes on its wires.
struct Line {
    Virtual_Radio radio;
    int master = -1;
    int slave = -1;
    std::string device{};
    std::string dump{};
    struct Chunk { long long at; std::vector<std::uint8_t> bytes; };
    std::deque<Chunk> toRadio{};                                 // bytes on the wire to the radio
    std::deque<std::pair<long long, std::uint8_t>> fromRadio{}; // bytes on the wire back
    long long inFree = 0, outFree = 0;
    int writesSeen = 0;
    int readAtLastEnd = 0;  // blocks read before the last end byte
    bool gone = false;      // the cable was pulled

    void pull() {
        std::fprintf(stderr, "rm7b-radio-sim: %s: cable pulled\n", device.c_str());
        close(master);
        close(slave);
        gone = true;
    }
};

bool openLine(Line& l) {
    l.master = posix_openpt(O_RDWR | O_NOCTTY);
    if (l.master < 0 || grantpt(l.master) || unlockpt(l.master)) return false;
    l.device = ptsname(l.master);
    // Holding the other side open keeps the line alive while the program
    // under test closes and reopens its port between attempts.
    l.slave = open(l.device.c_str(), O_RDWR | O_NOCTTY);
    termios tio{};
    tcgetattr(l.slave, &tio);
    cfmakeraw(&tio);
    cfsetspeed(&tio, B9600);
    tcsetattr(l.slave, TCSANOW, &tio);
    fcntl(l.master, F_SETFL, fcntl(l.master, F_GETFL) | O_NONBLOCK);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int count = 1;
    bool paced = true;
    std::string memoryFile, dumpFile;
    std::vector<std::string> modelWords, faultWords;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--help" || a == "-h") {
            std::fputs(environmentIsChinese() ? Help_Zh : Help_En, stdout);
            return 0;
        } else if (a == "--version") {
            std::printf("rm7b-radio-sim %s\n", Program_Version);
            return 0;
        } else if (a == "--count") {
            const char* v = value();
            count = v ? std::atoi(v) : 0;
            if (count < 1 || count > 64) return usage("--count is 1..64");
        } else if (a == "--model") {
            const char* v = value();
            if (!v) return usage("--model is uhf or vhf");
            modelWords.push_back(v);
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
            if (!v) return usage("unknown fault");
            faultWords.push_back(v);
        } else {
            return usage(("unknown option " + a).c_str());
        }
    }

    // Every radio first, then those given to one radio, whatever the order on the line.
    std::vector<int> models(static_cast<std::size_t>(count), 1);
    std::vector<Virtual_Radio::Faults> faults(static_cast<std::size_t>(count));
    for (bool one : {false, true}) {
        for (auto word : modelWords) {
            int k = radioPrefix(word, count);
            if (k < 0) return usage("--model K: names no radio");
            if (word != "uhf" && word != "vhf") return usage("--model is uhf or vhf");
            if ((k > 0) != one) continue;
            for (int r = 1; r <= count; ++r)
                if (k == 0 || k == r) models[static_cast<std::size_t>(r - 1)] = word == "uhf" ? 1 : 0;
        }
        for (auto word : faultWords) {
            int k = radioPrefix(word, count);
            if (k < 0) return usage("--fault K: names no radio");
            if ((k > 0) != one) continue;
            for (int r = 1; r <= count; ++r)
                if ((k == 0 || k == r) && !applyFault(faults[static_cast<std::size_t>(r - 1)], word))
                    return usage("unknown fault");
        }
    }

    Memory_Image memory;
    if (!memoryFile.empty())
        if (auto err = loadChannFile(memoryFile, memory)) return usage(("cannot load " + memoryFile).c_str());

    std::deque<Line> lines;  // a deque: a Line never moves once its terminal is open
    for (int r = 1; r <= count; ++r) {
        Line& l = lines.emplace_back(Line{.radio = Virtual_Radio(models[static_cast<std::size_t>(r - 1)])});
        if (!memoryFile.empty())
            for (int i = 0; i < Virtual_Radio::Memory_Size; ++i) l.radio.memory[i] = memory(i / Record_Size, i % Record_Size);
        l.radio.faults = faults[static_cast<std::size_t>(r - 1)];
        l.dump = dumpPath(dumpFile, r, count);
        if (!openLine(l)) {
            std::perror("rm7b-radio-sim: pseudo-terminal");
            return 1;
        }
    }

#ifdef __linux__
    prctl(PR_SET_TIMERSLACK, 1UL);  // wake on the byte's time, not up to 50 us after it
#endif
    signal(SIGTERM, onSignal);
    signal(SIGINT, onSignal);
    signal(SIGPIPE, SIG_IGN);
    for (const auto& l : lines) std::printf("%s\n", l.device.c_str());
    std::fflush(stdout);

    std::vector<pollfd> pfds;
    std::vector<Line*> polled;
    while (!g_stop) {
        long long now = nowNs();
        long long next = now + 200'000'000LL;
        pfds.clear();
        polled.clear();
        for (auto& l : lines) {
            if (l.gone) continue;
            if (!l.toRadio.empty()) next = std::min(next, l.toRadio.front().at);
            if (!l.fromRadio.empty()) next = std::min(next, l.fromRadio.front().first);
            pfds.push_back({l.master, POLLIN, 0});
            polled.push_back(&l);
        }
        if (polled.empty()) break;  // every cable is out
        long long wait = std::max(0LL, next - now);
        timespec ts{static_cast<time_t>(wait / 1'000'000'000LL), static_cast<long>(wait % 1'000'000'000LL)};
        int ready = ppoll(pfds.data(), pfds.size(), &ts, nullptr);
        now = nowNs();
        for (std::size_t p = 0; p < polled.size(); ++p) {
            Line& l = *polled[p];
            if (ready > 0 && (pfds[p].revents & POLLIN)) {
                std::uint8_t buf[1024];
                ssize_t n = read(l.master, buf, sizeof buf);
                if (n > 0) {
                    long long at = paced ? std::max(now, l.inFree) + n * Byte_Ns : now;
                    l.inFree = at;
                    l.toRadio.push_back({at, std::vector<std::uint8_t>(buf, buf + n)});
                }
            }
            while (!l.toRadio.empty() && l.toRadio.front().at <= now) {
                auto answer = l.radio.receive(l.toRadio.front().bytes);
                l.toRadio.pop_front();
                if (l.radio.unplugged) {
                    l.pull();
                    break;
                }
                long long at = paced ? std::max(now, l.outFree) : now;
                for (auto b : answer) {
                    if (paced) at += Byte_Ns;
                    l.fromRadio.push_back({at, b});
                }
                l.outFree = at;
                if (l.radio.writesCompleted != l.writesSeen) {
                    l.writesSeen = l.radio.writesCompleted;
                    l.readAtLastEnd = l.radio.blocksRead;
                    if (!l.dump.empty()) {
                        Memory_Image img;
                        toImage(l.radio, img);
                        saveChannFile(l.dump, img);
                    }
                }
            }
            if (l.gone) continue;
            std::vector<std::uint8_t> due;
            while (!l.fromRadio.empty() && l.fromRadio.front().first <= now) {
                due.push_back(l.fromRadio.front().second);
                l.fromRadio.pop_front();
            }
            if (!due.empty() && write(l.master, due.data(), due.size()) < 0 && errno != EAGAIN) l.gone = true;
        }
    }
    for (auto& l : lines) {
        if (!l.radio.unplugged) {  // a pulled cable closed its terminal already
            close(l.master);
            close(l.slave);
        }
        const char* prefix = count > 1 ? l.device.c_str() : "";
        std::fprintf(stderr, "rm7b-radio-sim: %s%s%d blocks stored, %d writes ended, %d blocks read after the last end byte\n",
                     prefix, count > 1 ? ": " : "", l.radio.framesWritten, l.radio.writesCompleted,
                     l.radio.blocksRead - l.readAtLastEnd);
    }
    return 0;
}
