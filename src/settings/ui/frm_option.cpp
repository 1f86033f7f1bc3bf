/*
 * Builds the optional-features window from six group boxes in three columns and keeps every
 * control in step with the image in m_ctx.state. The build functions create the controls and wire
 * their handlers. fillLists fills the lists, and loadFromImage sets every control from the view
 * returned by loadOption. m_loading stays set during that reload, so handlers that test it do not
 * write back what is only being shown. m_quiet holds off the leave handlers while a field is
 * refocused or the window unloads. The RX, offset and range leave handlers run a rule function,
 * show its message and then reload the whole window from the image.
 */
#include "settings/ui/frm_option.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <numeric>

#include "image/numbers.h"
#include "image/tones.h"
#include "settings/option_view.h"
#include "settings/settings_texts.h"
#include "settings/ui/settings_widgets.h"
#include "shell/app_context.h"
#include "shell/captions.h"

namespace rm7b {

namespace {
// Creates a group box with an object name. Names are how combo() and findChild later find
// controls.
QGroupBox* group(QWidget* parent, const char* name) {
    auto* g = new QGroupBox(parent);
    g->setObjectName(name);
    return g;
}

QLineEdit* lineEdit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

QCheckBox* checkBox(QWidget* parent, std::string_view name) {
    auto* c = new QCheckBox(parent);
    c->setObjectName(qs(name));
    return c;
}

// Copies a field's text as std::string for the rule functions.
std::string str(const QLineEdit* e) { return e->text().toStdString(); }
}  // namespace

frm_option::frm_option(App_Context& ctx) : Child_Window(ctx, Window_Id::Option) {
    auto* frame1 = group(this, "Frame1");
    auto* scan = group(this, "Frame_Scan");
    auto* frame2 = group(this, "Frame2");
    auto* vfo = group(this, "Frame_vfo");
    auto* mode = group(this, "Frame_mode");
    auto* range = group(this, "Frame_Freq_range");
    // All child controls exist once these two calls return. The layouts below only arrange the
    // group boxes.
    buildGeneral(frame1, scan, frame2);
    buildVfo(vfo, mode, range);

    auto* middle = new QVBoxLayout;
    middle->addWidget(scan);
    middle->addWidget(frame2);
    middle->addWidget(mode);
    middle->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(vfo);
    right->addWidget(range);
    right->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(frame1);
    left->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(middle, 1);
    columns->addLayout(right, 1);

    auto* frame5 = new QWidget(this);
    frame5->setObjectName("Frame5");
    auto* buttons = buttonRow(frame5, {"Command_close", "Command_help"});
    buttons->setContentsMargins(0, 0, 0, 0);
    frame5->setLayout(buttons);
    // buttonRow put the buttons under frame5, so the Close button is looked up there.
    connect(frame5->findChild<QPushButton*>("Command_close"), &QPushButton::clicked, this, &Child_Window::closeWindow);
    // Help opens the manual at this window (the registry connects it).

    auto* v = new QVBoxLayout(this);
    v->addLayout(columns, 1);
    v->addWidget(frame5);
}

// Finds a list by the field's control name. findChild returns null when no child has that name.
QComboBox* frm_option::combo(const Choice_Field& f) const { return findChild<QComboBox*>(qs(f.control)); }

void frm_option::buildGeneral(QWidget* frame1, QWidget* scan, QWidget* frame2) {
    auto& img = m_ctx.state.Mem_Data;
    // Adds a pick-only list with its label on the given row. A user pick is ignored during a
    // reload; otherwise the index goes to the image and counts as a step.
    auto plain = [&](QWidget* parent, QGridLayout* grid, int row, const Choice_Field& f) {
        auto* box = pickOnlyCombo(parent, f.control.data());
        addRow(grid, row, buddyLabel(parent, f.label.data(), box), box);
        connect(box, &QComboBox::activated, this, [this, &img, &f](int i) {
            if (m_loading) return;
            changeChoice(img, f, i);
            m_ctx.committed();
        });
    };

    auto* g1 = new QGridLayout(frame1);
    int row = 0;
    for (const auto* f : {&choices::Tot, &choices::Squelch, &choices::Vox, &choices::Backlight, &choices::Display,
                          &choices::Ptt_Id})
        plain(frame1, g1, row++, *f);
    m_dtmf = lineEdit(frame1, "Text_DTMF_Code");
    m_dtmf->setMaxLength(8);
    // The validator accepts text only when filterDtmfCode leaves it unchanged, so any character
    // the filter would drop is refused. With setMaxLength, the code is at most 8 characters.
    m_dtmf->setValidator(new Rule_Validator([](std::string_view t) { return filterDtmfCode(t) == t; }, true, m_dtmf));
    addRow(g1, row++, buddyLabel(frame1, "Label_dtmf_Code", m_dtmf), m_dtmf);
    connect(m_dtmf, &QLineEdit::textChanged, this, [this, &img](const QString& t) {
        if (!m_loading) storeDtmfCode(img, t.toStdString());
    });
    // Stored as it is typed; the code as the box is left is one step.
    connect(m_dtmf, &QLineEdit::editingFinished, this, [this] { m_ctx.committed(); });
    plain(frame1, g1, row++, choices::Pf3);

    auto* gs = new QGridLayout(scan);
    plain(scan, gs, 0, choices::Scan);
    m_pri = checkBox(scan, "Check_Pri");
    gs->addWidget(m_pri, 1, 0, 1, 2);
    m_priCh = pickOnlyCombo(scan, "Combo_Pri_ch");
    addRow(gs, 2, buddyLabel(scan, "Label_Pri_CH", m_priCh), m_priCh);
    connect(m_pri, &QCheckBox::clicked, this, &frm_option::priorityClicked);
    // A negative index means nothing is chosen. The entry's text is read as a number, so the
    // channel itself is passed, not its position: picking the entry "12" passes 12.
    connect(m_priCh, &QComboBox::activated, this, [this, &img](int i) {
        if (m_loading || i < 0) return;
        pickPriorityChannel(img, m_priCh->itemText(i).toInt());
        m_ctx.committed();
    });

    auto* g2 = new QGridLayout(frame2);
    int n = 0;
    for (const auto* f : checks::Option_Checks) {
        auto* c = checkBox(frame2, f->control);
        // Two boxes per row: n 0 goes to (0,0), n 1 to (0,1), n 2 to (1,0).
        g2->addWidget(c, n / 2, n % 2);
        ++n;
        // There is no m_loading test because QCheckBox::clicked is emitted only by user clicks,
        // never by setChecked during a reload.
        connect(c, &QCheckBox::clicked, this, [this, &img, f](bool on) {
            changeCheck(img, *f, on);
            m_ctx.committed();
        });
    }
}

void frm_option::buildVfo(QWidget* vfo, QWidget* mode, QWidget* range) {
    auto& st = m_ctx.state;
    auto* g = new QGridLayout(vfo);
    int row = 0;

    m_rx = lineEdit(vfo, "Text_RX_Freq");
    m_rx->setValidator(new Rule_Validator([](std::string_view t) { return freqTextAllowed(t, Rx_Max_Len); }, false, m_rx));
    addRow(g, row++, buddyLabel(vfo, "Label_RX_freq", m_rx), m_rx);
    // Runs on every text change, except during a reload. A message from rxTextChanged empties the
    // field. refocus receives m_quiet, which keeps rxLeft from firing while the focus goes back.
    connect(m_rx, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (m_loading) return;
        if (auto m = rxTextChanged(t.toStdString())) {
            m_ctx.warn(m, this);
            m_rx->clear();
            refocus(m_rx, &m_quiet);
        }
    });
    // The third argument suppresses rxLeft while quiet or loading. The same predicate guards the
    // offset and range fields.
    onLeave(m_rx, [this] { rxLeft(); }, [this] { return m_quiet || m_loading; });

