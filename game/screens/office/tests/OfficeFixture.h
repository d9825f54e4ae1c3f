/*
 * Stands in for the office screen's services and data operations, so that a test can choose the
 * answers and see what the screen asked for. The fakes answer from public fields, which are read
 * at the moment of the call, so a test can change an answer while the screen is open. Many data
 * operations also leave a line in calls, such as adjustCompanyWide(6,1.5). OfficeFixture ties this
 * together: a test fills the fields, calls enterOffice, acts through press, type or select, and
 * then compares widgets and recorded calls.
 */
#pragma once
// The office over the tiny world of the data tests: the menu screens' recording
// framework stand-in with the office's own services added, a game founded in 1900, and
// every sheet lookup guarded (a word the office asks for without English text fails).
#include <algorithm>
#include <filesystem>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "screens/common/tests/ScreenFixture.h"
#include "screens/office/OfficeData.h"
#include "screens/office/OfficeScreen.h"
#include "screens/office/OfficeServices.h"

class FakeOfficeServices : public FakeScreenServices, public office::OfficeServices {
public:
    using FakeScreenServices::FakeScreenServices;
    std::vector<Track> tracks{{"Band", "First", 1900, 2020, ""}, {"Band", "Second", 1900, 2020, ""}};
    int track = 0;
    bool pinned = false;
    std::vector<GameMenuOptions> gameOptions;
    std::vector<Track> musicTracks() override { return tracks; }
    int currentTrack() override { return track; }
    // There is no range check: track must be a valid index into tracks, which means 0 or 1 with
    // the default list.
    std::string currentMusicName() override { return tracks[static_cast<size_t>(track)].name; }
    // The current track: playing unless a test stops it; each next track started is counted.
    bool playing = true, paused = false;
    int nextTracks = 0;
    bool musicPlaying() override { return playing; }
    bool musicPaused() override { return paused; }
    // Pausing leaves playing as it is, so a paused track reports both musicPlaying and
    // musicPaused.
    void pauseMusic() override { paused = true; }
    void playMusic() override { paused = false; }
    // Counts the request without moving track, so currentMusicName stays the same afterwards.
    void playNextMusicTrack(int) override { ++nextTracks; }
    int pulses = 0;  // frames that stepped the tutorial highlights' fade
    void pulseTutorialHighlights(gui::Sheet*) override { ++pulses; }
    int forcedPulses = 0;  // frames that stepped the fade with no frame showing as well
    void pulseTutorialHighlightsForced(gui::Sheet*) override { ++forcedPulses; }
    void playTrack(int index) override { track = index; }
    MusicFlags flags;
    // Each store of the flags, with the volumes written beside them.
    std::vector<std::string> storedFlags;
    MusicFlags musicFlags() override { return flags; }
    void setMusicFlags(const MusicFlags& f, float music, float effects) override {
        flags = f;
        // Three flags, then the volumes in percent: random and continuePlay on, yearLimit off,
        // music 0.5 and effects 0.25 give "101 50/25". Adding 0.5 before the cast rounds to the
        // nearest percent, so 0.256 is written as 26.
        storedFlags.push_back(std::to_string(f.random) + std::to_string(f.yearLimit) + std::to_string(f.continuePlay) +
                              " " + std::to_string(static_cast<int>(music * 100 + 0.5f)) + "/" +
                              std::to_string(static_cast<int>(effects * 100 + 0.5f)));
    }
    bool sidePanelPinned() override { return pinned; }
    void setSidePanelPinned(bool p) override { pinned = p; }
    void writeGameOptions(const GameMenuOptions& o) override { gameOptions.push_back(o); }
    int windowWidth = 1024;
    int renderWindowWidth() override { return windowWidth; }
    // Each layout save as "screen/reset".
    std::vector<std::string> savedLayouts;
    void saveCustomGUILayout(int screen, gui::Sheet*, bool reset) override {
        savedLayouts.push_back(std::to_string(screen) + "/" + (reset ? "1" : "0"));
    }
};

