// Several radios at once, as a user runs it: one rm7b-radio-sim serving
// several radios on pseudo-terminals, rm7b write with many ports, rm7b clone.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "files/chann_file.h"
#include "image/defaults.h"
#include "image/numbers.h"
#include "image/record_map.h"
#include "link/qt/fleet_driver.h"
#include "link/qt/link_port.h"
#include "link/verify.h"
#include "link/virtual_radio.h"
#include "link/write_prep.h"
#include "support/sim_process.h"

using namespace rm7b;
using namespace rm7b::test;

namespace {

// Every test starts from in.chann, saved from writableImage({2, 5, 37, 128}), and from prepared,
// the same image after prepareWrite, which is what each radio must hold once it is written; both
// helpers give a false value on success.
class Fleet_E2e : public ::testing::Test {
protected:
    void SetUp() override {
        coreApp();
        ASSERT_TRUE(dir.isValid());
        backups = dir.filePath("backups");
        ASSERT_FALSE(saveChannFile(path("in.chann").toStdString(), writableImage({2, 5, 37, 128})));
        prepared = writableImage({2, 5, 37, 128});
        ASSERT_FALSE(prepareWrite(prepared));
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    // Sends backups to the test's own directory, so each test can count only the backups its own
    // runs made.
    Ran rm7b(const QStringList& args) {
        auto env = localeEnv();
        env.insert("RM7B_BACKUP_DIR", backups);
        return runTool(args, env, 240000);
    }
    // For example, {"a", "b"} gives --port a --port b.
    static QStringList portArgs(const QStringList& devices, const char* option = "--port") {
        QStringList out;
        for (const auto& d : devices) out << option << d;
        return out;
    }
    // Radio k's memory as the simulator dumped it after its last write; nothing when it never ended a write.
    std::optional<Memory_Image> dumped(int k) const {
        // The simulator runs with --dump radio.chann, and the file for radio k is looked up as
        // radio-k.chann; a missing file or a load error gives nothing.
        Memory_Image img;
        auto file = path(QString("radio-%1.chann").arg(k)).toStdString();
        if (!QFile::exists(QString::fromStdString(file)) || loadChannFile(file, img)) return std::nullopt;
        return img;
    }
    // The table line of a device.
    static QString rowOf(const QString& table, const QString& device) {
        // The trailing space keeps one device name from matching another that starts with it; no
        // match gives an empty string, and every contains check on it then fails.
        for (const auto& line : table.split('\n'))
            if (line.startsWith(device + " ")) return line;
        return {};
    }
    // The last field of a table row, read as seconds.
    static double secondsOf(const QString& row) { return row.split(' ', Qt::SkipEmptyParts).last().toDouble(); }

    QTemporaryDir dir;
    QString backups;
    Memory_Image prepared;
};

TEST_F(Fleet_E2e, EightRadiosAllHoldThePreparedImageVerified) {
    Sim sim(8, {"--unpaced", "--dump", path("radio.chann")});
    ASSERT_EQ(sim.devices.size(), 8);
    // The eight devices must all be different, or two rows could come from one radio.
    ASSERT_EQ(QSet<QString>(sim.devices.begin(), sim.devices.end()).size(), 8);
    auto run = rm7b(QStringList{"write", "--verify"} + portArgs(sim.devices) + QStringList{path("in.chann")});
    EXPECT_EQ(run.status, 0) << run.out.toStdString() << run.err.toStdString();
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        auto row = rowOf(run.out, sim.devices[k - 1]);
        // The row must end with the band, "verified" and the seconds with one decimal.
        EXPECT_TRUE(row.contains(QRegularExpression(" UHF +verified +\\d+\\.\\d$"))) << row.toStdString();
        auto img = dumped(k);
        ASSERT_TRUE(img);
        EXPECT_TRUE(compareWritten(prepared, *img).equal());
    }
    EXPECT_TRUE(run.out.endsWith("8 of 8 radios succeeded.\n")) << run.out.toStdString();
    // Not on a terminal: plain lines, no cursor movement.
    EXPECT_FALSE(run.err.contains("\x1b[")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(sim.devices[0] + ": verified\n")) << run.err.toStdString();
    // One backup for the batch.
    EXPECT_EQ(QDir(backups).entryList({"*_write_*.chann"}, QDir::Files).size(), 1);
}

TEST_F(Fleet_E2e, ASilentRadioAndOneOfTheOtherBandFailOnTheirOwn) {
    // Fault numbers count radios from 1, so radio 3 is devices[2] and radio 6 is devices[5].
    Sim sim(8, {"--unpaced", "--dump", path("radio.chann"), "--fault", "3:silent", "--fault", "6:wrong-band"});
    ASSERT_EQ(sim.devices.size(), 8);
    auto run = rm7b(QStringList{"write"} + portArgs(sim.devices) + QStringList{path("in.chann")});
    // Status 1 when any radio in the batch fails, even though the others are written.
    EXPECT_EQ(run.status, 1) << run.out.toStdString() << run.err.toStdString();

    auto silent = rowOf(run.out, sim.devices[2]);
    auto otherBand = rowOf(run.out, sim.devices[5]);
    EXPECT_TRUE(silent.contains(QRegularExpression(" - +failed: no answer from the radio +\\d"))) << silent.toStdString();
    EXPECT_TRUE(otherBand.contains(QRegularExpression(" VHF +failed: the radio is VHF, not of this image's band +\\d"))) << otherBand.toStdString();
    EXPECT_FALSE(dumped(3));
    EXPECT_FALSE(dumped(6));
    for (int k : {1, 2, 4, 5, 7, 8}) {
        SCOPED_TRACE(k);
        auto row = rowOf(run.out, sim.devices[k - 1]);
        EXPECT_TRUE(row.contains(QRegularExpression(" UHF +written +\\d"))) << row.toStdString();
        // The silent radio's retries did not hold the others up.
        EXPECT_LT(secondsOf(row), secondsOf(silent));
        auto img = dumped(k);
        ASSERT_TRUE(img);
        EXPECT_TRUE(compareWritten(prepared, *img).equal());
    }
    EXPECT_TRUE(run.out.endsWith("6 of 8 radios succeeded.\n")) << run.out.toStdString();
}

// Radio 1 holds the image; clone takes it to 2 and 3, whose cable comes out midway.
TEST_F(Fleet_E2e, CloneReadsOneRadioAndWritesTheOthers) {
    // Radio 3's cable comes out partway through its write, so only radio 2 is expected to be fully
    // written.
    Sim sim(3, {"--unpaced", "--dump", path("radio.chann"), "--fault", "3:unplug=40"});
    ASSERT_EQ(sim.devices.size(), 3);
    // --no-backup keeps this setup write out of the backup counts checked at the end.
    ASSERT_EQ(rm7b({"write", "--no-backup", "--port", sim.devices[0], path("in.chann")}).status, 0);
    auto run = rm7b(QStringList{"clone", "--lang", "zh", "--from", sim.devices[0]} +
                    portArgs(sim.devices.mid(1), "--to"));
    EXPECT_EQ(run.status, 1) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(rowOf(run.out, sim.devices[1]).contains(QRegularExpression(QString::fromUtf8(" UHF +已写入 +\\d")))) << run.out.toStdString();
    EXPECT_TRUE(rowOf(run.out, sim.devices[2]).contains(QString::fromUtf8("失败：端口断开（电缆被拔出？），对讲机中可能只有部分数据")))
        << run.out.toStdString();
    auto img = dumped(2);
    ASSERT_TRUE(img);
    EXPECT_TRUE(compareWritten(prepared, *img).equal());
    // A read backup of the source and one write backup for the batch.
    EXPECT_EQ(QDir(backups).entryList({"*_read_*.chann"}, QDir::Files).size(), 1);
    EXPECT_EQ(QDir(backups).entryList({"*_write_*.chann"}, QDir::Files).size(), 1);
}

TEST_F(Fleet_E2e, CloneMisuse) {
    struct Case {
        QStringList args;
        const char* says;
    };
    // Each misuse is refused with status 2 and names the option that is wrong.
    const Case cases[] = {
        {{"clone", "--to", "virtual"}, "--from is required"},
        {{"clone", "--from", "virtual"}, "--to is required"},
        {{"clone", "--from", "virtual", "--to", "virtual"}, "--to names no radio other than --from"},
    };
    for (const auto& c : cases) {
        auto run = rm7b(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
    }
}

// Two names for one device: one link writes it, the other never starts.
TEST_F(Fleet_E2e, OneDeviceNamedTwiceIsWrittenOnce) {
    virtualLine(2).paced = false;
    Working_State st;
    Load_Defaults(st);
    st.Mem_Data = prepared;
    Fleet_Driver driver;
    QEventLoop loop;
    QObject::connect(&driver, &Fleet_Driver::finished, &loop, &QEventLoop::quit);
    // Stops the loop after 60 s if finished is never emitted.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    driver.start(st, {"virtual-2", "virtual-2"}, false);
    // The second name for the same device is flagged before the event loop runs.
    EXPECT_EQ(driver.fleet().port(1).fault, Fleet_Fault::Same_Device);
    // If the driver has already finished, finished was emitted before the loop started, and exec
    // would only return when the timer fires.
    if (driver.running()) loop.exec();
    EXPECT_EQ(driver.fleet().port(0).stage, Fleet_Stage::Written);
    // One wake-up shows that only one link ever reached the radio.
    EXPECT_EQ(virtualLine(2).radio->wakeUps, 1);
    EXPECT_EQ(fleetResultText(driver.fleet().port(1), false), "failed: the same device as another port; not written");
}

}  // namespace
