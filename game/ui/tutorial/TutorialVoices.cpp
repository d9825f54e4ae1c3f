/*
 * Maps tutorial steps to voice clip names and collects the text that belongs to each clip.
 * voicedPages joins the fixed list of main pages with the steps of the chapter table, whose names
 * chapterClip computes. spokenPages then runs a real TutorialSystem over loaded sheets, and
 * spokenText reads back what each page put into the label, so the spoken text follows the same
 * code as the game's screens.
 */
#include "tutorial/TutorialVoices.h"

#include <map>
#include <memory>

#include "core/ResourceSource.h"
#include "core/WordTable.h"
#include "gui/Root.h"
#include "gui/Sheet.h"
#include "gui/TextUser.h"
#include "tutorial/TutorialSystem.h"

namespace tutorial {

namespace {

// A run of steps, both ends included, that share a clip name prefix and a sheet.
struct Chapter {
    int first, last;
    const char* clip;  // the clip's name before the page number
    const char* sheet;
};

// The ranges do not overlap, and chapterClip relies on that by taking the first match. Pages are
// counted from the first step, so moving a chapter's start renames all its clips.
const Chapter kChapters[] = {
    {1000, 1013, "TA_MegaMenu-", "Office.sheet"},
    {19000, 19005, "TA_ContractsB-", "Office.sheet"},
    {20000, 20004, "TA_Autoproduction-", "Office.sheet"},
    {21000, 21009, "TA_Benefits-", "Office.sheet"},
    {13000, 13006, "TA_ComponentMod-", "RnDState.sheet"},
    {14000, 14005, "TA_CarMod-", "RnDState.sheet"},
    {15000, 15014, "TA_ADComp-", "RnDState.sheet"},
    {16000, 16014, "TA_ADCar-", "RnDState.sheet"},
    {17000, 17010, "TA_Outsourcing-", "RnDState.sheet"},
    {18000, 18005, "TA_ContractsA-", "RnDState.sheet"},
    {2000, 2009, "TA_Branch-", "WorldMapState.sheet"},
    {3000, 3011, "TA_Factory-", "WorldMapState.sheet"},
    {4000, 4004, "TA_Marketing-", "WorldMapState.sheet"},
    {5000, 5013, "TA_Districting-", "WorldMapState.sheet"},
    {6000, 6012, "TA_Racing-", "Racing.sheet"},
    {7000, 7007, "TA_Showroom-", "ShowroomState.sheet"},
    {8000, 8020, "TA_Banking-", "FinanceState.sheet"},
    {9000, 9002, "TA_IPO-", "FinanceState.sheet"},
    {10000, 10021, "TA_Stocks-", "FinanceState.sheet"},
    {11000, 11004, "TA_Dividend-", "FinanceState.sheet"},
    {12000, 12010, "TA_PMarque-", "FinanceState.sheet"},
};

// The main tutorial's voiced pages, screen by screen; "MT_TA-<step>-<page>" from the office on.
const VoicedPage kMainPages[] = {
    {"MT_TA0-1.ogg", "MainMenu.sheet", 0},
    {"MT_TA1-2.ogg", "MainMenu.sheet", 1},
    {"MT_TA7-3.ogg", "MainMenu.sheet", 7},
    {"MT_TA-NewGame2-4.ogg", "NGWorldMap.sheet", 2},
    {"MT_TA-NewGame600-5.ogg", "NGWorldMap.sheet", 600},
    {"MT_TA-10-6.ogg", "Office.sheet", 10},
    {"MT_TA-50-17.ogg", "Office.sheet", 50},
    {"MT_TA-51-18.ogg", "Office.sheet", 51},
    {"MT_TA-52-19.ogg", "Office.sheet", 52},
    {"MT_TA-65-20.ogg", "Office.sheet", 65},
    {"MT_TA-75-30.ogg", "Office.sheet", 75},
    {"MT_TA-76-31.ogg", "Office.sheet", 76},
    {"MT_TA-95-40.ogg", "Office.sheet", 95},
    {"MT_TA-100-7.ogg", "RnDState.sheet", 100},
    {"MT_TA-101-8.ogg", "RnDState.sheet", 101},
    {"MT_TA-102-9.ogg", "RnDState.sheet", 102},
    {"MT_TA-103-10.ogg", "RnDState.sheet", 103},
    {"MT_TA-104-11.ogg", "RnDState.sheet", 104},
    {"MT_TA-105-12.ogg", "RnDState.sheet", 105},
    {"MT_TA-108-13.ogg", "RnDState.sheet", 108},
    {"MT_TA-109-14.ogg", "RnDState.sheet", 109},
    {"MT_TA-112-15.ogg", "RnDState.sheet", 112},
    {"MT_TA-113-16.ogg", "RnDState.sheet", 113},
    {"MT_TA-150-21.ogg", "RnDState.sheet", 150},
    {"MT_TA-153-22.ogg", "RnDState.sheet", 153},
    {"MT_TA-154-23B.ogg", "RnDState.sheet", 154},
    {"MT_TA-155-24B.ogg", "RnDState.sheet", 155},
    {"MT_TA-156-25B.ogg", "RnDState.sheet", 156},
    {"MT_TA-157-26B.ogg", "RnDState.sheet", 157},
    {"MT_TA-158-27B.ogg", "RnDState.sheet", 158},
    {"MT_TA-159-28.ogg", "RnDState.sheet", 159},
    {"MT_TA-160-29.ogg", "RnDState.sheet", 160},
    {"MT_TA-165-23A.ogg", "RnDState.sheet", 165},
    {"MT_TA-166-24A.ogg", "RnDState.sheet", 166},
    {"MT_TA-200-32.ogg", "WorldMapState.sheet", 200},
    {"MT_TA-201-33.ogg", "WorldMapState.sheet", 201},
    {"MT_TA-202-34.ogg", "WorldMapState.sheet", 202},
    {"MT_TA-203-35.ogg", "WorldMapState.sheet", 203},
    {"MT_TA-204-36.ogg", "WorldMapState.sheet", 204},
    {"MT_TA-205-37.ogg", "WorldMapState.sheet", 205},
    {"MT_TA-206-38.ogg", "WorldMapState.sheet", 206},
    {"MT_TA-207-39.ogg", "WorldMapState.sheet", 207},
};

// The number a waiting page is shown with while its spoken text is taken.
constexpr int kSpokenCount = 987654321;

}  // namespace

// Builds prefix, page number and extension: step 2003 is the fourth step from 2000 and gives
// "TA_Branch-4.ogg".
std::string chapterClip(int step) {
    for (const Chapter& c : kChapters) {
        if (step < c.first || step > c.last) continue;
        // Pages count from 1. From step 6009 on the racing number falls one behind this rule,
        // since 6007 and 6008 both use 8: 6009 gives 9 and 6012 gives 12.
        int page = step - c.first + 1;
        // The racing tour's pages 6007 and 6008 share a clip; the merger's first page (10020)
        // repeats the acquisition's, voice and all.
        if (c.first == 6000 && step >= 6008) page = step == 6008 ? 8 : step - 6000;
        // 17 is the number step 10016 gets by the plain rule, so both steps name the same clip.
        if (step == 10020) page = 17;
        // The plain rule would give 22; as 10020 took no number of its own, this page follows
        // directly on the 20 of step 10019.
        if (step == 10021) page = 21;
        return c.clip + std::to_string(page) + ".ogg";
    }
    // Steps outside the chapters, the main tutorial's among them, get an empty name; the main
    // pages carry theirs in kMainPages.
    return {};
}

// Lists a clip once, under the first step that uses it: main pages first, then chapters in table
// order.
std::vector<VoicedPage> voicedPages() {
    std::vector<VoicedPage> pages(std::begin(kMainPages), std::end(kMainPages));
    for (const Chapter& c : kChapters)
        for (int step = c.first; step <= c.last; ++step) {
            const std::string clip = chapterClip(step);
            // Comparing by clip drops 6008, whose clip 6007 has already entered, and 10020, whose
            // clip came with 10016.
            bool known = false;
            for (const VoicedPage& p : pages) known = known || p.clip == clip;
            if (!known) pages.push_back({clip, c.sheet, step});
        }
    return pages;
}

// Shows the page on the given sheet, which must be the one the page names, and reads the label
// afterwards. The sheet is left showing that page.
std::string spokenText(TutorialSystem& tutorial, gui::Sheet& sheet, const VoicedPage& page) {
    const int step = page.step;
    const std::string& s = page.sheet;
    // The sheet name selects the show operation. A page on a further sheet needs its own branch,
    // because without one nothing is shown and the label is read as it stood.
    if (s == "MainMenu.sheet") tutorial.showMenuStep(step, sheet);
    else if (s == "NGWorldMap.sheet") tutorial.showNewGameStep(step, sheet);
    else if (s == "Office.sheet") tutorial.showOfficeStep(step, sheet, kSpokenCount);
    else if (s == "RnDState.sheet") tutorial.showRnDStep(step, sheet);
    else if (s == "WorldMapState.sheet") tutorial.showWorldMapStep(step, sheet);
    else if (s == "Racing.sheet") tutorial.showRacingStep(step, sheet);
    else if (s == "ShowroomState.sheet") tutorial.showShowroomStep(step, sheet);
    else if (s == "FinanceState.sheet") tutorial.showFinancialStep(step, sheet);
    // This name has to match the label that TutorialSystem fills; if it is not found, the text
    // comes back empty.
    auto* label = dynamic_cast<gui::TextUser*>(sheet.findWidget("Label_TutorialStuff_TutorialNormalText"));
    std::string text = label ? label->getText() : std::string();
    const std::string count = std::to_string(kSpokenCount);
    // A clip cannot speak a number that changes, so the placeholder count becomes a word:
    // "987654321 days" turns into "some days". The match needs the digits printed without
    // separators. Searching from the start again ends, since the inserted word holds no digits.
    for (auto at = text.find(count); at != std::string::npos; at = text.find(count)) text.replace(at, count.size(), "some");
    return text;
}

// Needs a running GUI root, whose font catalogue it loads from the content folder before any sheet
// is read.
std::vector<SpokenPage> spokenPages(const std::string& contentFolder) {
    gui::Root::getSingleton().getFonts().loadCatalogue(contentFolder + "/media/fonts/Fonts.xml",
                                                       gui::Fonts::systemFontFolders());
    FolderResourceSource source;
    source.addFolder("General", contentFolder + "/localization");
    WordTable words;
    words.loadMain(source, "English");
    // Every font is taken as there: the text, not its looks, is wanted.
    TutorialSystem tutorial([](const std::string&) { return true; });
    // Offset 0 and scale 1 keep nominal sizes, so a size 14 request gives the font name ending in
    // .14 at the first try.
    tutorial.setLocalization(words.all(), words.fontName, words.monoFontName, 0, 1.0f);
    // Sheets are kept by file name for the whole run, because a sheet's pages are not all
    // adjacent: the office's main pages and its chapters lie apart in the list.
    std::map<std::string, std::unique_ptr<gui::Sheet>> sheets;
    std::vector<SpokenPage> out;
    for (const VoicedPage& page : voicedPages()) {
        // The lookup enters a null pointer for a new name, and the reference lets the load below
        // fill that same entry.
        auto& sheet = sheets[page.sheet];
        if (!sheet) {
            sheet = gui::Sheet::loadFromFile(contentFolder + "/media/GuiSheets/" + page.sheet);
            // The show operations measure the sheet when placing windows, so it gets a size before
            // the first page is shown.
            sheet->setSize(1024, 768);
        }
        out.push_back({page, spokenText(tutorial, *sheet, page)});
    }
    return out;
}

}  // namespace tutorial