    // Puts a tone list and its inversion box on one row. A pick stores the tone through changeTone
    // and copies the returned inversion flag into the box.
    auto tone = [&](const char* name, const char* label, const char* inv, QComboBox*& box, QCheckBox*& check,
                    const Tone_Field& f) {
        box = pickOnlyCombo(vfo, name);
        check = checkBox(vfo, inv);
        addRow(g, row++, buddyLabel(vfo, label, box), box, check);
        connect(box, &QComboBox::activated, this, [this, &st, &f, check](int i) {
            if (m_loading) return;
            check->setChecked(changeTone(st.Mem_Data, f, i).inverted);
            m_ctx.committed();
        });
    };
    // Decode pairs with the DNI box and Encode with the ENI box.
    tone("Combo_Decode", "Label_Decode", "Check_DNI", m_decode, m_dni, tones::Decode);
    tone("Combo_Encode", "Label_Encode", "Check_ENI", m_encode, m_eni, tones::Encode);

    auto plain = [&](const Choice_Field& f) {
        auto* box = pickOnlyCombo(vfo, f.control.data());
        addRow(g, row++, buddyLabel(vfo, f.label.data(), box), box);
        connect(box, &QComboBox::activated, this, [this, &st, &f](int i) {
            if (m_loading) return;
            changeChoice(st.Mem_Data, f, i);
            m_ctx.committed();
        });
    };
    plain(choices::Step);

