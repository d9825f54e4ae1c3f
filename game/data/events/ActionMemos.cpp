// Answering action memos and carrying out their results when they fall due. A memo's data
// columns are plain numbers: amounts are parsed and bound, never run as SQL. Texts are
// stored unchanged. Costs and outcomes go to the company the memo belongs to; a due result
// is marked done only together with its outcome.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/events/ActionMemoRow.h"
#include "data/events/EventSupport.h"

namespace {

// A whole amount of money as the memo stores it; false for anything else.
bool parseAmount(const std::string& text, std::int64_t& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (!end || *end != '\0') return false;
    out = value;
    return true;
}

bool parseReal(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0';
}

std::string sixDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

std::string wordOf(GameData& gd, int id) { return gd.services() ? gd.services()->getWord(id) : std::string(); }

// One MiscExpenditures row of the company; the player's also count as the month's unmarked expenses.
void bookCost(GameData& gd, int company, const char* type, std::int64_t amount, bool unmarked = true) {
    auto& st = gd.statement();
    const std::int64_t id = gd.readInt64("SELECT IFNULL(MAX(IndexID), 0) FROM MiscExpenditures", 0) + 1;
    st.Prepare("INSERT INTO MiscExpenditures (IndexID, CompanyID, CostType, Cost, Active) VALUES (?, ?, ?, ?, 1)");
    st.BindInt64(1, id);
    st.BindInt(2, company);
    st.BindString(3, type);
    st.BindInt64(4, amount);
    st.ExecuteAndFree();
    if (company == 0 && unmarked) gd.unMarkedExpenses += amount;
}

// The player's lobbying spending (or, with effect, its effect) in units of the lobbying
// cost; 0 without the player's row.
double lobbyingShare(GameData& gd, bool effect) {
    const std::int64_t spent = gd.readInt64(effect ? "SELECT EFFECT_COST_LOBBYING FROM CompanyList WHERE ID = 0"
                                                   : "SELECT COST_LOBBYING FROM CompanyList WHERE ID = 0",
                                            {}, 0);
    const double unit = gd.getLobbyingCost(0);
    return unit > 0 ? static_cast<double>(spent) / unit : 0.0;
}

// The general image alone, as court results cut it.
void imageCut(GameData& gd, int company, double factor) {
    gd.run("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = IMAGE_GLOBAL_GENERAL * ? WHERE ID = ?", {factor, company});
}

// An amount stored in a memo's data; a text that is not one rolls the outcome back.
std::int64_t amountOf(const std::string& text) {
    std::int64_t value = 0;
    if (!parseAmount(text, value)) throw std::invalid_argument("amount " + text);
    return value;
}

void changeBoardMorale(GameData& gd, int company, int change) {
    auto& st = gd.statement();
    st.Prepare("UPDATE CompanyList SET BOARD_MORAL = BOARD_MORAL + ? WHERE ID = ?");
    st.BindInt(1, change);
    st.BindInt(2, company);
    st.ExecuteAndFree();
}

void reputationCut(GameData& gd, int company, double factor) {
    auto& st = gd.statement();
    st.Prepare("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = IMAGE_GLOBAL_GENERAL * ?1, IMAGE_QUALITY = "
               "IMAGE_QUALITY * ?1, IMAGE_WORK = IMAGE_WORK * ?1, SKILL_MARKETING = SKILL_MARKETING * ?1 WHERE ID = ?2");
    st.BindDouble(1, factor);
    st.BindInt(2, company);
    st.ExecuteAndFree();
}

struct DueResult {
    std::int64_t id = 0;
    int company = 0, unit = 0, parentType = 0, choice = 0;
    std::string data[7];
    std::string resultsDesc;
};

// The outcome of a court memo: a shareholders' suit (2001), a dividend suit (5000), a
// lawsuit event of kinds 0 to 4 (9501) or a wartime claim on a factory (5010). Costs are
// booked to the memo's company; amounts are parsed from the stored data, never run.
void courtResult(GameData& gd, const DueResult& r, int month, int year) {
    auto word = [&](int id) { return wordOf(gd, id); };
    const std::string company = gd.getCompanyNameByID(r.company);
    auto lawsuitPicture = [&] { return "Lawsuit" + std::to_string(gd.random().nextIntUpTo(11) + 1) + ".jpg"; };
    auto memo = [&](int headline, const std::string& body, bool popup, int priority) {
        gd.insertMemo(3, word(headline), body, month, year, 0, "", 0, r.company, popup, priority);
    };
    auto news = [&](const std::string& headline, const std::string& body, const std::string& picture) {
        gd.addNewsItem(month, year, 1, headline, body, picture);
    };
    const auto& d = r.data;
    if (r.parentType == 2001) {
        if (r.choice == 1048) {
            imageCut(gd, r.company, 0.996);
            bookCost(gd, r.company, "Settlement", amountOf(d[1]));
        } else if (r.choice == 1047 && std::atoi(d[6].c_str()) == 1) {
            const std::int64_t damages = amountOf(d[0]);
            news(formatText(word(8079), company), formatText(word(8056), company, events::money(damages)),
                 lawsuitPicture());
            imageCut(gd, r.company, 0.99);
            bookCost(gd, r.company, "Lost Lawsuit", damages);
        } else if (r.choice == 1047) {
            bookCost(gd, r.company, "LawerFees", amountOf(d[2]));
        }
        memo(8057, r.resultsDesc, true, 3);
    } else if (r.parentType == 5000) {
        auto lockDividends = [&] {
            gd.run("UPDATE CompanyList SET DIVIDEND_PERCENTAGE = 0.25, DIVIDEND_LOCK = 1 WHERE ID = ?",
                   {std::atoi(d[4].c_str())});
        };
        if (r.choice == 5001) {
            const bool won = d[5] == "1";
            const std::int64_t damages = amountOf(d[0]);
            const std::int64_t cost = won ? amountOf(d[2]) : damages;
            news(formatText(word(8079), company), formatText(word(8056), company, events::money(damages)),
                 lawsuitPicture());
            imageCut(gd, r.company, won ? 0.98 : 0.92);
            bookCost(gd, r.company, won ? "Lawsuit Legal Fees" : "Lost Lawsuit", cost);
            lockDividends();
            memo(8057, formatText(word(won ? 8060 : 8059), d[3], events::money(cost)), true, 3);
        } else if (r.choice == 5002) {
            const std::int64_t settlement = amountOf(d[1]);
            imageCut(gd, r.company, 0.97);
            bookCost(gd, r.company, "Settled Lawsuit", settlement);
            lockDividends();
            memo(8057, formatText(word(8061), d[3], events::money(settlement)), false, 1);
        }
    } else if (r.parentType == 9501) {
        // The texts of a kind outside 0 to 4 are left out; its costs still count.
        const int kind = d[2].size() == 1 && d[2][0] >= '0' && d[2][0] <= '4' ? d[2][0] - '0' : -1;
        if (r.choice == 1655 && d[6] == "1") {
            if (kind >= 0) memo(8078, formatText(word(8085 + kind), events::money(amountOf(d[0]))), false, 1);
        } else if (r.choice == 1655) {
            const std::int64_t damages = amountOf(d[1]);
            if (kind == 0) imageCut(gd, 0, 0.97);
            if (kind >= 0) gd.insertMemo(3, word(8072), formatText(word(8073 + kind), events::money(damages)), month,
                                         year, 0, "", 0, 0, false, 3);
            if (kind == 4) imageCut(gd, 0, 0.8);
            if (kind >= 0)
                news(formatText(word(8079), company), formatText(word(8080 + kind), company, events::money(damages)),
                     lawsuitPicture());
            bookCost(gd, 0, "Lost Lawsuit", damages, false);
        } else if (r.choice == 1656) {
            const std::int64_t settlement = amountOf(d[0]);
            imageCut(gd, 0, 0.97);
            bookCost(gd, 0, "Settled Lawsuit", settlement);
            if (kind >= 0)
                gd.insertMemo(3, word(8066), formatText(word(8067 + kind), events::money(settlement)), month, year, 0,
                              "", 0, 0, false, 1);
            if (kind == 4) imageCut(gd, 0, 0.97);
        }
    } else if (r.parentType == 5010) {
        const int factory = std::atoi(d[0].c_str());
        auto factoryCity = [&] {
            int city = -1;
            for (db::Query q = gd.query("SELECT City_ID FROM FactoryInfo WHERE Factory_ID = ?", {factory}); q.next();)
                city = q.integer(0);
            return std::to_string(city);
        };
        auto warMark = [&] {
            if (year < 1939 || year > 1945) return;
            // A save from before the mark existed gets its row now.
            if (gd.readInt64("SELECT COUNT(*) FROM GameInfo WHERE GameInfo_Varible = 'VarnellAchievementLostFactory'",
                             {}, 0) == 0)
                gd.run("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('VarnellAchievementLostFactory', "
                       "'1')",
                       {});
            else
                gd.writeGameInfo("VarnellAchievementLostFactory", "1");
        };
        if (r.choice == 5011) {
            gd.run("UPDATE FactoryInfo SET Built_Cost = (Built_Cost * 1.25) / 0.1 WHERE Factory_ID = ?", {factory});
            gd.sellFactory(r.company, factoryCity());
            gd.insertMemo(3, formatText(word(5044), d[4]), formatText(word(5045), d[3], d[4],
                                                                   events::money(amountOf(d[1]))),
                          month, year, 0, "", 0, r.company, false, 0);
            warMark();
        } else if (r.choice == 5012 && d[5] == "1") {
            const std::int64_t fees = amountOf(d[2]);
            news(formatText(word(5039), company, d[4]), formatText(word(5040), d[4], company, d[3]), lawsuitPicture());
            bookCost(gd, r.company, "Lawsuit Legal Fees", fees);
            memo(5041, formatText(word(5042), d[4], d[3], events::money(fees)), true, 3);
        } else if (r.choice == 5012) {
            const std::int64_t fees = amountOf(d[2]);
            news(formatText(word(5046), company), formatText(word(5047), d[4], company, d[3]), lawsuitPicture());
            gd.run("UPDATE FactoryInfo SET Built_Cost = 0 WHERE Factory_ID = ?", {factory});
            gd.sellFactory(r.company, factoryCity());
            warMark();
            bookCost(gd, r.company, "Lawsuit Legal Fees", fees);
            memo(5041, formatText(word(5043), d[4], d[3], events::money(fees)), true, 3);
        }
    }
}

}  // namespace

