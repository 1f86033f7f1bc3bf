/*
 * Builds the started program the window tests drive, and the input helpers they share. The
 * constructor hands a recording prompt and a scripted file chooser to the context, keeping plain
 * pointers to them, registers the windows and runs the main window's start-up. The destructor
 * closes the main window and lets pending events run.
 */
#include "ui_fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QRadioButton>

namespace rm7b::test {

Started_Program::Started_Program() {
    auto p = std::make_unique<Recording_Prompt>();
    prompt = p.get();
    ctx.setPrompt(std::move(p));
    auto chooser = std::make_unique<Scripted_File_Chooser>();
    files = chooser.get();
    ctx.setFileChooser(std::move(chooser));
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

void retype(QLineEdit* e, const QString& text) {
    if (!e) qFatal("typing into a text box that is not there");
    e->setFocus(Qt::MouseFocusReason);
    // Ctrl+A then Delete empty the box through key events, so its key rules see the change as a
    // user's would be seen.
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}

QString accessibleName(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

}  // namespace rm7b::test
