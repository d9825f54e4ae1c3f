#include "ui/ToolIcons.h"

#include <QAbstractButton>

QIcon toolIcon(const char* name) {
    // The pictures live in a static library: name them here so the linker keeps them.
    static const bool loaded = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)loaded;
    return QIcon(QStringLiteral(":/.png/") + QString::fromUtf8(name));
}

void setToolIcon(QAbstractButton* button, const char* name, int size) {
    button->setIcon(toolIcon(name));
    button->setIconSize(QSize(size, size));
}
