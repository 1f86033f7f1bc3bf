#pragma once
// The optional features window: general settings, scan and priority, DTMF
// code, check boxes, the VFO group, the work mode and the frequency range.
// Every change goes into the image at once; activation reloads from it.

#include "shell/child_window.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace rm7b {

struct Choice_Field;
struct Offset_Result;

class frm_option : public Child_Window {
    Q_OBJECT
public:
    explicit frm_option(App_Context& ctx);
    void load() override;
    void activated() override { loadFromImage(); }
    void unloading() override { m_quiet = true; }

    // Load-from-image: every field from the image, in the window's order.
    void loadFromImage();

private:
    QComboBox* combo(const Choice_Field& f) const;
    void buildGeneral(QWidget* frame1, QWidget* scan, QWidget* frame2);
    void buildVfo(QWidget* vfo, QWidget* mode, QWidget* range);
    void fillLists();
    void applyOffset(const Offset_Result& r);

    void shiftPicked(int index);
    void rxLeft();
    void offsetChanged();
    void offsetLeft();
    void rangeLeft(bool lower);
    void priorityClicked(bool checked);
    // The priority channel list: these channel numbers, the given one chosen.
    void fillChannels(const std::vector<int>& channels, int selected);

    QLineEdit *m_rx, *m_offset, *m_tx, *m_lower, *m_upper, *m_dtmf;
    QComboBox *m_decode, *m_encode, *m_priCh;
    QCheckBox *m_dni, *m_eni, *m_pri, *m_onlyChann;
    QRadioButton *m_freqMode, *m_channMode;
    bool m_loading = false;
    bool m_quiet = false;  // no leaving rules while set (refocusing, unloading)
};

}  // namespace rm7b
