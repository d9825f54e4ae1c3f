// Solvency at the month end: negative cash drawn from the lines of credit, emergency bonds
// or loans for rivals in deficit, the count of months in deficit, lobbying bailouts, and
// the settlement of each rival in deficit: rescued, offered to the player, sold to a rival
// or wound up. The player's company is bankrupt after more than six such months in a row.
// Each company's financing and its settlement are one unit each.
#include <cmath>
#include <vector>

#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/events/ActionMemoRow.h"

namespace {

// Cuts the fraction off towards zero, so -2.7 becomes -2 and not -3.
std::int64_t truncated(double v) { return static_cast<std::int64_t>(v); }

}  // namespace

// Tries a bailout paid for by lobbying. True means that the company's cash was replaced and its
// count of months in deficit cleared; a refusal or an error gives false, and checkBankrupts then
// counts the month.
bool GameData::bailoutchecker(int company) {
    bool bailedOut = false;
    const int year = getCurrentYear(true);
    const int month = getCurrentTurn(true);
    const bool ok = guarded("\nException bailoutchecker \n", [&] {
        if (year <= 1960) return;
        if (readReal("SELECT ADMIN_MORAL FROM CompanyList WHERE ID = ?", {company}, 0.0) <= 60) return;
        std::int64_t shortfall = 0, effect = 0;
        for (db::Query q = query("SELECT CAST(FUNDS_ONHAND - LOANS - BONDAMOUNT - EQUITY * 0.05 AS INTEGER), "
                                 "EFFECT_COST_LOBBYING FROM CompanyList WHERE ID = ? AND FUNDS_ONHAND < 0",
                                 {company});
             q.next();) {
            shortfall = q.int64(0);
            effect = q.int64(1);
        }
        // Lobbying at half the yearly cost figure gives a chance of 10, and the full cost or more
        // gives the cap of 20, against a draw up to 100. A company without negative cash leaves
        // the effect at 0 and so gets no bailout.
        const float ratio = static_cast<float>(static_cast<double>(effect) / getLobbyingCost(company));
        const float chance = ratio >= 1 ? 20.0f : 20.0f * ratio;
        // Written as a negated comparison, so a chance that is not a number, as 0 divided by 0
        // would give, also means refusal.
        if (!(static_cast<float>(random_->nextIntUpTo(100)) < chance)) return;
        // The shortfall is negative, and the payment covers it plus a tenth. Cash of -1,000,000,
        // loans of 500,000 and equity of 2,000,000 give -1,600,000 and a payment of 1,760,000.
        // Negative equity can turn the shortfall positive; the payment would then be negative and
        // a sum based on the year factor takes its place.
        std::int64_t amount = truncated(-static_cast<double>(shortfall) * 0.1 + static_cast<double>(-shortfall));
        if (amount < 0) amount = static_cast<std::int64_t>(yearFactor1_04 * 10000000.0f);
        db::Savepoint unit(*statement_, "bailout");
        // Cash is set to the amount, not raised by it, so the old deficit disappears. The memo
        // below belongs to the same savepoint: relief and notice are kept together.
        run("UPDATE CompanyList SET FLAGS = 0, LOBBYING_SAVINGS = LOBBYING_SAVINGS + ?1, FUNDS_ONHAND = ?1 WHERE ID = ?2",
            {amount, company});
        // The memo is dated next month, so one made in month 12 goes to month 1 of the following
        // year.
        const int memoMonth = month == 12 ? 1 : month + 1;
        const int memoYear = month == 12 ? year + 1 : year;
        insertMemo(1, word(176), word(177), memoMonth, memoYear, 1, word(178), 0, company, true, 3);
        unit.Release();
        bailedOut = true;
    });
    return ok && bailedOut;
}

