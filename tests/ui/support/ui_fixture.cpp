#include "ui_fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QRadioButton>

namespace rm7b::test {

Started_Program::Started_Program() {
    auto p = std::make_unique<Recording_Prompt>();
    prompt = p.get();
    ctx.setPrompt(std::move(p));
    registerAllWindows(ctx.windows);
    main = std::make_unique<MDImain>(ctx);
    main->startUp();
    QApplication::processEvents();
}

Started_Program::~Started_Program() {
    main->close();
    QApplication::processEvents();
}

void click(QWidget* w) {
    if (!w) qFatal("click on a control that is not there");
    bool box = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, box ? QPoint(8, w->height() / 2) : QPoint());
}

QString accessibleName(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

}  // namespace rm7b::test
