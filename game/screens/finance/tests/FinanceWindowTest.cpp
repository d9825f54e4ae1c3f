// The finance screen under a real window: the program's framework, screens and frame loop run
// from the programs' folder and a script plays input into the screen on top. From the office
// the safe is clicked and the safe room comes up; its money is hovered (lit) and clicked, the
// banking window opens, the month's loan is signed; the stock window opens on the stock ticker,
// a rival's shares are bought, a marque is founded and each marque window opened, and the chart
// page opens; the way back leads to the office, and F4 from there brings the finance screen
// again. The bottom panel is compared with the save at
// every stage. Screenshots (the safe rooms of three eras, banking, loans, the stock window, a
// purchase, the marque windows, a chart page) go to the test folder, and what a player would
// notice on them (text cut or faint, raw ids) fails the test.
#include <gtest/gtest.h>

#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/FrameworkGameServices.h"
#include "core/MapInfo.h"
#include "app/OF.h"
#include "screens/testing/ScreenReading.h"
#include "app/tests/ScreenScan.h"
#include "screens/testing/TourPages.h"
#include "app/tests/TextOverlap.h"
#include "screens/testing/WindowTest.h"
#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/Sheet.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "render/RoomScene.h"
#include "screens/common/SheetLookup.h"
#include "screens/finance/FinanceScreen.h"
#include "screens/finance/FinancialState.h"
#include "screens/office/OfficeScreen.h"
#include "screens/office/OfficeState.h"

namespace fs = std::filesystem;

namespace {

class FinanceWindow : public scripted::WindowTest {
protected:
    static std::string text(gui::Sheet* sheet, const std::string& name) {
        auto* w = sheet ? dynamic_cast<gui::TextUser*>(sheet->findWidget(name, false)) : nullptr;
        return w ? w->getText() : std::string();
    }
    // The screen rectangle of what a scene node holds, seen by a camera of its scene.
    static bool screenBoxOf(const char* sceneName, const char* cameraName, const std::string& node, float& x0,
                            float& y0, float& x1, float& y1) {
        Ogre::Root& root = Ogre::Root::getSingleton();
        if (!root.hasSceneManager(sceneName)) return false;
        Ogre::SceneManager* scene = root.getSceneManager(sceneName);
        if (!scene->hasSceneNode(node) || !scene->hasCamera(cameraName)) return false;
        Ogre::Camera* camera = scene->getCamera(cameraName);
        Ogre::SceneNode* n = scene->getSceneNode(node);
        // Object nodes sit at the origin with their meshes placed in the room: what the node
        // and its children hold is where the object shows.
        n->_update(true, false);
        const Ogre::AxisAlignedBox& box = n->_getWorldAABB();
        if (!box.isFinite()) return false;
        const float w = static_cast<float>(OF::getSingletonPtr()->viewport->getActualWidth());
        const float h = static_cast<float>(OF::getSingletonPtr()->viewport->getActualHeight());
        x0 = y0 = 1e9f;
        x1 = y1 = -1e9f;
        for (const Ogre::Vector3& corner : box.getAllCorners()) {
            const Ogre::Vector3 p = camera->getProjectionMatrix() * (camera->getViewMatrix(true) * corner);
            x0 = std::min(x0, (p.x + 1) / 2 * w), x1 = std::max(x1, (p.x + 1) / 2 * w);
            y0 = std::min(y0, (1 - p.y) / 2 * h), y1 = std::max(y1, (1 - p.y) / 2 * h);
        }
        x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f), x1 = std::min(x1, w - 1), y1 = std::min(y1, h - 1);
        return x0 <= x1 && y0 <= y1;
    }
    // The centre of a node's screen rectangle (the office's safe fills its box).
    static bool screenPointOf(const char* sceneName, const char* cameraName, const std::string& node, float& x,
                              float& y) {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (!screenBoxOf(sceneName, cameraName, node, x0, y0, x1, y1)) return false;
        x = (x0 + x1) / 2, y = (y0 + y1) / 2;
        return true;
    }
    // A point of the safe room where the object lights under the pointer: a grid over its
    // screen rectangle, since a box's middle may fall between an object's parts.
    bool pointOnObject(FinancialState* finance, const std::string& node, float& x, float& y) {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (!screenBoxOf("FinancialSceneMgr", "FinancialCam", node, x0, y0, x1, y1)) return false;
        for (int i = 1; i < 12; ++i)
            for (int j = 1; j < 12; ++j) {
                x = x0 + (x1 - x0) * j / 12, y = y0 + (y1 - y0) * i / 12;
                moveTo(x, y);
                if (finance->highlightedObject() == node) return true;
            }
        return false;
    }