// Looks for bonds first and takes a loan only when no bond offer comes back. If neither has an
// amount above 0, the company's cash stays as it was, which is why checkBankrupts reads it again
// afterwards.
void GameData::emergencyFinancing(int company) {
    BondRecord offer;
    generateBond(company, offer);
    if (offer.amount > 0) {
        BondRecord bond = offer;
        // Takes about half of the offer, rounded down to a multiple of 5: 1,234,567 gives 123,456
        // * 5 = 617,280.
        bond.amount = offer.amount / 10 * 5;
        // One draw sets both maturity and rate, so longer bonds pay more. With u at 0.5, an offer
        // of 21 at 0.05 becomes a maturity of 11 and a rate of 0.0625. The payout must come after
        // both, as it uses the reduced amount and the raised rate.
        const float u = static_cast<float>(0.25 + 0.75 * (random_->nextInt() + 0.5) / 4294967296.0);
        bond.maturity = static_cast<int>((offer.maturity - 1) * u + 1);
        bond.couponRate = offer.couponRate + (u * u + 0.25f) / 40;
        bond.couponPayout = static_cast<std::int64_t>(static_cast<float>(bond.amount) * bond.couponRate);
        issueNewBonds(company, bond);
        return;
    }
    LoanRecord loan;
    loan.term = 1;
    generateLoanOffer(company, loan);
    // Interest is a factor on the whole sum, and at least 1 percent is charged. A loan of 100,000
    // at 1.25 over 10 payments owes 125,000, or 12,500 each; a term of 0 makes the whole sum one
    // payment.
    if (loan.interest < 1.01f) loan.interest = 1.01f;
    const float owed = static_cast<float>(loan.amount) * loan.interest;
    loan.monthlyPayment = static_cast<std::int64_t>(loan.term != 0 ? owed / static_cast<float>(loan.term) : owed);
    if (loan.amount > 0) takeLoan(company, loan);
}

// Runs in two passes: the first finances the companies in deficit and counts their months, the
// second settles those still under water. Settlement therefore sees the cash of possible buyers
// after their own financing.
void GameData::checkBankrupts() {
    const int year = getCurrentYear(true);
    const int month = getCurrentTurn(true);
    guarded("\nException Occured checking bankrupts  \n", [&] {
        // Negative cash is drawn from the line of credit: all of it when the free credit
        // covers it, the whole free credit when even the full line would not.
        run("UPDATE CompanyList SET LOC_BALANCE = LOC_BALANCE - FUNDS_ONHAND, FUNDS_ONHAND = 0 WHERE ACTIVE > 0 AND "
            "FUNDS_ONHAND < 0 AND LOC_MAX - LOC_BALANCE > -FUNDS_ONHAND",
            {});
        // With a line of 500, 200 of it used, and cash of -600, the free 300 is drawn and -300
        // remains. Cash of -400 matches neither statement, being above the free 300 but within the
        // line of 500, and goes on unchanged.
        run("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND + (LOC_MAX - LOC_BALANCE), LOC_BALANCE = LOC_MAX WHERE "
            "ACTIVE > 0 AND FUNDS_ONHAND < 0 AND LOC_MAX < -FUNDS_ONHAND",
            {});
        // Cash must be above 0 to clear the count. A company whose deficit was just covered by
        // credit stands at exactly 0 and keeps its earlier months.
        run("UPDATE CompanyList SET FLAGS = 0 WHERE ACTIVE > 0 AND FLAGS > 0 AND FUNDS_ONHAND > 0", {});
        std::vector<int> candidates;
        // The IDs are collected first because the loop changes this table. The order puts the
        // player's company ahead of the rivals, and the settlement loop relies on that to stop
        // before any of them.
        for (db::Query q = query("SELECT ID FROM CompanyList WHERE FUNDS_ONHAND < 0 AND ACTIVE > 0 ORDER BY ID"); q.next();)
            candidates.push_back(q.integer(0));
        std::vector<int> flagged;
        for (int company : candidates) {
            db::Savepoint unit(*statement_, "solvency");
            if (company != 0) emergencyFinancing(company);
            std::int64_t cash = 0;
            for (db::Query q = query("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = ?", {company}); q.next();)
                cash = q.int64(0);
            // Adds the holdings at their recorded SharePrice, which buyStock keeps as the average
            // purchase price. Cash of -1,000 and 100 shares at 12 give 200: the month is not
            // counted, and the shares serve to raise cash instead.
            double net = static_cast<double>(cash);
            for (db::Query q = query("SELECT Shares, SharePrice FROM StockOwnership WHERE CompanyID = ?", {company});
                 q.next();)
                net = std::trunc(net + q.real(0) * q.real(1));
            const auto netValue = static_cast<std::int64_t>(net);
            // The bailout is tried only for a negative net value, since the call makes a random
            // draw and may change cash. A net value of exactly 0 is neither counted nor covered by
            // selling.
            if (netValue < 0 && !bailoutchecker(company)) {
                run("UPDATE CompanyList SET FLAGS = FLAGS + 1 WHERE ID = ?", {company});
                if (company == 0) {
                    generateSecondaryAction(2, unplacedActionResult());
                }
                flagged.push_back(company);
            }
            if (cash < 0 && netValue > 0 && cash != netValue) raiseEmergencyCash(company, cash);
            if (company == 0 && netValue > 0) run("UPDATE CompanyList SET FLAGS = 0 WHERE ID = 0", {});
            unit.Release();
        }
        for (int company : flagged) {
            if (company == 0) {
                // The player's own insolvency is the month's only settlement.
                run("UPDATE CompanyList SET ACTIVE = -1 WHERE ID = 0 AND FLAGS > 6", {});
                return;
            }
            // A rival is settled in the month it is flagged, whatever its count; the limit of more
            // than six months applies to the player's company alone.
            settleBankruptRival(company, year, month);
        }
    });
}

