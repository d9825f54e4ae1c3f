// Answering action memos and carrying out their results when they fall due. A memo's data
// columns are read as numbers and bound, never run as SQL: an answer counts a text that is
// no number as 0, a due result reads its leading digits. Texts are stored unchanged. Costs
// and outcomes go to the company the memo belongs to; a due result is marked done only
// together with its outcome.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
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

// A memo's number; false for a text that is no number.
bool parseReal(const std::string& text, double& out) {
    // strtod on an empty text converts nothing and leaves end on the closing zero, so the check
    // below would take it for a number. That is why the empty case is refused first.
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The whole text has to be used up: "12.5" passes, while "12.5x" and "12 " do not. The caller
    // decides what a refusal means: numberOr0 turns it into 0, the dividend answer abandons the
    // choice.
    return end && *end == '\0';
}

// An answer reads a memo's data text that is no number as 0.
double numberOr0(const std::string& text) {
    double value = 0;
    // strtod also accepts spellings such as "inf" and "nan". The finite check keeps those out of
    // costs and odds, where they would spoil every later sum.
    return parseReal(text, value) && std::isfinite(value) ? value : 0.0;
}

// A whole amount of money; false for anything else.
bool wholeNumber(const std::string& text, std::int64_t& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtoll sets errno when the number is out of range but does not clear it on success. Without
    // this reset an old ERANGE from elsewhere would reject a good amount.
    errno = 0;
    out = std::strtoll(text.c_str(), &end, 10);
    return end && *end == '\0' && errno == 0;
}

// The whole-number reading comes first so that large amounts keep every digit; a double is exact
// only up to 2^53. Only a text such as "1250.75" takes the second path, which cuts it to 1250.
std::int64_t amountOr0(const std::string& text) {
    std::int64_t whole = 0;
    if (wholeNumber(text, whole)) return whole;
    const double value = numberOr0(text);
    // Converting a double that does not fit the integer type is undefined, so figures of 9e18 and
    // beyond become 0. The bound lies just below the largest 64-bit value, about 9.22e18.
    return std::fabs(value) < 9e18 ? static_cast<std::int64_t>(value) : 0;
}

// A due result reads a factor as the number it spells, as the database reads a text in
// arithmetic (0 when it spells none). An infinite factor would ruin every later figure of
// the company, so it counts as none.
double spelledNumber(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Unlike numberOr0, this keeps the number at the front of a text with a tail: "0.85x" gives
    // 0.85 here and 0 there. If end has not moved, no number was found.
    return end != text.c_str() && std::isfinite(value) ? value : 0.0;
}

// Writes a drawn factor as text for the result row, for example 0.8123456 as "0.812346".
// spelledNumber reads it back when the result falls due, so the outcome uses the rounded figure.
std::string sixDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

// One MiscExpenditures row of the player's, as a rule also counted as the month's unmarked
// expenses. Only the player answers memos, so every result is the player's.
void bookCost(GameData& gd, const char* type, std::int64_t amount, bool unmarked = true) {
    // The id is one above the highest in the table, and IFNULL makes the first row of an empty
    // table 1. The company is fixed at 0, so a caller cannot charge anyone else.
    gd.run("INSERT INTO MiscExpenditures (IndexID, CompanyID, CostType, Cost, Active) VALUES ((SELECT "
           "IFNULL(MAX(IndexID), 0) + 1 FROM MiscExpenditures), 0, ?, ?, 1)",
           {type, amount});
    // This counter lives in memory, and a savepoint rollback does not undo it. setActionMemo and
    // processActionResults therefore each remember its old value and put it back when they fail.
    if (unmarked) gd.unmarkedExpenses += amount;
}

// The player's lobbying spending (or, with effect, its effect) in units of the lobbying
// cost; 0 without the player's row.
double lobbyingShare(GameData& gd, bool effect) {
    const std::int64_t spent = gd.readInt64(effect ? "SELECT EFFECT_COST_LOBBYING FROM CompanyList WHERE ID = 0"
                                                   : "SELECT COST_LOBBYING FROM CompanyList WHERE ID = 0",
                                            {}, 0);
    const double unit = gd.getLobbyingCost(0);
    // A share of 1.0 means spending equal to one lobbying cost, and 2.0 twice that; there is no
    // upper limit here. A cost of zero or less gives 0 instead of a division by zero.
    return unit > 0 ? static_cast<double>(spent) / unit : 0.0;
}

// The general image alone, as court results cut it.
void imageCut(GameData& gd, int company, double factor) {
    // The factor is what remains, not what is lost: 0.97 takes 3 percent off. Repeated cuts
    // multiply, so two of 0.97 leave 0.9409 of the image.
    gd.run("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = IMAGE_GLOBAL_GENERAL * ? WHERE ID = ?", {factor, company});
}

// Adds a signed step and applies no limits of its own. The board answers in setActionMemo pass
// -25, -10 and 25.
void changeBoardMorale(GameData& gd, int company, int change) {
    gd.run("UPDATE CompanyList SET BOARD_MORAL = BOARD_MORAL + ? WHERE ID = ?", {change, company});
}

void reputationCut(GameData& gd, int company, double factor) {
    // The numbered parameter ?1 is bound once and used four times, so the three images and the
    // marketing skill shrink by the same factor.
    gd.run("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = IMAGE_GLOBAL_GENERAL * ?1, IMAGE_QUALITY = IMAGE_QUALITY * "
           "?1, IMAGE_WORK = IMAGE_WORK * ?1, SKILL_MARKETING = SKILL_MARKETING * ?1 WHERE ID = ?2",
           {factor, company});
}

