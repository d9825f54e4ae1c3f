#pragma once
// The figures of the finance screen that need no widgets: the safe room of a year, the typed
// characters the text boxes accept, the pointer's scaling, a loan and a bond shaped by their
// sliders, the price a share trade reaches, the dividend a slider sets, the wait after a
// takeover and the words and pictures chosen by a figure. Money stays in 64-bit integers.
#include <cstdint>
#include <string>

#include "data/core/GameData.h"
#include "screens/common/SheetAccess.h"

namespace finance {

// The safe room's scene file of a year; at low detail the file of the same name with "ld_".
std::string safeRoomSceneFor(int year, bool lowDetail);

// The amount boxes take the digits only.
bool acceptNumbersOnly(char32_t c);
// Names take the shared name characters.
using common::acceptNameCharacters;

// A typed amount as a whole number: its leading digits (none: 0), at most the largest 64-bit
// value.
std::int64_t parseAmount(const std::string& text);
// A whole number with thousands separators.
std::string grouped(std::int64_t value);

// The pointer's place on a screen that scales the pointer itself: the injected place, and the
// place the input keeps for the next move when the pointer ran into the right or bottom edge.
struct PointerPlace {
    int x = 0, y = 0;
    int keptX = 0, keptY = 0;
};
PointerPlace scalePointer(int x, int y, double mouseSpeed, float width, float height);

// The month's loan offer shaped by the amount and term sliders (0 to 1).
struct ShapedLoan {
    std::int64_t amount = 0;
    int term = 0;          // months
    float interest = 0;    // the factor on the amount that is repaid, at least 1.01
    std::int64_t monthlyPayment = 0;
};
ShapedLoan shapeLoan(const LoanRecord& offer, float amountShare, float termShare);

// The month's bond offer shaped by the funds and maturity sliders (0 to 1).
struct BondTerms {
    std::int64_t amount = 0;  // at least 1,000
    int years = 0;
    float couponRate = 0;  // a fraction
    std::int64_t couponPayout = 0;
};
BondTerms bondTerms(const BondRecord& offer, float fundsShare, float maturityShare);

// The fraction of the cash paid as interest in a month at the world's interest factor.
double cashInterestFraction(float globalRate);

// The price per share after buying shares of a company with total shares (raised by a third of
// the price when all are bought), and after selling the slider's share of the held shares.
float priceAfterBuying(float price, std::int64_t shares, std::int64_t total);
float priceAfterSelling(float price, float position, std::int64_t held, std::int64_t total);
// Shares times a price per share, in whole money, as the game data charges a trade.
std::int64_t tradeTotal(std::int64_t shares, float price);

// The dividend per share a slider position sets: three quarters of positive earnings per share
// at its end, 0.05 without earnings; then rounded to cents as the player sees it.
float dividendPerShare(float earningsPerShare, float position);
float roundedDividend(float dividend);
std::int64_t dividendPayout(std::int64_t paidShares, float dividend);
// The warning shows with the lock off, or with it on above six tenths of the earnings.
bool dividendNeedsWarning(bool locked, float position);

// The months a takeover at this cost in this year makes the next one wait (at most 60).
int takeoverCoolDownMonths(std::int64_t cost, int year);

// A new marque's founding cost: a million at the year factor of base 1.02 for each row the
// company already has (itself and its marques, discontinued ones too), in single precision.
std::int64_t newMarqueCost(float yearFactor, std::int64_t rows);
// A spin-off's cost and starting funds: the slider's share of half the cash on top of the
// marque's value.
std::int64_t spinoffFunds(float position, std::int64_t cash, std::int64_t value);
// What a restructuring costs in a year at the year factor of base 1.04: 5,000 a year since
// 1899 for a new name and for a new logo, and that times the move's tax factor for a move.
std::int64_t restructuringCost(int year, float yearFactor, bool rename, bool newLogo, bool move, float moveFactor);

// The word for the shareholders' morale.
int boardMoraleWord(int morale);
// The picture of a share price's last move; empty for a change that is not a number.
std::string priceMoveImage(float change);

}  // namespace finance
