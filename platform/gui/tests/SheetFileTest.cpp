// Sheet files: layout aids resolve to rectangles, a written sheet reads back the same,
// bad files raise a clear error with the line, and lookups by name answer or report.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "GuiTestSupport.h"
#include "gui/ComboBox.h"
#include "gui/Exception.h"
#include "gui/Label.h"
#include "gui/List.h"
#include "gui/Panel.h"
#include "gui/Log.h"
#include "gui/Sheet.h"
#include "gui/SheetFile.h"
#include "gui/WidgetDesc.h"
#include "gui/Window.h"
#include "gui/testing/SheetLookupGuard.h"

using namespace gui;

namespace {

// Five of the tests read this sheet, and the rectangles they expect are worked out by hand from
// its numbers, so a changed position, size or gap here has to be carried into their tables. It
// mixes nested layout aids, text in segments, lists with items and a hidden window, so that one
// round trip covers them together.
const char* kSheet = R"(<Sheet name="Office" width="1024" height="768">
  <Panel name="Panel_Side" x="0" y="0" w="150" h="768" skin="transparent"/>
  <Window name="Window_Bank" x="100" y="50" w="500" h="400" title="Bank" skin="QuestionBox">
    <Rows x="10" y="10" w="120" h="24" gap="4">
      <Button name="Button_Loans" text="Loans"/>
      <Button name="Button_Bonds" text="Bonds" w="200"/>
      <Columns w="50" h="20" gap="2">
        <CheckBox name="CheckBox_A" checked="true"/>
        <CheckBox name="CheckBox_B" x="3"/>
      </Columns>
    </Rows>
    <Grid x="200" y="10" w="40" h="30" columns="2" gapX="5" gapY="1">
      <Image name="Image_0" image="a.png"/><Image name="Image_1"/><Image name="Image_2"/>
    </Grid>
    <Label name="Label_Info" x="10" y="200" w="300" h="40" wrap="true" valign="top">
      <Segment font="Sans.12" colour="1 1 1 1">Cash: </Segment>
      <Segment font="Mono.12" colour="0 1 0 1">1,000 &amp; more</Segment>
    </Label>
    <List name="List_Loans" x="10" y="250" w="200" h="100" itemHeight="18">
      <ListTextItem text="header" enabled="false"/>
      <ListTextItem text="loan 1"/>
    </List>
    <ComboBox name="Combo_Term" x="220" y="250" w="120" h="24" text="Term">
      <ListTextItem text="12 months" colour="0 0 0 1"/>
    </ComboBox>
    <TextBox name="TextBox_Amount" x="220" y="290" w="120" h="24" text="100" maxCharacters="9"/>
    <HScrollBar name="HScrollBar_Rate" x="220" y="320" w="120" h="16" position="0.5"/>
  </Window>
  <Window name="Window_Warning" x="300" y="300" w="300" h="120" visible="false" closeButton="false"/>
</Sheet>)";

// Everything a sheet says about a widget, flattened for comparison.
std::string dump(const Widget& w, int depth = 0) {
    // The comparison goes through describe, so it sees a widget as its description gives it. A
    // property that is not added to the string below, such as wrap or maxCharacters, can differ
    // without changing the dump.
    WidgetDesc d;
    w.describe(d);
    // One blank per level makes nesting part of the comparison: a widget that reads back under a
    // different depth of parent gives a different line even if its own properties match.
    std::string out(static_cast<size_t>(depth), ' ');
    out += d.className + " " + d.name + " " + std::to_string(d.rect.x) + "," + std::to_string(d.rect.y) + "," +
           std::to_string(d.rect.width) + "," + std::to_string(d.rect.height) + " skin=" + d.skin +
           " vis=" + std::to_string(d.visible) + " en=" + std::to_string(d.enabled) + " img=" + d.image +
           " checked=" + std::to_string(d.checked) + " title=" + d.title + " pos=" + std::to_string(d.position);
    for (const auto& s : d.text) out += " [" + s.font + "|" + std::to_string(s.colour.g) + "|" + s.text + "]";
    out += "\n";
    std::vector<Widget*> children = w.getChildren();
    // A combo box's rows hang under its drop-down panel, not directly under the box. Its children
    // are therefore replaced by the item list, so the dump shows the rows and leaves out the parts
    // the box is built from.
    if (auto* combo = dynamic_cast<const ComboBox*>(&w)) {
        children.clear();
        for (auto* item : combo->getItemList()) children.push_back(item);
    }
    // Children follow their parent in list order, so two sheets with the same widgets in another
    // order do not compare equal.
    for (Widget* c : children) out += dump(*c, depth + 1);
    return out;
}

}  // namespace