// The outcome of a court memo: a shareholders' suit (2001), a dividend suit (5000), a
// lawsuit event of kinds 0 to 4 (9501) or a wartime claim on a factory (5010).
void courtResult(GameData& gd, const ActionResultRecord& r, int month, int year) {
    auto word = [&](int id) { return gd.word(id); };
    const std::string company = gd.getCompanyNameByID(r.CompID);
    auto memo = [&](int headline, const std::string& body, bool popup, int priority) {
        gd.insertMemo(3, word(headline), body, month, year, 0, "", 0, r.CompID, popup, priority);
    };
    auto news = [&](const std::string& headline, const std::string& body) {
        gd.addNewsItem(month, year, 1, headline, body, events::lawsuitPicture(gd));
    };
    auto amount = [](const std::string& text) { return addThousandsSeparators(text); };
    // The verdict was drawn when the player answered and is only carried out here. setActionMemo
    // stores its outcomeOne as DataSix and its outcomeTwo as DataSeven; which of the two holds the
    // verdict depends on the choice.
    const int choice = r.ActionChoiceID;
    if (r.ParentType == 2001) {
        if (choice == 1048) {
            imageCut(gd, r.CompID, 0.996);
            // The settlement was not charged at the answer, which only composed the text. It is
            // booked here, once, when the result falls due.
            bookCost(gd, "Settlement", events::leadingInteger(r.DataTwo));
        } else if (choice == 1047 && events::leadingInteger(r.DataSeven) == 1) {
            // DataSeven 1 means the shareholders won: the award in DataOne is paid, the press
            // reports it and the image loses 1 percent. Any other value means the suit was won,
            // and only the fees in DataThree are booked.
            news(formatText(word(8079), company), formatText(word(8056), company, amount(r.DataOne)));
            imageCut(gd, r.CompID, 0.99);
            bookCost(gd, "Lost Lawsuit", events::leadingInteger(r.DataOne));
        } else if (choice == 1047) {
            bookCost(gd, "LawerFees", events::leadingInteger(r.DataThree));
        }
        // Both choices end with this memo. Its text was composed at the answer, so it already
        // matches the drawn verdict.
        memo(8057, r.ResultsDesc, true, 3);
    } else if (r.ParentType == 5000) {
        auto lockDividends = [&] {
            // The company to lock is taken from DataFive, while the image cuts around it use
            // CompID. All three outcomes of a dividend suit set this lock, the won one included.
            gd.run("UPDATE CompanyList SET DIVIDEND_PERCENTAGE = 0.25, DIVIDEND_LOCK = 1 WHERE ID = ?",
                   {events::leadingInteger(r.DataFive)});
        };
        if (choice == 5001 && r.DataSix == "1") {
            // For this suit DataSix "1" means won. It still costs the fees in DataThree and 2
            // percent of the image, against the award in DataOne and 8 percent when lost.
            news(formatText(word(8079), company), formatText(word(8056), company, amount(r.DataOne)));
            imageCut(gd, r.CompID, 0.98);
            lockDividends();
            bookCost(gd, "Lawsuit Legal Fees", events::leadingInteger(r.DataThree));
            memo(8057, formatText(word(8060), r.DataFour, amount(r.DataThree)), true, 3);
        } else if (choice == 5001) {
            news(formatText(word(8079), company), formatText(word(8056), company, amount(r.DataOne)));
            imageCut(gd, r.CompID, 0.92);
            bookCost(gd, "Lost Lawsuit", events::leadingInteger(r.DataOne));
            lockDividends();
            memo(8057, formatText(word(8059), r.DataFour, amount(r.DataOne)), true, 3);
        } else if (choice == 5002) {
            // A settlement stays out of the news: it costs DataTwo and 3 percent of the image, and
            // the memo comes without a popup.
            imageCut(gd, r.CompID, 0.97);
            bookCost(gd, "Settled Lawsuit", events::leadingInteger(r.DataTwo));
            lockDividends();
            memo(8057, formatText(word(8061), r.DataFour, amount(r.DataTwo)), false, 1);
        }
    } else if (r.ParentType == 9501) {
        // The texts of a kind outside 0 to 4 are left out; its costs still count.
        const std::string& k = r.DataThree;
        // Only a single character from 0 to 4 counts as a kind; an empty text or "10" gives -1.
        // The kind is then added to a base text id, so kind 2 uses 8085 + 2 = 8087 when the suit
        // is won.
        const int kind = k.size() == 1 && k[0] >= '0' && k[0] <= '4' ? k[0] - '0' : -1;
        if (choice == 1655 && r.DataSeven == "1") {
            // A won suit brings only a memo: no cost, no image cut and no news.
            if (kind >= 0)
                gd.insertMemo(3, word(8078), formatText(word(8085 + kind), amount(r.DataOne)), month, year, 0, "", 0,
                              0, false, 1);
        } else if (choice == 1655) {
            // The image cut depends on the kind: kind 0 loses 3 percent here, kind 4 loses 20
            // percent below, and kinds 1 to 3 lose none.
            if (kind == 0) imageCut(gd, 0, 0.97);
            if (kind >= 0)
                gd.insertMemo(3, word(8072), formatText(word(8073 + kind), amount(r.DataTwo)), month, year, 0, "", 0,
                              0, false, 3);
            if (kind == 4) imageCut(gd, 0, 0.8);
            if (kind >= 0)
                news(formatText(word(8079), company), formatText(word(8080 + kind), company, amount(r.DataTwo)));
            // The false keeps this cost out of unmarkedExpenses, so it appears only as a
            // MiscExpenditures row. The settlement below is counted in both.
            bookCost(gd, "Lost Lawsuit", events::leadingInteger(r.DataTwo), false);
        } else if (choice == 1656) {
            imageCut(gd, 0, 0.97);
            bookCost(gd, "Settled Lawsuit", events::leadingInteger(r.DataOne));
            if (kind >= 0)
                gd.insertMemo(3, word(8066), formatText(word(8067 + kind), amount(r.DataOne)), month, year, 0, "", 0,
                              0, false, 1);
            // Kind 4 pays for a settlement with a second cut on top of the one above: 0.97 * 0.97
            // leaves about 94 percent of the image.
            if (kind == 4) imageCut(gd, 0, 0.97);
        }
    } else if (r.ParentType == 5010) {
        const std::int64_t factory = events::leadingInteger(r.DataOne);
        auto factoryCity = [&] {
            // sellFactory is given a city, while the memo knows only the factory's id, so the city
            // is looked up here. It stays -1 when the factory has no row.
            std::int64_t city = -1;
            for (db::Query q = gd.query("SELECT City_ID FROM FactoryInfo WHERE Factory_ID = ?", {factory}); q.next();)
                city = q.int64(0);
            return std::to_string(city);
        };
        auto warMark = [&] {
            // The date tested is that of the month in which the result falls due, not that of the
            // answer. Both ways of losing the factory call this; keeping it does not.
            if (year >= 1939 && year <= 1945) gd.writeGameInfo("VarnellAchievementLostFactory", "1");
        };
        if (choice == 5011) {
            // The stored cost is raised before the sale, so that sellFactory finds the new figure
            // in the row. The two factors together make 12.5: a cost of 1000 becomes 12500.
            gd.run("UPDATE FactoryInfo SET Built_Cost = (Built_Cost * 1.25) / 0.1 WHERE Factory_ID = ?", {factory});
            gd.sellFactory(r.CompID, factoryCity());
            gd.insertMemo(3, formatText(word(5044), r.DataFive), formatText(word(5045), r.DataFour, r.DataFive,
                                                                        amount(r.DataTwo)),
                          month, year, 0, "", 0, r.CompID, false, 0);
            warMark();
        } else if (choice == 5012 && r.DataSix == "1") {
            // The claim was beaten off: the factory stays, and only the legal fees are booked. The
            // lost case below books the same fees and gives up the factory as well.
            news(formatText(word(5039), company, r.DataFive), formatText(word(5040), r.DataFive, company, r.DataFour));
            bookCost(gd, "Lawsuit Legal Fees", events::leadingInteger(r.DataThree));
            memo(5041, formatText(word(5042), r.DataFive, r.DataFour, amount(r.DataThree)), true, 3);
        } else if (choice == 5012) {
            news(formatText(word(5046), company), formatText(word(5047), r.DataFive, company, r.DataFour));
            // A lost claim pays nothing for the building, so its cost is set to 0 before the sale.
            // In the other order the sale would go ahead with the old figure still in the row.
            gd.run("UPDATE FactoryInfo SET Built_Cost = 0 WHERE Factory_ID = ?", {factory});
            gd.sellFactory(r.CompID, factoryCity());
            warMark();
            bookCost(gd, "Lawsuit Legal Fees", events::leadingInteger(r.DataThree));
            memo(5041, formatText(word(5043), r.DataFive, r.DataFour, amount(r.DataThree)), true, 3);
        }
    }
}

