#pragma once
// One service asks the user for a file name with the system's standard file
// dialog. Tests install a Scripted_File_Chooser, which answers from a list
// and records what was asked, so no modal dialog blocks them.

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace rm7b {

class File_Chooser {
public:
    virtual ~File_Chooser() = default;
    // The chosen file's path; empty when the user cancels. `filter` is a
    // QFileDialog filter ("CSV (*.csv)"); a save adds `suffix` to a name
    // typed without one.
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& suffix) = 0;
};

class Dialog_File_Chooser : public File_Chooser {
public:
    QString openFileName(QWidget* parent, const QString& title, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& filter, const QString& suffix) override;
};

class Scripted_File_Chooser : public File_Chooser {
public:
    struct Asked {
        bool save;
        QString title;
        QString filter;
    };
    QString openFileName(QWidget*, const QString& title, const QString& filter) override {
        return answer({false, title, filter});
    }
    QString saveFileName(QWidget*, const QString& title, const QString& filter, const QString&) override {
        return answer({true, title, filter});
    }
    // Given in turn; once used up, every question is cancelled.
    QStringList answers;
    std::vector<Asked> asked;

private:
    QString answer(Asked a) {
        asked.push_back(std::move(a));
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

}  // namespace rm7b
