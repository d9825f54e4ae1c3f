#pragma once
// The state of the running game: the save database (worked on as an in-memory copy),
// the one statement every data operation runs its SQL through, the game's random
// generator, and the values kept in memory between database reads. Every game rule is
// an operation of this class; a database error is logged under the operation's label
// and turned into the operation's neutral answer, never passed to the player.
#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <list>
#include <map>
#include <unordered_map>

#include "core/RandomGenerator.h"
#include "data/catalogue/AICarDesignSliders.h"
#include "data/catalogue/AIDesignInputs.h"
#include "data/market/BranchCarStruct.h"
#include "data/catalogue/DesignRecords.h"
#include "data/workforce/EmploymentRecords.h"
#include "data/market/FactoryListRecords.h"
#include "data/market/MarketRecords.h"
#include "data/catalogue/NewCarDesign.h"
#include "data/production/ProductionRecords.h"
#include "data/production/ShippingRecords.h"
#include "data/catalogue/CatalogueRecords.h"
#include "data/events/ActionChoiceRecord.h"
#include "data/racing/RacingRecords.h"
#include "core/Units.h"
#include "data/contracts/ContractRecords.h"
#include "data/trading/TradingRecords.h"
#include "data/core/GameServices.h"
#include "data/core/NewGameOptions.h"
#include "db/Query.h"
#include "data/finance/FinanceRecords.h"
#include "data/corporate/CorporateRecords.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteException.h"
#include "db/SQLiteStatement.h"

namespace data {
struct CopiedFrom;
}

class GameData;
class XmlFile;
struct LineChartFamily;
struct PricePoints;
namespace reports {
struct PageText;
}
// The one game-data object of the process (null before construction and after destruction).
extern GameData* theGameData;

// One news item of the month, shown on the month's news page.
struct NewsItem {
    int type = 0;
    int turn = 0;
    int year = 0;
    std::string headline, body, image;
};

// One row of a factory window's list: a vehicle line's staff figures, or a vehicle built or
// held in the factory's city with its stock.
struct FactoryLineItem {
    int index = 0, factoryId = 0, carId = 0;
    std::string name, trim, subName;
    int yearBuilt = 0, currentMonthBuild = 0, unitCost = 0, currentEmployees = 0, maxEmployees = 0, maxWage = 0,
        minMorale = 0, minWage = 0;
    std::int64_t reserve = 0;
};

// One memo of the player as the office's memo window lists it.
struct MemoListItem {
    int indexId = 0;
    std::string headline, body;
    int type = 0, turn = 0, year = 0;
    int priority = 0;  // 0..3, -1 once read
};

// A loan offer: amount, term in months, interest factor, monthly payment and bank.
struct LoanRecord {
    std::int64_t amount = 0;
    int term = 0;
    float interest = 0.0f;
    std::int64_t monthlyPayment = 0;
    std::string bankName;
    int indexId = 0;
};

class GameData {
public:
    // Sets theGameData, gives every member its initial value and seeds the generator.
    // Opens no database. services may be given later with setServices.
    explicit GameData(GameServices* services = nullptr);
    // Saves the running game (or deletes an abandoned new one), then releases everything.
    ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // The framework side the data consults; must be set before a game is created or loaded.
    void setServices(GameServices* services) { services_ = services; }
    GameServices* services() const { return services_; }
    RandomGenerator& random() { return *random_; }
    bool isOpen() const { return database_ != nullptr; }

    // ---- Life cycle of a save ----

    // Creates the save database of a new game in memory (schema, start keys, options,
    // report folder, components, cities). False when a step failed or the name is unsafe.
    bool createDB(std::string saveName, int startYear, int difficulty, NewGameOptions& options,
                  bool customStartYear);
    // Resumes a saved game: 0 loaded; 1 too old; 2 other language; 3 other mod, map
    // refused or database error. message receives the localised refusal.
    int loadDB(std::string name, std::string& message);
    // Brings a save of an older version up to the current schema, one guarded step each.
    void upgradeSaveSchema(int oldVersion);
    // Closes the save without saving; with deleteSave also deletes its file and reports.
    void closeDBConnection(bool deleteSave);
    // Deletes a save file ("name.db") and its report folder; always true.
    bool deleteSaveGame(std::string fileName);
    // Writes pending values and the in-memory database to the save file (or its
    // "Autosave_" copy). False when it could not be written; message then receives the
    // localised failure naming the file, and the game stays open in memory.
    bool saveGame(bool autosave, std::string* message = nullptr);
    // The save on exit (when saveOnExit is set and the save is not one to delete), done
    // once: false with the message when it failed, so the caller can tell the player
    // before the game is gone.
    bool saveOnExitNow(std::string& message);
    // Longest save name: "Autosave_" + name + ".db.saving-journal" (the database's
    // journal beside the file being written) must fit a file name (255 bytes).
    static constexpr std::size_t kLongestSaveName = 255 - 9 - 18;
    // Whether a typed name can become a save file: a plain name that fits, without control characters.
    static bool isUsableSaveName(const std::string& name);
    // A save file's name without its ".db": the name its copies and report folder take.
    static std::string saveStemOf(const std::string& fileName);
    // Saves the game under a new name (empty: "blank") with its report pages, and play goes on
    // as that save. Refused, false with message, when the name cannot be a file name or another
    // save has it (unless overwrite); the running game and the old files stay as they were on
    // every refusal or failure.
    bool saveGameAs(const std::string& name, std::string* message = nullptr, bool overwrite = false);
    // The save's name (GameInfo SaveGameName), "" without one.
    std::string getSaveGameName();
    // The load list's summary of a save file ("name.db" in the save folder), read without
    // changing the file: company, lines (headquarters, date, start year, map, difficulty,
    // rivals, cash, options, name), version, mod and language. False when it is not a save.
    bool previewSaveGame(const std::string& fileName, std::string& companyName, std::vector<std::string>& lines,
                         int& version, std::string& modName, std::string& language);
    // The values kept in memory during play that every save writes into GameInfo.
    void writeSaveKeys();

    // ---- Calendar and office panel ----

    // The current year: the cached member, or the first Current_Year row.
    int getCurrentYear(bool cached);
    // The current month: the cached member, or the last Current_Turn row.
    int getCurrentTurn(bool cached);
    // The office scene file of the save (last row), empty when none.
    std::string getOfficeScene();
    // The world's interest rate and design figures; outputs without a row keep their value.
    void getCurrentGlobals(float& interestRate, int& lengths, int& width, int& weight, int& tow,
                           int& engineCCs);
    // Fills the bottom panel texts of every screen; true warns of high expenses.
    bool officeBottomPanelInfo(std::string& date, std::string& companyName, std::string& fundsLine,
                               std::string& financeLine, std::string& stockLine,
                               std::string& debtLine, std::string& expensesLine);

    // ---- World set-up ----

    // Creates CitiesInfo from the map's (or mod's) city script registered for year and,
    // when year > 0, replays the world forward to startYear.
    bool parseCityDB(int year, int startYear);
    // The display values of one city; true also when the city does not exist.
    bool getCityInformation(std::string cityId, std::string& flag, std::string& picture,
                            std::string& name, std::string& country, std::string& population,
                            std::string& popGrowth, std::string& capita, std::string& ecoGrowth,
                            std::string& infrastructure, std::string& manufacturing,
                            std::string& manuGrowth, std::string& resources, std::string& gasTax,
                            std::string& skill, std::string& wage, std::string& government,
                            std::string& taxRate, std::string& fuelPrice);
    // Replays the turn events from the city script's year to the start year.
    // False, with nothing applied and a log line naming the file, when the file is missing
    // or malformed.
    bool customeryearinterpolator(int scriptYear, int startYear);

    // ---- Companies ----

    // Founds the player's company with its start package, the rivals, the staff and
    // the first month, then saves the game. False when a step failed.
    bool playercreation(std::string playerName, std::string companyName, std::string logo,
                        int hqCityId, std::string aiStartOption);
    // Creates the rival companies of the chosen rival set-up.
    bool parseAIDb(std::string aiStartOption, std::string companyName);

    // ---- Factories and branches ----

    // Writes a new factory; false when the player already has one in the city.
    bool insertNewFactory(int company, std::string cityId, std::uint64_t value, std::uint64_t sellPrice,
                          float sliderQuality, float sliderCapacity, float sliderEfficiency,
                          float sliderOptimization, float sliderTech, float overall,
                          float efficiency, float quality, float speed, float equipWear,
                          std::uint64_t buildCost, std::uint64_t monthlyCost, int buildMonth,
                          int buildYear, int productionLines, std::string name,
                          float monthsUntilFinished);
    // The player's factory id in a city; minus its months left while being built; 0 when none.
    std::int64_t getFactory(std::string cityId);
    // Reads the player's factory in a city for the modification window.
    bool retreiveFactoryInfoForModding(std::string cityId, std::string& name, float& quality,
                                       float& capacity, float& efficiency, float& tech,
                                       int& monthsUntilFinished, int& resizeMonths,
                                       int& productionLines);
    // Counts, per player factory, the different vehicles and components it builds.
    void etFactoryComponentsUsedCostCalculator();
    // Books money that lobbying saved on the player's company; false on a database error.
    bool addLobbySavings(int amount);

    // Writes a new branch; false when the player already has one there or a step failed.
    bool insertNewBranch(int company, std::string cityId, float focus, float dealerResources,
                         float salesResources, float personnel, float dealerAssociation,
                         float salesEfficiency, int constructionCost, int monthlyCost,
                         int maxDealers, int employeeLimit, int maxEmployees);
    // Rewrites the player's branch in a city with new figures; false when the update failed (a
    // city without a branch changes no row and still gives true).
    bool resizeBranch(std::string cityId, float focus, float dealerResources, float salesResources,
                      float personnel, float dealerAssociation, float salesEfficiency,
                      int constructionCost, int monthlyCost, int maxDealers, int employeeLimit,
                      int maxEmployees);
    // A company's first branch id in a city, 0 when none.
    std::int64_t getBranch(int company, std::string cityId);
    // True when the player has a branch in the city.
    bool retreiveBranchInfoForModding(std::string cityId);

    // ---- Component designs ----

    // Stores a finished chassis design; returns its new id (0 when nothing was stored).
    std::int64_t createNewChassis(int company, std::string name, int lengthCM, int widthCM,
                                  int weightKG, int maxEngineLength, int maxEngineWidth,
                                  const std::vector<float>& sliders19, std::string frontSuspension,
                                  std::string rearSuspension, std::string frameType,
                                  std::string drivetrain, int strength, int comfort,
                                  int performance, int dependability, int overall, int designReq,
                                  int manuReq, int designMonths, std::int64_t designCost,
                                  int unitCost, int maxEngineers, int year, float designPace,
                                  int creator);
    // Stores a finished engine design; returns its new id (0 when nothing was stored).
    std::int64_t createNewEngine(int company, std::string name, std::string cylinders,
                                 std::string layout, std::string fuelType, std::string induction,
                                 const std::vector<float>& sliders13, int hp, int torque, int rpm,
                                 int weight, int sizeCC, int length, int width, bool transverse,
                                 float fuelMileage, int designReq, int manuReq, int power,
                                 int fuelEconomy, int reliability, int overall, float designMonths,
                                 int unitCost, std::int64_t designCost, int year, int maxEngineers,
                                 float bore, float stroke, float smoothness, std::string valve,
                                 int usesDisplacement, float techSlider, bool turbine,
                                 int cylinderCount, float designPace, int creator);
    // Stores a finished gearbox design; returns its new id (0 when nothing was stored).
    std::int64_t createNewGearbox(int company, std::string name, int gears, int reverse,
                                  int overdrive, int limited, int transaxle, float loRatio,
                                  float hiRatio, float torqueInputRatio,
                                  const std::vector<float>& techSliders8,
                                  const std::vector<float>& designerSliders8,
                                  std::string gearboxType, int power, int fuel, int performance,
                                  int reliability, int overall, int weight, std::int64_t unitCost,
                                  std::int64_t designCost, int manuReq, int designReq,
                                  int designMonths, int maxEngineers, int year,
                                  int maxTorqueInput, int comfort, float designPace, int creator);


    // ---- Component catalogue, morale and memos ----

    // Fills the catalogue of a new save from the components file, lowers the skill needed
    // for components already on sale, then loads the racing series and contract customers.
    // False (with a log line) on a missing or malformed file; the new game is then refused.
    bool parseComponents();
    // Reads the contract customer script into ContractCustomers; false on a bad file.
    bool parseenginecontractscript();
    // Reads the racing series file into Racing.
    bool parseRacingSeries();
    // Inserts one CarTypes row from a record, with the new game's popularity options.
    void insertCarType(CarTypeRecord record);

    // Names of the catalogue rows on sale in a year and within a design skill (-1: any).
    void fillFrameList(int year, std::list<std::string>& out, float skill);
    void fillSuspensionList(int year, std::list<std::string>& out, float skill);
    void fillDrivetrainList(int year, std::list<std::string>& out, float skill);
    void fillCarTypeList(std::list<std::string>& out, int year);
    // Engine sub-components of one kind (1 layout .. 5 valve) on sale this year.
    void fillEngineList(std::list<std::string>& out, int kind, float skill);
    // The cylinders, fuels, inductions and valve trains an engine layout allows this year.
    void fillEngineChildLists(const std::string& layout, std::vector<std::string>& cylinders,
                              std::vector<std::string>& fuels, std::vector<std::string>& inductions,
                              std::vector<std::string>& valves, float skill);
    // Gearbox types (kind 1), gear sets of one type (2) or gear sets by skill (4).
    void fillTransmissionList(int year, std::list<std::string>& out, int kind, const std::string& gearboxType,
                              float skill);
    // Picture and description of a component (table code 0..10) or of a vehicle type.
    void getComponentPictureAndAbout(const std::string& name, std::string& picture, std::string& about, int table);
    void getCarTypePictureAndAbout(const std::string& carType, std::string& picture, std::string& about);

    // Row readers: a component's raw values; outputs keep their values without a row.
    void fillChassisFrameData(const std::string& name, float& str, float& safety, float& durability, float& weight,
                              float& design, float& manu, float& cost, float& performance);
    void fillChassisSuspensionData(const std::string& name, float& steering, float& braking, float& comfort,
                                   float& performance, float& durability, float& manu, float& design, float& cost);
    void fillChassisDrivetrainData(const std::string& name, float& ridePerformance, float& rideSteering,
                                   float& durability, float& weight, float& carPerformance, float& manu,
                                   float& design, float& cost, float& engineWidthMod, float& engineLengthMod);
    void getDrivetrainEngineMod(const std::string& name, float& lengthMod, float& widthMod);
    void fillEngineLayoutData(const std::string& name, float& cost, float& designCost, float& design, float& manu,
                              float& reliability, float& weight, float& finish, float& width, float& length,
                              float& smooth, int& valveLimit, int& displacementUse, int& cylinderArrangement,
                              float& layoutFuel, float& layoutPower, bool& turbine);
    void fillEngineCylData(const std::string& name, float& cost, float& designCost, float& design, float& manu,
                           float& power, float& fuel, float& reliability, float& weight, float& finish,
                           int& cylinders, float& smooth);
    void fillEngineFuelData(const std::string& name, float& cost, float& designCost, float& design, float& manu,
                            float& power, float& fuel, float& reliability, float& weight, float& finish, float& rpm,
                            float& smooth, float& popularity);
    void fillEngineValveData(const std::string& name, float& cost, float& designCost, float& design, float& manu,
                             float& fuel, float& reliability, float& weight, float& finish, float& rpm,
                             float& smooth, float& size, float& power);
    void fillEngineInduData(const std::string& name, float& cost, float& designCost, float& design, float& manu,
                            float& power, float& fuel, float& reliability, float& weight, float& finish);
    void fillGearboxData(const std::string& name, float& weight, float& complexity, float& smoothness,
                         float& comfort, float& fuel, float& performance, float& costs, float& designCosts,
                         const std::string& gearsName, int& gears);
    // Comparison readers: a component's values as fractions of its table's range or cap.
    void chassisFrameDataMaxMin(const std::string& name, float& str, float& safety, float& durability,
                                float& weight, float& design, float& manu, float& cost, float& performance,
                                int& year);
    void fillChassisSuspensionDataMaxMin(const std::string& name, float& steering, float& braking, float& comfort,
                                         float& performance, float& durability, float& manu, float& design,
                                         float& cost, int& year);
    void fillChassisDrivetrainDataMaxMin(const std::string& name, float& ridePerformance, float& rideSteering,
                                         float& durability, float& weight, float& carPerformance, float& manu,
                                         float& design, float& cost, int& year);
    void fillGearboxDataMaxMin(const std::string& name, float& weight, float& complexity, float& smoothness,
                               float& comfort, float& fuel, float& performance, float& cost, int& year);
    void fillEngineLayoutDataMaxMin(const std::string& name, float& cost, float& designFinish, float& manu,
                                    float& reliability, float& weight, float& width, float& length, float& smooth,
                                    int& year);
    void fillEngineCylDataMaxMin(const std::string& name, float& cost, float& designFinish, float& manu,
                                 float& power, float& fuel, float& reliability, float& weight, float& smooth,
                                 int& year);
    void fillEngineFuelDataMaxMin(const std::string& name, float& cost, float& designFinish, float& manu,
                                  float& powerRevs, float& fuel, float& reliability, float& weight, float& smooth,
                                  int& year, float& popularity);
    void fillEngineValveDataMaxMin(const std::string& name, float& cost, float& designFinish, float& manu,
                                   float& fuel, float& reliability, float& weight, float& revs, float& smooth,
                                   float& size);
    void fillEngineInduDataMaxMin(const std::string& name, float& cost, float& designFinish, float& manu,
                                  float& power, float& fuel, float& reliability, float& weight, int& year);
    // The world's vehicle price rate; 1.0 without a value.
    float getCarPriceRate();

