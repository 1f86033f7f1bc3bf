#pragma once
// One service shows every message box: warning icon, one OK button, the title
// of the current language. Tests install a RecordingPrompt so no modal loop
// blocks and the exact texts can be asserted.

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace rm7b {

class Prompt {
public:
    virtual ~Prompt() = default;
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
};

class Message_Box_Prompt : public Prompt {
public:
    void warning(QWidget* parent, const QString& title, const QString& text) override;
};

class Recording_Prompt : public Prompt {
public:
    struct Shown {
        QString title;
        QString text;
    };
    void warning(QWidget*, const QString& title, const QString& text) override { shown.push_back({title, text}); }
    QStringList texts() const {
        QStringList out;
        for (const auto& s : shown) out << s.text;
        return out;
    }
    QString last() const { return shown.empty() ? QString() : shown.back().text; }
    void clear() { shown.clear(); }
    std::vector<Shown> shown;
};

}  // namespace rm7b
