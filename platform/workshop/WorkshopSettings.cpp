/*
 * Keeps the workshop folder and the terms address in the user's INI settings and picks the backend
 * for a folder. openWorkshop() takes the folder from its caller and does not read the setting
 * itself.
 */
#include <QSettings>

#include "workshop/FolderWorkshop.h"
#include "workshop/Workshop.h"

namespace workshop {

namespace {
const char* const kKey = "Workshop/Folder";
const char* const kTermsKey = "Workshop/LegalAgreementUrl";
}

QString workshopFolderSetting() {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Veltrano", "Tools");
    return settings.value(kKey).toString();
}

void setWorkshopFolderSetting(const QString& folder) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Veltrano", "Tools");
    settings.setValue(kKey, folder);
}

QString workshopLegalAgreementUrlSetting() {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Veltrano", "Tools");
    return settings.value(kTermsKey).toString();
}

std::unique_ptr<Workshop> openWorkshop(const QString& folder) {
    // Just the empty string gives the offline workshop; a folder that does not exist still gets
    // the folder backend.
    if (folder.isEmpty()) return std::make_unique<OfflineWorkshop>();
    return std::make_unique<FolderWorkshop>(folder);
}

}  // namespace workshop
