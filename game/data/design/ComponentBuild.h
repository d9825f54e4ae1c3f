#pragma once
// Filling a component design record from the catalogue, and storing a finished design of
// the player's company with the figures of its build estimate; what the caller records with
// it (news, action log) follows only a row that was written.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/design/ComponentEstimates.h"

class GameData;

// The sub-component figures of the rows the record's names choose; a name without a row
// leaves its figures as they were.
void fillEngineFigures(GameData& gd, EngineSliders& e);
void fillChassisFigures(GameData& gd, ChassisSliders& c);
void fillGearboxFigures(GameData& gd, GearboxSliders& g);

// A company's seven design skills (the player is company 0).
DesignSkills companyDesignSkills(GameData& gd, int company);

// An engine fuel whose popularity is below 0.1: its build asks the player first.
bool isUnpopularFuel(const EngineSliders& e);

enum class BuildOutcome { Built, NameTaken, NoPower, DoesNotFit, NotStored };
struct ComponentBuildResult {
    BuildOutcome outcome = BuildOutcome::NotStored;
    std::int64_t id = 0;
};

// What a build needs beyond the record: the design's name, the company credited as its
// creator (-1: the player's own company) with that company's skills, and a step run with
// the new id and the credited skills once the row is written (news, action log); a database
// error there is logged and the design stays built. An engine may also have to fit a bay
// (length and width in inches, after the transverse swap); it is asked once the name and
// the power have passed.
struct ComponentBuildRequest {
    std::string name;
    int creditedCompany = -1;
    DesignSkills creditedSkills;
    // When set, the credited company is the one of this name: the build reads it and its
    // skills itself, an engine or a gearbox once its name has passed the check.
    std::optional<std::string> creditedMarque;
    // The player's skills as the studio read them on entering: a chassis's unit cost
    // discounts by these whoever is credited.
    std::optional<DesignSkills> studioSkills;
    std::function<void(std::int64_t id, const DesignSkills& credited)> alsoRecord;
    std::function<bool(int length, int width)> engineFits;
};

// Credits the company of this name (-1 for the player's own) with its skills.
void creditCompany(GameData& gd, const std::string& marque, ComponentBuildRequest& request);

ComponentBuildResult buildEngine(GameData& gd, const ComponentBuildRequest& request, const EngineSliders& e,
                                 const DesignWorld& w);
ComponentBuildResult buildChassis(GameData& gd, const ComponentBuildRequest& request, const ChassisSliders& c,
                                  const DesignWorld& w);
ComponentBuildResult buildGearbox(GameData& gd, const ComponentBuildRequest& request, const GearboxSliders& g,
                                  const DesignWorld& w);
