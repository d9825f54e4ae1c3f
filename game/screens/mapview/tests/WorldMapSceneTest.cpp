// The new-game world over the engine and the tiny world of the data tests (three
// cities a little east of 0 degrees, south of the equator): markers where their
// latitude and longitude put them, picking by ray, and the camera step's limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <Ogre.h>

#include "base/Log.h"
#include "data/testing/DataFixture.h"
#include "core/MapInfo.h"
#include "screens/mapview/CityQueries.h"
#include "screens/mapview/WorldMapRules.h"
#include "screens/mapview/WorldMapScene.h"
#include "screens/mapview/WorldMapMeshes.h"

class WorldMapSceneTest : public DataFixture {
protected:
    static void SetUpTestSuite() {
        if (root) return;
        root = new Ogre::Root("", "", "world-map-scene-test.log");
        root->loadPlugin(std::string(VT_OGRE_PLUGIN_DIR) + "/RenderSystem_GL");
        root->setRenderSystem(root->getAvailableRenderers().front());
        root->initialise(false);
        Ogre::NameValuePairList params{{"hidden", "true"}};
        root->createRenderWindow("world map test", 64, 64, false, &params);
        auto& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.createResourceGroup("MapFiles");
        groups.addResourceLocation(std::string(VT_CONTENT_DIR) + "/media/WorldMap", "FileSystem", "MapFiles");
        groups.initialiseAllResourceGroups();
    }
    void SetUp() override {
        DataFixture::SetUp();
        ASSERT_TRUE(makeGame("Scene", 1900, 1));
        scene = root->createSceneManager();
        MapChange change;
        change.year = 1900;
        change.cityTexture = "BaseWhite";
        change.text = "BaseWhiteNoLighting";
        map.MapType = 0;
        map.MapChanges[1900] = change;
    }
    void TearDown() override {
        world.clear();
        root->destroySceneManager(scene);
        DataFixture::TearDown();
    }
    // A ray straight down onto the point (x, z).
    static Ogre::Ray down(float x, float z) { return Ogre::Ray(Ogre::Vector3(x, 200, z), Ogre::Vector3::NEGATIVE_UNIT_Y); }
    Ogre::Vector3 at(const std::string& node) { return scene->getSceneNode(node)->getPosition(); }

    static Ogre::Root* root;
    Ogre::SceneManager* scene = nullptr;
    MapInfo map;
    WorldMapScene world;
};
Ogre::Root* WorldMapSceneTest::root = nullptr;

TEST_F(WorldMapSceneTest, MarkersSitByLatitudeAndLongitudeOverTheMapWithTheChangesMaterials) {
    Ogre::Camera* camera = world.build(scene, *gd, map, false);
    ASSERT_NE(camera, nullptr);
    // The world map lets the camera come within 50 units of the map, nearer than the engine's
    // own near plane of 100: the map stays drawn.
    EXPECT_EQ(camera->Ogre::Frustum::getNearClipDistance(), 1);  // its own, not the culling frustum's
    auto cities = mapview::getCityCoordinateMap(*gd);
    ASSERT_EQ(cities.size(), 3u);
    for (const auto& [id, c] : cities) {
        const std::string name = std::to_string(id);
        mapview::MarkerPlace p = mapview::placeCity(c.latitude, c.longitude, map.MapChanges[1900]);
        EXPECT_EQ(at(name), Ogre::Vector3(p.x, -397, p.z)) << name;
        Ogre::Entity* marker = scene->getEntity(name);
        EXPECT_EQ(marker->getRenderQueueGroup(), 100);
        EXPECT_EQ(marker->getSubEntity(0)->getMaterialName(), "BaseWhite");
    }
    EXPECT_EQ(scene->getEntity("World_Map")->getSubEntity(0)->getMaterialName(), "BaseWhiteNoLighting");
    EXPECT_EQ(world.mapSize().x, 1000);
    EXPECT_EQ(world.mapSize().z, 500);
    EXPECT_TRUE(world.setMarkerMaterial(2, "BaseWhiteNoLighting"));
    EXPECT_FALSE(world.setMarkerMaterial(9, "BaseWhite")) << "no such city";
}

