#pragma once
// The place kept for a scenario editor: an empty page. The main menu's scenario button
// says the scenario system is not there yet, so the page is never shown.
#include <QWidget>

#include "ui/EditorPages.h"

class ScenarioEditor : public QWidget {
    Q_OBJECT
public:
    ScenarioEditor(const EditorPages& pages, QWidget* parent);
};
