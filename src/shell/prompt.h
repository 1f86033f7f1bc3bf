#pragma once
// One service shows every message box: warning icon, one OK button, the title
// of the current language. Tests install a RecordingPrompt so no modal loop
// blocks and the exact texts can be asserted. A warning may carry a detail
// text shown under the message (the cause of a port failure).

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace rm7b {

class Prompt {
public:
    virtual ~Prompt() = default;
    virtual void warning(QWidget* parent, const QString& title, const QString& text,
                         const QString& detail = QString()) = 0;
    // A question box with a Yes and a No button, captioned `yes` and `no`;
    // true when the answer is yes (Escape and closing the box say no).
    virtual bool question(QWidget* parent, const QString& title, const QString& text, const QString& yes,
                          const QString& no) = 0;
};

class Message_Box_Prompt : public Prompt {
public:
    void warning(QWidget* parent, const QString& title, const QString& text,
                 const QString& detail = QString()) override;
    bool question(QWidget* parent, const QString& title, const QString& text, const QString& yes,
                  const QString& no) override;
};

class Recording_Prompt : public Prompt {
public:
    struct Shown {
        QString title;
        QString text;
        QString detail;
    };
    void warning(QWidget*, const QString& title, const QString& text, const QString& detail = QString()) override {
        shown.push_back({title, text, detail});
    }
    // A question is recorded like a warning and answered with `answer`.
    bool question(QWidget*, const QString& title, const QString& text, const QString&, const QString&) override {
        shown.push_back({title, text, {}});
        return answer;
    }
    bool answer = true;
    QStringList texts() const {
        QStringList out;
        for (const auto& s : shown) out << s.text;
        return out;
    }
    QString last() const { return shown.empty() ? QString() : shown.back().text; }
    QString lastDetail() const { return shown.empty() ? QString() : shown.back().detail; }
    void clear() { shown.clear(); }
    std::vector<Shown> shown;
};

}  // namespace rm7b
