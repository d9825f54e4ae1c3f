// The click-throughs' reading of a screen: each kind of unreadable text is found, and what
// a player can read passes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "GuiFonts.h"
#include "app/tests/ScreenScan.h"
#include "gui/Panel.h"
#include "gui/SheetFile.h"

namespace {

std::unique_ptr<gui::Sheet> sheetOf(const char* xml) {
    loadGuiFonts();
    return gui::readSheet(xml, "scan");
}

}  // namespace

TEST(ScreenScan, FindsTextThatIsCutFaintOrUnfilledAndPassesWhatFits) {
    auto sheet = sheetOf(R"(<Sheet name="Scan" width="800" height="600">
  <Window name="Window_A" x="10" y="10" w="500" h="400" title="Title">
    <Label name="Label_Fits" x="10" y="10" w="200" h="24" font="Sans.12" text="Tax:"/>
    <Label name="Label_Centred" x="10" y="40" w="60" h="24" font="Sans.12" halign="center" text="Hi"/>
    <Label name="Label_TooLong" x="10" y="70" w="60" h="24" font="Sans.12" text="Customer fluctuation: 0%"/>
    <Label name="Label_TooTall" x="10" y="100" w="100" h="30" font="Sans.12" wrap="true"
           text="A long sentence that needs many lines to show."/>
    <Label name="Label_Faint" x="10" y="140" w="200" h="24" font="Sans.12" colour="0.05 0.05 0.08 1" text="Months"/>
    <Label name="Label_Pattern" x="10" y="170" w="200" h="24" font="Sans.12" text="In {0} we sold"/>
    <Button name="Button_Empty" x="10" y="200" w="100" h="30"/>
    <ComboBox name="Combo_UnderButton" x="10" y="240" w="120" h="24" font="Sans.12" text="All Marques"/>
    <ComboBox name="Combo_Fits" x="10" y="270" w="100" h="24" font="Sans.12" text="All"/>
    <Panel name="Panel_Scrolls" x="250" y="10" w="200" h="60" skin="transparent" scroll="true">
      <Label name="Label_Scrolled" x="0" y="0" w="180" h="200" font="Sans.12" wrap="true" valign="top"
             text="A long memo in a scrolling panel, read by moving the panel's bar or the wheel over it, line after line."/>
    </Panel>
    <Panel name="Panel_Clips" x="250" y="100" w="200" h="30" skin="transparent">
      <Label name="Label_Clipped" x="0" y="0" w="180" h="200" font="Sans.12" wrap="true" valign="top"
             text="A long memo in a panel that does not scroll, so its later lines are lost below its edge."/>
    </Panel>
  </Window>
  <Window name="Window_PastTheEdge" x="790" y="10" w="400" h="100" titleBar="false">
    <Button name="Button_PastTheEdge" x="20" y="10" w="100" h="30"/>
  </Window>
</Sheet>)");
    scripted::ScreenScan scan;
    scan.scan(sheet.get(), "test");
    std::string all;
    for (const std::string& f : scan.findings()) all += f + "\n";
    for (const char* found : {"Label_TooLong", "Label_TooTall", "Label_Faint", "Label_Pattern", "Button_Empty",
                              "Label_Clipped", "Combo_UnderButton"})
        EXPECT_NE(all.find(std::string(found) + ":"), std::string::npos) << found << " not found in\n" << all;
    // A blank button wholly past the sheet's edge (a closed side panel's) is not seen.
    for (const char* passed : {"Label_Fits", "Label_Centred", "Label_Scrolled", "Window_A", "Button_PastTheEdge",
                               "Combo_Fits"})
        EXPECT_EQ(all.find(std::string(passed) + ":"), std::string::npos) << passed << " found in\n" << all;
}