TEST(GuiSheetFile, LayoutAidsResolveToRectangles) {
    test::loadFonts();
    auto sheet = readSheet(kSheet, "office");
    struct Row {
        const char* name;
        Rect rect;
    };
    // The outer aid starts at 10, 10 and steps by height plus gap: 10, then 10 + 24 + 4 = 38, then
    // 66 for the nested Columns. Button_Bonds replaces the width it would get from the aid with
    // 200. CheckBox_B's own x is added to its place in the row: 10 + 50 + 2 + 3 = 65. The grid's
    // second column is at 200 + 40 + 5 = 245, and the third image wraps to 10 + 30 + 1 = 41.
    const Row rows[] = {
        {"Button_Loans", {10, 10, 120, 24}}, {"Button_Bonds", {10, 38, 200, 24}},
        {"CheckBox_A", {10, 66, 50, 20}},    {"CheckBox_B", {65, 66, 50, 20}},
        {"Image_0", {200, 10, 40, 30}},      {"Image_1", {245, 10, 40, 30}},
        {"Image_2", {200, 41, 40, 30}},
    };
    for (const auto& row : rows) {
        Widget* w = sheet->findWidget(row.name);
        // This has to be an ASSERT, as the next line dereferences the widget.
        ASSERT_NE(w, nullptr) << row.name;
        EXPECT_EQ(w->getRect(), row.rect) << row.name;
    }
    // Children sit in the window's client area, below its title bar.
    Window* bank = sheet->getWindow("Window_Bank");
    // The rectangles above are relative to the parent, while this position is on the screen: 100 +
    // 10 across, and 50 plus the client area's top plus 10 down. The top is asked of the window,
    // so the test does not depend on the title bar's height.
    EXPECT_EQ(sheet->findWidget("Button_Loans")->getScreenPosition(),
              Point(110, 50 + bank->getClientRect().y + 10));
}

TEST(GuiSheetFile, WrittenSheetReadsBackTheSame) {
    test::loadFonts();
    auto sheet = readSheet(kSheet, "office");
    // Moving the window after the read makes the sheet differ from its source text, so the round
    // trip passes only if the writer takes the widgets' present state.
    sheet->getWindow("Window_Bank")->setRect({120, 70, 520, 410});
    std::string written = writeSheet(*sheet);
    auto again = readSheet(written, "written");
    EXPECT_EQ(dump(*again), dump(*sheet));
    // Comparing the texts as well catches what dump leaves out, as far as the writer puts it in
    // the file.
    EXPECT_EQ(writeSheet(*again), written);

    std::string path = ::testing::TempDir() + "/Custom_Office.sheet";
    ASSERT_TRUE(sheet->saveToFile(path));
    EXPECT_EQ(dump(*Sheet::loadFromFile(path)), dump(*sheet));
    std::remove(path.c_str());
}

TEST(GuiSheetFile, GuiScaleMultipliesRectanglesAtLoad) {
    test::loadFonts();
    // The scale belongs to the shared Root, so it is put back straight after the read; otherwise
    // later tests would read their sheets enlarged. Checking the rectangle after that also shows
    // that the scale is applied once, at the read: 10, 38, 200, 24 times 1.5 is 15, 57, 300, 36.
    Root::getSingleton().setGUIScale(1.5f);
    auto sheet = readSheet(kSheet, "office");
    Root::getSingleton().setGUIScale(1.0f);
    EXPECT_EQ(sheet->findWidget("Button_Bonds")->getRect(), Rect(15, 57, 300, 36));
}