    // Brings an older save's catalogue names up to the current components file, keeping
    // every design pointing at the same components; repairs references that lost theirs.
    void updateComponentsLocalNames();
    // Which components a design skill admits: those within it, or also those the player unlocked.
    enum class ComponentSkillRule { SkillOnly, OrPlayerUnlocked };
    // A component name of a kind (1 frame .. 9 gears, 12 valve) on sale now and within the
    // skill (a number in text; raised by 10 when asked), chosen by SQL scores weighting the
    // component's ratings by the vehicle type's and its market preferences, with per-row
    // noise. Kinds 5, 6, 7 and 12 keep to allowedNames when it names any; kind 9 to the
    // gear sets of the gearbox type. Empty text when nothing suits or on an error.
    std::string returnRandomComponent(int kind, CarTypeRecord type, const std::string& skillText,
                                      ComponentSkillRule skillRule, bool addTenToSkill,
                                      const std::string& gearboxTypeName, bool ignorePreferences,
                                      const std::vector<std::string>* allowedNames = nullptr);
    // Fills out with a random vehicle type alive now (pickRandom) or the named one; its name,
    // "none" without a row, the given name on a database error.
    std::string generateRandomCarType(const std::string& name, CarTypeRecord& out, bool pickRandom);
    // A random performance vehicle type alive now; "none" when there is none.
    std::string getRandomPerformanceCarType();
    // One of the company's finished chassis, at random, that suits the type: sound enough for
    // its wishes, built in the last five years, of a length in range and cheap enough for
    // its buyers. True when one was found.
    bool selectAIChassisCarDesign(ChassisRecord& out, int maxLength, int minLength, CarTypeRecord type, int company);
    // Appends the company's finished chassis, best for the type first (ratings, age, value
    // for cost, a little noise), optionally only the recent ones. False on a database error.
    bool retrieveChassisForCompanies(std::vector<ChassisRecord>& list, int company, CarTypeRecord type,
                                     bool recentOnly);
    // A company's manufacturing skill; 0.01 without its row.
    float getManuSkill(int company);
    // A company's image ratings; the outs keep their values without its row.
    void getImageRatings(int company, float& general, float& quality, float& racing, float& work);
    // The vehicle types alive in a year, by name.
    std::list<std::string> getCarTypes(int year);
    // Appends the best popular type, born before the year, that a rating (one of the
    // CarTypes rating columns) suits strongly and the list lacks; nothing when none is left.
    void vehicleRecommendation(const std::string& ratingColumn, int year, std::list<std::string>& types);
    // The engine bay an assisted chassis must fit: the player's average active engine, or
    // with seven or more, the smallest length and width plus 2.
    void getAverageEngineSizeForCompany(int company, int& length, int& width);
    // The next generation of a vehicle model (its Car_ID; 0 when none), and marking it.
    int hasNewGen(const std::string& carId);
    void setNewGenerationModelID(const std::string& carId, const std::string& nextCarId);
    // A vehicle project's profit less its design cost and its even share of each
    // component's design cost.
    std::int64_t getSelectedProjectProfits(int carId);
    // A vehicle's sales by year or by month, each entry with its rank among all vehicles.
    std::list<SalesHistoryEntry> getHistoricSalesList(int carId, bool yearly);

    // Quarterly ageing of designs, branches and the player's factories (yearly learning curve in November).
    void degradeValues();
    // Retires a design (1 vehicle, 2 gearbox, 3 engine, 4 chassis); check mode only reports:
    // 0 refused, 1 done, -1 would break racing or contracts, -2 would break nothing.
    int checkComponentAndRemove(int kind, int id, int company, bool checkOnly);
    // Applies a bought modification to a design and books its price.
    void modifyComponent(int id, int kind, const std::string& amount, std::int64_t price, int level);

    // Body models, accessories and vehicle types of the catalogue.
    void getBodyMeshList(std::list<std::string>& out, const std::string& bodyType, int year);
    std::map<std::string, int> acceptableCarMeshes(const std::string& bodyType, int year);
    std::string getRandomAcceptableCarMesh(const std::string& bodyType, int year);
    std::string getCarBaseMesh(const std::string& name);
    void fillAccessoriesTypeList(std::list<std::string>& out, int year);
    void fillAccessoriesList(std::list<std::string>& out, const std::string& type, int year);
    std::string getImageofAccessory(const std::string& name);
    std::string getAccessoryMeshFilename(const std::string& name);
    CarTypeRecord getCarTypeData(const std::string& carType);
    int getVehicleCompletionTime(int carId);
    void reteiveEntireCarData(int carId, CarInfoStruct& out);
    // Stores a built body (kind 1, returns its id; -1 on failure) or one of its parts (kind 2).
    int addBuiltCarMesh(int kind, const std::string& mesh, const std::string& material, float x, float y, float z,
                        float w, float qx, float qy, float qz, const std::string& animationWeights, int bodyId);

    // Month-end workforce rules: wage demands and strikes, stoppages, morale, dealers.
    void strikeChecker();
    void strikeTimer();
    void MoralProcessor();
    void dearshipMaxChanger();
    void carsShippedBranchEmployees(int month, int year);

    // Month-end memos to the player.
    void memoStocksNews();
    void memoMakerDiscrepancies();
    void memoMakerAdvice();
    void memoMakerAchievements();

    // Rival company queries for the rivals' planner.
    void populateAIList(std::vector<int>& out);
    void getAIBehaviorAndStateInfo(int company, float& performance, float& drivability, float& luxury,
                                   float& safety, float& fuel, float& power, float& cargo, float& dependability,
                                   int& genericDesigner, float& design, float& sell, float& build,
                                   float& marketing, float& cost, float& quality, float& price, float& expansion,
                                   float& clusterSpace, float& exportDesigns, float& importDesigns,
                                   std::string& stateI, int& stateIPosition, std::string& stateII,
                                   int& stateIIPosition, std::string& stateIData, std::string& stateIIData);
    int getFreeFactoryCapacity(int company);
    float aiDesignCarAVGAge(int company, bool& factoriesHaveRoom);

    // Reviews: the sentences of the reviews file, and one that fits a rating value.
    bool parseReviews();
    // A review sentence for the value, type and vehicle type; empty when none fits.
    std::string getReviewQuote(int value, const std::string& type, const std::string& vehicleType);

    // Names: random company (mode 1) or model names, unique model names, default design names.
    std::string generateRandomName(int mode);
    std::string generateUniqueRandomName();
    std::string generateComponentDesignName(int kind, int company, const std::string& text);
    // True when a design name of the kind (0 vehicle, 1 chassis, 2 engine, 3 gearbox, 4 base
    // name) is taken; a vehicle's model year, trim and sub-name narrow the clash when given.
    bool duplicateNameChecker(std::string name, int kind, int company, const std::string& year,
                              const std::string& trim, const std::string& subName);

    // Company and facility lookups. Names come back as stored (not escaped).
    std::string getCompanyNameByID(int company);
    int getCompanyIDByName(const std::string& name);
    int getCompanyIDFromPartID(int id, int kind);
    void aiFillListRandomMarketingList(int company, std::list<std::string>& out);
    void fillListOfBranches(int company, std::list<std::string>& out, bool tableOrder);
    void fillListOfFactories(int company, std::list<std::string>& out);

    // Services of neighbouring areas these rules call.
    void insertMemo(int type, const std::string& headline, const std::string& body, int month, int year,
                    int achievement, const std::string& achievementText, int, int company, bool popup,
                    int priority);
    void getRestrictedCityGovernments(std::map<int, int>& out);
    int getHQIDFromCompanyID(int company);
    void getRnDSkills(int company, float& rnd, float& engine, float& chassis, float& transmission, float& body,
                      float& lux, float& safety);

    // ---- Research tree (the studio's research teams window) ----
    struct ResearchTreeEntry {
        std::string picture;
        int year = 0;
        float skillReq = 0;
    };
    // The player's still-locked components of a kind (1 chassis, 2 engine, 3 gearbox)
    // that the year or the design skill keep from use, one per year (the first table's
    // first row of a year wins), in ascending year. Empty after a database error.
    std::vector<ResearchTreeEntry> getResearchTreeData(int kind, int year, float skill);
    // The change of the player's design skill of a line (1 chassis, 2 engine, 3 gearbox)
    // that this year's research budget, staffing and recent designs would bring.
    float getResearchEstimate(int line, int year);
    void strikeBenefitsChecker(int company, int staffKind);
    void generateSecondaryAction(int kind, ActionResultRecord record);
    // The player's first unanswered action memo; IndexID -1 when there is none.
    ActionChoiceRecord getNewActionMemos();
    // Marks a memo answered (New 0).
    void setActionMemoRead(int indexId);
    // Carries out the player's choice on a memo and records it as a due result (the
    // decide-later choices 550 and 516 leave the memo pending instead). One unit.
    void setActionMemo(ActionChoiceRecord memo, int choice);
    // Month end: counts the results' timers down and carries out those that fell due,
    // each booked to its own company and marked done only once its outcome applied.
    void processActionResults();
    // Ends a company's entry of a series with its granted supply contracts (data/racing);
    // false (nothing changed) on a database error.
    bool endRacing(int series, int company);
    // A design deal: the seller role (buy false) writes the design's offer; the buyer role
    // makes the buyer's copy under licence, platform sharing or unit purchase, moves the
    // licence fee or opens the supply contract, and sets designId to a licensed copy (and a
    // shared component). False when nothing was done, as for a purchase of no units or of
    // more than kLargestUnitOrder, or an offer whose fee lies outside 0 to kLargestFee.
    bool contractImplement(bool buy, std::int64_t& designId, int kind, std::int64_t fee, int price, int companyId,
                           bool licence, bool platformShare, int units, std::string marque, std::string name);
    // The most units one supply order may ask for: the contract rules grow an order by up to
    // half at a renewal and add to it the units already moved, in 32-bit counts, and multiply
    // the units by a price of up to 2,147,483,647 in 64 bits.
    static constexpr int kLargestUnitOrder = 100000000;
    // The largest licence fee an offer may ask, the most the contract window takes: the fee is
    // taken from the buyer's money and added to the seller's, sums a save keeps.
    static constexpr std::int64_t kLargestFee = 2147483647;
    // January: waiting non-manufacturer teams get the car or engine they race; teams whose
    // replacement year has come are removed.
    void startNonManufacturerCompanyRacing();
    void removeExpiredNonManufacturerRacing();
    // A supplier ends a supply contract early; false when nothing could be changed.
    bool terminateContract(int company, int contract, std::int64_t penalty, const std::string& projectName,
                           const std::string& customerName);
    // ---- Design offers, supply contracts and racing supply (data/trading) ----
    // Companies C majority-owns, then those that majority-own C; idText is "-1" and the ids,
    // comma-separated, for an IN list that matches nothing when empty.
    std::vector<int> getCompaniesWithThatWeOwnMajorityShareOf(int company, std::string& idText);
    // The player (0) and every company with an active design on offer for the kind (1-8).
    std::vector<int> getCompanieswithoutsouringparts(int kind);
    // The terms of an offered design (owner < 0: any owner); true when the player already
    // holds a copy of it under this kind of deal, whose own terms are then returned.
    bool getcomponentcontractsellingdata(int kind, std::int64_t designId, int owner, std::int64_t& fee, int& royalty,
                                         std::string& designName, std::string& sellerName);
    // Whether a company's design is on offer for the kind, with its terms and costs.
    bool iscomponentforsell(int kind, std::int64_t designId, int owner, int& price, std::int64_t& fee, int& manuCost,
                            std::int64_t& designCost);
    // The contract window's design list of a kind: selector < 0 every other company, 0 the
    // player's finished designs, > 0 one company; offer type 1 licence, 2 unit purchase, 3
    // platform sharing. Sort and extra column name columns of the kind's table ("" none).
    std::vector<DesignListEntry> getallcarcomponentsforcompany(int kind, int selector,
                                                               const std::vector<DesignListCondition>& conditions,
                                                               const std::string& sort, bool descending,
                                                               const std::string& extraColumn, int offerType);
    // 1 when any of the player's running contracts lacks production, else 0.
    int getUnassignedContract(int ignored);
    ContractListItem getUnassignedEngineContractAfterYouJustWin(int contract);
    std::list<ContractListItem> getListOfUnassignedEngineContractAfterYouJustWin();
    static ContractListItem copyContractListItem(const ContractListItem& item);
    // A contract line of the player's factory in the city for the contract's component.
    void assignEngineContractToFactory(int ignored, ContractListItem item, int cityId);
    void removeContractedEngineFromFactory(int factoryId, std::int64_t lineId);
    void updateContractPullLocation(int contract, int cityId);
    std::string getContractPullLocation(int contract);
    // Units a month of a new contract line: 50 plus what quality, requirement and the
    // factory's speed, efficiency, wear and tooling add.
    static int contractLineAmount(int quality, int requirement, int speed, int efficiency, int wear, int toolYears);
    // Reports of the player's contract production: one memo line per contracted unit of the
    // player's designs, and the production of a contracted component.
    std::string getPlayerContractsNeededStringForMemos();
    std::string getEngineContractProductionInfo(int ignored, int designId, bool& overProduced);
    std::string getChassisContractProductionInfo(int ignored, int designId, bool& overProduced);
    std::string getGearboxContractProductionInfo(int ignored, int designId, bool& overProduced);
    void getEngineContractsAtFactory(int cityId, int ignored, int designId, int requestType, int& freeLines,
                                     int& lineAmount, std::int64_t& produced, std::int64_t& needed,
                                     std::int64_t& remaining, std::int64_t& shortfall, std::list<std::string>& names);
    std::list<std::pair<int, std::string>> getEngineContractsFactoriesThatAreProducingIt(int requestType, int designId);
    std::string unfilledContractDemand(int kind, int designId, int ignored);
    // Outsourced supply (kind 0 chassis, 1 engine, 2 gearbox, 3 vehicle).
    void getOutsourcedComponentLists(int ignored, int kind, std::list<int>& ids, std::list<std::string>& names);
    void getOutsourcedContractInfo(int kind, int designId, std::string& supplier, int& unitsNeeded, int& unitsMoved,
                                   std::int64_t& stock, int& unitPrice, bool& noRenewal, bool& supplierGone,
                                   int& unitsPerMonth);
    bool terminateOutsourcedContract(int kind, int designId);
    // Orders units more of an outsourced design (0 to kLargestUnitOrder); false otherwise.
    bool orderMoreOutsourcedUnits(int kind, int designId, int units);
    bool isLicensedVehicle(int carId);
    // January: new teams that build no vehicles with their supply requests, and the series'
    // common chassis and gearbox requests.
    void generateNonManufacturerCompanyRacingContracts();
    void racingSeriesChassisAndGearboxContracts();
    // A team id of the range kept for teams that build no vehicles, free in the series (0
    // when the range is full); whether an id is of that range.
    int nonManufacturerTeamId(int series, std::uint32_t draw);
    static bool isNonManufacturerTeamId(int company);
    // Steps of a design deal: a company's name as stored (for texts bound to SQL), the
    // supply contract of a unit purchase (its id), and the buyer's copy of a vehicle.
    std::string companyNameForText(int company);
    std::int64_t openUnitPurchase(int seller, int buyer, std::int64_t copyId, std::int64_t sourceId, int kind,
                                  std::int64_t price, int units, const std::string& copyName);
    bool buyVehicleDesign(std::int64_t& designId, int buyer, bool platformShare, bool purchase, int units,
                          const std::string& marque, std::string name);
    void scrapAllCarStock(int carId, int company);
    void changeCarPriceEverywhere(int company, int amount, float factor, int kind, const std::string& carId,
                                  const std::string& vehicleText, const std::string& cityFilter);
    void factoryCleanUp();
    void setCurrentFactoryLines(std::int64_t factoryId);

    // ---- Game rules shared by the screens and the month end ----

    // The player action log (important 1 = also on the history timeline), the memo count
    // and the notepad, one note per headline.
    void insertPlayerAction(int important, const std::string& recent, const std::string& history,
                            const std::string& picture);
    int getNumberofMemos();
    // Saves (store true) or deletes the note of a headline; false when the database refused it.
    bool saveNotes(const std::string& headline, const std::string& body, bool store);
    // Fills both texts from the note of the headline; unchanged when there is none.
    void loadNote(std::string& headline, std::string& body);
    std::vector<std::string> getNotepadList();
    // The rows of a side panel list: 1 development, 2 construction, 3 recent activity.
    std::vector<std::string> getListForSidePanel(int kind);

    // The lowest morale of a factory's own vehicle lines (100 without any).
    int getFactoryOrLineMoral(int factoryId);
    // The player's average wage of a staff group: 1 factory, 2 branch, 3 marketing,
    // 4 engineers, 5 administration, 6 all staff.
    int getAverageWages(int group);
    int getAdminMorale();
    // The city of a company's smallest factory that is old and small for the year, or -1.
    int getSmallestAIFactory(int company, int year);

    // The funding band of a racing series of a funding level in the current year.
    struct FundingBand {
        std::int64_t floor = 0;
        std::int64_t ceiling = 0;
    };
    FundingBand racingFundingBand(double fundingLevel) const;
    // Mode 0 scales every racing budget of the player by factor, kept in its band; mode 1
    // stops all the player's racing.
    void megaMenuRacingChanges(int mode, float factor);

    // Feature tutorials finished or declined, the Mega Manager's last factory and the
    // unpopular-fuel warning flag, kept in GameInfo.
    bool getFinishedTutorial(const std::string& key);
    void setFinishedTutorial(const std::string& key);
    int lastSelectedMegaMenuFactory();
    void setLastSelectedMegaMenuFactory(int factoryId);
    void setFuelPopWarning(int flag);

    // Month-end housekeeping. The purge is true when every delete and the compaction ran; a
    // failure leaves the deletes already run and, in failure, what the player is told.
    bool purgeHistoricalData(std::string* failure = nullptr);
    void removeSoldOutDiscontinuedCars();
    void memoStockAvailability();
    void logPriceStatistics();

    // Single values of companies, vehicles and designs.
    bool getPlayerIsActive();
    bool checkIfCompIsBankrupt(int company);
    int getOwnerID(int company);
    int getStockIPOTimer();
    void setNotifyPlayerOfStockAvailable(int company, bool notify);
    int getPlayerRegionRestriction();
    std::int64_t getCarReserveTotal(int carId);
    int getMostRecentVehicleImageFromName(const std::string& trim, const std::string& name);
    double getFuelPopularity(const std::string& fuel);
    // kind 1 gearbox, 2 chassis, 3 engine.
    std::string getComponentNameByID(int kind, std::int64_t designId);
    // kind 1 gearbox, 2 engine, 3 chassis.
    void renameComponent(int kind, std::int64_t designId, const std::string& name);

    // Puts a company's vehicle on sale at every branch of the company, priced from its unit
    // cost; while rivals are established it also records used vehicles of the year before.
    void InsertIntoCarDistroAI(int company, int carId);
    // Gives back what a set-up goal spent (half of it also to equity).
    void reemberseEstablishedAINodes(std::int64_t amount, int company);
    // Fills every production row's stock once the rivals are set up.
    void establishAIFillReserves();
    // True when so many rivals are gone that a new one should be founded.
    bool dyingGameWorld();
    void generateNewAICompany();
    bool logoInUse(const std::string& logo);
    // The month's mood, shocks, rate drift and rare wars (the RandomHistory option).
    void generateRandomHistoryEvents();

    // Unlocks for the player the components its design skills now reach.
    void setComponentUnlocks();
    // Active vehicles take the average unit cost of their production lines.
    void averageUnitCosts();
    // The component tables a design may name its parts from.
    enum class ComponentTable { Frame, Suspension, Drivetrain, Layout, Cylinder, Fuel, Valve, Induction, Gearbox,
                                Gears, Addons };
    bool hasSubComponent(const std::string& name, ComponentTable table);
    // The chassis and part figures the vehicle designers start from; each output is set
    // only when its row exists.
    void subComponentsDataForCarDesigner(const std::string& frame, float& frameSafety,
                                         const std::string& frontSuspension, float& frontSteering, float& frontBraking,
                                         const std::string& rearSuspension, float& rearSteering, float& rearBraking,
                                         const std::string& drivetrain, float& ridePerformance, float& chassisBraking,
                                         int chassisId);
    std::string getVehicleFuelType(int carId);
    // False only for an existing vehicle whose production ended.
    bool isCarActive(int carId);
    // Puts an ended vehicle back in production under a name no vehicle of its year and trim has.
    void restartDiscontinuedVehicle(int carId);
    // Every city's latitude and longitude.
    std::map<int, std::pair<float, float>> getCityCoordinateMap();