    // The shift direction is the one list that may be searched by typing.
    auto* shift = new QComboBox(vfo);
    shift->setObjectName(qs(choices::Shift.control));
    addRow(g, row++, buddyLabel(vfo, choices::Shift.label.data(), shift), shift);
    connect(shift, &QComboBox::activated, this, &frm_option::shiftPicked);

    m_offset = lineEdit(vfo, "Text_Offset_Freq");
    m_offset->setValidator(
        new Rule_Validator([](std::string_view t) { return freqTextAllowed(t, Offset_Max_Len); }, false, m_offset));
    addRow(g, row++, buddyLabel(vfo, "Label_offset", m_offset), m_offset);
    // The offset rule runs on each keystroke, through offsetChanged, and again when the field is
    // left.
    connect(m_offset, &QLineEdit::textChanged, this, [this] {
        if (!m_loading) offsetChanged();
    });
    onLeave(m_offset, [this] { offsetLeft(); }, [this] { return m_quiet || m_loading; });

    plain(choices::Bandwidth);
    plain(choices::Power);

    // TX is read-only and takes no focus; only rule results and reloads write it.
    m_tx = lineEdit(vfo, "Text_TX_Freq");
    m_tx->setReadOnly(true);
    m_tx->setFocusPolicy(Qt::NoFocus);
    addRow(g, row++, buddyLabel(vfo, "Label_TX_freq", m_tx), m_tx);

    auto* gm = new QVBoxLayout(mode);
    m_freqMode = new QRadioButton(mode);
    m_freqMode->setObjectName("Option_freq");
    m_channMode = new QRadioButton(mode);
    m_channMode->setObjectName("Option_chann");
    m_onlyChann = checkBox(mode, "Check_Only_Chann");
    gm->addWidget(m_freqMode);
    gm->addWidget(m_channMode);
    gm->addWidget(m_onlyChann);
    connect(m_freqMode, &QRadioButton::clicked, this, [this, &st] {
        setChannelMode(st.Mem_Data, false);
        m_ctx.committed();
    });
    connect(m_channMode, &QRadioButton::clicked, this, [this, &st] {
        setChannelMode(st.Mem_Data, true);
        m_ctx.committed();
    });
    connect(m_onlyChann, &QCheckBox::clicked, this, [this, &st](bool on) {
        // The state decides the mode: the returned view picks which radio button is checked and
        // whether both buttons are enabled.
        auto v = setOnlyChannel(st.Mem_Data, on);
        (v.channelMode ? m_channMode : m_freqMode)->setChecked(true);
        m_channMode->setEnabled(v.buttonsEnabled);
        m_freqMode->setEnabled(v.buttonsEnabled);
        m_ctx.committed();
    });

