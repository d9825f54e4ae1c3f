#pragma once
// The stand-alone body designer's logic over its sheet: the body designer without a
// game, its own catalogue read from the components file, the vehicle type box and the
// body mesh selector (no chassis to fit), body files saved, listed, loaded and deleted,
// the game menu, the help menu and the Return key. Paints are kept for the visit only.
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "gui/Sheet.h"
#include "screens/bodydesign/BodyCatalogue.h"
#include "screens/bodydesign/BodyDesigner.h"
#include "screens/bodydesign/BodyFile.h"
#include "screens/bodydesign/BodyScene.h"

namespace Ogre {
class Camera;
class SceneManager;
}  // namespace Ogre
class ScreenServices;

namespace standalone {

class StandAloneDesigner : public body::BodyDesignHost {
public:
    // The year the stand-alone aero test is run for.
    static constexpr int kAeroYear = 1950;

    StandAloneDesigner(ScreenServices& services, Ogre::SceneManager* scene, Ogre::Camera* camera);
    ~StandAloneDesigner() override;

    // Builds the sheet, its words and handlers, and the catalogue from the components
    // file's text (none when the file could not be opened; a text that does not parse leaves
    // the catalogue empty, logged by the reader).
    void enter(const std::optional<std::string>& componentsText);
    // Leaving, in the screen's order: the browsers let go of the sheet, the body goes (before
    // the decal group its decals use), then the decal records and the sheet.
    void detachBrowsers();
    void removeBody();
    void exit();
    gui::Sheet* sheet() const { return sheet_.get(); }
    body::BodyDesigner& designer() { return *designer_; }
    body::BodyScene& scene() { return scene_; }
    const body::BodyCatalogue& catalogue() const { return catalogue_; }

    // Once per frame: the deferred change to the main menu.
    void update();
    // The game menu's Exit asked for the shutdown: the screen is left in the next frame.
    bool leaveRequested() const { return leaveRequested_; }

    // ---- handlers (by the name of the widget that fired) ----
    void handleGameMenu(const std::string& widget);
    void handleBodyMeshSelector(const std::string& widget);
    void handleBodyFileButtons(const std::string& widget);
    void handleUpperPanel(const std::string& widget);
    // Return: presses the focused window's default button; false when no visible window
    // has the focus or a browser window has it.
    bool pressFocusedWindowDefaultButton();
    // Escape: closes the front-most titled window, or opens the game menu.
    void closeWindowOrOpenGameMenu();
    // Ctrl+A: shows the size read-out.
    void showSizeReadOut();

    // ---- body::BodyDesignHost ----
    bool studio() const override { return false; }
    std::string word(int id) override;
    std::string fontName(int type, int size, bool withoutOffset = false) override;
    void fitText(gui::Widget* widget) override;
    void playSound(const std::string& name) override;
    float guiScale() override;
    std::string userFolder() override;
    bool customLayout() override { return false; }
    Ogre::Ray cameraRay(float x, float y) override;
    float cameraX() override;
    std::vector<std::string> accessorySections() override;
    std::vector<std::string> accessoryItems(const std::string& section) override;
    std::string accessoryImage(const std::string& item) override;
    std::string accessoryMesh(const std::string& item) override;
    bool sectionAutoMirror(const std::string& section) override;
    bool meshAutoPaint(const std::string& mesh) override;
    void decalInfo(const std::string& item, std::string& material, int& width, int& height) override;
    body::Paints paints() override { return paints_; }
    void setPaint(int type, const std::string& material) override;
    std::optional<body::BodySize> measure(const body::Extents& extents) override;
    int aeroYear() override { return kAeroYear; }
    bool yearFactorsFrozen() override { return false; }
    void aeroTested(const body::BodySize& size, float frontalArea, float drag) override;

private:
    template <class T = gui::Widget>
    T& w(const std::string& name) const;
    void fillVehicleTypes();
    void fillBodyModels();
    void fillSavedBodies();
    void loadBodyFile(const std::string& path);
    // The body standing in the room as a body file (plain measures, the aero test run now).
    std::optional<body::SavedBody> bodyFile();
    void saveBody();
    void hideControlPanels();
    std::string savedBodiesFolder();

    ScreenServices& s_;
    Ogre::Camera* camera_;
    std::minstd_rand names_;
    body::BodyScene scene_;
    std::unique_ptr<gui::Sheet> sheet_;
    std::unique_ptr<body::BodyDesigner> designer_;
    body::BodyCatalogue catalogue_;
    body::Paints paints_;
    int stateChangeCountdown_ = 0;
    bool leaveRequested_ = false;
    std::string nextStateName_;
};

}  // namespace standalone
