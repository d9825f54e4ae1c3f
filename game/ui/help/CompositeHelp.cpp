#include "help/CompositeHelp.h"

#include <cstdlib>
#include <fmt/args.h>
#include <fmt/format.h>

#include "base/Log.h"

namespace ui {

CompositeHelp::CompositeHelp(HelpServices services, const std::vector<HelpButtonEntry>& table,
                             const std::vector<CompositeText>& composites, bool logIds, HelpLabelHeight height)
    : word_(services.word), composites_(composites), logIds_(logIds) {
    // The shared click shows a word; a composite id gets its put-together text instead.
    services.word = [this](int id) { return id < 0 ? getCompositeHelpText(id) : word_(id); };
    help_ = std::make_unique<MainMenuHelp>(std::move(services), table, height);
}

CompositeHelp::~CompositeHelp() = default;

void CompositeHelp::setupHelpButtons(gui::Sheet& sheet, bool reportMissing) {
    help_->setupHelpButtons(sheet, reportMissing);
}

void CompositeHelp::onHelpButtonClicked(const std::string& buttonName) { help_->onHelpButtonClicked(buttonName); }

void CompositeHelp::setButtonFinder(MainMenuHelp::ButtonFinder finder) { help_->setButtonFinder(std::move(finder)); }

const std::vector<HelpButtonEntry>& CompositeHelp::helpButtons() const { return help_->helpButtons(); }

std::string CompositeHelp::getCompositeHelpText(int id) {
    if (logIds_) logMessage("id: " + std::to_string(std::abs(id)));
    for (const CompositeText& c : composites_) {
        if (c.id != id) continue;
        // The pattern word is fetched before its pieces.
        const std::string pattern = c.format != 0 ? word_(c.format) : std::string("{0}\n\n{1}\n\n{2}\n\n{3}");
        fmt::dynamic_format_arg_store<fmt::format_context> args;
        for (int a : c.args) args.push_back(word_(a));
        if (c.args.empty()) args.push_back(std::string());
        // Words come from language files that players edit: a bad pattern shows as itself.
        try {
            return fmt::vformat(pattern, args);
        } catch (const fmt::format_error& e) {
            logMessage("Bad word pattern, id: " + std::to_string(c.format) + " (" + e.what() + "): " + pattern);
            return pattern;
        }
    }
    return "Failed";
}

}  // namespace ui
