/*
 * Drives Qt widgets on the offscreen platform the way a person would, so that tests can walk
 * through the tool's pages. Widgets are looked up by object name, and most helpers then send a
 * real mouse or key event. Where the target is not on the screen they fall back on the widget's
 * own method or on emitting its signal, so listeners hear about it either way. Mismatches are
 * reported as gtest failures rather than thrown, and a helper that can not go on returns early.
 */
#include "ModForgeTestKit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

namespace walk {

void ensureApplication() {
    // The static is initialised once however many tests call this. The platform variable has to be
    // set before the QApplication is constructed, and argc and argv are static because Qt keeps
    // using them for as long as the application lives.
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "modforge_walk";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)app;
}

QString ScriptedDialogs::next(const QString& caption) {
    // The caption is kept even when no answer is queued, so a test can see that a dialog was
    // opened and cancelled.
    captions << caption;
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

bool ScriptedDialogs::ask(QWidget*, const QString& t, const QString& s) {
    messages << t + ": " + s;
    return yes;
}

QWidget* widget(QWidget* owner, const QString& name) {
    QWidget* w = owner->findChild<QWidget*>(name);
    // A function with a return value can not use ASSERT, so a missing widget is reported here and
    // null goes back to the caller, which has to check it.
    EXPECT_NE(w, nullptr) << "no widget " << name.toStdString();
    return w;
}

void click(QWidget* owner, const QString& button) {
    auto* b = child<QAbstractButton>(owner, button);
    if (!b) return;
    EXPECT_TRUE(b->isEnabled()) << button.toStdString() << " is not enabled";
    // A button the author can not see is clicked all the same, as the tool's own code
    // would; the mouse reaches only what is on the screen.
    if (b->isVisible())
        QTest::mouseClick(b, Qt::LeftButton);
    else
        b->click();
}

namespace {

// Types over what a line edit shows and leaves it with Return.
void type(QLineEdit* line, const QString& text) {
    line->setFocus();
    line->selectAll();
    // Typing an empty text sends no key at all and would leave the selected text standing, so
    // Delete clears it instead.
    if (text.isEmpty())
        QTest::keyClick(line, Qt::Key_Delete);
    else
        QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Return);
}

// The same for a spin box: its number (without prefix or suffix) is typed over.
void type(QAbstractSpinBox* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    // Return makes the box take over the typed text, so value() can be compared straight
    // afterwards.
    QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace

void enter(QWidget* owner, const QString& name, const QVariant& value) {
    QWidget* w = widget(owner, name);
    if (!w) return;
    const std::string field = name.toStdString();
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        type(e, value.toString());
        EXPECT_EQ(e->text(), value.toString()) << field;
    } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
        type(s, QString::number(value.toInt()));
        EXPECT_EQ(s->value(), value.toInt()) << field;
    } else if (auto* d = qobject_cast<QDoubleSpinBox*>(w)) {
        // The number is written with the box's own decimals and its locale's decimal point,
        // because the box reads typed text by that locale. With two decimals 9.5 is typed as
        // "9.50", or as "9,50" where the locale uses a comma.
        type(d, QString::number(value.toDouble(), 'f', d->decimals()).replace(QLatin1Char('.'), d->locale().decimalPoint()));
        EXPECT_NEAR(d->value(), value.toDouble(), 1e-9) << field;
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable() && value.type() == QVariant::String) {
            c->setEditText(value.toString());
            EXPECT_EQ(c->currentText(), value.toString()) << field;
            return;
        }
        // An int is taken as the index itself. Other values are searched for as text, and findText
        // gives -1 when nothing matches, which the next assertion reports.
        const int index = value.type() == QVariant::Int ? value.toInt()
                                                          : c->findText(value.toString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(index, 0) << field << " offers no " << value.toString().toStdString();
        ASSERT_LT(index, c->count()) << field;
        c->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt sends for a user's choice, so it is
        // emitted by hand for code that listens to it.
        emit c->activated(index);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        ASSERT_TRUE(b->isCheckable()) << field;
        // A click toggles, so it is sent only when the state differs. It also emits clicked, which
        // setChecked would not.
        if (b->isChecked() != value.toBool()) b->click();
        EXPECT_EQ(b->isChecked(), value.toBool()) << field;
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        t->setPlainText(value.toString());
    } else if (auto* r = qobject_cast<QTextEdit*>(w)) {
        r->setPlainText(value.toString());
    } else {
        ADD_FAILURE() << field << " is a " << w->metaObject()->className() << ", which takes no input here";
    }
}

void showTab(QTabWidget* tabs, const QString& page) {
    ASSERT_NE(tabs, nullptr);
    // An unknown page name makes indexOf return -1, so one assertion covers both a missing widget
    // and one that is no page of these tabs.
    const int index = tabs->indexOf(tabs->findChild<QWidget*>(page));
    ASSERT_GE(index, 0) << "no tab " << page.toStdString();
    QTabBar* bar = tabs->tabBar();
    if (bar->isVisible() && bar->rect().contains(bar->tabRect(index).center()))
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    else
        tabs->setCurrentIndex(index);
    EXPECT_EQ(tabs->currentIndex(), index) << page.toStdString();
}

void showTabOf(QWidget* widget) {
    std::vector<std::pair<QTabWidget*, QWidget*>> tabs;
    for (QWidget* w = widget; w && w->parentWidget(); w = w->parentWidget())
        if (auto* t = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
            t && t->indexOf(w) >= 0)
            tabs.emplace_back(t, w);
    // The walk upwards collected the innermost tabs first. They are shown in reverse, since an
    // inner tab bar can be clicked only after the outer page holding it is on the screen.
    for (auto it = tabs.rbegin(); it != tabs.rend(); ++it) {
        const int index = it->first->indexOf(it->second);
        QTabBar* bar = it->first->tabBar();
        if (bar->isVisible() && bar->rect().contains(bar->tabRect(index).center()))
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        else
            it->first->setCurrentIndex(index);
        EXPECT_EQ(it->first->currentIndex(), index);
    }
}

void clickCell(QTableWidget* table, int row, int column) {
    ASSERT_NE(table, nullptr);
    ASSERT_GE(row, 0);
    ASSERT_LT(row, table->rowCount()) << table->objectName().toStdString();
    QTableWidgetItem* item = table->item(row, column);
    // Scrolling comes before visualRect, whose result is in viewport coordinates and moves with
    // the scroll position. An empty cell has no item and is not scrolled to.
    if (item) table->scrollToItem(item);
    const QRect cell = table->visualRect(table->model()->index(row, column));
    if (table->isVisible() && table->viewport()->rect().contains(cell.center())) {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        return;
    }
    // A table on a page that is not shown: what the click would tell its listeners.
    table->setCurrentCell(row, column);
    emit table->cellClicked(row, column);
    emit table->clicked(table->model()->index(row, column));
}

int rowWith(QTableWidget* table, int column, const QString& text) {
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, column) && table->item(row, column)->text() == text) return row;
    return -1;
}

bool clickItem(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty()) return false;
    list->scrollToItem(found.first());
    const QRect place = list->visualItemRect(found.first());
    if (list->isVisible() && list->viewport()->rect().contains(place.center())) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    } else {
        list->setCurrentItem(found.first());
        emit list->itemClicked(found.first());
    }
    return true;
}

void screenshot(QWidget* widget, const QString& name) {
    widget->grab().save(QStringLiteral("modforge_walk_%1.png").arg(name));
}

}  // namespace walk
