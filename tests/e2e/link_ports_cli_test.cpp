// A port that does not open says why, as a user meets it: rm7b against a
// pseudo-terminal it may not open, a path that is not there, a port another
// program holds, a file that is no serial device, a line where no radio
// answers; and rm7b ports.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QSerialPort>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "link/qt/link_port.h"
#include "support/sim_process.h"

using namespace rm7b;
using namespace rm7b::test;

namespace {

const QString Port_Message = "Communication port is error, please setting right communication port . ！";

struct Run {
    int status = -1;
    QStringList lines;  // stderr, line by line
};

Run run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts)};
}

class PortsCli : public ::testing::Test {
protected:
    void SetUp() override {
        coreApp();
        ASSERT_TRUE(dir.isValid());
    }
    QString out() const { return dir.filePath("out.chann"); }
    QTemporaryDir dir;
};

// The port message stays as it is; the cause is the line after it.
void expectCause(const Run& r, const QStringList& parts) {
    EXPECT_EQ(r.status, 1);
    ASSERT_GE(r.lines.size(), 2) << r.lines.join('\n').toStdString();
    EXPECT_EQ(r.lines[0], Port_Message);
    for (const auto& part : parts) EXPECT_TRUE(r.lines[1].contains(part)) << r.lines[1].toStdString();
}

TEST_F(PortsCli, MissingPathSaysSoAndListsTheDevices) {
    auto r = run(Bin + "/rm7b", {"read", "--port", "/dev/ttyUSB-not-here", "-o", out()});
    QStringList expected{"/dev/ttyUSB-not-here does not exist."};
    const QStringList devices = serialDevices();
    if (devices.isEmpty()) expected << "This system has no serial devices";
    for (int i = 0; i < devices.size(); ++i)
        expected << (i < 8 ? QStringLiteral("COM%1 %2").arg(i + 1).arg(devices[i]) : devices[i]);
    expectCause(r, expected);
    EXPECT_FALSE(QFile::exists(out()));
}

TEST_F(PortsCli, NotASerialDevice) {
    auto r = run(Bin + "/rm7b", {"read", "--port", "/dev/null", "--lang", "zh", "-o", out()});
    EXPECT_EQ(r.status, 1);
    ASSERT_GE(r.lines.size(), 2);
    EXPECT_EQ(r.lines[0], "通讯端口打开错误，请正确设置通讯端口 ！");
    EXPECT_EQ(r.lines[1], "/dev/null 不是串口设备：请选择编程电缆所在的端口。");
}

// On Linux the port takes a lock file (and the line for itself) when it
// opens, so a second program finds the port refused although the user may
// open the device: that is a busy port, not a permission problem.
TEST_F(PortsCli, PortHeldByAnotherProgramIsBusy) {
    Sim sim({"--unpaced"});
    ASSERT_FALSE(sim.device.isEmpty());
    QSerialPort holder(sim.device);
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite)) << holder.errorString().toStdString();
    auto r = run(Bin + "/rm7b", {"read", "--port", sim.device, "-o", out()});
    expectCause(r, {sim.device + " is in use by another program or window"});
    holder.close();
    // Once it is let go, the same port reads.
    EXPECT_EQ(run(Bin + "/rm7b", {"read", "--port", sim.device, "--no-backup", "-o", out()}).status, 0);
}

// A pseudo-terminal made unreadable, opened as an unprivileged user.
TEST_F(PortsCli, PermissionDeniedNamesTheRemedy) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to run rm7b as another user";
    QString setpriv = QStandardPaths::findExecutable("setpriv");
    if (setpriv.isEmpty()) GTEST_SKIP() << "setpriv is not installed";
    // The unprivileged user must reach the program itself.
    if (run(setpriv, {"--reuid=nobody", "--regid=nogroup", "--clear-groups", Bin + "/rm7b", "--help"}).status != 0)
        GTEST_SKIP() << "nobody cannot run " << Bin.toStdString();
    Sim sim;
    ASSERT_FALSE(sim.device.isEmpty());
    ASSERT_EQ(chmod(QFile::encodeName(sim.device).constData(), 0), 0);
    auto r = run(setpriv, {"--reuid=nobody", "--regid=nogroup", "--clear-groups", Bin + "/rm7b", "read", "--port",
                           sim.device, "--no-backup", "-o", "/tmp/rm7b-never-written.chann"});
    expectCause(r, {"This user (nobody) may not open " + sim.device, "dialout group", "uucp",
                    "then log out and in again", "sudo usermod -aG dialout nobody"});
}

// The port opens but nothing answers: after the retries, the cause names
// the device and what to check.
TEST_F(PortsCli, NoAnswerSaysWhatToCheck) {
    Sim sim({"--fault", "silent"});
    ASSERT_FALSE(sim.device.isEmpty());
    auto r = run(Bin + "/rm7b", {"read", "--port", sim.device, "--no-backup", "-o", out()});
    EXPECT_EQ(r.status, 1);
    int at = r.lines.indexOf("Fail connect with transceiver.");
    ASSERT_GE(at, 0) << r.lines.join('\n').toStdString();
    ASSERT_GT(r.lines.size(), at + 1);
    EXPECT_EQ(r.lines[at + 1], "No answer from the radio on " + sim.device +
                                   ": check that the cable is plugged in at both ends, that the radio is switched "
                                   "on, and that " + sim.device + " is the port the cable is on.");
}

// The cable pulled during a read: the port message, then what happened.
TEST_F(PortsCli, DeviceGoneDuringTheTransferSaysCheckTheCable) {
    Sim sim({"--unpaced", "--fault", "unplug=5"});
    ASSERT_FALSE(sim.device.isEmpty());
    auto r = run(Bin + "/rm7b", {"read", "--port", sim.device, "--no-backup", "-o", out()});
    int at = r.lines.indexOf(Port_Message);
    ASSERT_GE(at, 0) << r.lines.join('\n').toStdString();
    ASSERT_GT(r.lines.size(), at + 1);
    EXPECT_EQ(r.lines[at + 1], sim.device + " went away during the transfer: check the cable.");
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(QFile::exists(out()));
}

TEST_F(PortsCli, PortsListsComOneToEight) {
    QProcess p;
    p.start(Bin + "/rm7b", {"ports"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 8);
    const QStringList devices = serialDevices();
    for (int k = 1; k <= 8; ++k) {
        const QString& line = lines[k - 1];
        EXPECT_TRUE(line.startsWith(QStringLiteral("COM%1  ").arg(k))) << line.toStdString();
        if (k <= devices.size()) {
            EXPECT_TRUE(line.contains(devices[k - 1])) << line.toStdString();
            EXPECT_TRUE(line.endsWith("may open") || line.contains("no permission")) << line.toStdString();
        } else {
            EXPECT_TRUE(line.endsWith("(not connected)")) << line.toStdString();
        }
    }
}

}  // namespace
