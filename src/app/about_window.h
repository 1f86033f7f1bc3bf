#pragma once
#include "shell/child_window.h"

namespace rm7b {

// Product, version and maker; its system information button has no program
// to start on this system and says so.
class About_Window : public Child_Window {
    Q_OBJECT
public:
    explicit About_Window(App_Context& ctx);
    void load() override;
};

}  // namespace rm7b
