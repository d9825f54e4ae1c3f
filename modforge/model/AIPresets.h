#pragma once
// The AI editor's quick choices: one pick fills a whole group of a rival's values.
#include <QtGlobal>

// x to the whole power n by squaring; a negative n gives the reciprocal.
double powInt(double x, int n);

struct QuickChoice {
    const char* name;
    int value;
};
extern const QuickChoice kQuickSkills[8];        // the five management skills
extern const QuickChoice kQuickDesignSkills[9];  // the six design skills
extern const QuickChoice kQuickImage[7];         // the four image values

struct QuickBehaviour {
    const char* name;
    bool generic;
    double ratings[8];  // performance, drivability, luxury, safety, fuel, power, cargo, dependability
};
extern const QuickBehaviour kQuickBehaviours[13];

struct QuickAggression {
    const char* name;
    // design, sales, build, marketing, costs, quality, price, expansion, clustering,
    // export, import
    double values[11];
};
extern const QuickAggression kQuickAggressions[8];

struct QuickFinance {
    const char* name;
    double base, rate, loansFactor;  // loansFactor 0: no loans
    int credit;                      // 0 "D" .. 9 "AAA"
};
extern const QuickFinance kQuickFinances[9];

struct Finances {
    qint64 funds = 0, loans = 0;
    int credit = 0;
};
// A company founded later starts richer: base * rate ^ (founded - 1850), truncated; the
// indebted choices owe a share of those funds. Values beyond 64 bits saturate.
Finances quickFinances(int choice, int foundingYear);
