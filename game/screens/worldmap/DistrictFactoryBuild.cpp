// Building and resizing across a district: the city estimate run for each city the panel
// applies to (free ones for a build, finished factories for a resize) and summed; an order
// stores every city's factory or resize with its subsidy, or none of them.
#include <algorithm>
#include <cstdlib>

#include "base/Log.h"
#include "db/SQLiteException.h"
#include "gui/Image.h"
#include "gui/TextUser.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/worldmap/DistrictFactoryWindow.h"
#include "screens/worldmap/WorldMapScreen.h"

namespace worldmap {

using common::guiGuarded;
using common::need;
using common::setText;

namespace {

const gui::ColourValue kLightRed = common::lightRedText();
const int kStillBeingBuiltWord = 14942;  // no free city, some factories still being built
const int kAllFinishedWord = 14943;     // no free city, every factory finished
const int kResizePendingWord = 14944;
const int kUnfinishedCitiesWord = 14948;
// Each pair is an action log title and its history text. The history text is filled with the turn
// and year, and the resize one also takes the city's name.
const int kResizedWord = 17114, kResizedHistoryWord = 17115;
const int kBuiltWord = 17116, kBuiltHistoryWord = 17117;

}  // namespace

// Prepares the build or resize panel that has just been shown. It runs the estimate three times:
// with the smallest shares, with the largest, and last with the bars as they stand, so that the
// labels end up showing the player's own setting. The panel must be visible first, because the
// estimate tells a resize from a build by the visibility of the resize panel.
void DistrictFactoryWindow::openEstimate(const char* linesBar) {
    m_.estimateMinLines_ = 0;
    m_.estimateMaxLines_ = 1;
    updateDistrictFactoryBuildEstimate("", 1);
    updateDistrictFactoryBuildEstimate("", 2);
    updateDistrictFactoryBuildEstimate("", 0);
    // This has to follow the first two passes, which store the line totals in m_.estimateMinLines_
    // and m_.estimateMaxLines_. The 0 and 1 set above only stand in until then.
    need<gui::ScrollBar>(*m_.sheet_, linesBar)
        .setButtonShare(linesScrollStep(m_.estimateMinLines_, m_.estimateMaxLines_));
}

// Replaces whatever panel is open with the message that a resize is already pending. It is used
// when the resize panel opens and again when the resize is confirmed, so the panel to take down
// may already be on show.
void DistrictFactoryWindow::showResizePending() {
    hidePanels();
    need(*m_.sheet_, "Panel_District_FactoryCantDo").show();
    auto& message = need(*m_.sheet_, "Label_District_Factory_CantDo_Message");
    setText(m_.s_, message, m_.s_.getWord(kResizePendingWord));
    m_.s_.fitTextToWidget(&message);
}

// Opens the build panel for the build button and the resize panel for the other one. Both paths
// settle first whether the district has a city to work on and show a message if not. The state of
// a city comes from findPlayerFactory: no value when it could not be read, 0 for a free city, a
// negative number while a factory is being built and a positive one once it is finished.
void DistrictFactoryWindow::handleDistrictBuildAndExpandButtons(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        if (m_.districtCityIds_.empty()) {
            s.playSound("Error");
            return;
        }
        hidePanels();
        if (widget == "Button_District_Factory_Build") {
            std::int64_t longest = 0;
            bool freeCity = false;
            // One free city is enough for the build panel, so the search stops at the first. The
            // longest wait matters only when the loop runs through without finding one.
            for (const std::string& id : m_.districtCityIds_) {
                std::optional<std::int64_t> f = d.findPlayerFactory(id);
                // A city whose factory could not be read is not free to build in.
                if (!f) continue;
                if (*f == 0) {
                    freeCity = true;
                    break;
                }
                // Construction counts are negative, so the minimum is the longest wait, and
                // finished factories never lower the starting 0. With -3, -7 and 12 the result is
                // -7 and the message says 7; with finished factories alone it stays 0, which
                // selects the other text.
                longest = std::min(longest, *f);
            }
            if (!freeCity) {
                need(sh, "Panel_District_FactoryNoBuild").show();
                auto& message = need(sh, "Label_District_Factory_NoBuildFactory_Message");
                setText(s, message,
                        longest < 0 ? s.formatWord(kStillBeingBuiltWord, static_cast<int>(-longest)) : s.getWord(kAllFinishedWord));
                s.fitTextToWidget(&message);
                // Cancelling makes sense only while something is being built, so the button goes
                // away when every factory is finished.
                need(sh, "Button_District_Factory_NoBuildFactory_Cancel").setVisible(longest < 0);
                return;
            }
            need(sh, "Panel_District_FactoryBuild").show();
            // Counts every city without a finished factory, free ones as well as those still
            // building. Six cities with two finished factories give 4.
            const auto unfinished = static_cast<int>(m_.districtCityIds_.size() - factoryCities().size());
            auto& warning = need<gui::TextUser>(sh, "Label_District_FactoryBuild_WARNING");
            warning.setText(s.formatWord(kUnfinishedCitiesWord, unfinished), s.getFontName(1, 14, true), kLightRed);
            s.fitTextToWidget(&need(sh, "Label_District_FactoryBuild_WARNING"));
            openEstimate("HScrollBar_District_BuildFactory_FactoryLines");
            return;
        }
        // A true result means that no finished factory was found and that the call has already
        // dealt with the display, so only the error sound is left to add here.
        if (showBuildOrNoBuild()) {
            s.playSound("Error");
            return;
        }
        need(sh, "Panel_District_FactoryResize").show();
        int lines = 0;
        for (const std::string& id : m_.districtCityIds_) {
            std::optional<std::int64_t> f = d.findPlayerFactory(id);
            if (!f || *f <= 0) continue;
            std::string name;
            float quality = 0, capacity = 0, efficiency = 0, tech = 0;
            int months = 0, resizeMonths = 0, cityLines = 0;
            if (!d.retreiveFactoryInfoForModding(id, name, quality, capacity, efficiency, tech, months, resizeMonths,
                                                 cityLines))
                continue;
            // One pending resize in any city blocks the panel for the whole district, even if the
            // other factories could be resized.
            if (resizeMonths > 0) {
                showResizePending();
                return;
            }
            // The current lines are summed over the finished factories whose details could be
            // read: 40, 25 and 35 lines show as 100.
            lines += cityLines;
        }
        auto& current = need(sh, "Label_District_ResizeFactory_ResizeCurrentLinesVal");
        setText(s, current, std::to_string(lines), 14);
        s.fitTextToWidget(&current);
        openEstimate("HScrollBar_District_ResizeFactory_FactoryLines");
    });
}

