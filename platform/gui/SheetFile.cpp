/*
 * Reads sheet files into widgets and writes widgets back in the same format. Reading has two
 * stages: readPlan parses the XML into a tree of descriptions, with layout aids already turned
 * into rectangles, and build makes the widgets from that tree. planOf keeps the last few plans,
 * found by text and default font, so a sheet opened again skips the parsing. The GUI scale enters
 * only in build, so one plan serves every scale. Writing asks each widget to describe itself and
 * leaves out most values the reader would assume anyway.
 */
#include "gui/SheetFile.h"

#include <rapidxml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <vector>

#include "gui/ComboBox.h"
#include "gui/Exception.h"
#include "gui/List.h"
#include "gui/Log.h"
#include "gui/Root.h"
#include "gui/Sheet.h"
#include "gui/WidgetDesc.h"
#include "gui/WidgetFactory.h"

namespace gui {

namespace {

using Node = rapidxml::xml_node<>;

// Line of a place in the parsed buffer, counted in the original text (parsing in place
// overwrites some characters of the buffer).
int lineAtOffset(const std::string& original, size_t offset) {
    offset = std::min(original.size(), offset);
    return 1 + static_cast<int>(std::count(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}
int lineAt(const std::string& original, const char* buffer, const char* place) {
    return lineAtOffset(original, static_cast<size_t>(std::max<std::ptrdiff_t>(0, place - buffer)));
}

// Carries what is needed to name the line of a node in an error. It refers to the text and the
// buffer without owning them, so it must not outlive either.
struct Reader {
    const std::string& original;
    const char* buffer;
    std::string source;

    // rapidxml parses in place, so a node's name points into the buffer and its distance from the
    // start is also its offset in the original text.
    int lineOf(const Node* node) const { return lineAt(original, buffer, node->name()); }
    [[noreturn]] void fail(const Node* node, const std::string& what) const {
        int line = lineOf(node);
        throw Exception(source + " line " + std::to_string(line) + ": " + what, line);
    }
};

// Null means the attribute is absent; one that is present but empty gives an empty string, which
// callers treat as a given value.
const char* attr(const Node* node, const char* name) {
    auto* a = node->first_attribute(name);
    return a ? a->value() : nullptr;
}

// A size or position beyond this is no layout: it only overflows the painter.
constexpr float kLargestNumber = 1e6f;

float number(const Reader& r, const Node* node, const char* name, float fallback) {
    const char* v = attr(node, name);
    if (!v) return fallback;
    // strtof takes the leading number and ignores what follows, so 12px reads as 12. The fallback
    // serves only a missing attribute.
    float value = std::strtof(v, nullptr);
    if (!std::isfinite(value) || std::fabs(value) > kLargestNumber)
        r.fail(node, std::string("attribute '") + name + "' is out of range: \"" + v + "\"");
    return value;
}

// Only the exact word true sets a flag. Another value, such as 1, gives false even where the
// fallback is true.
bool flag(const Node* node, const char* name, bool fallback) {
    const char* v = attr(node, name);
    return v ? std::string(v) == "true" : fallback;
}

ColourValue colour(const Node* node, const char* name, ColourValue fallback) {
    const char* v = attr(node, name);
    if (!v) return fallback;
    std::istringstream in(v);
    ColourValue c = fallback;
    in >> c.r >> c.g >> c.b;
    // The fourth number is optional, and without it the colour is opaque whatever the fallback's
    // alpha: 1 0.5 0 gets an alpha of 1.
    if (!(in >> c.a)) c.a = 1;
    return c;
}

// A cell of a layout aid: where the next child goes unless it says otherwise.
struct Cell {
    // False outside an aid, where rect is not looked at.
    bool given = false;
    Rect rect;
    std::string anchor;  // the aid's anchor, for children without their own
};

// Aids exist only in the file. They make no widget of their own, so their children become children
// of the element around the aid.
bool isAid(const std::string& name) { return name == "Rows" || name == "Columns" || name == "Grid"; }

WidgetDesc readDesc(const Reader& r, const Node* node, const Cell& cell) {
    WidgetDesc d;
    d.className = node->name();
    // The defaults that depend on the kind must be set before the attributes are read, because a
    // missing attribute leaves them as they are. writeWidget counts on the same wrap default for a
    // TextArea.
    if (d.className == "TextArea") {
        d.wordWrap = true;
        d.verticalAlignment = VerticalTextAlignment::Top;
    }
    if (d.className == "Button") d.horizontalAlignment = HorizontalTextAlignment::Center;
    if (const char* n = attr(node, "name")) d.name = n;
    Rect base = cell.given ? cell.rect : Rect();
    float x = number(r, node, "x", 0), y = number(r, node, "y", 0);
    // x and y move the child within its cell, while w and h replace the cell's size. In a cell at
    // 10, 50 sized 200 by 20, x of 5 and h of 30 give a widget at 15, 50 sized 200 by 30.
    d.rect = Rect(base.x + x, base.y + y, number(r, node, "w", base.width), number(r, node, "h", base.height));
    if (const char* s = attr(node, "skin")) d.skin = s;
    d.visible = flag(node, "visible", true);
    d.enabled = flag(node, "enabled", true);
    d.opacity = number(r, node, "opacity", 1);
    if (const char* p = attr(node, "pointer")) d.pointerPasses = std::string(p) == "passes";
    const char* anchor = attr(node, "anchor");
    d.anchor = anchor ? anchor : cell.anchor;
    if (const char* f = attr(node, "font")) d.font = f;
    d.colour = colour(node, "colour", d.colour);
    d.wordWrap = flag(node, "wrap", d.wordWrap);
    d.wrapWidth = number(r, node, "wrapWidth", 0);
    d.growsToText = flag(node, "grow", false);
    if (const char* v = attr(node, "valign")) {
        std::string a = v;
        d.verticalAlignment = a == "top" ? VerticalTextAlignment::Top
                              : a == "bottom" ? VerticalTextAlignment::Bottom : VerticalTextAlignment::Center;
    }
    if (const char* h = attr(node, "halign")) {
        std::string a = h;
        d.horizontalAlignment = a == "center" ? HorizontalTextAlignment::Center
                                : a == "right" ? HorizontalTextAlignment::Right : HorizontalTextAlignment::Left;
    }
    // The default font becomes part of the description here, which is why planOf must compare it
    // along with the file's text.
    std::string font = d.font.empty() ? Root::getSingleton().getDefaultFont() : d.font;
    if (const char* t = attr(node, "text")) d.text.emplace_back(font, d.colour, t);
    // Segments follow the text attribute in file order, and one without its own font or colour
    // takes the widget's.
    for (const Node* seg = node->first_node("Segment"); seg; seg = seg->next_sibling("Segment")) {
        const char* f = attr(seg, "font");
        d.text.emplace_back(f ? f : font, colour(seg, "colour", d.colour), seg->value());
    }
    if (const char* i = attr(node, "image")) d.image = i;
    d.imageBorder = number(r, node, "imageBorder", 0);
    d.scrollable = flag(node, "scroll", false);
    d.titleBar = flag(node, "titleBar", true);
    d.closeButton = flag(node, "closeButton", true);
    d.titleBarHeight = number(r, node, "titleBarHeight", d.titleBarHeight);
    if (const char* t = attr(node, "title")) d.title = t;
    d.resizable = flag(node, "resizable", true);
    d.itemHeight = number(r, node, "itemHeight", d.itemHeight);
    d.dropDownHeight = number(r, node, "dropDownHeight", d.dropDownHeight);
    d.unselectable = flag(node, "unselectable", false);
    d.checked = flag(node, "checked", false);
    d.position = number(r, node, "position", 0);
    d.buttonShare = number(r, node, "buttonShare", d.buttonShare);
    d.maxCharacters = static_cast<int>(number(r, node, "maxCharacters", 0));
    return d;
}

// A sheet file read into the descriptions it holds, without widgets: a sheet read before
// is built again from its plan without parsing the file anew.
struct PlanNode {
    bool item = false;  // a row of a list or combo box rather than a child widget
    WidgetDesc desc;
    std::size_t offset = 0;  // where its element starts in the file, for messages
    std::vector<PlanNode> children;
};

struct SheetPlan {
    std::optional<std::string> name;  // the sheet's own, else the file names it
    Size size;
    std::vector<PlanNode> children;
};

PlanNode planNode(const Reader& r, const Node* n, WidgetDesc desc, bool item) {
    PlanNode p;
    p.item = item;
    p.desc = std::move(desc);
    // The parsed nodes do not live as long as the plan, so the place is kept as an offset, from
    // which build finds the line in the same text.
    p.offset = static_cast<std::size_t>(n->name() - r.buffer);
    return p;
}

// Declared ahead because readAid and readChildren call each other.
void readChildren(const Reader& r, const Node* parentNode, std::vector<PlanNode>& out);

// Children of an aid, each given the next cell.
void readAid(const Reader& r, const Node* aid, std::vector<PlanNode>& out, const Cell& outer) {
    std::string kind = aid->name();
    // An aid inside another starts at the cell it was given but does not take that cell's size;
    // its w and h are the size of each of its own cells.
    Rect origin = outer.given ? outer.rect : Rect();
    float x0 = origin.x + number(r, aid, "x", 0), y0 = origin.y + number(r, aid, "y", 0);
    float w = number(r, aid, "w", 0), h = number(r, aid, "h", 0);
    float gap = number(r, aid, "gap", 0);
    // At least one column, since the grid divides by this number.
    int columns = std::max(1, static_cast<int>(number(r, aid, "columns", 1)));
    float gapX = number(r, aid, "gapX", gap), gapY = number(r, aid, "gapY", gap);
    int index = 0;
    for (const Node* n = aid->first_node(); n; n = n->next_sibling()) {
        if (n->type() != rapidxml::node_element) continue;
        Cell cell;
        cell.given = true;
        const char* anchor = attr(aid, "anchor");
        cell.anchor = anchor ? anchor : outer.anchor;
        // Rows starting at y 10 with h 20 and gap 5 put index 2 at 10 + 2 * 25 = 60. In a Grid of
        // 3 columns, index 4 falls in column 1 of row 1, both counted from 0.
        if (kind == "Rows") cell.rect = Rect(x0, y0 + index * (h + gap), w, h);
        else if (kind == "Columns") cell.rect = Rect(x0 + index * (w + gap), y0, w, h);
        else cell.rect = Rect(x0 + (index % columns) * (w + gapX), y0 + (index / columns) * (h + gapY), w, h);
        // Each element takes one cell, so a nested aid uses up one however many widgets it places;
        // text between elements takes none.
        ++index;
        if (isAid(n->name())) {
            readAid(r, n, out, cell);
            continue;
        }
        WidgetDesc d = readDesc(r, n, cell);
        if (!isWidgetClass(d.className)) r.fail(n, "unknown widget kind '" + d.className + "'");
        out.push_back(planNode(r, n, std::move(d), false));
        // The node is stored first and its children are read straight into it. That call adds to
        // the node's own list and not to out, so the reference from back() stays valid.
        readChildren(r, n, out.back().children);
    }
}

void readChildren(const Reader& r, const Node* parentNode, std::vector<PlanNode>& out) {
    for (const Node* n = parentNode->first_node(); n; n = n->next_sibling()) {
        if (n->type() != rapidxml::node_element) continue;
        std::string kind = n->name();
        // Segments are the parent's text, which readDesc has already taken.
        if (kind == "Segment") continue;
        if (isAid(kind)) {
            readAid(r, n, out, Cell());
            continue;
        }
        if (kind == "ListTextItem" || kind == "ListImageItem") {
            WidgetDesc d = readDesc(r, n, Cell());
            // Rows carry no position: x and y from the file are dropped here, and writeWidget does
            // not write them. Apart from Segments, elements inside a row are not read.
            d.rect.x = d.rect.y = 0;
            out.push_back(planNode(r, n, std::move(d), true));
            continue;
        }
        if (!isWidgetClass(kind)) r.fail(n, "unknown widget kind '" + kind + "'");
        out.push_back(planNode(r, n, readDesc(r, n, Cell()), false));
        readChildren(r, n, out.back().children);
    }
}

SheetPlan readPlan(const std::string& xml, const std::string& source) {
    // rapidxml changes the text it parses and needs a closing zero, so it gets a copy. The
    // original stays whole for counting lines, and the plan holds its own strings, so the copy can
    // go when this returns.
    std::vector<char> buffer(xml.begin(), xml.end());
    buffer.push_back('\0');
    rapidxml::xml_document<> doc;
    try {
        // Without this flag rapidxml does not compare the name in a closing tag with the one that
        // opened the element.
        doc.parse<rapidxml::parse_validate_closing_tags>(buffer.data());
    } catch (const rapidxml::parse_error& e) {
        int line = lineAt(xml, buffer.data(), e.where<char>());
        throw Exception(source + " line " + std::to_string(line) + ": " + e.what(), line);
    }
    Reader r{xml, buffer.data(), source};
    const Node* root = doc.first_node();
    if (!root || std::string(root->name()) != "Sheet") throw Exception(source + ": the root element is not <Sheet>", 1);
    SheetPlan plan;
    if (const char* name = attr(root, "name")) plan.name = name;
    plan.size = Size(number(r, root, "width", 1024), number(r, root, "height", 768));
    readChildren(r, root, plan.children);
    return plan;
}

// Builds the planned widgets under parent, at the GUI scale; a widget that cannot be made
// (a duplicate name) or a row outside a list fails naming its line.
void build(const std::string& xml, const std::string& source, float scale, const std::vector<PlanNode>& nodes,
           Widget* parent) {
    auto fail = [&](const PlanNode& p, const std::string& what) {
        const int line = lineAtOffset(xml, p.offset);
        throw Exception(source + " line " + std::to_string(line) + ": " + what, line);
    };
    for (const PlanNode& p : nodes) {
        if (p.item) {
            // Rows are made by the list or combo box itself rather than added as children, and
            // nothing is built below them.
            if (auto* combo = dynamic_cast<ComboBox*>(parent)) combo->createItem(p.desc);
            else if (auto* list = dynamic_cast<List*>(parent)) list->createItem(p.desc);
            else fail(p, p.desc.className + " outside a list or combo box");
            continue;
        }
        Widget* child = nullptr;
        try {
            // Only this widget's own failure is caught. The call for its children stays outside
            // the try, so an error further down keeps its own line and is not wrapped again at
            // each level.
            child = parent->addChild(createWidget(p.desc, scale));
        } catch (const Exception& e) {
            fail(p, e.getFullDescription());
        }
        // The widget joins the tree before its children are made, so a repeated name fails at the
        // element that repeats it.
        build(xml, source, scale, p.children, child);
    }
}

// The plans of the sheets read last, by their text and the default font their text took.
struct KeptPlan {
    std::string xml, defaultFont;
    // Shared, so a plan dropped from the list while a sheet is being built from it lives until
    // that build is done.
    std::shared_ptr<const SheetPlan> plan;
};
constexpr std::size_t kKeptPlans = 4;
// Guards the list only; the plans are const and are read without the lock.
std::mutex keptPlansLock;
std::list<KeptPlan> keptPlans;

// The source is not compared, since it serves only for messages and for sheets without a name, and
// the caller supplies it for both. The same text under two paths shares one plan.
std::shared_ptr<const SheetPlan> planOf(const std::string& xml, const std::string& source) {
    const std::string font = Root::getSingleton().getDefaultFont();
    {
        std::lock_guard<std::mutex> lock(keptPlansLock);
        for (auto it = keptPlans.begin(); it != keptPlans.end(); ++it)
            if (it->defaultFont == font && it->xml == xml) {
                // Moving a hit to the front leaves the plan unused for longest at the back. splice
                // keeps the iterator valid, so it can still be read on the next line.
                keptPlans.splice(keptPlans.begin(), keptPlans, it);
                return it->plan;
            }
    }
    // Parsing runs without the lock, so a long file does not hold up other callers. Two callers
    // with the same new text may both parse and keep it, which costs a place in the list but gives
    // equal plans. A parse that throws leaves the list as it was.
    auto plan = std::make_shared<const SheetPlan>(readPlan(xml, source));
    std::lock_guard<std::mutex> lock(keptPlansLock);
    keptPlans.push_front(KeptPlan{xml, font, plan});
    // A fifth plan pushes out the one at the back.
    if (keptPlans.size() > kKeptPlans) keptPlans.pop_back();
    return plan;
}

// --- writing ---

std::string escape(const std::string& s) {
    std::string out;
    // The input is walked once, character by character, so the ampersands added here are not
    // escaped again.
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            // XML readers may turn a plain line break in an attribute into a space; a character
            // reference keeps it.
            case '\n': out += "&#10;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string num(float v) {
    std::ostringstream o;
    // Nine significant digits bring a float back to the same value when read: 0.1 is written as
    // 0.100000001.
    o.precision(9);
    o << v;
    return o.str();
}

std::string colourText(const ColourValue& c) { return num(c.r) + " " + num(c.g) + " " + num(c.b) + " " + num(c.a); }

// These words must match the ones readDesc compares with. It takes an unknown valign as center and
// an unknown halign as left.
const char* alignText(VerticalTextAlignment a) {
    return a == VerticalTextAlignment::Top ? "top" : a == VerticalTextAlignment::Bottom ? "bottom" : "center";
}
const char* alignText(HorizontalTextAlignment a) {
    return a == HorizontalTextAlignment::Center ? "center" : a == HorizontalTextAlignment::Right ? "right" : "left";
}

// The kinds whose font, colour, alignment and text are written. A new kind that holds text must be
// added here, or saving loses it.
bool isTextKind(const std::string& c) {
    return c == "Label" || c == "Button" || c == "CheckBox" || c == "RadioButton" || c == "TextBox" ||
           c == "TextArea" || c == "ComboBox" || c == "ListTextItem" || c == "ListImageItem";
}

// Writes one element with everything below it. Omitted values are filled in again by readDesc, so
// a default changed on one side must be changed on the other.
void writeWidget(std::ostream& out, const Widget& w, int depth, bool isItem) {
    WidgetDesc d;
    w.describe(d);
    std::string pad(static_cast<size_t>(depth) * 2, ' ');
    out << pad << '<' << d.className;
    auto a = [&](const char* name, const std::string& value) { out << ' ' << name << "=\"" << escape(value) << '"'; };
    if (!d.name.empty()) a("name", d.name);
    if (!isItem) {
        a("x", num(d.rect.x));
        a("y", num(d.rect.y));
    }
    a("w", num(d.rect.width));
    a("h", num(d.rect.height));
    if (d.skin != "default") a("skin", d.skin);
    if (!d.visible) a("visible", "false");
    if (!d.enabled) a("enabled", "false");
    if (d.opacity != 1) a("opacity", num(d.opacity));
    if (d.pointerPasses) a("pointer", "passes");
    if (!d.anchor.empty()) a("anchor", d.anchor);
    std::vector<TextSegment> segments;
    if (isTextKind(d.className)) {
        if (!d.font.empty()) a("font", d.font);
        if (d.colour != ColourValue::White) a("colour", colourText(d.colour));
        // Written only when it departs from the kind's default: a Label that wraps gets the
        // attribute, a TextArea that wraps does not.
        if (d.wordWrap != (d.className == "TextArea")) a("wrap", d.wordWrap ? "true" : "false");
        if (d.wrapWidth > 0) a("wrapWidth", num(d.wrapWidth));
        if (d.growsToText) a("grow", "true");
        a("valign", alignText(d.verticalAlignment));
        a("halign", alignText(d.horizontalAlignment));
        std::string font = d.font.empty() ? Root::getSingleton().getDefaultFont() : d.font;
        // A single run in the widget's own font and colour fits in the text attribute. Other texts
        // are held back for Segment elements, which can only follow once the start tag is closed.
        if (d.text.size() == 1 && d.text[0].font == font && d.text[0].colour == d.colour) {
            a("text", d.text[0].text);
        } else {
            segments = d.text;
        }
    }
    if (!d.image.empty()) a("image", d.image);
    if (d.imageBorder > 0) a("imageBorder", num(d.imageBorder));
    if (d.scrollable) a("scroll", "true");
    if (d.className == "Window") {
        if (!d.titleBar) a("titleBar", "false");
        if (!d.closeButton) a("closeButton", "false");
        a("titleBarHeight", num(d.titleBarHeight));
        if (!d.title.empty()) a("title", d.title);
        if (!d.resizable) a("resizable", "false");
    }
    if (d.className == "List" || d.className == "ComboBox") {
        a("itemHeight", num(d.itemHeight));
        if (d.unselectable) a("unselectable", "true");
    }
    if (d.className == "ComboBox") a("dropDownHeight", num(d.dropDownHeight));
    if ((d.className == "CheckBox" || d.className == "RadioButton") && d.checked) a("checked", "true");
    if (d.className == "HScrollBar" || d.className == "VScrollBar") {
        a("position", num(d.position));
        a("buttonShare", num(d.buttonShare));
    }
    if (d.maxCharacters > 0) a("maxCharacters", std::to_string(d.maxCharacters));

    std::vector<const Widget*> children;
    bool childrenAreItems = false;
    // A combo box hands out its rows through getItemList, while a list's rows are its children. In
    // both cases the flag makes the calls below leave out x and y.
    if (auto* combo = dynamic_cast<const ComboBox*>(&w)) {
        for (auto* item : combo->getItemList()) children.push_back(item);
        childrenAreItems = true;
    } else {
        // Components, such as a panel's scroll bar, are kept apart from the children and so are
        // not written; the widget makes them again itself.
        for (auto* c : w.getChildren()) children.push_back(c);
        childrenAreItems = dynamic_cast<const List*>(&w) != nullptr;
    }
    if (children.empty() && segments.empty()) {
        out << "/>\n";
        return;
    }
    out << ">\n";
    for (const auto& s : segments) {
        // The text stands directly between the tags, because white space added there would be read
        // back as part of it.
        out << pad << "  <Segment font=\"" << escape(s.font) << "\" colour=\"" << colourText(s.colour) << "\">"
            << escape(s.text) << "</Segment>\n";
    }
    for (const Widget* c : children) writeWidget(out, *c, depth + 1, childrenAreItems);
    out << pad << "</" << d.className << ">\n";
}

}  // namespace

std::unique_ptr<Sheet> readSheet(const std::string& xml, const std::string& source) {
    std::shared_ptr<const SheetPlan> plan = planOf(xml, source);
    // Only a missing name attribute lets the source stand in; an empty one counts as a name. The
    // size is used as the file gives it, since the scale goes to the widgets alone.
    auto sheet = std::make_unique<Sheet>(plan->name ? *plan->name : source, plan->size);
    build(xml, source, Root::getSingleton().getGUIScale(), plan->children, sheet.get());
    return sheet;
}

std::unique_ptr<Sheet> readSheetFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Exception("cannot open sheet file '" + path + "'");
    std::ostringstream xml;
    // An empty file gets through here and then fails in readPlan, which finds no root element.
    xml << in.rdbuf();
    return readSheet(xml.str(), path);
}

std::string writeSheet(const Sheet& sheet) {
    std::ostringstream out;
    out << "<Sheet name=\"" << escape(sheet.getName()) << "\" width=\"" << num(sheet.getWidth()) << "\" height=\""
        << num(sheet.getHeight()) << "\">\n";
    // Children are written in sheet order, not stacking order, so bringing a window to the front
    // does not change the file.
    for (const Widget* c : sheet.getChildren()) writeWidget(out, *c, 1, false);
    out << "</Sheet>\n";
    return out.str();
}

bool writeSheetFile(const Sheet& sheet, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << writeSheet(sheet);
    // This one test covers a file that could not be opened as well as a stream that failed during
    // the write.
    if (!out) {
        logMessage("cannot write sheet file '" + path + "'");
        return false;
    }
    return true;
}

std::unique_ptr<Sheet> Sheet::loadFromFile(const std::string& path) { return readSheetFile(path); }
bool Sheet::saveToFile(const std::string& path) const { return writeSheetFile(*this, path); }

}  // namespace gui
