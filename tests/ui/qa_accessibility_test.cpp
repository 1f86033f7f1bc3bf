// Every control of every window, in both languages, carries a name a screen
// reader or a GUI robot can use: its caption, or its label's text.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QToolBar>

#include "shell/window_registry.h"
#include "image/working_state.h"
#include "ui_fixture.h"

using namespace rm7b;
using rm7b::test::Started_Program;

namespace {

bool isControl(QWidget* w) {
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) ||
           qobject_cast<QAbstractSlider*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
           qobject_cast<QAbstractItemView*>(w) || qobject_cast<QProgressBar*>(w);
}

// Parts of a compound control (a list's scroll bars, a combo box's line
// edit) are named through the control that holds them.
bool isPartOfAnother(QWidget* w, QWidget* root) {
    for (QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
        if (qobject_cast<QAbstractScrollArea*>(p) || qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p))
            return true;
    return false;
}

// "frm_chann/Combo_edit" for every visible control without a name.
QStringList unnamedControls(QWidget* root, const QString& where) {
    QStringList missing;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!isControl(w) || !w->isVisibleTo(root) || isPartOfAnother(w, root)) continue;
        if (test::accessibleName(w).trimmed().isEmpty())
            missing << where + "/" + (w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName());
    }
    return missing;
}

}  // namespace

class Qa_Accessibility_Test : public QObject {
    Q_OBJECT
private slots:
    void everyVisibleControlHasAName();
};

void Qa_Accessibility_Test::everyVisibleControlHasAName() {
    for (bool chinese : {true, false}) {
        Started_Program p;
        if (!chinese) p.main->switchLanguage(false);
        p.ctx.state.Port_Device = Virtual_Port;  // the power window connects as it opens
        QStringList missing = unnamedControls(p.main->findChild<QToolBar*>("Toolbar1"), "Toolbar1");
        for (int i = 0; i < static_cast<int>(Window_Id::Count); ++i) {
            const auto id = static_cast<Window_Id>(i);
            Child_Window* w = p.open(id);
            QVERIFY2(w, qPrintable(windowName(id)));
            QApplication::processEvents();
            missing << unnamedControls(w, windowName(id));
            p.ctx.windows.unload(id);
        }
        QVERIFY2(missing.isEmpty(), qPrintable((chinese ? "zh: " : "en: ") + missing.join(", ")));
    }
}

QTEST_MAIN(Qa_Accessibility_Test)
#include "qa_accessibility_test.moc"
