#pragma once
// The automatic production's test of whether a balancing step changed anything.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "db/Query.h"

class GameData;

namespace production {

// A vehicle's lines (each row's id, factory, city, lines, speed and units built and possible,
// in id order) and a factory's line count, as a balancing step leaves them. Two states are
// alike when their texts are, as SQL's concatenation writes them: the rows by ' ', their values
// by ':', the speed's NULL as nothing, then '/' and the count (nothing for none). The values
// are read as numbers and compared one by one, a real's text made only where two reals differ
// (two speeds apart by less than the text's fifteen digits read alike); a state with any other
// value keeps SQL's own text.
class LinesState {
public:
    LinesState() = default;
    LinesState(GameData& gd, int vehicle, int factory);
    // The same vehicle's state where its rows are as `rows` read them (nothing has been written
    // since), with this factory's count: only the count is read.
    LinesState(GameData& gd, const LinesState& rows, int vehicle, int factory);
    bool operator==(const LinesState& other) const;
    bool operator!=(const LinesState& other) const { return !(*this == other); }
    // The state as SQL's text writes it.
    std::string text() const;

private:
    static constexpr int kColumns = 7, kSpeed = 4;
    static constexpr std::size_t kNoCount = SIZE_MAX;
    struct Value {
        db::ColumnType type;
        std::int64_t bits;  // the integer, or the real's bits: alike bits write alike texts
        bool operator==(const Value& v) const { return type == v.type && bits == v.bits; }
    };
    void take(const db::Query& q, int column, bool mayBeNull);
    // Reads the factory's count after the rows, and SQL's text where a value is not plain.
    void finish(GameData& gd, int vehicle, int factory);
    // The rows' values, without the count.
    std::size_t rowValues() const { return count_ == kNoCount ? values_.size() : count_; }
    std::vector<Value> values_;
    std::size_t count_ = kNoCount;  // where the factory's count is among the values, if it has a row
    bool plain_ = true;
    std::string text_;  // SQL's text of a state that is not plain
};

}  // namespace production
