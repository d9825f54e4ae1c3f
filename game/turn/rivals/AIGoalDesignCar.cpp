#include "turn/rivals/AIGoalDesignCar.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "os/Portability.h"
#include "turn/rivals/RivalNews.h"

using namespace rivals;

namespace {
// A design run gives up on a component after this many tries of the three sources.
constexpr int kComponentAttempts = 10;
}  // namespace

AIGoalDesignCar::AIGoalDesignCar(GameData& gd, int companyId) : AIState(gd, companyId) {}

double AIGoalDesignCar::uniform() { return (gd_.random().nextInt() + 0.5) * (1.0 / 4294967296.0); }

DesignContext AIGoalDesignCar::context(float skill) const {
    DesignContext c;
    c.year = year, c.Y = Y, c.frozen = frozen, c.difficulty = difficulty, c.P = carPriceRate, c.img = img, c.k = k;
    c.ir = interestRate, c.Lg = globalLengths, c.Wd = globalWidth, c.Wg = globalWeight, c.skill = skill;
    return c;
}

bool AIGoalDesignCar::loadCompanyValues() {
    difficulty = gd_.getDifficulty();
    year = gd_.getCurrentYear(true);
    month = gd_.getCurrentTurn(true);
    carPriceRate = gd_.getCarPriceRate();
    frozen = gd_.fewMoreTurns;
    Y = frozen ? 121 : year - 1899;
    capitaMod = std::min(1.0f, branchCapitaMod());
    gd_.getRnDSkills(companyId, skillRnd, skillEngine, skillChassis, skillTransmission, skillBody, skillLux,
                     skillSafety);
    return !(skillEngine < 0 || skillChassis < 0 || skillTransmission < 0 || skillBody < 0);
}

// The mean capita of the company's branch cities against 1.5 times the world's mean (0
// without branches or figures): rivals selling in poorer cities build plainer vehicles.
float AIGoalDesignCar::branchCapitaMod() { return gd_.getAIBranchCapitaMod(companyId); }

void AIGoalDesignCar::loadMarqueValues(int marqueId) {
    std::string s1, s2, d1, d2;
    int p1 = 0, p2 = 0;
    gd_.getAIBehaviorAndStateInfo(marqueId, Rating_Performance, Rating_Drivability, Rating_Luxury, Rating_Safety,
                                  Rating_Fuel, Rating_Power, Rating_Cargo, Rating_Dependability, GenericDesigner,
                                  DesignAggression, SellAggression, BuildAggression, MarketingAggression,
                                  CostAggression, QualityAggression, PriceAggression, ExpansionAggression,
                                  ClusterSpace, ExportDesigns, ImportDesigns, s1, p1, s2, p2, d1, d2);
}

void AIGoalDesignCar::enter() {
    spent_ = 0;
    if (!loadCompanyValues()) return;
    int models = static_cast<int>((gd_.random().nextIntUpTo(static_cast<std::uint32_t>(
                                       std::max(0, gd_.getNumberOfMarques(companyId)))) +
                                   1) *
                                  gd_.aiDesignVehicleAmount);
    models = std::max(models, 1);
    gd_.getCurrentGlobals(interestRate, globalLengths, globalWidth, globalWeight, globalTow, globalEngineCCs);
    subsidiary = gd_.isASubsidary(companyId);
    if (gd_.services()) {
        if (const MapInfo* map = gd_.services()->selectedMap()) {
            const float half = map->BranchDealerAdjust * 0.5f;
            if (half > 1) models = static_cast<int>(models + half);
        }
    }
    const int runs = std::min(models, gd_.getFreeFactoryCapacity(companyId));
    for (int run = 0; run < runs; ++run) {
        int marqueId = -1;
        const std::string marque = gd_.getRandomCompanyMarque(companyId, marqueId);
        if (marque.empty() || marqueId == -1) break;
        runDesign(prepareRun(marqueId), marque);
        os::pumpWindowMessage();
    }
}

std::string AIGoalDesignCar::prepareRun(int marqueId) {
    loadMarqueValues(marqueId);
    // The type list draws first, the image factor after it.
    const std::string type = preferredCarType(marqueId);
    float general = 0, quality = 0, racing = 0, work = 0;
    gd_.getImageRatings(0, general, quality, racing, work);
    if (work > 75)
        img = 1;
    else if (work > 50)
        img = static_cast<float>(gd_.random().nextRealExclusive(0.1) - 0.06 + 1);
    else if (work > 25)
        img = static_cast<float>(gd_.random().nextRealExclusive(0.2) - 0.1 + 1);
    else
        img = static_cast<float>(gd_.random().nextRealExclusive(0.3) - 0.15 + 1);
    return type;
}