// The outcome of a vehicle defect (1) and of the lawsuit over it (1000).
void defectResult(GameData& gd, const ActionResultRecord& r, int month, int year) {
    auto word = [&](int id) { return gd.word(id); };
    const int choice = r.ActionChoiceID;
    if (r.ParentType == 1) {
        auto scaleImages = [&](double own, double all) {
            // The first factor hits the defective car, the second every car of the company. A car
            // owned by that company takes both: 0.25 and then 0.75 leave 0.1875 of its image.
            gd.run("UPDATE CarInfo SET VehicleImg = VehicleImg * ? WHERE Car_ID = ?", {own, r.UnitID});
            if (all != 1.0)
                gd.run("UPDATE CarInfo SET VehicleImg = VehicleImg * ? WHERE Company_ID = ?", {all, r.CompID});
        };
        if (choice == 1001 && events::leadingInteger(r.DataSeven) == 1) {
            // DataSix holds the factor drawn at the answer, between 0.75 and 0.85 for a recall
            // whose defect proved real. The follow-up action below is raised in this case alone.
            reputationCut(gd, r.CompID, spelledNumber(r.DataSix));
            scaleImages(0.25, 0.75);
            gd.generateSecondaryAction(1, r);
            gd.addNewsItem(month, year, 1, word(7978),
                           formatText(word(7979), gd.getCompanyNameByID(r.CompID), gd.getCarNameFromID(r.UnitID, true)),
                           "Defects.jpg");
        } else if (choice == 1001) {
            // The defect proved unfounded, so no image is cut. The player gets this memo and then
            // the common one at the end of the block.
            gd.insertMemo(3, word(13945), formatText(word(13946), gd.getCarNameFromID(r.UnitID, false)), month, year, 0,
                          "", 0, r.CompID, true, 2);
        } else if (choice >= 1002 && choice <= 1004) {
            // DataSix is 0.85 to 0.95 for keeping quiet, 0.95 for a repair and 0.7 for repair and
            // recall. The last one costs the most reputation but spares the rest of the range, as
            // its second image factor is 1.0.
            reputationCut(gd, r.CompID, spelledNumber(r.DataSix));
            if (choice == 1002) scaleImages(0.5, 0.85);
            else if (choice == 1003) scaleImages(0.75, 0.95);
            else scaleImages(0.8, 1.0);
            if (choice == 1004)
                gd.addNewsItem(month, year, 1, word(7977), formatText(word(7980), gd.getCompanyNameByID(r.CompID)),
                               "Recall.jpg");
        }
        gd.insertMemo(3, word(7991), r.ResultsDesc, month, year, 0, "", 0, r.CompID, true, 3);
        // What follows belongs to the lawsuit (type 1000) alone, so a defect result must leave
        // here.
        return;
    }
    const std::string company = gd.getCompanyNameByID(r.CompID);
    const std::string car = gd.getCarNameFromID(r.UnitID, true);
    // The settlement money was booked when the player answered. Only the news item and the closing
    // memo are left to do.
    if (choice == 1006) {
        gd.addNewsItem(month, year, 1, word(7976), formatText(word(7981), company, company, car),
                       "Office" + std::to_string(gd.random().nextIntUpTo(17)) + ".jpg");
    } else if (choice == 1007 && events::leadingInteger(r.DataSix) == 1) {
        gd.addNewsItem(month, year, 1, word(7975), formatText(word(7982), company, car, r.DataTwo),
                       events::lawsuitPicture(gd));
        // The court found against the company: DataThree holds the factor for its reputation and
        // DataTwo the award. The legal fees were booked at the answer, which is why the won case
        // below costs nothing more.
        reputationCut(gd, r.CompID, spelledNumber(r.DataThree));
        bookCost(gd, "Lost Lawsuit", events::leadingInteger(r.DataTwo));
    } else if (choice == 1007) {
        gd.addNewsItem(month, year, 1, word(7975), formatText(word(7983), company, car),
                       events::lawsuitPicture(gd));
    }
    gd.insertMemo(3, word(7985), r.ResultsDesc, month, year, 0, "", 0, r.CompID, true, 3);
}

