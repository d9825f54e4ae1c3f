#pragma once
// The game's text and media lists: magazine reviews, the name list, newspaper articles,
// did-you-know tips, player logos and the music list. Each is read and written here in
// the form the game reads; no widgets. Readers leave their output untouched on failure.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

#include "model/ComponentsModel.h"

// ---- Magazine reviews ----

struct ReviewEntry {
    int minVal = 0;
    int maxVal = 0;
    int localization = 0;  // 1: text is a word id
    QString text;
    QString vehicleType;   // "-1": every vehicle type
    int localizeType = 0;  // 1: vehicleType is a word id
};

struct ReviewCategory {
    const char* caption;  // the editor's tab
    const char* element;  // the file's element
    const char* stem;     // object names of the tab's widgets
    int values;           // how many values the game fills into a text ({0} to {values-1})
};

constexpr int kReviewCategoryCount = 11;
// In the editor's order, Introduction first.
extern const ReviewCategory kReviewCategories[kReviewCategoryCount];
// Category indexes in the file's order (Introductions last).
extern const int kReviewFileOrder[kReviewCategoryCount];
using ReviewLists = std::array<QVector<ReviewEntry>, kReviewCategoryCount>;

bool readReviews(const QString& fileName, ReviewLists& lists, FileProblem& problem);
QByteArray writeReviews(const ReviewLists& lists);

// Why the game's formatter could not fill text with `values` values, or empty when it can:
// braces must pair ("{{" and "}}" stand for one brace) and every placeholder is a number
// below `values`.
QString reviewPatternProblem(const QString& text, int values);

// ---- Name list ----

// Appends the lines of a text file (UTF-8, or the encoding its byte-order mark names).
bool readNameList(const QString& fileName, QStringList& names, FileProblem& problem);
// One name per line, each ended by a line feed, in UTF-8.
QByteArray writeNameList(const QStringList& names);

// ---- Newspaper articles ----

struct NewsArticleEntry {
    int localization = 0;  // 1: text is a word id
    int startYear = 0;
    int endYear = 0;
    QString text;
};

bool readNewsArticles(const QString& fileName, QVector<NewsArticleEntry>& articles, FileProblem& problem);
QByteArray writeNewsArticles(const QVector<NewsArticleEntry>& articles);

// ---- Did-you-know tips ----

// The tips of the file, in order (possibly none).
bool readTips(const QString& fileName, QStringList& tips, FileProblem& problem);
QByteArray writeTips(const QStringList& tips);

// ---- Player logos ----

using LogoList = QMap<QString, QString>;  // logo name to picture file name

// The picture kinds a logo may use, for the folder listing and the add check.
extern const char* const kLogoPictureFilters[2];
bool isLogoPicture(const QString& fileName);
// A second logo of a name replaces the first, as the list holds one per name; each such
// entry dropped is told in `merged` by its line and name.
bool readPlayerLogos(const QString& fileName, LogoList& logos, FileProblem& problem, QStringList* merged = nullptr);
// Empty when a logo's picture is not a plain file name (problem says which).
QByteArray writePlayerLogos(const LogoList& logos, QString* problem);

// ---- Music list ----

struct MusicListEntry {
    int startYear = 0;
    int endYear = 0;
    int use = 0;  // 0 playlist, 1 design studio, 2 intro, 3 game over
    QString artist;
    QString name;
    QString file;
};

using MusicList = QMap<QString, MusicListEntry>;  // keyed by musicKey

// "All States", "RnD", "Intro", or "Game Over" for any other value.
QString musicLocationCaption(int use);
QString musicKey(const QString& name, int use);
// A second track of a name and play location replaces the first, as the list holds one per
// key; each such entry dropped is told in `merged` by its line and key.
bool readMusicList(const QString& fileName, MusicList& list, FileProblem& problem, QStringList* merged = nullptr);
// Why the list can not be saved (a second design studio, intro or game-over track), or empty.
QString musicListProblem(const MusicList& list);
QByteArray writeMusicList(const MusicList& list);