// Records every data operation with its arguments, as "name(a,b,...)".
class RecordingOfficeData : public office::OfficeData {
public:
    // Entries stand in the order of the calls and pile up from entering the office onwards, so
    // tests clear the list just before the action they check. Plain queries such as
    // marketingStaff, memos and companyCash answer without an entry.
    std::vector<std::string> calls;
    std::vector<office::VehicleListEntry> vehicles;
    float margin = 1.05f;
    void saveAutos(int code, bool on) override { add("saveAutos", code, on); }
    void lobbyLockPercent(float p) override { add("lobbyLockPercent", p); }
    void quickFill(int company, int division) override { add("quickFill", company, division); }
    // The comma expression records first and then answers. The answer depends on the group, 400
    // for group 4, so the shown average reveals which staff code the screen asked for.
    int averageWages(int group) override { return add("averageWages", group), 100 * group; }
    // The three vehicle queries share one list, so this fake can't show which of them a window
    // used.
    std::vector<office::VehicleListEntry> vehiclesInDistribution() override { return vehicles; }
    std::vector<office::VehicleListEntry> vehiclesInProductionOrDistribution() override { return vehicles; }
    std::vector<office::VehicleListEntry> vehiclesInProduction() override { return vehicles; }
    std::int64_t retoolTotalCost() override { return 1234567; }
    float autoWageMargin() override { return margin; }
    void adjustCompanyWide(int kind, float factor) override { add("adjustCompanyWide", kind, factor); }
    void idleTool(int company, int kind) override { add("idleTool", company, kind); }
    void checkComponentAndRemove(int kind, int id, int company, bool checkOnly) override {
        add("checkComponentAndRemove", kind, id, company, checkOnly);
    }
    void changeCarPriceEverywhere(int company, int amount, float factor, int kind, const std::string& carId,
                                  const std::string& text, const std::string& filter) override {
        add("changeCarPriceEverywhere", company, amount, factor, kind, carId, text, filter);
    }
    void scrapAllCarStock(int carId, int company) override { add("scrapAllCarStock", carId, company); }
    std::vector<std::string> refitPending;  // vehicles whose refit or replacement waits
    bool checkRefitDelay(const std::string& carId) override {
        add("checkRefitDelay", carId);
        return std::find(refitPending.begin(), refitPending.end(), carId) != refitPending.end();
    }
    void distributeCarToAllBranches(int company, const std::string& oldId, const std::string& oldText,
                                    const std::string& newId) override {
        add("distributeCarToAllBranches", company, oldId, oldText, newId);
    }
    void megaMenuRacingChanges(int mode, float factor) override { add("megaMenuRacingChanges", mode, factor); }
    std::vector<std::pair<int, std::string>> outsourcedDesigns(int kind) override {
        add("outsourcedDesigns", kind);
        return kind == 3 && outsourced ? outsourcedList : std::vector<std::pair<int, std::string>>{};
    }
    office::OutsourcedSupply outsourcedSupply(int kind, int designId) override {
        add("outsourcedSupply", kind, designId);
        // Looking up an unknown design adds a default entry for it to supplies; the query never
        // fails.
        return supplies[designId];
    }
    // Reports success whatever stores says, and leaves supplies unchanged: an order can be checked
    // through calls but not through the supply shown later.
    bool orderMoreOutsourced(int kind, int designId, int units) override {
        add("orderMoreOutsourced", kind, designId, units);
        return true;
    }
    bool terminateOutsourced(int kind, int designId) override {
        add("terminateOutsourced", kind, designId);
        // Kept in supplies, so the next outsourcedSupply for this design already reports the ended
        // renewal.
        supplies[designId].noRenewal = true;
        return true;
    }
    std::map<int, office::OutsourcedSupply> supplies;
    bool outsourced = true;  // kind 3 holds these designs
    std::vector<std::pair<int, std::string>> outsourcedList{{71, "Fleet of 40 vans"}, {72, "Cab"}};

