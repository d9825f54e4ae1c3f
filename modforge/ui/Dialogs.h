#pragma once
// Every question and message box of the tool goes through here, so the tests can
// answer file dialogs and read messages without a person at the screen.
#include <QString>

class QUrl;
class QWidget;

enum class Agreement { Agree, Disagree, ReadTerms };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual QString openFile(QWidget* parent, const QString& caption, const QString& filter);
    virtual QString saveFile(QWidget* parent, const QString& caption, const QString& filter);
    virtual QString folder(QWidget* parent, const QString& caption);
    virtual void critical(QWidget* parent, const QString& title, const QString& text);
    virtual void information(QWidget* parent, const QString& title, const QString& text);
    virtual void warning(QWidget* parent, const QString& title, const QString& text);
    // Yes or no; the answer "no" is the safe one.
    virtual bool ask(QWidget* parent, const QString& title, const QString& text);
    // A box without parent or title offering Agree, Disagree and Read Terms; closing it
    // disagrees.
    virtual Agreement agreement(const QString& text);
    virtual void openUrl(const QUrl& url);

    static Dialogs& current();
    // Replaces the dialogs (not owned); null restores the real ones.
    static void use(Dialogs* dialogs);
};
