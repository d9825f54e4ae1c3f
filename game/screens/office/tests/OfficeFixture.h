#pragma once
// The office over the tiny world of the data tests: the menu screens' recording
// framework stand-in with the office's own services added, a game founded in 1900, and
// every sheet lookup guarded (a word the office asks for without English text fails).
#include <memory>
#include <string>
#include <vector>

#include "../../menu/tests/MenuFixture.h"
#include "screens/office/OfficeData.h"
#include "screens/office/OfficeScreen.h"
#include "screens/office/OfficeServices.h"

class FakeOfficeServices : public FakeScreenServices, public office::OfficeServices {
public:
    using FakeScreenServices::FakeScreenServices;
    std::vector<Track> tracks{{"Band", "First"}, {"Band", "Second"}};
    int track = 0;
    bool pinned = false;
    std::vector<GameMenuOptions> gameOptions;
    std::vector<Track> musicTracks() override { return tracks; }
    int currentTrack() override { return track; }
    std::string currentMusicName() override { return tracks[static_cast<size_t>(track)].name; }
    bool musicPlaying() override { return true; }
    void playTrack(int index) override { track = index; }
    bool sidePanelPinned() override { return pinned; }
    void setSidePanelPinned(bool p) override { pinned = p; }
    void writeGameOptions(const GameMenuOptions& o) override { gameOptions.push_back(o); }
    int renderWindowWidth() override { return 1024; }
};

// Records every data operation with its arguments, as "name(a,b,...)".
class RecordingOfficeData : public office::OfficeData {
public:
    std::vector<std::string> calls;
    std::vector<office::VehicleListEntry> vehicles;
    float margin = 1.05f;
    void saveAutos(int code, bool on) override { add("saveAutos", code, on); }
    void lobbyLockPercent(float p) override { add("lobbyLockPercent", p); }
    bool quickFill(int company, int division) override { return add("quickFill", company, division), true; }
    int averageWages(int group) override { return add("averageWages", group), 100 * group; }
    std::vector<office::VehicleListEntry> vehiclesInDistribution() override { return vehicles; }
    std::vector<office::VehicleListEntry> vehiclesInProductionOrDistribution() override { return vehicles; }
    std::vector<office::VehicleListEntry> vehiclesInProduction() override { return vehicles; }
    std::int64_t retoolTotalCost() override { return 1234567; }
    float autoWageMargin() override { return margin; }
    bool adjustCompanyWide(int kind, float factor) override { return add("adjustCompanyWide", kind, factor), true; }
    bool idleTool(int company, int kind) override { return add("idleTool", company, kind), true; }
    void checkComponentAndRemove(int kind, int id, int company, bool checkOnly) override {
        add("checkComponentAndRemove", kind, id, company, checkOnly);
    }
    void changeCarPriceEverywhere(int company, int amount, float factor, int kind, const std::string& carId,
                                  const std::string& text, const std::string& filter) override {
        add("changeCarPriceEverywhere", company, amount, factor, kind, carId, text, filter);
    }
    void scrapAllCarStock(int carId, int company) override { add("scrapAllCarStock", carId, company); }
    bool checkRefitDelay(const std::string& carId) override { return add("checkRefitDelay", carId), false; }
    bool distributeCarToAllBranches(int company, const std::string& oldId, const std::string& oldText,
                                    const std::string& newId) override {
        return add("distributeCarToAllBranches", company, oldId, oldText, newId), true;
    }
    void megaMenuRacingChanges(int mode, float factor) override { add("megaMenuRacingChanges", mode, factor); }
    std::vector<std::string> outsourcedContracts(int kind) override {
        add("outsourcedContracts", kind);
        return kind == 3 ? std::vector<std::string>{"Fleet of 40 vans"} : std::vector<std::string>{};
    }

private:
    static std::string text(const std::string& s) { return s; }
    static std::string text(const char* s) { return s; }
    static std::string text(bool b) { return b ? "1" : "0"; }
    static std::string text(int i) { return std::to_string(i); }
    static std::string text(float f);
    template <class... A>
    void add(const std::string& name, const A&... args) {
        std::string line = name + "(";
        bool first = true;
        ((line += (first ? "" : ",") + text(args), first = false), ...);
        calls.push_back(line + ")");
    }
};

class OfficeFixture : public MenuFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // Founds a game in 1900 and enters the office on it, over the recording data
    // operations or the game data's own.
    office::OfficeScreen& enterOffice(bool recordData = true);
    FakeOfficeServices& officeFake() { return static_cast<FakeOfficeServices&>(*fake); }
    template <class T = gui::Widget>
    T& w(const std::string& name) {
        T* found = dynamic_cast<T*>(screen->sheet()->findWidget(name));
        if (!found) throw std::runtime_error("no widget " + name);
        return *found;
    }
    void press(const std::string& name);
    void type(const std::string& box, const std::string& text);
    bool shown(const std::string& name) { return w(name).isVisibleInTree(); }
    std::string textOf(const std::string& name);
    // Selects a row of a list (its change event runs).
    void select(const std::string& list, int row);

    RecordingOfficeData recording;
    std::unique_ptr<office::OfficeData> realData;
    std::unique_ptr<office::OfficeScreen> screen;
};