// A turn-based change dresses the world map in the current month's material (the new-game
// screen always in month 1's), and the two screens light the map from their own places.
TEST_F(WorldMapSceneTest, EachScreenHasItsLightAndTheMapItsMonthsMaterial) {
    auto& materials = Ogre::MaterialManager::getSingleton();
    for (const char* m : {"Dressed1", "Dressed7", "Dressed12"})
        if (!materials.resourceExists(m, "MapFiles")) materials.create(m, "MapFiles");
    map.MapChanges[1900].turnBasedChange = true;
    map.MapChanges[1900].text = "Dressed";
    struct Case {
        WorldMapScene::Screen screen;
        int month;
        const char* material;
        Ogre::Vector3 light, lightNode;
    };
    const Case cases[] = {
        {WorldMapScene::Screen::NewGame, 7, "Dressed1", {555, 300, 0}, {555, 300, 0}},
        {WorldMapScene::Screen::WorldMap, 7, "Dressed7", {0, 300, 0}, {0, 0, 0}},
        {WorldMapScene::Screen::WorldMap, 12, "Dressed12", {0, 300, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.material);
        world.clear();
        scene->clearScene();
        scene->destroyAllLights();
        gd->currentTurn = c.month;
        ASSERT_NE(world.build(scene, *gd, map, false, c.screen), nullptr);
        EXPECT_EQ(scene->getEntity("World_Map")->getSubEntity(0)->getMaterialName(), c.material);
        Ogre::SceneNode* node = scene->getSceneNode("MapLight");
        Ogre::Light* light = scene->getLight("MapLight");
        EXPECT_EQ(node->getAttachedObject(0), light);
        EXPECT_EQ(node->getParentSceneNode(), scene->getRootSceneNode());
        EXPECT_EQ(node->getPosition(), c.lightNode);
        EXPECT_EQ(light->getDerivedPosition(true), c.light);
    }
    EXPECT_EQ(mapview::mapMaterialName(map.MapChanges[1900], 3), "Dressed3");
    map.MapChanges[1900].turnBasedChange = false;
    EXPECT_EQ(mapview::mapMaterialName(map.MapChanges[1900], 3), "Dressed");
}

TEST_F(WorldMapSceneTest, APickFindsTheMarkerUnderTheRayAndNothingOnOpenMap) {
    for (auto screen : {WorldMapScene::Screen::NewGame, WorldMapScene::Screen::WorldMap}) {
        const bool newGame = screen == WorldMapScene::Screen::NewGame;
        SCOPED_TRACE(newGame ? "new game" : "world map");
        ASSERT_NE(world.build(scene, *gd, map, false, screen), nullptr);
        scene->getRootSceneNode()->_update(true, false);  // as a drawn frame leaves it
        world.renewPickQuery();  // as the new-game screen's left click does
        const Ogre::Vector3 one = at("1"), two = at("2");
        // A corner of the round marker's box lies outside the marker itself.
        const Ogre::Vector3 half = scene->getEntity("2")->getBoundingBox().getHalfSize() * 0.95f;
        struct Case {
            const char* what;
            Ogre::Ray ray;
            const char* city;
        };
        const Case cases[] = {
            {"on the marker", down(two.x, two.z), "2"},
            {"near its rim", down(two.x + 1.0f, two.z), "2"},
            // Only the new-game map takes a marker whose box alone the ray meets.
            {"in a corner of its box", down(two.x + half.x, two.z + half.z), newGame ? "2" : ""},
            {"between two markers, beyond both", down((one.x + two.x) / 2, one.z), ""},
            {"far out at sea", down(-300, 100), ""},
        };
        for (const Case& c : cases) EXPECT_EQ(world.pickCity(c.ray), c.city) << c.what;
        world.clear();
        scene->clearScene();
        scene->destroyAllCameras();
    }
}

// A map pack's scene that cannot be shown (missing, or without its camera) leaves the screen
// without a camera rather than ending it; a save whose city ids leave a gap has no marker for
// the missing id and the others still go over the map.
TEST_F(WorldMapSceneTest, AMapPackSceneItCannotShowGivesNoCameraAndAGapInTheIdsNoMarker) {
    const std::string folder = ::testing::TempDir() + "world-map-scene-pack";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/NoCamera.scene") << "<scene formatVersion=\"1.0\"><nodes/></scene>";
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    if (!groups.resourceLocationExists(folder, "MapFiles")) groups.addResourceLocation(folder, "FileSystem", "MapFiles");
    const struct {
        const char* what;
        const char* scene;
    } cases[] = {{"a scene the pack lacks", "NoSuchMap.scene"}, {"a scene without its camera", "NoCamera.scene"}};
    map.MapType = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        map.MapChanges[1900].text = c.scene;
        Ogre::Camera* camera = nullptr;
        EXPECT_NO_THROW(camera = world.build(scene, *gd, map, false));
        EXPECT_EQ(camera, nullptr);
        world.clear();
        scene->clearScene();
        scene->destroyAllCameras();
    }
    map.MapType = 0;
    map.MapChanges[1900].text = "BaseWhiteNoLighting";
    gd->exec("DELETE FROM CitiesInfo WHERE City_ID = 2");
    ASSERT_NO_THROW(world.build(scene, *gd, map, false));
    EXPECT_FALSE(scene->hasEntity("2"));
    for (const char* city : {"1", "3"}) EXPECT_EQ(scene->getEntity(city)->getRenderQueueGroup(), 100) << city;
}

