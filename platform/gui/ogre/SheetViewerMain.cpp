// vt_sheet_viewer: draws a sheet file with OGRE and writes it to a PNG, to check a
// sheet's look by eye.
//   vt_sheet_viewer <sheet file> <png file> [width height]
// Fonts come from media/fonts/Fonts.xml beside the program, images from media/.
#include <unistd.h>

#include <iostream>
#include <string>

#include "gui/Exception.h"
#include "gui/Root.h"
#include "gui/Sheet.h"
#include "gui/ogre/OgreGUIManager.h"
#include "gui/ogre/SheetViewer.h"

namespace {
std::string programFolder() {
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0) return ".";
    std::string p(path, static_cast<size_t>(n));
    return p.substr(0, p.rfind('/'));
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::cerr << "usage: vt_sheet_viewer <sheet file> <png file> [width height]\n";
        return 2;
    }
    gui::Size size(1024, 768);
    if (argc == 5) size = gui::Size(std::stof(argv[3]), std::stof(argv[4]));
    std::string folder = programFolder();
    gui::Root::getSingleton().getFonts().loadCatalogue(folder + "/media/fonts/Fonts.xml",
                                                       gui::Fonts::systemFontFolders());
    try {
        auto sheet = gui::Sheet::loadFromFile(argv[1]);
        sheet->setSize(size);
        gui::SheetViewer viewer(size, folder + "/media", "vt_sheet_viewer.log");
        viewer.getGUIManager().getMouseCursor()->setVisible(false);
        viewer.getGUIManager().setActiveSheet(sheet.get());
        return gui::SheetViewer::writePng(viewer.renderFrame(), argv[2]) ? 0 : 1;
    } catch (const gui::Exception& e) {
        std::cerr << e.getFullDescription() << '\n';
        return 1;
    }
}
