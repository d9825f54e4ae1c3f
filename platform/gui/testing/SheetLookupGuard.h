#pragma once
// For screen tests: while a guard lives, every widget lookup that its sheet cannot
// answer fails the running test with the sheet's and the widget's names.
//
//   #include "gui/testing/SheetLookupGuard.h"
//   TEST(OfficeScreen, OpensBanking) {
//       gui::testing::SheetLookupGuard guard;
//       ... drive the screen ...
//   }   // any name the sheet lacks has failed the test
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/Root.h"

namespace gui::testing {

class SheetLookupGuard {
public:
    SheetLookupGuard() {
        previous_ = setMissingWidgetObserver([this](const std::string& sheet, const std::string& scope,
                                                    const std::string& name) {
            missing_.push_back(name);
            ADD_FAILURE() << "sheet '" << sheet << "' has no widget '" << name << "' (looked up from '" << scope
                          << "')";
        });
    }
    ~SheetLookupGuard() { setMissingWidgetObserver(previous_); }
    SheetLookupGuard(const SheetLookupGuard&) = delete;
    SheetLookupGuard& operator=(const SheetLookupGuard&) = delete;

    // The names looked up in vain so far.
    const std::vector<std::string>& missingNames() const { return missing_; }

private:
    MissingWidgetObserver previous_;
    std::vector<std::string> missing_;
};

}  // namespace gui::testing
