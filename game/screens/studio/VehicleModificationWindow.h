#pragma once
// The portfolio's vehicle side: the vehicle modification window (Win_Mod_Vehicles) with
// the company's vehicles forty to a page, the actions a selected vehicle offers (a new
// trim or model year prepared for the vehicle designer, a quick trim built at once, a
// changed chassis, engine or gearbox, ending and restarting production), and the refit
// window's vehicles (Win_Mod_Refit): a new model year or trim of a vehicle that uses a
// modified part, built from its stored body, optionally replacing it in production.
#include <cstdint>
#include <string>
#include <vector>

#include "data/catalogue/CatalogueRecords.h"
#include "data/market/FactoryListRecords.h"
#include "gui/Colour.h"

class GameData;
class StudioServices;
namespace gui {
class Sheet;
}

namespace studio {

class PortfolioView;
class StudioScreen;
class VehicleDesigner;
struct StudioWidget;

class VehicleModificationWindow {
public:
    static constexpr int kPageRows = 40;

    VehicleModificationWindow(StudioServices& services, GameData& data, gui::Sheet& sheet, StudioScreen& screen,
                              PortfolioView& view, VehicleDesigner& vehicle);

    // Binds the modify menu's vehicle button and the two windows' widgets.
    void bind();
    // The modify menu's vehicle button, the order combo and the ended-designs box: loads
    // the company's vehicles and opens the window on the first.
    void openVehiclesWindow(const std::string& widget);
    void fillModableVehiclesList();
    // The vehicle designer's build with further trims asked for: the window on the built
    // vehicle's page and row, preparing its next trim.
    void openForNewTrim(std::int64_t carId);
    void pageModifiableVehiclesList(const std::string& button);
    // The selected vehicle's parts, the actions it offers and the modification it starts.
    void selectModifiableVehicle();
    // The window's action buttons, told apart by name.
    void modifyVehicleAction(const std::string& widget);
    // The end-of-production confirmation answered while the vehicle list is open.
    void confirmEndProduction();
    // The refit window's list and buttons, told apart by name.
    void refitVehicleAction(const std::string& widget);

    std::vector<TrimListItem> modableVehicles;
    int modVehiclesPage = 1, modVehiclesPageCount = 1;
    // The vehicle the refit window built last and when its design work ends (0 until then).
    std::int64_t refitNewCarId = 0;
    int refitReadyMonth = 0, refitReadyYear = 0;

    // The selected vehicle's place in modableVehicles (-1 without a selection or for the
    // heading row), and the list index of the selection.
    int selectedVehicle(int* line = nullptr) const;

private:
    // The selected vehicle's index, or -1; with no line selected the player is asked to
    // choose one (the header row is no vehicle and asks nothing).
    int chosenVehicle(int& line);
    void showAction(const std::string& button, bool shown);
    // Reads a vehicle's record and makes its chassis, engine and gearbox the designer's.
    CarInfoStruct loadVehicleParts(int carId);
    // The share of a new vehicle's design work a modification starts from, in a colour.
    void showChangeAmount(const gui::ColourValue& colour);
    void showError(const std::string& text, int title = 1221);
    void showNotice(int title, const std::string& text, const char* sound);
    void setLabel(const std::string& name, const std::string& text, int size = 12);
    void prepareSetup(bool newTrim);
    void loadIntoDesigner();
    void quickTrim();
    void changeComponent(const std::string& button);
    void restartProduction();
    void askEndProduction();
    void tutorialHandOff(int step, const char* voice);
    // The modified part the refit window was opened for: its id and kind (0 chassis, 1
    // engine, 2 gearbox).
    struct RefitPart {
        int id = 0, k = 0;
    };
    RefitPart refitPart() const;
    std::string refitDate() const;
    // The refit window's vehicle (0 when the list has no such line).
    int refitVehicleId() const;
    // The active vehicles in the parts window's order; the place of a vehicle in them (-1: none).
    int reloadActiveVehicles(int carId);
    void selectRefitVehicle(int carId);
    void refit(const std::string& button, int carId);
    void viewRefitVehicle(int carId);
    // The company's names for the vehicle designer's name boxes and marque combos.
    void showNames(const std::string& name, const std::string& subName, const std::string& marque,
                   const std::string& carType);
    void showModelName(const std::string& name);
    void showMarqueAndType(const std::string& marque, const std::string& carType);
    std::string word(int id);

    StudioServices& s_;
    GameData& data_;
    gui::Sheet& sheet_;
    StudioScreen& screen_;
    PortfolioView& view_;
    VehicleDesigner& vehicle_;
    // The vehicle an end-of-production confirmation was opened for (-1: none).
    std::int64_t pendingEndId_ = -1;
};

// The order the vehicle window's order combo picks (newest first without a choice).
TrimOrder vehicleListOrder(const gui::Sheet& sheet);

// Appends the names the vehicle windows look up to the studio's widget list.
void appendVehicleModificationWidgets(std::vector<StudioWidget>& widgets);

}  // namespace studio
