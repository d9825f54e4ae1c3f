#pragma once
// The words of the office's tutorial pages and offers, shared by the tutorial's pages and
// the office that offers and moves them on.
namespace officewords {

// The Mega Manager chapter: its title and pages 1 to 14 (steps 1000 to 1013).
constexpr int kMegaManagerTitle = 18001;
constexpr int kMegaManagerFirstPage = 9001;
// The benefits chapter: its title and pages 1 to 10 (steps 21000 to 21009).
constexpr int kBenefitsTitle = 18021;
constexpr int kBenefitsFirstPage = 8720;
// The main tutorial's pages in the office.
constexpr int kMainDoor = 10030;              // 10: the door leads to the design studio
constexpr int kMainResearchList = 10069;      // 51: the research list
constexpr int kMainResearchMore = 2463;       // 51: what the list tells
constexpr int kMainSidePanel = 10074;         // 50 and 51: the side panel
constexpr int kMainEndTurnWait = 10076;       // 52: {0} months to wait, end the month
constexpr int kMainComponentsReady = 10077;   // 65
constexpr int kMainComponentsWait = 10078;    // 66: {0} months
constexpr int kMainVehicleWait = 10132;       // 75: {0} months
constexpr int kMainVehicleReady = 10133;      // 76
constexpr int kMainMemos = 10140;             // 95
// The offers of the office's chapters.
constexpr int kOfferMegaManager = 8989;
constexpr int kOfferAutoProduction = 8979;
constexpr int kOfferBenefits = 8978;
// The notices when the main tutorial cannot go on.
constexpr int kUnfinishedDesignTitle = 10056;
constexpr int kUnfinishedDesign = 10057;
constexpr int kNoFactoryOrBranch = 10002;

}  // namespace officewords
