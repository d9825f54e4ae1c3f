#pragma once
// Plain records of the component catalogue, the contract customers and the workforce
// rules: filled from content files or save rows and handed between data operations.
#include <cstdint>
#include <string>

// One vehicle type (a CarTypes row).
struct CarTypeRecord {
    int IndexID = 0;
    std::string CarType;
    float Rating_Performance = 0, Rating_Drivability = 0, Rating_Luxury = 0, Rating_Safety = 0, Rating_Fuel = 0,
          Rating_Power = 0, Rating_Cargo = 0, Rating_Dependability = 0;
    float Weight = 0, Size = 0, PopularityValue = 0;
    int WealthIndex = 0, AgeIndex = 0;
    bool Available = false;
    std::string About, Picture;
    float NApop = 0, EUpop = 0, SApop = 0, AFpop = 0, ASpop = 0, AUpop = 0;
    int Year = 0, Death = 0;  // the type exists from Year up to but not including Death
    float Cargo = 0;
    int MilitaryFleet = 0, CivilFleet = 0, Civil = 0, SelectedableIndex = 0;
};

// One month (or year, month 1) of a vehicle's sales, with its rank by total yearly sales.
struct SalesHistoryEntry {
    std::int32_t month = 0, year = 0;
    std::int64_t sales = 0, salesRank = 0, rankedCount = 0;
};

// An engine contract customer of the contract customer script.
struct EngineContractScript {
    int IndexID = 0, Type = 0, Birth = 0, Death = 0;
    std::string Name;
    int IsProject = 0, IsMilitary = 0;
    float WeightMOD = 0, FuelMOD = 0, WidthMOD = 0, LengthMOD = 0, HPMOD = 0, TorqueMOD = 0;
    std::string fuelTypeLimit, layoutTypeLimit, cylinderTypeLimit;
    float EngineSize = 0, UnitNumber = 0, UnitPrice = 0;
};

// A vehicle contract customer of the contract customer script.
struct ContractCustomer {
    int IndexID = 0, Type = 0, Birth = 0, Death = 0;
    std::string Name;
    int IsProject = 0, IsMilitary = 0;
    float WeightMOD = 0, FuelMOD = 0, cargoSpecModifier = 0, topSpeedModifier = 0, latgModifier = 0, HPMOD = 0,
          TorqueMOD = 0;
    std::string fuelTypeLimit, vehicleTypeLimit;
    float EngineSize = 0, UnitNumber = 0, UnitPrice = 0;
};

// A chassis contract customer of the contract customer script.
struct ChassisContractScript {
    int IndexID = 0, Type = 0, Birth = 0, Death = 0;
    std::string Name;
    int IsMilitary = 0;
    float WeightMOD = 0, chassisMinLengthMOD = 0, chassisMinWidthMOD = 0, chassisMaxLengthMOD = 0,
          chassisMaxWidthMOD = 0, UnitNumber = 0, UnitPrice = 0;
};

// A gearbox contract customer of the contract customer script.
struct GearboxContractScript {
    int IndexID = 0, Type = 0, Birth = 0, Death = 0;
    std::string Name;
    int IsMilitary = 0;
    float WeightMOD = 0;
    std::string gearboxTypeLimit, gearboxGearsLimit;
    float UnitNumber = 0, UnitPrice = 0;
};

// A granted contract that retiring a design breaks.
struct ContractBreachItem {
    int IndexID = 0;
    std::int64_t Penalty = 0;
    std::string ProjectName, CustomerName;
};

// One ActionResults row: the answer to an action memo as the month end carries it out, and
// the request of a follow-up memo (which reads only UnitID: a vehicle, a Strike row or a
// strike type, by kind).
struct ActionResultRecord {
    int IndexID = 0, CompID = 0, UnitID = 0, Location = 0, ParentType = 0, ActionChoiceID = 0;
    std::string DataOne, DataTwo, DataThree, DataFour, DataFive, DataSix, DataSeven;
    std::string ActionDesc, ResultsDesc;
};

// A result tied to no record (every id -1 but the unit), as the month's own events raise them.
inline ActionResultRecord unplacedActionResult(int unitId = -1) {
    ActionResultRecord r;
    r.IndexID = r.CompID = r.Location = r.ParentType = r.ActionChoiceID = -1;
    r.UnitID = unitId;
    return r;
}

