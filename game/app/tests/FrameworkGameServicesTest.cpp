// The game data's services over the framework: the map's resource groups built from
// its archives (and built anew for the next save), resources read by group, and map
// selection kept to the installed maps.
#include <gtest/gtest.h>

#include <OgreRoot.h>
#include <unistd.h>

#include <algorithm>

#include "app/FrameworkGameServices.h"
#include "app/EngineFrameHost.h"
#include "app/OF.h"
#include "gui/Root.h"
#include "data/core/GameData.h"
#include "os/Portability.h"

#include <OgreTimer.h>

TEST(FrameworkGameServices, MapGroupsAreBuiltFromTheMapsArchivesAndReplacedOnTheNextLoad) {
    ASSERT_EQ(chdir(VT_BIN_DIR_PATH), 0);
    Ogre::Root root("", "", "services-test.log");
    // Archives of images are indexed by the texture manager, which a render system brings.
    root.loadPlugin(std::string(VT_OGRE_PLUGIN_DIR) + "/RenderSystem_GL");
    root.setRenderSystem(root.getAvailableRenderers().front());
    root.initialise(false);
    Ogre::NameValuePairList hidden{{"hidden", "true"}};
    root.createRenderWindow("services test", 64, 64, false, &hidden);
    OF of;
    FrameworkGameServices services(of);
    MapInfo map;
    map.MapName = "VeltranoWorld";
    map.NewsArt = "NewsArt/News.zip";
    map.MapArt = "MapArt/MapArt.zip";
    map.Scripts = "scripts/";
    map.CityArt = "CityArt/CityArt.zip";
    map.FlagArt = "FlagArt/Flags.zip";
    map.AILogos = "AILogos/NoSuchArchive.zip";  // left out with a log line

    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.createResourceGroup("MenuMapView");
    int pumped = 0;
    os::setWindowMessagePump([&] { ++pumped; });
    services.rebuildMapResourceGroups(map);
    os::setWindowMessagePump(nullptr);
    EXPECT_EQ(pumped, 2) << "one waiting message after each of the two groups";
    EXPECT_FALSE(groups.resourceGroupExists("MenuMapView"));
    std::vector<std::string> news = services.newspaperFileNames();
    EXPECT_NE(std::find(news.begin(), news.end(), "news_war.png"), news.end()) << "from the map's news archive";
    EXPECT_GT(news.size(), 9u) << "and the shared newspaper archive";
    auto script = services.readResource("MapFiles", "Cities1900.xml");
    ASSERT_TRUE(script.has_value());
    EXPECT_NE(script->find("CreateCityDB"), std::string::npos);
    EXPECT_FALSE(services.readResource("MapFiles", "NoSuchFile.xml").has_value());

    services.rebuildMapResourceGroups(map);  // a second load replaces, not adds
    EXPECT_EQ(services.newspaperFileNames().size(), news.size());

    of.maps["VeltranoWorld"] = map;
    MapInfo stranger = map;
    stranger.MapName = "NotInstalled";
    services.selectMap(&stranger);
    EXPECT_EQ(services.selectedMap(), nullptr);
    services.selectMap(&map);
    EXPECT_EQ(services.selectedMap(), &of.maps["VeltranoWorld"]);
    EXPECT_EQ(services.findMap("NotInstalled"), nullptr);
}

TEST(FrameworkGameServices, TheDataPadsItsColumnsByMeasuringInTheMonospaceFont) {
    gui::Root::getSingleton().getFonts().loadCatalogue(std::string(VT_BIN_DIR_PATH) + "/media/fonts/Fonts.xml",
                                                       gui::Fonts::systemFontFolders());
    OF of;
    FrameworkGameServices services(of);
    of.words.monoFontName = "Mono";
    EXPECT_EQ(services.padTextToWidth("Off", 10), "Off       ");
    EXPECT_EQ(services.padTextToWidth("Eleven wide", 10), "Eleven wide");
    // Measured, not counted (counting gives both seven blanks): in the proportional font at 16
    // pixels a blank is 5 wide, "i" 4, "W" 16 and "A" 11, so (50 - 12) / 11 = 3 and (50 - 48) / 11 = 0.
    of.words.monoFontName = "Sans";
    EXPECT_EQ(services.padTextToWidth("iii", 10), "iii   ");
    EXPECT_EQ(services.padTextToWidth("WWW", 10), "WWW");
}

TEST(EngineFrameHost, TheFrameClockRunsOnTheWallClockSoTheFrameCapSleeps) {
    // A frame spent waiting (on the display, on the renderer's threads) is still a frame's
    // time: a clock that counted only this process's CPU time would see about 0 ms here and
    // the cap would sleep the whole budget after every frame, or never when threads are busy.
    OF of;
    of.timer = new Ogre::Timer();
    EngineFrameHost host(of);
    const unsigned long start = host.milliseconds();
    os::sleepMilliseconds(40);
    const unsigned long waited = host.milliseconds() - start;
    EXPECT_GE(waited, 40u);
    EXPECT_LT(waited, 1000u);
    EXPECT_EQ(frameCapSleep(60, static_cast<int>(waited)), 0u);
}

TEST(FrameworkGameServices, TheGameDataNamesModelsFromTheNameListTheFrameworkRead) {
    OF of;
    of.content.names = {"Zephyr"};
    FrameworkGameServices services(of);
    EXPECT_EQ(services.nounList(), of.content.names);
    // A model name is a name of the list unless its first draw asks for letters and digits
    // (one in eleven): of forty names, most are the list's one name.
    GameData data;
    data.setServices(&services);
    int fromList = 0;
    for (int i = 0; i < 40; ++i) fromList += data.generateRandomName(0) == "Zephyr";
    EXPECT_GT(fromList, 25);
}