// A sheet drawn for 1024 x 768 shown at 1152 x 864 (128 wider, 96 taller): each widget
// follows the edges of its anchor, one without an anchor keeps its place, and the anchors
// are written back.
TEST(GuiSheetFile, AnchoredWidgetsFollowTheEdgesWhenTheSheetGrows) {
    test::loadFonts();
    auto sheet = readSheet(R"(<Sheet name="Grow" width="1024" height="768">
  <Image name="Image_Back" x="0" y="0" w="1024" h="768" anchor="left right top bottom"/>
  <Panel name="Panel_Top" x="0" y="0" w="1024" h="40" anchor="left right top">
    <Button name="Button_Help" x="900" y="5" w="100" h="30" anchor="right"/>
  </Panel>
  <Columns x="680" y="735" w="80" h="30" gap="4" anchor="right bottom">
    <Button name="Button_Cash"/>
    <Button name="Button_Debt" anchor="bottom"/>
  </Columns>
  <Label name="Label_Note" x="10" y="300" w="200" h="24"/>
  <Label name="Label_Middle" x="412" y="372" w="200" h="24" anchor="centre"/>
  <Window name="Window_Dialog" x="312" y="284" w="400" h="200" anchor="centre"/>
  <Window name="Window_Fixed" x="312" y="284" w="400" h="200"/>
  <Window name="Window_Corner" x="10" y="700" w="200" h="60" anchor="left bottom"/>
</Sheet>)", "grow");
    sheet->setSize(1152, 864);
    struct Row {
        const char* name;
        Rect rect;
    };
    // A right or bottom anchor adds the whole growth: Button_Cash goes from 680, 735 to 808, 831.
    // Centre adds half: Window_Dialog moves by 64 and 48. Opposite edges together stretch the
    // widget, as in Image_Back. Button_Help moves because its panel grew by 128. Button_Cash takes
    // the anchor of its Columns, while Button_Debt's own "bottom" replaces it, so its x stays at
    // 680 + 80 + 4 = 764.
    const Row rows[] = {
        {"Image_Back", {0, 0, 1152, 864}},       {"Panel_Top", {0, 0, 1152, 40}},
        {"Button_Help", {1028, 5, 100, 30}},     {"Button_Cash", {808, 831, 80, 30}},
        {"Button_Debt", {764, 831, 80, 30}},     {"Label_Note", {10, 300, 200, 24}},
        {"Label_Middle", {476, 420, 200, 24}},   {"Window_Dialog", {376, 332, 400, 200}},
        {"Window_Corner", {10, 796, 200, 60}},    {"Window_Fixed", {312, 284, 400, 200}},
    };
    for (const auto& row : rows) EXPECT_EQ(sheet->findWidget(row.name)->getRect(), row.rect) << row.name;
    const std::string written = writeSheet(*sheet);
    // The file holds the rectangle at the sheet's present size, 900 + 128 = 1028, together with
    // the anchor. The search text also fixes the order of the attributes and whole numbers without
    // decimals.
    EXPECT_NE(written.find(R"(name="Button_Help" x="1028" y="5" w="100" h="30" anchor="right")"), std::string::npos)
        << written;
    // Shrinking back undoes the move.
    sheet->setSize(1024, 768);
    EXPECT_EQ(sheet->findWidget("Window_Dialog")->getRect(), Rect(312, 284, 400, 200));
    EXPECT_EQ(sheet->findWidget("Button_Help")->getRect(), Rect(900, 5, 100, 30));
}

// A text read before is built again from what its first reading kept: every read gives a
// sheet of its own, a changed file is read afresh, and the default font, the GUI scale and
// the name of an unnamed sheet are those of the reading; a plan whose widgets clash fails
// naming the line every time.
TEST(GuiSheetFile, ASheetReadAgainIsBuiltAnewFromItsFirstReading) {
    test::loadFonts();
    auto first = readSheet(kSheet, "office");
    auto again = readSheet(kSheet, "office");
    EXPECT_EQ(dump(*again), dump(*first));
    // Changing one sheet after both are built shows that they share no widgets. The dumps have to
    // be compared before this line.
    first->findWidget("Button_Loans")->setRect({1, 2, 3, 4});
    EXPECT_EQ(again->findWidget("Button_Loans")->getRect(), Rect(10, 10, 120, 24)) << "a sheet of its own";

    const std::string path = ::testing::TempDir() + "/Changing.sheet";
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // the file is read. The two writes below follow each other closely, so a file time alone might
    // not tell them apart.
    auto write = [&](const char* xml) { std::ofstream(path, std::ios::binary) << xml; };
    write("<Sheet><Label name=\"L\" text=\"before\"/></Sheet>");
    EXPECT_EQ(readSheetFile(path)->findWidgetAs<Label>("L")->getText(), "before");
    write("<Sheet><Label name=\"L\" text=\"after\"/></Sheet>");
    auto changed = readSheetFile(path);
    EXPECT_EQ(changed->findWidgetAs<Label>("L")->getText(), "after");
    EXPECT_EQ(changed->getName(), path) << "an unnamed sheet takes the name it is read under";
    // This is the same text as the file now holds, read under another name, so the name must not
    // be kept along with the text.
    EXPECT_EQ(readSheet("<Sheet><Label name=\"L\" text=\"after\"/></Sheet>", "other")->getName(), "other");
    std::remove(path.c_str());

    // The font and the scale are shared through Root, so both are restored right after the read
    // and before the checks. Button_Loans names no font and so shows which default was used; its
    // rectangle doubles from 10, 10, 120, 24.
    const std::string font = Root::getSingleton().getDefaultFont();
    Root::getSingleton().setDefaultFont("Mono.12");
    Root::getSingleton().setGUIScale(2.0f);
    auto scaled = readSheet(kSheet, "office");
    Root::getSingleton().setGUIScale(1.0f);
    Root::getSingleton().setDefaultFont(font);
    EXPECT_EQ(scaled->findWidget("Button_Loans")->getRect(), Rect(20, 20, 240, 48));
    WidgetDesc loans;
    scaled->findWidget("Button_Loans")->describe(loans);
    // front() on an empty vector is undefined, so the test stops here if the button has no text.
    ASSERT_FALSE(loans.text.empty());
    EXPECT_EQ(loans.text.front().font, "Mono.12");

    // The second pass reads a text that has already failed once, and must fail again with the line
    // of the second widget called B.
    for (int read = 0; read < 2; ++read) {
        try {
            readSheet("<Sheet>\n<Button name=\"B\"/>\n<Label name=\"B\"/></Sheet>", "clash.sheet");
            ADD_FAILURE() << "read " << read << ": no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.getLine(), 3) << "read " << read;
        }
    }
}

