// The HR window (places, staff lines and the staffing panel), the mass wage adjustment
// and the lobbying window.
#include <cmath>
#include <iomanip>
#include <sstream>

#include "app/GuiTextFitting.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/TextUser.h"
#include "screens/common/ScreenInputRules.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/office/OfficePeople.h"
#include "screens/office/OfficeScreen.h"

namespace office {

using common::guiGuarded;
using common::need;

namespace {

// Marks two things: a place whose entry is flagged for low morale, and the wage header when a
// line's lowest wage is 0.
const gui::ColourValue kWarningPink(1.0f, 0.7f, 0.7f, 1.0f);

// The job types in combo order: entry text, era kind, strike kind.
struct JobType {
    // word is the text id that names the job type, eraKind goes to economicRate and strikeKind to
    // strikingWage. The two kinds number the jobs differently (the first row has era 2 but strike
    // 1), so one cannot stand in for the other.
    int word, eraKind, strikeKind;
};
// The row number is the job type used throughout: 0 factories, 1 branches, 2 research, 3
// marketing, 4 administration. selectHRJobType takes the same number straight from the combo's
// index, so the rows and the combo entries must keep one order.
const JobType kJobTypes[] = {{99, 2, 1}, {100, 1, 2}, {101, 4, 3}, {102, 3, 4}, {103, 5, 5}};

// A field right-aligned in width characters.
std::string right(const std::string& text, int width) {
    // setw sets a minimum width and cuts nothing: "12/40" in 15 gets ten leading spaces, while a
    // longer text runs over and pushes the columns after it to the right.
    std::ostringstream out;
    out << std::setw(width) << text;
    return out.str();
}

// The largest number a staff or wage box takes: what the 32-bit store holds.
constexpr std::int64_t kLargestTypedNumber = 2147483647;

}  // namespace

// The four arguments are held by reference, so they must outlive this object. No sheet is bound
// here, and until one is, sheet() throws.
OfficePeople::OfficePeople(ScreenServices& services, GameData& data, OfficeData& officeData, OfficeScreen& screen)
    : s_(services), data_(data), d_(officeData), screen_(screen) {}

// Throws on an unbound sheet, so a window method called too early ends in a described error and
// not in a null dereference.
gui::Sheet& OfficePeople::sheet() const {
    if (!sheet_) throw gui::Exception("the office's people windows are not bound to a sheet");
    return *sheet_;
}

// With a custom office layout in force the window stays where it is, unless alwaysCentre overrides
// that. Without one it is centred each time it is placed.
void OfficePeople::place(gui::Window& w, bool alwaysCentre) {
    w.show();
    if (alwaysCentre || !s_.customLayouts().office) w.center();
    w.bringToFront();
}

// Looks the widget up by name on each call. Callers pass fit as false when they blank a label,
// since there is no text to fit.
void OfficePeople::label(const std::string& name, const std::string& text, int size, bool fit) {
    gui::Widget& w = need(sheet(), name);
    common::setText(s_, w, text, size);
    if (fit) s_.fitTextToWidget(&w);
}

// Takes word ids, not texts. It returns nothing, so a handler can refuse and leave in one
// statement, as saveHRChanges does.
void OfficePeople::refuse(int title, int text) {
    screen_.showMessage(s_.getWord(title), s_.getWord(text));
    s_.playSound("Error");
}

// List rows ask for the plain form because their wage columns are narrow, down to 6 characters for
// branches, and separators would use up that width.
std::string OfficePeople::money(std::int64_t amount, bool separated) {
    return s_.formatWord(114, separated ? addThousandsSeparators(longLongToString(amount)) : longLongToString(amount));
}

// The job type shown by the combo, by its text (-1 when it matches none).
int OfficePeople::jobType() const {
    // The type is found by comparing the selected entry's text with the words of kJobTypes, so the
    // combo must be filled from those same words. The loop bound of 5 has to follow the table's
    // length.
    auto* item = need<gui::ComboBox>(sheet(), "Combo_HR_Select_Job_Type").getSelectedItem();
    const std::string text = item ? need<gui::TextUser>(*item, item->getName()).getText() : std::string();
    for (int k = 0; k < 5; ++k)
        if (text == s_.getWord(kJobTypes[k].word)) return k;
    return -1;
}

// Both settings must be on. With just one of them on, the staffing panel stays open to manual
// edits.
bool OfficePeople::autosOn() const { return data_.autoHire && data_.autoWage; }

// Reopening the window puts the combo back on its first entry, whatever job type was shown before.
void OfficePeople::openHR() {
    place(need<gui::Window>(sheet(), "Window_HR"));
    need<gui::ComboBox>(sheet(), "Combo_HR_Select_Job_Type").selectItem(0);
}

// Rebuilds the place list and the benefit figures for the chosen job type, then selects the first
// place. The staff lines are only emptied here; selectHRCity fills them.
void OfficePeople::selectHRJobType() {
    guiGuarded([&] {
        gui::Sheet& sh = sheet();
        auto* item = need<gui::ComboBox>(sh, "Combo_HR_Select_Job_Type").getSelectedItem();
        if (!item) return;
        // This is the combo's index, whereas the other methods get the type from jobType(), which
        // goes by the text. Both must give the same number for the same entry.
        const int position = item->getIndex();
        auto& places = need<gui::List>(sh, "List_HR_Available_Cities");
        places.clearItems();
        need<gui::List>(sh, "List_HR_Selecable_Lines").clearItems();
        need<gui::TextBox>(sh, "TextBox_HR_Emp_Numbers").setText("");
        need<gui::TextBox>(sh, "TextBox_HR_Emp_Wages").setText("");
        // Research and administration have no list of cities, so for them this stays empty and no
        // lookup can match a city left from the former job type.
        hrCityEntries_.clear();
        need(sh, "Panel_HR_Emp").hide();

        int adminMorale = 0;
        // Factories, branches and marketing are staffed city by city. Research has a single line
        // for the company, and the remaining type, administration, has just a morale figure.
        if (position == 0 || position == 1 || position == 3) hrCityEntries_ = d_.employeeCities(position);
        else if (position == 2) hrResearchLines_ = {d_.researchLine()};
        else adminMorale = d_.adminMorale();

        const BenefitSummary b = d_.benefitSummary(position);
        auto grouped = [](std::int64_t v) { return addThousandsSeparators(longLongToString(v)); };
        // Turns a fraction into a percentage with two decimals: 0.125 becomes "12.50".
        auto rate = [](float r) {
            char text[32];
            std::snprintf(text, sizeof text, "%.2f", static_cast<double>(r) * 100);
            return std::string(text);
        };
        label("Label_HR_EmployeeBenefitsVAL", s_.formatWord(114, grouped(b.dcBenefits)));
        label("Label_HR_EmployeeBenefitsPercentVAL", s_.formatWord(14767, rate(b.benefitRate)));
        label("Label_HR_DefinedBenefitFundingVAL", s_.formatWord(114, grouped(b.pensionFunds)));
        label("Label_HR_DefinedBenefitLiabilitiesVAL", s_.formatWord(114, grouped(b.pensionLiabilities)));
        label("Label_HR_PensionFeesVAL", s_.formatWord(14768, rate(b.feeRate), grouped(b.collectedFees)));
        label("Label_HR_PensionBenefitsVAL", s_.formatWord(14768, rate(b.pensionRate), grouped(b.pensionPayout)));
        if (position <= 1) s_.pumpWindowMessage();

        const std::string mono = s_.getFontName(2, 12);
        // Padding the place to a common width before the morale is added makes the morale figures
        // line up as a column. A row that could not be created is skipped.
        auto row = [&](const std::string& place, int morale, bool low) {
            const std::string text = s_.padTextToWidth(place, 31, mono) + " " + s_.formatWord(122, morale);
            if (auto* r = places.createTextItem({gui::TextSegment(mono, low ? kWarningPink : gui::ColourValue::White, text)}))
                common::forwardListItemWheel(*r);
        };
        // front() relies on the research line stored earlier in this same call. Research and
        // administration rows are never pink; only city rows carry a low morale flag.
        if (position == 2) row(s_.getWord(101), hrResearchLines_.front().lowestMorale, false);
        else if (position == 4) row(s_.getWord(14457), adminMorale, false);
        else
            for (const EmploymentCityItem& c : hrCityEntries_) row(c.cityName + ", " + c.country, c.morale, c.lowMorale);
        if (position <= 1) s_.pumpWindowMessage();
        if (places.getHScrollBar()) places.getHScrollBar()->hide();
        if (position <= 3) updateListHorizontalScroll(&places);
        // The scroll button is sized for 16 visible rows against the number of cities. Research
        // and administration have one row each and need no sizing.
        if (position != 2 && position != 4)
            setScrollButtonSize(places.getVScrollBar(), 16, static_cast<float>(hrCityEntries_.size()));
        s_.fitTextToWidget(&need(sh, "Window_HR"));
        places.selectItem(0);
    });
}

// Tells apart the two reasons for a missing panel: the automatic settings handle staff and wages
// (3569), or the place has no lines (14253).
void OfficePeople::showEmptyPlaceNotice() {
    need(sheet(), "Panel_HR_Emp").hide();
    label("Label_HR_Emp_AutosEnabled", s_.getWord(autosOn() ? 3569 : 14253));
    need(sheet(), "Label_HR_Emp_AutosEnabled").show();
}

// Reads the selected place's lines from the store again on each call, which is why saveHRChanges
// calls it after writing: the list then shows what was stored and not what was typed.
void OfficePeople::selectHRCity() {
    guiGuarded([&] {
        gui::Sheet& sh = sheet();
        hrFactoryLines_.clear();
        hrBranchEntries_.clear();
        hrResearchLines_.clear();
        auto& lines = need<gui::List>(sh, "List_HR_Selecable_Lines");
        lines.clearItems();
        need<gui::ScrollBar>(sh, "HScrollBar_HR_Emp_Numbers").setPercentage(0);
        need<gui::TextBox>(sh, "TextBox_HR_Emp_Numbers").setText("");
        need(sh, "Panel_HR_Emp").hide();
        label("Label_HR_Emp_Levels", "", 12, false);
        label("Label_HR_Emp_Wages_Avg", "", 12, false);
        auto sel = need<gui::List>(sh, "List_HR_Available_Cities").getSelection();
        // The lines and boxes are already cleared at this point, so having no selected place
        // leaves an empty view and not the former place's lines.
        if (sel.empty()) return;
        const int selected = sel.front()->getIndex();
        const std::string mono = s_.getFontName(2, 12);
        auto add = [&](const std::string& text, const gui::ColourValue& colour) {
            if (auto* r = lines.createTextItem({gui::TextSegment(mono, colour, text)})) common::forwardListItemWheel(*r);
        };
        // Compares each entry's own index field with the selected row and copies the match into
        // hrSelectedCity_, on which lineCity and the row texts depend. Without a match it answers
        // false, no branch below runs for factories or branches, and the list stays empty.
        auto cityOf = [&]() {
            for (const EmploymentCityItem& c : hrCityEntries_)
                if (c.index == selected) return hrSelectedCity_ = c, true;
            return false;
        };
        // The heading, a window message, the rows, another, then the bars sized for ten rows.
        auto fill = [&](const std::string& heading, const std::vector<std::string>& rows, const gui::ColourValue& colour) {
            // The heading takes row 0, so the line with index n stands in row n + 1. selectHRLine
            // relies on that offset.
            add(heading, gui::ColourValue::White);
            s_.pumpWindowMessage();
            for (const std::string& r : rows) add(r, colour);
            s_.pumpWindowMessage();
            updateListHorizontalScroll(&lines);
            setScrollButtonSize(lines.getVScrollBar(), 10, static_cast<float>(rows.size()));
            // More than one item means there is at least one line below the heading, and the first
            // is selected. A heading alone brings up the notice.
            if (lines.getNumberOfItems() > 1) lines.selectItem(1);
            else showEmptyPlaceNotice();
        };
        // The morale column's heading is the places' morale word without its figure.
        std::string morale = s_.formatWord(122, std::string());
        // Cuts the trailing blanks: for "Abc  " the last other character is at 2, so erasing
        // starts at 3. If there are only blanks, npos + 1 wraps to 0 and the whole text goes.
        morale.erase(morale.find_last_not_of(' ') + 1);
        const int type = jobType();
        if (type == 0 && cityOf()) {
            hrFactoryLines_ = d_.factoryEmployment(hrSelectedCity_.cityId);
            // Head counts are cast to unsigned before printing, so a stored value with its top bit
            // set shows as a large count and not as a negative one.
            std::vector<std::string> rows;
            for (const FactoryEmploymentLine& l : hrFactoryLines_)
                rows.push_back(right(std::to_string(static_cast<std::uint32_t>(l.currentEmployees)) + "/" +
                                         std::to_string(static_cast<std::uint32_t>(l.maxEmployees)),
                                     15) +
                               "  " + right(money(l.lowestWage, false) + " - " + money(l.maxWage, false), 15) + "  " +
                               right(std::to_string(l.lowestMorale), 10) + "  " + right(std::to_string(l.monthBuilds), 10));
            // The heading repeats the rows' widths of 15, 15, 10 and 10 with two blanks between
            // them. A width changed in one place must be changed in the other, or the headings no
            // longer stand over their figures.
            fill(right(s_.getWord(120), 15) + "  " + right(s_.getWord(121), 15) + "  " + right(morale, 10) + "  " +
                     right(s_.getWord(124), 10),
                 rows, gui::ColourValue::White);
        } else if (type == 1 && cityOf()) {
            // Branch rows use widths of 25, 12, 16, 6 and 10 with one blank between them, and the
            // heading below has to match.
            hrBranchEntries_ = d_.branchEmployment(hrSelectedCity_.cityId);
            std::vector<std::string> rows;
            for (const BranchEmploymentItem& b : hrBranchEntries_)
                rows.push_back(right(hrSelectedCity_.cityName + " Branch", 25) + " " + right(std::to_string(b.dealers), 12) +
                               " " + right(std::to_string(b.employees) + "/" + std::to_string(b.maxEmployees), 16) + " " +
                               right(money(b.wage, false), 6) + " " + right(std::to_string(b.morale), 10));
            fill(right(s_.getWord(126), 25) + " " + right(s_.getWord(127), 12) + " " + right(s_.getWord(120), 16) + " " +
                     right(s_.getWord(121), 6) + " " + right(s_.getWord(130), 10),
                 rows, gui::ColourValue::White);
        } else if (type == 2) {
            // Research does not depend on the selected place, so cityOf is not called and
            // hrSelectedCity_ keeps its former value.
            hrResearchLines_ = {d_.researchLine()};
            std::vector<std::string> rows;
            for (const EmploymentLineInfo& r : hrResearchLines_)
                rows.push_back(right(std::to_string(r.staff) + "/" + std::to_string(r.maxStaff), 13) + " " +
                               right(money(r.lowestWage, false) + " - " + money(r.wage, false), 10));
            // Dark lines want a light list: on a dark one they take the light colour.
            fill(right(s_.getWord(120), 13) + " " + right(s_.getWord(121), 10), rows, common::boxTextColour(lines));
        } else if (type == 3) {
            // cityOf is not run for marketing, so hrSelectedCity_ may belong to another job type.
            // lineCity looks the city up from the selected place instead.
            const int city = lineCity();
            hrMarketing_ = d_.marketingStaff(city);
            add(right(s_.getWord(131), 30) + right(s_.getWord(130), 30), gui::ColourValue::White);
            add(right(s_.getWord(137), 30) + right(std::to_string(hrMarketing_.morale), 30), common::boxTextColour(lines));
            updateListHorizontalScroll(&lines);
            lines.selectItem(1);
        } else if (type == 4) {
            // Administration has no heading, so its only row is 0, the row saveHRChanges selects
            // again after a save.
            add(s_.getWord(138), gui::ColourValue::White);
            lines.selectItem(0);
        }
        s_.fitTextToWidget(&need(sh, "Window_HR"));
        showListHorizontalScrollIfNeeded(&lines);
    });
}

// The city of the line being edited: the selected place, the headquarters for research
// and administration.
int OfficePeople::lineCity() const {
    const int type = jobType();
    // Factories and branches use the city copied by selectHRCity, and research uses the line
    // copied by selectHRLine, so those methods must have run before this answer is current.
    if (type == 0 || type == 1) return hrSelectedCity_.cityId;
    if (type == 2) return hrSelectedResearchLine_.hqCity;
    if (type == 4) return d_.headquartersCity();
    // This point is reached by marketing, and also when the job type is not recognised. With no
    // selected or matching place the answer is 0.
    auto sel = need<gui::List>(sheet(), "List_HR_Available_Cities").getSelection();
    if (sel.empty()) return 0;
    for (const EmploymentCityItem& c : hrCityEntries_)
        if (c.index == sel.front()->getIndex()) return c.cityId;
    return 0;
}

// The era's rate times the city's wage, plus 1, cut to a whole number: a rate of 1.25 and a city
// wage of 10 give 13.5, so 13. An unknown job type gives 0.
int OfficePeople::goingWage(int cityId) const {
    const int type = jobType();
    if (type < 0) return 0;
    const float era = d_.economicRate(kJobTypes[type].eraKind);
    return static_cast<int>(era * static_cast<float>(d_.cityWage(cityId)) + 1.0f);
}

// Finds the record behind the selected row, keeps a copy of it and fills the staffing panel.
// scrollHREmployees and saveHRChanges work from that copy, so a line must pass through here before
// it can be edited.
void OfficePeople::selectHRLine() {
    guiGuarded([&] {
        gui::Sheet& sh = sheet();
        auto& numbers = need<gui::TextBox>(sh, "TextBox_HR_Emp_Numbers");
        auto& wages = need<gui::TextBox>(sh, "TextBox_HR_Emp_Wages");
        numbers.setText("");
        wages.setText("");
        auto sel = need<gui::List>(sh, "List_HR_Selecable_Lines").getSelection();
        const int type = jobType();
        auto hidePanel = [&] { need(sh, "Panel_HR_Emp").hide(); };
        if (sel.empty() || type < 0) return hidePanel();
        const int row = sel.front()->getIndex();
        auto& slider = need<gui::ScrollBar>(sh, "HScrollBar_HR_Emp_Numbers");
        // The administration case further down hides and disables these controls, so they are
        // brought back first for the other job types.
        for (const char* w : {"HScrollBar_HR_Emp_Numbers", "TextBox_HR_Emp_Numbers", "Label_HR_Emp_Numbers_ValueLabelSmall",
                              "Label_HR_Emp_Numbers_ValueLabelLarge"}) {
            need(sh, w).show();
            need(sh, w).setEnabled(true);
        }

        // The line: current, maximum, shown wage, highest and lowest wage.
        std::int64_t current = 0, maximum = 0, wage = 0, highest = 0, lowest = 0;
        bool found = false;
        if (type == 0) {
            for (const FactoryEmploymentLine& l : hrFactoryLines_)
                if (l.index + 1 == row) {
                    // The whole record is kept because a save writes it back with only staff and
                    // wage replaced; its other fields have to survive.
                    hrSelectedFactoryLine_ = l, found = true;
                    current = static_cast<std::uint32_t>(l.currentEmployees);
                    maximum = static_cast<std::uint32_t>(l.maxEmployees);
                    // The wage box opens on the line's highest wage, the field that a save
                    // overwrites. The lowest one is just shown in the header.
                    wage = highest = l.maxWage;
                    lowest = l.lowestWage;
                }
        } else if (type == 1) {
            for (const BranchEmploymentItem& b : hrBranchEntries_)
                if (b.index + 1 == row) {
                    // A branch has a single wage, so the shown, highest and lowest wage are the
                    // same.
                    hrSelectedBranch_ = b, found = true;
                    current = b.employees, maximum = b.maxEmployees, wage = highest = lowest = b.wage;
                }
        } else if (type == 2) {
            for (const EmploymentLineInfo& r : hrResearchLines_)
                if (r.firstNumber + 1 == row) {
                    hrSelectedResearchLine_ = r, found = true;
                    current = r.staff, maximum = r.maxStaff, wage = highest = r.wage;
                    lowest = r.lowestWage;
                }
        } else if (type == 3) {
            // The office is the selected place's, whichever row names it.
            hrMarketing_ = d_.marketingStaff(lineCity());
            found = true;
            current = hrMarketing_.employees, maximum = hrMarketing_.maxEmployees;
            wage = highest = lowest = hrMarketing_.wage;
        } else {
            d_.adminData(hrAdminEmployees_, hrAdminWage_);
            found = true;
            // The administration head count cannot be edited here, so current and maximum are set
            // equal.
            current = maximum = hrAdminEmployees_;
            wage = highest = lowest = hrAdminWage_;
        }
        // The heading row names no line: nothing to edit.
        if (!found) return hidePanel();

        // With both automatic settings on, the notice takes the panel's place. The method still
        // goes on to fill the hidden boxes and labels.
        if (autosOn()) {
            hidePanel();
            label("Label_HR_Emp_AutosEnabled", s_.getWord(3569));
            need(sh, "Label_HR_Emp_AutosEnabled").show();
        } else {
            need(sh, "Panel_HR_Emp").show();
            need(sh, "Label_HR_Emp_AutosEnabled").hide();
        }
        // The test keeps a line with no places from dividing by zero: 30 of 40 sets the bar to
        // 0.75, and a maximum of 0 sets it to 0.
        slider.setPercentage(maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0.0f);
        if (type == 4) {
            slider.setPercentage(1.0f);
            for (const char* w : {"HScrollBar_HR_Emp_Numbers", "TextBox_HR_Emp_Numbers",
                                  "Label_HR_Emp_Numbers_ValueLabelSmall", "Label_HR_Emp_Numbers_ValueLabelLarge"}) {
                need(sh, w).hide();
                need(sh, w).setEnabled(false);
            }
        }
        const std::string font = s_.getFontName(1, 12);
        // The box is written after the bar, so it holds the exact count and not one worked back
        // from the bar's share.
        numbers.setText(std::to_string(current), font, gui::ColourValue::Black);
        wages.setText(std::to_string(wage), font, gui::ColourValue::Black);
        label("Label_HR_Emp_Levels", s_.formatWord(107, current, maximum));
        const int city = lineCity();
        const int going = goingWage(city);
        const int strike = d_.strikingWage(kJobTypes[type].strikeKind, city);
        // A striking wage of 1 or more takes the going wage's place in both labels, and the header
        // switches to its strike wording. Below 1 the going wage is shown.
        if (strike < 1) {
            label("Label_HR_Emp_Wages_Avg", s_.formatWord(113, going));
            label("Label_HR_Emp_WorkComp_Header", s_.formatWord(112, highest, going, lowest));
        } else {
            label("Label_HR_Emp_Wages_Avg", s_.formatWord(113, strike));
            label("Label_HR_Emp_WorkComp_Header", s_.formatWord(227, highest, strike, lowest));
        }
        // Sets the header's own text again just to recolour it, as a line whose lowest wage is 0
        // deserves notice.
        if (lowest == 0) {
            auto& header = need<gui::TextUser>(sh, "Label_HR_Emp_WorkComp_Header");
            header.setText(header.getText(), font, kWarningPink);
        }
        s_.fitTextToWidget(&need(sh, "Window_HR"));
    });
}

// Turns the bar's share into a head count, cut to a whole number: 0.75 of 40 gives 30, and 0.25 of
// 10 gives 2. It changes only the box; nothing is stored until saveHRChanges runs.
void OfficePeople::scrollHREmployees() {
    guiGuarded([&] {
        const int type = jobType();
        std::int64_t maximum = 0;
        if (type == 0) maximum = static_cast<std::uint32_t>(hrSelectedFactoryLine_.maxEmployees);
        else if (type == 1) maximum = hrSelectedBranch_.maxEmployees;
        else if (type == 2) maximum = hrSelectedResearchLine_.maxStaff;
        else if (type == 3) maximum = hrMarketing_.maxEmployees;
        else if (type == 4) maximum = hrAdminEmployees_;
        const float share = need<gui::ScrollBar>(sheet(), "HScrollBar_HR_Emp_Numbers").getPercentage();
        need<gui::TextBox>(sheet(), "TextBox_HR_Emp_Numbers")
            .setText(std::to_string(static_cast<std::int64_t>(static_cast<float>(maximum) * share)), s_.getFontName(1, 12),
                     gui::ColourValue::Black);
    });
}

// Checks the boxes, works out how many people accept the wage, stores the result and rebuilds the
// lines from the store. Whatever is refused for its input returns before anything is written.
void OfficePeople::saveHRChanges() {
    guiGuarded([&] {
        gui::Sheet& sh = sheet();
        auto& lines = need<gui::List>(sh, "List_HR_Selecable_Lines");
        auto placeSel = need<gui::List>(sh, "List_HR_Available_Cities").getSelection();
        auto lineSel = lines.getSelection();
        const int type = jobType();
        if (placeSel.empty() || lineSel.empty() || type < 0) return refuse(1221, 1796);
        // The row is noted now because selectHRCity empties the list later, and the selection goes
        // with it.
        const int row = lineSel.front()->getIndex();
        // An empty box reads 0; a number past the largest the store holds is refused.
        auto typed = [&](const char* box, std::int64_t& value) {
            const std::string text = need<gui::TextBox>(sh, box).getText();
            if (text.find_first_not_of(" \t") == std::string::npos) return value = 0, true;
            return parseWholeNumber(text, kLargestTypedNumber, value);
        };
        std::int64_t wage = 0;
        if (!typed("TextBox_HR_Emp_Wages", wage)) return refuse(1221, 28805);
        if (type == 4) {
            // No sound either way: the rebuilt list shows the wage the store holds.
            d_.setAdminWages(static_cast<std::uint32_t>(wage));
        } else {
            std::int64_t requested = 0;
            if (!typed("TextBox_HR_Emp_Numbers", requested)) return refuse(1221, 28805);
            std::int64_t maximum = 0;
            // For these three types the limit comes from the copy made by selectHRLine; marketing
            // asks the store again.
            if (type == 0) maximum = static_cast<std::uint32_t>(hrSelectedFactoryLine_.maxEmployees);
            else if (type == 1) maximum = hrSelectedBranch_.maxEmployees;
            else if (type == 2) maximum = hrSelectedResearchLine_.maxStaff;
            else maximum = d_.marketingStaff(lineCity()).maxEmployees;
            // Asking for too many is cut to the maximum without a message. The later comparison
            // uses the cut number, so 500 typed where 200 fit counts as a full success if 200 are
            // hired.
            if (requested > maximum) requested = maximum;
            // Below the going wage fewer come: the square of the wage's share of it.
            const int going = goingWage(lineCity());
            // With 100 requested at a wage of 80 against a going wage of 100, the share is 0.8 and
            // its square 0.64, so 64 come. The casts to int lose nothing because typed() refuses
            // numbers beyond the 32-bit limit.
            const std::int64_t hired =
                scaleBySquaredRatio(static_cast<int>(requested), static_cast<int>(wage), going);
            bool stored = true;
            if (type == 0) {
                // Works on a copy, so the selected line keeps its old figures until selectHRLine
                // reads the rebuilt list.
                FactoryEmploymentLine line = hrSelectedFactoryLine_;
                line.currentEmployees = static_cast<std::int32_t>(hired);
                line.maxWage = static_cast<std::int32_t>(wage);
                d_.setFactoryEmployment(line);
            } else if (type == 1) {
                BranchEmploymentItem branch = hrSelectedBranch_;
                branch.employees = static_cast<std::int32_t>(hired);
                branch.wage = static_cast<std::int32_t>(wage);
                d_.setBranchEmployment(branch);
            } else if (type == 2) {
                EmploymentLineInfo line = hrSelectedResearchLine_;
                line.staff = static_cast<std::int32_t>(hired);
                line.wage = static_cast<std::int32_t>(wage);
                d_.setResearchEmployment(line);
            } else {
                stored = d_.setMarketingEmployment(lineCity(), static_cast<int>(hired), static_cast<int>(wage));
            }
            if (!stored) {
                // Only the marketing store answers its database errors; those are told, not celebrated.
                refuse(28802, 28806);
            } else if (hired == requested) {
                s_.playSound("Success");
            } else {
                // The smaller staff and the new wage are already stored by now. The window only
                // reports how many came out of how many were asked for.
                place(need<gui::Window>(sh, "Window_HR_Emp_Info"));
                label("Label_HR_Emp_Info", s_.formatWord(3384, hired, requested));
                s_.playSound("Error");
            }
        }
        selectHRCity();
        // Marketing and administration have one editable line whatever row is selected, so the
        // first row will do. The other types return to the row that was edited.
        if (type >= 3) {
            lines.selectItem(0);
        } else if (lines.getNumberOfItems() > 0) {
            // The edited line stays in view with up to four lines below it.
            lines.selectItem(row);
            common::showRowsBelow(lines, row);
        }
        s_.fitTextToWidget(&need(sh, "Window_HR"));
        screen_.updateBottomPanel();
    });
}

// ---- mass wage adjustment ----

void OfficePeople::massWageAdjustChanged(const std::string& widget, int staffKind) {
    // Serves two panels, one in the HR window and one for all wages, and tells them apart by the
    // widget's name. A name it does not know does nothing.
    guiGuarded([&] {
        gui::Sheet& sh = sheet();
        if (widget == "Button_HR_CancelWageAdjust") {
            need(sh, "Panel_HR_WagePercent").hide();
        } else if (widget == "Button_HR_MassAdjustWage" || widget == "Button_Calc_WageAll_MassAdjustWage") {
            const bool hr = widget == "Button_HR_MassAdjustWage";
            // Kinds count from 1, one above the combo's index, which is why the combo is set to
            // kind - 1 below. The panel for all wages ignores staffKind and passes 6.
            const int kind = hr ? staffKind : 6;
            // Doubling the bar's share puts a factor of 1 in the middle: 0.5 gives 1.0, 0.75 gives
            // 1.5 and the far left gives 0. The label's percentage below follows the same scale.
            const float f = 2 * need<gui::ScrollBar>(sh, hr ? "HScrollBar_HR_MassAdjust" : "HScrollBar_Calc_WageAll_MassAdjust")
                                    .getPercentage();
            d_.adjustCompanyWide(kind, f);
            need(sh, hr ? "Panel_HR_WagePercent" : "Panel_Calc_WageAll").hide();
            if (hr) {
                need<gui::ComboBox>(sh, "Combo_HR_Select_Job_Type").selectItem(kind - 1);
            } else {
                d_.logPlayerAction(s_.getWord(17145));
            }
            s_.playSound("Success");
        } else if (widget == "HScrollBar_HR_MassAdjust" || widget == "HScrollBar_Calc_WageAll_MassAdjust") {
            const float p = need<gui::ScrollBar>(sh, widget).getPercentage();
            // Shows the distance from the middle in percent, cut towards zero: 0.75 gives 50 and
            // 0.25 gives -50. The wording depends on the bar itself, so a position just off the
            // middle can read as a raise or a cut of 0.
            const int v = static_cast<int>((static_cast<double>(p) - 0.5) * 200);
            const std::string text = p > 0.5f ? s_.formatWord(10982, v) : p < 0.5f ? s_.formatWord(10981, v) : s_.getWord(10980);
            label(widget == "HScrollBar_HR_MassAdjust" ? "Label_HR_MassWageAmount" : "Label_Calc_WageAll_Adjustment", text);
        }
    });
}

// ---- lobbying ----

void OfficePeople::openLobbying() {
    guiGuarded([&] {
        place(need<gui::Window>(sheet(), "Window_Lobbying"));
        // The cost unit is the budget at the bar's far right, so the bar holds a share of it and
        // not an amount.
        const double unit = d_.lobbyingCost();
        // Without open game data the four amounts stay 0 and the window still opens.
        const bool open = data_.isOpen();
        const std::int64_t lastMonth = open ? data_.getLobbyFunds(0, false, false) : 0;
        const std::int64_t effect = open ? data_.getLobbyFunds(0, true, false) : 0;
        const std::int64_t current = open ? data_.getLobbyFunds(0, false, true) : 0;
        const std::int64_t savings = open ? data_.getLobbySavings() : 0;
        // What lobbying saved, last month's spending and the effect bought, as a share of the unit.
        auto& review = need<gui::TextUser>(sheet(), "Label_Lobbying_Review");
        // An effect of 500 against a unit of 2000 reads as 25 percent. A unit of 0 shows 0 and
        // avoids the division.
        review.setText(s_.formatWord(140, addThousandsSeparators(std::to_string(savings)),
                                     addThousandsSeparators(std::to_string(lastMonth)),
                                     unit > 0 ? static_cast<double>(effect) / unit * 100 : 0.0),
                       s_.getFontName(1, 12, true), gui::ColourValue::Black);
        s_.fitTextToWidget(&review);
        // The bar opens on the current spending's share of the cost unit.
        need<gui::ScrollBar>(sheet(), "HScrollBar_Lobbyist_Budget")
            .setPercentage(unit > 0 ? static_cast<float>(static_cast<double>(current) / unit) : 0.0f);
    });
}

// Each event works the budget out again from the bar and the current cost unit, so nothing has to
// be remembered between moving the bar and confirming.
void OfficePeople::lobbyingWindowEvent(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = sheet();
        const double unit = d_.lobbyingCost();
        const float p = need<gui::ScrollBar>(sh, "HScrollBar_Lobbyist_Budget").getPercentage();
        const double budget = static_cast<double>(p) * unit;
        // Moving the bar only updates the shown amount; the budget is stored on confirming.
        if (widget == "HScrollBar_Lobbyist_Budget") {
            common::setText(s_, need(sh, "Label_Lobbying_Budget"),
                          s_.formatWord(142, addThousandsSeparators(intToString(static_cast<std::int32_t>(budget)))), 12,
                          gui::ColourValue::Black);
        } else if (widget == "Button_Lobbyist_Confirm") {
            // Cuts the budget to a whole amount: a share of 0.25 of a unit of 3001 is 750.25 and
            // stores 750.
            d_.setLobbyFunds(static_cast<std::int64_t>(budget));
            // The lock is given the bar's share and not the amount, in addition to the funds just
            // set.
            if (data_.lobbyLock) d_.lobbyLockPercent(p);
            need(sh, "Window_Lobbying").hide();
            screen_.updateBottomPanel();
            d_.logPlayerAction(s_.getWord(17049));
            s_.playSound("Success");
        } else if (widget == "Button_Lobby_Close") {
            // Closing stores nothing, so a moved bar has no effect, and openLobbying sets it from
            // the current spending next time.
            need(sh, "Window_Lobbying").hide();
        }
    });
}

}  // namespace office
