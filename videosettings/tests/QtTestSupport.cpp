/*
 * Puts real files in a temporary game folder and stands in for the message boxes, so that tests
 * run unattended. A fixture makes the application first, because widgets cannot exist without one.
 * The recorder takes over the box handler for its own lifetime, so a test keeps one recorder at a
 * time.
 */
#include "QtTestSupport.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

void ensureApplication() {
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv, so they are static and outlive this
        // lambda.
        static int argc = 1;
        static char name[] = "videosettings_tests";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)app;
}

BoxRecorder::BoxRecorder() {
    messages::setHandler([this](messages::Kind kind, const QString& title, const QString& text) {
        boxes.push_back({kind, title, text});
        // Only a question uses up a queued answer; other boxes get Ok and leave the queue alone.
        if (kind != messages::Kind::Question) return QMessageBox::Ok;
        if (answers.empty()) return QMessageBox::No;
        auto a = answers.front();
        answers.pop_front();
        return a;
    });
}

BoxRecorder::~BoxRecorder() { messages::setHandler({}); }

QStringList BoxRecorder::titles() const {
    QStringList t;
    for (const auto& b : boxes) t << b.title;
    return t;
}

void writeText(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // This failure does not stop the test.
    if (!f.open(QIODevice::WriteOnly)) ADD_FAILURE() << "cannot write " << path.toStdString();
    f.write(text);
}

QByteArray readText(const QString& path) {
    QFile f(path);
    // A missing file and an empty one both give an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

GameFolderFixture::GameFolderFixture() {
    ensureApplication();
    folders.root = tmp.path() + "/game/";
    for (const char* sub : {"media/Mods", "media/Maps", "media/GuiSheets", "Veltrano/Settings", "Veltrano/Cache",
                            "Veltrano/SaveGames", "Veltrano/Sites", "localization"})
        QDir().mkpath(folders.root + sub);
    writeText(folders.localization() + "English.xml", "<Words language=\"en\"/>");
}

void saveScreenshot(QWidget* widget, const QString& name) {
    widget->grab().save(QDir::currentPath() + "/" + name + ".png");
}