// The new-game map names the city by the node the met entity hangs on, whether the ray meets
// the entity's triangles or only its box, and a mode recolours what the city's node carries;
// a click on open map that finds no marker near it picks nothing when the scene lacks a city's
// node (a gap in the ids) or the map plane itself (a map pack's own scene), and no click picks
// anything before the screen made its pick query.
TEST_F(WorldMapSceneTest, ANewGamePickNamesTheNodesCityAndSurvivesAMissingNodeOrMapPlane) {
    using Change = void (*)(GameData&, Ogre::SceneManager&);
    const Change modelOnTwo = [](GameData&, Ogre::SceneManager& sm) {
        Ogre::SceneNode* node = sm.getSceneNode("2");
        node->detachAllObjects();
        sm.destroyEntity("2");
        node->attachObject(sm.createEntity("Model of 2", kCityMarkerMesh));
    };
    enum class Where { OnCityTwo, InCityTwosBoxCorner, FarAtSea };
    const struct {
        const char* what;
        Change beforeBuild, afterBuild;
        Where where;
        bool query;
        const char* city;
        const char* onNodeTwo;  // the entity a mode recolours for city 2, none without its node
    } cases[] = {
        {"a model named otherwise on city 2's node", nullptr, modelOnTwo, Where::OnCityTwo, true, "2", "Model of 2"},
        {"that model's box met off its triangles", nullptr, modelOnTwo, Where::InCityTwosBoxCorner, true, "2",
         "Model of 2"},
        {"no map plane, a border piece under the click", nullptr,
         [](GameData&, Ogre::SceneManager& sm) {
             Ogre::SceneNode* plane = sm.getSceneNode("World_Map");
             plane->detachAllObjects();
             sm.destroyEntity("World_Map");
             Ogre::SceneNode* border = sm.getRootSceneNode()->createChildSceneNode("World_Map_Border", {-300, -397, 100});
             border->attachObject(sm.createEntity("World_Map_Border", kCityMarkerMesh));
         },
         Where::FarAtSea, true, "", "2"},
        {"no pick query made yet", nullptr, nullptr, Where::OnCityTwo, false, "", "2"},
        // Last: the city stays out of the save.
        {"no node for city 2", [](GameData& g, Ogre::SceneManager&) { g.exec("DELETE FROM CitiesInfo WHERE City_ID = 2"); },
         nullptr, Where::FarAtSea, true, "", nullptr},
    };
    std::vector<std::string> logged;
    LogSink previous = setLogSink([&](const std::string& m) { logged.push_back(m); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.beforeBuild) c.beforeBuild(*gd, *scene);
        ASSERT_NE(world.build(scene, *gd, map, false), nullptr);
        if (c.afterBuild) c.afterBuild(*gd, *scene);
        scene->getRootSceneNode()->_update(true, false);  // as a drawn frame leaves it
        if (c.query) world.renewPickQuery();
        Ogre::Ray ray = down(-300, 100);
        if (c.where == Where::OnCityTwo) ray = down(at("2").x, at("2").z);
        if (c.where == Where::InCityTwosBoxCorner) {
            // A corner of the round marker's box lies outside the marker itself.
            const Ogre::Vector3 half = scene->getEntity("Model of 2")->getBoundingBox().getHalfSize() * 0.95f;
            ray = down(at("2").x + half.x, at("2").z + half.z);
        }
        logged.clear();
        std::string city = "unset";
        EXPECT_NO_THROW(city = world.pickCity(ray));
        EXPECT_EQ(city, c.city);
        EXPECT_EQ(std::count(logged.begin(), logged.end(), "Cannot raycast without RaySceneQuery instance"),
                  c.query ? 0 : 1);
        EXPECT_EQ(world.setMarkerMaterial(2, "BaseWhiteNoLighting"), c.onNodeTwo != nullptr);
        if (c.onNodeTwo)
            EXPECT_EQ(scene->getEntity(c.onNodeTwo)->getSubEntity(0)->getMaterialName(), "BaseWhiteNoLighting");
        world.clear();
        scene->clearScene();
        scene->destroyAllCameras();
    }
    setLogSink(previous);
}

