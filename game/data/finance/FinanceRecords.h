#pragma once
// Plain records of the money services, copied by value: a line of credit (offer or the
// company's current line) and a bond (offer, bond to issue or listed bond).
#include <cstdint>
#include <string>

// A line-of-credit offer, or a company's current line when read back.
struct CreditLineOffer {
    std::string lender;          // the lender's country
    std::int64_t limit = 0;      // offered limit, -1 when refused; read back: LOC_MAX
    std::int64_t balance = 0;    // LOC_BALANCE
    float monthlyRate = 0.0f;    // monthly interest as a fraction; LOC_RATE
    std::int64_t payment = 0;    // 0 in an offer; LOC_PAYMENT
    std::int64_t fee = 0;        // one-time opening fee (offer only)
    bool minimumPayment = true;  // the line pays the month's interest only
};

// A bond offer (largest amount, base coupon rate, longest term in years), a bond to issue
// (amount, coupon rate, coupon per year, term in years) or a listed bond (maturity year).
struct BondRecord {
    std::int64_t amount = 0;
    float couponRate = 0.0f;
    std::int64_t couponPayout = 0;
    int maturity = 0;
    int indexId = 0;
};
