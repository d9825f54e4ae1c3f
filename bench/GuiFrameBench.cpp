// The GUI's frames in a window of 1024 x 768, 1600 x 1200 and 1920 x 1080: the month-end
// sheet (a label on a panel over a full-screen picture) after its progress label changes,
// and a hover moving row by row along a list in an open window over the same picture. Each
// is timed twice: the GUI's part of the frame alone (painting and uploading what changed)
// and the whole frame drawn and shown. The counter paintedPixels is what a frame painted.
// Needs a display as large as the largest size (run under
//   xvfb-run -a -s "-screen 0 1920x1200x24" env LIBGL_ALWAYS_SOFTWARE=1 build/bench/bench_gui_frame).
// Under callgrind (--collect-atstart=no) only the timed frames are counted; VT_BENCH_ITERATIONS
// fixes the frames each benchmark times, so the count divides by it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "gui/List.h"
#include "gui/Root.h"
#include "gui/Sheet.h"
#include "gui/SheetFile.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "gui/ogre/OgreGUIManager.h"
#include "gui/ogre/SheetViewer.h"

#if __has_include("gui/SheetLayers.h")
#define VT_BENCH_PAINTED_PIXELS 1
#endif
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace {

// One window at a time: the engine's root is made anew for another size. It goes before the
// program ends, while the GUI's fonts it uses are still there.
std::unique_ptr<gui::SheetViewer> shown;

gui::SheetViewer& viewer(int width, int height) {
    static int w = 0, h = 0;
    if (!shown || w != width || h != height) {
        shown.reset();
        static bool fonts = [] {
            gui::Root::getSingleton().getFonts().loadCatalogue(VT_CONTENT_DIR "/media/fonts/Fonts.xml",
                                                               gui::Fonts::systemFontFolders());
            return true;
        }();
        (void)fonts;
        shown = std::make_unique<gui::SheetViewer>(gui::Size(static_cast<float>(width), static_cast<float>(height)),
                                                   VT_CONTENT_DIR "/media/Materials", "bench_gui_frame.log");
        shown->getGUIManager().getMouseCursor()->setVisible(false);
        w = width;
        h = height;
    }
    return *shown;
}

// A window of rows over the month-end sheet's picture.
const char* kListSheet = R"(<Sheet name="Rows" width="1024" height="768">
  <Image name="Image_Background" anchor="left right top bottom" x="0" y="0" w="1024" h="768" image="MenuBackground.png"/>
  <Window name="Window_Rows" anchor="centre" x="262" y="84" w="500" h="600" title="Rows">
    <List name="List_Rows" x="10" y="10" w="480" h="550" itemHeight="22"/>
  </Window>
</Sheet>)";

void countPainted(benchmark::State& state, gui::OgreGUIManager& manager, double& pixels) {
#ifdef VT_BENCH_PAINTED_PIXELS
    (void)state;
    pixels += static_cast<double>(manager.getLayers().paintedPixels());
#else
    (void)manager;
    pixels += state.range(0) * state.range(1);  // every frame painted the whole screen
#endif
}

// Times frames after change(i) on the sheet: the GUI's part, or the whole frame.
template <class Change>
void timeFrames(benchmark::State& state, gui::Sheet& sheet, bool wholeFrame, Change&& change) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    gui::SheetViewer& v = viewer(width, height);
    gui::OgreGUIManager& manager = v.getGUIManager();
    sheet.setSize(gui::Size(static_cast<float>(width), static_cast<float>(height)));
    manager.setActiveSheet(&sheet);
    v.drawFrame();
    double pixels = 0;
    long i = 0;
    for (auto _ : state) {
        CALLGRIND_TOGGLE_COLLECT;
        change(i++);
        if (wholeFrame) {
            v.drawFrame();
        } else {
            manager.render();
        }
        CALLGRIND_TOGGLE_COLLECT;
        countPainted(state, manager, pixels);
    }
    state.counters["paintedPixels"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
    manager.setActiveSheet(nullptr);
}

void labelChange(benchmark::State& state, bool wholeFrame) {
    auto sheet = gui::readSheetFile(VT_CONTENT_DIR "/media/GuiSheets/EndTurn.sheet");
    auto* label = dynamic_cast<gui::TextUser*>(sheet->findWidget("Label_EndTurnLoadingWhat"));
    if (!label) return state.SkipWithError("no progress label");
    timeFrames(state, *sheet, wholeFrame, [&](long i) {
        label->setText("Simulating the month: " + std::to_string(i % 100) + ".1 %", "Sans.14", gui::ColourValue::White);
    });
}

void hoverAlongList(benchmark::State& state, bool wholeFrame) {
    auto sheet = gui::readSheet(kListSheet, "rows");
    auto* list = sheet->findWidgetAs<gui::List>("List_Rows");
    for (int r = 0; r < 24; ++r) {
        list->createTextItem("Loan " + std::to_string(r + 1) + "    1,000,000    5.0 %", "Sans.12", gui::ColourValue::White);
    }
    gui::OgreGUIManager& manager = viewer(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))).getGUIManager();
    timeFrames(state, *sheet, wholeFrame, [&](long i) {
        const gui::Rect row = list->getItem(static_cast<int>(i % 24))->getScreenRect();
        manager.injectMousePosition(row.x + 40, row.y + row.height / 2);
    });
}

void LabelChangeGuiPart(benchmark::State& state) { labelChange(state, false); }
void LabelChangeWholeFrame(benchmark::State& state) { labelChange(state, true); }
void HoverAlongListGuiPart(benchmark::State& state) { hoverAlongList(state, false); }
void HoverAlongListWholeFrame(benchmark::State& state) { hoverAlongList(state, true); }

void sizes(benchmark::internal::Benchmark* b) {
    b->Args({1024, 768})->Args({1600, 1200})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
    if (const char* frames = std::getenv("VT_BENCH_ITERATIONS")) b->Iterations(std::atol(frames));
}

BENCHMARK(LabelChangeGuiPart)->Apply(sizes);
BENCHMARK(LabelChangeWholeFrame)->Apply(sizes);
BENCHMARK(HoverAlongListGuiPart)->Apply(sizes);
BENCHMARK(HoverAlongListWholeFrame)->Apply(sizes);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    shown.reset();
    benchmark::Shutdown();
    return 0;
}
