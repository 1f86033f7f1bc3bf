/*
 * Builds the DTMF window: one editable list for each field in choices::Dtmf_Timing, plus a
 * side-tone check box, all inside Frame1. Each list and the check box write to the image on every
 * user change and report a committed step. load fills the lists with texts in the current
 * language, places the window and calls loadFromImage. loadFromImage sets each control from the
 * image with the lists' signals blocked.
 */
#include "settings/ui/frm_dtmf.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/app_context.h"
#include "shell/captions.h"
#include "settings/settings_texts.h"
#include "settings/ui/settings_widgets.h"

namespace rm7b {

frm_dtmf::frm_dtmf(App_Context& ctx) : Child_Window(ctx, Window_Id::Dtmf) {
    auto& img = m_ctx.state.Mem_Data;
    auto* frame = new QGroupBox(this);
    frame->setObjectName("Frame1");
    auto* grid = new QGridLayout(frame);
    int row = 0;
    for (const auto* f : choices::Dtmf_Timing) {
        // Editable, but typed text is never a value: the box falls back to
        // its first entry, which is stored as if picked.
        auto* box = new QComboBox(frame);
        box->setObjectName(qs(f->control));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
        addRow(grid, row++, buddyLabel(frame, f->label.data(), box), box);
        // activated comes only from a user's pick, so indices set by loadFromImage are not written
        // back.
        connect(box, &QComboBox::activated, this, [this, &img, f](int i) {
            changeChoice(img, *f, i);
            m_ctx.committed();
        });
        // textEdited fires only on typing. Any keystroke sends the box back to entry 0 and stores
        // 0. For example, typing one character into a box shows its first entry again, and index 0
        // goes to the image.
        connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, &img, f, box] {
            // The box's own change signals stay quiet while it is reset. setEditText does not
            // raise textEdited, so this handler does not run again.
            QSignalBlocker block(box);
            box->setCurrentIndex(0);
            box->setEditText(box->itemText(0));
            changeChoice(img, *f, 0);
            m_ctx.committed();
        });
    }
    grid->setColumnStretch(2, 1);
    auto* side = new QCheckBox(frame);
    side->setObjectName(qs(checks::Dtmf_Side_Tone.control));
    // The side-tone box spans both columns on the row below the last timing list.
    grid->addWidget(side, row, 0, 1, 2);
    connect(side, &QCheckBox::clicked, this, [this, &img](bool on) {
        changeCheck(img, checks::Dtmf_Side_Tone, on);
        m_ctx.committed();
    });

    auto* buttons = buttonRow(this, {"Command_close", "Command_help"});
    connect(findChild<QPushButton*>("Command_close"), &QPushButton::clicked, this, &Child_Window::closeWindow);
    // Help opens the manual at this window (the registry connects it).

    auto* v = new QVBoxLayout(this);
    v->addWidget(frame);
    v->addStretch();
    v->addLayout(buttons);
}

void frm_dtmf::load() {
    applyCaptions(this, settings_texts::Dtmf, m_ctx.zh());
    nameBuddies(this);
    // Entries are filled in load rather than in the constructor, because their texts depend on the
    // language.
    for (const auto* f : choices::Dtmf_Timing) fillChoices(findChild<QComboBox*>(qs(f->control)), *f, m_ctx.zh());
    QSize in = innerSize();
    int w = static_cast<int>(in.width() / 1.2), h = static_cast<int>(in.height() / 1.5);
    place(w, h, (in.width() - w) / 2, 0);
    loadFromImage();
}

void frm_dtmf::loadFromImage() {
    auto& img = m_ctx.state.Mem_Data;
    for (const auto* f : choices::Dtmf_Timing) {
        auto* box = findChild<QComboBox*>(qs(f->control));
        // Blocks the box's signals while the index comes from the image, so showing a value does
        // not count as a change.
        QSignalBlocker block(box);
        box->setCurrentIndex(loadChoice(img, *f));
    }
    findChild<QCheckBox*>(qs(checks::Dtmf_Side_Tone.control))->setChecked(loadCheck(img, checks::Dtmf_Side_Tone));
}

}  // namespace rm7b