// Estimates the build or resize for each city it applies to, shows the sum and, when called with
// the name of the open panel's confirm button, also places the orders. Mode 0 uses the bars as
// they stand, while modes 1 and 2 use the smallest and largest shares and record the resulting
// line totals for openEstimate. Everything is estimated before anything is stored, so a failure
// while estimating leaves no order behind.
void DistrictFactoryWindow::updateDistrictFactoryBuildEstimate(const std::string& widget, int mode) {
    guiGuarded([&] {
        // The city loop below overwrites m_.selectedCity_, so this has to be created before the
        // loop and live until the end of the pass.
        const WorldMapScreen::KeepSelectedCity keep(m_);
        gui::Sheet& sh = *m_.sheet_;
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        auto& window = need(sh, "Window_District_Factory");
        const bool resize = need(sh, "Panel_District_FactoryResize").getVisible();
        const std::string bars = resize ? "HScrollBar_District_ResizeFactory_" : "HScrollBar_District_BuildFactory_";
        float p = need<gui::ScrollBar>(sh, bars + "FactoryLines").getPercentage();
        float t = need<gui::ScrollBar>(sh, bars + "Tech").getPercentage();
        // The extreme passes take the smallest and the largest shares, as the city's do, so
        // that the lines bar moves the district's total by about one line a step.
        if (mode == 1) p = t = 0;
        if (mode == 2) p = t = 1;
        // Bar changes and the passes of openEstimate come with an empty name and so can never
        // place an order. The name must also belong to the panel on show.
        const bool order =
            mode == 0 && widget == (resize ? "Button_District_ResizeFactory_Resize" : "Button_District_BuildFactory_Build");
        // What the district shares (skill, lobbying, the map) is read once; each city adds its own figures.
        const FactoryInputs shared = m_.factoryInputs(p, t, resize ? 1.25f : 1.0f, resize ? 0.85f : 1.0f);
        struct Order {
            std::string city, name;
            FactoryEstimate e;
        };
        std::vector<Order> orders;
        FactoryEstimateTotals sum;
        std::string stars;
        for (const std::string& id : m_.districtCityIds_) {
            std::optional<std::int64_t> f = d.findPlayerFactory(id);
            if (!f) {
                logMessage("WorldMapState: the factory of city " + id + " could not be read; the city is left out");
                continue;
            }
            // A resize needs a finished factory and a build needs an empty city. A factory still
            // being built, with its negative number, fits neither and is passed over.
            if (resize ? *f <= 0 : *f != 0) continue;
            // The city becomes the selected one, its figures read as the city window reads them.
            m_.selectedCity_ = id;
            // Refreshes m_.city_ for the city just selected. The city window is hidden straight
            // after, since only its figures are wanted here.
            m_.showCityInfo();
            need(sh, "Window_CityInfo").hide();
            const WorldMapScreen::CityFigures& city = m_.city_;
            // Each city starts from a fresh copy of the shared inputs, so no figure of the
            // previous city carries over.
            FactoryInputs in = shared;
            in.resources = city.resources;
            in.manufacturing = city.manufacturing;
            in.infrastructure = city.infrastructure;
            in.capita = city.capita;
            in.district = true;
            const FactoryEstimate e = estimateFactory(in);
            stars = factoryRatingImage(e.rating);
            sum.add(e);
            if (order) orders.push_back({id, d.getCityNameFromID(std::atoi(id.c_str())), e});
        }
        // The name stays empty when no city qualified, and the image is then left as it was.
        if (!stars.empty())
            need<gui::Image>(window, resize ? "Image_District_ResizeFactory_RatingVAL" : "Image_District_BuildFactory_RatingVAL")
                .setImage(stars);

        // A resize ordered from the city window since the panel opened may still be pending:
        // a second one would be billed beside it, and only one of them left in the factory.
        if (order && resize) {
            for (const Order& o : orders) {
                std::string name;
                float quality = 0, capacity = 0, efficiency = 0, tech = 0;
                int months = 0, resizeMonths = 0, lines = 0;
                if (!d.retreiveFactoryInfoForModding(o.city, name, quality, capacity, efficiency, tech, months,
                                                     resizeMonths, lines)) {
                    // Opening the panel merely skips a factory whose details cannot be read. Here
                    // the whole order stops, because it is not known whether a resize is pending
                    // there.
                    m_.errorWindow(s.getWord(27055));
                    s.playSound("Error");
                    return;
                }
                if (resizeMonths > 0) {
                    showResizePending();
                    return;
                }
            }
        }
        // Without any qualifying city nothing is stored or logged, but the panel is still closed
        // further down.
        if (order && !orders.empty()) {
            // Every city's factory or resize goes in with its subsidy, or none does.
            const bool ordered = d.monthStep(resize ? "resize district factories" : "build district factories", [&] {
                for (const Order& o : orders) {
                    const FactoryEstimate& e = o.e;
                    // All stored amounts derive from the estimate and lose their fractions in the
                    // casts. A shown cost of 500,000 gives a value of 454,545 and a price of
                    // 400,000, while the cost itself is stored in full. A monthly 1,000 becomes
                    // 1,180 with the added 18 percent.
                    const double V = static_cast<double>(e.shown), M = static_cast<double>(e.monthly);
                    const auto value = static_cast<std::uint64_t>(V / 1.1), price = static_cast<std::uint64_t>(V / 1.25);
                    const auto cost = static_cast<std::uint64_t>(e.shown), monthly = static_cast<std::uint64_t>(M + M * 0.18);
                    const std::string name = o.name + s.getWord(14947);
                    const bool stored =
                        resize ? d.resizeFactory(o.city, value, price, t, p, t, t, t, e.rating, e.quality, e.quality,
                                                 e.quality, 1.0f, cost, monthly, e.finishMonth, e.finishYear, e.lines,
                                                 name, static_cast<float>(e.months))
                               : d.insertNewFactory(0, o.city, value, price, t, p, t, t, t, e.rating, e.quality,
                                                    e.quality, e.quality, 1.0f, cost, monthly, e.finishMonth,
                                                    e.finishYear, e.lines, name, static_cast<float>(e.months));
                    // The subsidy is added only after the factory or resize was stored. A false
                    // result from either call is turned into an exception, which is what makes the
                    // whole step fail.
                    if (!stored || !d.addLobbySavings(static_cast<int>(e.subsidy)))
                        throw db::SQLiteException(__FILE__, __LINE__, "the factory order for city " + o.city + " failed");
                }
            });
            if (!ordered) {
                m_.errorWindow(s.getWord(27055));
                s.playSound("Error");
                return;
            }
            const int month = d.getCurrentTurn(true), year = d.getCurrentYear(true);
            for (const Order& o : orders) {
                s.playSound("Success");
                if (resize)
                    m_.logAction(1, s.getWord(kResizedWord), s.formatWord(kResizedHistoryWord, month, year, o.name),
                                 "whiteCheck.png");
                else
                    m_.logAction(1, s.getWord(kBuiltWord), s.formatWord(kBuiltHistoryWord, month, year), "whiteCheck.png");
            }
        }
        m_.updateBottomPanel();
        m_.showFactoryEstimate(window, true, resize, sum, static_cast<int>(m_.districtCityIds_.size()));
        // Only the two extreme passes write these limits, so moving a bar or placing an order
        // leaves the step of the lines bar alone.
        if (mode == 1) m_.estimateMinLines_ = sum.lines;
        if (mode == 2) m_.estimateMaxLines_ = sum.lines;
        if (order) {
            // Firing the details button sends control through onButton, which picks the next panel
            // afresh: the details if the district has a finished factory, otherwise what
            // showBuildOrNoBuild chooses.
            hidePanels();
            need(sh, "Button_District_Factory_ViewDetails").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        }
        s.fitTextToWidget(&window);
    });
}

}  // namespace worldmap
