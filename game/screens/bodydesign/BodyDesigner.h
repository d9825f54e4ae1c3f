#pragma once
// The body designer's panels over a sheet: the shape sliders, the accessories (selector,
// editor, placing, decals, the list selector), the paint swatches, the turning, flipping
// and mirroring controls, the light, and the mouse gestures over the design room. Both
// hosts carry it; where the studio and the stand-alone designer differ, the host says
// which it is and supplies what differs (catalogue, paints, measurement, tutorial).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <OgreRay.h>

#include "gui/Sheet.h"
#include "screens/bodydesign/BodyScene.h"
#include "screens/common/SheetAccess.h"

namespace gui {
struct EventArgs;
class GUIManager;
class Widget;
}  // namespace gui

namespace body {

// What a host gives the body designer.
class BodyDesignHost {
public:
    virtual ~BodyDesignHost() = default;
    // The studio (true) or the stand-alone designer.
    virtual bool studio() const = 0;

    // ---- words, fonts, sounds, settings ----
    virtual std::string word(int id) = 0;
    virtual std::string fontName(int type, int size, bool withoutOffset = false) = 0;
    virtual void fitText(gui::Widget* widget) = 0;
    virtual void playSound(const std::string& name) = 0;
    virtual float guiScale() = 0;
    // The player's folder, with a trailing "/".
    virtual std::string userFolder() = 0;
    // The screen keeps the player's window layout (windows are not centred).
    virtual bool customLayout() = 0;
    // The camera's ray through a point given as fractions of the mouse area, and where
    // the camera stands (world x).
    virtual Ogre::Ray cameraRay(float x, float y) = 0;
    virtual float cameraX() = 0;

    // ---- the catalogue ----
    virtual std::vector<std::string> accessorySections() = 0;
    virtual std::vector<std::string> accessoryItems(const std::string& section) = 0;
    virtual std::string accessoryImage(const std::string& item) = 0;
    virtual std::string accessoryMesh(const std::string& item) = 0;
    virtual bool sectionAutoMirror(const std::string& section) = 0;
    // Whether an accessory mesh takes the current paints (and passes its paints to its twin).
    virtual bool meshAutoPaint(const std::string& mesh) = 0;
    // A decal's material and size; outputs unchanged when the catalogue does not know it.
    virtual void decalInfo(const std::string& item, std::string& material, int& width, int& height) = 0;

    // ---- paints, measuring ----
    virtual Paints paints() = 0;
    // Keeps a paint type's (0 body, 1 glass, 2 leather, 3 metal) current paint.
    virtual void setPaint(int type, const std::string& material) = 0;
    // The body's size from its extents; none when it cannot be measured (the studio
    // without a chosen chassis).
    virtual std::optional<BodySize> measure(const Extents& extents) = 0;
    virtual int aeroYear() = 0;
    virtual bool yearFactorsFrozen() = 0;
    // Called after each aero test (the stand-alone read-out).
    virtual void aeroTested(const BodySize&, float, float) {}

    // ---- the studio's tutorial ----
    // Plays a step's voice and shows it, when tutorials are on and one runs.
    virtual void tutorialStep(const std::string& /*clip*/, int /*step*/) {}
    virtual void highlightTutorialStep(int /*step*/) {}
    virtual bool tutorialRunning() { return false; }
    // The studio's tutorial progress (designTutorialStep).
    virtual int designTutorialStep() { return -1; }
    virtual void closeTutorialStep() {}
    // Hides the tutorial's yellow highlight when it shows.
    virtual void hideYellowHighlight() {}
};

// Where the cursor is, as fractions of the GUI's viewport, and the widget under it (null
// over the design room): what the designer's gestures take.
void cursorOverRoom(const gui::GUIManager& manager, float& x, float& y, gui::Widget*& under);

class BodyDesigner {
public:
    BodyDesigner(BodyDesignHost& host, gui::Sheet& sheet, BodyScene& scene);
    ~BodyDesigner();
    // Binds the body designer's widgets of the sheet (once per sheet) and sets the
    // visit's flags as entering a screen does.
    void bind();

    BodyScene& scene() { return scene_; }

