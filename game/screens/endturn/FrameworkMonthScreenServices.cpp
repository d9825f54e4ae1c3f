/*
 * Answers the month screens' requests by forwarding them to the framework object and to Ogre's
 * resource managers. Words, layout flags, tips and settings are looked up at each call, while the
 * viewport and the sounds are checked for null first.
 */
#include "screens/endturn/FrameworkMonthScreenServices.h"

#include <OgreMeshManager.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include "app/OF.h"
#include "sound/SoundManager.h"

std::string FrameworkMonthScreenServices::getWord(int id) { return of_.getWord(id); }

std::string FrameworkMonthScreenServices::getFontName(int type, int size, bool withoutOffset) {
    return of_.getFontName(type, size, withoutOffset);
}

bool FrameworkMonthScreenServices::endTurnCustomLayout() { return of_.customLayouts.endturn; }
bool FrameworkMonthScreenServices::bankruptCustomLayout() { return of_.customLayouts.bankrupt; }

// Without a viewport the size falls back to 1024 by 768, so callers still get a non-zero size.
float FrameworkMonthScreenServices::viewportWidth() {
    return of_.viewport ? static_cast<float>(of_.viewport->getActualWidth()) : 1024.0f;
}

float FrameworkMonthScreenServices::viewportHeight() {
    return of_.viewport ? static_cast<float>(of_.viewport->getActualHeight()) : 768.0f;
}

const std::vector<std::string>& FrameworkMonthScreenServices::tips() { return of_.content.tips; }

void FrameworkMonthScreenServices::releaseUnreferencedResources() {
    // Passing true limits this to resources Ogre can reload, so those built by hand without a
    // loader stay.
    Ogre::TextureManager::getSingleton().unloadUnreferencedResources(true);
    Ogre::MeshManager::getSingleton().unloadUnreferencedResources(true);
}

bool FrameworkMonthScreenServices::deleteOldReportPagesSetting() { return of_.settings.deleteOldReports; }

void FrameworkMonthScreenServices::deleteOldReportPages(int year, int month) { of_.deleteOldReportPages(year, month); }

void FrameworkMonthScreenServices::playGameOverMusic() {
    // Must come before play(): stopMusic() also stops the GameOver sound, so the reverse order
    // would silence it.
    stopMusic();
    if (sound::Sound* gameOver = of_.sound("GameOver")) {
        gameOver->setVolume(of_.volume.music);
        gameOver->setRelativeToListener(true);
        gameOver->play();
    }
}

void FrameworkMonthScreenServices::stopMusic() {
    if (of_.currentMusic) of_.currentMusic->stop();
    if (sound::Sound* gameOver = of_.sound("GameOver")) gameOver->stop();
}
