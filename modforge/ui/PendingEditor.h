#pragma once
// The page of an editor this version does not have yet: says so and leads back.
#include <QWidget>

#include "ui/EditorPages.h"

class PendingEditor : public QWidget {
    Q_OBJECT
public:
    PendingEditor(const EditorPages& pages, QWidget* page, const QString& title);
};