    auto* gr = new QHBoxLayout(range);
    m_lower = lineEdit(range, "Text_pvfo_d0");
    m_upper = lineEdit(range, "Text_pvfo_d1");
    // Both limit fields share one validator rule and a 70-pixel width.
    for (auto* e : {m_lower, m_upper}) {
        e->setValidator(new Rule_Validator(limitTextAllowed, false, e));
        e->setMaximumWidth(70);
    }
    gr->addWidget(buddyLabel(range, "Label_pvfo_d0", m_lower));
    gr->addWidget(m_lower);
    gr->addWidget(buddyLabel(range, "Label_pvfo_d1", m_upper));
    gr->addWidget(m_upper);
    auto* mhz = new QLabel(range);
    mhz->setObjectName("Label_MHZ");
    gr->addWidget(mhz);
    gr->addStretch();
    // true selects the lower-limit rule, false the upper.
    onLeave(m_lower, [this] { rangeLeft(true); }, [this] { return m_quiet || m_loading; });
    onLeave(m_upper, [this] { rangeLeft(false); }, [this] { return m_quiet || m_loading; });
}

void frm_option::fillLists() {
    bool zh = m_ctx.zh();
    for (const auto* f : choices::Option_General) fillChoices(combo(*f), *f, zh);
    for (const auto* f : choices::Option_Vfo) fillChoices(combo(*f), *f, zh);
    QStringList tones;
    for (const auto& t : toneChoices(zh)) tones << qs(t);
    for (auto* box : {m_decode, m_encode}) {
        box->clear();
        box->addItems(tones);
    }
    // Holds every channel number from First_Channel to Last_Channel in order. For example, bounds
    // 1 and 128 give 128 entries, "1" to "128". Index -1 leaves none chosen.
    std::vector<int> all(Rec::Last_Channel - Rec::First_Channel + 1);
    std::iota(all.begin(), all.end(), Rec::First_Channel);
    fillChannels(all, -1);
}

void frm_option::load() {
    applyCaptions(this, settings_texts::Option, m_ctx.zh());
    nameBuddies(this);
    fillLists();
    QSize in = innerSize();
    // Worked through for an inner size of 1040 by 630: w is 1000, h is 500, x is 20 minus 100
    // twips in pixels, and y is 130/100, which is 1.
    int w = static_cast<int>(in.width() / 1.04), h = static_cast<int>(in.height() / 1.26);
    place(w, h, (in.width() - w) / 2 - twipsToPx(100), (in.height() - h) / 100);
    loadFromImage();
}

void frm_option::loadFromImage() {
    // Set before any control changes, so the textChanged and activated handlers ignore the values
    // being shown.
    m_loading = true;
    auto v = loadOption(m_ctx.state);
    m_lower->setText(QString::number(v.lower));
    m_upper->setText(QString::number(v.upper));
    for (const auto& [f, index] : v.choices) combo(*f)->setCurrentIndex(index);
    for (const auto& [f, on] : v.checks) findChild<QCheckBox*>(qs(f->control))->setChecked(on);
    m_dtmf->setText(qs(v.dtmfCode));

    (v.mode.channelMode ? m_channMode : m_freqMode)->setChecked(true);
    m_onlyChann->setChecked(v.mode.onlyChannel);
    m_channMode->setEnabled(v.mode.buttonsEnabled);
    m_freqMode->setEnabled(v.mode.buttonsEnabled);

    m_pri->setChecked(v.priority.checked);
    m_priCh->setEnabled(v.priority.listEnabled);
    // The priority list is refilled only when priority scan is on. Otherwise it keeps its previous
    // entries, with the enabled state taken from the view.
    if (v.priority.checked) fillChannels(v.priority.channels, v.priority.selected);

    m_rx->setText(qs(v.rxText));
    m_offset->setText(qs(v.offsetText));
    m_tx->setText(qs(v.txText));
    m_decode->setCurrentIndex(v.decode.index);
    m_dni->setChecked(v.decode.inverted);
    m_encode->setCurrentIndex(v.encode.index);
    m_eni->setChecked(v.encode.inverted);
    m_loading = false;
    // The offset message appears only after the flag is cleared and every control is filled.
    m_ctx.warn(v.offset.message, this);
}

