#pragma once
// The words of the office's tutorial pages and offers, shared by the tutorial's pages and
// the office that offers and moves them on.
namespace officewords {

// The Mega Manager chapter: its title and pages 1 to 14 (steps 1000 to 1013).
constexpr int kMegaManagerTitle = 31100;
constexpr int kMegaManagerFirstPage = 31101;
// The benefits chapter: its title and pages 1 to 10 (steps 21000 to 21009).
constexpr int kBenefitsTitle = 31115;
constexpr int kBenefitsFirstPage = 31116;
// The main tutorial's pages in the office.
constexpr int kMainDoor = 31126;              // 10: the door leads to the design studio
constexpr int kMainResearchList = 31127;      // 51: the research list
constexpr int kMainResearchMore = 31128;      // 51: what the list tells
constexpr int kMainSidePanel = 31129;         // 50 and 51: the side panel
constexpr int kMainEndTurnWait = 31130;       // 52: {0} months to wait, end the month
constexpr int kMainComponentsReady = 31131;   // 65
constexpr int kMainComponentsWait = 31132;    // 66: {0} months
constexpr int kMainVehicleWait = 31133;       // 75: {0} months
constexpr int kMainVehicleReady = 31134;      // 76
constexpr int kMainMemos = 31135;             // 95
// The offers of the office's chapters.
constexpr int kOfferMegaManager = 8989;
constexpr int kOfferAutoProduction = 8979;
constexpr int kOfferBenefits = 31138;
// The notices when the main tutorial cannot go on.
constexpr int kUnfinishedDesignTitle = 31139;
constexpr int kUnfinishedDesign = 31140;
constexpr int kNoFactoryOrBranch = 31141;

}  // namespace officewords