    scripted::ScreenScan scan;
    scripted::TextOverlap overlap;
};

}  // namespace

TEST_F(FinanceWindow, OfficeToTheSafeRoomABankLoanASharePurchaseAndBack) {
    ASSERT_TRUE(enterRunFolder("FinanceWindow"));
    startFramework("Veltrano finance", [&] { scan.useWidestValues(scripted::gameWidestValues(*data)); });

    OfficeState* office = nullptr;
    FinancialState* finance = nullptr;
    AppStateManager* stateManager = nullptr;
    auto officeSheet = [&] { return office->screen() ? office->screen()->sheet() : nullptr; };
    auto sheet = [&] { return finance->screen() ? finance->screen()->sheet() : nullptr; };
    auto number = [&](const std::string& sql) { return data->readInt64(sql, {}, -1); };
    auto funds = [&] { return number("SELECT CAST(FUNDS_ONHAND AS INTEGER) FROM CompanyList WHERE ID = 0"); };
    float x = 0, y = 0;
    int wait = 0;
    std::vector<std::string> faults;
    std::int64_t before = 0;
    bool litMoney = false, bankingShown = false, loanSigned = false, sharesBought = false, chartShown = false;
    bool safeClicked = false, keyedIn = false, backInOffice = false, marqueFounded = false, tutorialPage = false;
    bool brokerHint = false, gunAsked = false, saveAsWarned = false;
    std::string safeState;
    int rival = -1;
    // The bottom panel shows the save's cash.
    auto checkBottomPanel = [&](const std::string& stage) {
        const std::string shown = text(sheet(), "Label_BottomPanel_Money");
        if (shown.find(addThousandsSeparators(std::to_string(funds()))) == std::string::npos)
            faults.push_back(stage + ": the bottom panel shows \"" + shown + "\", the save holds " + std::to_string(funds()));
    };
    // A screenshot of a stage, with what a player would notice on it.
    auto shot = [&](const std::string& file) {
        screenshot(file);
        scan.scan(sheet(), file);
        overlap.scan(sheet(), file);
    };
    auto closeWindows = [&] {
        if (!sheet()) return;
        for (gui::Window* w : sheet()->getWindows())
            if (w->getName() != "SidePanel") w->hide();
    };

    // A step that is done makes the next one start counting its frames afresh.
    auto done = [&] {
        wait = 0;
        return true;
    };

    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the office", [&] { return host->listener == office && office->screen()->officeReady(); }},
        {"the safe clicked in the office", [&] {
             if (host->listener == finance) return done();
             // One click: the office switches a few frames later, and a second click would
             // start its countdown again.
             if (!safeClicked) {
                 for (gui::Window* w : officeSheet()->getWindows())
                     if (w->getName() != "SidePanel") w->hide();
                 if (screenPointOf("OfficeSceneMgr", "OfficeCamera", "Safe", x, y)) {
                     clickAt(x, y);
                     safeClicked = true;
                 }
                 safeState = "view free " + std::to_string(office->screen()->isOfficeViewFree()) + " at " +
                             std::to_string(x) + "," + std::to_string(y) + " hovered " + office->hoveredObject();
             }
             return ++wait > 300;
         }},
        {"the safe room of 1900", [&] {
             if (++wait < 10) return false;
             checkBottomPanel("the safe room");
             screenshot("Finance_SafeRoom1900.png");
             return done();
         }},
        {"the money lit under the pointer", [&] {
             if (!pointOnObject(finance, "Finance_Money", x, y)) return ++wait > 100;
             litMoney = true;
             screenshot("Finance_MoneyLit.png");
             return done();
         }},
        {"the banking window from the money", [&] {
             clickAt(x, y);
             bankingShown = visible(sheet(), "Window_Banking") && visible(sheet(), "Panel_Banking_LineOfCredit");
             screenshot("Finance_Banking.png");
             return done();
         }},
        {"a loan signed", [&] {
             click(sheet(), "Button_Loans");
             shot("Finance_Loans.png");
             before = funds();
             click(sheet(), "Button_Banking_TO_Sign");
             loanSigned = funds() == before + data->loanOffer.amount &&
                          number("SELECT COUNT(*) FROM Loans WHERE CompID = 0") == 1 && data->loanTakenThisMonth;
             checkBottomPanel("after the loan");
             screenshot("Finance_LoanSigned.png");
             closeWindows();
             return done();
         }},
        {"the stock window from the ticker", [&] {
             if (!pointOnObject(finance, "Finance_Stocks", x, y)) return ++wait > 100;
             clickAt(x, y);
             safeState = "ticker at " + std::to_string(x) + "," + std::to_string(y);
             if (!visible(sheet(), "Window_Stocks")) return ++wait > 100;
             auto* list = dynamic_cast<gui::List*>(sheet()->findWidget("List_Stock"));
             for (gui::ListItem* row : list->getItems())
                 if (row->getIndex() > 0) rival = row->getIndex();
             if (rival > 0) list->selectItem(rival);
             shot("Finance_StockWindow.png");
             return done();
         }},
        {"a tutorial page over the stock window", [&] {
             // The broker's tour, offered on the rival's row and accepted, at its page on the
             // company's details: the page beside the stock window, its frames over the figures.
             auto* stocks = dynamic_cast<gui::List*>(sheet()->findWidget("List_Stock"));
             auto showRival = [&] {
                 stocks->clearSelection();
                 if (rival > 0) stocks->selectItem(rival);
             };
             if (visible(sheet(), "Window_MainTutorial_Start")) {
                 common::pressButton(*sheet(), "Button_MainTutorial_Start_Yes");
                 common::pressButton(*sheet(), "Button_TutorialStuff_TutorialNormalGo");
                 common::pressButton(*sheet(), "Button_TutorialStuff_TutorialNormalGo");
                 showRival();
             }
             tutorialPage = finance->screen()->tutorialStep() == 10002 && visible(sheet(), "Window_TutorialNormal");
             if (tutorialPage)
                 for (const std::string& f : scripted::tourPageFaults(*sheet(), "the broker's second page")) faults.push_back(f);
             shot("Finance_TutorialOverStocks.png");
             // No shares of the rival held yet: the sale is refused with the tour's hint.
             if (tutorialPage) {
                 common::pressButton(*sheet(), "Button_Stock_AI_Sell");
                 brokerHint = visible(sheet(), "Window_Warning") &&
                              text(sheet(), "Label_WarningInfo").find("\n\n") != std::string::npos;
                 shot("Finance_BrokerHint.png");
                 sheet()->findWidget("Window_Warning")->hide();
                 // The own company during the tour: told to choose a rival.
                 stocks->clearSelection();
                 stocks->selectItem(0);
                 brokerHint = brokerHint && visible(sheet(), "Window_Warning");
                 shot("Finance_BrokerOwnCompany.png");
                 sheet()->findWidget("Window_Warning")->hide();
             }
             // Closing the stock window ends the tour; the window opens again on the rival.
             sheet()->findWidget("Window_Stocks")->hide();
             click(sheet(), "Button_UpperPanel_Stocks");
             showRival();
             return done();
         }},
        {"a rival's shares bought", [&] {
             if (rival < 0) return done();
             const int company = finance->screen()->shownCompanyId();
             const auto held = [&] {
                 return number("SELECT IFNULL(SUM(Shares), 0) FROM StockOwnership WHERE CompanyID = 0 AND CompanyShares = " +
                               std::to_string(company));
             };
             click(sheet(), "Button_Stock_AI_Buy");
             auto* box = dynamic_cast<gui::TextBox*>(sheet()->findWidget("TextBox_Stock_Transaction_Buy_HowMany"));
             box->setText("");
             for (char c : std::string("10")) box->typeCharacter(static_cast<unsigned char>(c));
             screenshot("Finance_BuyShares.png");
             before = funds();
             click(sheet(), "Button_BuyShares_Purchase");
             sharesBought = held() == 10 && funds() < before;
             checkBottomPanel("after the purchase");
             screenshot("Finance_SharesBought.png");
             return done();
         }},
        {"the marque windows", [&] {
             // The player's marques: a new one founded, then each window of a marque opened.
             auto* stocks = dynamic_cast<gui::List*>(sheet()->findWidget("List_Stock"));
             stocks->clearSelection();
             stocks->selectItem(0);
             closeWindows();
             click(sheet(), "Button_UpperPanel_Stocks");
             stocks->selectItem(0);
             common::pressButton(*sheet(), "Button_Stock_Marques");
             auto* marques = dynamic_cast<gui::List*>(sheet()->findWidget("List_Marques"));
             marques->selectItem(0);
             // Enough cash for a marque (a million and more in 1900).
             data->run("UPDATE CompanyList SET FUNDS_ONHAND = 5000000 WHERE ID = 0", {});
             click(sheet(), "Button_Marque_New");
             auto* name = dynamic_cast<gui::TextBox*>(sheet()->findWidget("TextBox_newMarque_CompanysName"));
             name->setText("");
             for (char c : std::string("Zephyr")) name->typeCharacter(static_cast<unsigned char>(c));
             shot("Finance_NewMarque.png");
             click(sheet(), "Button_newMarqueCreator_Starts");
             marqueFounded = number("SELECT COUNT(*) FROM CompanyList WHERE COMPANY_NAME = 'Zephyr' AND OWNER_ID = 0") == 1;
             // The new marque's row, after the company's by name.
             if (marques->getNumberOfItems() > 1) marques->selectItem(static_cast<int>(marques->getNumberOfItems()) - 1);
             shot("Finance_MarqueList.png");
             const std::pair<const char*, const char*> windows[] = {
                 {"Button_Marque_Discontinue", "Finance_MarqueDiscontinue.png"},
                 {"Button_Marque_Spinoff", "Finance_MarqueSpinoff.png"},
                 {"Button_Marque_SellTo", "Finance_MarqueSellTo.png"},
                 {"Button_Marque_CreateSubsidiary", "Finance_MarqueSubsidiary.png"}};
             for (const auto& [button, file] : windows) {
                 for (const char* w : {"Window_Marque_Discontinue", "Window_Marque_Spinoff", "Window_Marque_SellToAI",
                                       "Window_Marque_CreateSub", "Win_Design_Error"})
                     sheet()->findWidget(w)->hide();
                 common::pressButton(*sheet(), button);
                 shot(file);
             }
             for (const char* w : {"Window_Marque_Discontinue", "Window_Marque_Spinoff", "Window_Marque_SellToAI",
                                   "Window_Marque_CreateSub", "Win_Design_Error"})
                 sheet()->findWidget(w)->hide();
             common::pressButton(*sheet(), "Button_Restructure");
             shot("Finance_Restructure.png");
             // A rival's marques.
             common::pressButton(*sheet(), "Button_ReturnToStockMain2");
             if (rival > 0) stocks->selectItem(rival);
             common::pressButton(*sheet(), "Button_Stock_AI_Marque");
             shot("Finance_RivalMarques.png");
             return done();
         }},
        {"the stock report page", [&] {
             if (wait++ == 0) click(sheet(), "Button_StockList_Header_Graph");
             if (wait < 60) return false;
             chartShown = visible(sheet(), "Window_WebBrowser_ReportsB");
             screenshot("Finance_StockReport.png");
             closeWindows();
             return done();
         }},
        {"the quit dialog's second question", [&] {
             closeWindows();
             finance->screen()->clickObject("Finance_Gun");
             common::pressButton(*sheet(), "Button_Gun_Yes");
             gunAsked = visible(sheet(), "Win_Gun") && !text(sheet(), "Label_Gun_Sure").empty();
             shot("Finance_GunSecondQuestion.png");
             common::pressButton(*sheet(), "Button_Gun_No");
             closeWindows();
             return done();
         }},
        {"the save-as window warning about another save's name", [&] {
             if (wait++ == 0) {
                 closeWindows();
                 std::ofstream(data->saveFolder() + "Taken.db") << "another game";
                 click(sheet(), "Button_UpperPanel_OpenMenu");
                 click(sheet(), "Button_GameMenu_SaveAs");
                 if (auto* box = dynamic_cast<gui::TextBox*>(sheet()->findWidget("TextBox_SaveGameAs")))
                     box->setText("Taken");
                 click(sheet(), "Button_SaveGameAs_Save");
             }
             if (wait < 5) return false;
             saveAsWarned = visible(sheet(), "Label_SaveGameAs_NameExists") && data->getSaveGameName() == "FinanceRun";
             shot("Finance_SaveAsTaken.png");
             closeWindows();
             return done();
         }},
        {"back to the office", [&] {
             if (host->listener == office) {
                 backInOffice = true;
                 return done();
             }
             if (wait++ == 0) click(sheet(), "Button_UpperPanel_OpenOffice");
             return wait > 30;
         }},
        {"F4 from the office", [&] {
             if (host->listener == finance) {
                 keyedIn = true;
                 return done();
             }
             if (wait++ == 0) pressKey(OIS::KC_F4);
             return wait > 30;
         }},
        {"the safe rooms of 1960 and 2010", [&] {
             for (int year : {1960, 2010}) {
                 data->currentYear = year;
                 stateManager->changeAppState(finance);
                 closeWindows();
                 screenshot("Finance_SafeRoom" + std::to_string(year) + ".png");
             }
             data->currentYear = 1900;
             return true;
         }},
    };

    makeScreens(steps, 3000, {"MenuState", "NewGameState", "OfficeState", "FinancialState"});
    office = state<OfficeState>("OfficeState");
    finance = state<FinancialState>("FinancialState");
    ASSERT_TRUE(office && finance);
    ASSERT_TRUE(scripted::foundCompany(*services, *data, {"FinanceRun", "Finance Motors"}));
    // The month's loan offer, and one rival listed on the stock market.
    data->loanOffer = LoanRecord{250000, 36, 1.08f, 0, "Bank of the Coast", 0};
    data->loanOfferMade = true;
    const std::int64_t listed = data->readInt64("SELECT ID FROM CompanyList WHERE ID > 0 AND ACTIVE > 0 ORDER BY ID LIMIT 1",
                                                {}, -1);
    ASSERT_GT(listed, 0);
    data->run("UPDATE CompanyList SET STOCKS_PRICE = 12, STOCKS_ISSUED = 10000, STOCKS_AVALIABLE = 4000 WHERE ID = ?",
              {listed});
    // The market reads the shares out of the month's stock history (the last month's in January).
    for (const auto& [year, month] : {std::pair{1899, 12}, std::pair{1900, 1}})
        data->run("INSERT INTO StockHistory (CompanyID, Year, Turn, SharePrice, Change, PubliclyOwnedShares, TotalShares) "
                  "VALUES (?, ?, ?, 12, 1, 4000, 10000)",
                  {listed, std::int64_t{year}, std::int64_t{month}});
    stateManager = manager.get();
    manager->start(office);
    EXPECT_EQ(host->waitingOn(), "nothing") << "stopped after " << host->frames << " frames; " << safeState;
    stopFramework();

    std::cout << "SAFE " << safeState << std::endl;
    EXPECT_TRUE(safeClicked) << safeState;
    EXPECT_TRUE(litMoney);
    EXPECT_TRUE(bankingShown);
    EXPECT_TRUE(loanSigned);
    EXPECT_GT(rival, 0) << "a listed rival in the market list";
    EXPECT_TRUE(sharesBought);
    EXPECT_TRUE(tutorialPage) << "the broker's tour at its second page over the stock window";
    EXPECT_TRUE(brokerHint) << "a refused sale during the tour carries its hint";
    EXPECT_TRUE(gunAsked) << "the quit dialog asks a second time";
    EXPECT_TRUE(saveAsWarned) << "another save's name is warned about, not written over";
    EXPECT_TRUE(marqueFounded);
    EXPECT_TRUE(chartShown);
    EXPECT_TRUE(backInOffice);
    EXPECT_TRUE(keyedIn);
    for (const std::string& f : faults) ADD_FAILURE() << f;
    for (const std::string& f : scan.findings()) ADD_FAILURE() << f;
    for (const std::string& f : overlap.findings()) ADD_FAILURE() << f;
}

