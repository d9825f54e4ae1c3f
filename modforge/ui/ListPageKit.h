#pragma once
// Small pieces shared by the text and media list pages: their buttons, the save-name
// suffix and the one way they write a file and report a failure.
#include <QByteArray>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <cmath>
#include <QSpinBox>
#include <QString>

#include "model/ComponentsModel.h"
#include "ui/Dialogs.h"

namespace listpage {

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