    // The automatic production limits of one of the player's factories, or the limits its
    // selected factories share (marque limit -1: none found, -2: they differ; modelsDiffer,
    // when given, tells lists that differ from no limit anywhere).
    std::vector<CarInfoStruct> getFactoryModelLimitsForEditing(int factoryId, int& marqueLimit, int& regionRestriction);
    std::vector<CarInfoStruct> getFactoryModelLimitsForEditing(std::vector<int> factoryIds, int& marqueLimit,
                                                               int& regionRestriction, bool* modelsDiffer = nullptr);
    // Stores a factory's limits and removes the lines they no longer allow; false (nothing
    // changed) when the store failed.
    bool setAutoProductionFactoryRestrictions(int factoryId, int marqueLimit, int regionRestriction,
                                              std::string modelLimit);

    // The factor of a city's wage that gives the going wage of a staff kind: 1 branch,
    // 2 factory, 3 marketing, 4 engineers, 5 administration.
    float getEconomicRateByType(int kind);
    // Taking staff back from furlough cheers the company's lines and factories.
    void employingMoraleBoost(int employed, int company);
    // True when one holder owns more than half of the company's issued shares.
    bool isASubsidary(int company);

    // Passes 5% of each city's and each city-and-type's missed sales back to the offers that sold.
    void computeRecycledSales();
    // Writes the rivals' offer results aiProcessShipping held, and clears them.
    void writeHeldRivalShipments();
    // Writes the held rivals' offer results and the changed recycled sales (by offer, in
    // offer order) in one pass.
    void writeShipmentsAndRecycledSales(const std::vector<std::pair<std::int64_t, double>>& recycled);
    // Rebuilds the market price cache the rivals trade by.
    void updateAverageMarketPrices();
    // Adds each of the player's designs' result of the month to its project profit.
    void processProjectedProfits();

    // Minority shareholders of companies the player holds most of may sue over dividends.
    void initiateLawSuites();
    // A company's size term of the lobbying cost, and the lobbying cost unit (at least 25000).
    int getLobbyingFacilityWeight(int company);
    double getLobbyingCost(int company);

    // What a dealership grant would add in a city (added to running totals), and granting it.
    void dealershipBoostSingleBranch(int cityId, int& dealers, std::int64_t& price);
    void applyDealershipBoost(int company, int cityId);
    // Queues replacing a model by its new generation once that one is finished; a refit is
    // queued the same way under its own kind and memo.
    void replaceKillScrapDelayAction(const std::string& oldCarId, const std::string& newCarId, int month, int year);
    void refitModelDelayAction(const std::string& oldCarId, const std::string& newCarId, int month, int year);
    // Ends the player's boycotts that expire at the month index (year x 12 + month).
    void endPlayerBoycott(int monthIndex);
    // True when this year's new branches exceed the map's limit (with the option on).
    bool branchBuildLimitReached();
    // The import tax rate of a city for the player (0 in the home country).
    float getForeignCityTaxDifference(int cityId);
    // Tells the player which factories lie in the listed cities ("-1,<id>,…") that change government.
    void memoFactoriesInChangingCities(const std::string& cityList);
    // Last year's profit of the player in a racing series.
    std::int64_t getRacingSeriesYearProfit(int series);

    // Starts a strike of one whole staff kind (1 branch … 9 research) at a company, and ends it
    // with the wage rise that settles it.
    void startMajorStrike(int kind, int company);
    void clearMajorStrike(int company, int kind, float factor);

    // The engine power formula shared by ageing and modification, as SQL over torque.
    std::string enginePowerSql() const;
    // True while updateComponentsLocalNames has repaired references the office should mention.
    bool saveRepairNotice = false;
    // Raised by insertMemo for a popup memo of the player.
    bool newMemoFlag = false;

    // ---- Services of neighbouring areas ----

    int getTotalCities();
    int getDifficulty();
    // The year the game started (GameInfo Starting_Year), 0 without one.
    int getStartingYear();
    float computePlayerQualityVariance();
    float getGasPrice();
    void setInterestRate(std::string value);
    void setGasRate(std::string value);
    void setCarPriceRates(std::string value);
    void setPensionGrowthRate(std::string value);
    void setBuyRate(std::string value);
    void setGasPrice(std::string value);
    // The pension growth factor, 1.02 when the save has none.
    float getPensionGrowthRate();
    void setStockRate(std::string value);
    void insertCityFlagChange(std::string flag, std::string nation, std::string cityId);
    // A city takes the name it bears from then on (a turn event's "Name"); an empty name changes nothing.
    void insertCityNameChange(std::string name, std::string cityId);
    void insertCityManuInfChange(std::string infChange, std::string manuChange, std::string cityId);
    void insertCityGovChange(std::string government, std::string cityId);
    void addNewsItem(int month, int year, int type, std::string headline, std::string body,
                     std::string image);
    void processCityGrowth();
    void subsidiseFactories(int company, std::uint64_t& buildCost);
    std::int64_t getEstimatedExpenses(std::string company);
    void rollAdminAccuracyFactor();
    void setCityBuyerRateGrowth(int year);
    void setMaxCityRes();
    void establishAINodes();
    void fillAIComponentSelectionData();
    void interpolateAIComponentSelectionData(int year);
    void updateAIComponentSelectionValues();
    // The two above for each of the years in turn, as a new game catches up to its start:
    // the file is read once and the weights moved in memory, then written once.
    void replayAIComponentSelectionYears(const std::vector<int>& years);
    void setReportHeaderButtons();
    void fillReportsAutoGen();
    void generateInitialHTMLReports();
    // ---- World map facility windows ----
    // Adds a construction payment to the company's month figures (COST_CONSTRUCTION); false
    // on a database error or a sum beyond 64 bits.
    bool addConstructionCost(std::uint64_t amount, int company);
    // The player's factory in a city as getFactory answers it, but nothing on a database
    // error, so an error never makes a city look free to build in.
    std::optional<std::int64_t> findPlayerFactory(const std::string& cityId);
    // A vehicle's lines in a city and the player's factory there: car lines (0 when none),
    // free lines and capacity, speed, maximum staff (-1 when no line), maximum and current
    // month build, and the stock of each part bought from another company; the outputs
    // not named keep their values without a row.
    void getFactoryProductionLineUse(int carId, int unused, int cityId, int& carLines, int& freeLines,
                                     int& lineCapacity, float& speed, std::int64_t& maxEmployees,
                                     std::int64_t& maxMonthBuild, std::int64_t& currentMonthBuild, int& chassisStock,
                                     int& engineStock, int& gearboxStock);
    // The same as the windows take it: lines of one car, the factory's free and maximum lines.
    struct FactoryLineUse {
        int lines = 0, freeLines = 0, maxLines = 0;
        float speed = 0;
        int staff = 0, target = 0;
    };
    FactoryLineUse getFactoryProductionLineUse(int carId, int cityId);
    // The player's marketing budget of a medium (0 newspapers .. 8 miscellaneous) in a city,
    // with the city's City_CAP and City_POPULATION; false on a database error.
    bool getCityMarketingInfomation(int cityId, int medium, std::int64_t& budget, std::int64_t& capita,
                                    std::int64_t& population);
    // Stores the budget and share of a medium, making the city's marketing row when missing.
    bool saveCityMarketingInfomation(int cityId, int medium, std::int64_t budget, float share);
    // The nine budgets of the player's marketing in a city (zeros without a row).
    std::array<std::int64_t, 9> getMarketEstimates(int cityId);
    // The country entries of getCountryAndContinentDistricts with their city ids.
    std::vector<std::pair<std::string, std::vector<int>>> getCountryDistricts();

    // ---- Month-end report pages (data/reports) ----
    void generateHTMLReport();
    // The same pages in parts, for the month-end screen to spread over its frames: each call
    // writes the next page (or the next of a group of pages) in the order the whole set takes
    // them, and says whether the set is written. Between two parts nothing may write the
    // database.
    bool generateHTMLReportPart();
    bool checkReportsTurnLock();
    void updateReportsGenerator(int indexId, int enabled);
    int isReportEnabled(int indexId);
    void generateHTMLSimpleReport();
    void generateHTMLSalesReports();
    void generateHTMLExpenseReports();
    // The district overview, then (a writer of its own, run after it) a page per district.
    void generateHTMLDistrictReports();
    void generateHTMLDistrictPages();
    struct ReportDistrict {
        std::string name;
        std::vector<int> cities;
    };
    // The map's six regions, the player's custom districts and the whole world, in that order.
    std::vector<ReportDistrict> reportDistricts();
    void generateHTMLCitySalesReports();
    void generateHTMLRacingExpenseReport();
    void generateHTMLMarketingExpenseReport();
    void generateHTMLFactoryExpenseReport();
    void generateHTMLBranchExpenseReport();
    void generateHTMLRevenueReports();
    void generateHTMLLicensingReport();
    void generateHTMLDividendReport();
    void generateHTMLSpecialCharts();
    void generateHTMLMarketShareCharts();
    void generateHTMLMoneyCharts();
    void generateHTMLYearlyProfitChart();
    void generateHTMLNetWorthChart();
    void generateHTMLVehicleSalesCharts();
    void generateHTMLQuarterReport();
    void generateHTMLannualReport();
    // Month end: the player's month copied into the report history tables (stamped with
    // the month played) and every company's month into the breakdown tables (stamped
    // with the month being entered: year, monthIndex 0 to 11).
    void historicalPlayerReportInfo();
    void etMonthlyBreakdown(int year, int monthIndex);
    // The same copy in parts, for the month-end screen to spread over its frames: the fiscals,
    // the vehicles, then the city charts, each call the next, saying whether the copy is over.
    // The month's offers read for the vehicles are kept for the city charts, so between two
    // parts nothing may write the database.
    bool etMonthlyBreakdownPart(int year, int monthIndex);
    const std::string& reportHeaderLinksText() const { return reportHeaderLinks_; }
    // ---- Report pages: vehicle detail pages and the additional pages (data/reports) ----
    // The vehicle sales page of the month played, its two chart pages and the vehicle
    // detail pages "carReport0.html" .. "carReport24.html".
    void generateHTMLVehicleDetailPages();
    // The additional analysis pages, each behind its report index flag.
    void additionalReports();
    void reportBodyStyleDemand(int year, int month);
    void reportMarketingEfficiency(int year, int month, const std::map<int, std::string>& cityLabels);
    void reportLabourSkills(int year, int month);
    void reportPrestigeImage(int year, int month);
    void reportEmployeesByCity(const std::map<int, std::string>& cityLabels);
    void reportClassMarketShare(int year, const std::map<int, std::string>& companyNames);
    void reportCompanyDirectory(int year);
    // Every vehicle of every company by id: its display name and its class.
    using VehicleDirectory = std::unordered_map<int, std::pair<std::string, std::string>>;
    VehicleDirectory reportVehicleDirectory();
    void reportSalesRankings(int year, int month, bool allTime, bool lastTwelve, const VehicleDirectory& vehicles);
    void reportWarrantyAndParts(int year, int month);
    void reportCostOfDelivery(int year, int month);
    void reportStockHoldings(int year, int month, const std::map<int, std::string>& companyNames);
    void reportPensionSchedule(int year);
    void reportOutsourcedComponents(const std::map<int, std::string>& companyNames);
    // The contract revenue page of the month played, and the all-time market share chart (January).
    void generateHTMLContractReport();
    void generateHTMLAllTimeMarketShareChart();
    // The racing screen's chart pages of a series: kind 1 this season's wins and points,
    // kind 2 its championship history.
    void generateRacingChart(int kind, int seriesId);
    // Grading texts: a popularity share as a word; "(n) " and a grade word for a ratio to
    // the best value, a 0 to 100 score and a 0 to 100 efficiency.
    std::string popularityShareText(float share);
    std::string gradeRatioText(float ratio, int shown);
    std::string gradeScoreText(int score);
    std::string gradeEfficiencyText(int efficiency);
    // ---- Newspaper and finance screen chart pages (data/reports) ----
    // The month's newspaper "newspaper.html", laid out from the month's news list, which it
    // then empties; a page that could not be written keeps the list for the next paper.
    void generateNewspaper();
    void writeNewspaper();
    // The localised name of a month (1 to 12); empty for any other number.
    std::string monthNameText(int month);
    // The finance screen's pages, written just before it shows them: kind 1 the player's
    // bonds as a bubble chart, kind 2 the stock report of companyId; other kinds write nothing.
    void generateFinanceCharts(int kind, int companyId);
    void writeBondChart();
    void writeStockReport(int companyId);
    // ---- Chart pages of the map and the Mega Manager (data/reports) ----
    // A chart page family about one city (a: its id) or, in the district form, the cities of
    // a list ("3,7"): kind 1 monthly sales by company, 2 by vehicle type, 3 a company's
    // vehicles (b its id), 4 one type's vehicles (b the type), 5 the player's production and
    // lines, 6 its marketing budgets (the city form also sums a list), 7 a type's sales by
    // price (b the type, c the typed price, d the vehicle, whose month's sales in the city are
    // worked out below the chart). The pages are written as one set; false when the list is
    // not city ids, the kind is unknown, a query failed or a page was not written, and then
    // the pages of the last request stay. The district form has no kind 6.
    bool generateWorldMapChart(int kind, const std::string& a, const std::string& b, const std::string& c,
                               const std::string& d);
    bool generateWorldMapChartDistricts(int kind, const std::string& cities, const std::string& second,
                                        const std::string& third);
    // The writers of one city's pages, each adding its pages to the set of the request.
    void generateBranchCompanyCompetitionView(int city, int monthIndex, std::vector<reports::PageText>& pages);
    void generateBranchCarTypeCompetitionView(int city, int monthIndex, std::vector<reports::PageText>& pages);
    void generateBranchCompetitionListCompanyView(int city, int company, int monthIndex,
                                                  std::vector<reports::PageText>& pages);
    void generateBranchCarTypeListCompetitionView(int city, const std::string& carType, int monthIndex,
                                                  std::vector<reports::PageText>& pages);
    void generateSelectedFactoryChartsPage(int city, int monthIndex, std::vector<reports::PageText>& pages);
    void generateSelectedCityMarketingChartPage(const std::vector<int>& cities, std::vector<reports::PageText>& pages);
    void generateCityForSalePerCapitaPage(int city, const std::string& carType, const std::string& priceText,
                                          int vehicle, std::vector<reports::PageText>& pages);
    // An estimate of the sales of a vehicle's type in a city, worked out step by step for the
    // vehicle, then every offer of the type there by its sales, as HTML; its draws come from
    // the page's copy of the game's generator.
    std::string generateCitySalesBreakdown(int city, const std::string& carType, const std::string& priceText,
                                           int vehicle, RandomGenerator& draws);
    bool writeWorldMapCharts(int kind, const std::string& cities, const std::string& second, const std::string& third,
                             const std::string& fourth, bool district);
    void writeCompetitionCharts(int kind, const std::vector<int>& cities, const std::string& second, int monthIndex,
                                bool district, std::vector<reports::PageText>& pages);
    void writeDistrictFactoryCharts(const std::vector<int>& cities, int monthIndex, std::vector<reports::PageText>& pages);
    void writeDistrictPricePages(const std::vector<int>& cities, const std::string& carType, const std::string& priceText,
                                 std::vector<reports::PageText>& pages);
    void addPricePages(const std::string& writer, const PricePoints& points, const std::string& priceText,
                       const std::string& below, std::vector<reports::PageText>& pages);
    std::map<std::int64_t, std::string> playerVehicleNames();
    // The pie of a factory's lines: one slice a vehicle, then (when read) the free lines.
    std::string linesPiePage(const std::string& writer, const std::vector<std::string>& labels,
                             const std::vector<std::int64_t>& lines, bool endsWithFreeLines);
    // Numbered line chart pages of a family, one dataset text per item, linked page to page.
    void addLineChartPages(const LineChartFamily& family, const std::vector<std::string>& items,
                           std::vector<reports::PageText>& pages);
    // A view page showing chart pages in frames (body), under the report header links.
    void addChartsView(const std::string& writer, const std::string& page, const std::string& body,
                       std::vector<reports::PageText>& pages);
    // One line of a line chart from the "LineGraphDataSet" template: its label and twelve
    // months (slot 0 the newest), followed by ", ".
    std::string chartLineDataSet(const std::string& writer, const std::string& label,
                            const std::array<std::int64_t, 12>& slots);
    // A template filled for a page written on demand; a broken or missing template is logged
    // under writer and throws reports::PageNotWritten.
    std::string onDemandPage(const std::string& writer, const std::string& page, const std::string& templateName,
                             const std::vector<std::string>& args);
    // ---- The magazine (data/reports) ----
    // The month's magazine "magazine.html" with a freshly drawn class challenge; the one-page
    // form alone when the report browser is small. False when a page was not written.
    bool generateMagazine();
    // The class challenge pages "classChallenge1.html" and "classChallenge2.html": the vehicles
    // of a class drawn at random in a country, put through three tests. False when nothing
    // could be drawn or a page was not written; the earlier pages then stay.
    bool generateHTMLClassChallenge();
    // The magazine as one scrolling page with the cover of coverName.
    bool generateSinglePageMagazine(const std::string& coverName);
    // The all-time records as table rows, and the review selector's options with the first
    // review's address (the reviews still missing are written first).
    std::string magazineRecordRows();
    std::string magazineReviewOptions(std::string& firstReview);
    // Sets yearsSince1899 and the fifty year factors from the cached current year.
    void computeYearFactors();
    // Scripted popularity events: a component's popularity change and a vehicle type's factors.
    void componentPopChange(std::string selectedIndex, std::string popChange);
    // Which component tables hold each selectable index, read once for a run of popularity
    // events during which no component row is added, removed or re-indexed (the set-up's
    // replay of the years before the start): a change then writes only the tables holding
    // its index, and floors and evens the fuels again only after a fuel changed. Held from
    // holdComponentIndexes(true) to holdComponentIndexes(false).
    struct ComponentIndexTables {
        std::unordered_map<std::int64_t, std::uint32_t> tablesOf;  // bit n: the n-th table holds it
        std::uint32_t everyChange = 0;  // tables with an index that is no whole number: always written
        int fuelsSettledYear = -1;      // the fuels stand floored and evened for this year
    };
    void holdComponentIndexes(bool hold);
    void carTypePopChange(std::string index, std::string pop, std::string popR1, std::string popR2,
                          std::string popR3, std::string popR4, std::string popR5,
                          std::string popR6);
    // The growth rates of the cities a city script lists (a city missing an id, rate
    // element or attribute is skipped with a log line).
    void updateCityData(std::string cityScript);
    // New growth rates drawn for every city at once (random history, play after the end).
    void updateCityDataRandom();
    // December: regional popularity follows the types' sales shares, fuels drift toward
    // their share of last year's sales, linked fuels even out.
    void dynamicMarket();
    // One region's popularity nudges from its share table (type name -> share); region
    // code 1 NApop, 2 SApop, 3 EUpop, 4 AFpop, 5 ASpop, 6 AUpop.
    void dynamicCarTypeMarketAdjuster(std::map<std::string, float> shares, int regionCode);

