// Lists every tutorial voice clip with the English text it speaks, one "clip<TAB>text" line
// each, for tools/gen_voices.py:
//   tutorialvoices <content folder>
#include <iostream>

#include "tutorial/TutorialVoices.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tutorialvoices <content folder>\n";
        return 2;
    }
    for (const tutorial::SpokenPage& p : tutorial::spokenPages(argv[1])) {
        std::string text = p.text;
        for (char& c : text)
            if (c == '\n' || c == '\t') c = ' ';
        std::cout << p.page.clip << '\t' << text << '\n';
    }
    return 0;
}