// The civil types alive this year scored against the marque's wishes and the world's
// regional popularity; the type of the highest score (the last inserted among equals), or "none".
std::string AIGoalDesignCar::preferredCarType(int marqueId) {
    std::multimap<int, std::string> list;
    const float weights[8] = {Rating_Performance, Rating_Drivability, Rating_Luxury, Rating_Safety,
                              Rating_Fuel,        Rating_Power,       Rating_Cargo,  Rating_Dependability};
    gd_.fillAIPreferedCarTypeList(list, weights, GenericDesigner, marqueId);
    return list.empty() ? std::string("none") : std::prev(list.end())->second;
}

void AIGoalDesignCar::runDesign(const std::string& carTypeName, const std::string& marqueName) {
    auto& rnd = gd_.random();
    int nd = 0;
    gd_.getNumberOfDesigns(companyId, nd);
    CarTypeRecord type;
    const std::string typeName = gd_.generateRandomCarType(carTypeName, type, carTypeName == "none");
    if (typeName == "none" || type.CarType.empty()) return;

    const auto lw = licenceWeights(nd, !gd_.disablePlatformSharing);
    const int r = static_cast<int>(rnd.nextIntUpTo(static_cast<std::uint32_t>(std::max(0, lw.bound()))));
    std::int64_t licensed = -1;
    switch (licenceFor(r, lw, subsidiary)) {
        case LicenceChoice::Group: licensed = gd_.aiLicenseCar(companyId, type.CarType, type, true, 0, true); break;
        case LicenceChoice::Rebadge: {
            const int units = static_cast<int>((rnd.nextIntUpTo(175) + 75) * fastPow2(0.06339824f * Y));
            licensed = gd_.aiLicenseCar(companyId, type.CarType, type, false, units, false);
            break;
        }
        case LicenceChoice::ForSale: licensed = gd_.aiLicenseCar(companyId, type.CarType, type, true, 0, false); break;
        case LicenceChoice::None: break;
    }
    if (licensed > 0) {
        gd_.InsertIntoCarDistroAI(companyId, static_cast<int>(licensed));
        return;
    }

    // The components and the vehicle of a run are one unit: a vehicle that could not be
    // stored takes the components made for it along.
    db::Savepoint unit(gd_.statement(), "rivalDesignRun");
    const std::int64_t spentBefore = spent_;
    storeFailed_ = false;
    assemble(type, marqueName);
    if (storeFailed_)
        spent_ = spentBefore;
    else
        unit.Release();
}

