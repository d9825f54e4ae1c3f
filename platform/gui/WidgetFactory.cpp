/*
 * Keeps one table from class name to a function that constructs that kind. Creating a widget,
 * testing a name and listing the names all read this table, so a kind added there is known to all
 * three. A new widget is constructed with its name, then given its description, then placed.
 */
#include "gui/WidgetFactory.h"

#include <functional>
#include <map>

#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Exception.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/List.h"
#include "gui/Panel.h"
#include "gui/RadioButton.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/Window.h"

namespace gui {

namespace {
using Maker = std::function<std::unique_ptr<Widget>(const std::string&)>;

template <class T>
Maker make() {
    return [](const std::string& name) { return std::make_unique<T>(name); };
}

const std::map<std::string, Maker>& makers() {
    // Built on the first call and constant afterwards. Names match exactly, case included.
    static const std::map<std::string, Maker> table = {
        {"Window", make<Window>()},         {"Panel", make<Panel>()},
        {"Label", make<Label>()},           {"Button", make<Button>()},
        {"Image", make<Image>()},           {"CheckBox", make<CheckBox>()},
        {"RadioButton", make<RadioButton>()}, {"TextBox", make<TextBox>()},
        {"TextArea", make<TextArea>()},     {"List", make<List>()},
        {"ComboBox", make<ComboBox>()},     {"HScrollBar", make<HScrollBar>()},
        {"VScrollBar", make<VScrollBar>()}, {"ListTextItem", make<ListTextItem>()},
        {"ListImageItem", make<ListImageItem>()},
    };
    return table;
}
}  // namespace

std::unique_ptr<Widget> createWidget(const WidgetDesc& desc, float scale) {
    auto it = makers().find(desc.className);
    if (it == makers().end()) throw Exception("unknown widget kind '" + desc.className + "' for '" + desc.name + "'");
    std::unique_ptr<Widget> widget = it->second(desc.name);
    widget->applyDesc(desc);
    const Rect& r = desc.rect;
    // Placed after applyDesc, so the scaled rectangle is the one that stands: at scale 1.5, {10,
    // 20, 100, 26} becomes {15, 30, 150, 39}.
    widget->placeSilently({r.x * scale, r.y * scale, r.width * scale, r.height * scale});
    return widget;
}

bool isWidgetClass(const std::string& className) { return makers().count(className) != 0; }

// In the map's order, sorted by name, not as the table is written.
std::vector<std::string> widgetClasses() {
    std::vector<std::string> out;
    for (const auto& entry : makers()) out.push_back(entry.first);
    return out;
}

}  // namespace gui