// The lobbying exposure (9500, choice 1651): a boycott may begin, and the image falls.
void lobbyingResult(GameData& gd, const ActionResultRecord& r, int month, int year) {
    if (r.DataSeven == "1") {
        gd.playerBoycott = true;
        // Months are counted as year * 12 + month, so the end can run past a year's last month
        // without special care. From month 11 of 1925 a draw of 2 gives 23111 + 3 = 23114, which
        // is month 2 of 1926.
        const int ends = year * 12 + month + static_cast<int>(gd.random().nextIntUpTo(3)) + 1;
        gd.run("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('PlayerBoycott', ?)",
               {std::to_string(ends)});
        const std::string name = gd.getCompanyNameByID(0);
        gd.addNewsItem(month, year, 1, formatText(gd.word(13797), name), formatText(gd.word(13796), name), "");
    }
    // This applies with or without a boycott. When the draw found no exposure DataSix is "1", and
    // the image stays as it was.
    imageCut(gd, r.CompID, spelledNumber(r.DataSix));
}

}  // namespace

namespace events {

// Reads an optional sign and the digits after it, then stops: "12.5" gives 12, "-40 x" gives -40,
// and an empty text or "abc" gives 0. Leading blanks are not skipped, so " 5" gives 0 too.
std::int64_t leadingInteger(const std::string& text) {
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++at;
    std::int64_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        // Stops before the next step could overflow. At the largest value let through,
        // 922337203685477579, adding a 9 still fits in 64 bits; digits beyond that are dropped.
        if (value > (INT64_MAX - 9) / 10) break;
        value = value * 10 + (text[at] - '0');
    }
    return negative ? -value : value;
}

std::string lawsuitPicture(GameData& gd) {
    return "Lawsuit" + std::to_string(gd.random().nextIntUpTo(11) + 1) + ".jpg";
}

}  // namespace events

// Returns the player's oldest unread memo, one per call. With none waiting the record keeps its
// defaults, so an IndexID of -1 tells the caller there is nothing to show. Fetching does not mark
// the memo read; setActionMemoRead does that.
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
            // A NULL text becomes an empty string, and the column counter has to move on in that
            // case too, or every later field would be read one column off.
            auto s = [&] { return st.IsColumnNull(c) ? (++c, std::string()) : st.GetColumnString(c++); };
            // The counter ties these assignments to the order of the SELECT list, so a column
            // added there needs its reader at the same place here. The commas matter as well: they
            // guarantee evaluation from left to right.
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

