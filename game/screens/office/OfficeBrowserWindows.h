#pragma once
// The office's four browser windows, fitted to the pixel sizes of their browsers: the two
// report windows with their control buttons, the news window and the chat window.
class ScreenServices;
namespace gui {
class Sheet;
}  // namespace gui

namespace office {

// Lays out the browser windows the framework added to the sheet, each around its image
// (the browser's texture size). A report page stands above a bar of controls when the
// viewport is more than 120 pixels taller than the page, else beside a column of them.
// Window A gets Back, Open New Window, Forward and Settings; window B the first three.
void layOutBrowserWindows(gui::Sheet& sheet, float guiScale, float viewportHeight);

// Lays out the browser windows for the services' viewport and captions the controls.
void buildBrowserWindows(ScreenServices& services, gui::Sheet& sheet);

}  // namespace office
