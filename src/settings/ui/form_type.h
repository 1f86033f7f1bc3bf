#pragma once
// The model dialog: which radio model is connected, the band limits that
// follow from it, and the "Receive Enabled" option bit.

#include "shell/child_window.h"

class QComboBox;
class QLabel;

namespace rm7b {

class Form_type : public Child_Window {
    Q_OBJECT
public:
    explicit Form_type(App_Context& ctx);
    void load() override;
    void imageReplaced() override { showModel(); }

private:
    // The list, the band labels and the check box from the model in force and the image.
    void showModel();
    void showLabels(int choice);
    void confirm();

    QComboBox* m_type;
    QLabel *m_band, *m_subBand;
};

}  // namespace rm7b