// Carries out the player's answer and stores a row in ActionResults for the month it falls due.
// The memo is taken by value because the antitrust answers rewrite its DataThree and DataFour
// before they are stored.
void GameData::setActionMemo(ActionChoiceRecord memo, int choice) {
    auto& st = *statement_;
    const std::int64_t expensesBefore = unmarkedExpenses;
    bool applied = false;
    guarded("Exception Occured setActionMemo.\n", [&] {
        // Costs, changes to the company and the result row are one unit. Leaving the block without
        // Release undoes them all in the database.
        db::Savepoint savepoint(st, "setActionMemo");
        try {
            if (choice == 550 || choice == 516) {
                // These two choices only put the memo back as unread, so it comes up again. No
                // result row is written, and the release is needed here because of the early
                // return.
                run("UPDATE ActionChoices SET New = 1 WHERE IndexID = ?", {memo.IndexID});
                savepoint.Release();
                applied = true;
                return;
            }
            // What the cases draw or compose ends up in the result row: outcomeOne as DataSix,
            // outcomeTwo as DataSeven, actionText as ActionDesc and resultText as ResultsDesc. A
            // case that sets none of them leaves empty texts.
            std::string outcomeOne, outcomeTwo, actionText, resultText;
            const std::string car = getCarNameFromID(memo.UnitID, true);
            switch (choice) {
            case 501:
                changeBoardMorale(*this, memo.CompID, -25);
                break;
            case 506:
                changeBoardMorale(*this, memo.CompID, -10);
                break;
            case 500: {  // give the board its higher dividend, paid out of this month's earnings
                double raise = 0;
                // Costs read a bad number as 0, but a dividend raise that is no number cancels the
                // answer. The throw leads to the rollback below.
                if (!parseReal(memo.DataOne, raise)) throw std::invalid_argument("dividend " + memo.DataOne);
                // One is taken off because the query asks for later months only: in month 5 of
                // 1930 this is 23164, and a row of that same month counts 23165 and is found.
                // Without such a row the earnings stay at 1.0.
                const int now = getCurrentYear(true) * 12 + getCurrentTurn(true) - 1;
                double eps = 1.0;
                for (db::Query q = query("SELECT Eps FROM StockHistory WHERE CompanyID = ? AND Year * 12 + Turn > ? "
                                         "LIMIT 1",
                                         {memo.CompID, now});
                     q.next();)
                    eps = q.real(0);
                changeBoardMorale(*this, memo.CompID, 25);
                // The new dividend is rounded to whole hundredths: 0.333 plus a raise of 0.10
                // becomes 0.43.
                const double amount =
                    std::round((readReal("SELECT DIVIDEND_AMOUNT FROM CompanyList WHERE ID = ?", {memo.CompID}, 0.0) +
                                raise) * 100.0) / 100.0;
                // The percentage is the dividend's part of the earnings per share: 0.50 out of
                // 2.00 gives 0.25. With no earnings, or a loss, the division makes no sense and
                // the whole, 1.0, is stored.
                const double percentage = eps > 0 ? std::round(amount / eps * 1e6) / 1e6 : 1.0;
                run("UPDATE CompanyList SET DIVIDEND_AMOUNT = ?, DIVIDEND_PERCENTAGE = ? WHERE ID = ?",
                    {amount, percentage, memo.CompID});
                break;
            }
            case 1001:  // recall: the first draw decides whether the defect is real
            case 1002:  // keep quiet
            case 1003:  // repair
            case 1004: {  // repair and recall
                // Both tables are indexed by choice - 1001. The empty entry is for keeping quiet,
                // which costs nothing; a repair is priced in DataFour, and repair with recall in
                // DataFive.
                const std::string* costText[] = {&memo.DataOne, nullptr, &memo.DataFour, &memo.DataFive};
                const std::string* desc[] = {&memo.ChoiceOneDesc, &memo.ChoiceTwoDesc, &memo.ChoiceThreeDesc,
                                             &memo.ChoiceFourDesc};
                const int k = choice - 1001;
                actionText = *desc[k];
                if (choice == 1001) {
                    // Nine times in ten the defect is real, and a second draw sets the image
                    // factor. Otherwise outcomeOne stays empty, which does no harm, as
                    // defectResult checks DataSeven before it reads DataSix.
                    if (random_->nextRealExclusive(1.0) < 0.9) {
                        outcomeTwo = "1";
                        outcomeOne = sixDecimals(0.75 + random_->nextRealExclusive(0.1));
                        resultText = formatText(word(7995), car);
                    } else {
                        outcomeTwo = "0";
                        resultText = formatText(word(7992), car);
                    }
                } else if (choice == 1002) {
                    outcomeOne = sixDecimals(0.85 + random_->nextRealExclusive(0.1));
                    resultText = formatText(word(7994), car);
                } else {
                    outcomeOne = sixDecimals(choice == 1003 ? 0.95 : 0.7);
                    resultText = formatText(word(7993), car);
                }
                // The cost is due now, whatever the recall turns up. defectResult books no money
                // for these choices, so nothing is charged twice.
                if (costText[k]) bookCost(*this, "RecallExpenses", amountOr0(*costText[k]));
                break;
            }
            case 1006:  // settle the defect lawsuit now
                actionText = memo.ChoiceOneDesc;
                resultText = formatText(word(7988), car, memo.DataOne);
                bookCost(*this, "Lawsuit Settlement", amountOr0(memo.DataOne));
                break;
            case 1007: {  // fight it in court: the outcome is drawn now, carried out when due
                // DataFour is the chance of winning as a fraction: 0.25 becomes 25, and a draw of
                // 25 or less wins. A text that is no number leaves only a draw of 0 as a win.
                const int p = static_cast<int>(numberOr0(memo.DataFour) * 100);
                if (static_cast<int>(random_->nextIntUpTo(100)) <= p) {
                    outcomeOne = "0";
                    resultText = formatText(word(7986), car);
                } else {
                    outcomeOne = "1";
                    resultText = formatText(word(7987), car, memo.DataTwo);
                }
                actionText = memo.ChoiceTwoDesc;
                // The fees are charged at once, whether the case is won or lost. A lost one adds
                // the award from DataTwo when the result falls due.
                bookCost(*this, "Lagal Fees", amountOr0(memo.DataFive));
                break;
            }
            case 1030: case 1033: case 1036: case 1039: case 1042:  // accept a union's demand
                // The choice ids go up in steps of three, one step for each kind of division: 1030
                // gives kind 5, 1036 gives 7 and 1042 gives 9.
                events::grantDivisionDemand(*this, 5 + (choice - 1030) / 3);
                break;
            case 1032: case 1035: case 1038: case 1041: case 1044:  // end the talks
                // The same steps counted from 1032: 1038 gives kind 7 and 1044 gives 9.
                events::endDivisionTalks(*this, 5 + (choice - 1032) / 3);
                break;
            case 1047: {  // fight the shareholders: the longer since the last issue, the better the odds
                actionText = memo.ChoiceOneDesc;
                // Without a recorded issue the current year stands in, so no years have passed and
                // only a draw of 0 wins.
                int lastIssue = getCurrentYear(true);
                if (auto v = readGameInfoValue("IssueStocks_LastYear", true)) lastIssue = static_cast<int>(v->integer);
                const int years = getCurrentYear(true) - lastIssue;
                // An issue in 1920 answered in 1932 makes 12 years, so a draw of 12 or less wins.
                // After 30 years the suit cannot be lost. Here "0" stands for won and "1" for
                // lost, the reverse of the dividend suit.
                if (static_cast<int>(random_->nextIntUpTo(30)) <= years) {
                    outcomeTwo = "0";
                    resultText = formatText(word(8054), addThousandsSeparators(memo.DataThree));
                } else {
                    outcomeTwo = "1";
                    resultText = formatText(word(8053), addThousandsSeparators(memo.DataOne));
                }
                break;
            }
            case 1048:  // settle with the shareholders
                actionText = memo.ChoiceTwoDesc;
                resultText = formatText(word(8052), addThousandsSeparators(memo.DataTwo));
                break;
            case 5001:    // resist the lawsuit
            case 5012: {  // resist the government's claim
                // The share is capped at 1.0, so lobbying adds at most 25 points to the draw.
                // Without any, the draw must be above 50 to win; with the full share, above 25 is
                // enough. "1" means won.
                const double share = std::min(1.0, lobbyingShare(*this, false));
                outcomeOne = static_cast<double>(random_->nextIntUpTo(75)) + 25.0 * share > 50.0 ? "1" : "0";
                break;
            }
            case 1655: {  // fight the lawsuit event: lobbying helps, kind 0 is the easiest to win
                // This suit uses the effect of lobbying, not the spending, and without a cap. At
                // an effect of 0.5, kind 0 wins on draws up to 112.5 and kinds 1 to 4 on draws up
                // to 97.5.
                const double e = lobbyingShare(*this, true);
                const std::string& kind = memo.DataThree;
                double threshold = 0;
                // An unknown kind leaves the switch with outcomeTwo empty. courtResult takes all
                // but "1" as lost, so the cost is still booked while the texts are left out.
                if (kind == "0") threshold = 75.0 * e + 75.0;
                else if (kind == "1" || kind == "2" || kind == "3" || kind == "4") threshold = 75.0 * e + 60.0;
                else break;
                outcomeTwo = static_cast<double>(random_->nextIntUpTo(175)) <= threshold ? "1" : "0";
                break;
            }
            case 1700:    // fight the antitrust suit in court
            case 1702:    // bribe the officials
            case 1703:    // cooperate with the inquiry
            case 1705:    // fight the break-up of the company
            case 1707: {  // bribe the officials against the break-up
                // The verdict, the fine and the punishment are drawn now; they are carried out
                // when the suit falls due. The second form's bribe is the first's: the same
                // cost and odds, and, lost, the break-up's fine.
                const bool bribe = choice == 1702 || choice == 1707, breakUp = choice == 1705 || choice == 1707;
                // The bribe is paid before the verdict is drawn and is not returned if it fails.
                // It is left out of unmarkedExpenses.
                if (bribe) bookCost(*this, "Bribe", amountOr0(memo.DataTwo), false);
                const double e = lobbyingShare(*this, true), m = 40.0 * e;
                // A draw up to this figure wins, despite the name. Without lobbying it is 100 for
                // a bribe, 80 for fighting in court, 40 for cooperating and 110 for fighting the
                // break-up; an effect of 1.0 raises these to 140, 120, 80 and 160.
                const double lostAbove = bribe ? m + 100 : choice == 1700 ? m + 80 : choice == 1703 ? m + 40
                                                                                                : 50.0 * e + 110;
                if (static_cast<double>(random_->nextIntUpTo(200)) <= lostAbove) {
                    outcomeTwo = "1";
                    break;
                }
                outcomeTwo = "0";
                const double base = static_cast<double>(
                    readInt64("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0", {}, 0));
                // A lost break-up costs between 25 and 60 percent of the cash on hand, and the
                // other answers between 5 and 55 percent.
                const double share = breakUp ? 0.25 + random_->nextRealExclusive(0.35)
                                             : 0.05 + random_->nextRealExclusive(0.5);
                // On top of the share comes a fixed part that grows with yearFactor1_03. With
                // 1,000,000 on hand, a share of 0.3 and a factor of 1 the fine is 310,000.
                double fine = share * base + static_cast<double>(yearFactor1_03) * 10000.0;
                if (!breakUp) {
                    // Two limits choose the punishment, tested by separate draws: above the first
                    // it is "Split", else above the second "MarqueSplit", else fines alone.
                    // Fighting in court without lobbying sets them at 30 and 10. More lobbying
                    // raises both, which makes fines alone more likely.
                    const double split = choice == 1700 ? m + 30 : choice == 1702 ? m + 50 : m + 40;
                    const double marque = choice == 1700 ? m + 10 : choice == 1702 ? m + 40 : m;
                    if (static_cast<double>(random_->nextIntUpTo(100)) > split) {
                        memo.DataThree = "Split";
                    } else if (static_cast<double>(random_->nextIntUpTo(100)) > marque) {
                        memo.DataThree = "MarqueSplit";
                    } else {
                        memo.DataThree = "Fines";
                        // Fines without a split are heavier: 310,000 becomes 434,000.
                        fine *= 1.4;
                    }
                }
                // The fine is stored as a whole amount in the copied memo, from where it goes into
                // the result row. A won suit leaves before this, with DataThree and DataFour as
                // the memo had them.
                memo.DataFour = std::to_string(static_cast<std::int64_t>(fine));
                break;
            }
            case 1650:  // stop lobbying: a small gain in public image
                run("UPDATE CompanyList SET EFFECT_COST_LOBBYING = 0, COST_LOBBYING = 0, IMAGE_GLOBAL_GENERAL = "
                    "IMAGE_GLOBAL_GENERAL * 1.05 WHERE ID = 0",
                    {});
                break;
            case 1651: {  // keep lobbying: the exposure is drawn now, felt when due
                const auto k = random_->nextIntUpTo(2);
                // A draw of 0 means the lobbying stays unnoticed: the factor "1" leaves the image
                // alone. Any other draw sets a factor of at least 0.7, and a draw of 2 brings the
                // boycott as well.
                if (k == 0) {
                    outcomeOne = "1", outcomeTwo = "0";
                } else {
                    outcomeOne = sixDecimals(0.7 + random_->nextRealBelow(0.25));
                    outcomeTwo = k == 2 ? "1" : "0";
                }
                break;
            }
            case 510: {  // buy the bankrupt company: its price is a cost, its debts ours
                // A price that is no amount would hand the company over for nothing.
                int bankrupt = 0;
                std::int64_t price = 0;
                // Both texts are checked before anything is booked. The price must be a whole
                // number, so "1000.5" is refused here, while amountOr0 would have cut it to 1000.
                if (!parseCompanyId(memo.DataOne, bankrupt) || !wholeNumber(memo.DataTwo, price))
                    throw std::invalid_argument("bankruptcy offer " + memo.DataOne + ", " + memo.DataTwo);
                bookCost(*this, "BuyingBankrupt", price);
                // Loans and bonds move to the player before the totals are formed, because the
                // sums below read the rows of company 0 and must include the new ones.
                run("UPDATE Loans SET CompID = 0 WHERE CompID = ?", {bankrupt});
                run("UPDATE Bonds SET CompID = 0 WHERE CompID = ?", {bankrupt});
                // The company's debt figures are summed afresh instead of being added to. TOTAL
                // gives 0 when no rows match, where SUM would give NULL.
                run("UPDATE CompanyList SET BONDAMOUNT = (SELECT CAST(TOTAL(BONDS) AS INTEGER) FROM Bonds WHERE CompID "
                    "= 0), BONDPAYMENT = (SELECT CAST(TOTAL(COUPONPAYOUT) AS INTEGER) FROM Bonds WHERE CompID = 0), "
                    "LOANS = (SELECT CAST(TOTAL(LOANS) AS INTEGER) FROM Loans WHERE CompID = 0), LOANMTHPAYMENT = "
                    "(SELECT CAST(TOTAL(LOANMTHPAYMENT) AS INTEGER) FROM Loans WHERE CompID = 0) WHERE ID = 0",
                    {});
                // A purchase that cannot be made charges nothing.
                if (!bankruptBuyout(memo.DataOne, "0")) throw std::invalid_argument("bankrupt company " + memo.DataOne);
                break;
            }
            case 511: {  // decline: another buyer takes it, or it is wound up
                // DataFive names the other buyer, and "-1" means there is none, so the company is
                // wound up. If either call fails, the whole answer is taken back.
                const bool settled = memo.DataFive == "-1" ? fullBankruptCompany(memo.DataOne)
                                                           : bankruptBuyout(memo.DataOne, memo.DataFive);
                if (!settled) throw std::invalid_argument("bankrupt company " + memo.DataOne);
                break;
            }
            case 505:  // let the board have the marque spun off
            case 512:  // accept a merger offer
            case 514:  // sell to a rival's takeover bid
                // A false result is treated like an unreadable memo: the throw undoes what the
                // call may already have changed in the database.
                if (!applyCorporateChoice(memo, choice)) throw std::invalid_argument("corporate offer " + memo.DataOne);
                break;
            default:
                // The answers about the running business act at once; acknowledgements and
                // refusals are only recorded.
                events::applyOperationsChoice(*this, memo, choice, actionText);
                break;
            }
            // The result takes over the memo's IndexID. The memo's Type goes into ParentType, by
            // which processActionResults picks the handler, and its TurnTicker becomes the
            // countdown in TurnTimer.
            st.Prepare("INSERT INTO ActionResults (IndexID, Year, Turn, CompID, UnitID, Location, Type, ParentType, "
                       "TurnTimer, DataOne, DataTwo, DataThree, DataFour, DataFive, DataSix, DataSeven, ActionChoiceID, "
                       "ActionDesc, ResultsDesc, Active) VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)");
            int at = 1;
            // The running position binds in the order of the question marks above: first these
            // numbers, then the seven data texts, the choice and the two descriptions. A change to
            // the column list needs the same change here.
            for (int v : {memo.IndexID, memo.Year, memo.Turn, memo.CompID, memo.UnitID, memo.Location, memo.Type,
                          memo.TurnTicker})
                st.BindInt(at++, v);
            for (const std::string* v : {&memo.DataOne, &memo.DataTwo, &memo.DataThree, &memo.DataFour, &memo.DataFive,
                                         &outcomeOne, &outcomeTwo})
                st.BindString(at++, *v);
            st.BindInt(at++, choice);
            // The stored choice text goes without apostrophes and bars; nothing shows it again.
            for (char c : {'\'', '|'})
                actionText.erase(std::remove(actionText.begin(), actionText.end(), c), actionText.end());
            st.BindString(at++, actionText);
            st.BindString(at++, resultText);
            st.ExecuteAndFree();
        } catch (const std::invalid_argument& e) {
            // The statement may still be in use when the exception arrives. It is freed before the
            // savepoint goes out of scope and rolls back.
            st.FreeQuery();
            logMessage(std::string("setActionMemo: the answer cannot be carried out: ") + e.what());
            return;  // the savepoint rolls back: nothing of the choice stays
        } catch (...) {
            st.FreeQuery();
            // Other errors are passed on to guarded. On the way out the savepoint rolls back as
            // well, and applied stays false.
            throw;
        }
        savepoint.Release();
        applied = true;
    });
    // The rollback covers only the database, so the in-memory counter is set back by hand.
    // Otherwise the costs of an abandoned answer would stay in the month's expenses.
    if (!applied) unmarkedExpenses = expensesBefore;
}