// The money windows holding the widest figures they can show: amounts in the tens of
// billions, 60-month terms, a player and company name of 30 characters, a rival's and a
// marque's of 40, the longest headquarters of the map. Each stage is a screenshot, and any
// text cut or drawn over another fails the test.
TEST_F(FinanceWindow, TheMoneyWindowsHoldTheWidestFigures) {
    ASSERT_TRUE(enterRunFolder("FinanceWidest"));
    startFramework("Veltrano finance");
    // No tours: the windows are the subject.
    of->setTutorialsEnabled(false);

    FinancialState* finance = nullptr;
    auto sheet = [&] { return finance->screen() ? finance->screen()->sheet() : nullptr; };
    auto press = [&](const std::string& name) { common::pressButton(*sheet(), name); };
    auto select = [&](const std::string& list, int row) {
        auto* l = dynamic_cast<gui::List*>(sheet()->findWidget(list));
        l->clearSelection();
        l->selectItem(row);
    };
    auto closeWindows = [&] {
        for (gui::Window* w : sheet()->getWindows())
            if (w->getName() != "SidePanel") w->hide();
    };
    std::vector<std::string> stages;
    auto shot = [&](const std::string& file) {
        screenshot(file);
        scan.scan(sheet(), file);
        overlap.scan(sheet(), file);
        stages.push_back(file);
    };
    const std::string rival = "Amalgamated Southern Horseless Wagon Ltd";
    const std::string marque = "Consolidated Northern Motor Carriage Co.";
    const std::string rivalMarque = "Imperial Transcontinental Motor Carriage";
    // The last quarter's revenues, 98,765,432,109 in all.
    auto quarter = [&](int company) {
        for (int month : {9, 10, 11})
            data->run("INSERT INTO StockHistory (CompanyID, Year, Turn, SharePrice, Change, TotalShares, Profits, "
                      "Revenues) VALUES (?, 1949, ?, 1234.56, 1, 9876543210, 32921810703, 32921810703)",
                      {company, std::int64_t{month}});
    };
    int rivalId = -1, rivalRow = -1, marqueRow = -1;

    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the finance screen", [&] { return host->listener == finance && sheet(); }},
        {"the bank: line of credit, loans, bonds offered and issued", [&] {
             closeWindows();
             press("Button_UpperPanel_Bank");
             shot("Widest_BankCredit.png");
             press("Button_Loans");
             shot("Widest_BankLoans.png");
             press("Button_Bonds");
             shot("Widest_BankBondsOffered.png");
             data->bondsIssuedThisYear = true;
             press("Button_Bonds");
             auto* bonds = dynamic_cast<gui::List*>(sheet()->findWidget("List_Existing_Bonds"));
             if (bonds->getNumberOfItems() > 1) bonds->selectItem(1);
             shot("Widest_BankBondsIssued.png");
             return true;
         }},
        {"the stock market: going public", [&] {
             closeWindows();
             press("Button_UpperPanel_Stocks");
             shot("Widest_GoingPublic.png");
             return true;
         }},
        {"a listed company and a rival's details", [&] {
             // The player's company listed since last month, its price down a little.
             data->run("UPDATE CompanyList SET STOCKS_PRICE = 1234.56, STOCKS_ISSUED = 9876543210, STOCKS_SELFOWNED = "
                       "7407407408, STOCKS_AVALIABLE = 2469135802, STOCK_IPO_TIMER = 0, DIVIDEND_AMOUNT = 123.45 WHERE "
                       "ID = 0",
                       {});
             data->run("INSERT INTO StockHistory (CompanyID, Year, Turn, SharePrice, Change, PubliclyOwnedShares, "
                       "TotalShares, Eps, Profits, Revenues) VALUES (0, 1949, 12, 1234.56, 0.987654, 2469135802, "
                       "9876543210, 123.456, 98765432109, 98765432109)",
                       {});
             quarter(0);
             closeWindows();
             press("Button_UpperPanel_Stocks");
             select("List_Stock", 0);
             shot("Widest_ListedCompany.png");
             press("Button_Stock_IPO");
             shot("Widest_ShareIssues.png");
             auto* list = dynamic_cast<gui::List*>(sheet()->findWidget("List_Stock"));
             for (gui::ListItem* row : list->getItems())
                 if (row->getText() == rival) rivalRow = row->getIndex();
             if (rivalRow > 0) select("List_Stock", rivalRow);
             shot("Widest_RivalDetails.png");
             return true;
         }},
        {"the player's marques and a rival's", [&] {
             select("List_Stock", 0);
             press("Button_Stock_Marques");
             auto* marques = dynamic_cast<gui::List*>(sheet()->findWidget("List_Marques"));
             for (gui::ListItem* row : marques->getItems())
                 if (row->getText() == marque) marqueRow = row->getIndex();
             if (marqueRow >= 0) select("List_Marques", marqueRow);
             shot("Widest_MarquePage.png");
             press("Button_ReturnToStockMain2");
             if (rivalRow > 0) select("List_Stock", rivalRow);
             press("Button_Stock_AI_Marque");
             auto* theirs = dynamic_cast<gui::List*>(sheet()->findWidget("List_MarquesAI"));
             if (theirs->getNumberOfItems() > 1) select("List_MarquesAI", 1);
             shot("Widest_RivalMarques.png");
             return true;
         }},
    };

    makeScreens(steps, 600, {"MenuState", "NewGameState", "OfficeState", "FinancialState"});
    finance = state<FinancialState>("FinancialState");
    ASSERT_TRUE(finance);
    scripted::Founding founding{"FinanceWidest", "Consolidated Motor Carriage Co"};
    founding.player = "Alexandrina Montgomery-Fitzroy";
    founding.logo = "BlankLogo.dds";
    founding.year = 1950;
    // The map's longest headquarters: a city and its country.
    founding.hqQuery = "SELECT City_ID FROM CitiesInfo ORDER BY LENGTH(City_NAME) + LENGTH(City_COUNTRY) DESC LIMIT 1";
    ASSERT_TRUE(scripted::foundCompany(*services, *data, founding));
    const std::int64_t hq = data->readInt64(founding.hqQuery, {}, 1);
    auto run = [&](const std::string& sql, const db::Values& values = {}) { data->run(sql, values); };
    // The player: tens of billions in cash and debt, worth twice that on the books.
    run("UPDATE CompanyList SET FUNDS_ONHAND = 98765432109, INCOME_TURN = 98765432109, EQUITY = 197530864218, "
        "LOC_MAX = 98765432109, LOC_BALANCE = 87654321098, LOC_RATE = 0.008333, LOC_PAYMENT = 12345678901, "
        "LOC_MIN_PAYMENT = 0, STOCKS_PRICE = 0, STOCK_IPO_TIMER = 0 WHERE ID = 0");
    run("DELETE FROM MonthlyFiscalsBreakdown WHERE CompanyID = 0");
    // The month's offers at their widest, from the bank of the map's longest country.
    std::string country;
    for (db::Query q =
             data->query("SELECT City_COUNTRY FROM CitiesInfo ORDER BY LENGTH(City_COUNTRY) DESC LIMIT 1");
         q.next();)
        country = q.text(0);
    data->creditLineOffer = CreditLineOffer{country, 98765432109, 87654321098, 0.0125f, 0, 9876543210, false};
    data->loanOffer = LoanRecord{98765432109, 60, 1.0999f, 0, "Bank of the Federated Northern Provinces", 0};
    data->bondOffer = BondRecord{98765432109, 0.0875f, 0, 30, 0};
    data->loanOfferMade = data->bondOfferMade = data->creditLineOfferMade = true;
    for (int i = 1; i <= 3; ++i) {
        run("INSERT INTO Loans (CompID, LOANS, LOANTERM, LOANINTEREST, LOANMTHPAYMENT, BANKNAME) VALUES (0, ?, 60, "
            "1.0999, ?, 'Bank of the Federated Northern Provinces')",
            {std::int64_t{98765432109} - i, std::int64_t{1810699588} - i});
        run("INSERT INTO Bonds (CompID, BONDS, ISSUED, MATURITY, COUPONRATE, COUPONPAYOUT) VALUES (0, ?, 1950, ?, "
            "0.0875, ?)",
            {std::int64_t{98765432109} - i, std::int64_t{1950 + 10 * i}, std::int64_t{8641975309} - i});
    }
    // A listed rival of the longest name and headquarters, half of it the player's.
    rivalId = static_cast<int>(data->readInt64(
        "SELECT ID FROM CompanyList WHERE ID > 0 AND ACTIVE > 0 ORDER BY ID LIMIT 1", {}, -1));
    ASSERT_GT(rivalId, 0);
    run("UPDATE CompanyList SET COMPANY_NAME = ?, LOGO = 'BlankLogo.dds', HQ_ID = ?, STOCKS_PRICE = 1234.56, "
        "STOCKS_ISSUED = 9876543210, STOCKS_AVALIABLE = 987654321, STOCKS_SELFOWNED = 3950617284, "
        "STOCK_INSTITUTIONAL_SHARES = 0, DIVIDEND_AMOUNT = 123.45 WHERE ID = ?",
        {rival, hq, rivalId});
    run("INSERT INTO StockHistory (CompanyID, Year, Turn, SharePrice, Change, PubliclyOwnedShares, TotalShares, "
        "Eps, Profits, Revenues) VALUES (?, 1949, 12, 1234.56, 1.234567, 987654321, 9876543210, 123.456, "
        "98765432109, 98765432109)",
        {rivalId});
    quarter(rivalId);
    run("INSERT INTO StockOwnership (CompanyID, CompanyShares, Shares, SharePrice) VALUES (0, ?, 4938271605, "
        "1234.56)",
        {rivalId});
    // A marque of each, of the longest name, at the top of every image and selling for
    // billions this month.
    ASSERT_TRUE(data->createNewMarque(0, marque, "BlankLogo.dds", 0));
    ASSERT_TRUE(data->createNewMarque(rivalId, rivalMarque, "BlankLogo.dds", 0));
    run("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 100, IMAGE_QUALITY = 100, IMAGE_RACING = 100, IMAGE_WORK = "
        "100, DESIGN_LUX = 100 WHERE COMPANY_NAME IN (?, ?)",
        {marque, rivalMarque});
    run("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Status) VALUES (9999, 0, 0, 'Model', ?, "
        "1)",
        {marque});
    run("INSERT INTO CarDistro (Company_ID, City_ID, Branch_ID, Car_ID, Car_Name, Car_Trim, SellPrice, "
        "Sold_This_Month) VALUES (0, ?, 0, 9999, 'Model', ?, 98765432109, 1)",
        {hq, marque});
    manager->start(finance);
    EXPECT_EQ(host->waitingOn(), "nothing") << "stopped after " << host->frames << " frames";
    stopFramework();

    EXPECT_EQ(stages.size(), 10u);
    EXPECT_GT(rivalRow, 0) << "the rival in the market list";
    EXPECT_GE(marqueRow, 0) << "the marque in the player's list";
    for (const std::string& f : scan.findings()) ADD_FAILURE() << f;
    for (const std::string& f : overlap.findings()) ADD_FAILURE() << f;
}