    // ---- starter panels and the error window ----
    void hideStarterPanels();
    // The design error window: title 1221, the message, fitted, shown, centred.
    void showError(int word);

    // ---- shapes ----
    void openBodyShapePanel();
    void fillBodySectionCombo();
    void showBodySectionComponents();
    void buildBodyShapeSliders();
    void applyBodyShapeSlider(const std::string& slider);

    // ---- measuring ----
    // The body's size, none without a body or when the host cannot measure it.
    std::optional<BodySize> measureBody();
    // Runs the aero test: frontalArea and dragCoefficient change only when it ran.
    bool computeBodyAerodynamics();
    float frontalArea = 0, dragCoefficient = 1;

    // ---- paint ----
    void openPaintPanel();
    void showPaintTypePanel();
    void choosePaint(const std::string& material);
    void applyPaintToSelection();

    // ---- accessories ----
    void openAccessoriesPanel();
    void fillAccessorySelection();
    void setSelectionMode(const std::string& radio);
    void startAccessoryDrag(const std::string& button, int mouseButton);
    // Click mode: the first half arms (placeArmedNow clear); the second half places
    // at the cursor (fractions of the mouse area).
    void dropAccessoryOnBody(const std::string& button, float x = 0, float y = 0);
    void chooseDecal(const std::string& button);
    void moveSelectedAccessory(const Ogre::Vector3& world);
    bool placeNewAccessory(const Ogre::Vector3& world);
    void openAccessoryEditor(Ogre::SceneNode* node);
    void applyAccessoryPose(const std::string& slider);
    void resizeSelectedDecal();
    void finishOrDeleteAccessory(const std::string& button);
    void cloneAccessory();
    void mirrorAccessory(const std::string& widget);
    void rotateSelectionOrLight(const std::string& button);
    void flipSelection();
    // The studio's list of everything placed (its check box and its list).
    void useAccessoryListSelector(const std::string& widget);
    // Adds a placed piece to the list selector: its node's name to the hidden combo, its
    // mesh or decal material and its number to the list (nothing for a node without one).
    void addListSelectorRow(Ogre::SceneNode* node);

    // ---- mouse gestures over the design room (positions as fractions) ----
    // widgetUnder: the widget under the cursor, null over the scene.
    void mousePressed(int button, float x, float y, gui::Widget* widgetUnder);
    // False when a drag is refused.
    bool mouseMoved(float x, float y, gui::Widget* widgetUnder);
    // True when the release was taken (not to be passed to the GUI).
    bool mouseReleased(int button, float x, float y, gui::Widget* widgetUnder);

    // Flags of the gestures in progress.
    bool accessoryPlacing = false, accessoryMode = false, dragSelection = false, accessoryArmed = false,
         placeArmedNow = false, accessoryDragging = false, suppressSizeEvents = false, paintArmed = false,
         decalDragged = false, finishSoundOn = true, listSelectorOn = false, leftButtonDown = false,
         swatchesBuilt = false, lastPlacedAutoPaint = false;
    int missedBodyWarnings = 0;
    std::string chosenItemName, chosenPaint;
    PoseTokens poseTokens;

private:
    template <class T = gui::Widget>
    T& w(const std::string& name) const {
        return common::need<T>(sheet_, name);
    }
    void setLabel(const std::string& widget, const std::string& text, int size = 12, bool black = false);
    // A drop-down's own text in the normal font, in the colour that stands out on its box.
    void setBoxText(const std::string& box, const std::string& text);
    void showSelectionView();
    void showEditorView();
    void clickButton(const std::string& name);
    AxisLocks locks() const;
    bool autoMirror() const;
    void missedBodyWarning(int text, int limit);
    void takeBackAccessory();
    Ogre::Ray cursorRay(float x, float y) const { return host_.cameraRay(x, y); }
    // The size, direction and turn of a decal about to be projected: the chosen decal's
    // size along Z unturned, or those of the decal still selected.
    void startProjection(float& width, float& height);
    // Projects the picked decal anew at lastHitPoint (nothing off the body); with
    // takePartner its twin is made anew as well.
    void reprojectPicked(bool takePartner);

    BodyDesignHost& host_;
    gui::Sheet& sheet_;
    BodyScene& scene_;
};

}  // namespace body