TEST_F(WorldMapSceneTest, TheCameraStepMovesTheWorldAndPushesItBackAtTheLimits) {
    ASSERT_NE(world.build(scene, *gd, map, false), nullptr);
    const Ogre::Vector3 S = world.mapSize();
    const Ogre::Vector3 start = at("World_Map"), marker = at("2");

    world.moveVector = Ogre::Vector3(1, 0, 2);
    world.moveWorld();
    EXPECT_EQ(at("World_Map"), start + Ogre::Vector3(1, 0, 2));
    EXPECT_EQ(at("2"), marker + Ogre::Vector3(1, 0, 2)) << "the markers move with the map";
    EXPECT_EQ(world.moveVector, Ogre::Vector3(1, 0, 2)) << "a free move keeps going";

    // Zoomed in closer than 5 % of the map's width: one push down, then all stops.
    for (Ogre::Node* n : scene->getRootSceneNode()->getChildren()) n->translate(0, 660, 0);
    const Ogre::Vector3 close = at("World_Map");
    world.moveVector = Ogre::Vector3(0, 0.005f * S.z, 0);
    world.moveWorld();
    EXPECT_FLOAT_EQ(at("World_Map").y, close.y - 0.001f * S.z);
    EXPECT_EQ(world.moveVector, Ogre::Vector3::ZERO);
}