    // ---- Reputation and racing (data/reputation, data/racing) ----
    // The quarterly image and skill pass and the year awards of the month end.
    void imageMaker();
    void awardYearAwards();
    // A year's award table (1 to 7: six regions and the world) as HTML rows; empty for others.
    std::string getYearAwards(int table);
    // The player's company first, then every company that is its own owner, by name.
    std::list<int> getAllCarCompaniesEver();
    // One all-time vehicle record (1 to 17) as the magazine's best-of page shows it.
    std::string getSuperlatives(int kind);
    // The player's unit choices for the texts the data writes, as the settings hold them now.
    UnitSettings unitSettings() const { return services_ ? services_->playerUnits() : UnitSettings{}; }
    // The series open around the current year, filtered as the racing screen's lists read
    // them (empty or "all" texts filter nothing; involvement 1 the player's, 2 the others).
    std::list<RacingSeriesRecord> getRacingInfo(std::string country, std::string supply, std::string carType,
                                                int involvement);
    bool isPlayerInRacingSeries(int series);
    void getRacingSeriesFilters(std::list<std::string>& locations, std::list<std::string>& supplies,
                                std::list<std::string>& carTypes);
    std::list<RacingSeriesRecord> getAllRacingSeriesForResults();
    // The player's active, finished engines a series admits (displacement limit -1: none;
    // rule texts "-1": none), by name or by power from the strongest.
    std::list<EngineRecord> racingEngineSelections(int ccLimit, std::string cylinders, std::string fuel,
                                                   std::string induction, bool byPower);
    // The player's finished vehicles of a type ("-1": any) whose engine the series admits;
    // under a displacement limit the engine must be measured by displacement. activeOnly
    // leaves retired vehicles out. Newest first (then trim, name), or by power.
    std::list<CarInfoStruct> racingCarSelections(std::string carType, int ccLimit, std::string cylinders,
                                                 std::string fuel, std::string induction, bool byPower,
                                                 bool activeOnly);
    // The player funds a team of its own in a series, or changes it (involvement 1 or 2, the
    // series' kind; the budget is least + (greatest - least) x slider). False (nothing
    // changed) on a database error.
    bool saveRacingBudget(int series, float slider, std::int64_t greatest, std::int64_t least, int lock,
                          float fundingLevel, float driverFocus, float teamFocus, float winFocus, float teamGrowFocus,
                          float teamSizeFocus, int involvement, std::string marque, std::string teamName);
    // One company's entry of a series for the racing screen and the rivals' planner; the
    // defaults without an entry (lock, marque and team name are then left as given).
    void getPlayerRacingInfo(int company, int series, std::string& funding, std::string& designName, int& lock,
                             float& driverFocus, float& teamFocus, float& winFocus, float& teamGrowFocus,
                             float& teamSizeFocus, int& designId, std::string& marque, std::string& teamName);
    // The least and greatest season budget of a series of the given funding level this year.
    std::pair<std::int64_t, std::int64_t> racingBudgetRange(float funding) const;
    // True while the world is at war: no races, no championships, no racing income.
    bool racingWorldAtWar();
    // The month's races of every running series, their history rows, team experience and
    // the player's results memo; one unit.
    void etRacingResultGenerator();
    std::list<RacingTeamRecord> getRacingTeamsForSeries(int series);
    std::list<RacingTeamRecord> getRacingChampsForSeries(int series, int year);
    std::list<RacingTeamRecord> getRacingResultsForSeries(int series, int year);
    // The year's champions, the entries of ending series removed, ending and new series told.
    void processRaceChamps();
    // The player's racing engineer limit from the series it races in.
    void updatePlayerMaxRacingEngineers(const std::string& company);
    // Multiple-teams series share their teams among the entries by team-size focus.
    void racingTeamsMarqueSigning();
    // Every entry's racing income of the month.
    void calculateRacingIncome();
    // The rivals' racing decisions: the racing goal's score (3.5 or 0), entering a series
    // (the running total carries the money committed earlier in the same planning run),
    // leaving it, and whether the company owns a racing-grade engine or race vehicle for it.
    float aiRacingGoalData(int company);
    void aiStartFundRacing(int company, RacingSeriesRecord series, float aggression, std::int64_t& runningTotal,
                           int preparedId);
    void aiStopFundRacing(int company, RacingSeriesRecord series, std::int64_t& runningTotal);
    bool aiRacingHasGoodEngine(int company, RacingSeriesRecord series, int year);
    bool aiRacingHasGoodCar(int company, RacingSeriesRecord series, int year);
    // A rival's entry moves with its money: raised with its best design, stopped or cut.
    void aiUpdateFunding(int company, RacingSeriesRecord series, std::int64_t& runningTotal, int preparedId);

    // ---- Random events and wars (data/events) ----
    // The month's defect memo about one of the player's recent, poorly rated vehicles.
    void generateNewAction(int unused);
    // The month's random event of a kind (1 to 6) drawn by the month end.
    void generateRandomEvent(int kind);
    void randomEventIncreaseOrDecreaseVehicleDemand(bool increase, int year, int memoMonth, int memoYear);
    // A boom or bust in a country (country true) or a world region.
    void randomEventEconomicBoomsAndBusts(bool boom, bool country, int newsMonth, int newsYear);
    void randomEventDisasters(int newsMonth, int newsYear, int memoMonth, int memoYear);
    void randomEventDesignFlaw(bool overrun, int memoMonth, int memoYear);
    void randomEventPress(bool good, int memoMonth, int memoYear);
    // One random event of a company, or one that puts a decision to the player, by its number.
    void randomCompanyEvent(int number, int memoMonth, int memoYear);
    // War events of the month: a front city bombed, a munitions factory bombed or burnt, a
    // government's claim on one of the player's factories.
    void totalWar();
    void munitionsFactoryDestroyed();
    void munitionsFactoryAccident();
    void munitionsFactoryOffer();
    // Rivals in a city going to war stop selling and make munitions; at peace staff return.
    void aiWarCleaner(int city);
    void aiWarRestarter(int city);
    // Linked fuels take the largest popularity of their current group.
    void alignLinkedFuels();
    // The player's name (PlayerInfo Player_Name); "" without one or on a database error.
    std::string getPlayerName();

    // ---- Corporate finance: credit, loans, bonds, dividends ----
    // Every money move is all or nothing: on a database error nothing changes and the
    // operation answers failure.

    // The company's cash; 0 without a row.
    std::int64_t getTotalCash(int company);
    // Month end: every active company's rating (1 worst .. 10 best) from last year's figures.
    void processCreditRating();
    // The player's rating and its letter grade ("D" .. "AAA"); 5 without a row.
    int getCompanyCreditRating(std::string& grade);
    // Fills a line-of-credit offer; false (limit -1) when refused or on error.
    bool generateNewLineOfCredit(int company, CreditLineOffer& offer);
    // Opens the offered line (its balance stays) and books its fee as a one-time cost.
    bool appliedForNewCreditLine(int company, CreditLineOffer offer);
    // Reads the company's current line; nothing changes without a row.
    void getLineOfCreditForCompany(int company, CreditLineOffer& out);
    // The monthly payment; a negative amount chooses the month's interest.
    bool setLineOfCreditPayment(int company, std::int64_t amount);
    // Draws on the line into cash, within the free credit; returns the amount drawn.
    std::int64_t setLineOfCreditWithdraw(int company, std::int64_t amount);
    // Books a repayment of the player's line for the next month end; returns the amount.
    std::int64_t setLineofCreditOneTimePayment(std::int64_t amount, bool payAll);
    // Data of the rivals' banking goal; outputs without a row keep their values.
    void aiDebtDecisionInformation(int company, std::int64_t& income, std::int64_t& costs, double& utilisation,
                                   std::int64_t& averageFactoryCost, std::int64_t& cashAndCredit);
    int getNumberofFactories(int company);

    // A loan offer; amount 0 means no loan is offered.
    void generateLoanOffer(int company, LoanRecord& offer);
    // Books a loan: the principal paid out, the principal times the interest factor owed on the
    // Loans row and in the company's LOANS. False for an unknown company or an error.
    bool takeLoan(int company, const LoanRecord& loan);
    // Repays one of the player's loans early when the cash plus free credit exceeds what is owed.
    bool payOffLoan(int indexId);
    void getCurrentLoanOverview(std::int64_t& totalOwed, float& highestInterest, float& lowestInterest,
                                std::int64_t& totalMonthlyPayment, int& longestTerm, int& shortestTerm);
    std::vector<LoanRecord> getListofExistingLoans();

    // A bond offer; amount 0 means no bonds may be issued.
    void generateBond(int company, BondRecord& offer);
    // Books a bond (maturity = its term in years) and its proceeds.
    bool issueNewBonds(int company, const BondRecord& bond);
    std::vector<BondRecord> getListofExistingBonds();
    void getCurrentBondOverview(std::int64_t& totalAmount, int& nearestMaturity, int& largestBondMaturity,
                                std::int64_t& nextYearPayment, std::int64_t& largestAmount,
                                std::int64_t& nearestBondAmount, float& highestCouponRate);
    // Whether the player may call that bond now, and calling it from the player's cash.
    bool canCallBond(int indexId);
    bool bondCall(int indexId);

    // ---- Shares: offering, information, trading, issues and splits ----

    // Quote (apply false) or carry out (apply true) an offering of a fraction of new shares.
    // False when the company cannot go public, the offering is too small, or on error.
    bool STockIPo(int company, std::int64_t& shares, float fraction, float& price, int& timer, bool apply);
    float aiStockIPOGoalData(int company);
    // The logo row: company -1 lists the player's and every listed company; else the company and its holdings.
    void getStockIDs(std::vector<std::pair<int, std::string>>& list, int company);
    // One company's share figures; the history of the current month or the one before.
    void getstockinfo(CompanyStockInfo& info, int company, bool skipHolders, bool currentMonth);
    // One trade at the caller's price; buyer or seller = company trades its own shares.
    bool buyStock(int buyer, int company, std::int64_t shares, float price);
    bool sellStock(int seller, int company, std::int64_t shares, float price);
    // The player's share issue (quote or made) and 2-for-1 or 1-for-2 split.
    bool issueMoreShares(std::int64_t& newShares, float& price, bool quoteOnly);
    bool stockSplit(bool reverse);
    // Month end: book values, share prices, splits, delistings, institutions and history.
    void valueStockPrice();
    // True while the rivals' histories are set up at a new game (offerings are larger).
    bool settingUpRivals = false;

    // Quarter end: the locked dividends follow the earnings; every holder's dividend income.
    bool payoutDividend();
    bool adjustDividendRate(int company, float percentage, float amount, int lock);
    float aiDividendAdjustGoal(int company);
    bool aiDividendProfitCheck(int company);
    bool aiAdjustDividendRate(int company);

    // ---- Marques and corporate structure ----

    // Current rows of a company's group, its own row included.
    int getNumberOfMarques(int company);
    // Current vehicle designs of a company; count keeps its value on error.
    void getNumberOfDesigns(int company, int& count);
    // The player's company name, then the player's current marques by name.
    std::vector<std::string> getCompanyMarques();
    // A current row of the group picked with the game's generator; "" and -1 when none.
    std::string getRandomCompanyMarque(int company, int& marqueId);
    // Whether any row, in any state, has exactly this name.
    bool checkIfMarqueExists(const std::string& name);
    // The group's ids and logos by name; stateLimit 2 lists rows in every state.
    void getMarqueIDs(std::vector<MarqueIdLogo>& list, int owner, int stateLimit);
    // A new marque of owner, booking cost as a one-time cost; false when the player cannot
    // pay, for a pending founding cost of the player's below 0 or above kLargestFoundingCost
    // (a damaged save's), or on error.
    bool createNewMarque(int owner, std::string name, std::string logo, std::int64_t cost);
    // The most a pending founding may cost, far above what the finance screen asks in any year
    // and low enough that its sum with a founding's cost stays within 64 bits.
    static constexpr std::int64_t kLargestFoundingCost = 1000000000000000;
    // Ends one of the player's marques: designs stop; its factories are sold and branches closed, or
    // else handed to the company. All or nothing.
    bool endMarque(int marque, bool closeFactories, bool closeBranches);
    bool restoreMarque(int marque);
    // Puts the player's factory or branch in a city under a marque (0: the company).
    bool assignNewCreatorToFactoriesAndBranches(int marque, bool factory, const std::string& cityId);
    // The same for every listed city at once (cities without such a facility stay as they
    // are); false, with nothing changed, for a list that is not city ids or on any error.
    bool assignNewCreatorInCities(int marque, bool factory, const std::vector<std::string>& cityIds);

    // The buyer takes over the target; empty on success, else why nothing changed.
    std::string stockAcquisition(int buyer, int target, std::int64_t totalPrice, float pricePerShare);

    // ---- Corporate structure: spin-offs, marque sales, founding, profiles, mergers, restructuring ----
    // A marque's value to its holder (design costs always, factories and branches as asked,
    // plus its image premium) and the holder's own share of its stock; -1 when the sale test
    // finds the holder's outside shareholders against letting it go.
    std::int64_t getMarqueSpinoffCostAndPercentage(int holder, int marque, bool factories, bool branches,
                                                   float& shareFraction, bool saleTest);
    std::int64_t marqueValue(int holder, int marque, bool factories, bool branches, float& shareFraction, bool saleTest,
                             std::int64_t& value);
    // The marque becomes a company of its own with its designs and, as asked, its factories and
    // branches; false when refused or failed (then nothing changed). Behaviour 0..6 sets a preset.
    bool spinOffCompany(int holder, int marque, bool factories, bool branches, bool publicCompany, float fundsFraction,
                        int behaviour);
    void setUpSpunOffCompany(int holder, int marque, std::int64_t funds, float share, bool publicCompany, int behaviour);
    // A marque's sale price and, with drawBuyer, a new buyer (-1: new capital; -5: none found).
    bool buyerOffer(int marque, int seller, std::int64_t& price, std::string& buyerName, int& buyerId, bool drawBuyer,
                    bool factories, bool branches);
    std::int64_t marqueSalePrice(int marque, int seller, bool factories, bool branches, std::int64_t& withheld);
    // Sells the seller's marque to new capital (-1), to itself (its own id) or to another company;
    // false when refused or failed (then nothing changed).
    bool sellOffMarque(int marque, int seller, int buyer, bool factories, bool branches, std::string buyerName);
    void transferSoldMarque(int marque, int seller, int buyer, bool factories, bool branches,
                            const std::string& marqueName, const std::string& sellerName);
    // The player buys a rival's marque at price; false when the player cannot pay, refused or failed.
    bool purchaseMarqueFromAI(int rival, int marque, std::int64_t price);
    // The finance screen's drawn buyer of a marque sale (-5: none), kept until the month end or a sale.
    bool marqueSaleBuyerDrawn = false;
    int marqueSaleBuyerId = -5;
    // Scripted companies whose founding year has come start with a factory and a branch at home.
    void foundCompany(int year);
    // Profiles of a marque and of a company for the finance screen (value estimate, image, assets).
    void getMarqueInfo(std::string& name, std::string& flag, std::string& headquarters, std::int64_t& value, int marque,
                       std::string& founded, std::string& images, std::string& assets, int owner, int& state);
    void getCompanyProfileInfo(std::string& flag, std::string& headquarters, std::int64_t& value, int company,
                               std::string& founded, std::string& ranks, std::string& assets);
    std::int64_t profileValueEstimate(int imageScore, std::int64_t assets);
    // Merges another company into the player's under a new name (the old name stays as a marque);
    // false when refused or failed (then nothing changed).
    bool consolidateCompanies(int other, std::string newName);
    void generateRandomConsolidationOfferForPlayer();
    std::string mergedCompanyName(const std::string& player, const std::string& other);
    // The player's restructuring: headquarters cities of the group, the cost factor of a move,
    // the logo, and the rename, new logo and move booked at cost.
    std::vector<int> getMarqueCity();
    float hqMoveTaxDifference(int city);
    std::string getCompanyLogo();
    bool restructureCompany(bool rename, bool changeLogo, bool move, std::string newName, std::string newLogo,
                            std::string newCity, std::int64_t cost);
    // Another company seen from the player's: a buy-out price, a merger check, holders or holdings.
    void getAcquistionInformation(int company, std::int64_t& equity, std::int64_t& debts, std::int64_t& shares,
                                  float& pricePerShare, std::int64_t& total);
    bool getMergerInfo(int company, float& stake, int& years, std::string& proposedName);
    std::string getShareHoldersOrHoldingsForCompany(int company, bool holdings);
    // Rivals' share dealings: the goal scores and the actions of their goals.
    float aibuystock(int company);
    float aisellstock(int company);
    float aitakeoverGoal(int company);
    void aiactuallytryingtobuystocks(int company);
    void aiTryingToSellStocks(int company);
    void aitakeover(int rival);
    // The player's answer to the board's spin-off demand (505), a rival's takeover bid (514) or a
    // merger offer (512); false when the memo's data are no ids and amounts or the spin-off failed.
    bool applyCorporateChoice(const ActionChoiceRecord& memo, int choice);
    // A due antitrust result (memo types 9505, 9506) for the player's company.
    void antitrustResult(const ActionResultRecord& result, int month, int year);

    // ---- Fleet contracts: requests, bids, awards and deliveries ----

    // One batch of customer requests (half-yearly and at a new game) and the memo about them.
    void generateNewFleetContracts();
    // One request from one customer; its memo line goes to allLines (and openLines when
    // the player may bid). The counter rises by one per request written.
    void generateContractRequest(int customerId, std::string category, bool countryLimited, std::string place,
                                 int government, std::int64_t population, std::string homeCountry,
                                 std::list<std::string>& allLines, std::list<std::string>& openLines,
                                 int& nextRequestId, bool cityRequest, std::list<std::string> branchCityIds,
                                 std::string cityName);
    std::list<ContractListItem> getCompanysAvialiableContractsRequests(int company, int fleetFilter, int kindFilter);
    // Places a bid; false when it could not be stored.
    bool submitContractBid(int company, int requestId, const std::string& projectName,
                           const std::string& customerName, int unitBid, std::int64_t bonusBid, int designId,
                           const std::string& designName, int unitCost);
    void cancelContractBid(int requestId, int designId);
    bool getContractBid(int requestId, int designId, int& unitCost, std::string& bid);
    std::list<ContractListItem> currentContracts();
    std::string getCarTypebyID(int typeId);
    // True when the request supplies racing; limit = the engine size limit of the series
    // its team races in (left as it was when no series is found).
    bool getContractRacingCCLimit(int requestId, int& limit);
    void aiSubmitContractBids();
    void awardFleetContracts();
    void processContractShipping();
    void processExtraVehiclesContractShipping();
    void purgeUnneededComponentsManufacturing();

