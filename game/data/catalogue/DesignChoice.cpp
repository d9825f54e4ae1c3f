// Choosing a company's own engine and gearbox designs for a vehicle type: one at random
// among those that pass the type's hard limits (the rivals' design goal), or all usable
// ones best first by a weighted, capped score (racing goal and assisted design).
#include "data/catalogue/DesignColumns.h"
#include "data/core/GameData.h"
#include "base/TextConversion.h"

namespace {

// The limits and weights a vehicle type's buyers set in the current year.
struct TypeLimits {
    int year = 0;
    std::int32_t budget = 0;   // highest unit cost
    float priceTerm = 0;       // C: rewards (or, for wealthy buyers, punishes) a low price
    double costCap = 0;        // W: cap of the price part of the engine score
    std::int32_t powerUnit = 0;  // H: horsepower per point of the power part
};

// Turns the type's wealth index and the current year into the numbers the four selections share.
TypeLimits limitsOf(GameData& gd, const CarTypeRecord& type) {
    TypeLimits l;
    l.year = gd.getCurrentYear(true);
    int w = type.WealthIndex;
    // Below index 6 the budget grows with wealth: where yearFactor gives 1, index 3 allows 1200.
    // From 6 up it is a flat 2500 on a different yearly rate.
    float budget = w < 6 ? gd.yearFactor(1.0225f) * 400.0f * static_cast<float>(w) : gd.yearFactor(1.035f) * 2500.0f;
    l.budget = static_cast<std::int32_t>(budget);
    float priceScale = gd.yearFactor(1.02f) * 100.0f;
    // The square makes the term smallest at index 7. With a yearFactor of 1, index 3 gives (16 *
    // 0.15 - 0.1) * 100 = 230, while index 7 gives -10, which turns a low price into a drawback.
    l.priceTerm = static_cast<float>(((w - 7.0) * (w - 7.0) * 0.15 - 0.1) * priceScale);
    // Falls as wealth rises: 0.75 at index 2, and 0 at index 8.
    l.costCap = (8 - w) * 0.125;
    l.powerUnit = static_cast<std::int32_t>(gd.yearFactor(1.08f) * 12.0f);
    return l;
}

// A selection's numbers as parameters, numbered in the order they are written: a whole
// number bound as it is, a real as the number SQLite reads from its six-decimal text (the
// form once pasted into the statement). Each shape of statement is then one text, compiled
// once and kept instead of once per design.
class Numbers {
public:
    explicit Numbers(GameData& gd) : gd_(gd) {}
    // Stores the value and returns its placeholder, such as ?3. The number ties text to value, so
    // it does not matter in which order C++ evaluates the calls inside one long concatenation, and
    // a returned mark may be used several times while being bound once.
    std::string whole(std::int64_t v) {
        values_.push_back({true, v, 0});
        return mark();
    }
    // Rounds through text on purpose: a third becomes 0.333333 before SQLite reads it back.
    // Binding the full double could shift a comparison right at a limit.
    std::string real(double v) {
        const std::string text = doubleToString(v);
        double read = gd_.readReal("SELECT CAST(? AS REAL)", {text}, 0.0);
        // "-0.000000" in a statement is zero negated.
        if (read == 0 && !text.empty() && text[0] == '-') read = -0.0;
        values_.push_back({false, 0, read});
        return mark();
    }
    // Call it after Prepare, on the statement holding the marks. SQLite numbers parameters from 1,
    // hence the added one.
    void bindTo(db::SQLiteStatement& st) const {
        for (std::size_t i = 0; i < values_.size(); ++i) {
            const int at = static_cast<int>(i) + 1;
            if (values_[i].whole) st.BindInt64(at, values_[i].integer);
            else st.BindDouble(at, values_[i].real);
        }
    }

private:
    struct Number {
        bool whole;
        std::int64_t integer;
        double real;
    };
    std::string mark() const { return "?" + std::to_string(values_.size()); }
    GameData& gd_;
    std::vector<Number> values_;
};

// min(x, cap) as SQL.
std::string capped(const std::string& x, const std::string& cap) {
    // The expression appears twice in the result, so it must give the same value both times; that
    // is why the scores add their RANDOM() part outside. The cap is not bracketed here, so callers
    // bracket a compound one.
    return "(CASE WHEN (" + x + ") > " + cap + " THEN " + cap + " ELSE (" + x + ") END)";
}

}  // namespace

