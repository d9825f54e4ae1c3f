#pragma once
// Spin boxes and combo boxes turn under the mouse wheel only while they have the keys (the
// author clicked or tabbed into them); over any other, the wheel scrolls the form it stands
// in, so scrolling down a long form never changes a value the author did not look at.
#include <QObject>

class FocusedWheel : public QObject {
public:
    // Watches every widget of the application from now on; the filter lives as long as owner.
    static void install(QObject* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FocusedWheel(QObject* owner) : QObject(owner) {}
};
