// The contract request window's requirement check: one row per requirement of the
// selected request with the figure asked, the selected design's figure and whether the
// design meets it, and the warning lines of the requirements it misses.

#include "core/WordFormat.h"
#include "gui/TextUser.h"
#include "gui/Utf8.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/office/OfficePeople.h"

namespace office {

using common::guiGuarded;
using common::need;

namespace {

// This equals the most rows a request can produce: kind 2 has up to 12 requirement rows, plus the
// in-development row and the closing row. One more requirement there would push the closing row
// past the last label, so this count and the window's labels have to grow together with it.
constexpr int kRequirementSlots = 14;
// One label name per column; the slot number from 1 to 14 is appended to it. The order has to
// match the texts array in showContractRequirements: category, requested figure, design's figure.
const char* const kSlotLabels[] = {"Label_ContractRequest_Cat", "Label_ContractRequest_ReqVal",
                                   "Label_ContractRequest_YourVal"};
const gui::ColourValue kWarningColour(0.95f, 0.75f, 0.75f, 1.0f);

// Tells whether a text field of the request sets a limit. "0" and "-1" mean no limit. An empty
// text is also no limit when emptyIsNone is true; otherwise it counts as a limit that only an
// empty design text meets.
bool textLimit(const std::string& t, bool emptyIsNone) { return t != "0" && t != "-1" && !(emptyIsNone && t.empty()); }

// The first n characters of a text (not bytes, so a cut never splits a character).
std::string firstCharacters(const std::string& text, size_t n) {
    // Counting is done on decoded code points, so a text of 20 accented letters passes a limit of
    // 20 although it has more bytes. A text within the limit is returned untouched.
    const std::u32string chars = gui::decodeUtf8(text);
    return chars.size() <= n ? text : gui::encodeUtf8(chars.substr(0, n));
}

// Builds the rows of one request kind from the request, the design (or none) and the
// words; each add says what the design misses.
class RowBuilder {
public:
    // The request check and the word lookup are kept by reference, as is the office data, so all
    // three must outlive the builder.
    RowBuilder(const RequirementCheck& c, const WordLookup& word, OfficeData& d) : c_(c), word_(word), d_(d) {}

    // A category: its word with ":" (or ": ") appended.
    std::string category(int word, const char* colon = ":") const { return word_(word) + colon; }
    // A figure in the player's units: what the request asks for as an upper bound, the
    // design's own figure as it is.
    std::string asked(int kind, const char* unit, double value) const {
        // The conversion serves display only. Callers decide met or missed on the unconverted
        // numbers, so rounding or a change of the player's units cannot alter a verdict.
        return d_.convertUnits(kind, unit, static_cast<float>(value), true);
    }
    std::string units(int kind, const char* unit, double value) const {
        return d_.convertUnits(kind, unit, static_cast<float>(value), false);
    }
    // The amount goes into the money pattern as the number it is.
    std::string money(std::int64_t amount) const { return format(114, amount); }
    // A row; missed is only asked when a design is selected.
    void add(std::string cat, std::string requested, std::string design, bool missed, std::string warning) {
        // Without a design, the design text, verdict and warning passed in are dropped and the
        // mark keeps its initial value. Callers may therefore compute them from an empty design
        // without harm.
        RequirementRow r;
        r.category = std::move(cat);
        r.requested = std::move(requested);
        if (c_.design) {
            r.design = std::move(design);
            r.mark = missed ? RequirementRow::Missed : RequirementRow::Met;
            if (missed) r.warning = std::move(warning);
        }
        rows.push_back(std::move(r));
    }
    // Unlike the other requirements, the price always gets a row. An asked price of 0 or less
    // shows word 12495 and passes at any cost. With 500 asked, a cost of 501 is missed either way,
    // while exactly 500 is missed only when missOnEqual is set.
    void price(std::int64_t cost, bool missOnEqual, std::string warning) {
        const std::int64_t asked = c_.request.UnitCosts;
        add(word_(12496), asked > 0 ? money(asked) : word_(12495), money(cost),
            asked > 0 && (cost > asked || (missOnEqual && cost == asked)), std::move(warning));
    }
    // Appends the rows that do not come from a limit. They bypass add because the first is always
    // a miss with nothing requested, and the closing date has no design figure or verdict and so
    // never adds a warning.
    void inDevelopmentAndClosing() {
        if (c_.design && c_.design->inDevelopment) {
            RequirementRow r;
            r.category = word_(2462);
            r.design = word_(2149);
            r.mark = RequirementRow::Missed;
            r.warning = word_(2149);
            rows.push_back(std::move(r));
        }
        RequirementRow closing;
        closing.category = word_(181);
        const int turn = c_.request.EndRequestTurn;
        // Turns count months from zero, twelve to a year, so the remainder needs the +1. Turn
        // 22811 gives 11 + 1 and 1900, shown as "12/1900"; turn 22812 gives "1/1901".
        closing.requested = std::to_string(turn % 12 + 1) + "/" + std::to_string(turn / 12);
        rows.push_back(std::move(closing));
    }
    std::string word(int id) const { return word_(id); }
    template <typename... Args>
    std::string format(int id, const Args&... args) const {
        // Arguments reach the pattern in the type the caller passes: a 64-bit integer for money, a
        // float for grip, text for gears.
        return formatPattern(word_(id), id, args...);
    }

