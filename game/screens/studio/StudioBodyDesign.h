#pragma once
// The body step of the studio: the body designer in the design room, with the studio's
// windows around it: the body design picker and the predesigned bodies, the body mesh
// selector (models the vehicle type may use this year, stretched to the chosen chassis),
// the saved bodies, the finish buttons, and the body stored with a built vehicle and
// rebuilt from the save database. It is the vehicle designer's body.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/bodydesign/BodyDesigner.h"
#include "screens/bodydesign/BodyScene.h"
#include "screens/studio/VehicleDesigner.h"

namespace Ogre {
class Camera;
class SceneManager;
}  // namespace Ogre
class GameData;
class StudioServices;
struct PredesignedCar;

namespace studio {

class StudioScreen;

class StudioBodyDesign : public VehicleBodyScene, public body::BodyDesignHost {
public:
    StudioBodyDesign(StudioServices& services, GameData& data, StudioScreen& screen, gui::Sheet& sheet,
                     Ogre::SceneManager* scene, Ogre::Camera* camera);
    ~StudioBodyDesign() override;
    // Binds the body designer's panels and the studio's body windows on the sheet.
    void bind();

    body::BodyDesigner& designer() { return designer_; }
    body::BodyScene& scene() { return scene_; }

    // ---- the vehicle designer's body ----
    bool hasBody() override { return scene_.hasBody(); }
    void openBodyDesign(const std::string& button) override { handleBodyDesignPicker(button); }
    VehicleBodyFigures measure() override;
    void testAerodynamics() override { designer_.computeBodyAerodynamics(); }
    void alignFloorToBody() override { scene_.alignRoomFloorToCar(); }
    int saveBody() override { return saveBodyToDatabase(); }
    bool loadStoredBody(int carId) override { return loadBodyFromDatabase(carId); }
    void destroyBody() override { scene_.removeBody(); }
    int passengers() override;

    // ---- the studio's body windows ----
    void handleBodyDesignPicker(const std::string& widget);
    void handleBodyPredesigns(const std::string& widget);
    void handleBodyMeshSelector(const std::string& widget);
    void handleSavedBodyLoader(const std::string& widget);
    // The finish buttons: Finished, Finished_Assisted and Cancel.
    void finishBodyDesign(const std::string& widget);
    // Reads a body file into the room (the previous body stays unless the file is read);
    // with select the model is picked in the mesh selector.
    void loadBodyFile(const std::string& path, bool select);
    // Stores the body standing in the room: its id, -1 when it could not be stored.
    int saveBodyToDatabase();
    // Rebuilds the body a built vehicle keeps; false (an empty room) without one.
    bool loadBodyFromDatabase(int carId);
    // The body as a body file's record (vehicle type, measures, drag of an aero test run now).
    std::optional<body::SavedBody> bodyFile();

    // ---- input over the design room (positions as fractions of the mouse area) ----
    void mousePressed(int button, float x, float y, gui::Widget* widgetUnder);
    // False when a drag is refused.
    bool mouseMoved(float x, float y, gui::Widget* widgetUnder);
    // True when the release was taken (not to be passed to the GUI).
    bool mouseReleased(int button, float x, float y, gui::Widget* widgetUnder);

    // ---- body::BodyDesignHost ----
    bool studio() const override { return true; }
    std::string word(int id) override;
    std::string fontName(int type, int size, bool withoutOffset = false) override;
    void fitText(gui::Widget* widget) override;
    void playSound(const std::string& name) override;
    float guiScale() override;
    std::string userFolder() override;
    bool customLayout() override;
    Ogre::Ray cameraRay(float x, float y) override;
    float cameraX() override;
    std::vector<std::string> accessorySections() override;
    std::vector<std::string> accessoryItems(const std::string& section) override;
    std::string accessoryImage(const std::string& item) override;
    std::string accessoryMesh(const std::string& item) override;
    bool sectionAutoMirror(const std::string& section) override;
    bool meshAutoPaint(const std::string& mesh) override;
    void decalInfo(const std::string& item, std::string& material, int& width, int& height) override;
    body::Paints paints() override;
    void setPaint(int type, const std::string& material) override;
    std::optional<body::BodySize> measure(const body::Extents& extents) override;
    int aeroYear() override;
    bool yearFactorsFrozen() override;
    void tutorialStep(const std::string& clip, int step) override;
    void highlightTutorialStep(int step) override;
    bool tutorialRunning() override;
    int designTutorialStep() override;
    void closeTutorialStep() override;
    void hideYellowHighlight() override;

private:
    template <class T = gui::Widget>
    T& w(const std::string& name) const;
    std::string vehicleType() const;
    int year() const;
    bool tutorialsOn();
    // The design error window with a word and the Error sound.
    void refuse(int word);
    // A fresh body of a model at the origin (the current paints); false when the content
    // lacks the mesh, and the room keeps the body it had.
    bool buildBody(const std::string& mesh);
    // Stretches the body to the chosen chassis; previewFit: wherever the model has a
    // size (the preview), else where its size is above zero (Select).
    void fitToChassis(bool previewFit);
    // Whether a model of that size is larger than the chosen chassis both ways.
    bool fitsChassis(const Ogre::Vector3& size) const;
    void fillSavedBodies();
    std::string savedBodiesFolder();
    // Selects a model's row without building it again.
    void selectModelRow(const std::string& modelName);
    void estimate();
    void leavePredesigns(const std::string& widget);
    void hideControlPanels();
    void showFinishButton();
    // With the vehicle designer showing it is put away, else the assisted window hides.
    void putVehicleDesignerAway(const std::string& source);
    void backToAssistedDesigner();
    const std::vector<PredesignedCar>& predesigns();

    StudioServices& s_;
    GameData& gd_;
    StudioScreen& screen_;
    gui::Sheet& sheet_;
    Ogre::Camera* camera_;
    body::BodyScene scene_;
    body::BodyDesigner designer_;
    bool meshListSyncing_ = false, bodyDesignAssisted_ = false;
};

}  // namespace studio