// One company's share figures for the stock market windows and the holdings memo, as
// getstockinfo fills them (the defaults stand when the row a field comes from is missing).
struct CompanyStockInfo {
    int companyId = 0;
    std::string companyName, hqFlagImage, hqLocation;  // the headquarters: flag, "city, country"
    float sharePrice = 0, priceChange = 1.0f;          // change: 1 = unchanged
    // heldShares: the player's holding (the company's self-owned shares for company 0).
    std::int64_t heldShares = 0, publicShares = 1, totalShares = 1;
    float earningsPerShare = 0, purchasePrice = 0;  // purchasePrice: the player's average price paid
    std::int64_t quarterRevenues = 0;
    float dividendAmount = 0;
    std::int64_t quarterProfits = 0;
    float dividendPercentage = 0;
    int dividendLocked = 1;
    std::int64_t otherHolderShares = 0;  // total less self-owned less public
    std::string largestHoldersText;
    std::int64_t selfOwnedShares = 0;
    int boardMorale = 100;
    int notifyWhenAvailable = 0;
};

// The record of one vehicle design (the columns the catalogue screens read).
struct CarInfoStruct {
    int Car_ID = -1, Company_ID = -1, YearBuilt = 0, Status = 0, Chassis_ID = 0, Engine_ID = 0, Gearbox_ID = 0;
    std::string Name, Trim, BaseName, CarType;
    float Completion_Time = 0;
    std::int64_t unitcost = 0, designcost = 0;
    int Rating_Performance = 0, Rating_Drivability = 0, Rating_Luxury = 0, Rating_Safety = 0, Rating_Fuel = 0,
        Rating_Power = 0, Rating_Cargo = 0, Rating_Quality = 0, Rating_Dependability = 0, Rating_Overall = 0;
    // Sales, figures and parts of the design, as the design lists read them.
    int found = 0;
    std::int64_t sold_last_month = 0, year_to_date = 0, sold_last_year = 0, profit = 0;
    int CarTypeRating = 0, manureq = 0, designreq = 0;
    std::string engineLayout, engineCylinders, engineFueltype, gearboxGears, gearboxType;
    int engineSize_cc = 0, engineUsesDisplacement = 0;
    float Spec_Length = 0, Spec_Width = 0, Spec_Height = 0;
    int Spec_Weight = 0;
    float Spec_Cargo = 0;
    int Spec_HP = 0, Spec_Torque = 0, Spec_RPM = 0;
    float Spec_Fuel = 0;
    int Spec_TopSpeed = 0;
    float Spec_AccellerationSix = 0, Spec_AccellerationHund = 0;
    int Spec_Towing = 0;
    float Spec_Braking = 0, Spec_LateralG = 0;
    int DemoGender = 0, DemoAge = 0, DemoIncome = 0;
    bool isDesigning = false, isDesignHalted = false, isRetired = false;
    std::string engineName, chassisName, gearboxName, trimText, SubName;
    int VehicleImg = 0;
    float engineBore = 0, engineStroke = 0;
    std::string chassisTexts[4];  // frame, drivetrain, front and rear suspension
    bool isRebadge = false;
    int RebadgeBuyFromCompID = -1, RebadgeBuyInventory = 0, rebadgeBuyPriceTotal = 0;
};

// The orders the design lists are shown in (each list names the columns of its own table).
enum class DesignListOrder {
    Newest,               // year built, newest first
    ByName,               // name
    ById,                 // design id, oldest first
    NewestFifty,          // the fifty newest
    NewestThenName,       // newest first, then name
    CostThenNewest,       // dearest first, then newest, then name
    RatingThenNewest,     // best overall rating first, then newest, then name
    TrimThenNewest,       // vehicles: trim, then newest
    RatingThenTrimName,   // vehicles: best overall first, newest, trim, name
    NameThenNewest,       // name, then newest
    NewestThenTrimName,   // vehicles: newest first, trim, name
    TrimThenName,         // vehicles: trim, then name
    CostThenNewestTrimName,  // vehicles: dearest first, newest, trim, name
};
