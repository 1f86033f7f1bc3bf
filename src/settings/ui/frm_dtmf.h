#pragma once
// The DTMF window: first-digit delay, digit interval and duration, side tone.
// Every change goes into the image at once; activation reloads from it.

#include "shell/child_window.h"

namespace rm7b {

class frm_dtmf : public Child_Window {
    Q_OBJECT
public:
    explicit frm_dtmf(App_Context& ctx);
    void load() override;
    void activated() override { loadFromImage(); }
    void loadFromImage();
};

}  // namespace rm7b
