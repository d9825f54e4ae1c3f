#pragma once
// Every box the settings editor shows goes through here, so tests can read what was
// said and give the answers a player would.
#include <QMessageBox>
#include <QString>

#include <functional>

namespace messages {

enum class Kind { Critical, Information, Question, Warning };

using Handler = std::function<QMessageBox::StandardButton(Kind, const QString& title, const QString& text)>;

// Shows a modal box over parent and returns the button pressed.
QMessageBox::StandardButton show(Kind kind, QWidget* parent, const QString& title, const QString& text,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok);
// Replaces the boxes (an empty handler brings them back).
void setHandler(Handler handler);

// The text of the boxes for a file that is not well-formed.
QString parseErrorText(const QString& message, int line, int column);

}  // namespace messages