// Counts down the open results and carries out those that have fallen due. The handlers use what
// setActionMemo drew and stored, so the verdict does not change between answer and outcome.
void GameData::processActionResults() {
    auto& st = *statement_;
    const int year = getCurrentYear(true), month = getCurrentTurn(true);
    // What the rows carried out before a failed one left: its rollback returns there.
    std::int64_t expensesBefore = unmarkedExpenses;
    std::size_t newsBefore = newsItems.size();
    const bool done = guarded("Exception Occured processActionResults.\n", [&] {
        // The countdown runs before the selection, so a result stored with a timer of 1 falls due
        // in the next run. Rows already at 0 are not lowered further but are still picked up.
        run("UPDATE ActionResults SET TurnTimer = TurnTimer - 1 WHERE TurnTimer > 0 AND Active = 1", {});
        // All due rows are copied out first. The handlers run statements of their own and may
        // write to the tables, which should not happen while this query is still being read.
        std::vector<ActionResultRecord> due;
        for (db::Query q = query("SELECT IndexID, CompID, UnitID, Location, ParentType, DataOne, DataTwo, DataThree, "
                                 "DataFour, DataFive, DataSix, DataSeven, ActionChoiceID, ActionDesc, ResultsDesc FROM "
                                 "ActionResults WHERE Active = 1 AND TurnTimer <= 0");
             q.next();) {
            ActionResultRecord r;
            r.IndexID = q.integer(0), r.CompID = q.integer(1), r.UnitID = q.integer(2), r.Location = q.integer(3);
            r.ParentType = q.integer(4);
            r.DataOne = q.text(5), r.DataTwo = q.text(6), r.DataThree = q.text(7), r.DataFour = q.text(8);
            r.DataFive = q.text(9), r.DataSix = q.text(10), r.DataSeven = q.text(11);
            r.ActionChoiceID = q.integer(12), r.ActionDesc = q.text(13), r.ResultsDesc = q.text(14);
            due.push_back(std::move(r));
        }
        // A database error ends the run: the rows not reached stay due for the next month end.
        for (const ActionResultRecord& r : due) {
            // Both marks are taken anew for every row, so a failure takes back only what that row
            // added. Rows released earlier keep their costs and news.
            expensesBefore = unmarkedExpenses;
            newsBefore = newsItems.size();
            // Each result is one unit: its outcome and its deactivation stand or fall together.
            db::Savepoint savepoint(st, "actionResult");
            try {
                // A row whose type matches none of the branches has no later outcome, as its
                // answer took effect at once. It is simply deactivated below.
                const int type = r.ParentType;
                if (type == 1 || type == 1000)
                    defectResult(*this, r, month, year);
                else if (type == 9500 && r.ActionChoiceID == 1651)
                    lobbyingResult(*this, r, month, year);
                else if (type == 2001 || type == 5000 || type == 9501 || type == 5010)
                    courtResult(*this, r, month, year);
                else if (type == 9505 || type == 9506)
                    antitrustResult(r, month, year);
                // This runs inside the same savepoint as the outcome. If it were separate, a
                // failure between the two could carry out the same result again next month.
                run("UPDATE ActionResults SET Active = 0 WHERE IndexID = ?", {r.IndexID});
            } catch (...) {
                st.FreeQuery();
                // Rethrowing ends the loop. This row is rolled back with its Active mark still
                // set, so it comes up again in the next run together with the rows after it.
                throw;
            }
            savepoint.Release();
        }
    });
    if (!done) {  // the failed row leaves no expense or news behind
        unmarkedExpenses = expensesBefore;
        // Cutting the list back to its earlier length removes the news items the failed row added
        // at its end.
        newsItems.resize(newsBefore);
    }
}
