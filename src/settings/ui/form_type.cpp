/*
 * Builds the model dialog: a pick-only list of models, labels for the main and sub band limits,
 * and the Receive Enabled check box. load fills the list from Model_List, and showModel sets the
 * list, labels and check box from the state and image. Picking an entry only previews that entry's
 * band labels through modelLabels. Nothing changes the model until Enter runs confirm. The check
 * box works apart from that flow and writes its bit to the image on every click.
 */
#include "settings/ui/form_type.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "image/band.h"
#include "settings/choice_fields.h"
#include "settings/model_rules.h"
#include "settings/settings_texts.h"
#include "settings/ui/settings_widgets.h"
#include "shell/app_context.h"
#include "shell/captions.h"

namespace rm7b {

Form_type::Form_type(App_Context& ctx) : Child_Window(ctx, Window_Id::Type) {
    auto& st = m_ctx.state;
    // Typing cannot change the model: the list only picks.
    m_type = pickOnlyCombo(this, "Combo_type");
    m_band = new QLabel(this);
    m_band->setObjectName("Label_band");
    m_subBand = new QLabel(this);
    m_subBand->setObjectName("Label_SubBand");
    auto* receive = new QCheckBox(this);
    receive->setObjectName(qs(checks::Receive_Enabled.control));

    auto* grid = new QGridLayout;
    grid->addWidget(buddyLabel(this, "Label1", m_type), 0, 0);
    grid->addWidget(m_type, 0, 1);
    auto* label2 = new QLabel(this);
    label2->setObjectName("Label2");
    grid->addWidget(label2, 1, 0);
    grid->addWidget(m_band, 1, 1);
    auto* label3 = new QLabel(this);
    label3->setObjectName("Label3");
    grid->addWidget(label3, 2, 0);
    grid->addWidget(m_subBand, 2, 1);
    grid->addWidget(receive, 3, 1);
    grid->setColumnStretch(2, 1);

    auto* buttons = buttonRow(this, {"Command_enter", "Command_Cancel"});
    auto* v = new QVBoxLayout(this);
    v->addLayout(grid);
    v->addStretch();
    v->addLayout(buttons);

    // activated is emitted only for a user's pick, so the index set in showModel never triggers a
    // preview.
    connect(m_type, &QComboBox::activated, this, &Form_type::showLabels);
    // The bit is stored at once and counts as a committed step, so Cancel closes the dialog
    // without undoing it.
    connect(receive, &QCheckBox::clicked, this, [this, &st](bool on) {
        changeCheck(st.Mem_Data, checks::Receive_Enabled, on);
        m_ctx.committed();
    });
    connect(findChild<QPushButton*>("Command_enter"), &QPushButton::clicked, this, &Form_type::confirm);
    connect(findChild<QPushButton*>("Command_Cancel"), &QPushButton::clicked, this, &Child_Window::closeWindow);
}

void Form_type::load() {
    applyCaptions(this, settings_texts::Model, m_ctx.zh());
    nameBuddies(this);
    QSize in = innerSize();
    int w = static_cast<int>(in.width() / 1.8), h = static_cast<int>(in.height() / 1.6);
    place(w, h, (in.width() - w) / 2, (in.height() - h) / 2 - twipsToPx(500));
    // Cleared first, so each load rebuilds the list instead of appending a second copy.
    m_type->clear();
    for (const auto& m : Model_List()) m_type->addItem(qs(m.name));
    showModel();
}

void Form_type::showModel() {
    auto& st = m_ctx.state;
    // The list only reflects two cases: model 0 selects entry 0, and any other Cur_Model value
    // selects entry 1. For example, Cur_Model 3 shows entry 1.
    m_type->setCurrentIndex(st.Cur_Model == 0 ? 0 : 1);
    auto labels = openingLabels(st);
    m_band->setText(qs(labels.main));
    m_subBand->setText(qs(labels.sub));
    findChild<QCheckBox*>(qs(checks::Receive_Enabled.control))->setChecked(loadCheck(st.Mem_Data, checks::Receive_Enabled));
}

void Form_type::showLabels(int choice) {
    auto labels = modelLabels(m_ctx.state, choice);
    m_band->setText(qs(labels.main));
    m_subBand->setText(qs(labels.sub));
}

// The model is confirmed in the state before committed() and modelConfirmed() run, so both already
// see the new model. The window then closes.
void Form_type::confirm() {
    auto& st = m_ctx.state;
    confirmModel(st, m_type->currentIndex());
    m_ctx.committed();
    m_ctx.modelConfirmed();
    closeWindow();
}

}  // namespace rm7b
