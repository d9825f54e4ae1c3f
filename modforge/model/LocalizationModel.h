#pragma once
// One localisation word file (root "Localization", "word" elements with an "id"),
// read once to show word ids as their texts.
#include <QMap>
#include <QString>

#include "model/ComponentsModel.h"

class LocalizationModel {
public:
    explicit LocalizationModel(const QString& fileName);
    int getWordCount() const { return words.size(); }
    QString getWord(int id) const { return words.value(id); }
    const FileProblem& problem() const { return problem_; }

private:
    QMap<int, QString> words;
    FileProblem problem_;
};
