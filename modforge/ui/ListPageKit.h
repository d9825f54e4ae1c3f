#pragma once
// Small pieces shared by the tool's pages: named widgets, titles, separators and buttons,
// the save-name suffix, the one way they write a file and report a failure, and boxes
// that show a stored value without changing it.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QByteArray>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "model/ComponentsModel.h"
#include "ui/Dialogs.h"

namespace listpage {

// Gives a new widget its object name, for the pages that look their widgets up by name.
template <class T>
T* named(T* widget, const char* object) {
    widget->setObjectName(QLatin1String(object));
    return widget;
}

// A centred title of the given size.
inline QLabel* heading(QWidget* parent, const char* object, const char* text, int points, bool bold) {
    auto* l = named(new QLabel(QString::fromLatin1(text), parent), object);
    QFont f = l->font();
    f.setPointSize(points);
    f.setBold(bold);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// A label for a file path: it takes the room the layout gives it and, when the path is
// longer, shows its start and end with "..." between (showPath puts the whole path in its
// tool tip).
class PathLabel : public QLabel {
public:
    PathLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setMinimumWidth(120);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect area = contentsRect();
        painter.drawText(area, int(alignment()), fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
    }
};

// Shows a path in a label, the whole of it also as the tool tip.
inline void showPath(QLabel* label, const QString& path) {
    label->setText(path);
    label->setToolTip(path);
}

// Every text the page shows passes through the translation function under the page's own
// context, as a Designer form's are: labels, buttons, group titles, tab captions, table
// and tree headers, combo box items and the page's title.
inline void translateTexts(QWidget* page, const char* context) {
    auto tr = [context](const QString& text) {
        return text.isEmpty() ? text : QCoreApplication::translate(context, text.toUtf8().constData());
    };
    page->setWindowTitle(tr(page->windowTitle()));
    for (QLabel* l : page->findChildren<QLabel*>()) l->setText(tr(l->text()));
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) b->setText(tr(b->text()));
    for (QGroupBox* g : page->findChildren<QGroupBox*>()) g->setTitle(tr(g->title()));
    for (QTabWidget* t : page->findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i) t->setTabText(i, tr(t->tabText(i)));
    for (QTableWidget* t : page->findChildren<QTableWidget*>())
        for (int c = 0; c < t->columnCount(); ++c)
            if (QTableWidgetItem* item = t->horizontalHeaderItem(c)) item->setText(tr(item->text()));
    for (QTreeWidget* t : page->findChildren<QTreeWidget*>())
        if (QTreeWidgetItem* header = t->headerItem())
            for (int c = 0; c < header->columnCount(); ++c) header->setText(c, tr(header->text(c)));
    for (QComboBox* c : page->findChildren<QComboBox*>()) {
        const QSignalBlocker quiet(c);
        for (int i = 0; i < c->count(); ++i) c->setItemText(i, tr(c->itemText(i)));
    }
}

// A sunken separator line.
inline QFrame* rule(QWidget* parent, const char* object, bool vertical = false) {
    auto* f = named(new QFrame(parent), object);
    f->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

inline QPushButton* button(QWidget* parent, const char* object, const QString& caption, int minHeight = 0) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(object));
    if (minHeight > 0) b->setMinimumHeight(minHeight);
    return b;
}

// The name with the suffix appended unless it already ends with it (case-sensitive).
inline QString withSuffix(const QString& name, const char* suffix) {
    return name.endsWith(QLatin1String(suffix)) ? name : name + QLatin1String(suffix);
}

// Writes the whole file through a temporary one; a failure is told and the old file kept.
inline bool save(QWidget* parent, const QString& fileName, const QByteArray& bytes) {
    QString error;
    if (saveWholeFile(fileName, bytes, &error)) return true;
    Dialogs::current().critical(parent, QStringLiteral("Error"),
                                QStringLiteral("Can not write to %1\n%2").arg(fileName, error));
    return false;
}

inline void show(QWidget* parent, const FileProblem& problem) {
    Dialogs::current().critical(parent, problem.title, problem.text);
}

// The entries a box shows, as they fit the screen it stands on: each one entry of the box
// with its line breaks made blanks and, when the entries together would be taller than the
// screen, its middle given way to an ellipsis (a key may be thousands of characters long).
inline QStringList boxEntries(const QStringList& entries) {
    if (entries.isEmpty()) return entries;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QFontMetrics metrics(QApplication::font("QMessageBox"));
    // A box wraps its text at half the screen's width (at most 500 pixels) beside its icon; its
    // title, margins and button take about 200 pixels of the height, its heading and count four
    // lines. Wrapping at words leaves part of each line empty.
    const int lineWidth = std::max(160, std::min(area.width() / 2, 500) - 120);
    const int freeLines = (area.height() - 200) / std::max(1, metrics.lineSpacing()) - 4;
    const int linesEach = std::clamp(freeLines / static_cast<int>(entries.size()), 1, 6);
    const int width = linesEach == 1 ? lineWidth : linesEach * lineWidth * 3 / 4;
    static const QRegularExpression breaks(QStringLiteral("[\\r\\n\\v\\f\\x{85}\\x{2028}\\x{2029}]+"));
    QStringList shown;
    for (QString entry : entries)
        shown << metrics.elidedText(entry.replace(breaks, QStringLiteral(" ")), Qt::ElideMiddle, width);
    return shown;
}

// Tells the author which entries of an opened file the list had to merge or drop, before
// anything is saved over it; nothing when there were none.
inline void showMerged(QWidget* parent, const QStringList& merged) {
    if (merged.isEmpty()) return;
    // A box stays within a small screen: the first eight, and how many more.
    constexpr int kShown = 8;
    QString text = QStringLiteral("The list keeps one entry per key, so saving it changes the file:\n\n") +
                   boxEntries(merged.mid(0, kShown)).join(QLatin1Char('\n'));
    if (merged.size() > kShown) text += QStringLiteral("\n... and %1 more.").arg(merged.size() - kShown);
    Dialogs::current().warning(parent, QStringLiteral("Entries Merged"), text);
}

// Shows a stored value in a box, widening the box when the value lies beyond its range,
// so that storing the shown value again keeps it.
inline void showValue(QSpinBox* box, int value) {
    if (value < box->minimum()) box->setMinimum(value);
    if (value > box->maximum()) box->setMaximum(value);
    box->setValue(value);
}

// The same for a real box, which also shows as many decimals (up to six) as the value needs.
inline void showValue(QDoubleSpinBox* box, double value) {
    for (int d = box->decimals(); d < 6; ++d) {
        const double scale = std::pow(10.0, d);
        if (std::abs(std::round(value * scale) / scale - value) < 1e-12) break;
        box->setDecimals(d + 1);
    }
    if (value < box->minimum()) box->setMinimum(value);
    if (value > box->maximum()) box->setMaximum(value);
    box->setValue(value);
}

}  // namespace listpage