TEST(GuiSheetFile, BadSheetsRaiseAnExceptionNamingTheLine) {
    struct Case {
        const char* what;
        const char* xml;
        int line;
        const char* mentions;
    };
    const Case cases[] = {
        {"malformed", "<Sheet>\n<Window name=\"W\">\n</Sheet>", 3, "line 3"},
        {"unknown kind", "<Sheet>\n\n<Slider name=\"S\"/></Sheet>", 3, "Slider"},
        {"duplicate name", "<Sheet>\n<Button name=\"B\"/>\n<Label name=\"B\"/></Sheet>", 3, "'B'"},
        {"item outside a list", "<Sheet>\n<ListTextItem text=\"x\"/></Sheet>", 2, "outside"},
        {"wrong root", "<Screen/>", 1, "<Sheet>"},
        // Coordinates the painter cannot use are refused, not cast.
        {"NaN coordinate", "<Sheet>\n<Button name=\"B\" x=\"nan\"/></Sheet>", 2, "'x'"},
        {"infinite size", "<Sheet>\n\n<Label name=\"L\" w=\"1e999\"/></Sheet>", 3, "'w'"},
        {"huge aid gap", "<Sheet>\n<Rows h=\"10\" gap=\"-1e30\"><Label/></Rows></Sheet>", 2, "'gap'"},
        {"NaN sheet width", "<Sheet width=\"NaN\"/>", 1, "'width'"},
    };
    for (const auto& c : cases) {
        try {
            readSheet(c.xml, "bad.sheet");
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.getLine(), c.line) << c.what;
            // The message has to name the culprit and, below, the name the sheet was read under,
            // so that an error can be traced to its file.
            EXPECT_NE(e.getFullDescription().find(c.mentions), std::string::npos) << c.what << ": " << e.what();
            EXPECT_NE(e.getFullDescription().find("bad.sheet"), std::string::npos) << c.what;
        }
    }
    EXPECT_THROW(readSheetFile("/nonexistent/None.sheet"), Exception);
}

TEST(GuiSheetFile, LookupsFindWidgetsAnywhereAndReportMissingNames) {
    test::loadFonts();
    auto sheet = readSheet(kSheet, "office");
    EXPECT_EQ(sheet->findWidget("TextBox_Amount")->getClass(), "TextBox");
    EXPECT_EQ(sheet->getWindow("Window_Bank")->findWidget("Label_Info")->getClass(), "Label");
    // The count includes Window_Warning, which is hidden.
    EXPECT_EQ(sheet->getWindows().size(), 2u);

    std::vector<std::string> logged;
    // The sink holds a reference to the local vector, so the previous one is put back before the
    // first ASSERT, which could leave the function and leave the log writing to a dead object.
    LogSink previous = setLogSink([&](const std::string& m) { logged.push_back(m); });
    EXPECT_EQ(sheet->findWidget("Label_Nowhere"), nullptr);
    EXPECT_EQ(sheet->getWindow("Button_Loans"), nullptr);  // not a window
    EXPECT_EQ(sheet->findWidget("Label_Optional", false), nullptr);
    setLogSink(previous);
    // Three lookups fail but two are logged: passing false marks a name as optional and keeps its
    // miss quiet. A name that belongs to a widget of another kind counts as a miss for getWindow.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("'Label_Nowhere'"), std::string::npos);
    EXPECT_NE(logged[0].find("'Office'"), std::string::npos);

    // The guard fails the test that looks up a name its sheet lacks.
    EXPECT_NONFATAL_FAILURE(
        {
            gui::testing::SheetLookupGuard guard;
            sheet->getWindow("Window_Bank")->findWidget("Button_Missing");
        },
        "Button_Missing");
}

