/*
 * Gives an empty page its object name, title and size.
 */
#include "ui/ScenarioEditor.h"

ScenarioEditor::ScenarioEditor(const EditorPages&, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ScenarioEditor"));
    setWindowTitle(tr("Form"));
    resize(1280, 720);
}
