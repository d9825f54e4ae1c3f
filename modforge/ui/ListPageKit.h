#pragma once
// Small pieces shared by the tool's pages: named widgets, titles, separators and buttons,
// the save-name suffix, the one way they write a file and report a failure, and boxes
// that show a stored value without changing it.
#include <QByteArray>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <QSpinBox>
#include <QString>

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
