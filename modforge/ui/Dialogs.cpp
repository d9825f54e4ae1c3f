/*
 * Answers the tool's questions through Qt's modal boxes and file choosers. Callers reach them
 * through Dialogs::current(), which hands out the object last given to use() or, with none set,
 * one built-in instance. A cancelled file or folder choice comes back as an empty string.
 */
#include "ui/Dialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {
// Must stay alive while it is set: current() hands it out by reference, so call use(nullptr)
// before destroying it.
Dialogs* replacement = nullptr;
}

QString Dialogs::openFile(QWidget* parent, const QString& caption, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}
QString Dialogs::saveFile(QWidget* parent, const QString& caption, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, QString(), filter);
}
QString Dialogs::folder(QWidget* parent, const QString& caption) {
    return QFileDialog::getExistingDirectory(parent, caption, QString(),
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}
void Dialogs::critical(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}
void Dialogs::information(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}
void Dialogs::warning(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}
Agreement Dialogs::agreement(const QString& text) {
    QMessageBox box;
    box.setText(text);
    QPushButton* agree = box.addButton(QStringLiteral("Agree"), QMessageBox::YesRole);
    QPushButton* disagree = box.addButton(QStringLiteral("Disagree"), QMessageBox::NoRole);
    QPushButton* read = box.addButton(QStringLiteral("Read Terms"), QMessageBox::HelpRole);
    // Ties Escape and the window's close button to Disagree, as custom buttons carry no standard
    // cancel; the last return also takes any result that is neither of the other two.
    box.setEscapeButton(disagree);
    box.exec();
    if (box.clickedButton() == agree) return Agreement::Agree;
    if (box.clickedButton() == read) return Agreement::ReadTerms;
    return Agreement::Disagree;
}
void Dialogs::openUrl(const QUrl& url) { QDesktopServices::openUrl(url); }
// No is also the default button, so pressing Enter at once answers false.
bool Dialogs::ask(QWidget* parent, const QString& title, const QString& text) {
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

Dialogs& Dialogs::current() {
    static Dialogs real;
    return replacement ? *replacement : real;
}

void Dialogs::use(Dialogs* dialogs) { replacement = dialogs; }
