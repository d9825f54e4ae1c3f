// World economy services the set-up calls: the year-dependent money factors, component
// and vehicle-type popularity shifts, and new city growth rates from a city script.
#include "base/Log.h"
#include "data/core/ContentText.h"
#include "data/core/GameData.h"
#include "base/FastPow.h"

namespace {

const char* const kComponentTables[] = {
    "ChassisFrameComponents", "SuspensionComponents", "DrivetrainComponents", "LayoutComponents",
    "CylinderComponents",     "FuelComponents",       "ValveComponents",      "InductionComponents",
    "GearboxComponents",      "GearsComponents",      "AddonsComponents"};

}  // namespace

// Minimal form until the world economy lands: the two factors the set-up uses.
void GameData::computeYearFactors() {
    int year = yearFactorsFrozen ? 2020 : currentYear;
    float k = static_cast<float>(year - 1899);
    rivalFundsYearFactor = fastPow2(0.021434307f * k);
    adminStaffYearFactor = fastPow2(0.025683165f * k);
    yearFactor1007 = fastPow(1.007f, k);
}

void GameData::componentPopChange(std::string selectedIndex, std::string popChange) {
    guarded("componentPopChange", [&] {
        for (const char* table : kComponentTables)
            execBound(std::string("UPDATE ") + table +
                          " SET PopularityValues = MIN(1.0, MAX(0.005, PopularityValues + ?)) WHERE SelectableIndex = ?",
                      {popChange, selectedIndex});
    }, true);
}

void GameData::carTypePopChange(std::string index, std::string pop, std::string popR1, std::string popR2,
                                std::string popR3, std::string popR4, std::string popR5, std::string popR6) {
    guarded("carTypePopChange", [&] {
        execBound("UPDATE CarTypes SET PopularityValue = PopularityValue * ?, NApop = NApop * ?, EUpop = EUpop * ?, "
                  "SApop = SApop * ?, AFpop = AFpop * ?, ASpop = ASpop * ?, AUpop = AUpop * ? "
                  "WHERE SelectedableIndex = ?",
                  {pop, popR1, popR2, popR3, popR4, popR5, popR6, index});
    }, true);
}

void GameData::updateCityData(std::string cityScript) {
    ModInfo& mod = services_->mod();
    auto text = services_->readResource(mod.active && mod.chosenMapHasCityFiles ? "Mod" : "MapFiles", cityScript);
    if (!text && mod.active) text = services_->readResource("MapFiles", cityScript);
    if (!text) {
        logXmlError("updateCityData", "cannot open " + cityScript);
        return;
    }
    try {
        XmlFile doc;
        content::parse(doc, *text);
        auto* root = doc.root("CreateCityDB");
        guarded("updateCityData", [&] {
            for (auto* city = xml::child(root, "City"); city; city = xml::next(city)) {
                const char* id = xml::attrOrNull(xml::child(city, "ID"), "id");
                const char* pop = xml::attrOrNull(xml::child(city, "POPGROWTH"), "pg");
                const char* eco = xml::attrOrNull(xml::child(city, "ECOGROWTH"), "ecog");
                const char* manu = xml::attrOrNull(xml::child(city, "MANUGROWTH"), "manug");
                if (!id || !pop || !eco || !manu) continue;
                execBound("UPDATE CitiesInfo SET City_POPGROWTH = ?, City_ECOGROWTH = ?, City_MNFGROWTH = ? "
                          "WHERE City_ID = ?",
                          {pop, eco, manu, id});
            }
        }, true);
    } catch (const std::exception& e) {
        logXmlError("updateCityData", e.what());
    }
}
