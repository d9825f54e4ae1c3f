#include "data/rivals/LinesState.h"

#include <sqlite3.h>

#include <cstring>

#include "data/core/GameData.h"

namespace production {

namespace {

void append(std::string& out, db::ColumnType type, std::int64_t bits) {
    char number[64];
    if (type == db::ColumnType::Integer) {
        sqlite3_snprintf(sizeof number, number, "%lld", static_cast<long long>(bits));
    } else if (type == db::ColumnType::Real) {
        double real;
        std::memcpy(&real, &bits, sizeof real);
        // As SQL writes a real as text.
        sqlite3_snprintf(sizeof number, number, "%!.15g", real);
    } else {
        return;  // NULL, written as nothing
    }
    out += number;
}

}  // namespace

LinesState::LinesState(GameData& gd, int vehicle, int factory) {
    for (db::Query q = gd.query("SELECT Index_ID, Factory_ID, City_ID, Lines, Speed, CurrentMonth_Build, "
                                "MaxMonth_Build FROM CarManufactor WHERE Car_ID = ?1 ORDER BY Index_ID",
                                {vehicle});
         q.next();)
        for (int c = 0; c < kColumns; ++c) take(q, c, c == kSpeed);
    finish(gd, vehicle, factory);
}

LinesState::LinesState(GameData& gd, const LinesState& rows, int vehicle, int factory) {
    if (!rows.plain_) {
        *this = LinesState(gd, vehicle, factory);
        return;
    }
    values_.assign(rows.values_.begin(), rows.values_.begin() + static_cast<std::ptrdiff_t>(rows.rowValues()));
    finish(gd, vehicle, factory);
}

void LinesState::finish(GameData& gd, int vehicle, int factory) {
    for (db::Query q = gd.query("SELECT CarsInProduction FROM FactoryInfo WHERE Factory_ID = ?1", {factory}); q.next();) {
        count_ = values_.size();
        take(q, 0, true);
        break;
    }
    if (plain_) return;
    values_.clear();
    for (db::Query q = gd.query(
             "SELECT IFNULL((SELECT group_concat(r, ' ') FROM (SELECT Index_ID || ':' || Factory_ID || ':' || City_ID "
             "|| ':' || Lines || ':' || IFNULL(Speed, '') || ':' || CurrentMonth_Build || ':' || MaxMonth_Build AS r "
             "FROM CarManufactor WHERE Car_ID = ?1 ORDER BY Index_ID)), '') || '/' || IFNULL((SELECT "
             "CarsInProduction FROM FactoryInfo WHERE Factory_ID = ?2), '')",
             {vehicle, factory});
         q.next();)
        text_ = q.text(0);
}

void LinesState::take(const db::Query& q, int column, bool mayBeNull) {
    const db::ColumnType type = q.type(column);
    Value v{type, 0};
    if (type == db::ColumnType::Integer) {
        v.bits = q.int64(column);
    } else if (type == db::ColumnType::Real) {
        const double real = q.real(column);
        std::memcpy(&v.bits, &real, sizeof real);
    } else if (type != db::ColumnType::Null || !mayBeNull) {
        plain_ = false;
    }
    values_.push_back(v);
}

bool LinesState::operator==(const LinesState& other) const {
    if (!plain_ || !other.plain_) return text() == other.text();
    // A plain state's text is its values' texts between separators that no number's text holds,
    // so two texts are alike exactly where they have as many rows and each value's text is
    // alike: an integer's and a real's never are (a real's has a point or an exponent), nor a
    // NULL speed's (nothing) and a number's. Only two reals of different bits need their texts.
    const std::size_t rows = rowValues(), otherRows = other.rowValues();
    if (rows != otherRows) return false;
    auto alike = [](const Value& a, const Value& b) {
        if (a.type != b.type) return false;
        if (a.bits == b.bits) return true;
        if (a.type != db::ColumnType::Real) return false;
        std::string x, y;
        append(x, a.type, a.bits);
        append(y, b.type, b.bits);
        return x == y;
    };
    for (std::size_t i = 0; i < rows; ++i)
        if (!alike(values_[i], other.values_[i])) return false;
    // No factory row writes the count as nothing, as a NULL count does.
    const Value none{db::ColumnType::Null, 0};
    return alike(count_ == kNoCount ? none : values_[count_], other.count_ == kNoCount ? none : other.values_[other.count_]);
}

std::string LinesState::text() const {
    if (!plain_) return text_;
    std::string out;
    for (std::size_t i = 0; i < rowValues(); ++i) {
        if (i > 0) out += i % kColumns == 0 ? ' ' : ':';
        append(out, values_[i].type, values_[i].bits);
    }
    out += '/';
    if (count_ != kNoCount) append(out, values_[count_].type, values_[count_].bits);
    return out;
}

}  // namespace production