ActionChoiceRecord GameData::getNewActionMemos() {
    ActionChoiceRecord memo;
    guarded("Exception Occured getNewActionMemos.\n", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT IndexID, Year, Turn, CompID, UnitID, Location, Type, DataOne, DataTwo, DataThree, DataFour, "
                   "DataFive, ChosenChoice, ChoiceOne, ChoiceOneHead, ChoiceOneDesc, ChoiceTwo, ChoiceTwoHead, "
                   "ChoiceTwoDesc, ChoiceThree, ChoiceThreeHead, ChoiceThreeDesc, ChoiceFour, ChoiceFourHead, "
                   "ChoiceFourDesc, ActionDesc, New, TurnTicker FROM ActionChoices WHERE CompID = 0 AND New = 1 "
                   "ORDER BY IndexID LIMIT 1");
        if (st.FetchRow()) {
            int c = 0;
            auto i = [&] { return st.GetColumnInt(c++); };
            auto s = [&] { return st.IsColumnNull(c) ? (++c, std::string()) : st.GetColumnString(c++); };
            memo.IndexID = i(), memo.Year = i(), memo.Turn = i(), memo.CompID = i(), memo.UnitID = i();
            memo.Location = i(), memo.Type = i();
            memo.DataOne = s(), memo.DataTwo = s(), memo.DataThree = s(), memo.DataFour = s(), memo.DataFive = s();
            memo.ChosenChoice = i(), memo.ChoiceOne = i(), memo.ChoiceOneHead = s(), memo.ChoiceOneDesc = s();
            memo.ChoiceTwo = i(), memo.ChoiceTwoHead = s(), memo.ChoiceTwoDesc = s();
            memo.ChoiceThree = i(), memo.ChoiceThreeHead = s(), memo.ChoiceThreeDesc = s();
            memo.ChoiceFour = i(), memo.ChoiceFourHead = s(), memo.ChoiceFourDesc = s();
            memo.ActionDesc = s(), memo.New = i(), memo.TurnTicker = i();
        }
        st.FreeQuery();
    });
    return memo;
}