void frm_option::priorityClicked(bool checked) {
    // setPriorityScan may refuse the click, so the box shows the returned state rather than the
    // clicked one.
    auto v = setPriorityScan(m_ctx.state.Mem_Data, checked);
    m_pri->setChecked(v.checked);
    m_priCh->setEnabled(v.listEnabled);
    if (v.checked) fillChannels(v.channels, v.selected);
    m_ctx.committed();
}

void frm_option::fillChannels(const std::vector<int>& channels, int selected) {
    QStringList numbers;
    for (int n : channels) numbers << QString::number(n);
    m_priCh->clear();
    m_priCh->addItems(numbers);  // at once: one by one costs a signal round each
    m_priCh->setCurrentIndex(selected);
}

// The shift rule takes the RX and offset texts as typed. Its shift index and TX text are shown
// before the full reload and the committed step.
void frm_option::shiftPicked(int index) {
    if (m_loading) return;
    auto r = changeShift(m_ctx.state, index, str(m_rx), str(m_offset));
    m_ctx.warn(r.message, this);
    combo(choices::Shift)->setCurrentIndex(r.shift);
    m_tx->setText(qs(r.txText));
    loadFromImage();
    m_ctx.committed();
}

void frm_option::rxLeft() {
    auto r = leaveRx(m_ctx.state, str(m_rx));
    // A rejected RX text is cleared and refocused with no reload and no committed step.
    if (!r.accepted) {
        m_ctx.warn(r.message, this);
        m_rx->clear();
        refocus(m_rx, &m_quiet);
        return;
    }
    // An accepted RX frequency puts the shift list back to entry 0 before the reload.
    combo(choices::Shift)->setCurrentIndex(0);
    m_tx->setText(qs(r.txText));
    loadFromImage();
    m_ctx.committed();
}

// Each optional part of an offset result acts on its own: message, TX text, shift reset and
// clearing the field.
void frm_option::applyOffset(const Offset_Result& r) {
    m_ctx.warn(r.message, this);
    if (r.txText) m_tx->setText(qs(*r.txText));
    if (r.shiftOff) combo(choices::Shift)->setCurrentIndex(0);
    if (r.clearText) m_offset->clear();
}

void frm_option::offsetChanged() {
    // Clamped at 0, so a list with nothing chosen (-1) is passed as entry 0.
    int shift = std::max(0, combo(choices::Shift)->currentIndex());
    // Qualified with rm7b:: so the call reaches the free rule function, not this member of the
    // same name.
    applyOffset(rm7b::offsetChanged(m_ctx.state, str(m_offset), str(m_rx), shift));
}

void frm_option::offsetLeft() {
    int shift = std::max(0, combo(choices::Shift)->currentIndex());
    auto r = leaveOffset(m_ctx.state, str(m_offset), str(m_rx), shift);
    applyOffset(r);
    // When the rule clears the text, the window is not reloaded, so the emptied field is not
    // refilled from the image.
    if (!r.clearText) loadFromImage();
    m_ctx.committed();
}

void frm_option::rangeLeft(bool lower) {
    auto& st = m_ctx.state;
    // Both rules get both texts, so each limit can be checked against the other.
    auto r = lower ? leaveLower(st, str(m_lower), str(m_upper)) : leaveUpper(st, str(m_lower), str(m_upper));
    m_ctx.warn(r.limitMessage, this);
    // A corrected value replaces the field's text, and the focus goes back to that field while
    // m_quiet holds off its leave handler.
    if (r.corrected) {
        QLineEdit* field = lower ? m_lower : m_upper;
        field->setText(qs(*r.corrected));
        refocus(field, &m_quiet);
    }
    loadFromImage();
    // A second check reads the image after the reload, and any non-empty text is shown with the
    // Prompt title. A committed step follows in every case.
    auto check = rangeCheckMessage(st.Mem_Data, m_ctx.zh());
    if (!check.empty()) m_ctx.warnText(qs(check), Title::Prompt, this);
    m_ctx.committed();
}

}  // namespace rm7b
