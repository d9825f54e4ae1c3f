#include "ui/ScenarioEditor.h"

ScenarioEditor::ScenarioEditor(const EditorPages&, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ScenarioEditor"));
    setWindowTitle(QStringLiteral("Form"));
    resize(1280, 720);
}