void GameData::setActionMemoRead(int indexId) {
    guarded("setActionMemoRead", [&] {
        statement_->Prepare("UPDATE ActionChoices SET New = 0 WHERE IndexID = ?");
        statement_->BindInt(1, indexId);
        statement_->ExecuteAndFree();
    });
}

void GameData::setActionMemo(ActionChoiceRecord memo, int choice) {
    auto& st = *statement_;
    const std::int64_t expensesBefore = unMarkedExpenses;
    bool applied = false;
    guarded("Exception Occured setActionMemo.\n", [&] {
        db::Savepoint savepoint(st, "setActionMemo");
        try {
            if (choice == 550 || choice == 516) {
                st.Prepare("UPDATE ActionChoices SET New = 1 WHERE IndexID = ?");
                st.BindInt(1, memo.IndexID);
                st.ExecuteAndFree();
                savepoint.Release();
                applied = true;
                return;
            }
            std::string outcomeOne, outcomeTwo, actionText, resultText;
            const std::string car = getCarNameFromID(memo.UnitID, true);
            std::int64_t amount = 0;
            switch (choice) {
            case 501:
                changeBoardMorale(*this, memo.CompID, -25);
                break;
            case 506:
                changeBoardMorale(*this, memo.CompID, -10);
                break;
            case 500: {  // give the board its higher dividend, paid out of this month's earnings
                double raise = 0;
                if (!parseReal(memo.DataOne, raise)) throw std::invalid_argument("dividend " + memo.DataOne);
                const int now = getCurrentYear(true) * 12 + getCurrentTurn(true) - 1;
                double eps = 1.0;
                for (db::Query q = query("SELECT Eps FROM StockHistory WHERE CompanyID = ? AND Year * 12 + Turn > ? "
                                         "ORDER BY Year * 12 + Turn, indexID LIMIT 1",
                                         {memo.CompID, now});
                     q.next();)
                    eps = q.real(0);
                changeBoardMorale(*this, memo.CompID, 25);
                const double amount =
                    std::round((readReal("SELECT DIVIDEND_AMOUNT FROM CompanyList WHERE ID = ?", {memo.CompID}, 0.0) +
                                raise) * 100.0) / 100.0;
                const double percentage = eps > 0 ? std::round(amount / eps * 1e6) / 1e6 : 1.0;
                run("UPDATE CompanyList SET DIVIDEND_AMOUNT = ?, DIVIDEND_PERCENTAGE = ? WHERE ID = ?",
                    {amount, percentage, memo.CompID});
                break;
            }
            case 1001:  // recall: the first draw decides whether the defect is real
            case 1002:  // keep quiet
            case 1003:  // repair
            case 1004: {  // repair and recall
                const std::string* costText[] = {&memo.DataOne, nullptr, &memo.DataFour, &memo.DataFive};
                const std::string* desc[] = {&memo.ChoiceOneDesc, &memo.ChoiceTwoDesc, &memo.ChoiceThreeDesc,
                                             &memo.ChoiceFourDesc};
                const int k = choice - 1001;
                if (costText[k] && !parseAmount(*costText[k], amount)) throw std::invalid_argument("cost " + *costText[k]);
                actionText = *desc[k];
                if (choice == 1001) {
                    if (random_->nextRealExclusive(1.0) < 0.9) {
                        outcomeTwo = "1";
                        outcomeOne = sixDecimals(0.75 + random_->nextRealExclusive(0.1));
                        resultText = formatText(wordOf(*this, 7995), car);
                    } else {
                        outcomeTwo = "0";
                        resultText = formatText(wordOf(*this, 7992), car);
                    }
                } else if (choice == 1002) {
                    outcomeOne = sixDecimals(0.85 + random_->nextRealExclusive(0.1));
                    resultText = formatText(wordOf(*this, 7994), car);
                } else {
                    outcomeOne = sixDecimals(choice == 1003 ? 0.95 : 0.7);
                    resultText = formatText(wordOf(*this, 7993), car);
                }
                if (costText[k]) bookCost(*this, memo.CompID, "RecallExpenses", amount);
                break;
            }
            case 1006:  // settle the defect lawsuit now
                if (!parseAmount(memo.DataOne, amount)) throw std::invalid_argument("settlement " + memo.DataOne);
                actionText = memo.ChoiceOneDesc;
                resultText = formatText(wordOf(*this, 7988), car, memo.DataOne);
                bookCost(*this, memo.CompID, "Lawsuit Settlement", amount);
                break;
            case 1007: {  // fight it in court: the outcome is drawn now, carried out when due
                double odds = 0;
                if (!parseAmount(memo.DataFive, amount) || !parseReal(memo.DataFour, odds))
                    throw std::invalid_argument("fees " + memo.DataFive + ", odds " + memo.DataFour);
                const int p = static_cast<int>(odds * 100);
                if (static_cast<int>(random_->nextIntUpTo(100)) <= p) {
                    outcomeOne = "0";
                    resultText = formatText(wordOf(*this, 7986), car);
                } else {
                    outcomeOne = "1";
                    resultText = formatText(wordOf(*this, 7987), car, memo.DataTwo);
                }
                actionText = memo.ChoiceTwoDesc;
                bookCost(*this, memo.CompID, "Lagal Fees", amount);
                break;
            }
            case 1030: case 1033: case 1036: case 1039: case 1042:  // accept a union's demand
                events::grantDivisionDemand(*this, 5 + (choice - 1030) / 3);
                break;
            case 1032: case 1035: case 1038: case 1041: case 1044:  // end the talks
                events::endDivisionTalks(*this, 5 + (choice - 1032) / 3);
                break;
            case 1045: {  // meet the strikers' demand
                std::int64_t strike = 0;
                if (!parseAmount(memo.DataOne, strike)) throw std::invalid_argument("strike " + memo.DataOne);
                events::grantStrikeDemand(*this, strike);
                break;
            }
            case 1046: {  // dismiss the strikers
                std::int64_t strike = 0;
                if (!parseAmount(memo.DataOne, strike)) throw std::invalid_argument("strike " + memo.DataOne);
                events::dismissStrikers(*this, strike);
                break;
            }
            case 1047: {  // fight the shareholders: the longer since the last issue, the better the odds
                actionText = memo.ChoiceOneDesc;
                int lastIssue = getCurrentYear(true);
                if (auto v = readGameInfoValue("IssueStocks_LastYear", true)) lastIssue = static_cast<int>(v->integer);
                const int years = getCurrentYear(true) - lastIssue;
                if (static_cast<int>(random_->nextIntUpTo(30)) <= years) {
                    outcomeTwo = "0";
                    resultText = formatText(wordOf(*this, 8054), addThousandsSeparators(memo.DataThree));
                } else {
                    outcomeTwo = "1";
                    resultText = formatText(wordOf(*this, 8053), addThousandsSeparators(memo.DataOne));
                }
                break;
            }
            case 1048:  // settle with the shareholders
                actionText = memo.ChoiceTwoDesc;
                resultText = formatText(wordOf(*this, 8052), addThousandsSeparators(memo.DataTwo));
                break;
            case 5001:    // resist the lawsuit
            case 5012: {  // resist the government's claim
                const double share = std::min(1.0, lobbyingShare(*this, false));
                outcomeOne = static_cast<double>(random_->nextIntUpTo(75)) + 25.0 * share > 50.0 ? "1" : "0";
                break;
            }
            case 1655: {  // fight the lawsuit event: lobbying helps, kind 0 is the easiest to win
                const double e = lobbyingShare(*this, true);
                const std::string& kind = memo.DataThree;
                double threshold = 0;
                if (kind == "0") threshold = 75.0 * e + 75.0;
                else if (kind == "1" || kind == "2" || kind == "3" || kind == "4") threshold = 75.0 * e + 60.0;
                else break;
                outcomeTwo = static_cast<double>(random_->nextIntUpTo(175)) <= threshold ? "1" : "0";
                break;
            }
            case 1700:    // fight the antitrust suit in court
            case 1702:    // bribe the officials
            case 1703:    // cooperate with the inquiry
            case 1705: {  // fight the break-up of the company
                // The verdict, the fine and the punishment are drawn now; they are carried out
                // when the suit falls due.
                if (choice == 1702) {
                    std::int64_t bribe = 0;
                    if (!parseAmount(memo.DataTwo, bribe)) throw std::invalid_argument("bribe " + memo.DataTwo);
                    bookCost(*this, memo.CompID, "Bribe", bribe, false);
                }
                const double e = lobbyingShare(*this, true), m = 40.0 * e;
                const double lostAbove = choice == 1700 ? m + 80 : choice == 1702 ? m + 100 : choice == 1703 ? m + 40
                                                                                                         : 50.0 * e + 110;
                if (static_cast<double>(random_->nextIntUpTo(200)) <= lostAbove) {
                    outcomeTwo = "1";
                    break;
                }
                outcomeTwo = "0";
                const double base = static_cast<double>(
                    readInt64("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0", {}, 0));
                const double share = choice == 1705 ? 0.25 + random_->nextRealExclusive(0.35)
                                                    : 0.05 + random_->nextRealExclusive(0.5);
                double fine = share * base + static_cast<double>(yearFactor1_03) * 10000.0;
                if (choice != 1705) {
                    const double split = choice == 1700 ? m + 30 : choice == 1702 ? m + 50 : m + 40;
                    const double marque = choice == 1700 ? m + 10 : choice == 1702 ? m + 40 : m;
                    if (static_cast<double>(random_->nextIntUpTo(100)) > split) {
                        memo.DataThree = "Split";
                    } else if (static_cast<double>(random_->nextIntUpTo(100)) > marque) {
                        memo.DataThree = "MarqueSplit";
                    } else {
                        memo.DataThree = "Fines";
                        fine *= 1.4;
                    }
                }
                memo.DataFour = std::to_string(static_cast<std::int64_t>(fine));
                break;
            }
            case 1650:  // stop lobbying: a small gain in public image
                st.Prepare("UPDATE CompanyList SET EFFECT_COST_LOBBYING = 0, COST_LOBBYING = 0, IMAGE_GLOBAL_GENERAL = "
                           "IMAGE_GLOBAL_GENERAL * 1.05 WHERE ID = 0");
                st.ExecuteAndFree();
                break;
            case 1651: {  // keep lobbying: the exposure is drawn now, felt when due
                const auto k = random_->nextIntUpTo(2);
                if (k == 0) {
                    outcomeOne = "1", outcomeTwo = "0";
                } else {
                    outcomeOne = sixDecimals(0.7 + random_->nextRealBelow(0.25));
                    outcomeTwo = k == 2 ? "1" : "0";
                }
                break;
            }
            case 510:    // buy the bankrupt company: its price is a cost, its debts ours
            case 511: {  // decline: another buyer takes it, or it is wound up
                std::int64_t bankrupt = 0, price = 0, buyer = -1;
                if (!parseAmount(memo.DataOne, bankrupt) || !parseAmount(memo.DataTwo, price) ||
                    !parseAmount(memo.DataFive, buyer))
                    throw std::invalid_argument("bankruptcy offer " + memo.DataOne + ", " + memo.DataTwo);
                bool settled = false;
                if (choice == 510) {
                    bookCost(*this, 0, "BuyingBankrupt", price);
                    settled = bankruptBuyout(std::to_string(bankrupt), "0");
                } else {
                    settled = buyer < 0 ? fullBankruptCompany(std::to_string(bankrupt))
                                        : bankruptBuyout(std::to_string(bankrupt), std::to_string(buyer));
                }
                if (!settled) throw std::invalid_argument("bankrupt company " + memo.DataOne);
                break;
            }
            case 505:  // let the board have the marque spun off
            case 512:  // accept a merger offer
            case 514:  // sell to a rival's takeover bid
                if (!applyCorporateChoice(memo, choice)) throw std::invalid_argument("corporate offer " + memo.DataOne);
                break;
            default:
                break;  // acknowledgements and refusals: recorded only
            }
            st.Prepare("INSERT INTO ActionResults (IndexID, Year, Turn, CompID, UnitID, Location, Type, ParentType, "
                       "TurnTimer, DataOne, DataTwo, DataThree, DataFour, DataFive, DataSix, DataSeven, ActionChoiceID, "
                       "ActionDesc, ResultsDesc, Active) VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)");
            int at = 1;
            for (int v : {memo.IndexID, memo.Year, memo.Turn, memo.CompID, memo.UnitID, memo.Location, memo.Type,
                          memo.TurnTicker})
                st.BindInt(at++, v);
            for (const std::string* v : {&memo.DataOne, &memo.DataTwo, &memo.DataThree, &memo.DataFour, &memo.DataFive,
                                         &outcomeOne, &outcomeTwo})
                st.BindString(at++, *v);
            st.BindInt(at++, choice);
            st.BindString(at++, actionText);
            st.BindString(at++, resultText);
            st.ExecuteAndFree();
        } catch (const std::invalid_argument& e) {
            st.FreeQuery();
            logMessage(std::string("setActionMemo: the memo's data is not a number: ") + e.what());
            return;  // the savepoint rolls back: nothing of the choice stays
        } catch (...) {
            st.FreeQuery();
            throw;
        }
        savepoint.Release();
        applied = true;
    });
    if (!applied) unMarkedExpenses = expensesBefore;
}

