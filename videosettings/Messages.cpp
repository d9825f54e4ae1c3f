/*
 * Shows a message box, or hands the message to an installed handler whose answer stands in for the
 * button press, and formats parse errors.
 */
#include "Messages.h"

namespace messages {

namespace {
Handler& handler() {
    // Created on first use, so setHandler works even during static initialisation.
    static Handler h;
    return h;
}
}  // namespace

QMessageBox::StandardButton show(Kind kind, QWidget* parent, const QString& title, const QString& text,
                                 QMessageBox::StandardButtons buttons) {
    // The handler gets neither parent nor buttons, so it must itself return an answer the caller
    // can use.
    if (handler()) return handler()(kind, title, text);
    QMessageBox::Icon icon = kind == Kind::Critical      ? QMessageBox::Critical
                             : kind == Kind::Information ? QMessageBox::Information
                             : kind == Kind::Question    ? QMessageBox::Question
                                                         : QMessageBox::Warning;
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(QMessageBox::NoButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void setHandler(Handler h) { handler() = std::move(h); }

QString parseErrorText(const QString& message, int line, int column) {
    return QString("Error Message: %1\nLine: %2\nColumn: %3").arg(message).arg(line).arg(column);
}

}  // namespace messages