    // ---- the people and memo windows: fixture values and recorded changes ----
    std::vector<EmploymentCityItem> cities[4];
    std::vector<FactoryEmploymentLine> factoryLines;
    std::vector<BranchEmploymentItem> branches;
    EmploymentLineInfo research;
    office::MarketingStaff marketing;
    std::uint32_t adminStaff = 40;
    std::int32_t adminWage = 30;
    office::BenefitSummary benefits;
    float era = 1.0f;
    // With strike at 0 the going wage comes from era and wageOfCity. A strike wage such as 180 is
    // shown by the HR window as the strikers' demand instead of the going rate.
    int wageOfCity = 100, strike = 0, admin = 90, hq = 1;
    // The result of most store operations that report one; false plays a database failure. The
    // call is recorded either way, so a test can tell a failed store from one never tried. Setters
    // that return nothing, such as setFactoryEmployment, ignore it.
    bool stores = true;
    double lobbyUnit = 0;
    std::vector<ActionChoiceRecord> actionMemos;  // unread, first first
    office::KindBenefits kind;
    std::int64_t wageBill = 0, cash = 0;
    bool appeased = false;
    // The rates the union asks for, as fractions: 0.15 is shown as 15.00%.
    float demandDC = 0, demandDB = 0;
    std::vector<office::MemoRecord> memoRows;
    int popupCount = 0, popupPriority = 4;
    std::vector<EmploymentCityItem> employeeCities(int jobType) override {
        // A job type outside 0 to 3, such as 4 for administration, gets an empty list instead of a
        // read past the array.
        return jobType >= 0 && jobType < 4 ? cities[jobType] : std::vector<EmploymentCityItem>{};
    }
    // The city is recorded but does not choose the answer: every city has the same factoryLines.
    std::vector<FactoryEmploymentLine> factoryEmployment(int city) override { return add("factoryEmployment", city), factoryLines; }
    std::vector<BranchEmploymentItem> branchEmployment(int city) override { return add("branchEmployment", city), branches; }
    EmploymentLineInfo researchLine() override { return research; }
    int adminMorale() override { return admin; }
    office::MarketingStaff marketingStaff(int) override { return marketing; }
    void adminData(std::uint32_t& staff, std::int32_t& wage) override { staff = adminStaff, wage = adminWage; }
    int headquartersCity() override { return hq; }
    office::BenefitSummary benefitSummary(int) override { return benefits; }
    float economicRate(int) override { return era; }
    int cityWage(int) override { return wageOfCity; }
    int strikingWage(int, int) override { return strike; }
    void setFactoryEmployment(const FactoryEmploymentLine& l) override {
        // Records factory, staff and highest wage, as in setFactoryEmployment(501,300,126).
        // factoryLines is not changed, so a window filled again after a save still shows the
        // fixture's old numbers.
        add("setFactoryEmployment", l.factoryId, l.currentEmployees, l.maxWage);
    }
    void setBranchEmployment(const BranchEmploymentItem& b) override { add("setBranchEmployment", b.branchId, b.employees, b.wage); }
    void setResearchEmployment(const EmploymentLineInfo& r) override { add("setResearchEmployment", r.staff, r.wage); }
    bool setMarketingEmployment(int city, int staff, int wage) override {
        return add("setMarketingEmployment", city, staff, wage), stores;
    }
    // The cast is needed: no text overload takes an unsigned number exactly, and the choice
    // between the others would be ambiguous.
    bool setAdminWages(std::uint32_t wage) override { return add("setAdminWages", static_cast<int>(wage)), stores; }
    double lobbyingCost() override { return lobbyUnit; }
    void setLobbyFunds(std::int64_t amount) override { add("setLobbyFunds", amount); }
    bool logPlayerAction(const std::string& t) override { return add("logPlayerAction", t), true; }
    ActionChoiceRecord newActionMemo() override {
        // The first unread memo in list order comes up, so setActionMemoRead has to clear New
        // before the next one can follow. With none unread, a default record is returned.
        for (const ActionChoiceRecord& m : actionMemos)
            if (m.New == 1) return m;
        return {};
    }
    void setActionMemoRead(int id) override {
        add("setActionMemoRead", id);
        for (ActionChoiceRecord& m : actionMemos)
            if (m.IndexID == id) m.New = 0;
    }
    void setActionMemo(const ActionChoiceRecord& memo, int choice) override {
        // The screen marks a memo read before it applies the choice. For memo 32 answered with
        // 550, New goes from 1 to 0 and back to 1 here, so newActionMemo finds it again on the
        // next visit.
        add("setActionMemo", memo.IndexID, choice);
        // The decide-later choices leave the memo unread.
        for (ActionChoiceRecord& m : actionMemos)
            if (m.IndexID == memo.IndexID && (choice == 516 || choice == 550)) m.New = 1;
    }
    office::KindBenefits kindBenefits(int k) override { return add("kindBenefits", k), kind; }
    std::int64_t estimatedDirectCosts(int) override { return wageBill; }
    std::int64_t pensionAmountAt(int k, float rate) override {
        // Truncated, not rounded: a bill of 50000 at 0.1 gives 5000, but 1000 at 0.7 gives 699,
        // because the float 0.7 lies slightly below that value.
        return add("pensionAmountAt", k, rate), static_cast<std::int64_t>(static_cast<double>(wageBill) * rate);
    }
    bool unionAppeased(int k, float b, float s, float f, float& dc, float& db) override {
        add("unionAppeased", k, b, s, f);
        // The demands are written for accepted offers too, so the caller can read both values
        // after either result.
        dc = demandDC, db = demandDB;
        return appeased;
    }
    bool setEmployeeBenefits(int k, float b, float s, float f) override {
        return add("setEmployeeBenefits", k, b, s, f), stores;
    }
    void resetUnionDemands(int code, float dc, float db) override { add("resetUnionDemands", code, dc, db); }
    std::int64_t companyCash() override { return cash; }
    // An amount above cash is refused, as 16777220 is with 16777219 on hand. A successful transfer
    // does not lower cash, so a test that wants a smaller balance sets it.
    bool setPensionFunds(std::int64_t amount) override { return add("setPensionFunds", amount), amount <= cash && stores; }
    std::vector<office::MemoRecord> memos() override { return memoRows; }
    int memoPopupCount() override { return popupCount; }
    int memoPopupPriority() override { return popupPriority; }
    // Only recorded: popupPriority keeps its value, so the next fill of the memo window shows and
    // stores 4 again unless a test changes the field.
    void setMemoPopupPriority(int p) override { add("setMemoPopupPriority", p); }
    void markMemoRead(long long id) override { add("markMemoRead", static_cast<std::int64_t>(id)); }
    void deleteMemo(long long id) override { add("deleteMemo", static_cast<std::int64_t>(id)); }
    void deleteAllMemos() override { add("deleteAllMemos"); }
    std::vector<ContractListItem> requests;
    std::vector<contracts::ContractDesign> designs[8];
    // Bids by (request, design); design -1 answers for any design of the request.
    std::vector<std::pair<std::pair<int, int>, int>> bids;
    bool racing = false;
    int racingLimit = -1;
    std::vector<ContractListItem> contractRequests(int fleet, int category) override {
        // The filters appear in the recorded line alone, such as contractRequests(3,0); the same
        // requests come back for any of them.
        add("contractRequests", fleet, category);
        return requests;
    }
    bool contractBid(int request, int design, int& unit) override {
        // The first match in list order wins. With a bid of 4200 on request 3 and design 99,
        // asking for design -1 yields 4200, while asking for design 11 yields false and leaves
        // unit untouched.
        for (const auto& [key, bid] : bids)
            if (key.first == request && (design == -1 || key.second == design)) return unit = bid, true;
        return false;
    }
    std::vector<contracts::ContractDesign> contractDesigns(int k) override {
        return k >= 0 && k < 8 ? designs[k] : std::vector<contracts::ContractDesign>{};
    }
    std::string carTypeName(int type) override { return type == 3 ? "Van" : "Other"; }
    // The limit is written even when the answer is false.
    bool racingSizeLimit(int, int& limit) override { return limit = racingLimit, racing; }
    std::string vehicleFuelType(int) override { return "Gasoline"; }
    bool submitContractBid(const ContractListItem& r, int unit, std::int64_t bonus, const contracts::ContractDesign& d,
                           int cost) override {
        // A submitted bid is not added to bids; a test that needs a standing bid puts it there
        // itself.
        return add("submitContractBid", r.IndexID, unit, bonus, d.id, d.name, cost), stores;
    }
    // A withdrawal the database fails on (stores false) leaves the bid standing.
    void cancelContractBid(int request, int design) override {
        add("cancelContractBid", request, design);
        // Request and design must both match, so bids on the request's other designs stay, while
        // duplicates of the same pair all go.
        if (stores)
            bids.erase(std::remove_if(bids.begin(), bids.end(),
                                      [&](const auto& b) { return b.first == std::make_pair(request, design); }),
                       bids.end());
    }
    // Figures keep their stored unit: "100 hp".
    std::string convertUnits(int, const std::string& unit, float value, bool) override { return text(value) + " " + unit; }
    bool unassigned = false;
    std::vector<std::pair<std::int64_t, std::string>> renewals;
    bool unassignedContracts() override { return unassigned; }
    std::vector<std::pair<std::int64_t, std::string>> renewalRequests() override { return renewals; }
    std::string renewalRequest(std::int64_t id) override { return add("renewalRequest", id), "Terms of " + text(id); }
    // An answered request leaves the list when stored.
    bool answerRenewalRequest(std::int64_t id, bool approve) override {
        add("answerRenewalRequest", id, approve);
        if (stores)
            for (auto it = renewals.begin(); it != renewals.end(); ++it)
                if (it->first == id) {
                    // Erasing invalidates the iterator, so the loop has to stop here. An id that
                    // is not in the list changes nothing and still returns stores.
                    renewals.erase(it);
                    break;
                }
        return stores;
    }

private:
    static std::string text(std::int64_t i) { return std::to_string(i); }
    static std::string text(const std::string& s) { return s; }
    // Without this overload a string literal would convert to bool before std::string and be
    // recorded as 1.
    static std::string text(const char* s) { return s; }
    static std::string text(bool b) { return b ? "1" : "0"; }
    static std::string text(int i) { return std::to_string(i); }
    // Defined in the source file with %g, which keeps recorded factors short: 1.5 and not
    // 1.500000.
    static std::string text(float f);
    template <class... A>
    void add(const std::string& name, const A&... args) {
        // The fold below runs through the arguments from left to right, and first holds back the
        // comma before the first one: quickFill with 1 and 2 becomes quickFill(1,2), and a call
        // without arguments becomes deleteAllMemos(). An argument type needs a matching text
        // overload to be recorded.
        std::string line = name + "(";
        bool first = true;
        ((line += (first ? "" : ",") + text(args), first = false), ...);
        calls.push_back(line + ")");
    }
};

