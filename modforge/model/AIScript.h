#pragma once
// The AI script: the rival companies a game world starts with, as the game reads them
// when a new game is created. The value -1 leaves a value for the game to pick.
#include <QMap>
#include <QString>

#include "model/ComponentsModel.h"

struct AICompany {
    int ID = 0;
    int OwnerID = 0;
    int HQ = 0;
    int Founded = 0;
    int Death = 0;
    qint64 OnHand = 0;
    qint64 Loans = 0;
    int Credit = 0;
    QString Name;
    QString Logo;
    int skills[5] = {};  // the "Skills" attributes in file order
    int design[6] = {};  // "Design"
    int image[4] = {};   // "Image"
    int GenericDesigner = 0;
    double behaviour[19] = {};  // "Behavior" after "GenericDesigner"
};

using AICompanyList = QMap<int, AICompany>;

extern const char* const kAISkillNames[5];
extern const char* const kAIDesignNames[6];
extern const char* const kAIImageNames[4];
extern const char* const kAIBehaviourNames[19];

// Reads an AI script; on failure `companies` is untouched and `problem` says why, under the
// script's own titles.
bool readAIScript(const QString& fileName, AICompanyList& companies, FileProblem& problem);
// Writes through a temporary file renamed over the old one; refuses logo names that are
// not plain file names.
bool writeAIScript(const QString& fileName, const AICompanyList& companies, QString* error);

class AIScriptModel {
public:
    explicit AIScriptModel(const QString& fileName) { loaded_ = readAIScript(fileName, companies_, problem_); }
    AICompanyList getCompanies() const { return companies_; }
    bool isLoaded() const { return loaded_; }
    QString error() const { return problem_.text; }

private:
    AICompanyList companies_;
    bool loaded_ = false;
    FileProblem problem_;
};
