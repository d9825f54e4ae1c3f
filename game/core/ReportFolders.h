#pragma once
// The report page templates read at start-up and the per-save report folders under
// "<working folder>/Veltrano/Sites/": yearly purge, copying on save-as, deletion.
#include <map>
#include <string>
#include <vector>

// The template files, in reading order.
const std::vector<std::string>& reportTemplateNames();

// Reads every template from sitesFolder; a missing file gives an empty template.
std::map<std::string, std::string> loadReportTemplates(const std::string& sitesFolder);

// The absolute Sites folder ("<cwd>/Veltrano/Sites/"), with the save name appended
// when withSave (no separator after it).
std::string sitesPath(const std::string& saveName, bool withSave);
// The browser address of a page of the sites folder, or of the save's report folder inside it;
// the save's name is percent-encoded (its blanks or "#" would break the address).
std::string sitePageAddress(const std::string& saveName, bool withSave, const std::string& page);

// The program's version text.
std::string getVersionString();

// The month number (year * 12 + month) a history page name ends with, 0 for others.
int pageMonthNumber(const std::string& name);

// Deletes the history pages older than the last 18 months in folder (trailing "/").
void deleteOldReportPages(const std::string& folder, int now);
// Copies the pages of the last seven months and every other page from source to
// destination (both with a trailing "/").
void copyReportPages(const std::string& source, const std::string& destination, int now);

// Deletes every file below folder (dot-files are left); sub-folders are removed and
// the folder itself too when removeSelf. Throws std::runtime_error on failure.
void deleteDirectory(const std::string& folder, bool removeSelf);
