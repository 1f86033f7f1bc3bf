#include "files/qt/backup_folder.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace rm7b {

namespace {
std::filesystem::path toPath(const QString& s) { return std::filesystem::path(s.toStdU16String()); }
}  // namespace

std::filesystem::path backupFolder() {
    QString chosen = qEnvironmentVariable("RM7B_BACKUP_DIR");
    if (!chosen.isEmpty()) return toPath(chosen);
    // The data folder is named after the application; the command-line tool
    // looks in the desktop program's.
    const QString own = QCoreApplication::applicationName();
    if (own != QLatin1String(Desktop_App_Name)) QCoreApplication::setApplicationName(Desktop_App_Name);
    QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (own != QLatin1String(Desktop_App_Name)) QCoreApplication::setApplicationName(own);
    if (data.isEmpty()) return {};
    return toPath(data + QStringLiteral("/backups"));
}

}  // namespace rm7b