class OfficeFixture : public ScreenFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // Founds a game in 1900 and enters the office on it, over the recording data
    // operations or the game data's own.
    office::OfficeScreen& enterOffice(bool recordData = true);
    // The cast holds because SetUp stores a FakeOfficeServices in fake; don't call this before
    // SetUp.
    FakeOfficeServices& officeFake() { return static_cast<FakeOfficeServices&>(*fake); }
    template <class T = gui::Widget>
    T& w(const std::string& name) {
        // Looks the widget up anew on each call, and needs a screen, so enterOffice comes first. A
        // missing name and a widget of another type both give null here; the throw then ends the
        // test, as there is no object to return a reference to.
        T* found = dynamic_cast<T*>(screen->sheet()->findWidget(name));
        if (!found) throw std::runtime_error("no widget " + name);
        return *found;
    }
    void press(const std::string& name);
    void type(const std::string& box, const std::string& text);
    // Counts the parents too: a panel left visible inside a hidden window is not shown. Tests that
    // mean the widget's own flag ask getVisible.
    bool shown(const std::string& name) { return w(name).isVisibleInTree(); }
    std::string textOf(const std::string& name);
    // Selects a row of a list (its change event runs).
    void select(const std::string& list, int row);
    // The content's report templates in the player's Sites folder, read anew by the game data.
    void useSiteTemplates() {
        // Needs a founded game, since gd is used below, and an existing Sites folder, because
        // copy_file does not create directories. Clearing the flag at the end makes the game data
        // read the copied templates instead of keeping what it had read before.
        for (const auto& e : std::filesystem::directory_iterator(VT_CONTENT_DIR "/Veltrano/Sites"))
            std::filesystem::copy_file(e.path(), user + "Sites/" + e.path().filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
        gd->reportTemplatesRead_ = false;
    }

    // Googletest builds a new fixture for each test, so fields and calls start from their
    // defaults. Values that entering the office already uses must be set before enterOffice.
    RecordingOfficeData recording;
    std::unique_ptr<office::OfficeData> realData;
    // Declared after the data objects, so even without TearDown's reset it would be destroyed
    // before the data it was given.
    std::unique_ptr<office::OfficeScreen> screen;
};
