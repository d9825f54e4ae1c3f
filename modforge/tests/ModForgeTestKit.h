#pragma once
// What the walks through the tool's pages share: the offscreen application, dialogs
// answered from a queue, widgets found by name, and input given to a form the way an
// author gives it (typing, picking, ticking and clicking on the widget itself).
#include <gtest/gtest.h>

#include <QStringList>
#include <QVariant>

#include <functional>
#include <ostream>

#include "ui/Dialogs.h"

class QListWidget;
class QTabWidget;
class QTableWidget;
class QWidget;

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace walk {

// Makes the application once, on the offscreen platform.
void ensureApplication();

// Answers file dialogs from a queue (cancelled when it is empty), answers questions with
// `yes`, and keeps every message shown as "title: text".
struct ScriptedDialogs : Dialogs {
    QStringList answers, messages, captions;
    bool yes = true;
    QString next(const QString& caption);
    QString openFile(QWidget*, const QString& caption, const QString&) override { return next(caption); }
    QString saveFile(QWidget*, const QString& caption, const QString&) override { return next(caption); }
    QString folder(QWidget*, const QString& caption) override { return next(caption); }
    void critical(QWidget*, const QString& t, const QString& s) override { messages << t + ": " + s; }
    void information(QWidget*, const QString& t, const QString& s) override { messages << t + ": " + s; }
    void warning(QWidget*, const QString& t, const QString& s) override { messages << t + ": " + s; }
    bool ask(QWidget*, const QString& t, const QString& s) override;
    void openUrl(const QUrl&) override {}
};

// The widget of that name under owner; a test failure when there is none.
QWidget* widget(QWidget* owner, const QString& name);
template <class W>
W* child(QWidget* owner, const QString& name) {
    W* w = qobject_cast<W*>(widget(owner, name));
    EXPECT_NE(w, nullptr) << name.toStdString() << " is not of the expected kind";
    return w;
}

// Clicks a button with the mouse.
void click(QWidget* owner, const QString& button);
// Gives a field its value as an author does: a line edit or spin box is typed into and
// left with Return, an editable combo gets its text, any other combo has the item of that
// text (or index) picked, a check box or radio button is clicked until it shows the value,
// a text box gets the text. A field that does not end up showing the value fails the test.
void enter(QWidget* owner, const QString& name, const QVariant& value);
// Clicks the tab of that page on its tab bar.
void showTab(QTabWidget* tabs, const QString& page);
// Clicks the tabs that show the widget, the outermost first.
void showTabOf(QWidget* widget);
// Clicks a table cell with the mouse, as an author picks a row.
void clickCell(QTableWidget* table, int row, int column = 0);
// The first row whose cell in that column shows the text; -1 when none does.
int rowWith(QTableWidget* table, int column, const QString& text);
// Clicks the list item of that text; false when the list has none.
bool clickItem(QListWidget* list, const QString& text);

// Saves a picture of the widget as modforge_walk_<name>.png in the tests' folder.
void screenshot(QWidget* widget, const QString& name);

}  // namespace walk