void AIGoalDesignCar::assemble(const CarTypeRecord& type, const std::string& marqueName) {
    auto& rnd = gd_.random();
    int nd = 0;
    gd_.getNumberOfDesigns(companyId, nd);
    if (rnd.nextIntUpTo(4) == 0)
        predesigned = gd_.pickAICarDesignSliders(year, type.CarType, predesignedEntry);
    else if (rnd.nextIntUpTo(6) == 0)
        copied = gd_.aiCopyPlayerDesign(copiedChassis, copiedEngine, copiedGearbox, copiedVehicle, type.CarType);

    const int pb = static_cast<int>((rnd.nextIntUpTo(175) + 75) * fastPow2(0.06339824f * Y));
    int maxL = static_cast<int>(type.Rating_Performance * 400 + type.Cargo * 500 + type.Rating_Power * 400 +
                                type.Rating_Safety * 250 + 150);
    int minL = static_cast<int>(type.Rating_Performance * 200 + type.Cargo * 250 + type.Rating_Power * 200 +
                                type.Rating_Safety * 125);
    if (minL >= maxL - 100) maxL += 50, minL -= 50;
    const SourceWeights w = sourceWeights(DesignAggression, ImportDesigns, nd, subsidiary, !gd_.disablePlatformSharing);
    const std::uint32_t T = static_cast<std::uint32_t>(w.total());
    bool maySell = true;
    int attempts = 0;

    // Takes a component from another company: its own copy when it already holds one
    // (year negated), else a deal over the design when it is sound enough.
    auto settleBought = [&](std::int64_t& id, int& yearBuilt, bool acceptable, int kind, bool licence, bool share,
                            int units, bool clearsMaySell, bool allowHeld) {
        if (allowHeld && yearBuilt < 0) {
            yearBuilt = -yearBuilt;
            return;
        }
        if (id == -1) return;
        if (!acceptable) {
            id = -1;
            return;
        }
        std::int64_t designId = id;
        if (gd_.contractImplement(true, designId, kind, 0, 0, companyId, licence, share, units, "", "")) {
            id = designId;
            if (clearsMaySell) maySell = false;
        } else {
            id = -1;
        }
    };

    ChassisRecord chassis;
    if (!predesigned && !copied) {
        while (chassis.Chassis_ID == -1 && attempts < kComponentAttempts) {
            ++attempts;
            const int x = static_cast<int>(rnd.nextIntUpTo(T));
            const ComponentSource src = sourceFor(x, w);
            if (src == ComponentSource::Own) {
                designChassis(type, chassis);
            } else if (src == ComponentSource::Existing) {
                gd_.selectAIChassisCarDesign(chassis, maxL, minL, type, companyId);
            } else if (src != ComponentSource::Nothing) {
                const bool forSale = src == ComponentSource::BuyForSale, group = src == ComponentSource::BuyGroup;
                ChassisRecord c = gd_.AIBuyChassisDesign(type, companyId, forSale, group);
                const bool fits = minL < c.ChassisLengthCM && c.ChassisLengthCM < maxL && c.Overall > (group ? 28 : 24);
                settleBought(c.Chassis_ID, c.YearBuilt, fits, 1, forSale || group, group, forSale || group ? 0 : pb,
                             src == ComponentSource::BuyRebadge, !group);
                if (c.Chassis_ID != -1) chassis = c;
            }
        }
    }
    if (chassis.Chassis_ID == -1) designChassis(type, chassis);
    if (chassis.Chassis_ID == -1) {
        logMessage("Chassis Creation Broke: " + std::to_string(companyId));
        return;
    }

    EngineRecord engine;
    if (!predesigned && !copied) {
        while (engine.Engine_ID == -1 && attempts < kComponentAttempts) {
            ++attempts;
            const int x = static_cast<int>(rnd.nextIntUpTo(T));
            const ComponentSource src = sourceFor(x, w);
            if (src == ComponentSource::Own) {
                designEngine(type, engine, chassis.ChassisMaxEngineLength, chassis.ChassisMaxEngineWidth);
            } else if (src == ComponentSource::Existing) {
                gd_.selectAIEngineCarDesign(engine, chassis.ChassisMaxEngineLength, chassis.ChassisMaxEngineWidth, type,
                                            companyId);
            } else if (src == ComponentSource::BuyGroup && !subsidiary) {
                // Only a subsidiary buys within its group.
            } else if (src != ComponentSource::Nothing) {
                const bool forSale = src == ComponentSource::BuyForSale, group = src == ComponentSource::BuyGroup;
                EngineRecord e = gd_.AIBuyEngineDesign(chassis.ChassisMaxEngineLength, chassis.ChassisMaxEngineWidth,
                                                       type, companyId, forSale, group);
                const bool sound = group ? e.overallRating > 25 : e.overallRating >= (forSale ? 26 : 29);
                settleBought(e.Engine_ID, e.yearbuilt, sound, 2, forSale || group, group, forSale || group ? 0 : pb,
                             src == ComponentSource::BuyRebadge, !group);
                if (e.Engine_ID != -1) engine = e;
            }
        }
    }
    for (int tries = 0; engine.Engine_ID == -1 && tries < 2; ++tries)
        designEngine(type, engine, chassis.ChassisMaxEngineLength, chassis.ChassisMaxEngineWidth);
    if (engine.Engine_ID == -1) return;

    GearboxRecord gearbox;
    gearbox.Gearbox_ID = -1;
    if (!predesigned && !copied) {
        while (gearbox.Gearbox_ID == -1 && attempts < kComponentAttempts) {
            ++attempts;
            const int x = static_cast<int>(rnd.nextIntUpTo(T));
            const ComponentSource src = sourceFor(x, w);
            if (src == ComponentSource::Own) {
                designGearbox(type, gearbox);
            } else if (src == ComponentSource::Existing) {
                gearbox.Gearbox_ID = -1;
                gd_.selectAIGearboxCarDesign(gearbox, engine.torque, type, companyId);
            } else if (src == ComponentSource::BuyGroup && !subsidiary) {
            } else if (src != ComponentSource::Nothing) {
                const bool forSale = src == ComponentSource::BuyForSale, group = src == ComponentSource::BuyGroup;
                GearboxRecord g = gd_.AIBuyGearboxDesign(type, companyId, forSale, group);
                const bool sound = group ? g.OverallRating > 28 : g.OverallRating >= 29;
                settleBought(g.Gearbox_ID, g.YearBuilt, sound, 3, forSale || group, group, forSale || group ? 0 : pb,
                             src == ComponentSource::BuyRebadge, !group);
                if (g.Gearbox_ID != -1) gearbox = g;
            }
        }
    }
    if (gearbox.Gearbox_ID == -1) designGearbox(type, gearbox);
    if (gearbox.Gearbox_ID == -1) {
        logMessage("Gearbox Creation Broke: " + std::to_string(companyId));
        return;
    }

    const std::int64_t car = designVehicle(type.CarType, type, chassis, engine, gearbox, marqueName, maySell, false, "", -1);
    if (car != -1)
        gd_.InsertIntoCarDistroAI(companyId, static_cast<int>(car));
    else
        logMessage("Car Creation Broke: " + std::to_string(companyId));
}