// Chooses one outcome for a rival in deficit: rescue, winding up, an offer to the player or a sale
// to another rival. A failed buyout or winding up throws instead of returning, so the savepoint is
// not released and the loop in checkBankrupts ends.
void GameData::settleBankruptRival(int company, int year, int month) {
    db::Savepoint unit(*statement_, "settlement");
    const std::string name = getCompanyNameByID(company);
    const std::int64_t holding =
        readInt64("SELECT Shares FROM StockOwnership WHERE CompanyID = 0 AND CompanyShares = ?", {company}, 0);
    const std::int64_t issued = readInt64("SELECT STOCKS_ISSUED FROM CompanyList WHERE ID = ?", {company}, 0);
    // Half is not enough: of 100,000 shares issued, 50,000 are no majority and 50,001 are.
    const bool majority = issued > 0 && holding > issued / 2;
    if (random_->nextIntUpTo(100) > 95) {
        rescueBankruptRival(company, name, year, month);
        unit.Release();
        return;
    }
    // A second draw decides whether a sale is tried. A rival the player holds shares in always
    // gets past this point; without such a holding, a draw of 26 or more winds it up.
    if (!(random_->nextIntUpTo(100) < 26 || holding > 0)) {
        if (!fullBankruptCompany(std::to_string(company))) throw db::SQLiteException(__FILE__, __LINE__, "liquidation failed");
        unit.Release();
        return;
    }
    // The sale: the company's assets and image at this year's prices, its debts apart.
    std::int64_t assets = readInt64("SELECT CAST(TOTAL(Construction_Cost * 1.25) AS INTEGER) FROM BranchInfo WHERE "
                                    "Company_ID = ?",
                                    {company}, 0) +
                          readInt64("SELECT CAST(TOTAL(Built_Cost * 1.25) AS INTEGER) FROM FactoryInfo WHERE "
                                    "Company_ID = ?",
                                    {company}, 0);
    std::int64_t image = 0, balance = 0, cash = 0;
    for (db::Query q = query("SELECT IMAGE_GLOBAL_GENERAL, LOC_BALANCE, FUNDS_ONHAND FROM CompanyList WHERE ID = ?",
                             {company});
         q.next();) {
        image = static_cast<std::int64_t>(q.real(0) * 10000);
        balance = q.int64(1);
        cash = q.int64(2);
    }
    assets += std::llabs(cash);
    // The deficit enters by its size and the used credit is added. An image part of 300,000,
    // credit of 200,000, assets of 4,000,000 and cash of -500,000 make 5,000,000, and the fixed
    // 500,000 brings the price to 5,500,000.
    float v = static_cast<float>(static_cast<std::int32_t>(image)) * yearFactor1_02;
    v += static_cast<float>(balance);
    v += static_cast<float>(assets);
    const std::int64_t debts =
        readInt64("SELECT CAST(TOTAL(BONDS) AS INTEGER) FROM Bonds WHERE CompID = ?", {company}, 0) +
        readInt64("SELECT CAST(TOTAL(LOANS) AS INTEGER) FROM Loans WHERE CompID = ?", {company}, 0);
    std::int64_t price = static_cast<std::int64_t>(v) + 500000;
    if (price < 0) price = 1;
    std::vector<int> buyers;
    // A buyer needs cash above the debts plus ten times the price: with debts of 1,000,000 and a
    // price of 5,500,000, more than 56,000,000.
    for (db::Query q = query("SELECT ID FROM CompanyList WHERE ID != 0 AND ID != ? AND ACTIVE > 0 AND FUNDS_ONHAND > ? "
                             "ORDER BY ID",
                             {company, debts + 10 * price});
         q.next();)
        buyers.push_back(q.integer(0));
    // The empty case comes first because size() - 1 would wrap around on an empty list. The -1
    // also goes into the player's offer to say that no rival stands ready.
    const int buyer = buyers.empty()
                          ? -1
                          : buyers[random_->nextIntUpTo(static_cast<std::uint32_t>(buyers.size() - 1))];
    const std::int64_t playerCash = readInt64("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0", {}, 0);
    const bool partOwned = issued != 0 && holding <= issued;
    const float ownShare = partOwned ? static_cast<float>(holding) / static_cast<float>(issued) : 0.0f;
    // The player pays only for the part not already held. Owning 25,000 of 100,000 shares at a
    // price of 5,500,000, cash must exceed 4,125,000; without issued shares the full price counts.
    const bool affordable = partOwned ? static_cast<double>(playerCash) > static_cast<double>((1 - ownShare) * price)
                                      : playerCash > price;
    if (affordable && (bankruptBid || majority) && acquisitionCoolDownTime <= 0) {
        offerBankruptRival(company, name, price, debts, buyer, holding, issued, majority);
    } else if (buyer >= 0) {
        if (!bankruptBuyout(std::to_string(company), std::to_string(buyer))) throw db::SQLiteException(__FILE__, __LINE__, "buyout failed");
    } else if (!fullBankruptCompany(std::to_string(company))) {
        throw db::SQLiteException(__FILE__, __LINE__, "liquidation failed");
    }
    unit.Release();
}

