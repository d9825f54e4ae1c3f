#include "ui/PendingEditor.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PendingEditor::PendingEditor(const EditorPages&, QWidget* page, const QString& title) : QWidget(page) {
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(title, this);
    QFont font = heading->font();
    font.setPointSize(16);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);
    auto* note = new QLabel(QStringLiteral("This editor is not part of this version of Veltrano ModForge."), this);
    note->setAlignment(Qt::AlignCenter);
    auto* back = new QPushButton(QStringLiteral("Back To Main Menu"), this);
    back->setObjectName(QStringLiteral("button_returnToMain"));
    back->setMinimumHeight(50);
    connect(back, &QPushButton::clicked, page, &QWidget::lower);
    layout->addStretch();
    layout->addWidget(heading);
    layout->addWidget(note);
    layout->addWidget(back, 0, Qt::AlignHCenter);
    layout->addStretch();
}
