#pragma once
// What the settings editor's tests share: the offscreen application, a record of the
// boxes shown (answered from a queue), a game folder in a temporary folder, and
// screenshots into the tests' folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <ostream>
#include <vector>

#include "GameFolders.h"
#include "Messages.h"

class QWidget;

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// Makes the application once, on the offscreen platform.
void ensureApplication();

struct ShownBox {
    messages::Kind kind;
    QString title, text;
};

// Records every box while it lives; questions take the queued answers, then No.
class BoxRecorder {
public:
    BoxRecorder();
    ~BoxRecorder();
    std::vector<ShownBox> boxes;
    std::deque<QMessageBox::StandardButton> answers;
    QStringList titles() const;
};

void writeText(const QString& path, const QByteArray& text);
QByteArray readText(const QString& path);

// A game folder: media/, Veltrano/Settings, localization/ with English.xml.
class GameFolderFixture {
public:
    GameFolderFixture();
    GameFolders folders;
    QString path(const QString& relative) const { return folders.root + relative; }
    QTemporaryDir tmp;
};

// Saves the widget's picture as <name>.png in the tests' working folder.
void saveScreenshot(QWidget* widget, const QString& name);