// Gives the rival a fresh start: debts, marketing and production are dropped, its factories stay
// and it receives new cash. Each statement excludes ID 0, so the player's records cannot be
// reached even by a wrong call.
void GameData::rescueBankruptRival(int company, const std::string& name, int year, int month) {
    addNewsItem(month, year, 1, formatText(word(1907), name), formatText(word(1908), name), "");
    const std::int64_t factories = readInt64("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = ?", {company}, 0);
    const std::int64_t y = year - 1899;
    // For 1950, y is 51. With r at 10,000, an image of 5 and three factories, cash becomes 0.5 *
    // 910,000 * 51 + 3 * 102,000 = 23,511,000.
    const std::int64_t r = random_->nextIntUpTo(20000);
    // The bonds go with their rows below: their amount and coupons are no longer owed.
    run("UPDATE CompanyList SET FLAGS = 0, LOC_MAX = 0, LOC_BALANCE = 0, LOANMTHPAYMENT = 0, LOANS = 0, BONDAMOUNT = 0, "
        "BONDPAYMENT = 0, FUNDS_ONHAND = CAST((IMAGE_GLOBAL_GENERAL / 10.0) * ?1 * ?2 + ?3 AS INTEGER) WHERE ID = ?4 AND "
        "ID != 0",
        {y * r + 400000, y, factories * (y * 10000 / 5), company});
    run("DELETE FROM CarDistro WHERE Company_ID = ? AND Company_ID != 0", {company});
    run("DELETE FROM CarManufactor WHERE Company_ID = ? AND Company_ID != 0", {company});
    run("UPDATE FactoryInfo SET CarsInProduction = 0 WHERE Company_ID = ? AND Company_ID != 0", {company});
    run("DELETE FROM Marketing WHERE CompanyID = ? AND CompanyID != 0", {company});
    run("DELETE FROM Loans WHERE CompID = ? AND CompID != 0", {company});
    run("DELETE FROM Bonds WHERE CompID = ? AND CompID != 0", {company});
}

// Puts the sale to the player as a memo with three choices. Apart from the mark on its row, the
// company is left as it is; the memo's data carry the company, asking price, debts, facts and
// waiting buyer for whoever handles the answer.
void GameData::offerBankruptRival(int company, const std::string& name, std::int64_t price, std::int64_t debts,
                                  int buyer, std::int64_t holding, std::int64_t issued, bool majority) {
    std::int64_t asked = price;
    // Holding 25,000 of 100,000 shares at a price of 4,000,000 makes the asking price 3,000,001.
    // The added 1 keeps it above 0 for a full owner. A holding larger than the issue would turn
    // the share negative, so a third of the price is asked there.
    if (holding > issued)
        asked = truncated(static_cast<double>(price) / 3);
    else if (issued != 0)
        asked = static_cast<std::int64_t>(
            (1 - static_cast<float>(holding) / static_cast<float>(issued)) * static_cast<float>(price) + 1);
    auto count = [&](const char* sql) { return std::to_string(readInt64(sql, {company}, 0)); };
    const std::string facts = formatText(word(14526), count("SELECT COUNT(*) FROM FactoryInfo WHERE Company_ID = ?"),
                                         count("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = ?"),
                                         count("SELECT COUNT(*) FROM CarInfo WHERE Company_ID = ?"));
    const std::string askedText = addThousandsSeparators(std::to_string(asked));
    const std::string debtText = addThousandsSeparators(std::to_string(debts));
    run("UPDATE CompanyList SET BankruptingAction = 1 WHERE ID = ?", {company});
    events::ActionMemoRow memo;
    memo.type = 1020;
    memo.unitId = "0";
    memo.data[0] = std::to_string(company);
    memo.data[1] = std::to_string(asked);
    memo.data[2] = std::to_string(debts);
    memo.data[3] = facts;
    memo.data[4] = std::to_string(buyer);
    memo.choices[0] = {510, word(14525), formatText(word(14523), name, askedText, facts)};
    memo.choices[1] = {511, word(14524), formatText(word(14522), name)};
    memo.choices[2] = {550, word(12385), word(12386)};
    memo.actionDesc = formatText(word(majority ? 14645 : 14521), name, askedText, facts, debtText);
    events::insertActionMemo(*this, memo);
}

