// The body in the design room on a generated body (the 1970s saloon, 195 by 72 by 54
// inches at 2.5 units to the inch): polygon casts, shapes and measurement, accessories,
// decals, and the body as a record and as rows.
#include <gtest/gtest.h>

#include <OgreAnimation.h>
#include <OgreAnimationTrack.h>
#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreKeyFrame.h>
#include <OgreMeshManager.h>
#include <OgrePose.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

#include <cmath>
#include <cstdint>

#include "gui/Fonts.h"
#include "gui/ListItem.h"
#include "gui/List.h"
#include "gui/ComboBox.h"
#include "gui/CheckBox.h"
#include "gui/Root.h"
#include "gui/Sheet.h"
#include "gui/testing/SheetLookupGuard.h"
#include "screens/bodydesign/BodyDesigner.h"
#include "screens/bodydesign/tests/BodySceneFixture.h"

using body::BodyScene;

namespace {

const char* const kSaloon = "body_sedan_mk3.mesh";
const Ogre::Ray kDownOnTheRoof(Ogre::Vector3(0, 1000, 0), Ogre::Vector3::NEGATIVE_UNIT_Y);
// Level with the saloon's doors, at its right side, looking across it.
const Ogre::Ray kAtTheDoor(Ogre::Vector3(1000, 60, 0), Ogre::Vector3::NEGATIVE_UNIT_X);

Ogre::Entity* entityOf(Ogre::SceneNode* node) { return static_cast<Ogre::Entity*>(node->getAttachedObject(0)); }

// A mod's piece of two sub-meshes (one triangle each) whose poses are its own per sub-mesh:
// "Front_Hood_Length" on the first, "Cabin_Roof_Height" on the second alone, then the first
// pose's copy on the second, each name with an animation one long.
void makeTwoPartMesh(const std::string& name) {
    auto& meshes = Ogre::MeshManager::getSingleton();
    if (meshes.resourceExists(name, "General")) return;
    Ogre::MeshPtr mesh = meshes.createManual(name, "General");
    auto& buffers = Ogre::HardwareBufferManager::getSingleton();
    for (int part = 0; part < 2; ++part) {
        Ogre::SubMesh* sub = mesh->createSubMesh(part == 0 ? "Body" : "Glass");
        sub->useSharedVertices = false;
        sub->vertexData = new Ogre::VertexData();
        sub->vertexData->vertexCount = 3;
        sub->vertexData->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
        Ogre::HardwareVertexBufferSharedPtr vertices =
            buffers.createVertexBuffer(3 * sizeof(float), 3, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
        const float corners[] = {0, 0, 10.0f * part, 10, 0, 10.0f * part, 0, 10, 10.0f * part};
        vertices->writeData(0, sizeof corners, corners, true);
        sub->vertexData->vertexBufferBinding->setBinding(0, vertices);
        sub->indexData->indexCount = 3;
        sub->indexData->indexBuffer = buffers.createIndexBuffer(Ogre::HardwareIndexBuffer::IT_16BIT, 3,
                                                                Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
        const std::uint16_t triangle[] = {0, 1, 2};
        sub->indexData->indexBuffer->writeData(0, sizeof triangle, triangle, true);
    }
    const std::pair<const char*, unsigned short> poses[] = {
        {"Front_Hood_Length", 1}, {"Cabin_Roof_Height", 2}, {"Front_Hood_Length", 2}};
    for (const auto& [poseName, target] : poses) {
        Ogre::Pose* pose = mesh->createPose(target, poseName);
        pose->addVertex(0, Ogre::Vector3(0, 5, 0));
        const auto index = static_cast<unsigned short>(mesh->getPoseList().size() - 1);
        Ogre::Animation* animation =
            mesh->hasAnimation(poseName) ? mesh->getAnimation(poseName) : mesh->createAnimation(poseName, 1);
        Ogre::VertexAnimationTrack* track = animation->createVertexTrack(target, Ogre::VAT_POSE);
        track->createVertexPoseKeyFrame(0);
        track->createVertexPoseKeyFrame(1)->addPoseReference(index, 1);
    }
    mesh->_setBounds(Ogre::AxisAlignedBox(0, 0, 0, 10, 10, 10));
    mesh->load();
}

// The stand-alone designer's side of the designer over its shipped sheet, with a catalogue
// section the test writes.
class CatalogueHost : public body::BodyDesignHost {
public:
    bool studio() const override { return inStudio; }
    std::string word(int) override { return std::string(); }
    std::string fontName(int, int size, bool) override { return "Sans." + std::to_string(size); }
    void fitText(gui::Widget*) override {}
    void playSound(const std::string&) override {}
    float guiScale() override { return 1; }
    std::string userFolder() override { return "./"; }
    bool customLayout() override { return false; }
    Ogre::Ray cameraRay(float, float) override { return ray; }
    float cameraX() override { return 0; }
    std::vector<std::string> accessorySections() override { return {"Mirrors"}; }
    std::vector<std::string> accessoryItems(const std::string&) override { return items; }
    std::string accessoryImage(const std::string&) override { return std::string(); }
    std::string accessoryMesh(const std::string&) override { return "acc_side_mirror.mesh"; }
    bool sectionAutoMirror(const std::string&) override { return false; }
    bool meshAutoPaint(const std::string&) override { return false; }
    void decalInfo(const std::string&, std::string&, int&, int&) override {}
    body::Paints paints() override { return {}; }
    void setPaint(int, const std::string&) override {}
    std::optional<body::BodySize> measure(const body::Extents&) override { return std::nullopt; }
    int aeroYear() override { return 1950; }
    bool yearFactorsFrozen() override { return false; }

    std::vector<std::string> items;
    Ogre::Ray ray;  // the camera's ray through the cursor, wherever it is
    bool inStudio = false;
};

// A shipped sheet ("StandAloneDesignerState" or "RnDState"), its fonts loaded.
std::unique_ptr<gui::Sheet> shippedSheet(const std::string& name = "StandAloneDesignerState") {
    const char* bin = std::getenv("VT_BIN_DIR");
    const std::string media = std::string(bin ? bin : VT_BIN_DIR_PATH) + "/media/";
    gui::Root::getSingleton().getFonts().loadCatalogue(media + "fonts/Fonts.xml", gui::Fonts::systemFontFolders());
    return gui::Sheet::loadFromFile(media + "GuiSheets/" + name + ".sheet");
}

}  // namespace

// The roof's middle line stands at the saloon's full height, 54 inches: 135 units; the
// roof shape pose raises it by a fifth of that at full weight, and the cast sees it, also
// on a body built without asking for software animation (the stand-alone designer's).
TEST_F(BodySceneTest, RayCastsHitTheTriangleUnderAKnownRay) {
    ASSERT_TRUE(scene->buildBody(kSaloon, {}, false));
    scene->replaceRayQuery();
    BodyScene::setPoseFraction(scene->bodyEntity(), "Cabin_Roof_Height", 1);
    ASSERT_TRUE(scene->raycastBody(kDownOnTheRoof));
    EXPECT_NEAR(scene->lastHitPoint.y, 162.0f, 0.05f);
    ASSERT_TRUE(scene->buildBody(kSaloon, {}, true));
    scene->replaceRayQuery();
    ASSERT_TRUE(scene->raycastCar(kDownOnTheRoof));
    EXPECT_NEAR(scene->lastHitPoint.y, 135.0f, 0.05f);
    EXPECT_NEAR(scene->lastHitPoint.x, 0.0f, 1e-3f);
    BodyScene::setPoseFraction(scene->bodyEntity(), "Cabin_Roof_Height", 1);
    ASSERT_TRUE(scene->raycastBody(kDownOnTheRoof));
    EXPECT_NEAR(scene->lastHitPoint.y, 162.0f, 0.05f);
    // Beside the car: the point stays, the Error sound plays; the body probe is silent.
    const Ogre::Vector3 kept = scene->lastHitPoint;
    const Ogre::Ray beside(Ogre::Vector3(0, 1000, 900), Ogre::Vector3::NEGATIVE_UNIT_Y);
    EXPECT_FALSE(scene->raycastCar(beside));
    EXPECT_EQ(scene->lastHitPoint, kept);
    EXPECT_EQ(sounds, std::vector<std::string>{"Error"});
    EXPECT_FALSE(scene->raycastBody(beside));
    EXPECT_EQ(sounds.size(), 1u);
}

// The paint pick's two misses: a ray through a piece's box beside its triangle lets go of
// the last pick, a ray under which nothing lies keeps it; both play Error. The mod piece
// stands high above the body, its triangles the corners (0,0), (10,0), (0,10) facing +Z.
TEST_F(BodySceneTest, APaintPickThatMissesLetsGoOfTheLastPickOnlyWhenSomethingLayUnderTheRay) {
    makeTwoPartMesh("acc_mod_scoop.mesh");
    ASSERT_TRUE(scene->buildBody(kSaloon, {}, true));
    scene->replaceRayQuery();
    Ogre::SceneNode* node = scene->createPieceNode();
    Ogre::Entity* piece = scene->createPieceEntity("acc_mod_scoop.mesh", false);
    ASSERT_TRUE(piece);
    node->attachObject(piece);
    node->setPosition(0, 500, 0);
    const Ogre::Vector3 towardsTheBack = Ogre::Vector3::NEGATIVE_UNIT_Z;
    const struct {
        const char* what;
        Ogre::Ray ray;
        Ogre::Entity* before;
        bool hit;
        Ogre::Entity* after;
        std::vector<std::string> sounds;
    } cases[] = {
        {"onto the triangle", Ogre::Ray(Ogre::Vector3(2, 502, 1000), towardsTheBack), nullptr, true, piece, {}},
        {"through the box beside the triangles", Ogre::Ray(Ogre::Vector3(9, 509, 1000), towardsTheBack), piece,
         false, nullptr, {"Error"}},
        {"where nothing lies", Ogre::Ray(Ogre::Vector3(300, 502, 1000), towardsTheBack), piece, false, piece,
         {"Error"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sounds.clear();
        scene->pickedEntity = c.before;
        EXPECT_EQ(scene->pickEntity(c.ray), c.hit);
        EXPECT_EQ(scene->pickedEntity, c.after);
        EXPECT_EQ(sounds, c.sounds);
    }
}

// Length at half weight adds half the body's length (487.5 units) behind the front
// axle: 97.5 inches measured; width at full weight a quarter of its width: 15 inches.
TEST_F(BodySceneTest, ShapeSlidersMoveTheMeasuredLengthAndWidthByThePosesFigures) {
    ASSERT_TRUE(scene->buildBody(kSaloon, {}, true));
    Ogre::Entity* car = scene->bodyEntity();
    const body::BodySize plain = body::plainMeasure(scene->sample(car));
    EXPECT_NEAR(plain.length, 198.0f, 0.5f);  // 195 inches and the bumpers' 1.5 at either end
    EXPECT_NEAR(plain.width, 60.0f, 0.5f);  // 72 inches at 3 units to the measured inch
    BodyScene::setPoseFraction(car, "Entire Body_Complete_Length", 0.5f);
    BodyScene::setPoseFraction(car, "Entire Body_Complete_Width", 1);
    const body::BodySize bent = body::plainMeasure(scene->sample(car));
    EXPECT_NEAR(bent.length - plain.length, 97.5f, 0.1f);
    EXPECT_NEAR(bent.width - plain.width, 15.0f, 0.1f);
    EXPECT_NEAR(bent.height, plain.height, 1e-3f);
    EXPECT_FLOAT_EQ(BodyScene::poseFraction(car, "Entire Body_Complete_Length"), 0.5f);
}

TEST_F(BodySceneTest, AnAccessoryIsPlacedTurnedMirroredAndRemoved) {
    ASSERT_TRUE(scene->buildBody(kSaloon, {}, true));
    scene->replaceRayQuery();
    scene->selectedNode = scene->createPieceNode();
    scene->selectedEntity = scene->createPieceEntity("acc_side_mirror.mesh", false);
    ASSERT_TRUE(scene->selectedEntity);
    scene->selectedNode->attachObject(scene->selectedEntity);
    ASSERT_TRUE(scene->raycastCarIgnoringSelection(kAtTheDoor));
    ASSERT_TRUE(scene->placeSelected(scene->lastHitPoint, {}));
    const Ogre::Vector3 at = scene->selectedNode->getPosition();
    EXPECT_NEAR(at.x, 90.0f, 0.5f);  // the saloon's side, 36 inches out
    scene->turnSelected(Ogre::Vector3::UNIT_Y, 2.5f);
    scene->lastPlacedNode = scene->selectedNode;
    ASSERT_EQ(scene->mirrorSelected(true, false), BodyScene::MirrorResult::Made);
    const std::string twinName = scene->mirrorTwins.at(scene->selectedNode->getName());
    Ogre::SceneNode* twin = scene->node(twinName);
    EXPECT_EQ(twin->getPosition(), Ogre::Vector3(-at.x, at.y, at.z));
    EXPECT_EQ(entityOf(twin)->getMesh()->getName(), "flip_acc_side_mirror.mesh");
    EXPECT_TRUE(twin->getOrientation().equals(scene->selectedNode->getOrientation().Inverse(), Ogre::Degree(0.2f)));
    // A second mirror is refused; a turn turns the twin the other way; a move moves it.
    EXPECT_EQ(scene->mirrorSelected(true, false), BodyScene::MirrorResult::Refused);
    scene->turnSelected(Ogre::Vector3::UNIT_Y, -2.5f);
    EXPECT_TRUE(scene->selectedNode->getOrientation().equals(Ogre::Quaternion::IDENTITY, Ogre::Degree(0.2f)));
    EXPECT_TRUE(twin->getOrientation().equals(Ogre::Quaternion::IDENTITY, Ogre::Degree(0.2f)));
    scene->moveSelected(scene->lastHitPoint + Ogre::Vector3(0, 10, 5), body::AxisLocks{false, true, false});
    EXPECT_EQ(scene->selectedNode->getPosition(), at + Ogre::Vector3(0, 0, 5));
    EXPECT_EQ(twin->getPosition(), Ogre::Vector3(-at.x, at.y, at.z + 5));
    scene->deleteLastPlaced();
    EXPECT_EQ(scene->base()->numChildren(), 0u);
    EXPECT_TRUE(scene->mirrorTwins.empty());
    EXPECT_EQ(scene->selectedNode, nullptr);
}

// Deleting either piece of a pair takes both off the body, and a move afterwards passes
// over the name the pair leaves in the other map.
TEST_F(BodySceneTest, DeletingEitherPieceOfAPairRemovesBoth) {
    ASSERT_TRUE(scene->buildBody(kSaloon, {}, true));
    for (const bool twinDeleted : {false, true}) {
        SCOPED_TRACE(twinDeleted ? "the twin deleted" : "the source deleted");
        scene->selectedNode = scene->createPieceNode();
        scene->selectedEntity = scene->createPieceEntity("acc_side_mirror.mesh", false);
        ASSERT_TRUE(scene->selectedEntity);
        scene->selectedNode->attachObject(scene->selectedEntity);
        scene->selectedNode->setPosition(90, 60, 0);
        ASSERT_EQ(scene->mirrorSelected(false, false), BodyScene::MirrorResult::Made);
        const std::string source = scene->selectedNode->getName();
        const std::string twin = scene->partnerOf(source);
        scene->lastPlacedNode = scene->node(twinDeleted ? twin : source);
        scene->deleteLastPlaced();
        EXPECT_FALSE(scene->hasNode(source));
        EXPECT_FALSE(scene->hasNode(twin));
        EXPECT_EQ(scene->base()->numChildren(), 0u);
        EXPECT_EQ(scene->lastPlacedNode, nullptr);
        // A new piece moves alone.
        scene->selectedNode = scene->createPieceNode();
        scene->moveSelected(Ogre::Vector3(10, 20, 30), {});
        EXPECT_EQ(scene->selectedNode->getPosition(), Ogre::Vector3(10, 20, 30));
        EXPECT_EQ(scene->base()->numChildren(), 1u);
        scene->destroyNodeTree(scene->selectedNode->getName());
    }
}

// A name the draw gives that a node already has is drawn again (the engine refuses a second
// node of one name), and a piece that goes lets go of the selection that held it (a shape
// slider's move takes every piece off the body, and Delete or Clone would act on the freed node).
TEST_F(BodySceneTest, PiecesTakeFreeNamesAndTheSelectionLetsGoOfAPieceThatGoes) {
    std::vector<unsigned> draws = {7, 7, 7, 8};
    auto scene2 = std::make_unique<body::BodyScene>(
        sceneManager, [] { return std::string("Piece"); },
        [&draws] {
            const unsigned n = draws.front();
            if (draws.size() > 1) draws.erase(draws.begin());
            return n;
        },
        true);
    ASSERT_TRUE(scene2->buildBody(kSaloon, {}, true));
    Ogre::SceneNode* first = scene2->createPieceNode();
    Ogre::SceneNode* second = nullptr;
    ASSERT_NO_THROW(second = scene2->createPieceNode());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getName(), "Piece7");
    EXPECT_EQ(second->getName(), "Piece8");
    Ogre::Entity* lamp = scene2->createPieceEntity("acc_fog_lamp.mesh", false);
    ASSERT_TRUE(lamp);
    second->attachObject(lamp);
    scene2->selectedNode = scene2->lastPlacedNode = second;
    scene2->selectedEntity = lamp;
    scene2->destroyNodeTree(second->getName());
    EXPECT_EQ(scene2->selectedNode, nullptr);
    EXPECT_EQ(scene2->lastPlacedNode, nullptr);
    EXPECT_EQ(scene2->selectedEntity, nullptr);
    // Delete and Clone then find nothing to act on.
    scene2->deleteLastPlaced();
    EXPECT_EQ(scene2->cloneLastPlaced(), nullptr);
    EXPECT_EQ(scene2->base()->numChildren(), 1u);
    scene2->removeBody();
}

// A decal lies on the door; flipped, it is the mirror material at the negated angle; a
// re-projection off the body keeps the old decal and leaves no empty node.
TEST_F(BodySceneTest, ADecalIsProjectedFlippedAndKeptWhenNothingLiesUnderItsNewPlace) {
    ASSERT_TRUE(scene->buildBody(kSaloon, {}, true));
    scene->replaceRayQuery();
    ASSERT_TRUE(scene->raycastCar(kAtTheDoor));
    // The names the next draws give are taken already: the engine refuses a second mesh of
    // a name, so the decal's mesh takes another.
    auto& meshes = Ogre::MeshManager::getSingleton();
    for (unsigned n = names + 1; n <= names + 4; ++n)
        if (!meshes.resourceExists("Decal_" + std::to_string(n), body::BodyScene::kDecalGroup))
            meshes.createManual("Decal_" + std::to_string(n), body::BodyScene::kDecalGroup);
    Ogre::SceneNode* first = scene->projectDecal(40, 20, "decal_flames", 30, Ogre::Vector3::UNIT_X, scene->lastHitPoint);
    ASSERT_TRUE(first);
    EXPECT_EQ(scene->selectedNode, first);
    EXPECT_TRUE(BodyScene::isDecal(scene->selectedEntity));
    EXPECT_EQ(scene->projectionOf(first->getName())->width, 40.0f);
    const std::string firstName = first->getName();  // the node goes with the re-projection
    ASSERT_TRUE(scene->reprojectSelectedDecal(40, 20, "flip_decal_flames", -30, Ogre::Vector3::UNIT_X,
                                              scene->lastHitPoint, true));
    EXPECT_FALSE(scene->hasNode(firstName));
    EXPECT_EQ(scene->selectedEntity->getSubEntity(0)->getMaterialName(), "flip_decal_flames");
    EXPECT_EQ(scene->projectionOf(scene->selectedNode->getName())->angle, -30.0f);
    Ogre::SceneNode* kept = scene->selectedNode;
    EXPECT_FALSE(scene->reprojectSelectedDecal(40, 20, "decal_flames", 0, Ogre::Vector3::UNIT_Z,
                                               Ogre::Vector3(0, 900, 0), true));
    EXPECT_EQ(scene->selectedNode, kept);
    EXPECT_EQ(scene->base()->numChildren(), 1u);
    // A twin on the other door; a twin whose mirror point is off the body leaves nothing.
    scene->lastHitPoint = Ogre::Vector3(90, 60, 0);
    EXPECT_EQ(scene->mirrorSelected(false, true), BodyScene::MirrorResult::Made);
    EXPECT_EQ(scene->base()->numChildren(), 2u);
    const auto* twin = scene->projectionOf(scene->mirrorTwins.begin()->second);
    EXPECT_EQ(twin->axis, Ogre::Vector3::NEGATIVE_UNIT_X);
    EXPECT_EQ(twin->position.x, -90.0f);
}

// Written as a record and as rows, and built again from each: the same body, its pose,
// accessory and decal (a negated axis included), named anew.
TEST_F(BodySceneTest, ABodyIsBuiltAgainEqualFromItsRecordAndItsRows) {
    ASSERT_TRUE(scene->buildBody(kSaloon, {"CarBase_Red", "", "", ""}, true));
    BodyScene::setPoseFraction(scene->bodyEntity(), "Front_Hood_Length", 0.5f);
    scene->replaceRayQuery();
    scene->selectedNode = scene->createPieceNode();
    Ogre::Entity* lamp = scene->createPieceEntity("acc_fog_lamp.mesh", false);
    scene->selectedNode->attachObject(lamp);
    scene->selectedNode->setPosition(20, 30, -240);
    scene->selectedNode->yaw(Ogre::Degree(10));
    ASSERT_TRUE(scene->raycastCar(kAtTheDoor));
    ASSERT_TRUE(scene->projectDecal(30, 30, "decal_white_star", 12, Ogre::Vector3::NEGATIVE_UNIT_X, scene->lastHitPoint));
    const body::SavedBody saved = scene->record(body::NumberForm::Stream);
    EXPECT_EQ(saved.pieces.size(), 2u);
    const std::string text = body::savedBodyText(saved);
    ASSERT_TRUE(scene->load(saved, true, false));
    EXPECT_EQ(body::savedBodyText(scene->record(body::NumberForm::Stream)), text);
    const std::vector<BodyScene::Row> rows = scene->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].mesh, "DECAL");
    EXPECT_EQ(rows[2].orientation.x, -2.0f);
    ASSERT_TRUE(scene->loadRows(rows));
    const std::vector<BodyScene::Row> again = scene->rows();
    ASSERT_EQ(again.size(), 3u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(again[i].mesh, rows[i].mesh);
        EXPECT_EQ(again[i].material, rows[i].material);
        EXPECT_TRUE(again[i].position.positionEquals(rows[i].position, 1e-3f)) << i;
        EXPECT_EQ(again[i].animationWeights, rows[i].animationWeights);
    }
    EXPECT_EQ(BodyScene::materials(scene->bodyEntity()).front(), (std::pair<std::string, std::string>{"Body", "CarBase_Red"}));
}

// Names the content lacks: a missing body mesh keeps the body there was; a missing
// accessory mesh, pose or material is left out of a loaded body.
TEST_F(BodySceneTest, WhatTheContentLacksIsLeftOutAndNothingIsLost) {
    ASSERT_TRUE(scene->buildBody(kSaloon, {}, true));
    EXPECT_FALSE(scene->buildBody("no_such_body.mesh", {}, true));
    ASSERT_TRUE(scene->hasBody());
    EXPECT_EQ(scene->bodyEntity()->getMesh()->getName(), kSaloon);
    body::SavedBody saved = scene->record(body::NumberForm::Fixed);
    saved.body.materials = "Body=No_Such_Paint";
    saved.body.poses = "No_Such_Pose@1;Rear_Deck_Height@0.25;";
    body::SavedBody::Piece gone;
    gone.part.mesh = "acc_no_such_thing.mesh";
    saved.pieces.push_back(gone);
    ASSERT_TRUE(scene->load(saved, true, false));
    EXPECT_EQ(scene->base()->numChildren(), 0u);
    EXPECT_EQ(scene->bodyEntity()->getSubEntity(0)->getMaterialName(), "CarBase_White1");
    EXPECT_FLOAT_EQ(BodyScene::poseFraction(scene->bodyEntity(), "Rear_Deck_Height"), 0.25f);
    // A body the content lacks, from a file or from rows, keeps the body in the room.
    saved.body.mesh = "no_such_body.mesh";
    EXPECT_FALSE(scene->load(saved, true, false));
    std::vector<BodyScene::Row> rows = scene->rows();
    rows.front().mesh = "no_such_body.mesh";
    EXPECT_FALSE(scene->loadRows(rows));
    ASSERT_TRUE(scene->hasBody());
    EXPECT_EQ(scene->bodyEntity()->getMesh()->getName(), kSaloon);
    // No rows at all: the vehicle has no body, and neither has the room.
    EXPECT_FALSE(scene->loadRows({}));
    EXPECT_FALSE(scene->hasBody());
}

// The showroom's reading of a design's rows: only the stored paints (the rest as the mesh
// has it), a pose without a time at the time before it, and a decal that lands nowhere
// skipped without drawing a name; one that lands takes its mesh's name first, then its
// node's, then its entity's, and turns about its stored axis, sign included.
TEST_F(BodySceneTest, TheShowroomBuildsADesignsRowsAsStored) {
    names = 7000000;  // past the decal meshes earlier tests left in the group
    const std::string mesh = "two_part_rows.mesh";
    makeTwoPartMesh(mesh);
    const std::string ownGlass = sceneManager->createEntity(mesh)->getSubEntity(1)->getMaterialName();
    ASSERT_NE(ownGlass, "CarBase_Glass1");
    BodyScene::Row body;
    body.mesh = mesh;
    body.material = "Body=CarBase_Red";
    body.orientation = Ogre::Quaternion::IDENTITY;
    body.animationWeights = "Front_Hood_Length@0.5;Cabin_Roof_Height;";
    BodyScene::Row nowhere;
    nowhere.mesh = "DECAL";
    nowhere.material = "decal_white_star";
    nowhere.position = Ogre::Vector3(0, 5000, 0);
    nowhere.orientation = Ogre::Quaternion(20, 1, 0, 20);  // height, axis code, angle, width
    const unsigned before = names;
    ASSERT_TRUE(scene->loadRows({body, nowhere}, body::showroomRowReading()));
    Ogre::Entity* car = scene->bodyEntity();
    EXPECT_EQ(car->getSubEntity(0)->getMaterialName(), "CarBase_Red");
    EXPECT_EQ(car->getSubEntity(1)->getMaterialName(), ownGlass);
    for (const char* pose : {"Front_Hood_Length", "Cabin_Roof_Height"}) {
        ASSERT_TRUE(car->hasAnimationState(pose)) << pose;
        EXPECT_TRUE(car->getAnimationState(pose)->getEnabled()) << pose;
        EXPECT_FLOAT_EQ(car->getAnimationState(pose)->getTimePosition(), 0.5f) << pose;
    }
    EXPECT_EQ(scene->base()->numChildren(), 0u);
    EXPECT_EQ(names, before) << "a decal that lands nowhere draws no name";
    // The studio's reading paints the glass with its default first.
    ASSERT_TRUE(scene->loadRows({body}));
    EXPECT_EQ(scene->bodyEntity()->getSubEntity(1)->getMaterialName(), "CarBase_Glass1");

    ASSERT_TRUE(scene->buildBody(kSaloon, {}, true));
    scene->replaceRayQuery();
    ASSERT_TRUE(scene->raycastCar(kAtTheDoor));
    BodyScene::Row saloon = body;
    saloon.mesh = kSaloon;
    saloon.animationWeights.clear();
    BodyScene::Row door = nowhere;
    door.position = scene->lastHitPoint;
    door.orientation = Ogre::Quaternion(30, -2, 12, 30);
    const unsigned first = names;
    ASSERT_TRUE(scene->loadRows({saloon, nowhere, door}, body::showroomRowReading()));
    ASSERT_EQ(scene->base()->numChildren(), 1u);
    auto* node = static_cast<Ogre::SceneNode*>(scene->base()->getChildren().front());
    Ogre::Entity* decal = entityOf(node);
    EXPECT_EQ(decal->getMesh()->getName(), "Decal_" + std::to_string(first + 1));
    EXPECT_EQ(node->getName(), "Piece" + std::to_string(first + 2));
    EXPECT_EQ(decal->getName(), "Decal_Piece" + std::to_string(first + 3));
    EXPECT_EQ(scene->projectionOf(node->getName())->axis, Ogre::Vector3::NEGATIVE_UNIT_X);
}

// A piece whose poses are listed per sub-mesh: its stored weights name every pose of its
// pose list in order, the copy included, and its twin and its flip take the fraction of
// every pose, also of the one right after a first-sub-mesh pose.
TEST_F(BodySceneTest, EveryPoseOfAPieceIsStoredAndCarriedToItsTwin) {
    makeTwoPartMesh("acc_mod_scoop.mesh");
    makeTwoPartMesh("flip_acc_mod_scoop.mesh");
    ASSERT_TRUE(scene->buildBody(kSaloon, {}, true));
    scene->selectedNode = scene->createPieceNode();
    scene->selectedEntity = scene->createPieceEntity("acc_mod_scoop.mesh", false);
    ASSERT_TRUE(scene->selectedEntity);
    scene->selectedNode->attachObject(scene->selectedEntity);
    BodyScene::setPoseFraction(scene->selectedEntity, "Front_Hood_Length", 0.5f);
    BodyScene::setPoseFraction(scene->selectedEntity, "Cabin_Roof_Height", 0.25f);
    const body::SavedBody saved = scene->record(body::NumberForm::Fixed);
    ASSERT_EQ(saved.pieces.size(), 1u);
    EXPECT_EQ(saved.pieces[0].part.poses,
              "Front_Hood_Length@0.500000;Cabin_Roof_Height@0.250000;Front_Hood_Length@0.500000;");
    ASSERT_EQ(scene->mirrorSelected(false, false), BodyScene::MirrorResult::Made);
    Ogre::Entity* twin = entityOf(scene->node(scene->mirrorTwins.at(scene->selectedNode->getName())));
    EXPECT_FLOAT_EQ(BodyScene::poseFraction(twin, "Front_Hood_Length"), 0.5f);
    EXPECT_FLOAT_EQ(BodyScene::poseFraction(twin, "Cabin_Roof_Height"), 0.25f);
    // Flipped, the piece keeps both too.
    ASSERT_TRUE(scene->flipSelectedAccessory());
    EXPECT_FLOAT_EQ(BodyScene::poseFraction(scene->selectedEntity, "Cabin_Roof_Height"), 0.25f);
}

// The stand-alone designer lets the engine name a twin's entity; the studio draws its name.
TEST_F(BodySceneTest, ATwinsEntityIsNamedAsItsScreenNamesPieces) {
    ASSERT_TRUE(scene->buildBody(kSaloon, {}, true));
    for (const bool engineName : {false, true}) {
        SCOPED_TRACE(engineName ? "stand-alone" : "studio");
        scene->selectedNode = scene->createPieceNode();
        scene->selectedEntity = scene->createPieceEntity("acc_side_mirror.mesh", false);
        ASSERT_TRUE(scene->selectedEntity);
        scene->selectedNode->attachObject(scene->selectedEntity);
        ASSERT_EQ(scene->mirrorSelected(false, false, engineName), BodyScene::MirrorResult::Made);
        Ogre::Entity* twin = entityOf(scene->node(scene->mirrorTwins.at(scene->selectedNode->getName())));
        EXPECT_EQ(twin->getName().rfind("Piece", 0) == 0, !engineName) << twin->getName();
    }
}

// A section whose catalogue lists an item twice (a mod's components file may): one button for
// it, the section's later items after it one column step apart, and the selection view shown
// (a second widget of one name is refused by the GUI, which would end the filling there).
TEST_F(BodySceneTest, ASectionListingAnItemTwiceGetsOneButtonForItAndEveryOtherItem) {
    std::unique_ptr<gui::Sheet> sheet = shippedSheet();
    gui::testing::SheetLookupGuard guard;
    CatalogueHost host;
    host.items = {"1950 Wing Mirror", "1950 Wing Mirror", "1952 Fog Lamp", "1955 Bonnet Scoop"};
    body::BodyDesigner designer(host, *sheet, *scene);
    ASSERT_NO_THROW(designer.fillAccessorySelection());
    gui::Widget& panel = *sheet->findWidget("Panel_Accessories_Selection");
    const float step = static_cast<float>(static_cast<int>(panel.getWidth()) / 4 - 55);
    std::vector<std::pair<std::string, float>> buttons;
    for (gui::Widget* child : panel.getChildren()) buttons.emplace_back(child->getName(), child->getPosition().x);
    const std::string prefix = "Button_DesignBody_AccessorySelect_";
    EXPECT_EQ(buttons, (std::vector<std::pair<std::string, float>>{
                           {prefix + "1950 Wing Mirror", 5}, {prefix + "1952 Fog Lamp", 5 + step},
                           {prefix + "1955 Bonnet Scoop", 5 + 2 * step}}));
    EXPECT_TRUE(panel.getVisible());
    EXPECT_TRUE(sheet->findWidget("Label_Accessories_Header")->getVisible());
    EXPECT_FALSE(sheet->findWidget("Panel_Accessories_Modder")->getVisible());
}

// A decal of a pair picked and let go, then a lone decal picked and dragged along the door:
// the lone one moves without a twin (the pair's pick left the screen's "make the twin anew"
// flag set, and a drag makes a twin whenever it is set).
TEST_F(BodySceneTest, ALoneDecalDraggedAfterAPairedOneIsPickedGetsNoTwin) {
    std::unique_ptr<gui::Sheet> sheet = shippedSheet();
    gui::testing::SheetLookupGuard guard;
    CatalogueHost host;
    ASSERT_TRUE(scene->buildBody(kSaloon, {}, true));
    scene->replaceRayQuery();
    body::BodyDesigner designer(host, *sheet, *scene);
    const Ogre::Ray atTheRearDoor(Ogre::Vector3(1000, 60, -150), Ogre::Vector3::NEGATIVE_UNIT_X);
    const Ogre::Ray furtherBack(Ogre::Vector3(1000, 60, -155), Ogre::Vector3::NEGATIVE_UNIT_X);
    ASSERT_TRUE(scene->raycastCar(kAtTheDoor));
    ASSERT_TRUE(scene->projectDecal(40, 20, "decal_flames", 0, Ogre::Vector3::UNIT_Z, scene->lastHitPoint));
    ASSERT_EQ(scene->mirrorSelected(false, false), BodyScene::MirrorResult::Made);
    ASSERT_TRUE(scene->raycastCar(atTheRearDoor));
    ASSERT_TRUE(scene->projectDecal(30, 30, "decal_white_star", 0, Ogre::Vector3::UNIT_Z, scene->lastHitPoint));
    designer.accessoryMode = true;
    // The paired decal picked and let go where it is: the pair is made again.
    host.ray = kAtTheDoor;
    designer.mousePressed(gui::MB_Left, 0.5f, 0.5f, nullptr);
    ASSERT_TRUE(scene->decalPicked);
    designer.mouseReleased(gui::MB_Left, 0.5f, 0.5f, nullptr);
    ASSERT_EQ(scene->mirrorTwins.size(), 1u);
    // The lone decal picked and dragged.
    host.ray = atTheRearDoor;
    designer.mousePressed(gui::MB_Left, 0.5f, 0.5f, nullptr);
    ASSERT_TRUE(scene->decalPicked);
    ASSERT_TRUE(scene->partnerOf(scene->selectedNode->getName()).empty());
    host.ray = furtherBack;
    EXPECT_TRUE(designer.mouseMoved(0.5f, 0.5f, nullptr));
    designer.mouseReleased(gui::MB_Left, 0.5f, 0.5f, nullptr);
    EXPECT_EQ(scene->mirrorTwins.size(), 1u);
    EXPECT_EQ(scene->base()->numChildren(), 3u) << "the pair and the lone decal";
}

// A decal of a pair picked and let go over a widget keeps the pair the press made again: the
// twin lies opposite the picked decal's own place, not opposite the point the last cast found
// (the pick casts no point of its own; here the last cast was on the roof).
TEST_F(BodySceneTest, APairedDecalLetGoOverAWidgetKeepsItsTwinOppositeItsOwnPlace) {
    std::unique_ptr<gui::Sheet> sheet = shippedSheet();
    gui::testing::SheetLookupGuard guard;
    CatalogueHost host;
    ASSERT_TRUE(scene->buildBody(kSaloon, {}, true));
    scene->replaceRayQuery();
    body::BodyDesigner designer(host, *sheet, *scene);
    ASSERT_TRUE(scene->raycastCar(kAtTheDoor));
    const Ogre::Vector3 at = scene->lastHitPoint;
    ASSERT_GT(at.x, 80.0f);
    ASSERT_TRUE(scene->projectDecal(40, 20, "decal_flames", 0, Ogre::Vector3::UNIT_Z, at));
    ASSERT_EQ(scene->mirrorSelected(false, false), BodyScene::MirrorResult::Made);
    ASSERT_TRUE(scene->raycastCar(kDownOnTheRoof));
    ASSERT_LT(std::abs(scene->lastHitPoint.x), 1.0f);
    designer.accessoryMode = true;
    host.ray = kAtTheDoor;
    designer.mousePressed(gui::MB_Left, 0.5f, 0.5f, nullptr);
    ASSERT_TRUE(scene->decalPicked);
    gui::Widget* widget = sheet->findWidget("Panel_AccessoryControls");
    ASSERT_TRUE(widget);
    designer.mouseReleased(gui::MB_Left, 0.5f, 0.5f, widget);
    ASSERT_EQ(scene->mirrorTwins.size(), 1u);
    const body::DecalProjection* twin = scene->projectionOf(scene->mirrorTwins.begin()->second);
    ASSERT_TRUE(twin);
    EXPECT_TRUE(twin->position.positionEquals(Ogre::Vector3(-at.x, at.y, at.z), 1e-3f)) << twin->position;
    EXPECT_EQ(scene->base()->numChildren(), 2u);
}

// After the green-background key every object of the room is gone while the nodes stay: the
// piece the editor held is no longer selected, so Flip, Clone and Mirror find nothing to act
// on (a node without its entity would make Flip's engine call throw past the GUI's guard).
TEST_F(BodySceneTest, AfterTheRoomsObjectsGoTheEditorsButtonsFindNothingSelected) {
    std::unique_ptr<gui::Sheet> sheet = shippedSheet();
    gui::testing::SheetLookupGuard guard;
    CatalogueHost host;
    ASSERT_TRUE(scene->buildBody(kSaloon, {}, true));
    body::BodyDesigner designer(host, *sheet, *scene);
    scene->selectedNode = scene->lastPlacedNode = scene->createPieceNode();
    scene->selectedEntity = scene->createPieceEntity("acc_side_mirror.mesh", false);
    ASSERT_TRUE(scene->selectedEntity);
    scene->selectedNode->attachObject(scene->selectedEntity);
    sceneManager->destroyAllMovableObjects();
    scene->forgetObjects();
    EXPECT_NO_THROW(designer.flipSelection());
    EXPECT_NO_THROW(designer.cloneAccessory());
    EXPECT_NO_THROW(designer.mirrorAccessory(""));
    EXPECT_EQ(scene->base()->numChildren(), 1u);
    EXPECT_TRUE(scene->mirrorTwins.empty());
}

// The studio's list selector: the twin of a pair chosen in the list becomes the source, and
// the new twin lies opposite the chosen decal's own place, not opposite the point the last
// click left (a decal chosen from the list has no fresh hit).
TEST_F(BodySceneTest, ADecalChosenInTheListGetsItsNewTwinOppositeItsOwnPlace) {
    std::unique_ptr<gui::Sheet> sheet = shippedSheet("RnDState");
    gui::testing::SheetLookupGuard guard;
    CatalogueHost host;
    host.inStudio = true;
    ASSERT_TRUE(scene->buildBody(kSaloon, {}, true));
    scene->replaceRayQuery();
    body::BodyDesigner designer(host, *sheet, *scene);
    ASSERT_TRUE(scene->raycastCar(kAtTheDoor));
    ASSERT_TRUE(scene->projectDecal(40, 20, "decal_flames", 0, Ogre::Vector3::UNIT_Z, scene->lastHitPoint));
    ASSERT_EQ(scene->mirrorSelected(false, false), BodyScene::MirrorResult::Made);
    const std::string twin = scene->mirrorTwins.begin()->second;
    const Ogre::Vector3 twinAt = scene->projectionOf(twin)->position;
    ASSERT_LT(twinAt.x, -80.0f);
    // The last click was on the roof.
    ASSERT_TRUE(scene->raycastCar(kDownOnTheRoof));
    auto& lock = *dynamic_cast<gui::CheckBox*>(sheet->findWidget("CheckBox_AccessoryControls_LockAccessorySelector"));
    lock.setChecked(true);
    designer.useAccessoryListSelector("CheckBox_AccessoryControls_LockAccessorySelector");
    auto& list = *dynamic_cast<gui::List*>(sheet->findWidget("List_ListAccessorySelector"));
    ASSERT_EQ(list.getNumberOfItems(), 2u);
    auto& hidden = *dynamic_cast<gui::ComboBox*>(sheet->findWidget("Combo_ListAccessorySelectorHidden"));
    const int row = hidden.getItem(0)->getText() == twin ? 0 : 1;
    list.selectItem(row);
    designer.useAccessoryListSelector("List_ListAccessorySelector");
    ASSERT_EQ(scene->mirrorTwins.size(), 1u);
    EXPECT_EQ(scene->mirrorTwins.begin()->first, twin) << "the chosen decal is the source now";
    const body::DecalProjection* made = scene->projectionOf(scene->mirrorTwins.begin()->second);
    ASSERT_TRUE(made);
    EXPECT_NEAR(made->position.x, -twinAt.x, 1e-3f);
    EXPECT_NEAR(made->position.y, twinAt.y, 1e-3f);
    EXPECT_NEAR(made->position.z, twinAt.z, 1e-3f);
}