    // ---- Rivals' predesigned slider cache ----

    // Replaces the cache with the contents of aiVehicleSliders.xml in the framework's
    // cache folder; a missing or malformed file leaves it empty (with a log line).
    void readAICarDesignSliders();
    // From ten years after the start on: adds the player's best seller of every vehicle
    // type (ties included) to the cache, at most four per year and type, and rewrites the file.
    void generatePreDesignedCarSliders();
    // Copies one cached slider set of the year and type into out, older ones more likely
    // first; false (out untouched, no draw) when the cache has none.
    bool pickAICarDesignSliders(int year, const std::string& type, AICarDesignSliders& out);
    // Lives for the whole run: rebuilt from the file at every main-menu entry.
    AIDesignSliderCache aiDesignSliderCache{8};

    // ---- Rival designers' services (data/catalogue, data/trading) ----

    // A stored design read into its record, left as it was without its row; the engine and
    // gearbox reads answer false after a database error only.
    void retrieveChassisInfoByID(std::int64_t chassisId, ChassisRecord& out);
    bool retrieveEngineInfoByID(std::int64_t engineId, EngineRecord& out);
    bool retrieveGearboxInfoByID(std::int64_t gearboxId, GearboxRecord& out);
    // Offers a company's design (kind 1 chassis, 2 engine, 3 gearbox, 4 vehicle) for
    // rebadging at price, only while its factories have a free line.
    void sellProducedComponent(int kind, int company, std::int64_t designId, std::int64_t price);
    // One line of the rivals' news.
    void insertAINews(const std::string& companyName, const std::string& text);
    // The sliders of the player's best-selling vehicle of a type, for a rival to copy.
    bool aiCopyPlayerDesign(AIChassisDesignInput& chassis, AIEngineDesignInput& engine, AIGearboxDesignInput& gearbox,
                            AIVehicleDesignSliders& vehicle, const std::string& carType);
    // A rival takes another company's vehicle design (group, licence or rebadge); the new
    // Car_ID, or 0 or less when nothing was taken.
    std::int64_t aiLicenseCar(int company, const std::string& carTypeName, const CarTypeRecord& type, bool licence,
                              int units, bool group);
    // Another company's finished component on offer that suits the type; id -1 when none.
    ChassisRecord AIBuyChassisDesign(const CarTypeRecord& type, int company, bool forSale, bool group);
    EngineRecord AIBuyEngineDesign(int bayLength, int bayWidth, const CarTypeRecord& type, int company, bool forSale,
                                   bool group);
    GearboxRecord AIBuyGearboxDesign(const CarTypeRecord& type, int company, bool forSale, bool group);

    // ---- Production, distribution and market ----

    // The month's vehicle market: scores every branch offer, shares each city's demand
    // per car type among them and the used vehicles, and refills playerOfferSales,
    // rivalOfferSales and carSalesTotals (emptied at the start; a failed run keeps what it
    // wrote before the error).
    void etVehicleSales();
    // The market itself, drawing from rng and writing nothing: every offer's score and units.
    // With a preview, its vehicle is offered in its city when it is not yet, and the steps of
    // its score there are kept. A database error leaves by the wrapper's exception.
    void computeVehicleMarket(RandomGenerator& rng, MarketOutcome& out, MarketPreview* preview);
    // Rolls the offers' and designs' sales columns over to a new month. With rivalsLater the
    // rivals' offers (company not 0) are left for the month's shipping pass to roll (see
    // rivalSalesRollPending); the player's are rolled here.
    void moveAndClearSalesInfo(bool rivalsLater = false);
    // Rolls the rivals' offers the rollover left, if any, as it would have rolled them.
    void rollPendingRivalSales();
    // Stores the new calendar position and office scene, autosaves on the chosen months
    // and recomputes the year factors in January. False (and logged) when a step failed.
    bool advanceTurnAndAutosave(int year, int month, std::string officeScene);
    // Its two halves, for a month end that commits the month between them: the calendar,
    // scene and year factors; then the autosave when the setting asks for one this month.
    bool advanceTurn(int year, int month, std::string officeScene);
    bool autosaveIfDue(int month);
    // The office's year jumper: sets year and month from the typed texts when both are
    // whole numbers in range; false (nothing changed) otherwise.
    bool officeTurnJumper(std::string month, std::string year);
    // January: unit costs follow the global interest rate (and the rivals' prices).
    void inflateUnitCosts();

    // The player's offers with demand this month, dearest first, nearest stock first.
    void getCarsToBeShipped(std::vector<CarDistroItem>& list);
    // Ships the player's stock to the work list's offers and writes their month's sales.
    void shipCarsToBranches(std::vector<CarDistroItem>& list);
    // Serves the rivals' offers from one stock pool per car and consolidates their stock.
    void aiProcessShipping();
    // The month end's order has the rivals' shipping and then, with nothing between that
    // reads or writes the offers, their recycled sales: while this is set, aiProcessShipping
    // keeps its offer results for computeRecycledSales, which writes both in one pass over
    // the offers. Anything else that runs meanwhile must leave CarDistro alone.
    bool shipmentsAwaitRecycledSales = false;
    // The month end's order has, after the recycled sales, nothing that reads or writes a
    // rival's transport costs until makeExpenditures rolls every offer's over to last month:
    // while this is set, the pass that writes the shipping results and the recycled sales
    // rolls the rivals' offers it spans over as well, and notes them in transportRolledOffers
    // for makeExpenditures to leave alone. The player's offers are left to makeExpenditures,
    // since the month's player report reads their costs before it.
    bool transportRollsWithShipments = false;
    // The span of offer ids whose rivals' offers (company not 0) had their transport costs
    // rolled over by that pass this month; none when the pass did not run.
    std::optional<std::pair<std::int64_t, std::int64_t>> transportRolledOffers;
    // The month end's order has, from the sales rollover to the pass that writes the rivals'
    // shipping results and the recycled sales, nothing that reads or writes a rival's sales
    // columns (last month's units, the month's, its possible sales) but the shipping itself,
    // which holds its results for that pass, and nothing that adds offers: while this is set
    // the rivals' offers are not rolled over yet, and that pass (or rollPendingRivalSales)
    // rolls them (last month's taking the month's, the other two 0) as it writes. Each row
    // is then rewritten once a month instead of twice.
    bool rivalSalesRollPending = false;
    // The month end's order has, from the branch shipping to the pass that writes the rivals'
    // shipping results and the recycled sales, nothing that reads or writes a transport cost
    // (the rivals' shipping holds its costs for that pass): while this is set the costs below
    // 0 are not cleared to 0 yet, and that pass clears them as it rewrites the rivals' offers
    // (the few others by ranges of their own), or clearNegativeTransportCosts where the pass
    // writes no costs. The offers are then read once a month fewer.
    bool negativeTransportClearPending = false;
    // Sets every offer's transport cost below 0 to 0, and nothing is left pending.
    void clearNegativeTransportCosts();

    // Books every active company's costs of the month and settles loans, bonds and credit.
    void makeExpenditures();
    // Lets the effective lobbying spend follow each company's lobbying budget.
    void updateEffectiveLobbying();
    // Books every active company's income of the month and the design sales counters.
    void breakDownRevenue();
    // Renews or ends supply contracts of rival buyers (memos when the player sells).
    void etAIrenewContract();
    // Renews or ends the player's supply contracts as buyer, with memos.
    void renewPlayerComponentContract();

    // Lookups of ids for screens and memos; neutral values when nothing matches.
    std::string getCityNameFromID(int cityId);
    std::string getCityCountryFromID(int cityId);
    int getCityWage(int cityId);
    std::string getCarNameFromID(int carId, bool fullName);
    void getAllSelectedChassisInfoByID(int chassisId, ChassisListItem& item);
    void getAllSelectedEngineInfoByID(int engineId, EngineListItem& item);
    void getAllSelectedGearInfoByID(int gearboxId, GearboxListItem& item);
    void getFactoryValues(int factoryId, int& overall, int& efficiency, int& quality, int& speed, int& equipWear,
                          int& toolYears);

    // Creates, changes or removes a company's production row of a car in a factory.
    void setFactoryCarProduction(int company, int cityId, int factoryId, int carId, int chassisId, int engineId,
                                 int gearboxId, int manuReq, int currentEmployees, int maxEmployees,
                                 int currentMonthBuild, int maxMonthBuild, std::int64_t unitCost, int wages,
                                 int morale, int lines, float speed, bool batch);
    // Applies and empties the pending furlough ledger.
    void flushPendingFurloughs();
    // The month's delayed actions: every entry dated (turn, year) is carried out by its kind,
    // each in its own savepoint, then its memo and news are posted. A failing entry is rolled
    // back and logged; the others still run.
    void delayedActions(int turn, int year);
    // True while a refit or replacement of the car (Car_ID as text) waits among the delayed
    // actions, dated after the current month; false otherwise and on a database error.
    bool checkRefitDelay(const std::string& carId);
    // Queues the rebuild of the player's factory in a city, done in (buildTurn, buildYear);
    // false when nothing was queued.
    bool resizeFactory(const std::string& cityId, std::uint64_t value, std::uint64_t sellPrice, float sliderQuality,
                       float sliderCapacity, float sliderEfficiency, float sliderOptimisation, float sliderTech,
                       float overall, float efficiency, float quality, float speed, float equipWear,
                       std::uint64_t builtCost, std::uint64_t monthlyCost, int buildTurn, int buildYear,
                       int maxCarsInProduction, const std::string& factoryName, float months);
    // Queues a capacity upgrade of the player's factory in a city, done in (turn, year); false
    // on a database error (the steps before it stay done: a caller wanting both or neither runs
    // it inside a unit).
    bool upgradeFactory(const std::string& cityId, int turn, int year, int capacityIncrease,
                        std::int64_t costIncrease, std::int64_t newMonthlyCost);
    // Cancels pending work in a city: modes 0 and 1 also remove a factory still being built.
    void cancelFactoryBuilding(const std::string& cityId, int mode);
    // Whether an upgrade of the player's factory in the city is pending, with its count and months left.
    bool getUpgradeFactory(const std::string& cityId, int& upgradeCount, int& monthsLeft);
    // The player's factory in a city, 0 when none.
    int getPlayerFactoryIDInCity(int cityId);
    // Removes a production row: its stock to reserve, its staff to the furlough pool.
    void removeCarFactoryManufactor(int company, int factoryId, std::int64_t indexId);
    // The month's own production rows of a company (negative: all rivals), none under a company-wide strike.
    void getFactoryProductionLines(int company, std::vector<ProductionLineRecord>& list);
    // A factory's OverallVAL (or Max_OverallVAL), -1 when there is no such factory.
    int getFactoryOverallValue(int factoryId, bool maximum);
    // True when the player holds an active military contract for the car limited to the country.
    bool companyHasWarContractInCity(int carId, std::string country);
    // Stores a player row's month build (disruption and production discount applied).
    void buildPlayerCarsForMonth(ProductionLineRecord record);
    // Stores a rival row's month build.
    void buildAICarsForMonth(int monthBuild, std::int64_t indexId);
    // Adds every own production row's month build to its reserve.
    void moveBuildToReserve();
    // Books each active company's month cost of supply-contract component production.
    void etUpdateComponentsManuValues();
    // Bought-in component stock of the player (or of all rivals) by design id.
    void getComponentInventoriesForProduction(std::map<int, int>& chassis, std::map<int, int>& engines,
                                              std::map<int, int>& gearboxes, bool player);
    // Takes units off the bought-in inventories of the kinds marked used.
    void etUpdateAIComponentInventories(int units, int chassisId, int engineId, int gearboxId, bool useChassis,
                                        bool useEngine, bool useGearbox);

    // Sets (price above 0), changes or withdraws the player's offer of a car at a branch.
    void insertNewCarToBranch(std::string cityId, BranchCarStruct offer, std::int64_t branchId, int maxDistance,
                              int lockDistance);
    bool isCarInBranch(std::uint64_t branchId, std::uint64_t carId);
    void removeCarFromBranch(std::string cityId, int carId);
    // Offers a car at every listed branch (branch id, city id) at one price and distance,
    // with its district there (lock, name, city list); all of them or, false, none. A price
    // below 1 takes the car off every listed branch.
    bool offerCarAtBranches(const District& branches, BranchCarStruct offer, int maxDistance, int districtLock,
                            const std::string& districtName, const std::string& districtCityList);
    // Takes a car off every listed branch; all of them or, false, none.
    bool withdrawCarFromBranches(const District& branches, int carId);
    // One offer of a car at one of the player's branches, with its shipping distance and lock.
    struct BranchOffer {
        std::string cityId;
        std::int64_t branchId = 0;
        BranchCarStruct offer;
        int maxDistance = 0, lockDistance = 0;
    };
    // Sets every listed offer (a price below 1 takes the car off); all of them or, false, none.
    bool setBranchOffers(const std::vector<BranchOffer>& offers);
    // Whether the branch holds the offer as written: at its price, or gone for a price below 1.
    bool offerStands(std::int64_t branchId, const BranchCarStruct& offer);

    // Estimates the Mega Manager and branch windows show for one of the player's cars.
    // Production cost per unit this month (the whole cost when nothing was produced).
    std::int32_t estimatedOnlyUnit(int carId);
    // Cost per unit plus the unit's share of the player's overheads of the month
    // (a car bought in from another company is costed at its buy price).
    std::int32_t estimatedTotalCostOfSpecificUnit(int carId);
    // The car's demand in a city blurred by the admin accuracy; soldOut gets its sales there.
    std::int32_t getEstimatedLostSalesAndNormalSales(int carId, int cityId, int& soldOut);
    // Units of the car in factories and storage no further than maxDistance km from the city.
    std::int32_t estimateProductionAndReserveInRange(int carId, std::string cityId, int maxDistance);
    // The month's demand for the car at the player's offers that factories can supply, unmet
    // sales blurred by the admin accuracy, sales as they are. Without districtMode the
    // factory city is cityId and the pairs are ignored: offers whose shipping distance reaches
    // the city, and district-locked offers whose district holds it. In districtMode cityId is
    // ignored and the pairs are a district's factories as (Factory_ID, City_ID): each branch
    // city's offers count once, for the first factory in order that its range reaches or
    // whose city its district list holds.
    std::int64_t getShippingRangeEstimationForFactories(bool districtMode, std::string cityId, std::int64_t carId,
                                                        const District& factories);
    // The unmet part alone of the same walk, blurred the same way.
    std::int64_t getShippingRangeEstimationLostSalesForFactories(bool districtMode, std::string cityId,
                                                                 std::int64_t carId, const District& factories);

    // Refills list with what a factory may build (productionMode) or a city's or district's
    // branches may offer, with figures, then the factory's supply-contract lines when no
    // car type is chosen. Filters are texts, or empty or the combo boxes' "all" words for
    // none. Always true.
    bool retrievefactorymodcars(std::vector<FactoryModCarItem>& list, int factoryId, bool productionMode,
                                std::string carType, std::string baseName, std::string trim, bool districtMode,
                                const District& facilities, int cityId);
    // Appends the choices of the model lists' filters: the distinct vehicle types (kind 0) or
    // base names (kind 1) of the player's finished designs in production, in order; any
    // other kind appends nothing. A database error leaves what was appended.
    std::list<std::string> filterForBranchAndFactories(int kind);
    // Appends the player's designs (in production only, unless includeDiscontinued) in the
    // studio's chosen order, numbered from 1.
    void retreiveTrimLists(std::vector<TrimListItem>& list, bool includeDiscontinued, TrimOrder order);

    // Stores a new vehicle design and returns its id (0 when nothing was stored). A trim
    // equal to a company's name makes that company the creator; a weak player design
    // rules out the luxury and quality achievements.
    std::int64_t createNewCar(const NewCarDesign& design);

    // Picks at random one of the company's finished engines that fits the engine bay
    // (strictly smaller) and the type's limits; true when engine's id is not -1 afterwards.
    bool selectAIEngineCarDesign(EngineRecord& engine, int maxLength, int maxWidth, CarTypeRecord type, int company);
    // Picks at random one of the company's finished gearboxes for the engine torque and
    // the type; true when gearbox's id is not -1 afterwards.
    bool selectAIGearboxCarDesign(GearboxRecord& gearbox, int engineTorque, CarTypeRecord type, int company);
    // Appends the company's usable engines best first for the type; false after an error.
    bool retrieveEnginesForCompanies(std::vector<EngineRecord>& list, CarTypeRecord type, int company, bool recentOnly);
    // Appends the company's usable gearboxes best first for the type.
    void retrieveGearboxesForCompanies(std::vector<GearboxRecord>& list, CarTypeRecord type, int company,
                                       bool recentOnly);

    // The player's active designs for the designer's selectors and the modification
    // screen, appended in the screen's fixed sort order (an ORDER BY clause).
    bool retrieveChassisForMod(std::vector<ChassisRecord>& list, std::string sortClause);
    bool retrieveCarFormatChassisID(std::vector<ChassisRecord>& list, std::string sortClause, bool finishedOnly);
    bool retrieveCarFormatEngineID(std::vector<EngineRecord>& list, std::string sortClause, int maxLength,
                                   int maxWidth, bool finishedOnly);
    bool retrieveEngineForMod(std::vector<EngineRecord>& list, std::string sortClause);
    bool retrieveCarFormatGearboxID(std::vector<GearboxRecord>& list, std::string sortClause, std::string unused,
                                    bool finishedOnly);
    void retrieveGearboxForMod(std::vector<GearboxRecord>& list, std::string sortClause);
    // A company's design skill of a kind (0 R&D, 1 engine, 2 chassis, 3 transmission,
    // 4 body, 5 luxury, 6 safety); 10 when unknown.
    int getCompanyDesignSkill(int company, int kind);

    // The HR window's lists; each appends, numbering this call's entries from 0.
    void getEmployeeFactoryCities(std::vector<EmploymentCityItem>& list);
    void getEmployeeBranchCities(std::vector<EmploymentCityItem>& list);
    void getEmployeeMarketingCities(std::vector<EmploymentCityItem>& list);
    // The player's factories in a city as summed vehicle lines (contract lines left out).
    void getFactoryProductionSumEmploymentList(int cityId, std::vector<FactoryEmploymentLine>& list);
    void getBranchEmploymentList(int cityId, std::vector<BranchEmploymentItem>& list);
    // Staff changes the HR window confirms: the new total (current-employees member) and
    // wage (maximum-wage member) of a factory, spread over its lines first to last.
    void setFactoryEmploymentValues(FactoryEmploymentLine line);
    // A branch's new staff and wage.
    void setBranchEmploymentValues(BranchEmploymentItem item);
    // The research division's new engineer total (staff) and wage, spread over designs
    // under development, then research programmes.
    void setResearchEmploymentValues(EmploymentLineInfo info);

