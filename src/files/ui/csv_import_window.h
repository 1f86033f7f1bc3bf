#pragma once
// The CSV import preview: what each row of a CSV file would become in the
// image, with the choice of keeping the file's locations or placing the rows
// one after another from a channel. Nothing is stored before Import; Import
// stores the planned rows as one undoable step and reloads the open windows.
//
// The file's text lives in a source shared by every instance the registry
// makes, so the language switch, which reopens the window, shows the same
// file in the other language.

#include <QString>
#include <memory>
#include <string>

#include "files/csv_channels.h"
#include "shell/child_window.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace rm7b {

struct Csv_Import_Source {
    QString path;      // empty: no file
    std::string text;  // the file as read
    bool placeInOrder = false;
    int first = 1;
};

class Csv_Import_Window : public Child_Window {
    Q_OBJECT
public:
    Csv_Import_Window(App_Context& ctx, std::shared_ptr<Csv_Import_Source> source);

    void load() override;
    void activated() override;
    // Shows the preview of this file's text, locations kept.
    void start(const QString& path, std::string text);
    const Csv_Plan& plan() const { return m_plan; }

private:
    Csv_Options options() const;
    void replan();
    void importPlanned();
    void cancel();

    std::shared_ptr<Csv_Import_Source> m_source;
    Csv_Plan m_plan;
    QLabel* m_file;
    QTableWidget* m_grid;
    QLabel* m_notices;
    QLabel* m_sum;
    QCheckBox* m_inOrder;
    QLabel* m_firstLabel;
    QSpinBox* m_first;
    QPushButton* m_import;
    QPushButton* m_cancel;
};

// Whether every open window but the preview may be reloaded now: a window
// that must not close (a transfer under way) says so and refuses.
bool openWindowsMayReload(App_Context& ctx);

// File > Import CSV: asks for a file, then opens the preview.
void importCsvCommand(App_Context& ctx);
// Reads the file and opens the preview of it; a file that cannot be read is
// said through the prompt service.
void openCsvImport(App_Context& ctx, const QString& path);
// File > Export CSV: asks for a file name and writes the used channels.
void exportCsvCommand(App_Context& ctx);

}  // namespace rm7b
