#pragma once
// The addresses of the remote pages the game shows in its browsers: the browsers' start
// page, the main menu's news page, the online manual, the translation site, the
// Japanese video tutorials and the web chat. They are settings ("WebPages.xml" in the
// settings folder); each address the file does not give keeps its default.
#include <string>

#include "core/ResourceSource.h"

struct WebPages {
    std::string startPage = "https://www.veltrano.example/ingame/start.html";
    std::string newsPage = "https://www.veltrano.example/ingame/news.html";
    std::string manualPage = "https://wiki.veltrano.example/";
    std::string translationPage = "https://translate.veltrano.example/";
    std::string japaneseTutorialsPage = "https://www.veltrano.example/tutorials/Japanese/";
    std::string chatBase = "https://chat.veltrano.example";
    std::string chatPage = "https://chat.veltrano.example/?nick=CEO...&channels=veltrano,qarn";
};

// Reads "WebPages.xml" of the group "General" over the defaults. Only http and https
// addresses are taken; a missing or malformed file keeps every default (logged).
void readWebPages(ResourceSource& source, WebPages& pages);

// The page the browsers show in place of a local page that cannot be shown, the player's
// words (HTML-escaped) on a plain page that needs no other file.
std::string missingPageHtml(const std::string& message);
