#include "files/ui/register.h"

#include "files/ui/backups_window.h"
#include "files/ui/chann_dialogs.h"
#include "files/ui/csv_import_window.h"
#include "shell/window_registry.h"

namespace rm7b {

void registerFileWindows(Window_Registry& r) {
    r.add(Window_Id::OpenChann, [](App_Context& c) { return new Form_open_chann(c); });
    r.add(Window_Id::SaveChann, [](App_Context& c) { return new Form_save_chann(c); });
    // The preview's file outlives each instance, so a reopen shows it again.
    auto csvSource = std::make_shared<Csv_Import_Source>();
    r.add(Window_Id::CsvImport, [csvSource](App_Context& c) { return new Csv_Import_Window(c, csvSource); });
    r.add(Window_Id::Backups, [](App_Context& c) { return new Form_backups(c); });
}

}  // namespace rm7b
