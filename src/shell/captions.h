#pragma once
// Captions from a window's catalogue, and the row of buttons most windows end with.

#include <QString>
#include <initializer_list>
#include <span>

#include "image/texts.h"

class QHBoxLayout;
class QWidget;

namespace rm7b {

// A right-aligned row of push buttons with these objectNames (captions come
// from the window's catalogue).
QHBoxLayout* buttonRow(QWidget* parent, std::initializer_list<const char*> names);

// Sets a control's caption (button, check box, label, group box, window) and
// its accessible name.
void setCaption(QWidget* w, const QString& text);
// Applies the rows of a catalogue to the children of `root` named by each
// row's control ("window" is the window caption); rows naming no child are
// skipped, so a catalogue may also hold messages.
void applyCaptions(QWidget* root, std::span<const Text_Row> rows, bool chinese);

// A label's text as the name of the box it labels: without its closing colon
// (":" or the full-width "：").
QString labelName(const QString& labelText);

}  // namespace rm7b