// The world map holds the camera between 50 units and one map width above the map, one
// unit a frame; the new-game map's limits above scale with the map.
TEST_F(WorldMapSceneTest, TheWorldMapsHeightLimitsStepOneUnitAFrame) {
    Ogre::Camera* camera = world.build(scene, *gd, map, false, WorldMapScene::Screen::WorldMap);
    ASSERT_NE(camera, nullptr);
    const Ogre::Vector3 S = world.mapSize();
    ASSERT_FLOAT_EQ(S.x, 1000);
    const struct {
        const char* where;
        float above;  // the camera's height over the map node
        float step;   // the map's move that frame
    } cases[] = {{"too close", 40, -1}, {"higher than the map is wide", 1010, 1}, {"within", 600, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const float shift = camera->getDerivedPosition().y - at("World_Map").y - c.above;
        for (Ogre::Node* n : scene->getRootSceneNode()->getChildren()) n->translate(0, shift, 0);
        const float y = at("World_Map").y;
        world.moveVector = Ogre::Vector3::ZERO;
        for (int frame = 1; frame <= 2; ++frame) {
            world.moveWorld();
            EXPECT_FLOAT_EQ(at("World_Map").y, y + frame * c.step) << "frame " << frame;
        }
        EXPECT_EQ(world.moveVector, Ogre::Vector3::ZERO);
    }
}

// The scene file's camera names no clipping; at the closest height the limits let it come
// (5 % of the map's width, 50 units here) the map must still lie beyond its near plane, or
// zooming in makes the map vanish.
TEST_F(WorldMapSceneTest, TheMapStaysInViewAtTheClosestHeightTheLimitsAllow) {
    for (auto screen : {WorldMapScene::Screen::NewGame, WorldMapScene::Screen::WorldMap}) {
        SCOPED_TRACE(screen == WorldMapScene::Screen::NewGame ? "new game" : "world map");
        Ogre::Camera* camera = world.build(scene, *gd, map, false, screen);
        ASSERT_NE(camera, nullptr);
        const float closest = 0.05f * world.mapSize().x;
        ASSERT_FLOAT_EQ(closest, 50);
        // The view's own near plane: the camera answers its culling frustum's when asked plainly.
        EXPECT_LT(camera->Ogre::Frustum::getNearClipDistance(), closest);
        world.clear();
        scene->clearScene();
        scene->destroyAllCameras();
    }
}

TEST_F(WorldMapSceneTest, OnAWrappingMapPanningPastTheWestEdgeShiftsTheWorldOneMapWidth) {
    map.EnableEdgeWarp = true;
    ASSERT_NE(world.build(scene, *gd, map, false), nullptr);
    for (Ogre::Node* n : scene->getRootSceneNode()->getChildren()) n->translate(600, 0, 0);
    const Ogre::Vector3 marker = at("3");
    world.moveVector = Ogre::Vector3(5, 0, 0);
    world.moveWorld();
    EXPECT_FLOAT_EQ(at("World_Map").x, 600 - 1000);
    EXPECT_FLOAT_EQ(at("3").x, marker.x - 1000) << "the wrap moves by the map width only";
}

// The world map's dragged box: a line strip of the material "SelectionBox" (made when no
// content gives it) in the overlay group on the root's child "SelectionBox", hidden until a
// drag; the world moves and wraps under it, the box stays where it is drawn.
TEST_F(WorldMapSceneTest, TheDraggedBoxIsDrawnOverTheViewAndStaysPutAsTheWorldMoves) {
    map.EnableEdgeWarp = true;
    ASSERT_NE(world.build(scene, *gd, map, false, WorldMapScene::Screen::WorldMap), nullptr);
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName("SelectionBox", Ogre::RGN_AUTODETECT);
    ASSERT_TRUE(material);
    const Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    EXPECT_TRUE(pass->getLightingEnabled());
    EXPECT_EQ(pass->getDiffuse(), Ogre::ColourValue(0.95f, 0.2f, 1.0f, 0.0f));
    EXPECT_EQ(pass->getAmbient(), Ogre::ColourValue(0.95f, 0.2f, 1.0f));
    EXPECT_EQ(pass->getSelfIllumination(), Ogre::ColourValue(0.95f, 0.2f, 1.0f));
    ASSERT_TRUE(scene->hasSceneNode("SelectionBox"));
    Ogre::SceneNode* node = scene->getSceneNode("SelectionBox");
    ASSERT_EQ(node->numAttachedObjects(), 1u);
    Ogre::MovableObject* box = node->getAttachedObject(0);
    EXPECT_EQ(box->getRenderQueueGroup(), 100);
    EXPECT_FALSE(box->getVisible());
    world.showSelectionBox(0.25f, 0.25f, 0.75f, 0.5f);
    EXPECT_TRUE(box->getVisible());
    // The wrap moves every other node a map width, the box not.
    for (Ogre::Node* n : scene->getRootSceneNode()->getChildren()) n->translate(600, 0, 0);
    node->setPosition(Ogre::Vector3::ZERO);
    world.moveWorld();
    EXPECT_FLOAT_EQ(at("World_Map").x, 600 - 1000);
    EXPECT_EQ(at("SelectionBox"), Ogre::Vector3::ZERO);
    world.hideSelectionBox();
    EXPECT_FALSE(box->getVisible());
    // A visit after this one makes its own box.
    world.clear();
    EXPECT_FALSE(scene->hasSceneNode("SelectionBox"));
}

TEST_F(WorldMapSceneTest, AZoomStepMovesTheWorldThirtyUnitsAndStops) {
    ASSERT_NE(world.build(scene, *gd, map, false), nullptr);
    const float y = at("World_Map").y;
    world.zoomStep(true);
    EXPECT_FLOAT_EQ(at("World_Map").y, y + 30);
    world.zoomStep(false);
    EXPECT_FLOAT_EQ(at("World_Map").y, y);
    EXPECT_EQ(world.moveVector, Ogre::Vector3::ZERO);
}

// A city picked for a custom district: its marker is hidden behind a pink copy on its node,
// whose bounding box shows; unpicked, the copy goes and the marker is back. A box dragged over
// the map meets what is visible of each city (the marker, or the copy of a picked one) and the
// map beneath, and a pick through the copy still names the city.
TEST_F(WorldMapSceneTest, APickedCityShowsAPinkCopyThatTheDragBoxMeetsInsteadOfItsMarker) {
    if (!Ogre::MaterialManager::getSingleton().resourceExists("map_pink_city", "MapFiles"))
        Ogre::MaterialManager::getSingleton().create("map_pink_city", "MapFiles");
    Ogre::Camera* camera = world.build(scene, *gd, map, false, WorldMapScene::Screen::WorldMap);
    ASSERT_NE(camera, nullptr);
    scene->getRootSceneNode()->_update(true, false);
    // Where city 2 lies on the viewport; the tiny world's cities stand a few thousandths of
    // the viewport apart, so the box around it is smaller still.
    const Ogre::Vector3 p = camera->getProjectionMatrix() * camera->getViewMatrix(true) * at("2");
    const float x = (p.x + 1) / 2, y = (1 - p.y) / 2;
    ASSERT_TRUE(x > 0.05f && x < 0.95f && y > 0.05f && y < 0.95f) << x << ", " << y;
    auto boxOverTwo = [&] {
        std::vector<std::string> nodes = world.visibleInBox(x - 0.0008f, y - 0.0008f, x + 0.0008f, y + 0.0008f);
        std::sort(nodes.begin(), nodes.end());
        return nodes;
    };
    EXPECT_EQ(boxOverTwo(), (std::vector<std::string>{"2", "World_Map"}));

    ASSERT_TRUE(world.showMarkerPicked(2, true));
    Ogre::SceneNode* node = scene->getSceneNode("2");
    ASSERT_TRUE(scene->hasEntity("s2"));
    Ogre::Entity* copy = scene->getEntity("s2");
    EXPECT_EQ(copy->getParentSceneNode(), node);
    EXPECT_TRUE(copy->isVisible());
    EXPECT_EQ(copy->getSubEntity(0)->getMaterialName(), "map_pink_city");
    EXPECT_FALSE(scene->getEntity("2")->isVisible());
    EXPECT_TRUE(node->getShowBoundingBox());
    EXPECT_EQ(boxOverTwo(), (std::vector<std::string>{"2", "World_Map"})) << "the copy, not the hidden marker";
    EXPECT_EQ(world.pickCity(down(at("2").x, at("2").z)), "2");
    ASSERT_TRUE(world.showMarkerPicked(2, true)) << "picked again: the same copy";
    EXPECT_EQ(node->numAttachedObjects(), 2u);

    ASSERT_TRUE(world.showMarkerPicked(2, false));
    EXPECT_FALSE(scene->hasEntity("s2"));
    EXPECT_TRUE(scene->getEntity("2")->isVisible());
    EXPECT_FALSE(node->getShowBoundingBox());
    EXPECT_EQ(node->numAttachedObjects(), 1u);
    EXPECT_FALSE(world.showMarkerPicked(9, true)) << "no such city";
}

// Counts the ray queries the world holds: each one counts itself while it lives.
class CountingSceneManager : public Ogre::DefaultSceneManager {
public:
    CountingSceneManager() : Ogre::DefaultSceneManager("counting") {}
    Ogre::RaySceneQuery* createRayQuery(const Ogre::Ray& ray, Ogre::uint32 mask) override {
        auto* query = new Counted(this, alive);
        query->setRay(ray);
        query->setQueryMask(mask);
        ++made;
        return query;
    }
    int made = 0, alive = 0;

private:
    class Counted : public Ogre::DefaultRaySceneQuery {
    public:
        Counted(Ogre::SceneManager* creator, int& alive) : Ogre::DefaultRaySceneQuery(creator), alive_(alive) { ++alive_; }
        ~Counted() override { --alive_; }

    private:
        int& alive_;
    };
};

TEST_F(WorldMapSceneTest, EveryVisitReleasesItsPickQueryAndItsCullingFrustum) {
    CountingSceneManager counting;
    for (int visit = 0; visit < 2; ++visit) {
        Ogre::Camera* camera = world.build(&counting, *gd, map, false);
        ASSERT_NE(camera, nullptr);
        EXPECT_NE(camera->getCullingFrustum(), nullptr);
        counting.getRootSceneNode()->_update(true, false);
        for (const Ogre::Ray& ray : {down(0, 0), down(1, 1)}) {
            world.renewPickQuery();  // as each left click does
            world.pickCity(ray);
        }
        world.clear();
        EXPECT_EQ(camera->getCullingFrustum(), nullptr) << "the frustum goes with the visit";
        EXPECT_EQ(counting.alive, 0) << "visit " << visit;
        counting.clearScene();
        counting.destroyAllCameras();
    }
    EXPECT_EQ(counting.made, 4);
}

TEST_F(WorldMapSceneTest, PanningStopsWhereTheViewsEdgeMeetsTheMapsEdge) {
    ASSERT_NE(world.build(scene, *gd, map, false), nullptr);
    Ogre::Camera* camera = scene->getCamera("Camera");
    const Ogre::Vector3 S = world.mapSize();
    struct Case {
        const char* way;
        Ogre::Vector3 step;  // the world's move: the view goes the other way
    } cases[] = {{"north", {0, 0, 5}}, {"south", {0, 0, -5}}, {"west", {5, 0, 0}}, {"east", {-5, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        const Ogre::Vector3 start = at("World_Map");
        int steps = 0;
        world.moveVector = c.step;
        while (world.moveVector != Ogre::Vector3::ZERO && steps++ < 2000) world.moveWorld();
        ASSERT_LT(steps, 2000) << "never stopped";
        const Ogre::Vector3 M = at("World_Map"), C = camera->getDerivedPosition();
        const float halfH = (C.y - M.y) * std::tan(camera->getFOVy().valueRadians() / 2);
        const float halfW = halfH * camera->getAspectRatio();
        // Seen from 690 above, the view (about 572 deep) is deeper than the map (500): it stays
        // within 5 % of the map's depth of the middle; across, its edge stops at the map's
        // edge, one pan step (5) at most beyond it.
        EXPECT_LE(std::abs(C.z - M.z), 0.05f * S.z + 5.001f);
        if (c.step.x != 0) {
            ASSERT_LT(halfW, S.x / 2);
            EXPECT_LE(std::abs(C.x - M.x), S.x / 2 - halfW + 5.001f);
            EXPECT_GE(std::abs(C.x - M.x), S.x / 2 - halfW - 5.001f) << "the view reaches the map's edge";
        }
        for (Ogre::Node* n : scene->getRootSceneNode()->getChildren()) n->translate(start - M);
    }
}
