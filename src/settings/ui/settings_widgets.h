#pragma once
// Small pieces the settings windows share: drop-down lists filled from the
// choice table, text rules that hold for typed and pasted text alike, and
// the leaving event of a text field.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>
#include <functional>
#include <string_view>

#include "settings/choice_fields.h"

class QGridLayout;

namespace rm7b {

// A drop-down list that only picks from its list: typed characters are
// discarded (arrow keys and the popup still pick).
QComboBox* pickOnlyCombo(QWidget* parent, const char* name);
// Refills the list in the language given, keeping no selection.
void fillChoices(QComboBox* box, const Choice_Field& f, bool chinese);

// A label that names `buddy` for screen readers, placed in a form row.
QLabel* buddyLabel(QWidget* parent, const char* name, QWidget* buddy);
// Gives every labelled control its label's text as accessible name (a drop-
// down list would otherwise be read by its current entry). Run after the
// captions are set.
void nameBuddies(QWidget* root);
void addRow(QGridLayout* grid, int row, QLabel* label, QWidget* field, QWidget* extra = nullptr);

// Accepts a text when the rule allows it, whatever way it got in; with
// `upper`, letters are turned into upper case first.
class Rule_Validator : public QValidator {
public:
    Rule_Validator(std::function<bool(std::string_view)> allowed, bool upper, QObject* parent)
        : QValidator(parent), m_allowed(std::move(allowed)), m_upper(upper) {}
    State validate(QString& input, int& pos) const override;

private:
    std::function<bool(std::string_view)> m_allowed;
    bool m_upper;
};

// Runs `left` when the input focus leaves `field` for another control of the
// program (not when another application, a popup or a message box takes it,
// and not while `quiet` says so). It runs once the focus has moved, so the
// rule may show a message and give the focus back.
void onLeave(QLineEdit* field, std::function<void()> left, std::function<bool()> quiet);

// Gives the focus back to `w`; `quiet` is true meanwhile, so the field the
// focus is taken from does not run its own leaving rule.
void refocus(QWidget* w, bool* quiet);

}  // namespace rm7b