TEST(GuiSheetFile, WidgetsMadeInCodeJoinTheLookupAndRefuseDuplicateNames) {
    test::loadFonts();
    auto sheet = readSheet(kSheet, "office");
    // This is a reference to the manager's own description, so the fields set below change the
    // shared default until it is reset.
    WidgetDesc& desc = Root::getSingleton().getDescManager().getDefaultWindowDesc();
    desc.name = "Window_WebBrowser_News";
    desc.rect = Rect(0, 0, 524, 320);
    desc.skin = "Webbrowser";
    Widget* news = sheet->createChild(desc);
    // The copy is taken before the reset because desc refers to the shared object; the second
    // createChild needs the name already in use.
    WidgetDesc again = desc;
    Root::getSingleton().getDescManager().resetDefaultDescs();
    EXPECT_EQ(sheet->getWindow("Window_WebBrowser_News"), news);
    EXPECT_EQ(news->getSkinTypeName(), "Webbrowser");
    EXPECT_THROW(sheet->createChild(again), Exception);
    sheet->destroyChild(news);
    // Destroying the widget must also take its name out of the lookup. The miss is expected, so
    // false keeps it out of the log.
    EXPECT_EQ(sheet->getWindow("Window_WebBrowser_News", false), nullptr);
}

// A control placed past the edge of its window (or of a panel inside it) is cut off where the
// player cannot reach it: a button half shown, a text line missing.
TEST(GuiSheetFile, EveryShippedWidgetLiesInsideItsWindow) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(VT_GUI_SHEETS)) {
        if (entry.path().extension() == ".sheet") files.push_back(entry.path());
    }
    // The order of a directory iterator is unspecified; sorting makes failures come out in the
    // same order on each run.
    std::sort(files.begin(), files.end());
    // Without this, a folder with no sheets would pass with nothing checked.
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        auto sheet = readSheetFile(file.string());
        // Anchored widgets are thus checked where they stand at 1024 x 768, whatever size the
        // sheet was drawn for.
        sheet->setSize(1024, 768);
        // A std::function is used because the lambda calls itself. The clip is in screen
        // coordinates, like the rectangles compared with it.
        std::function<void(Widget&, const Rect&)> walk = [&](Widget& box, const Rect& clip) {
            for (Widget* child : box.getChildren()) {
                const Rect r = child->getScreenRect();
                // The title bar is a child of the window but lies above its client area, so it
                // would fail the check.
                if (dynamic_cast<TitleBar*>(child)) continue;
                const bool container = dynamic_cast<Panel*>(child) || dynamic_cast<Window*>(child);
                if (!container) {
                    // Half a pixel of slack allows for fractions: against a right edge of 500,
                    // 500.4 passes and 500.6 fails.
                    EXPECT_TRUE(r.x >= clip.x - 0.5f && r.y >= clip.y - 0.5f && r.right() <= clip.right() + 0.5f &&
                                r.bottom() <= clip.bottom() + 0.5f)
                        << file.filename().string() << ": " << child->getName() << " at " << r.x << "," << r.y
                        << " " << r.width << "x" << r.height << " outside " << clip.x << "," << clip.y << " "
                        << clip.width << "x" << clip.height;
                    // The walk goes down into panels and windows only, so the parts inside another
                    // control are not measured.
                    continue;
                }
                const Rect inner = child->getClientRect();
                // The client area is relative to the child, so its screen position is added.
                // Intersecting keeps the outer limit: in a window ending at 500, a panel from 400
                // to 600 still gives its controls room only up to 500.
                walk(*child, clip.intersect({r.x + inner.x, r.y + inner.y, inner.width, inner.height}));
            }
        };
        // The walk starts from the windows, so widgets placed directly on the sheet are not
        // checked, nor is a window's own place on it.
        for (Window* window : sheet->getWindows()) {
            const Rect r = window->getScreenRect();
            const Rect inner = window->getClientRect();
            walk(*window, {r.x + inner.x, r.y + inner.y, inner.width, inner.height});
        }
    }
}
