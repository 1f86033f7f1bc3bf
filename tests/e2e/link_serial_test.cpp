// The link over a real serial port: rm7b-radio-sim on a pseudo-terminal,
// QSerialPort in between, and the rm7b tool as a user runs it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <memory>

#include "files/chann_file.h"
#include "image/defaults.h"
#include "image/numbers.h"
#include "image/record_map.h"
#include "link/link_texts.h"
#include "link/qt/link_driver.h"
#include "link/write_prep.h"
#include "settings/model_rules.h"

using namespace rm7b;

namespace {

// Folder of the built programs, fixed at build time by the RM7B_BIN_DIR macro. Both the simulator
// and the tool are started from it.
const QString Bin = QStringLiteral(RM7B_BIN_DIR);

// Creates the one QCoreApplication on the first call and returns the same object after that. argc
// and argv are static because QCoreApplication keeps referring to them for its whole life. The
// object is never deleted, so it outlives every test in the program.
QCoreApplication& app() {
    static int argc = 1;
    static char name[] = "link_serial_test";
    static char* argv[] = {name, nullptr};
    static auto* a = new QCoreApplication(argc, argv);
    return *a;
}

// The simulator, started with `args`, serving on the device it printed.
struct Sim {
    QProcess proc;
    QString device;
    // The simulator prints the device path of its pseudo-terminal as its first line of output.
    // device stays empty if the simulator does not start, or prints nothing, within 30 s each.
    // Tests check that before they use the device.
    explicit Sim(QStringList args) {
        proc.start(Bin + "/rm7b-radio-sim", args);
        if (proc.waitForStarted(30000) && proc.waitForReadyRead(30000)) device = QString::fromUtf8(proc.readLine()).trimmed();
    }
    // terminate asks the simulator to stop. kill follows only if it has not exited within 10 s, so
    // a stuck simulator cannot outlive the test.
    ~Sim() {
        proc.terminate();
        if (!proc.waitForFinished(10000)) proc.kill();
    }
};

struct Run {
    // The tool's exit code, or -1 when the process did not end with a normal exit.
    int status = -1;
    QString err;
};

// Starts the rm7b tool, waits up to 120 s for it and returns its exit status and everything it
// wrote to stderr. Standard output is not kept.
Run runTool(const QStringList& args) {
    QProcess p;
    // English unless --lang says: the tool follows the locale.
    auto env = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LC_MESSAGES take precedence over LANG, so both are removed for the C.UTF-8 locale
    // to decide the language.
    env.remove("LC_ALL");
    env.remove("LC_MESSAGES");
    env.insert("LANG", "C.UTF-8");
    p.setProcessEnvironment(env);
    p.start(Bin + "/rm7b", args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

// A memory whose every byte says where it is.
Memory_Image patterned() {
    // Each byte is ((r*16+b)*13+r) truncated to 8 bits. For example, record 1 byte 2 gives 18*13+1
    // = 235, and record 20 byte 0 gives 4180, which is kept as 84. A byte that lands in the wrong
    // place therefore shows up as a mismatch.
    Memory_Image img;
    for (int r = 0; r < 256; ++r)
        for (int b = 0; b < 16; ++b) img(r, b) = std::uint8_t((r * 16 + b) * 13 + r);
    return img;
}

// A valid image to write: the start-up image with two channels.
Memory_Image writable() {
    // Starts from the defaults. Channel 2 gets 433.025 and channel 5 gets 446.00625, each with a
    // zero offset and the default flags, so both count as used channels.
    Working_State st;
    Load_Defaults(st);
    for (int n : {2, 5}) {
        writeBcd(st.Mem_Data, n, Chan::Rx, Freq_To_Bcd(n == 2 ? "433.025" : "446.00625"));
        writeBcd(st.Mem_Data, n, Chan::Offset, Freq_To_Bcd("0"));
        st.Mem_Data(n, Chan::Flags) = Chan::Default_Flags;
    }
    return st.Mem_Data;
}

class LinkSerial : public ::testing::Test {
protected:
    // app() must exist before any Qt object is made. A temporary folder that failed to be created
    // stops the test at once.
    void SetUp() override {
        app();
        ASSERT_TRUE(dir.isValid());
    }
    // Path inside the test's own temporary folder, in the std::string form the file functions
    // take.
    std::string file(const char* name) const { return dir.filePath(name).toStdString(); }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(LinkSerial, ReadGivesTheSimulatorsMemory) {
    auto memory = patterned();
    // saveChannFile and loadChannFile report success as false, so every call is asserted false.
    ASSERT_FALSE(saveChannFile(file("radio.chann"), memory));
    Sim sim({"--memory", QString::fromStdString(file("radio.chann")), "--unpaced"});
    ASSERT_FALSE(sim.device.isEmpty());

    auto run = runTool({"read", "--port", sim.device, "-o", QString::fromStdString(file("out.chann"))});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Read Data in gear. "));

    Memory_Image got;
    ASSERT_FALSE(loadChannFile(file("out.chann"), got));
    Working_State fresh;
    Load_Defaults(fresh);
    // Records 0 to 253 must be the simulator's. Records 254 and 255 must equal a freshly defaulted
    // image, so the read output carries the simulator's content only up to record 253.
    for (int r = 0; r < 256; ++r)
        EXPECT_EQ(got.record(r), r <= 253 ? memory.record(r) : fresh.Mem_Data.record(r)) << "record " << r;
}

TEST_F(LinkSerial, WriteSendsThePreparedImage) {
    auto image = writable();
    ASSERT_FALSE(saveChannFile(file("in.chann"), image));
    auto radio = patterned();
    ASSERT_FALSE(saveChannFile(file("radio.chann"), radio));
    Sim sim({"--memory", QString::fromStdString(file("radio.chann")), "--dump", QString::fromStdString(file("dump.chann")),
             "--unpaced"});

    auto run = runTool({"write", "--port", sim.device, QString::fromStdString(file("in.chann"))});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Complete writing Data "));

    auto prepared = image;
    // What reaches the radio is the image after prepareWrite, not the file as saved. The expected
    // image is therefore built by preparing a copy.
    ASSERT_FALSE(prepareWrite(prepared));
    // The simulator saves its memory once it has taken the end byte.
    Memory_Image dump;
    QElapsedTimer waited;
    waited.start();
    while (loadChannFile(file("dump.chann"), dump) && waited.elapsed() < 30000) QThread::msleep(50);
    ASSERT_FALSE(loadChannFile(file("dump.chann"), dump));
    // Records 0 to 254 are written, and each must equal the prepared image.
    for (int r = 0; r <= 254; ++r) EXPECT_EQ(dump.record(r), prepared.record(r)) << "record " << r;
    EXPECT_EQ(dump.record(255), radio.record(255));  // never sent
}

// Through the adapter the windows use: a cable pulled in the middle of a
// write ends the exchange with the port message, without the retries.
TEST_F(LinkSerial, PulledCableEndsTheWriteAtOnce) {
    // Only the fault option and --unpaced are given. The simulator starts with its own memory,
    // which this write never depends on.
    Sim sim({"--unpaced", "--fault", "unplug=100"});
    Working_State st;
    Load_Defaults(st);
    st.Mem_Data = writable();
    st.Port_Device = sim.device.toStdString();
    // Snapshot of the image: a failed write must leave the working image untouched.
    auto before = st.Mem_Data;

    // The driver runs the exchange inside the event loop. Its failed and succeeded signals end the
    // loop, and progress records the last block number it reported.
    Link_Driver driver(st);
    QEventLoop loop;
    const Text_Row* failure = nullptr;
    int lastBlock = -1, successes = 0;
    QObject::connect(&driver, &Link_Driver::progress, [&](int, int b) { lastBlock = b; });
    QObject::connect(&driver, &Link_Driver::failed, [&](Message m) { failure = m.text; loop.quit(); });
    QObject::connect(&driver, &Link_Driver::succeeded, [&] { ++successes; loop.quit(); });
    // Guard of 120 s so a hung exchange cannot block the test. If it fires, failure stays null and
    // the first assertion fails.
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    driver.start(Radio_Link::Direction::Write);
    clock.start();
    loop.exec();

    ASSERT_EQ(failure, &link_texts::Port_Error);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(st.Port_Error);
    EXPECT_FALSE(driver.link().Link_Busy());
    // The retry count is still at its full value. The port error ended the write without spending
    // any retries.
    EXPECT_EQ(driver.link().Retry_Left(), 3);  // no retry was spent on a line that is gone
    // At least 90 blocks went out, so the cable was pulled during the write and not before it.
    EXPECT_GE(lastBlock, 90);
    EXPECT_EQ(st.Mem_Data, before);
    std::printf("cable pulled after block %d, reported %lld ms after the start\n", lastBlock,
                static_cast<long long>(clock.elapsed()));
}

// Exit status 2 marks wrong command lines: a missing --port, -o or file, or an unknown model.
// Status 1 marks failures met while running, and 0 marks success. Each case also names a text that
// stderr must contain.
TEST_F(LinkSerial, ExitStatuses) {
    ASSERT_FALSE(saveChannFile(file("in.chann"), writable()));
    auto outOfRange = writable();
    // Channel 12 is set to 480. The UHF write refuses it with the frequency-limit message, in
    // English or Chinese.
    writeBcd(outOfRange, 12, Chan::Rx, Freq_To_Bcd("480"));
    ASSERT_FALSE(saveChannFile(file("bad.chann"), outOfRange));
    Sim uhf({"--unpaced"});
    // A VHF simulator. Reading it without --model hits the band mismatch, and reading it with
    // --model vhf succeeds.
    Sim vhf({"--unpaced", "--model", "vhf"});
    const QString out = QString::fromStdString(file("o.chann"));
    const QString in = QString::fromStdString(file("in.chann"));

    struct Case { QStringList args; int status; const char* says; };
    // Order matters. Case 7 is the last one that writes o.chann, and that file is checked after
    // the loop. The port "virtual" succeeds with no simulator behind it.
    const Case cases[] = {
        {{"read", "-o", out}, 2, "--port"},
        {{"read", "--port", uhf.device}, 2, "-o"},
        {{"read", "--port", uhf.device, "--model", "x", "-o", out}, 2, "--model"},
        {{"write", "--port", uhf.device}, 2, "file"},
        {{"read", "--port", "/dev/no-such-port", "-o", out}, 1,
         "Communication port is error, please setting right communication port . ！"},
        {{"read", "--port", vhf.device, "-o", out}, 1,
         "Work with radio frequency band selection is inconsistent, re-select the band"},
        {{"read", "--port", vhf.device, "--model", "vhf", "--lang", "zh", "-o", out}, 0, "数据读出正常 ！"},
        {{"write", "--port", uhf.device, QString::fromStdString(file("bad.chann"))}, 1,
         "Channel 12that Receiving or transmitting frequency  out of frequency limitation range "},
        {{"write", "--port", uhf.device, "--lang", "zh", QString::fromStdString(file("bad.chann"))}, 1,
         "信道 12 中的接收或发射频率超出频率限制范围"},
        {{"write", "--port", uhf.device, QString::fromStdString(file("missing.chann"))}, 1, "missing.chann"},
        {{"write", "--port", uhf.device, in}, 0, "Complete writing Data "},
        {{"write", "--port", "virtual", in}, 0, "Complete writing Data "},
    };
    // On a mismatch, each check prints the command line and the tool's stderr.
    for (const auto& c : cases) {
        auto run = runTool(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.join(' ').toStdString() << "\n" << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << c.args.join(' ').toStdString() << "\n"
                                                                  << run.err.toStdString();
    }
    // The VHF simulator holds what a fresh VHF image holds; the read (the last
    // one above) brought it.
    Memory_Image read, vhfStart = startImage(0);
    ASSERT_FALSE(loadChannFile(file("o.chann"), read));
    for (int r = 0; r <= Rec::Read_Last; ++r) EXPECT_EQ(read.record(r), vhfStart.record(r)) << "record " << r;
}