// Picks one random engine that passes every limit. The result is judged by Engine_ID, so the
// caller must pass a record whose Engine_ID is -1; without a match the record is not filled and
// the answer is false.
bool GameData::selectAIEngineCarDesign(EngineRecord& engine, int maxLength, int maxWidth, CarTypeRecord type,
                                       int company) {
    TypeLimits l = limitsOf(*this, type);
    Numbers v(*this);
    // Rating limits scale with the type's weights: a fuel weight of 0.5 demands an engineFuelEco
    // above 30. The comparisons on size and cost are strict, so an engine exactly as long as the
    // space is refused.
    const std::string where =
        " FROM EngineInfo WHERE Company_ID = " + v.whole(company) +
        " AND finDate <= 0 AND Status = 1 AND overallRating > 0 AND overallRating > 35 AND yearbuilt >= " +
        v.whole(l.year - 6) + " AND yearbuilt > " + v.whole(l.year - 6) + " AND length < " + v.whole(maxLength) +
        " AND width < " + v.whole(maxWidth) + " AND engineFuelEco > " + v.real(type.Rating_Fuel * 60.0f) +
        " AND enginePower > " + v.real(type.Rating_Power * 60.0f) + " AND engineReliability > " +
        v.real(type.Rating_Dependability * 60.0f) + " AND Rating_Smooth > " + v.real(type.Rating_Luxury * 60.0f) +
        " AND unitcost < " + v.whole(l.budget);
    std::string horsepower;
    // A minimum horsepower that rises with the year. For the top types 1949 gives 200 + 20 * 5 =
    // 300; for others above wealth 2, 1925 gives 2 + 2 = 4. Poorer types have no minimum. A number
    // is added only in the branch taken, so no value is bound without its mark in the text.
    if (static_cast<double>(type.Rating_Performance) > 0.98 && static_cast<double>(type.Rating_Power) > 0.98 &&
        type.WealthIndex > 6)
        horsepower = " AND hp >= (200 + 20 * " + v.real((l.year - 1899) / 10.0) + ")";
    else if (type.WealthIndex > 2)
        horsepower = " AND hp >= (2 + 1 * " + v.real((l.year - 1905) / 10.0) + ")";
    guarded("selectAIEngineCarDesign", [&] {
        auto& st = *statement_;
        auto set = withTail(engineColumns(), ColumnTail::ModYear);
        st.Prepare("SELECT " + selectList(set) + where + horsepower + " ORDER BY RANDOM() LIMIT 1");
        v.bindTo(st);
        // The record must be filled before FreeQuery, while the row is still current. The column
        // set that built the select list is also the one that reads it.
        if (st.FetchRow()) fillRecord(*this, set, engine);
        st.FreeQuery();
    });
    return engine.Engine_ID != -1;
}

// The gearbox counterpart, with weights scaled by 40 instead of 60. Gearbox_ID must come in as -1
// for the same reason.
bool GameData::selectAIGearboxCarDesign(GearboxRecord& gearbox, int engineTorque, CarTypeRecord type, int company) {
    TypeLimits l = limitsOf(*this, type);
    Numbers v(*this);
    // The torque limit has a tenth of slack: a gearbox rated for 200 counts as 220 and so accepts
    // an engine of 210.
    const std::string where =
        " FROM GearboxInfo WHERE Company_ID = " + v.whole(company) +
        " AND Finish_Turns <= 0 AND Status = 1 AND overallRating > 1 AND OverallRating > 35 AND YearBuilt > " +
        v.whole(l.year - 6) + " AND PerformanceRating > " + v.real(type.Rating_Performance * 40.0f) +
        " AND PowerRating > " + v.real(type.Rating_Power * 40.0f) + " AND ReliabiltyRating > " +
        v.real(type.Rating_Dependability * 40.0f) + " AND ComfortRating > " + v.real(type.Rating_Luxury * 40.0f) +
        " AND MaxTorqueInput * 1.1 > " + v.whole(engineTorque) + " AND Manu_Cost < " + v.whole(l.budget);
    guarded("Listing Gear for company", [&] {
        auto& st = *statement_;
        auto set = withTail(gearboxColumns(), ColumnTail::ModYear);
        st.Prepare("SELECT " + selectList(set) + where + " ORDER BY RANDOM() LIMIT 1");
        v.bindTo(st);
        while (st.FetchRow()) fillRecord(*this, set, gearbox);
        st.FreeQuery();
    });
    return gearbox.Gearbox_ID != -1;
}