// Returns 1 when checkBankrupts has set the player's company to -1 with more than six months
// counted, so it belongs after that call. An error while reading gives 0.
int GameData::checkPlayerBankrupt() {
    int bankrupt = 0;
    guarded("\nException Occured bankrupting player  \n", [&] {
        std::int64_t active = 0, flags = 0;
        for (db::Query q = query("SELECT ACTIVE, FLAGS FROM CompanyList WHERE ID = 0"); q.next();) {
            active = q.int64(0);
            flags = q.int64(1);
        }
        // Under this option the company is restored every month, so its months in deficit
        // never add up to a bankruptcy; the verdict below reads the figures from before.
        if (cantLose) run("UPDATE CompanyList SET FUNDS_ONHAND = 999999999999, ACTIVE = 1, FLAGS = 0 WHERE ID = 0", {});
        if (active != -1) return;
        if (flags > 6) {
            bankrupt = 1;
            return;
        }
        // Reached with -1 but too few months in deficit: the company is made active again instead
        // of being declared bankrupt.
        run("UPDATE CompanyList SET ACTIVE = 1 WHERE ID = 0 AND ACTIVE < 1", {});
    });
    return bankrupt;
}

// Strips rivals marked with -1 of property, orders and contracts. The mark stays, so a later call
// picks the same companies again and clears whatever has been recorded for them since.
void GameData::bankruptAI() {
    guarded("\nException Occured bankrupting AI  \n", [&] {
        std::vector<int> companies;
        for (db::Query q = query("SELECT ID FROM CompanyList WHERE ACTIVE = -1 AND ID != 0"); q.next();)
            companies.push_back(q.integer(0));
        for (int c : companies) {
            db::Savepoint unit(*statement_, "bankruptAI");
            // The order matters for the contracts: they are ended before the cars' MilContract
            // flags are cleared, because that statement spares cars with an active contract.
            // Designs are kept with Status -1 rather than deleted. The test on ?1 shields the
            // player's company in each statement.
            for (const char* sql : {"DELETE FROM BranchInfo WHERE Company_ID = ?1 AND ?1 != 0",
                                    "DELETE FROM CarDistro WHERE Company_ID = ?1 AND ?1 != 0",
                                    "DELETE FROM CarManufactor WHERE Company_ID = ?1 AND ?1 != 0",
                                    "DELETE FROM FactoryInfo WHERE Company_ID = ?1 AND ?1 != 0",
                                    "DELETE FROM ReserveStorage WHERE CompanyID = ?1 AND ?1 != 0",
                                    "DELETE FROM Marketing WHERE CompanyID = ?1 AND ?1 != 0",
                                    "DELETE FROM RacingBudget WHERE CompID = ?1 AND ?1 != 0",
                                    "DELETE FROM BenefitsAgreement WHERE CompanyID = ?1 AND ?1 != 0",
                                    "DELETE FROM DelayedActions WHERE CompanyID = ?1 AND ?1 != 0",
                                    "UPDATE CarInfo SET Status = -1 WHERE Company_ID = ?1 AND ?1 != 0",
                                    "UPDATE ChassisInfo SET Status = -1 WHERE Company_ID = ?1 AND ?1 != 0",
                                    "UPDATE EngineInfo SET Status = -1 WHERE Company_ID = ?1 AND ?1 != 0",
                                    "UPDATE GearboxInfo SET Status = -1 WHERE Company_ID = ?1 AND ?1 != 0",
                                    "UPDATE ContractsGranted SET Active = 0, NoRenewl = 1 WHERE CompID = ?1 AND ?1 != 0",
                                    "UPDATE CarInfo SET MilContract = 0 WHERE Company_ID = ?1 AND ?1 != 0 AND "
                                    "MilContract = 1 AND Car_ID NOT IN (SELECT UnitID FROM ContractsGranted WHERE "
                                    "CompID = ?1 AND Active > 0 AND RequestType <= 1 AND FleetType = 1)",
                                    "UPDATE CompanyList SET ACTIVE = -1 WHERE ID = ?1 AND ?1 != 0"})
                run(sql, {c});
            unit.Release();
        }
    });
}