    // The player's offer of a car in a city, or the design with the branch's distance.
    BranchCarStruct getBranchCarStructData(std::string cityId, int carId);
    // A car's offers at a district's branches, summed and averaged.
    BranchCarStruct getBranchCarStructDataForBranch(District district, int carId);
    // A company's offers in a city, dearest first, then (unless offeredOnly) its designs
    // not yet offered there; filters are texts, empty or the combo boxes' "all" words.
    void retreiveSelectedCarsBranch(std::vector<BranchCarStruct>& list, int company, std::string cityId,
                                    std::string carType, std::string baseName, std::string marque, bool offeredOnly);
    // A company's designs and the player's other vehicles offered in a district, each
    // with its offers there summed.
    void retreiveDistrictSelectedCarsBranch(std::vector<BranchCarStruct>& list, District district, int company,
                                            std::string carType, std::string baseName, std::string marque);

    // ---- Neighbouring services used by production and the market ----

    float getStockRate();
    float getBuyRate();
    float getGasRate();
    void getInterestRates(float& interestRate, float& hqGrowth);
    float getGlobalInterestRate();
    // Shipping ranges and districts (city lists are parsed into ids; a list that is not city
    // ids is refused and false returned, as is a database error).
    int getBranchShippingDistance(std::int64_t branchId);
    bool setBranchShippingDistance(std::int64_t branchId, int distance);
    bool setBranchShippingDistricts(std::int64_t branchId, int districtLock, const std::string& districtName,
                                    const std::string& districtCityList);
    bool getBranchInheritShipping(std::int64_t branchId);
    bool getBranchInheritShippingDistrict(std::vector<int> branchIds, std::string& districtName);
    bool setBranchInheritShipping(std::int64_t branchId, int inherit, const std::string& districtName,
                                  const std::string& districtCityList);
    bool setDistrictShipping(int carId, int cityId, int districtLock, std::string districtName,
                             std::string districtCityList);
    // The player's named districts; saving refuses a name already taken by a district, a
    // country or the all-cities entry.
    bool saveCustomDistrict(const std::string& name, const std::string& cityList);
    bool deleteCustomDistrict(const std::string& name);
    std::vector<std::string> getCustomDistrictCities(const std::string& name);
    // The placeholder entry first, then (name, city list) by name.
    std::vector<std::pair<std::string, std::string>> getCustomDistrict();
    bool editCustomDistrict(const std::string& name, const std::string& cityList);
    // ---- Mega Manager: branch cloning, marketing locks and city population ----
    // Makes the player's offers in the target city like the source city's: shared cars take the
    // source's price, range and district; the source's others are added (to the player's branch
    // there, or branch 0 without one), the target's others removed. All or nothing; false on a
    // database error. A city onto itself changes nothing.
    bool cloneDistro(int sourceCityId, int targetCityId);
    // Replaces the player's marketing in the target city by the source's staff, wages, shares and
    // lock with budgets recomputed for the target city. All or nothing; a source equal to the
    // target is refused (false), as the target's rows go before the source's are read.
    bool cloneMarketing(int sourceCityId, int targetCityId);
    // Locks or unlocks the player's marketing in one city, or in every city with the stored
    // lock-all flag (GameInfo 'LockMarketing'); false on a database error.
    bool setMarketingLock(int cityId, int lock, bool all);
    // The resource settings and year of the player's branch in a city; outputs stay as they
    // were without one.
    void getBranchSliders(const std::string& cityId, float& dealerResources, float& salesResources, int& yearBuilt);
    // A city's City_POPULATION; 0 for an unknown city.
    std::int64_t getCityPopulation(int cityId);
    // Whether a design (1 chassis, 2 engine, 3 gearbox, else vehicle) is bought in from another company.
    bool isOutsourcedComponentOrVehicle(int kind, int id);
    void autoSet(int mode);
    void getResearchLineInfo(EmploymentLineInfo& info);
    void netProfits();
    // The stored year factor of a base, exponent: years since 1899 (the member of that
    // base); 1.0 for a base that has no member.
    float yearFactor(float base) const;

    // Runs one month step's writes as a unit: a database error rolls every write of the
    // step back, is logged under label (not while muted, when the step honours the mute),
    // and false is returned.
    template <class Body>
    bool monthStep(const std::string& label, Body&& body, bool honoursMute = false) {
        return guarded(label, [&] {
            db::Savepoint savepoint(*statement_, "monthStep");
            try {
                body();
            } catch (...) {
                statement_->FreeQuery();
                throw;
            }
            savepoint.Release();
        }, honoursMute);
    }

    // ---- Rivals: goal data, siting, corrective actions and production (data/rivals) ----

    // Values of candidate goals for one rival (above 1 means the planner chooses it).
    float aiBuildFactoryGoalData(int company);
    float aiCloseFactoryGoalData(int company);
    float aiCloseBranchGoalData(int company);
    float aiReducePriceGoalData(int company);
    float aiIncreasePriceGoalData(int company);
    float aiMarketingGoalData(int company);
    float aiLobbyGoalData(int company);
    float aiSellDesignGoalData(int company);
    float aiKillCarGoalData(int company);
    // True when the company is active and its own owner.
    bool companyOwnsSelf(int company);
    // The government value of the company's home city; 1 without one.
    int aiCompanyWar(int company);
    // Last year's income and costs + 1; both left as given without a row.
    void getCompanyCarsInCity(int company, std::int64_t& income, std::int64_t& costs);
    // The worth of opening a branch: 0, or a draw from 0 to 6 when money allows.
    float aiBuildBranch(int company);
    // Mean capita of the company's branch cities against 1.5 times the world's mean; on an
    // error 1 over what was read of the divisor (1 before it).
    float getAIBranchCapitaMod(int company);
    std::vector<std::string> getDebugAI();
    // Quarterly housekeeping of the rivals: empties their news lines.
    void aiStuffChecker();
    // The city for a rival's next branch (forBranch) or factory, or -1; the figures are
    // the city's population and capita against the means, profit the month's result.
    int aiWhereToBuildAt(int company, bool forBranch, float& populationFigure, float& capitaFigure,
                         std::int64_t& profit);
    // The cities' mean population and capita those figures are measured against, read by the
    // first search while held and kept until holdCityMeans(false): for a run of searches that
    // changes no city's population or capita (the rivals' establishment). Unheld, every search
    // reads them.
    void holdCityMeans(bool hold);
    // Opens a rival branch stocked with the company's vehicles; false when nothing was written.
    bool aiInsertNewBranch(int company, const std::string& cityId, float focus, float dealerResources,
                           float salesResources, float personnel, float dealerAssociation, float salesEfficiency,
                           std::int64_t constructionCost, std::int64_t monthlyCost, int maxDealers,
                           int currentMaxEmployees, int maxEmployees, int employees, std::int64_t wage);
    // Texts for the player about rivals opening where the player sells; the month end empties it.
    std::vector<std::string> rivalBranchNotices;
    // The civil vehicle types a rival should design next, scored (ascending).
    void fillAIPreferedCarTypeList(std::multimap<int, std::string>& out, const float weights[8], int generic,
                                   int company);
    // Customer contracts: month-end offers of renewal for completed contracts and the
    // December renewal of racing supply; completed contracts end. The player's offers
    // (id, "customer project"); describe (0), accept (1) or decline (2) one.
    void renewContractRequests();
    void cleanUpContractsActives();
    std::vector<std::pair<std::int64_t, std::string>> customerRenewRequests();
    std::string getContractRenewRequest(std::int64_t contract, int action);
    // Corrective actions of one rival. Those that move cash or stock are all or nothing;
    // closing branches and offering designs keep what they did before an error.
    void aiCloseBranch(int company);
    void aiSellDesign(int company);
    void aiAdjustLobby(int company);
    void aiCloseFactory(int company);
    void aiKillCar(int company);
    void aiGetFindAndKillComponent(int company);
    void aiReducePrice(int company);
    // Yearly: unhappy rival staff get 30% more pay and full morale.
    void aiWageChanger();
    // Rivals eating their cash cut marketing and racing or sell off marques.
    void etAIDrasticMessures();
    // Monthly production planning of the rivals (and of the player with AutoProduce): meets
    // each vehicle's month demand (carSalesTotals) plus its fleet deliveries.
    void aiProductionManager();
    // The same run in parts, for the month-end screen to spread over its frames: each call runs
    // the next part (the run's start, one vehicle's balancing, the run's end) in the order the
    // whole run takes them, and says whether the run is over. Between two parts nothing may
    // write the database; the run stays one unit.
    bool aiProductionManagerPart();
    // Drops a production run, a monthly breakdown or a report set left part way (the run's
    // writes are rolled back), before the month around it is.
    void abandonPartRuns();
    // 0 nothing pending, 1 asked by an event, 2 the player's production is cleared this run.
    int productionDisruptionStage = 0;
    // The company's cash (FUNDS_ONHAND); 0 without a row.
    std::int64_t getCompanyCash(int company);
    // ---- Design studio: the player's four research lines (chassis, engine, gearbox, vehicle) ----
    // The yearly Amount (twelve times the monthly budget) and the Lock of lines 1..4 of
    // company 0; a line without a row, or not read for an error, leaves the caller's values.
    void getResearchTeamAmounts(std::int64_t amounts[4], int locks[4]);
    // Stores the four lines' Amounts, Locks and Percents, their staff ceilings, and lets the
    // staff of unfunded lines go; false on a database error (what was stored before it stays).
    bool setResearchTeamAmounts(const std::int64_t amounts[4], const int locks[4], const float percents[4]);
    // ---- Vehicle designer: body models (data/design) ----
    // Passengers of a body model by its name (1 without a row), and a model's name by its mesh.
    int getModelPassengerAmount(const std::string& modelName);
    std::string getModelNameFromModel(const std::string& mesh);
    // A stored vehicle's 21 sliders, pace and buyer brackets; false (out untouched) without its row.
    bool getCarsScrollsForTrim(int carId, struct VehicleDesignInputs& out);
    // ---- Game rules: production by region, emergency cash, projected vehicle-type demand ----
    // What the production manager knows of the world when it balances a vehicle region by
    // region: cities by government and the parts bought in from other companies.
    struct RegionProductionInputs {
        std::set<int> barredCities;   // cities whose government is below 0
        std::set<int> homeCities;     // the headquarters' country when its own city is barred, else empty
        std::set<int> boughtChassis, boughtEngines, boughtGearboxes;  // active, bought in
        std::set<int> government0, government1;
        std::string homeCountry;      // set with homeCities
    };
    // Set by the production manager for each of the six regions; the first vehicle balanced
    // in a region locks the player's distribution there and clears the flag.
    bool regionDistrictRefresh[6] = {false, false, false, false, false, false};
    // Balances one vehicle's lines region by region against its demand there.
    void autoProductionForDistrict(int car, const RegionProductionInputs& in);
    // Covers a company's negative funds from its credit line, then by selling share holdings.
    void raiseEmergencyCash(int company, std::int64_t funds);
    // Every vehicle type's regional popularities with the coming five years' scripted events.
    std::unordered_map<int, CarTypeRecord>& projectedBodyDemand(std::unordered_map<int, CarTypeRecord>& out);
    // ---- Design catalogue: design lists, design progress, vehicle-type rating ranges ----
    // The player's chassis, engine and gearbox designs (only Status 1 when activeOnly).
    std::list<ChassisListItem> listALLChassis(bool activeOnly, DesignListOrder order);
    std::list<EngineListItem> listALLEngines(bool activeOnly, DesignListOrder order);
    std::list<GearboxListItem> listALLGearboxes(bool activeOnly, DesignListOrder order);
    // One company's vehicle designs with their parts (every company's, unordered, when negative).
    std::list<CarInfoStruct> listALLCars(int companyId, bool activeOnly, DesignListOrder order);
    // Restarts an ended design: kind 2 gearbox, 3 engine, 4 chassis.
    void changeComponentStatus(int kind, int id);
    // Months the player's designs still need, or a hint code (-1 to -5) for the tutorials.
    int tutorialMonthlyWait(bool vehicles, bool wantWait);
    // The ranges of nine figures over a vehicle type's active designs and its lowest- and
    // highest-rated vehicles (left unfilled when they are the reviewed vehicle).
    void carTypeAverageAndOutliersRatings(CarInfoStruct& minima, CarInfoStruct& maxima, CarInfoStruct& lowest,
                                          CarInfoStruct& highest, std::string carType, int reviewedCar);
    // ---- Design lookups, stored sliders and bodies, racing supply, review pages ----
    // The newest vehicle design (the one just built) into item; its list index and
    // sub-name stay as they were, and so does all of it without any vehicle.
    void aiGetCarInfoSellingByID(TrimListItem& item);
    // The stored sliders of a design; the starting values (zeros) without its row. The
    // gearbox also brings its type, gear count, switches and torque limit.
    struct StoredChassisSliders getChassisSliders(int chassisId);
    struct StoredEngineSliders getengineslider(int engineId);
    struct GearboxSliders getgearboxsliders(int gearboxId);
    // A vehicle's stored body id (-1 without one) and that body's rows: the base row
    // first when it exists, then its accessories and decals.
    int getCarMeshID(int carId);
    std::list<struct CarMeshPart> getCarMeshParts(int bodyId);
    // Whether a body model's mesh is available in a year, and whether it is of a body type.
    bool meshAvailableChecker(int year, const std::string& mesh);
    bool isModelOfType(const std::string& bodyType, const std::string& mesh);
    // A decal's mesh and size by its name (outs unchanged without a row).
    void getDecalInfo(const std::string& name, std::string& model, int& width, int& height);
    // Whether an accessory section mirrors by default and an accessory mesh takes the
    // body's paint; both true without a row.
    bool getAccessoriesAutoMirror(const std::string& section);
    bool getAccessoriesAutoPaint(const std::string& mesh);
    // The vehicles that use a component (kind 1 chassis, 2 engine, 3 gearbox) or share a
    // vehicle's base name (kind 4), ordered by trim, name and year, then with contracts
    // the contracts supplying it: display lines (status word, year, trim, name), or the
    // vehicle ids alone. Any other kind gives nothing.
    std::list<std::string> getCarsUsingComponent(int id, int kind, bool withContracts, bool idsOnly, bool onlyActive,
                                                 bool onlyFinished);
    // The player's supply of an engine or vehicle design to a series: the racing entry
    // with the design and, unless player racing contracts are off, a granted supply
    // contract of the units the budget pays for. One unit; false (nothing changed) on a
    // database error or for an involvement type other than 1 or 2.
    bool saveRacingEngineSupplyBudget(int series, int engineId, float slider, std::int64_t greatest,
                                      std::int64_t least, int lock, float fundingLevel, float driverFocus,
                                      float teamFocus, float winFocus, float teamGrowFocus, float teamSizeFocus,
                                      int involvement, std::string marque, std::string teamName);
    bool saveRacingCarSupplyBudget(int series, int carId, float slider, std::int64_t greatest, std::int64_t least,
                                   int lock, float fundingLevel, float driverFocus, float teamFocus, float winFocus,
                                   float teamGrowFocus, float teamSizeFocus, int involvement, std::string marque,
                                   std::string teamName);
    // Units a month of a supply contract for budget B in year Y: B / (1.03^(Y-1899) x
    // 50000) + 3, cut to a whole number within 1..500.
    static int racingSupplyUnits(float budget, int year);
    // Writes a review page for each of the player's active, finished vehicles without
    // one, then lists them all (label, page file) and rewrites missing page files.
    void generateHTMLReviews(std::list<struct ReviewEntry>& entries);
    // ---- Facilities, economy and staff (city economy, production lines, quality, construction) ----

