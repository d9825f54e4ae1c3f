#pragma once
// The new-game window's choices, handed to GameData::createDB, which keeps a copy and
// turns single fields into game options.
#include <cstdint>

struct NewGameOptions {
    int NoWars = 0;
    int NoEcon = 0;
    int NoFactories = 0;
    int StartingMoney = 0;
    int Loan = 0;
    int Benefits = 0;
    float AIProduction = 1.0f;          // rival design vehicle amount, 0.5 to 1.5
    int CanBeFired = 0;
    float PopMoney = 1.0f;              // money booster
    float PurchasingPopulation = 1.0f;  // population booster
    float CustomerFluctuation = 0.0f;   // -0.25 to 0.25
    std::int64_t startFunds = 0;        // used when StartingMoney is set
    double AIStartingFunds = 0.0;       // 0 to 1
    float ResearchGap = 0.0f;
    int ComponentsInflation = 0;
    int DisablePlayerRacingContract = 0;
    float ContractUnitsRevenues = 1.0f;
    int EstablishAI = 0;
    int ImportTax = 0;
    int DynamicWages = 0;
    int RandomVehiclePop = 0;
    int DisableStaticVehiclePop = 0;
    // Start ratings, 1 to 100.
    int IMAGE_WORK = 1, IMAGE_RACING = 1, IMAGE_QUALITY = 1, IMAGE_GLOBAL_GENERAL = 1;
    int DESIGN_SAFETY = 1, DESIGN_LUX = 1, DESIGN_BODY = 1, DESIGN_TRANSMISSION = 1,
        DESIGN_CHASSIS = 1, DESIGN_ENGINE = 1;
    int SKILL_DEALER = 1, SKILL_MARKETING = 1, SKILL_ADMIN = 1, SKILL_RND = 1,
        SKILL_MANUFACTORING = 1;
    int DisableMarketing = 0;
    int DisableTechYears = 0;
    int CantLose = 0;
    int EnableAllVehicleModels = 0;
    int RandomHistory = 0;
    int EnableMonopolyLawsuits = 0;
    int EnableeBranchLimit = 0;
    int EnableDynamicBranchCosts = 0;
    int AcquisitionCoolDown = 0;
};
