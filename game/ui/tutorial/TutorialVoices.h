#pragma once
// The tutorials' voice clips: the clip a chapter's page plays, and the list of every clip the
// screens play with the page it speaks, from which the clips are made and checked.
#include <string>
#include <vector>

namespace gui {
class Sheet;
}  // namespace gui
class TutorialSystem;

namespace tutorial {

// The clip of a chapter's page: the tutorials a screen offers on its own (the office's, the
// studio's, the world map's and the finance screen's chapters, the racing and showroom tours),
// as "<chapter>-<page>.ogg"; "" for a step of no chapter.
std::string chapterClip(int step);

struct VoicedPage {
    std::string clip;   // the file name without the language prefix
    std::string sheet;  // the sheet the page is shown on
    int step;           // the page the clip speaks
};

// Every clip the screens' tutorials play, each once, with the first page that plays it.
std::vector<VoicedPage> voicedPages();

// The text a clip speaks: its page's text as the page's show operation writes it on the
// screen's sheet. A page that tells how many months to wait says "some" for the number,
// since one clip serves every wait.
std::string spokenText(TutorialSystem& tutorial, gui::Sheet& sheet, const VoicedPage& page);

struct SpokenPage {
    VoicedPage page;
    std::string text;
};
// Every voiced page with the text it speaks in English, each page shown on the shipped sheet
// of the content folder (the folder holding media/ and localization/).
std::vector<SpokenPage> spokenPages(const std::string& contentFolder);

}  // namespace tutorial