    // Once a year: each city's growth bonuses from the jobs companies give there.
    void citySkillUpdate();
    // A factory's munitions output (0 without the factory); the player's factories' outputs.
    int getFactoryMunitionsProduction(int factoryId);
    std::map<int, int> getPlayerMunitionsFactories();
    // Set by a city's change of government where the player has a branch or a factory:
    // a war began there, or the city's government became restricted. The month's turn events
    // and a random war tell the player (the war choice, the memo that the war is over) and
    // clear them.
    bool playerCityAtWar = false;
    bool playerCityRestricted = false;
    // Closes the contracts and requests of the listed requests; the player's as memo lines.
    std::string endContractsOfRequests(const std::vector<std::int64_t>& requests, bool deleteBids);
    // Idles kind 0 a company's production, 1 its sales, 2 a city's foreign-owned production.
    void idleTool(int subject, int kind);
    // Removes every line of a factory, the built stock of its own lines going to reserve.
    void removeAllCarsFromFactory(int factoryId);
    // Every munitions factory of every company starts over on one fresh munitions line (200
    // staff, morale 100): the munitions lines go, each such factory's lines are removed, and
    // only then is each given its new line.
    void restartMunitionsLines();
    // A car's monthly build-quality change with the player's skill (its rating into quality),
    // and the month's change of every vehicle in production.
    float getManufacturingQualityIncrease(int carId, float& quality);
    void processVehicleManufacturingQualityChanges();
    // Month end: unfinished factories advance by their city's government; one memo names the
    // player's factories finishing. Construction spending joins the company's month.
    void processConstruction();
    // The automation switches (kind 0 AutoHire .. 10 DisablePlatformSharing), the locked
    // lobbying fraction and the wage margin. autoSet: kind 0 hires to the maximum, 1 sets
    // wages to the local level and meets wage demands, 2 and 3 set the locked budgets.
    void saveAutos(int value, int kind);
    void lobbyLockPercent(float fraction);
    float getAutoWageMargin();
    void autoHireToMaximum();
    void autoWagesToLocalLevel();
    void autoLockedBudgets();
    void autoLockedRacingBudgets();
    // Lobbying budgets (effect, this month's or last month's), savings, and head-office staff.
    std::int64_t getLobbyFunds(int company, bool effect, bool current);
    std::int64_t getLobbySavings();
    void setLobbyFunds(std::int64_t amount);
    void getAdminData(std::uint32_t& staff, std::int32_t& wage);
    void setAdminWages(std::uint32_t wage);
    // Union demands for benefits and pensions: the industry's check every seven years, rivals
    // adopting theirs, the month's morale cost of unmet demands, the player's answers
    // (kinds 1 Factory .. 5 Admin; appeasement 0 .. 4) and a strike's demanded wage.
    void unionBenefitsChecker();
    void aiUnionBenefits();
    void unionBenefitsMoral();
    void resetUnionDemands(int kind, float demandDC, float demandDB);
    bool unionBenefitApeasement(int kind, float offerBenefits, float offerPension, float offerFee, float& demandDC,
                                float& demandDB);
    int getStrikingWage(int kind, int cityId);
    // Month end with benefits on: each active company's benefit costs, employee fees, the
    // January retirement cohort, and the pension fund's growth, payout and liabilities.
    void etDBPensionCalculation();
    // ---- Workforce: the player's benefit and pension figures and settings (data/workforce) ----
    // Kinds 0 factory, 1 branch, 2 engineering, 3 marketing, 4 administration; another kind
    // changes nothing. Getters leave an output as it was when its row is missing.
    // The company's DC cost, pension fund, liabilities, payout and fees, the kind's rates
    // (fractions), the kind's payout from active cohorts and its own liabilities.
    void getBasicBenefitsInfo(int kind, std::int64_t& dcBenefitCost, float& benefitsPercent, std::int64_t& pensionFund,
                              std::int64_t& pensionLiabilities, std::int64_t& kindLiabilities, float& pensionFees,
                              std::int64_t& collectedFees, std::int64_t& pensionPayout, std::int64_t& kindPayout,
                              float& pensionAmount);
    // The DC cost, the kind's cost of the previous month and its benefit rate in percent.
    void getBasicEmployeeBenefitsForHR(int kind, std::int64_t& dcBenefitCost, std::int64_t& kindCostLastMonth,
                                       float& benefitsPercentShown);
    // The kind's monthly wage bill; 0 for another kind.
    std::int64_t getEstimatedDirectCompensationCostsForType(int kind);
    // The kind's wage bill at a rate (a fraction) for a year: each table's monthly total x 12.
    std::int64_t getEmployeePensionSlidersInHR(int kind, float rate);
    // Full morale for the player's staff of the kind; one unit, false on a database error.
    bool setNegotiatedBenefitsMorale(int kind);
    // Stores the kind's agreed DC, pension and fee fractions (agreement and company); one unit.
    bool setEmployeeBenefits(int kind, float benefitsFraction, float pensionAmount, float pensionFees);
    // The company's pension accounts and the kind's pension and fee rates in percent.
    void getEmployeePensionForHR(int kind, std::int64_t& liabilities, std::int64_t& funds, std::int64_t& payout,
                                 std::int64_t& collectedFees, float& pensionAmountShown, float& pensionFeesShown);
    // Moves the player's cash into the pension fund; false, nothing moved, when the cash is
    // short, the amount negative or the database failed.
    bool setPensionFunds(std::int64_t amount);
    void getPensionDataForFinancials(std::int64_t& liabilities, std::int64_t& payout, std::int64_t& funds,
                                     std::int64_t& unfunded);
    // One pension rate of the player (1 branch amount, 2 branch fees .. 9 admin amount, 10 admin
    // fees; another selector 1.0); 0 without the row.
    float getPensionDataRates(int selector);
    // Taxes: kind 0 the month's accrual with lobbying relief, 1 the quarter's payment, 2 the
    // year's settlement. Parts income and warranty costs of the vehicles on the road; the
    // year's history rows and the new year's figures.
    void processTaxes(int kind);
    void etGeneratePartsRevenues();
    void processEndOfYearStats(int year);
    // Month end: every company's designs advance with staffing and morale; the player hears of
    // finished ones.
    void rndResearch();
    // Replaces a car by another in every branch, production line and model limit of the
    // company, all or nothing. False when nothing was replaced: the label is the "None" word,
    // an id is no number, a car is missing or the database failed.
    bool replaceCarEverywhere(int company, int, float, int, const std::string& oldCarId, const std::string& vehicleText,
                              const std::string& newCarId);
    // A production line's monthly capacity and staff for a factory's quality, speed, efficiency
    // and tooling year, the car's manufacturing requirement, the line count and speed.
    void lineCapacityAndStaff(int quality, int speed, int efficiency, int toolYear, double manuReq, int lines,
                              double lineSpeed, double outsourcing, std::int64_t& capacity, std::int64_t& staff) const;

    // ---- Month end: marketing, solvency and bankruptcy, the board, company-wide changes ----
    struct MarketCityInfo {
        int cityId = 0;
        std::int32_t capita = 0;
        std::int64_t population = 0;
    };
    // Marketing: the staff limit that follows a city's total budget, the player's lock, a
    // city's size, budgets of a medium (0..8) for every branch city or a rival's city, the
    // cities with marketing, the month's efficiencies and the automatic marketing.
    void applyMarketingStaffLimit(int company, int cityId, std::int64_t total);
    bool getmarketinglock(int cityId);
    bool aiGetCityMarketingInfomation(int cityId, std::int64_t& capita, std::int64_t& population);
    bool saveAllCityMarketingInfomation(int medium, float share);
    bool aiSaveCityMarketingInfomation(int company, int cityId, int medium, std::int64_t budget);
    std::vector<MarketCityInfo> getMarketCityInfo();
    bool setMarketingEfficency(int cityId, const std::array<std::int64_t, 9>& reference);
    bool autoMarketing();
    // The player's district total of a kind (0..8, 9 all media) with the full budgets as
    // divisor, and the marketing staff of a city (never above the rows' limits).
    bool getDistrictMarketingInfomation(int kind, std::int64_t& budget, std::int64_t& capita, std::int64_t& population,
                                        const std::vector<int>& cities, std::uint64_t& fullTotal);
    bool getMarketingEmpData(int cityId, int& employees, int& wage, int& limit, int& morale);
    bool saveMarketingEmployeeInfo(int cityId, int employees, int wage);
    // Solvency: credit lines, emergency financing, months in deficit, bailouts and the
    // settlement of rivals in deficit; 1 when the player's company is bankrupt.
    void checkBankrupts();
    int checkPlayerBankrupt();
    void bankruptAI();
    bool bailoutchecker(int company);
    void emergencyFinancing(int company);
    void settleBankruptRival(int company, int year, int month);
    void rescueBankruptRival(int company, const std::string& name, int year, int month);
    void offerBankruptRival(int company, const std::string& name, std::int64_t price, std::int64_t debts, int buyer,
                            std::int64_t holding, std::int64_t issued, bool majority);
    // A bankrupt company taken over by a buyer or wound up, the ids as decimal text; false when
    // it failed (then nothing changed). Unanswered offers of bankrupt rivals are settled as declined.
    bool bankruptBuyout(const std::string& bankrupt, const std::string& buyer);
    bool fullBankruptCompany(const std::string& company);
    void rebuildPlayerDistribution(int bankrupt);
    // A rival buyer's offers of every vehicle it now holds at each of its branches (takeover).
    void extendRivalDistribution(int buyer);
    void processBankruptcyBuyoutChoices();
    static bool parseCompanyId(const std::string& text, int& id);
    // The board of the player's listed company, each quarter; the dismissal's two texts.
    struct BoardYear {
        double dividends = 0, earnings = 0;
        std::int64_t valuation = 0, marketValue = 0;
    };
    BoardYear boardYear(int fromMonth, int toMonth);
    static float boardMoraleChange(float morale, const BoardYear& last, const BoardYear& before);
    void processPlayerBoardMoral();
    void yourFiredMemo(std::string& years, std::string& severance);
    // Company-wide changes to the player's company (kinds 1..11), retooling one factory
    // (kind 0) or branch (1) in a city, and filling a division's staff (kinds 0..5).
    void adjustCompanyWide(int companyId, float factor, int kind);
    std::int64_t factoryRetoolCost(float maxima[4], float values[4], int buildYear, int year);
    static std::int64_t branchRetoolCost(double maxima[4], double values[4], int yearBuilt, int year);
    void retoolFactoriesAndBranches(int cityId, int kind, std::uint64_t fullCost, float share);
    void quickComputingFIller(int company, int kind);
    // The month's research effects of the player's lines.
    static std::int64_t researchBase(std::int64_t amount, int years);
    void processResearchingEffects();
    // Month flags: the finance screen's quarter notice and the month report the office opens
    // after a month end.
    bool financeQuarterNotice = false;
    bool monthReportPending = false;

    // ---- Facilities and money: asset sales, transport, loans, city queries, saving (production, world, finance, core) ----

    // Closes the company's branch in a city (id as decimal text) with its offers, marketing and
    // branch and marketing strikes there, whether or not a branch is left. False when the city
    // is not one id or on a database error (what was deleted before it stays deleted).
    bool closeBranch(int company, const std::string& cityId);
    // Sells a company's factory in a city: its own lines' stock kept in reserve, then scrapped
    // with the company's other stock stored there; a tenth of its build cost is credited to the
    // month's sold assets. All or nothing; false when there was none or it failed.
    bool sellFactory(int company, const std::string& cityId);
    // Takes a production line out: its staff furloughed, its unsold cars to another line of
    // the car in the city or to reserve storage. All or nothing.
    void moveProductionToReserve(std::int64_t indexId);
    // Scraps a company's stock of a car in one city, or everywhere, for a tenth of its unit cost.
    bool scrapCarStockInCity(int carId, const std::string& cityId, int company);
    // Books a shipment's carriage on the receiving offer and the company's month.
    void transportCars(int company, std::int64_t offerIndex, int distance, std::int64_t units, int toCity,
                       int fromCity);
    // The carriage of units over distance km between cities of the given fuel and road
    // indices at the fuel price: the per-car cost (truncated) times the units, at least 0.
    std::int64_t transportCost(double gasPrice, int distance, std::int64_t units, double gasTo, double infTo,
                               double gasFrom, double infFrom) const;
    // One car's carriage to a city from its cheapest (or, worst case, dearest) source: the
    // lines building it, else its stored stock; source (a city id text) limits them to one
    // city, a branch's district lock to its district. -1 when nothing can supply the city.
    std::int64_t estimatedTransportForVehicle(int carId, int cityId, bool worstCase, const std::string& source);
    // A company's income, costs, loans, loan payment, credit rating, equity and cash; outputs
    // keep their values when the company has no row.
    void reteiveBankingData(std::int64_t& incomeYtd, std::int64_t& incomeLastYear, std::int64_t& costsYtd,
                            std::int64_t& costsLastYear, std::int64_t& loans, std::int64_t& loanPayment, int& credit,
                            std::int64_t& equity, std::int64_t& funds, int company);

    // City queries: a missing city's government is 1 (ordinary).
    int getCityGovernment(int cityId);
    // The player (0) first, then the active rivals by name.
    std::vector<int> getActiveCompanies();
    // Whether the player has a branch or a factory in a city.
    bool hasBranch(int cityId);
    bool hasFactory(int cityId);
    std::int32_t getCityCapita(int cityId);
    // One column per city for the map overlays (0 City_CAP, 1 City_MNFGROWTH, 2 City_POPULATION,
    // 3 City_ECOGROWTH, 4 City_POPGROWTH, 5 City_MNF, 6 City_INF); empty for another kind.
    std::map<int, float> getMapData(int kind);
    int getCityIDFromFactoryID(std::int64_t factoryId);
    std::vector<std::int64_t> getFactoryIDListThatProducesSpecificVehicle(int carId);
    // The line of a factory building a unit: kind 1 an engine, 2 a chassis, 3 a gearbox under
    // contract, otherwise a car. 0 when none.
    std::int64_t getManufacturingIDFromFactoryAndUnit(std::int64_t factoryId, int unitId, int kind);
    // Whether the player both distributes and manufactures something.
    bool tutorialManuAndDistro();
    // The map popup of a city: the player's offers there, and its factory's lines in use and
    // maximum, or its months left and capacity -1 while it is being built (capacity is only
    // written when the player has a factory there).
    void popupInfo(int cityId, int& offers, int& production, int& capacity);
    // Every city by its whole-km distance from a city (itself at 0; ties in table order).
    std::multimap<int, int> distanceMap(int cityId);
    // The premade districts: the placeholder, all cities, the map's regions, then each country,
    // each with its city list text.
    std::vector<std::pair<std::string, std::string>> getCountryAndContinentDistricts();
    // A district's averaged figures (as texts), its country's flag, and the player's branches
    // and factories in it as (id, city) pairs.
    void getDistrictInfo(std::vector<std::string> cities, std::string& flag, std::string country,
                         std::string& population, std::string& popGrowth, std::string& capita, std::string& ecoGrowth,
                         std::string& infrastructure, std::string& manufacturing, std::string& mnfGrowth,
                         std::string& resources, std::string& gas, std::string& skill, std::string& wage,
                         std::vector<std::pair<int, int>>& branches, std::vector<std::pair<int, int>>& factories);

    // The companies with a branch in a city or in any city of a district, by name (each name
    // once, for the company found first).
    std::map<std::string, int> getCompaniesInCity(std::string cityId);
    std::map<std::string, int> getCompaniesInDistrict(std::vector<std::string> cityIds);
    // Every offer of a vehicle type in a city (best sellers first), then the city's used
    // vehicles of the type when it has a row for them; appended to list.
    void getCarByTypeInCity(std::vector<BranchCarStruct>& list, std::string carType, std::string cityId);
    // The same over a district: each car once with its figures summed and its price averaged,
    // best sellers first, then the district's used vehicles of the type.
    void getCarByTypeInDistrict(std::vector<BranchCarStruct>& list, std::string carType,
                                std::vector<std::string> cityIds);
    void addCompaniesInCities(const std::vector<int>& cities, std::map<std::string, int>& companies);
    void addCarDetails(std::vector<BranchCarStruct>& list);
    BranchCarStruct usedVehicleEntry(const std::string& carType, std::int64_t units, std::int32_t position);

    // The player's newest 75 memos, appended newest first.
    void getMemos(std::vector<MemoListItem>& list);
    // 0, or the number of the player's memos at or above the popup threshold when one of the
    // newest 40 carries the threshold's priority exactly.
    int checkMemoPopup();
    // The popup threshold 0..4 (4, never, without the key).
    int getMemoPopupPriority();
    void setMemoPopupPriority(int threshold);
    void markMemoRead(int indexId);
    void deleteMemo(int indexId);
    void deleteAllMemos();

    // The player's factory or branch figures in a city (id as decimal text) and their maxima;
    // branch figures in percent. Outputs stay as they were without a row, except that the
    // factory values set overall and efficiency to 0 first.
    void getPlayerFactoryMaxValuesInCity(float& maxOverall, float& maxEfficiency, float& maxQuality, float& maxSpeed,
                                         int& buildYear, const std::string& cityId, int& finishTurns);
    void getPlayerFactoryValuesInCity(float& overall, float& efficiency, float& quality, float& speed,
                                      const std::string& cityId);
    void getPlayerBranchMaxValuesInCity(float& maxDealer, float& maxSales, float& maxPersonnel,
                                        float& maxSalesEfficiency, int& yearBuilt, const std::string& cityId);
    void getPlayerBranchValuesInCity(float& dealer, float& sales, float& personnel, float& salesEfficiency,
                                     const std::string& cityId);
    // What bringing every player factory (or every branch) back to its maxima costs.
    std::int64_t retoolTotalCost(bool factories);

    // The player's branch in a city over the month: dealers, staff and their cost, units sold,
    // cost of goods, transport, running cost, marketing budget and staff cost, revenue, total
    // cost, profit and builder. The sums are added to; the caller starts them at 0.
    void getBranchDetails(std::string cityId, int& dealers, int& employees, std::int64_t& staffCost,
                          std::int64_t& unitsSold, std::int64_t& costOfGoods, std::int64_t& transportCost,
                          std::int64_t& runningCost, std::int64_t& marketingBudget, std::int64_t& marketingStaffCost,
                          std::int64_t& revenue, std::int64_t& totalCost, std::int64_t& profit, int& builder);
    // The vehicles with stock at the player's lines in a city, then those only in storage there,
    // each with its stock and its build of the month.
    void getFactoryCarList(std::vector<FactoryLineItem>& list, std::string cityId);
    // The player's factory in a city: last month's costs and staff (or an estimate), the
    // furloughed staff, lines, wear, building cost, builder and overall value.
    void getFactoryDetails(std::int64_t& monthCost, std::int64_t& labourCost, std::int64_t& materialCost,
                           std::int64_t& lineCost, std::int64_t& employees, std::int64_t& furloughed, int& linesInUse,
                           int& lineCapacity, int& wear, std::int64_t& buildingCost, std::string cityId, int& builder,
                           int& overall);

    // The record of one vehicle design with its engine, chassis and gearbox (found 0 without a row).
    CarInfoStruct getCarInfo(int carId);
    // Every finished design of the player, by trim, year and name; found holds each one's place.
    std::vector<CarInfoStruct> getEveryCarMadeByComp();
    // Model lists of the player's designs as (id, "year trim name"): finished ones not
    // discontinued or still offered; offered or stored ones; those with a positive status.
    std::vector<std::pair<int, std::string>> getAllCarModels();
    std::vector<std::pair<int, std::string>> getAllCarModelsFromDistro();
    std::vector<std::pair<int, std::string>> getActiveCarModelsMap();

    // ---- The statement pattern ----

    // Runs body, which uses the one statement; a database error is logged as
    // "\nException Occured <label>.\n" + the error's text (skipped while muted, when
    // the operation honours the mute) and false is returned.
    template <class Body>
    bool guarded(const std::string& label, Body&& body, bool honoursMute = false) {
        try {
            body();
            return true;
        } catch (const db::SQLiteException& e) {
            logDatabaseError(label, e, honoursMute);
            return false;
        }
    }
    void logDatabaseError(const std::string& label, const db::SQLiteException& e, bool honoursMute);
    // Runs one write with every text bound as a parameter ("?" in the SQL).
    void execBound(const std::string& sql, const std::vector<std::string>& texts);
    // A GameInfo value read through the integer, real and text column readers.
    struct InfoValue {
        std::int64_t integer = 0;
        double real = 0.0;
        std::string text;
    };
    // Reads a GameInfo value: the first or the last row of the key; nothing without a row.
    std::optional<InfoValue> readGameInfoValue(const std::string& key, bool lastRow);
    std::optional<std::string> readGameInfo(const std::string& key, bool lastRow);
    // Reads one integer from a query's first row (fallback when no row).
    std::int64_t readInt64(const std::string& sql, std::int64_t fallback = 0);
    // Reads one real from a query's first row (fallback when no row or NULL).
    double readReal(const std::string& sql, double fallback = 0.0);
    // Runs a write with the one statement.
    void exec(const std::string& sql) { statement_->SqlStatement(sql); }
    // The way to run SQL with values: "?" marks in the text, the values bound, the prepared
    // statement kept for the next run of the same text (see platform/db/Query.h).
    //     run("UPDATE CarDistro SET Possible_Sales = ? WHERE Index_ID = ?", {units, offer});
    //     for (db::Query q = query("SELECT ... WHERE Company_ID = ?", {company}); q.next();) ...
    void run(const std::string& sql, db::Values values) { db::run(*database_, sql, values); }
    db::Query query(const std::string& sql, db::Values values = {}) { return db::Query(*database_, sql, values); }
    // The same with values by mark name (":I"), for SQL patterns whose statements use some of them.
    void runNamed(const std::string& sql, db::NamedValues values) { db::runNamed(*database_, sql, values); }
    db::Query queryNamed(const std::string& sql, db::NamedValues values) {
        return db::Query::named(*database_, sql, values);
    }
    std::int64_t readInt64(const std::string& sql, db::Values values, std::int64_t fallback) {
        return db::readInt64(*database_, sql, values, fallback);
    }
    double readReal(const std::string& sql, db::Values values, double fallback) {
        return db::readReal(*database_, sql, values, fallback);
    }
    bool hasRow(const std::string& sql, db::Values values) { return db::hasRow(*database_, sql, values); }
    std::vector<std::int64_t> readInt64s(const std::string& sql, db::Values values) {
        return db::readInt64s(*database_, sql, values);
    }
    // Refuses, as a database error so the caller's savepoint rolls back, a company id
    // without a CompanyList row.
    void requireCompany(int company);
    // Writes a GameInfo value over every row of the key, bound as text.
    void writeGameInfo(const std::string& key, const std::string& value);
    db::SQLiteStatement& statement() { return *statement_; }
    db::SQLiteDatabase& database() { return *database_; }
    // The steps of the asset operations, run inside their callers' savepoints.
    void moveLineToReserve(std::int64_t indexId);
    void scrapCityStock(int carId, int cityId, int company);