void GameData::processActionResults() {
    auto& st = *statement_;
    const int year = getCurrentYear(true), month = getCurrentTurn(true);
    std::vector<DueResult> due;
    if (!guarded("Exception Occured processActionResults.\n", [&] {
            st.SqlStatement("UPDATE ActionResults SET TurnTimer = TurnTimer - 1 WHERE TurnTimer > 0 AND Active = 1");
            st.Prepare("SELECT IndexID, CompID, UnitID, ParentType, DataOne, DataTwo, DataThree, DataFour, DataFive, "
                       "DataSix, DataSeven, ActionChoiceID, ResultsDesc FROM ActionResults WHERE Active = 1 AND "
                       "TurnTimer <= 0 ORDER BY IndexID");
            while (st.FetchRow()) {
                DueResult r;
                r.id = st.GetColumnInt64(0);
                r.company = st.GetColumnInt(1);
                r.unit = st.GetColumnInt(2);
                r.parentType = st.GetColumnInt(3);
                for (int i = 0; i < 7; ++i) r.data[i] = st.IsColumnNull(4 + i) ? "" : st.GetColumnString(4 + i);
                r.choice = st.GetColumnInt(11);
                r.resultsDesc = st.IsColumnNull(12) ? "" : st.GetColumnString(12);
                due.push_back(std::move(r));
            }
            st.FreeQuery();
        }))
        return;
    for (const DueResult& r : due) {
        // Each result is one unit: its outcome and its deactivation stand or fall together.
        const std::int64_t expensesBefore = unMarkedExpenses;
        const std::size_t newsBefore = monthNews.size();
        bool applied = false;
        guarded("Exception Occured processActionResults.\n", [&] {
            db::Savepoint savepoint(st, "actionResult");
            try {
                if (r.parentType == 1) {
                    double factor = 1;
                    const bool cut = r.choice >= 1002 && r.choice <= 1004;
                    const bool found = r.choice == 1001 && std::atoi(r.data[6].c_str()) == 1;
                    if ((cut || found) && !parseReal(r.data[5], factor))
                        throw std::invalid_argument("factor " + r.data[5]);
                    auto scaleImages = [&](double own, double all) {
                        st.Prepare("UPDATE CarInfo SET VehicleImg = VehicleImg * ? WHERE Car_ID = ?");
                        st.BindDouble(1, own);
                        st.BindInt(2, r.unit);
                        st.ExecuteAndFree();
                        if (all == 1.0) return;
                        st.Prepare("UPDATE CarInfo SET VehicleImg = VehicleImg * ? WHERE Company_ID = ?");
                        st.BindDouble(1, all);
                        st.BindInt(2, r.company);
                        st.ExecuteAndFree();
                    };
                    if (found) {
                        reputationCut(*this, r.company, factor);
                        scaleImages(0.25, 0.75);
                        ActionResultRecord lawsuit;
                        lawsuit.numbers[2] = r.unit;
                        generateSecondaryAction(1, lawsuit);
                        addNewsItem(month, year, 1, wordOf(*this, 7978),
                                    formatText(wordOf(*this, 7979), getCompanyNameByID(r.company),
                                               getCarNameFromID(r.unit, true)),
                                    "Defects.jpg");
                    } else if (r.choice == 1001) {
                        insertMemo(3, wordOf(*this, 13945), formatText(wordOf(*this, 13946), getCarNameFromID(r.unit, false)),
                                   month, year, 0, "", 0, r.company, true, 2);
                    } else if (cut) {
                        reputationCut(*this, r.company, factor);
                        if (r.choice == 1002) scaleImages(0.5, 0.85);
                        else if (r.choice == 1003) scaleImages(0.75, 0.95);
                        else scaleImages(0.8, 1.0);
                        if (r.choice == 1004)
                            addNewsItem(month, year, 1, wordOf(*this, 7977),
                                        formatText(wordOf(*this, 7980), getCompanyNameByID(r.company)), "Recall.jpg");
                    }
                    insertMemo(3, wordOf(*this, 7991), r.resultsDesc, month, year, 0, "", 0, r.company, true, 3);
                } else if (r.parentType == 9500 && r.choice == 1651) {
                    double factor = 1;
                    if (!parseReal(r.data[5], factor)) throw std::invalid_argument("factor " + r.data[5]);
                    if (r.data[6] == "1") {
                        playerBoycott = true;
                        const int ends = year * 12 + month + static_cast<int>(random_->nextIntUpTo(3)) + 1;
                        st.Prepare("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('PlayerBoycott', ?)");
                        st.BindString(1, std::to_string(ends));
                        st.ExecuteAndFree();
                        const std::string name = getCompanyNameByID(0);
                        addNewsItem(month, year, 1, formatText(wordOf(*this, 13797), name),
                                    formatText(wordOf(*this, 13796), name), "");
                    }
                    st.Prepare("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = IMAGE_GLOBAL_GENERAL * ? WHERE ID = ?");
                    st.BindDouble(1, factor);
                    st.BindInt(2, r.company);
                    st.ExecuteAndFree();
                } else if (r.parentType == 1000) {
                    const std::string company = getCompanyNameByID(r.company);
                    const std::string car = getCarNameFromID(r.unit, true);
                    if (r.choice == 1006) {
                        addNewsItem(month, year, 1, wordOf(*this, 7976), formatText(wordOf(*this, 7981), company,
                                                                                    company, car),
                                    "Office" + std::to_string(random_->nextIntUpTo(17)) + ".jpg");
                    } else if (r.choice == 1007) {
                        const std::string picture = "Lawsuit" + std::to_string(random_->nextIntUpTo(11) + 1) + ".jpg";
                        if (std::atoi(r.data[5].c_str()) == 1) {
                            std::int64_t damages = 0;
                            double factor = 1;
                            if (!parseAmount(r.data[1], damages) || !parseReal(r.data[2], factor))
                                throw std::invalid_argument("damages " + r.data[1] + ", factor " + r.data[2]);
                            addNewsItem(month, year, 1, wordOf(*this, 7975),
                                        formatText(wordOf(*this, 7982), company, car, r.data[1]), picture);
                            reputationCut(*this, r.company, factor);
                            bookCost(*this, r.company, "Lost Lawsuit", damages);
                        } else {
                            addNewsItem(month, year, 1, wordOf(*this, 7975),
                                        formatText(wordOf(*this, 7983), company, car), picture);
                        }
                    }
                    insertMemo(3, wordOf(*this, 7985), r.resultsDesc, month, year, 0, "", 0, r.company, true, 3);
                } else if (r.parentType == 2001 || r.parentType == 5000 || r.parentType == 9501 ||
                           r.parentType == 5010) {
                    courtResult(*this, r, month, year);
                } else if (r.parentType == 9505 || r.parentType == 9506) {
                    antitrustResult(r.parentType, r.choice, r.company, r.data, month, year);
                }
                st.Prepare("UPDATE ActionResults SET Active = 0 WHERE IndexID = ?");
                st.BindInt64(1, r.id);
                st.ExecuteAndFree();
            } catch (const std::invalid_argument& e) {
                st.FreeQuery();
                logMessage(std::string("processActionResults: the result's data is not a number: ") + e.what());
                return;  // rolled back; the row stays due and is reported each month
            } catch (...) {
                st.FreeQuery();
                throw;
            }
            savepoint.Release();
            applied = true;
        });
        if (!applied) {  // a rolled-back outcome leaves no expense or news behind
            unMarkedExpenses = expensesBefore;
            monthNews.resize(newsBefore);
        }
    }
}
