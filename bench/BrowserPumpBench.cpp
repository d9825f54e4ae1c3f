// The frame loop's browser work with the game's four browsers idle on report pages:
// one message-loop slice (frames are copied into memory textures as they arrive).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "render/BrowserApp.h"
#include "browser/BrowserLibrary.h"
#include "browser/LocalFileRules.h"
#include "render/BrowserWindow.h"

namespace fs = std::filesystem;

namespace {

// Runs the browser engine with four pages in memory textures and measures what keeping them idle
// costs. The first call of fourBrowsers() copies the page into a temporary folder, starts the
// engine, opens the windows and pumps messages for three seconds; both benchmarks then share that
// one set. Each benchmark calls engineMissing() afterwards, because only then can the engine's
// processes exist. One benchmark times a single pump and redraw, the other reads processor time
// from /proc around a paced two-second loop.
class MemoryTexture : public BrowserTexture {
public:
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    void create(const std::string&, const std::string&, int w, int h, bool) override { resize(w, h); }
    void resize(int w, int h) override {
        width = w, height = h;
        // Four bytes a pixel, and assign() clears the old picture as well: 512 x 256 gives 524,288
        // zero bytes.
        pixels.assign(std::size_t(w) * h * 4, 0);
    }
    // Copies row by row because the source's stride may be longer than its visible pixels. Both
    // sizes are clamped to the texture, so a frame that arrives with another size than the texture
    // cannot write past the buffer: a 600 x 300 frame on a 512 x 256 texture copies 256 rows of
    // 2,048 bytes.
    void writeFrame(const void* data, int w, int h, int stride) override {
        for (int row = 0; row < std::min(h, height); ++row)
            std::copy_n(static_cast<const std::uint8_t*>(data) + std::size_t(row) * stride,
                        std::size_t(std::min(w, width)) * 4, pixels.data() + std::size_t(row) * width * 4);
    }
};

// CPU seconds used by this process and every process below it (the web engine's).
double treeCpuSeconds(pid_t pid) {
    double total = 0;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (std::getline(stat, line)) {
        // The process name stands in parentheses and may itself hold spaces or parentheses, so the
        // split starts after the last one. Skipping ") " lands on field 3, which is why the count
        // below begins at 3.
        std::istringstream rest(line.substr(line.rfind(')') + 2));
        std::string field;
        long long utime = 0, stime = 0;
        for (int i = 3; i <= 15 && rest >> field; ++i) {
            if (i == 14) utime = std::stoll(field);
            if (i == 15) stime = std::stoll(field);
        }
        // Fields 14 and 15 are in clock ticks: 250 + 50 ticks at 100 a second make 3 seconds.
        total += double(utime + stime) / double(sysconf(_SC_CLK_TCK));
    }
    // The kernel lists a child under the thread that created it, so every thread's list is read,
    // not just the main one's.
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream children(task.path() / "children");
        pid_t child;
        while (children >> child) total += treeCpuSeconds(child);
    }
    return total;
}

struct FourBrowsers {
    fs::path sites;
    std::vector<std::unique_ptr<BrowserWindow>> windows;

    FourBrowsers() {
        // The process id in the name keeps two runs at the same time out of each other's folder.
        sites = fs::temp_directory_path() / ("vt-bench-" + std::to_string(::getpid()));
        fs::create_directories(sites);
        fs::copy(fs::path(VT_BIN_DIR) / "Veltrano/Sites/js", sites / "js",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::copy_file(fs::path(VT_FIXTURES) / "report.html", sites / "report.html",
                      fs::copy_options::overwrite_existing);
        browser::Settings settings;
        settings.localFilesRoot = sites.string();
        browser::initialize({}, settings, browser::makeRef<browserApp>());
        const struct { const char* name; int w, h; } sizes[] = {
            {"WebBrowserNews", 512, 256}, {"WebBrowserChat", 512, 512},
            {"WebBrowserReportsA", 1024, 512}, {"WebBrowserReportsB", 1024, 512}};
        std::string page = browser::folderAddress(sites.string()) + "report.html";
        for (const auto& s : sizes)
            windows.push_back(std::make_unique<BrowserWindow>(s.name, s.w, s.h, 1.0f,
                                                              std::make_unique<MemoryTexture>(), page));
        // Let the pages load and settle into idleness.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        // The pages make progress through this pump, so the wait must keep calling it instead of
        // sleeping the three seconds through.
        while (std::chrono::steady_clock::now() < end) {
            browser::doMessageLoopWork();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }
    ~FourBrowsers() {
        // The windows go while the engine still runs, and the folder goes last, once the engine
        // that serves pages from it has stopped.
        windows.clear();
        browser::shutdown();
        fs::remove_all(sites);
    }
};

FourBrowsers& fourBrowsers() {
    // Built on the first call and kept until the program exits, so the start and the settling
    // happen once and outside the timed loops.
    static FourBrowsers browsers;
    return browsers;
}

// Processes below pid (the engine's web and network processes).
int descendants(pid_t pid) {
    int count = 0;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream children(task.path() / "children");
        pid_t child;
        while (children >> child) count += 1 + descendants(child);
    }
    return count;
}

// Stops the benchmark when the browser engine runs no processes: nothing would be pumped.
bool engineMissing(benchmark::State& state) {
    if (descendants(::getpid()) > 0) return false;
    state.SkipWithError("the browser engine did not start");
    return true;
}

void BM_PumpFourIdleBrowsers(benchmark::State& state) {
    FourBrowsers& browsers = fourBrowsers();
    if (engineMissing(state)) return;
    for (auto _ : state) {
        browser::doMessageLoopWork();
        for (auto& window : browsers.windows) window->redraw();
    }
}
BENCHMARK(BM_PumpFourIdleBrowsers);

// A 60-frame-a-second game loop for two seconds: CPU cores used by the game process
// and the engine's processes together while the four pages sit idle.
void BM_IdleFrameLoopCpu(benchmark::State& state) {
    FourBrowsers& browsers = fourBrowsers();
    if (engineMissing(state)) return;
    for (auto _ : state) {
        double before = treeCpuSeconds(::getpid());
        auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < 120; ++frame) {
            browser::doMessageLoopWork();
            for (auto& window : browsers.windows) window->redraw();
            // Each deadline is counted from the start, not from the previous frame, so one late
            // frame does not push back the rest: frame 0 ends at 16.667 ms and frame 119 at about
            // 2 s.
            std::this_thread::sleep_until(start + std::chrono::microseconds(16667) * (frame + 1));
        }
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Half a second of processor time over a wall time of two seconds reads as 0.25 cores.
        state.counters["cores"] = (treeCpuSeconds(::getpid()) - before) / wall;
        state.counters["processes"] = descendants(::getpid());
    }
}
// One iteration already lasts two seconds, and the counters are overwritten by each pass, so a
// single one is run.
BENCHMARK(BM_IdleFrameLoopCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