    // The player's message of a save that was not written to path: text 15342, or the path
    // and the error where the word table has none; text 32912 with the temporary folder's
    // advice when a write there failed since roomMark (temporaryWriteMark).
    std::string saveFailureText(const std::string& path, const std::string& error, std::uint64_t roomMark) const;

    // A large game is played in a copy whose pages beyond what is held in memory lie in a file
    // of the temporary folder. The count of writes there that failed, taken as a step begins:
    // when it has moved by the step's end, the step met a full temporary folder.
    static std::uint64_t temporaryWriteMark();
    // A game that has grown in play past what its copy may hold in memory moves into the
    // temporary database a large save is loaded into (db::SQLiteDatabase::KeepPlayedCopyBounded):
    // called between transactions, once a month is closed and once a new game is founded.
    // A temporary folder without room leaves the game in memory, to move at a later call.
    void keepPlayedCopyBounded();
    // The player's text when a write to the temporary folder failed since the mark: text 32909,
    // naming the folder and what to do; none when every write went through.
    std::optional<std::string> temporaryFolderFullSince(std::uint64_t mark) const;
    // The localised text of a text id ("" without the framework's words).
    std::string word(int id) const { return services_ ? services_->getWord(id) : std::string(); }

    // Folders of the user data, with a trailing "/".
    std::string saveFolder() const;
    std::string sitesFolder() const;

    // ---- Members ----

    std::string savePath;
    std::string reportFolder;
    // The report index flags (IndexID 0 to 34), the two header link texts and the page
    // templates (read from the Sites folder on first use).
    std::array<int, 35> reportPageEnabled_{};
    std::string reportHeaderLinks_, sitesHeaderLinks_;
    std::map<std::string, std::string> reportTemplates_;
    bool reportTemplatesRead_ = false;
    const std::string& reportTemplate(const std::string& name);
    // A page template filled (a missing template reads as empty); nothing, with the reason
    // logged under writer, when the template is broken.
    std::optional<std::string> filledReportPage(const std::string& writer, const std::string& page,
                                                const std::string& templateName, const std::vector<std::string>& args);
    // Fills a page template and writes the page; on a broken template it logs under writer,
    // writes the error page in the page's place and answers false. A file that cannot be
    // written is skipped.
    bool writeReportPage(const std::string& writer, const std::string& page, const std::string& templateName,
                         const std::vector<std::string>& args);
    void writeReportErrorPage(const std::string& page);
    // The quarterly (annual false) or annual page against the same period a year before.
    void writePeriodReport(bool annual);
    // Report texts: a word escaped for mark-up; an amount in the money pattern; the city
    // labels ("name, country") by city id, as stored.
    std::string reportWord(int id);
    std::string reportMoney(std::int64_t amount);
    std::map<int, std::string> reportCityLabels();
    // Runs one page writer: on a database or other error it logs under the operation's
    // name (then reportQueryNote_ when the operation keeps one), keeps the earlier page as
    // its older copy (page + "-" + olderNumber) and shows the error page in its place.
    // False after a database error, which ends the operation the page belongs to. A page
    // that reads all its figures before it moves aside (readsBeforeMoving) is left as it
    // was after a database error.
    bool runReportWriter(const std::string& operation, const std::string& page, int olderNumber,
                         void (GameData::*step)(), bool logsQueryNote = false, bool readsBeforeMoving = false);
    // The month's report pages and the marker; a new game's first set (initialSet) writes
    // the quarterly and the annual page whatever the month.
    void writeReportSet(bool initialSet);
    // The same set part by part: startReportSet, then writeReportSetPart until it answers that
    // the set is written.
    void startReportSet(bool initialSet);
    bool writeReportSetPart();
    // Puts the welcome story, with an office picture drawn on the game's generator, at the
    // front of the first newspaper's news.
    void addWelcomeStory();
    // The breakdown rows two month-end pages sum, in the table's own order: the sales
    // rankings take the last twelve months, the market share pies this month and the year
    // so far. While a report set is written (a ReportSetReads lives) the rows are read once
    // for both pages, and again only when a write came between; otherwise each call reads.
    struct RecentBreakdownRow {
        int car = 0, company = 0;
        double sales = 0;
        bool carPlain = true, companyPlain = true, companyNull = false, salesNull = false;
        bool lastTwelve = false, thisMonth = false, thisYear = false;
    };
    const std::vector<RecentBreakdownRow>& recentBreakdownRows(int year, int month);
    class ReportSetReads {
    public:
        explicit ReportSetReads(GameData& data);
        ~ReportSetReads();
        ReportSetReads(const ReportSetReads&) = delete;
        ReportSetReads& operator=(const ReportSetReads&) = delete;

    private:
        GameData& data_;
    };
    struct RecentBreakdown {
        bool shared = false, held = false;
        int year = 0, month = 0;
        std::int64_t changes = 0;  // the connection's count of changed rows when read
        std::vector<RecentBreakdownRow> rows;
    } recentBreakdown_;
    // The query the sales pages log after their database error: the city names, then the
    // last district total built.
    std::string reportQueryNote_;
    // The report set being written part by part, with its shared reads; null between sets.
    struct ReportSetRun;
    std::shared_ptr<ReportSetRun> reportSetRun_;
    // The monthly breakdown being copied part by part, with the month's offers; null between copies.
    struct MonthlyBreakdownRun;
    std::shared_ptr<MonthlyBreakdownRun> monthlyBreakdownRun_;
    int currentYear = 1900;
    int currentTurn = 1;

    bool saveOnExit = true;
    // Whether the last month's autosave failed, and why, for the office to show once.
    bool autosaveFailed = false;
    std::string lastSaveFailure;
    // Why the last month end failed and was rolled back, for the office to show once; empty
    // when it did not fail.
    std::string monthEndFailure;
    // The content file that made the last new game fail, when one was refused, and why;
    // else empty.
    std::string refusedContentFile, refusedContentReason;
    // Keeps the refused file and why for the new game's message, and logs both.
    void refuseContentFile(const std::string& file, const std::string& reason);
    bool deleteSaveOnExit = false;
    bool newGameSetup = false;
    bool muteErrorLog = false;

    // Game options (GameInfo keys of the same names).
    bool autoHire = true, autoWage = true, autoRetool = false, autoProduce = false,
         autoMarket = false, autoBenefits = false, saveAllContractedVehicles = false,
         autoSell = false, bankruptBid = false, cantLose = false, noWars = false, noEcon = false,
         benefits = false, noMarketing = false, componentInflation = false,
         disablePlayerRacingContracts = false, lockMarketing = false, takeOverBids = false,
         acquisitionCoolDown = false, monopolyLawsuits = false, limitNewBranches = false,
         dynamicBranchCosts = false, randomVehiclePop = false, disableStaticVehiclePop = false,
         importTax = false, dynamicWages = false, canBeFired = false, playerBoycott = false,
         officeDYK = false, lobbyLock = false, disablePlatformSharing = false,
         disableAchievements = false, disableHardAchievements = false;
    // The office's memos window: the ten memo type filters (types 1..10), kept for the run.
    bool memoTypeFilters[10] = {true, true, true, true, true, true, true, true, true, true};
    int acquisitionCoolDownTime = 0;
    float aiDesignVehicleAmount = 1.0f;
    float populationBooster = 1.0f;
    float moneyBooster = 1.0f;
    float customerFluctuation = 0.75f;
    int randomHistory = 0;
    int fuelPopWarning = 0;
    int startingAIAmount = 0;
    float rndEstimationGap = 0.0f;
    float moraleBoostLimit = 0.0f;
    std::int64_t unmarkedExpenses = 0;
    std::int64_t markedExpenses = 0;
    float contractUnitPriceMod = 1.0f;

    // New-game values kept only in memory.
    NewGameOptions newGameOptions;
    int startRatings[15] = {};
    double aiStartingFunds = 0.0;
    bool establishAI = false;
    bool disableTechYears = false;
    bool enableAllVehicleModels = false;

    int difficultyDivisor = 20;
    // The factory workers' wage drift: set from the year and the difficulty when a game is
    // created or loaded, raised every December, added to their wage factor.
    float difficultyYearFactor = 0.0f;

    bool bondsIssuedThisYear = false;
    // The bank's offers of the month to the player, made on the finance screen's first visit
    // of a month and kept until the month end clears the marks; a loan signed uses the
    // month's loan offer up.
    LoanRecord loanOffer;
    BondRecord bondOffer;
    CreditLineOffer creditLineOffer;
    bool loanOfferMade = false, bondOfferMade = false, creditLineOfferMade = false, loanTakenThisMonth = false;
    // The player drew the gun in the finance screen and put it away again: the office's phone
    // has a word about it once.
    bool phoneJokePending = false;
    bool magazineWrittenThisMonth = false;
    bool newspaperGlow = false;
    // One-game flags that creating and loading a save clear (one is set by consolidations).
    bool oneGameFlags[3] = {};

    bool memoFilters[10] = {true, true, true, true, true, true, true, true, true, true};

    // Set when the player chooses to play a few more turns after 2020 (the office's end
    // window); months after 2020 may then run and the year factors stay frozen at 2020
    // from the next January on. Never saved: the main menu clears it.
    bool fewMoreTurns = false;
    // The studio body designer's current paints (the material last chosen of each paint
    // type, empty while none was): new bodies and accessories take them, for the whole run.
    std::string currentBodyPaint, currentGlassPaint, currentLeatherPaint, currentMetalPaint;
    // Year factors: a base to the power of the years since 1899 (From1900: since 1900;
    // To2050: the years left to 2050), set by computeYearFactors each January and only read
    // elsewhere. A name gives its base with the point written as an underscore.
    float yearFactor0_9962 = 1.0f, yearFactor0_99 = 1.0f, yearFactorTo2050_0_99 = 1.0f, yearFactor0_995 = 1.0f,
        yearFactorTo2050_0_996 = 1.0f, yearFactor1_002 = 1.0f, yearFactor1_0023 = 1.0f, yearFactor1_0024 = 1.0f,
        yearFactor1_0025 = 1.0f, yearFactor1_003 = 1.0f, yearFactor1_0033 = 1.0f, yearFactor1_0035 = 1.0f,
        yearFactor1_004 = 1.0f, yearFactor1_005 = 1.0f, yearFactor1_0051 = 1.0f, yearFactor1_006 = 1.0f,
        yearFactor1_007 = 1.0f, yearFactor1_008 = 1.0f, yearFactorFrom1900_1_008 = 1.0f, yearFactor1_009 = 1.0f,
        yearFactor1_01 = 1.0f, yearFactor1_0105 = 1.0f, yearFactor1_012 = 1.0f, yearFactor1_014 = 1.0f,
        yearFactor1_015 = 1.0f, yearFactor1_017 = 1.0f, yearFactor1_018 = 1.0f, yearFactor1_019 = 1.0f,
        yearFactor1_02 = 1.0f, yearFactor1_022 = 1.0f, yearFactor1_0225 = 1.0f, yearFactor1_024 = 1.0f,
        yearFactor1_025 = 1.0f, yearFactor1_027 = 1.0f, yearFactor1_028 = 1.0f, yearFactorFrom1900_1_028 = 1.0f,
        yearFactor1_03 = 1.0f, yearFactor1_032 = 1.0f, yearFactor1_033 = 1.0f, yearFactor1_035 = 1.0f,
        yearFactor1_038 = 1.0f, yearFactor1_039 = 1.0f, yearFactor1_04 = 1.0f, yearFactor1_045 = 1.0f,
        yearFactor1_048 = 1.0f, yearFactor1_05 = 1.0f, yearFactorFrom1900_1_052 = 1.0f, yearFactor1_06 = 1.0f,
        yearFactor1_08 = 1.0f, yearFactor1_1 = 1.0f;
    // The exponent of the factors named without From1900 or To2050 (121 while frozen).
    int yearsSince1899 = 1;
    // Working values of neighbouring subsystems used here.
    std::vector<NewsItem> newsItems;
    float qualityVariance = 1.0f;
    float adminAccuracyFactor = 1.0f;
    float maxCityResources = 0.0f;
    // True only while establishAINodes plays the rivals' history at game start.
    bool establishingRivals = false;
    // The rivals' history driver (the month turn's establishment), given each rival's age.
    std::function<void(const std::map<int, int>&)> rivalEstablishment;
    // The office newspaper glows; a war began in or ended for one of the player's cities.
    bool newsGlow = false;
    // The market price cache: per vehicle type the average sell price, rebadge price and
    // for-sale fee; for chassis, engines and gearboxes the average sell price, fee and rebadge
    // price; and the civil type of the year with the fewest active designs.
    std::map<std::string, std::array<int, 3>> averageVehiclePrices;
    int averageComponentPrices[9] = {};
    std::string leastBuiltCivilType;
    // The tip the last month end showed, due in the office's did-you-know window (which
    // empties it once shown, unless a run of months goes on).
    std::string didYouKnowText;
    // Months still to run in a multi-month end turn, counting the one about to run (the
    // end-turn window sets it, the office counts it down, holding Space on the month-end screen
    // sets 0, the bankruptcy screen 1); the board fired the player.
    int monthsToRun = 1;
    bool playerFired = false;

    // The month's market results, kept until the next market (offer Index_ID / Car_ID keyed).
    OfferSalesMap playerOfferSales;
    OfferSalesMap rivalOfferSales;
    std::map<int, CarSalesTotal> carSalesTotals;
    // The rivals' offer results held for computeRecycledSales (see shipmentsAwaitRecycledSales),
    // in offer order; held only between the two calls.
    std::vector<RivalShipment> heldRivalShipments;
    bool rivalShipmentsHeld = false;
    std::unique_ptr<ComponentIndexTables> heldComponentIndexes;
    bool cityMeansHeld = false;
    std::optional<std::pair<float, float>> heldCityMeans;  // population, capita
    // Furlough changes of batch production settings, by company, until flushed.
    std::map<int, int> pendingFurloughChanges;
    // Set by the production disruption event: the player's lines build less in this month's
    // production; the month end clears it once that production has run.
    bool productionDisruption = false;
    float lastMonthWageFactor = 0.0f;  // the game core's M of the line wage era factor

private:
    void openDatabase(const std::string& path, int flags);
    void releaseDatabase();
    void clearOneGameFlags();
    void logXmlError(const std::string& unit, const std::string& what);
    // A save of the running game; the closing one (on exit) is logged and compacted first.
    bool writeSave(bool autosave, bool closing, std::string* message);
    void retoolOne(int cityId, int kind, std::uint64_t fullCost, float share);
    void queueModelReplacement(const std::string& label, const char* type, int headline, int body,
                               const std::string& oldCarId, const std::string& newCarId, int month, int year);
    // A catalogue content file: the mod's replacement (group "Mod") when it names one,
    // else the game's own file (group "General"); a leading byte-order mark removed. The
    // file's name goes to fileName when one is given.
    std::optional<std::string> readCatalogueFile(bool modOverride, const std::string& modFile,
                                                 const std::string& name, std::string* fileName = nullptr);
    // Catalogue rows from the components file (the catalogue part of parseComponents).
    void writeCatalogueRows(XmlFile& doc);
    // One strike-rule workplace pass (kinds 1 to 9), and the closing union draw and notices.
    struct StrikeRun;
    void strikePass(StrikeRun& run, int kind);
    void strikeClosingSteps(StrikeRun& run);
    // Refresh and repair halves of updateComponentsLocalNames.
    void refreshCatalogueNames(XmlFile& doc);
    void repairDesignReferences();
    void insertInitialGameInfo(const std::string& saveName, int startYear, int difficulty,
                               const NewGameOptions& options);
    void keepNewGameOptions(int startYear, int difficulty, const NewGameOptions& options);
    void copyNewspaperFiles();
    std::string saveNameForPaths(const std::string& fallback);
    // Why the open save cannot be played: the player's message and the plain detail, which
    // is logged and shown in the message's place when the word table has no text for it.
    struct SaveProblem {
        std::string message, detail;
    };
    // The first problem PRAGMA quick_check finds in the open save; none when it passes.
    std::optional<SaveProblem> checkSaveIntegrity();
    // The first table or column the game needs that the open save lacks.
    std::optional<SaveProblem> checkSaveSchema();
    // Why the open save could be read but not played: a view or trigger of its own, or a
    // file that opens read-only.
    std::optional<SaveProblem> checkSaveWritable();
    // The first GameInfo value the rules compute with that is no number, or lies outside
    // what the game itself writes there, or else the first infinite number of any table;
    // the tables' figures are read from the file the save was copied from while it stands so.
    std::optional<SaveProblem> checkSaveValues(const data::CopiedFrom* copiedFrom);
    // The preview read from one database file, opened read-only unless `writable` (a copy
    // whose journal is to be rolled back first). False when it can not be read.
    bool readSavePreview(const std::string& path, std::string& companyName, std::vector<std::string>& lines,
                         int& version, std::string& modName, std::string& language, bool writable = false);
    void readGameOptions();
    // The game's and SQL's generators as the save left them, when it holds them.
    void resumeSavedDraws();
    bool applyTurnEventsOfStartMonth(int startYear);
    void startRandomWar();
    std::vector<CarInfoStruct> modelLimitRecords(const std::vector<int>& carIds);
    // The decisions random events put to the player.
    void lobbyingEvent();
    void vehicleLawsuitEvent();
    void antitrustEvent();
    void strikeThreatEvent();

    // The gear set step of returnRandomComponent (kind 9), over its skill condition and base filter.
    std::string chooseGearSet(const CarTypeRecord& type, const std::string& gearboxTypeName, bool ignorePreferences,
                              const std::string& skillCondition, const std::string& base, int year, double skill);

    friend class GameDataTestAccess;

    GameServices* services_ = nullptr;
    std::unique_ptr<db::SQLiteDatabase> database_;
    std::unique_ptr<db::SQLiteStatement> statement_;
    std::unique_ptr<RandomGenerator> random_;
    // The production run under way between its parts (the type is the run's own, in its file);
    // last, so that its savepoint goes before the database does.
    std::shared_ptr<void> productionRun_;
};

// a when b is at least c; otherwise a times the square of b / c (0 when c is 0), truncated.
// The HR window hires fewer staff the further a wage lies below the going wage.
int scaleBySquaredRatio(int a, int b, int c);