    std::vector<RequirementRow> rows;

private:
    const RequirementCheck& c_;
    const WordLookup& word_;
    OfficeData& d_;
};

}  // namespace

// Builds the rows in display order without touching any widget. The racing limit, the requested
// car type and the vehicle's fuel must already be filled in by the caller. A requirement the
// request does not set yields no row.
std::vector<RequirementRow> contractRequirementRows(const RequirementCheck& c, const WordLookup& word, OfficeData& d) {
    RowBuilder b(c, word, d);
    const ContractListItem& r = c.request;
    // Lets the row expressions below read x without a null test when no design is selected; add
    // discards what they yield in that case.
    const ContractDesign none;
    const ContractDesign& x = c.design ? *c.design : none;
    const bool racing = c.racingLimit > 0;
    switch (c.kind) {
        case 1: {
            if (r.VehicleType > 0)
                b.add(b.category(2197), c.requestCarType, x.carType, x.carType != c.requestCarType, b.word(12491));
            // A vehicle's price counts its bought-in parts; the office passes it on equality, the
            // studio does not.
            b.price(x.unitCost + x.rebadgeBuyPrices, c.studio, b.word(12490));
            // Power, torque, economy, cargo, top speed and grip are minimums, while weight is a
            // maximum; meeting the figure exactly passes. With 300 hp asked, 300 is met and 299 is
            // missed. In kinds 1 and 2 a figure of 0 or less means not asked.
            if (r.HP > 0) b.add(b.category(673), b.asked(2, "hp", r.HP), b.units(2, "hp", x.hp), x.hp < r.HP, b.word(12489));
            if (r.Torque > 0)
                b.add(b.category(1265), b.asked(3, "ft-lbs", r.Torque), b.units(3, "ft-lbs", x.torque), x.torque < r.Torque,
                      b.word(12488));
            if (r.EngineMPG > 0)
                b.add(b.category(848), b.asked(1, "mpg", r.EngineMPG), b.units(1, "mpg", x.fuelEconomy),
                      x.fuelEconomy < r.EngineMPG, b.word(12487));
            if (r.vehicleWeight > 0)
                b.add(b.category(864), b.asked(4, "lbs", r.vehicleWeight), b.units(4, "lbs", x.weight),
                      x.weight > r.vehicleWeight, b.word(12486));
            // Both sides are narrowed to float before comparing, so a difference too small for a
            // float to hold does not count as a miss.
            if (r.CargoReq > 0)
                b.add(b.category(12547), b.asked(6, "L", r.CargoReq), b.units(6, "L", x.cargo),
                      static_cast<float>(x.cargo) < static_cast<float>(r.CargoReq), b.word(12485));
            if (r.vehicleTopSpeed > 0)
                b.add(b.category(2940), b.asked(8, "km/h", r.vehicleTopSpeed), b.units(8, "km/h", x.topSpeed),
                      x.topSpeed < r.vehicleTopSpeed, b.word(12484));
            if (r.vehicleLatG > 0) {
                // The grip goes into its pattern as the float it is stored as.
                auto grip = [&](double g) { return b.format(12500, static_cast<float>(g)); };
                b.add(b.word(12499), grip(r.vehicleLatG), grip(x.lateralG), x.lateralG < r.vehicleLatG, b.word(12483));
            }
            // A vehicle's fuel comes from the check itself, looked up beforehand, whereas kind 2
            // reads it from the design. Text limits need an exact match, including case.
            if (textLimit(r.FuelLimits, false))
                b.add(b.category(3447), r.FuelLimits, c.vehicleFuel, c.vehicleFuel != r.FuelLimits, b.word(12482));
            if (racing)
                b.add(b.category(873, ": "), b.asked(7, "cc", c.racingLimit), b.units(7, "cc", x.sizeCC),
                      x.sizeCC > c.racingLimit, b.word(12383));
            break;
        }
        case 2:
            if (textLimit(r.LayoutLimit, false))
                b.add(b.category(871), r.LayoutLimit, x.layout, x.layout != r.LayoutLimit, b.word(12477));
            if (textLimit(r.CylinderLimit, false))
                b.add(b.category(872), r.CylinderLimit, x.cylinders, x.cylinders != r.CylinderLimit, b.word(12479));
            if (textLimit(r.FuelLimits, false))
                b.add(b.category(3447), r.FuelLimits, x.fuelType, x.fuelType != r.FuelLimits, b.word(12480));
            b.price(x.unitCost, false, b.word(12475));
            if (r.HP > 0) b.add(b.category(673), b.asked(2, "hp", r.HP), b.units(2, "hp", x.hp), x.hp < r.HP, b.word(12472));
            if (r.Torque > 0)
                b.add(b.category(1265), b.asked(3, "ft-lbs", r.Torque), b.units(3, "ft-lbs", x.torque), x.torque < r.Torque,
                      b.word(12473));
            if (r.EngineMPG > 0)
                b.add(b.category(848), b.asked(1, "mpg", r.EngineMPG), b.units(1, "mpg", x.fuelEconomy),
                      x.fuelEconomy < r.EngineMPG, b.word(12474));
            // Weight, length and width are upper bounds here, and a design exactly at the bound
            // passes.
            if (r.EngineWeight > 0)
                b.add(b.category(864), b.asked(4, "lbs", r.EngineWeight), b.units(4, "lbs", x.weight),
                      x.weight > r.EngineWeight, b.word(12471));
            if (r.EngineLength > 0)
                b.add(b.category(876), b.asked(5, "in", r.EngineLength), b.units(5, "in", x.length),
                      x.length > r.EngineLength, b.word(12470));
            if (r.EngineWidth > 0)
                b.add(b.category(877), b.asked(5, "in", r.EngineWidth), b.units(5, "in", x.width), x.width > r.EngineWidth,
                      b.word(12466));
            if (racing)
                b.add(b.category(873, ": "), b.asked(7, "cc", c.racingLimit), b.units(7, "cc", x.sizeCC),
                      x.sizeCC > c.racingLimit, b.word(12383));
            if (textLimit(r.InductionLimit, false))
                b.add(b.word(1516), r.InductionLimit, x.induction, x.induction != r.InductionLimit, b.word(12379));
            break;
        case 6:
        case 8:
            // Cost must be strictly below the asked price for these kinds. The warning is pattern
            // 5005 with word 660 put in; kinds 7 and 9 use the same pattern with word 662.
            b.price(x.unitCost, true, b.format(5005, b.word(660)));
            // From here on -1 is the only value meaning no limit, unlike the "> 0" tests of kinds
            // 1 and 2. A stored 0 is a real limit: as a maximum length it is missed by any
            // positive length.
            if (r.chassisMaxLength != -1)
                b.add(b.word(12456), b.asked(5, "cm", r.chassisMaxLength), b.units(5, "cm", x.length),
                      x.length > r.chassisMaxLength, b.word(12458));
            // The minimum and maximum are separate rows testing the same length. With 200 to 300
            // asked, a length of 250 meets both, and 310 misses only the maximum.
            if (r.chassisMinLength != -1)
                b.add(b.word(12455), b.asked(5, "cm", r.chassisMinLength), b.units(5, "cm", x.length),
                      x.length < r.chassisMinLength, b.word(12452));
            if (r.chassisMaxWidth != -1)
                b.add(b.word(12454), b.asked(5, "cm", r.chassisMaxWidth), b.units(5, "cm", x.width),
                      x.width > r.chassisMaxWidth, b.word(12451));
            if (r.chassisMinWidth != -1)
                b.add(b.word(12453), b.asked(5, "cm", r.chassisMinWidth), b.units(5, "cm", x.width),
                      x.width < r.chassisMinWidth, b.word(12450));
            if (r.chassisWeight != -1)
                b.add(b.word(12449), b.asked(4, "kg", r.chassisWeight), b.units(4, "kg", x.weight),
                      x.weight > r.chassisWeight, b.word(12448));
            break;
        case 7:
        case 9:
            b.price(x.unitCost, true, b.format(5005, b.word(662)));
            if (textLimit(r.gearboxTypeLimit, true))
                b.add(b.word(12444), r.gearboxTypeLimit, x.gearboxType, x.gearboxType != r.gearboxTypeLimit, b.word(12446));
            // The request holds the gear count as text, so the design's number is turned into text
            // and compared exactly: 5 gears match "5" but not "05".
            if (textLimit(r.gearboxGearsLimit, true))
                b.add(b.category(855), b.format(1478, r.gearboxGearsLimit), b.format(1478, std::to_string(x.gears)),
                      std::to_string(x.gears) != r.gearboxGearsLimit, b.word(12443));
            if (r.gearboxMinTorqueLimit != -1)
                b.add(b.word(12440), b.asked(3, "ft-lbs", r.gearboxMinTorqueLimit), b.units(3, "ft-lbs", x.maxTorqueInput),
                      x.maxTorqueInput < r.gearboxMinTorqueLimit, b.word(12441));
            if (r.gearboxWeight != -1)
                b.add(b.word(12437), b.asked(4, "lbs", r.gearboxWeight), b.units(4, "lbs", x.weight),
                      x.weight > r.gearboxWeight, b.word(12438));
            break;
        // An unknown kind returns before the closing row is added, so the list is empty.
        default: return {};
    }
    b.inDevelopmentAndClosing();
    // rows is a member rather than a local variable, so without the explicit move the whole list
    // would be copied.
    return std::move(b.rows);
}

// The check is taken by value because the looked-up limit, car type and fuel are written into it;
// the caller's copy stays as it was.
void showContractRequirements(gui::Widget& window, RequirementCheck c, const WordLookup& word, const std::string& font,
                              const std::string& smallFont, OfficeData& d) {
    auto label = [&](const std::string& name) -> gui::TextUser& { return need<gui::TextUser>(window, name); };
    auto& warning = label("Label_ContractRequest_Warning");
    // The warning and all slots are blanked first, since the loop below writes only the rows this
    // request has. Otherwise a shorter list would leave rows of the previous request standing.
    warning.setText("", font, gui::ColourValue::White);
    for (int n = 1; n <= kRequirementSlots; ++n)
        for (const char* l : kSlotLabels) label(l + std::to_string(n)).setText("", font, gui::ColourValue::White);

    int limit = -1;
    // These lookups must come before the rows are built, which read their results. The limit is
    // taken over only when the lookup reports success.
    if (d.racingSizeLimit(c.request.IndexID, limit)) c.racingLimit = limit;
    if (c.kind == 1) {
        if (c.request.VehicleType > 0) c.requestCarType = d.carTypeName(c.request.VehicleType);
        // The fuel is looked up only when a design is selected and the request limits fuel, the
        // same test that creates the fuel row. The two conditions have to stay in step.
        if (c.design && textLimit(c.request.FuelLimits, false)) c.vehicleFuel = d.vehicleFuelType(c.design->id);
    }
    const std::vector<RequirementRow> rows = contractRequirementRows(c, word, d);

    std::string warnings;
    for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(kRequirementSlots); ++i) {
        const RequirementRow& r = rows[i];
        const gui::ColourValue colour = r.mark == RequirementRow::Met      ? gui::ColourValue::Green
                                        : r.mark == RequirementRow::Missed ? kWarningColour
                                                                           : gui::ColourValue::White;
        // The newline makes the warnings non-empty for each missed row, even one whose own text is
        // empty, so the all-met message cannot appear beside a miss.
        if (r.mark == RequirementRow::Missed) warnings += r.warning + "\n";
        const std::string* texts[] = {&r.category, &r.requested, &r.design};
        for (int k = 0; k < 3; ++k) {
            const std::string name = kSlotLabels[k] + std::to_string(i + 1);
            auto& l = label(name);
            // The text has to be set before it is measured, because the width depends on both text
            // and font. An empty small font name turns off the shrinking and the cutting alike.
            // The cut to 20 characters is not measured again.
            l.setText(*texts[k], font, colour);
            // A text wider than its label drops to the small font, and is cut when still too wide.
            const float width = need(window, name).getWidth();
            if (!smallFont.empty() && l.getTextWidth() > width) {
                l.setText(*texts[k], smallFont, colour);
                if (l.getTextWidth() > width) l.setText(firstCharacters(*texts[k], 20), smallFont, colour);
            }
        }
    }
    // With no design selected there is nothing to judge, so the warning label stays blank.
    if (c.design) {
        if (warnings.empty()) warning.setText(word(12481), font, gui::ColourValue::Green);
        else warning.setText(warnings, font, kWarningColour);
    }
}

void OfficePeople::checkContractRequirements() {
    gui::Window& window = need<gui::Window>(sheet(), "Win_ContractRequest");
    RequirementCheck c;
    c.request = currentContractRequest_;
    c.kind = contractPartKind_;
    // A negative id means no design is selected; 0 is a valid id. The pointer refers to this
    // object's own member and is used only during the call below.
    c.design = selectedContractPartId_ >= 0 ? &selectedContractPart_ : nullptr;
    showContractRequirements(window, c, [this](int id) { return s_.getWord(id); }, s_.getFontName(1, 12),
                             s_.getFontName(1, 10), d_);
    s_.fitTextToWidget(&window);
}

}  // namespace office
