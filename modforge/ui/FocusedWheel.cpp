#include "ui/FocusedWheel.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QWidget>

namespace {

bool turnsUnderTheWheel(QObject* o) { return qobject_cast<QAbstractSpinBox*>(o) || qobject_cast<QComboBox*>(o); }

}  // namespace

void FocusedWheel::install(QObject* owner) { qApp->installEventFilter(new FocusedWheel(owner)); }

bool FocusedWheel::eventFilter(QObject* watched, QEvent* event) {
    if (!turnsUnderTheWheel(watched)) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Their own focus policy would let the wheel give them the keys first.
    if (event->type() == QEvent::Polish && widget->focusPolicy() == Qt::WheelFocus)
        widget->setFocusPolicy(Qt::StrongFocus);
    if (event->type() == QEvent::Wheel && !widget->hasFocus()) {
        // Not taken here: the application hands it on to the widget's parents.
        event->ignore();
        return true;
    }
    return false;
}
