#pragma once
// Makes a widget of any kind from its description: the one place that knows which
// class name makes which kind.
#include <memory>
#include <string>
#include <vector>

#include "gui/Widget.h"
#include "gui/WidgetDesc.h"

namespace gui {

// Makes the widget described, its rectangle multiplied by scale; throws Exception for
// an unknown class name.
std::unique_ptr<Widget> createWidget(const WidgetDesc& desc, float scale);
// Whether a class name can be made (sheets name kinds by class name).
bool isWidgetClass(const std::string& className);
// The class names that can be made.
std::vector<std::string> widgetClasses();

}  // namespace gui