// Appends the company's finished, active engines, best score first. The result is guarded's, so
// true says the query went through, not that an engine was found.
bool GameData::retrieveEnginesForCompanies(std::vector<EngineRecord>& list, CarTypeRecord type, int company,
                                           bool recentOnly) {
    TypeLimits l = limitsOf(*this, type);
    Numbers v(*this);
    std::string where = " FROM EngineInfo WHERE Company_ID = " + v.whole(company) +
                        " AND finDate <= 0 AND Status = 1 AND overallRating > 0";
    // The random part is drawn once per call, so one cutoff applies to the whole list. In 1930
    // with a draw of 2, engines built after 1920 qualify.
    if (recentOnly) where += " AND yearbuilt > " + v.whole(l.year - static_cast<int>(random().nextIntUpTo(5)) - 8);
    std::string P = v.real(type.Rating_Power), F = v.real(type.Rating_Fuel), D = v.real(type.Rating_Dependability);
    // The power part multiplies two capped factors, so strong power needs horsepower behind it.
    // With a weight of 0.5 and enginePower 60, the first factor is 30 cut to 25, and the second
    // adds at most 2.25 times.
    std::string score = capped("enginePower * " + P, "(50 * " + P + ")") + " * " +
                        capped("hp / " + v.whole(l.powerUnit), "2.25") + " + " +
                        capped("engineFuelEco * " + F, "(100 * " + F + ")") + " + " +
                        capped("engineReliability * " + D, "(100 * " + D + ")") + " + overallRating / " +
                        (recentOnly ? "10" : "8") + " + ";
    const std::string priceTerm = v.real(l.priceTerm);
    // A unit cost of zero makes SQLite's division NULL, which IFNULL turns into 0 so that the
    // whole score does not become NULL. A term of 230 at cost 100 gives 57.5. The random part adds
    // 0 to 24, so close designs change places between calls.
    score += capped("IFNULL(" + priceTerm + " / unitcost, 0) * 25", "(100 * " + v.real(l.costCap) + ")") +
             " + ABS(RANDOM() % 25)";
    return guarded("retrieveEnginesForCompanies", [&] {
        auto set = withTail(engineColumns(), ColumnTail::ModYear);
        statement_->Prepare("SELECT " + selectList(set) + where + " ORDER BY " + score + " DESC");
        v.bindTo(*statement_);
        appendRecords(*this, set, list, 0);
    });
}

// Does the same for gearboxes but returns nothing, so the list itself is the only result a caller
// can check.
void GameData::retrieveGearboxesForCompanies(std::vector<GearboxRecord>& list, CarTypeRecord type, int company,
                                             bool recentOnly) {
    TypeLimits l = limitsOf(*this, type);
    Numbers v(*this);
    std::string where = " FROM GearboxInfo WHERE Company_ID = " + v.whole(company) +
                        " AND Finish_Turns <= 0 AND Status = 1 AND overallRating > 1";
    if (recentOnly) where += " AND YearBuilt > " + v.whole(l.year - static_cast<int>(random().nextIntUpTo(5)) - 8);
    std::string C = v.real(l.priceTerm);
    // The weighted ratings have no caps here; only the price part is held to 100. A term of 230 at
    // cost 50 gives 23. The random part adds 0 to 9.
    std::string score = "(PowerRating * " + v.real(type.Rating_Power) + " + FuelRating * " + v.real(type.Rating_Fuel) +
                        " + PerformanceRating * " + v.real(type.Rating_Performance) + " + ReliabiltyRating * " +
                        v.real(type.Rating_Dependability) + " + OverallRating / 10) + CASE WHEN (IFNULL(" + C +
                        " / Manu_Cost, 0) * 5) > 100 THEN 100 ELSE (" + C + " / Manu_Cost) * 5 END + "
                        "ABS((RANDOM() + 2) % 10)";
    guarded("Listing Gear for company", [&] {
        auto set = withTail(gearboxColumns(), ColumnTail::ModYear);
        statement_->Prepare("SELECT " + selectList(set) + where + " ORDER BY " + score + " DESC");
        v.bindTo(*statement_);
        appendRecords(*this, set, list, 0);
    });
}