// The widest values each kind of value in a text can take.
TEST(ScreenScan, WidestValuesWidenNamesMoneyAndDates) {
    loadGuiFonts();
    scripted::WidestValues w;
    w.addName(scripted::WidestValues::City, "Lyon");
    w.addName(scripted::WidestValues::City, "Rio de Janeiro", false);
    w.addName(scripted::WidestValues::CityAndCountry, "Lyon, France");
    w.addName(scripted::WidestValues::CityAndCountry, "Rio de Janeiro, Brazil", false);
    w.addName(scripted::WidestValues::CityAndCountry, "Lagos, Federated Malay States");
    w.addName(scripted::WidestValues::CityAndCountry, "Manchester, United Kingdom of GB", false);
    w.addName(scripted::WidestValues::CityAndCountry, "Kuala Lumpur, Federated Malay States", false);
    w.addName(scripted::WidestValues::Company, "Lang Motors");
    w.addName(scripted::WidestValues::Company, "Brightwater Motor Company");
    for (const char* month : {"May", "September", "June"}) w.addName(scripted::WidestValues::MonthName, month);
    w.setMonthsWord(" months");
    struct Case {
        const char* text;
        const char* widest;
    };
    const Case cases[] = {
        {"Lyon", "Rio de Janeiro"},
        {"Lyon, France", "Rio de Janeiro, Brazil"},  // the pair, not the widest city beside a country
        // Pairs of 23 to 32 letters are drawn smaller than shorter ones, and longer ones smaller still.
        {"Lagos, Federated Malay States", "Manchester, United Kingdom of GB"},
        {"Lyonnais and Lang Motorsport", "Lyonnais and Lang Motorsport"},  // whole words only
        {"Marques of Lang Motors", "Marques of Brightwater Motor Company"},
        {"$2,500", "$250,000"},
        {"$275", "$27,500"},
        {"$1088", "$108800"},
        {"$10.00 each", "$1,000.00 each"},
        {"-$1,234", "-$123,400"},
        {"$-5", "$-500"},
        {"Profit: $0", "Profit: $-99,999,999"},
        {"Finish date: 7 months 8/1950", "Finish date: 11 months 12/1950"},
        {"10/1950 and 1/2/3", "12/1950 and 1/2/3"},
        {"12 months", "12 months"},
        {"May 1950", "September 1950"},
    };
    for (const Case& c : cases) EXPECT_EQ(w.widen(c.text, "Sans.12"), c.widest) << c.text;
    // A name padded to its column in the monospace font takes its 14 more letters from the
    // padding, one blank kept; a name with one blank after it keeps it.
    const std::pair<std::string, std::string> padded[] = {
        {"1. Lang Motors" + std::string(26, ' ') + "3 wins", "1. Brightwater Motor Company" + std::string(12, ' ') + "3 wins"},
        {"1. Lang Motors   | 3", "1. Brightwater Motor Company | 3"},
        {"1950 Lang Motors Arrow  | Sedan", "1950 Brightwater Motor Company Arrow  | Sedan"},
    };
    for (const auto& [text, widest] : padded) EXPECT_EQ(w.widen(text, "Mono.12"), widest) << text;
}

// Read with the widest values, a label that holds its fixture's value but not the widest one
// is cut; a date under a help button drawn after it is covered, and so is a button's sign under
// a label's words drawn after it; a text that fits either way, and a text drawn over the
// widgets before it, pass.
TEST(ScreenScan, WidestValuesAndCoversAreFound) {
    auto sheet = sheetOf(R"(<Sheet name="Scan" width="800" height="600">
  <Window name="Window_A" x="10" y="10" w="500" h="400" title="Title">
    <Label name="Label_Cash" x="10" y="10" w="64" h="24" font="Sans.12" text="$2,500"/>
    <Label name="Label_Wide" x="10" y="40" w="300" h="24" font="Sans.12" text="$2,500"/>
    <Label name="Label_Date" x="10" y="70" w="140" h="24" font="Sans.12" text="7 months 8/1950"/>
    <Button name="Button_Date_Help" x="130" y="70" w="24" h="24" text="?"/>
    <Button name="Button_Below" x="10" y="100" w="24" h="24" text="?"/>
    <Label name="Label_OverButton" x="10" y="100" w="200" h="24" font="Sans.12" text="Over the button"/>
  </Window>
</Sheet>)");
    scripted::ScreenScan scan;
    scan.useWidestValues([] {
        scripted::WidestValues w;
        w.setMonthsWord(" months");
        return w;
    });
    scan.scan(sheet.get(), "test");
    std::string all;
    for (const std::string& f : scan.findings()) all += f + "\n";
    EXPECT_NE(all.find("Label_Cash: \"$2,500\" is"), std::string::npos) << all;
    EXPECT_NE(all.find("with the widest values (\"$250,000\")"), std::string::npos) << all;
    EXPECT_NE(all.find("Label_Date: \"7 months 8/1950\" is covered by Button_Date_Help"), std::string::npos) << all;
    EXPECT_NE(all.find("Button_Below: \"?\" is covered by Label_OverButton"), std::string::npos) << all;
    for (const char* passed : {"Label_Wide", "Label_OverButton"})
        EXPECT_EQ(all.find(std::string(passed) + ":"), std::string::npos) << passed << " found in\n" << all;
}

// Contrast is the usual ratio: black on white 21, a colour on itself 1.
TEST(ScreenScan, ContrastRatiosOfKnownPairs) {
    EXPECT_NEAR(scripted::ScreenScan::contrast(gui::ColourValue::Black, gui::ColourValue::White), 21.0f, 0.01f);
    EXPECT_NEAR(scripted::ScreenScan::contrast(gui::ColourValue(0.3f, 0.3f, 0.3f), gui::ColourValue(0.3f, 0.3f, 0.3f)),
                1.0f, 0.001f);
    EXPECT_LT(scripted::ScreenScan::contrast(gui::ColourValue::Black, gui::ColourValue(24 / 255.f, 30 / 255.f, 40 / 255.f)),
              scripted::ScreenScan::kLeastContrast);
}
