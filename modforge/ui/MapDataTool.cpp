/*
 * Builds the map project page and moves its data between the widgets, a MapProject value and disk.
 * The constructor creates and names the widgets, and those object names are what
 * connectSlotsByName uses to wire the click handlers, so renaming a widget means renaming its slot
 * too. Plain fields live in their widgets, while the three yearly and AI lists live in member
 * containers that the tables merely display. project() gathers both into one value for validation,
 * saving and export; setProject() is the way back, used by New and Open.
 */
#include "ui/MapDataTool.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/Dialogs.h"
#include "ui/ToolIcons.h"
#include "ui/ListPageKit.h"
#include "ui/MaterialMakerWindow.h"

namespace {

using listpage::named;

// A real box; step 0 keeps the plain step of one.
QDoubleSpinBox* realBox(QWidget* parent, const char* name, double min, double max, int decimals, double value,
                        double step = 0) {
    // The decimals come first because the box rounds its limits and its value to them, and the
    // range comes before the value because a value outside the current range is clamped.
    auto* s = named(new QDoubleSpinBox(parent), name);
    s->setDecimals(decimals);
    s->setRange(min, max);
    if (step > 0) s->setSingleStep(step);
    s->setValue(value);
    return s;
}

// The range must be set before the value: a new QSpinBox runs from 0 to 99, so a start year of
// 1900 set first would be clamped to 99.
QSpinBox* intBox(QWidget* parent, const char* name, int min, int max, int value) {
    auto* s = named(new QSpinBox(parent), name);
    s->setRange(min, max);
    s->setValue(value);
    return s;
}

// Translates the text here, in MapDataTool's context, so callers pass the raw literal wrapped in
// QT_TR_NOOP, which marks it for translation but leaves it unchanged.
QLabel* label(QWidget* parent, const char* name, const char* text) {
    return named(new QLabel(MapDataTool::tr(text), parent), name);
}

// Starts with no rows; the refresh methods set the row count from the stored lists. The number of
// columns follows from the headers given.
QTableWidget* table(QWidget* parent, const char* name, const QStringList& headers) {
    auto* t = named(new QTableWidget(0, headers.size(), parent), name);
    t->setHorizontalHeaderLabels(headers);
    // Columns as wide as their headers: in the panel's width plain columns cut them.
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The last column fills whatever width remains, so the table leaves no blank strip at the
    // right when its contents are narrow.
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// Carries text rather than an icon, as in the "..." finder buttons and the plus and minus buttons
// beside the lists.
QToolButton* toolButton(QWidget* parent, const char* name, const QString& text) {
    auto* b = named(new QToolButton(parent), name);
    b->setText(text);
    return b;
}

// The layout is made without a parent, so the caller has to add it to another layout, which then
// takes ownership of it.
QHBoxLayout* row(const char* name) { return named(new QHBoxLayout, name); }

// MapArtChange keeps its switches as text, and the row click handler compares them with exactly
// "True", so the spelling and the capital matter.
QString trueFalse(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// Ties a browse button to the line edit it fills and to the dialog it opens. A null filter is what
// makes runFinder ask for a folder instead of a file.
struct Finder {
    const char* button;
    const char* field;
    const char* caption;
    const char* filter;  // null: a folder
};
// Both names must match the object names given in the constructor letter for letter, including odd
// ones such as the small first letter in lineEdit_MapTools_FlagZipFile. A new browse button needs
// a row here as well as a click slot.
const Finder kFinders[] = {
    {"Button_MapTools_MapPictureFinder", "LineEdit_MapTools_MapPicture", "Open Map Picture DDS File", "DDS File (*.dds)"},
    {"ToolButton_MapTools_MapArtZipLocationFinder", "LineEdit_MapTools_MapArtZipLocation", "Open Map Art Zip File",
     "Zip File (*.zip)"},
    {"ToolButton_MapTools_CityScriptFolderFinder", "LineEdit_MapTools_CityScriptFolder", "Select City Script Folder",
     nullptr},
    {"Button_MapTools_CityArtZipLocationFinder", "LineEdit_MapTools_CityArtZipLocation", "Open City Art Zip File",
     "Zip File (*.zip)"},
    {"Button_MapTools_FlagZipFileFinder", "lineEdit_MapTools_FlagZipFile", "Open Flag Art Zip File", "Zip File (*.zip)"},
    {"Button_MapTools_TurnEventsXMLFileLocationFinder", "LineEdit_MapTools_TurnEventsXMLFileLocation",
     "Open Turn Events File", "XML File (*.xml)"},
    {"Button_MapTools_NewspaperZipFileLocationFinder", "LineEdit_MapTools_NewspaperZipFileLocation",
     "Open Newspaper Art Zip File", "Zip File (*.zip)"},
    {"Button_MapTools_AIScriptFolderFinder", "LineEdit_MapTools_AIScriptFolder", "Select AI Script Folder", nullptr},
    {"Button_MapTools_AiLogoZipLocationFinder", "LineEdit_MapTools_AiLogoZipLocation", "Open AI Logo Art Zip File",
     "Zip File (*.zip)"},
};

// Latitude then longitude for top left, top right, bottom left and bottom right. The constructor
// indexes this list by corner, and the add and row click handlers walk it beside arrays of
// MapArtChange fields, so the order has to stay the same in all of them.
const char* const kCorners[] = {"spinBox_RegionalCoords_TL_Lat",  "spinBox_RegionalCoords_TL_Long",
                                "spinBox_RegionalCoords_TR_Lat",  "spinBox_RegionalCoords_TR_Long",
                                "spinBox_RegionalCoords_BL_Lat",  "spinBox_RegionalCoords_BL_Long",
                                "spinBox_RegionalCoords_BR_Lat",  "spinBox_RegionalCoords_BR_Long"};

}  // namespace

// Lays out a grid: file buttons across the top, the form in column 0, the stacked side panels in
// column 1, a divider in column 2 and the editor buttons in column 3. The order at the end
// matters: widgets are created and named first, then slots are connected, and only then is the
// starting map type chosen.
MapDataTool::MapDataTool(const EditorPages& p, QWidget* parent) : QWidget(parent), pages(p) {
    setObjectName(QStringLiteral("MapDataTool"));
    setWindowTitle(tr("Map Data Tools"));
    // The pages lie on top of one another, so this one must paint its own background or the page
    // beneath would show through.
    setAutoFillBackground(true);
    resize(1280, 806);
    auto* grid = named(new QGridLayout(this), "gridLayout");

    auto* top = row("horizontalLayout");
    // The first string becomes the object name, which decides the slot that a click reaches; the
    // second is the caption, translated inside the loop.
    for (const auto& [name, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Button_MapData_New", QT_TR_NOOP("New Map Data")},
             {"Button_MapData_Open", QT_TR_NOOP("Open Map Data")},
             {"Button_MapData_Save", QT_TR_NOOP("Save Map Data")},
             {"Button_MapData_Export", QT_TR_NOOP("Export Finished Map Files")}}) {
        auto* b = named(new QPushButton(tr(text), this), name);
        b->setMinimumHeight(50);
        top->addWidget(b);
    }
    // Spans the form and side panel columns, leaving columns 2 and 3 to the divider and the editor
    // buttons.
    grid->addLayout(top, 0, 0, 1, 2);

    // The project form. It is taller than the window's smallest size, so it scrolls
    // rather than letting its rows overlap.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the form follow the width of the scroll area; otherwise it would stay at its own
    // preferred size and its fields would not grow with the window.
    scroll->setWidgetResizable(true);
    // With no horizontal bar, anything wider than the view would be out of reach, which is why the
    // minimum width set further down matters.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* formHolder = new QWidget(scroll);
    auto* form = named(new QFormLayout(formHolder), "formLayout");
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    auto line = [&](const char* name) { return named(new QLineEdit(formHolder), name); };
    // Builds a path field with its "..." button. The two names must appear together in a kFinders
    // row, or a click on the button cannot fill the field.
    auto withFinder = [&](const char* layout, const char* field, const char* button) {
        auto* r = row(layout);
        r->addWidget(line(field));
        r->addWidget(toolButton(formHolder, button, QStringLiteral("...")));
        return r;
    };
    auto pushButton = [&](const char* name, const char* text) {
        return named(new QPushButton(tr(text), formHolder), name);
    };
    auto* description = named(new QTextEdit(formHolder), "TextEdit_MapTools_MapDescription");
    // Pasted text loses its formatting on entry, so what the author sees agrees with the plain
    // text that project() reads.
    description->setAcceptRichText(false);
    auto* type = row("horizontalLayout_2");
    // Both radio buttons have formHolder as parent, and Qt makes sibling radio buttons exclusive.
    // Checking one therefore unchecks the other, which setProject() relies on when it sets just
    // one of them.
    auto* dotCity = named(new QRadioButton(tr("Dot City"), formHolder), "Radio_MapTools_DotCity");
    type->addWidget(dotCity);
    type->addWidget(named(new QRadioButton(tr("Dot Scene"), formHolder), "Radio_MapTools_DotScene"));
    // The expanding spacer takes the spare width and keeps the two radio buttons together at the
    // left.
    type->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // One row per line of the form: its label, caption, whether the label is right-aligned, and its field.
    struct Row {
        // Exactly one of widget and layout is set in a row, and the loop below picks the matching
        // addRow overload. With both null, the null layout would be passed on.
        const char* label;
        const char* caption;
        bool right;
        QWidget* widget;
        QLayout* layout;
    };
    // The fields are created while this table is being filled, so a row here is all that a new
    // form line needs on the display side. Its value must still be added to both project() and
    // setProject() to be saved and loaded.
    const Row rows[] = {
        {"label", QT_TR_NOOP("Map Name:"), true, line("LineEdit_MapTools_MapName"), nullptr},
        {"label_2", QT_TR_NOOP("Map Version:"), true,
         realBox(formHolder, "SpinBox_MapTools_MapVersionNumber", 0, 999.99, 2, 1, 0.1), nullptr},
        {"label_3", QT_TR_NOOP("Author Name:"), true, line("LineEdit_MapTools_Author"), nullptr},
        {"label_4", QT_TR_NOOP("Author Link:"), true, line("LineEdit_MapTools_AuthorLink"), nullptr},
        {"label_25", QT_TR_NOOP("Map Description: "), false, description, nullptr},
        {"label_27", QT_TR_NOOP("Map Picture:"), false, nullptr,
         withFinder("horizontalLayout_15", "LineEdit_MapTools_MapPicture", "Button_MapTools_MapPictureFinder")},
        {"label_5", QT_TR_NOOP("Map Type:"), true, nullptr, type},
        {"label_30", QT_TR_NOOP("Region Names:"), false,
         pushButton("button_edit_region_names", QT_TR_NOOP("Edit Region Names")), nullptr},
        {"label_29", QT_TR_NOOP(" Low Definition Texture:"), false,
         named(new QCheckBox(tr("Supports"), formHolder), "CheckBox_SupportsLowDefinitionTextures"), nullptr},
        {"label_6", QT_TR_NOOP("Map Art Zip Location:"), true, nullptr,
         withFinder("horizontalLayout_3", "LineEdit_MapTools_MapArtZipLocation",
                    "ToolButton_MapTools_MapArtZipLocationFinder")},
        {"label_9", QT_TR_NOOP("Map Art Loading:"), true,
         pushButton("Button_MapTools_EditMapLoadingYears", QT_TR_NOOP("Edit Map Artwork Loading Years")), nullptr},
        {"label_10", QT_TR_NOOP("City Scipts Folder:"), true, nullptr,
         withFinder("horizontalLayout_5", "LineEdit_MapTools_CityScriptFolder",
                    "ToolButton_MapTools_CityScriptFolderFinder")},
        {"label_16", QT_TR_NOOP("City Art Zip File:"), true, nullptr,
         withFinder("horizontalLayout_8", "LineEdit_MapTools_CityArtZipLocation",
                    "Button_MapTools_CityArtZipLocationFinder")},
        {"label_11", QT_TR_NOOP("City Script Loading:"), true,
         pushButton("Button_MapTools_EditCityLoadingYears", QT_TR_NOOP("Edit City Script Loading Years")), nullptr},
        {"label_26", QT_TR_NOOP("Flag Zip File:"), false, nullptr,
         withFinder("horizontalLayout_16", "lineEdit_MapTools_FlagZipFile", "Button_MapTools_FlagZipFileFinder")},
        {"label_17", QT_TR_NOOP("Turn Events XML File:"), true, nullptr,
         withFinder("horizontalLayout_9", "LineEdit_MapTools_TurnEventsXMLFileLocation",
                    "Button_MapTools_TurnEventsXMLFileLocationFinder")},
        {"label_18", QT_TR_NOOP("Newspaper Zip File:"), true, nullptr,
         withFinder("horizontalLayout_10", "LineEdit_MapTools_NewspaperZipFileLocation",
                    "Button_MapTools_NewspaperZipFileLocationFinder")},
        {"label_12", QT_TR_NOOP("AI Script Folder:"), true, nullptr,
         withFinder("horizontalLayout_6", "LineEdit_MapTools_AIScriptFolder", "Button_MapTools_AIScriptFolderFinder")},
        {"label_13", QT_TR_NOOP("AI Logo Zip File:"), true, nullptr,
         withFinder("horizontalLayout_11", "LineEdit_MapTools_AiLogoZipLocation",
                    "Button_MapTools_AiLogoZipLocationFinder")},
        {"label_19", QT_TR_NOOP("AI Starting Options:"), true,
         pushButton("Button_MapTools_EditStartingAIFiles", QT_TR_NOOP("Edit AI Starting Options")), nullptr},
        {"label_23", QT_TR_NOOP("Factory Size Adjust:"), false,
         realBox(formHolder, "SpinBox_MapTools_FactorySizeAdjust", 0.01, 9999.99, 2, 1, 0.1), nullptr},
        {"label_24", QT_TR_NOOP("Branch Dealer Adjust"), false,
         realBox(formHolder, "SpinBox_MapTools_BranchDealerAdjust", 0.01, 9999.99, 2, 1, 0.1), nullptr},
    };
    // The captions were only marked for translation in the table; label() does the translating as
    // each row is added.
    for (const Row& r : rows) {
        QLabel* l = label(formHolder, r.label, r.caption);
        if (r.right) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (r.widget)
            form->addRow(l, r.widget);
        else
            form->addRow(l, r.layout);
    }
    // The scroll area takes ownership of the form here. All rows are in place by now, so the size
    // hint used next covers the whole form.
    scroll->setWidget(formHolder);
    // As wide as the form needs, so no field is cut off at the right.
    scroll->setMinimumWidth(formHolder->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
    grid->addWidget(scroll, 1, 0);

    // The three side panels share one cell; the one raised last is on top.
    auto* artPanel = named(new QGroupBox(tr("Map Art Loading Years"), this), "Group_MapTools_MapArtwork_Change");
    {
        // The panels overlap in one grid cell, so each paints its background to hide the ones
        // beneath it.
        artPanel->setAutoFillBackground(true);
        auto* outer = named(new QVBoxLayout(artPanel), "verticalLayout_7");
        auto* v = named(new QVBoxLayout, "verticalLayout");
        outer->addLayout(v);
        v->addWidget(table(artPanel, "Table_MapTools_MapArtLoadingYears", {tr("Year"), tr("Map File")}));
        // Each entry gives a row layout, its label, the caption and the text field. The field
        // names are the ones the add handler reads, so they have to change together.
        const struct {
            const char *layout, *label, *caption, *field;
        } textures[] = {
            {"horizontalLayout_17", "DotCityCityTexture_Label", QT_TR_NOOP("  City Texture:"),
             "LineEdit_MapTools_DotCityCityTexture"},
            {"horizontalLayout_13", "DotCityBranchTexture_Label", QT_TR_NOOP("Branch Texture:"),
             "LineEdit_MapTools_DotCityBranchTexture"},
            {"horizontalLayout_14", "DotCityFactoryexture_Label", QT_TR_NOOP("Factory Texture:"),
             "LineEdit_MapTools_DotCityFactoryTexture"},
            {"horizontalLayout_22", "label_8", QT_TR_NOOP("Blend Texture:"), "LineEdit_MapTools_DotCityBlendTexture"}};
        for (const auto& t : textures) {
            auto* r = row(t.layout);
            r->addWidget(label(artPanel, t.label, t.caption));
            r->addWidget(named(new QLineEdit(artPanel), t.field));
            v->addLayout(r);
        }
        auto* r = row("horizontalLayout_4");
        r->addWidget(label(artPanel, "label_7", QT_TR_NOOP("Map Year:")));
        // The year set here is the key under which an art change is stored, and also the key that
        // the remove button uses.
        r->addWidget(intBox(artPanel, "SpinBox_MapTools_MapArtworkLoadingYear", 1880, 9999, 1900));
        r->addWidget(label(artPanel, "label_MapChanger_MapFileName", QT_TR_NOOP("Material Name:")));
        r->addWidget(named(new QLineEdit(artPanel), "LineEdit_MapTools_MapArtworkLoaderFileName"));
        QToolButton* add = toolButton(artPanel, "Button_MapTools_AddMapArtworkToLoader", tr("+"));
        add->setToolButtonStyle(Qt::ToolButtonTextOnly);
        r->addWidget(add);
        r->addWidget(toolButton(artPanel, "Button_MapTools_RemoveMapArtworkToLoader", tr("\u2013")));
        v->addLayout(r);
        auto* checks = row("horizontalLayout_19");
        // Three of these boxes depend on the map type: the Dot City slot shows or hides the
        // monthly change, regional map and individual textures boxes. The blend box stays visible
        // for both types.
        for (const auto& [name, text] :
             {std::pair<const char*, const char*>{"checkbox_Maptools_IndividualTextures", QT_TR_NOOP("Individual Textures")},
              {"CheckBox_MapArtTools_ChangeMapEveryTurn", QT_TR_NOOP("Map Changes Every Month")},
              {"CheckBox_MapArtTools_BlendTextures", QT_TR_NOOP("Blend Texture")},
              {"CheckBox_Regional_CityMap", QT_TR_NOOP("Regional Map")}})
            checks->addWidget(named(new QCheckBox(tr(text), artPanel), name));
        v->addLayout(checks);
        QLabel* coords = label(artPanel, "Label_Regional_CityCoords", QT_TR_NOOP("Regional Map Coordinates"));
        coords->setAlignment(Qt::AlignCenter);
        v->addWidget(coords);
        const char* labels[] = {QT_TR_NOOP("Top Left: "), QT_TR_NOOP("Top Right:"), QT_TR_NOOP("Bottom Left:"),
                                QT_TR_NOOP("Bottom Right:")};
        const char* labelNames[] = {"label_regional_topleft", "label_regional_topright", "label_regional_BottomLeft",
                                    "label_regional_BottomRight"};
        const char* cornerRows[] = {"horizontalLayout_20", "horizontalLayout_21"};
        // Puts two corners on each line. For pair 1 the inner loop runs over corners 2 and 3, the
        // bottom ones; corner 3 takes its latitude box name from kCorners[6] and its longitude box
        // name from kCorners[7].
        for (int pair = 0; pair < 2; ++pair) {
            auto* c = row(cornerRows[pair]);
            for (int corner = pair * 2; corner < pair * 2 + 2; ++corner) {
                c->addWidget(label(artPanel, labelNames[corner], labels[corner]));
                // Latitude is limited to 90 degrees either way and longitude to 180, both with
                // four decimals.
                c->addWidget(realBox(artPanel, kCorners[corner * 2], -90, 90, 4, 0));
                c->addWidget(realBox(artPanel, kCorners[corner * 2 + 1], -180, 180, 4, 0));
            }
            v->addLayout(c);
        }
    }
    auto* cityPanel = named(new QGroupBox(tr("City Script Loading Years"), this), "GroupBox_MapTools_CityScriptLoadingYear");
    {
        cityPanel->setAutoFillBackground(true);
        auto* v = named(new QVBoxLayout(cityPanel), "verticalLayout_6");
        // The region names share the city panel instead of having one of their own, so the region
        // button and the city years button raise the same panel.
        auto* regions = named(new QGroupBox(tr("Rename Regions"), cityPanel), "Group_Regions_Rename_Change");
        regions->setAutoFillBackground(true);
        auto* rf = named(new QFormLayout(regions), "formLayout_RenameChange");
        rf->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        const char* regionLabels[] = {QT_TR_NOOP("Region 1 Name: "), QT_TR_NOOP("Region 2 Name: "),
                                      QT_TR_NOOP("Region 3 Name: "), QT_TR_NOOP("Region 4 Name: "),
                                      QT_TR_NOOP("Region 5 Name: "), QT_TR_NOOP("Region 6 Name: ")};
        // Counts from 1 because the number is part of the object names: region 1 gets
        // text_regionName_1, label_31 and horizontalLayout_23, region 6 gets text_regionName_6,
        // label_36 and horizontalLayout_28. project() and setProject() build the field and
        // checkbox names in the same way.
        for (int i = 1; i <= 6; ++i) {
            // The pointer from constData() lives only until the end of this statement, since the
            // byte array behind it is a temporary. Keep the conversion inside the call rather than
            // storing the pointer.
            auto* r = named(new QHBoxLayout, QStringLiteral("horizontalLayout_%1").arg(22 + i).toLatin1().constData());
            r->addWidget(named(new QCheckBox(tr("Localization"), regions),
                               QStringLiteral("checkbox_RegionLocaziation_%1").arg(i).toLatin1().constData()));
            r->addWidget(named(new QLineEdit(regions), QStringLiteral("text_regionName_%1").arg(i).toLatin1().constData()));
            rf->addRow(label(regions, QStringLiteral("label_%1").arg(30 + i).toLatin1().constData(), regionLabels[i - 1]),
                       r);
        }
        v->addWidget(regions);
        auto* lists = named(new QVBoxLayout, "verticalLayout_3");
        lists->addWidget(table(cityPanel, "Table_MapTools_CityScriptLoadingYears", {tr("Year"), tr("City Script")}));
        auto* r = row("horizontalLayout_7");
        r->addWidget(label(cityPanel, "label_15", QT_TR_NOOP("Year:")));
        // City scripts start at 1900, while the art panel accepts years from 1880.
        r->addWidget(intBox(cityPanel, "SpinBox_MapTools_CityLoadingYear", 1900, 9999, 1900));
        r->addWidget(label(cityPanel, "label_14", QT_TR_NOOP("City Script:")));
        r->addWidget(named(new QLineEdit(cityPanel), "LineEdit_MapTools_CityScriptFileName"));
        QToolButton* add = toolButton(cityPanel, "Button_MapTools_AddCityScriptYearLoader", tr("+"));
        add->setCursor(Qt::ArrowCursor);
        r->addWidget(add);
        r->addWidget(toolButton(cityPanel, "Button_MapTools_RemoveCityScriptYearLoader", tr("\u2013")));
        lists->addLayout(r);
        v->addLayout(lists);
    }
    auto* aiPanel = named(new QGroupBox(tr("AI Starting Options"), this), "GroupBox_MapTools_AIStartingOptions");
    {
        aiPanel->setAutoFillBackground(true);
        auto* outer = named(new QVBoxLayout(aiPanel), "verticalLayout_5");
        auto* v = named(new QVBoxLayout, "verticalLayout_2");
        outer->addLayout(v);
        v->addWidget(table(aiPanel, "Table_MapTools_StartingAINumbersAndFiles",
                           {tr("Number Of AI"), tr("AI File"), tr("Description")}));
        auto* r = row("horizontalLayout_12");
        r->addWidget(label(aiPanel, "label_20", QT_TR_NOOP("Random Number of AI (-1 For All):")));
        // The lower limit is -1 because the caption gives that value the meaning of all AI; it is
        // also the starting value.
        r->addWidget(intBox(aiPanel, "SpinBox_MapTools_StartingAINumberSetter", -1, 9999, -1));
        r->addStretch();
        // The vertical layout owns this row from here on, so the variable can be pointed at a new
        // layout without losing the old one.
        v->addLayout(r);
        // The file has a line of its own: beside the number the panel cuts both captions.
        r = new QHBoxLayout;
        r->addWidget(label(aiPanel, "label_22", QT_TR_NOOP("AI Starting File:")));
        r->addWidget(named(new QLineEdit(aiPanel), "LineEdit_MapTools_StartingAIFileAdder"));
        r->addWidget(toolButton(aiPanel, "Button_MapTools_AddStartingAINumbersAndFile", tr("+")));
        r->addWidget(toolButton(aiPanel, "Button_MapTools_RemoveStartingAINumberAndFile", tr("\u2013")));
        v->addLayout(r);
        auto* d = row("horizontalLayout_18");
        d->addWidget(label(aiPanel, "label_28", QT_TR_NOOP("Description: ")));
        d->addWidget(named(new QLineEdit(aiPanel), "LineEdit_MapTools_StartingAIFileDescribe"));
        v->addLayout(d);
    }

    auto* divider = named(new QFrame(this), "line");
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    // Covers both grid rows, so the line runs from the file buttons down to the bottom of the
    // form.
    grid->addWidget(divider, 0, 2, 2, 1);
    auto* editors = named(new QVBoxLayout, "verticalLayout_4");
    auto* back = named(new QPushButton(tr("Back To Main Menu"), this), "Button_MapTools_ReturnToMain");
    back->setMinimumHeight(50);
    editors->addWidget(back);
    QLabel* heading = label(this, "label_21", QT_TR_NOOP("Editors"));
    // font() gives a read-only view of the label's font, so a copy is changed and then set back.
    QFont font = heading->font();
    font.setPointSize(15);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);
    editors->addWidget(listpage::rule(this, "line_3"));
    editors->addWidget(heading);
    editors->addWidget(listpage::rule(this, "line_2"));
    struct Editor {
        const char *name, *text, *icon;
    };
    // The material editor has a null icon, and the test in the loop leaves its button with text
    // alone.
    for (const Editor& e : {Editor{"Button_MapTool_CityEditor", QT_TR_NOOP("City Editor"), "Block of flats_#222222_64px.png"},
                            Editor{"Button_MapTool_TurnEventsEditor", QT_TR_NOOP("Turn Events Editor"),
                                   "Calendar with circles_#222222_64px.png"},
                            Editor{"Button_MapTool_AIEditor", QT_TR_NOOP("AI Editor"), "chess-horse-icon.png"},
                            Editor{"Button_MapTool_MaterialEditor", QT_TR_NOOP("Material Editor"), nullptr}}) {
        auto* b = named(new QPushButton(tr(e.text), this), e.name);
        b->setMinimumHeight(50);
        if (e.icon) setToolIcon(b, e.icon, 16);
        editors->addWidget(b);
    }
    // The stretching spacer takes up the leftover height, so the buttons stay at the top of the
    // column.
    editors->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    grid->addLayout(editors, 0, 3, 2, 1);

    // These four buttons only change which side panel lies on top, so they are connected straight
    // to raise() and need no slot of this class.
    connect(w<QPushButton>("Button_MapTools_EditMapLoadingYears"), &QPushButton::clicked, artPanel, &QWidget::raise);
    connect(w<QPushButton>("Button_MapTools_EditCityLoadingYears"), &QPushButton::clicked, cityPanel, &QWidget::raise);
    connect(w<QPushButton>("button_edit_region_names"), &QPushButton::clicked, cityPanel, &QWidget::raise);
    connect(w<QPushButton>("Button_MapTools_EditStartingAIFiles"), &QPushButton::clicked, aiPanel, &QWidget::raise);
    // Connects signals of the named descendants to slots called on_<object name>_<signal>. It must
    // run after all widgets are created and named, as one made later would stay unconnected, and
    // before the map type is chosen at the end.
    QMetaObject::connectSlotsByName(this);

    // No panel is hidden, so the cell is sized for the largest of the three and does not jump when
    // another one is raised.
    grid->addWidget(aiPanel, 1, 1);
    grid->addWidget(cityPanel, 1, 1);
    grid->addWidget(artPanel, 1, 1);
    aiPanel->raise();  // the panel made last lies on top at first
    // The button starts unchecked, so this emits toggled and runs the Dot City slot, which hides
    // the individual textures box and sets the file caption. Doing it before the slots are
    // connected would leave the panel in its unadjusted state.
    dotCity->setChecked(true);
}

// Raising another page merely covers this one. Nothing here is reset, so unsaved entries are still
// in place when the author comes back.
void MapDataTool::on_Button_MapTools_ReturnToMain_clicked() { pages.mainMenu->raise(); }
void MapDataTool::on_Button_MapTool_CityEditor_clicked() { pages.cityEditor->raise(); }
void MapDataTool::on_Button_MapTool_AIEditor_clicked() { pages.aiEditor->raise(); }
void MapDataTool::on_Button_MapTool_TurnEventsEditor_clicked() { pages.turnEventEditor->raise(); }
// The material maker is made visible with show(), unlike the stacked pages, which are brought
// forward with raise().
void MapDataTool::on_Button_MapTool_MaterialEditor_clicked() { pages.materialMaker->show(); }

// Looks the button up in kFinders, opens the dialog described there and puts the answer in the
// paired field. For Button_MapTools_AIScriptFolderFinder the filter is null, so it asks for a
// folder and fills LineEdit_MapTools_AIScriptFolder. A name that is not in the table does nothing.
void MapDataTool::runFinder(const char* button) {
    for (const Finder& f : kFinders) {
        if (qstrcmp(f.button, button) != 0) continue;
        const QString caption = QString::fromLatin1(f.caption);
        const QString path = f.filter ? Dialogs::current().openFile(this, caption, QString::fromLatin1(f.filter))
                                      : Dialogs::current().folder(this, caption);
        // An empty answer means there is no path to use, so the field keeps what it held.
        if (!path.isEmpty()) w<QLineEdit>(f.field)->setText(path);
        return;
    }
}

// This slot and the finder slots below exist so that connectSlotsByName has something to connect.
// Each passes its own button's name, which must equal both the object name and the kFinders entry.
void MapDataTool::on_ToolButton_MapTools_MapArtZipLocationFinder_clicked() {
    runFinder("ToolButton_MapTools_MapArtZipLocationFinder");
}
void MapDataTool::on_ToolButton_MapTools_CityScriptFolderFinder_clicked() {
    runFinder("ToolButton_MapTools_CityScriptFolderFinder");
}
void MapDataTool::on_Button_MapTools_CityArtZipLocationFinder_clicked() {
    runFinder("Button_MapTools_CityArtZipLocationFinder");
}
void MapDataTool::on_Button_MapTools_TurnEventsXMLFileLocationFinder_clicked() {
    runFinder("Button_MapTools_TurnEventsXMLFileLocationFinder");
}
void MapDataTool::on_Button_MapTools_NewspaperZipFileLocationFinder_clicked() {
    runFinder("Button_MapTools_NewspaperZipFileLocationFinder");
}
void MapDataTool::on_Button_MapTools_AIScriptFolderFinder_clicked() { runFinder("Button_MapTools_AIScriptFolderFinder"); }
void MapDataTool::on_Button_MapTools_AiLogoZipLocationFinder_clicked() {
    runFinder("Button_MapTools_AiLogoZipLocationFinder");
}
void MapDataTool::on_Button_MapTools_MapPictureFinder_clicked() { runFinder("Button_MapTools_MapPictureFinder"); }
void MapDataTool::on_Button_MapTools_FlagZipFileFinder_clicked() { runFinder("Button_MapTools_FlagZipFileFinder"); }

// Runs on both changes of the Dot City button: true shows the Dot City options, false the one
// belonging to Dot Scene. Besides a click, the constructor and setProject() can trigger it by
// changing the checked state.
void MapDataTool::on_Radio_MapTools_DotCity_toggled(bool dotCity) {
    w<QCheckBox>("CheckBox_MapArtTools_ChangeMapEveryTurn")->setVisible(dotCity);
    w<QCheckBox>("CheckBox_Regional_CityMap")->setVisible(dotCity);
    // Hiding a box does not uncheck it, so the options that no longer apply are cleared as well;
    // otherwise they would still be ticked on returning to Dot City.
    if (!dotCity) {
        w<QCheckBox>("CheckBox_MapArtTools_ChangeMapEveryTurn")->setChecked(false);
        w<QCheckBox>("CheckBox_Regional_CityMap")->setChecked(false);
    }
    for (const char* name : {"Label_Regional_CityCoords", "label_regional_topleft", "label_regional_topright",
                             "label_regional_BottomLeft", "label_regional_BottomRight"})
        w<QWidget>(name)->setVisible(dotCity);
    // The coordinates are hidden but keep their values, so switching to Dot Scene and back does
    // not lose them.
    for (const char* name : kCorners) w<QWidget>(name)->setVisible(dotCity);
    w<QCheckBox>("checkbox_Maptools_IndividualTextures")->setVisible(!dotCity);
    // The same clearing in the other direction: this option belongs to Dot Scene and is reset when
    // Dot City is chosen.
    if (dotCity) w<QCheckBox>("checkbox_Maptools_IndividualTextures")->setChecked(false);
    w<QLabel>("label_MapChanger_MapFileName")->setText(dotCity ? QStringLiteral("Material Name:")
                                                               : QStringLiteral("Map File Name:"));
}

// Collects the art panel's fields into one change and stores it under its year. Texture names and
// the blend switch are taken for both map types; the rest depends on which radio button is
// checked.
void MapDataTool::on_Button_MapTools_AddMapArtworkToLoader_clicked() {
    MapArtChange c;
    c.mapFile = w<QLineEdit>("LineEdit_MapTools_MapArtworkLoaderFileName")->text();
    c.year = w<QSpinBox>("SpinBox_MapTools_MapArtworkLoadingYear")->value();
    c.cityTexture = w<QLineEdit>("LineEdit_MapTools_DotCityCityTexture")->text();
    c.branchTexture = w<QLineEdit>("LineEdit_MapTools_DotCityBranchTexture")->text();
    c.factoryTexture = w<QLineEdit>("LineEdit_MapTools_DotCityFactoryTexture")->text();
    c.blendTexture = w<QLineEdit>("LineEdit_MapTools_DotCityBlendTexture")->text();
    c.blendBranchAndFactory = trueFalse(w<QCheckBox>("CheckBox_MapArtTools_BlendTextures")->isChecked());
    // All three start as "False" and a branch raises just those that fit the map type. A Dot City
    // change thus keeps individualTextures at "False", and a Dot Scene change keeps the other two
    // there.
    c.regionalMap = c.turnBasedChange = c.individualTextures = QStringLiteral("False");
    if (w<QRadioButton>("Radio_MapTools_DotCity")->isChecked()) {
        c.turnBasedChange = trueFalse(w<QCheckBox>("CheckBox_MapArtTools_ChangeMapEveryTurn")->isChecked());
        // The coordinates are copied only for a regional map. Without it they keep the values a
        // new MapArtChange starts with, whatever the boxes show.
        if (w<QCheckBox>("CheckBox_Regional_CityMap")->isChecked()) {
            c.regionalMap = QStringLiteral("True");
            // Follows the order of kCorners, so index 2 copies spinBox_RegionalCoords_TR_Lat into
            // trLat. Reordering one list without the other would swap coordinates unnoticed.
            double* corners[] = {&c.tlLat, &c.tlLong, &c.trLat, &c.trLong, &c.blLat, &c.blLong, &c.brLat, &c.brLong};
            for (int i = 0; i < 8; ++i) *corners[i] = w<QDoubleSpinBox>(kCorners[i])->value();
        }
    } else {
        // Returning here leaves the stored changes and the table as they were. The name is checked
        // for Dot Scene alone, since the same field holds a material name for Dot City.
        if (!c.mapFile.contains(QLatin1String(".scene"))) {
            Dialogs::current().critical(this, QStringLiteral("Error!"), QStringLiteral("Dot Scene maps must be a .scene file!"));
            return;
        }
        c.individualTextures = trueFalse(w<QCheckBox>("checkbox_Maptools_IndividualTextures")->isChecked());
    }
    // The year is the key, so adding a second change for 1920 replaces the first. This is also how
    // an existing entry is edited.
    mapArtChanges.insert(c.year, c);
    refreshMapArtTable();
}

// Removes by the year in the spin box, not by the selected row. Clicking a row copies its year
// into that box, so click and then remove takes out the clicked entry.
void MapDataTool::on_Button_MapTools_RemoveMapArtworkToLoader_clicked() {
    if (mapArtChanges.remove(w<QSpinBox>("SpinBox_MapTools_MapArtworkLoadingYear")->value())) refreshMapArtTable();
}

// The table shows just the year and the file name, so the year is used to find the stored change,
// which holds the other values.
void MapDataTool::on_Table_MapTools_MapArtLoadingYears_cellClicked(int row, int) {
    auto* t = w<QTableWidget>("Table_MapTools_MapArtLoadingYears");
    // A cell without an item gives year 0, below the lowest year the box can enter, and the lookup
    // after it then ends the handler if nothing is stored there.
    const int year = t->item(row, 0) ? t->item(row, 0)->text().toInt() : 0;
    if (!mapArtChanges.contains(year)) return;
    const MapArtChange& c = mapArtChanges[year];
    w<QSpinBox>("SpinBox_MapTools_MapArtworkLoadingYear")->setValue(year);
    w<QLineEdit>("LineEdit_MapTools_DotCityBranchTexture")->setText(c.branchTexture);
    w<QLineEdit>("LineEdit_MapTools_DotCityFactoryTexture")->setText(c.factoryTexture);
    w<QLineEdit>("LineEdit_MapTools_DotCityCityTexture")->setText(c.cityTexture);
    w<QLineEdit>("LineEdit_MapTools_MapArtworkLoaderFileName")->setText(c.mapFile);
    // Any text other than exactly "True" leaves the box unticked.
    w<QCheckBox>("CheckBox_MapArtTools_ChangeMapEveryTurn")->setChecked(c.turnBasedChange == QLatin1String("True"));
    w<QCheckBox>("CheckBox_Regional_CityMap")->setChecked(c.regionalMap == QLatin1String("True"));
    const double corners[] = {c.tlLat, c.tlLong, c.trLat, c.trLong, c.blLat, c.blLong, c.brLat, c.brLong};
    // The boxes are filled even for a change that is not regional; they then show the coordinates
    // stored with that change.
    for (int i = 0; i < 8; ++i) w<QDoubleSpinBox>(kCorners[i])->setValue(corners[i]);
    w<QCheckBox>("checkbox_Maptools_IndividualTextures")->setChecked(c.individualTextures == QLatin1String("True"));
}

void MapDataTool::on_Button_MapTools_AddCityScriptYearLoader_clicked() {
    // Only ".xml" is asked of the name here; the export refuses names with folders in them.
    const QString file = w<QLineEdit>("LineEdit_MapTools_CityScriptFileName")->text();
    if (!file.contains(QLatin1String(".xml"))) {
        Dialogs::current().critical(this, QStringLiteral("Error!"), QStringLiteral("City scripts must be XML files!"));
        return;
    }
    // One script per year: adding "b.xml" for 1900 after "a.xml" for 1900 leaves only "b.xml".
    cityScriptChanges.insert(w<QSpinBox>("SpinBox_MapTools_CityLoadingYear")->value(), file);
    refreshCityScriptTable();
}

// Goes by the year alone; the file name in the field plays no part. The table is rebuilt only if
// something was removed.
void MapDataTool::on_Button_MapTools_RemoveCityScriptYearLoader_clicked() {
    if (cityScriptChanges.remove(w<QSpinBox>("SpinBox_MapTools_CityLoadingYear")->value())) refreshCityScriptTable();
}

// Puts the clicked year and script back into the input fields, ready to be replaced or removed
// under the same year.
void MapDataTool::on_Table_MapTools_CityScriptLoadingYears_cellClicked(int row, int) {
    auto* t = w<QTableWidget>("Table_MapTools_CityScriptLoadingYears");
    const int year = t->item(row, 0) ? t->item(row, 0)->text().toInt() : 0;
    if (!cityScriptChanges.contains(year)) return;
    w<QLineEdit>("LineEdit_MapTools_CityScriptFileName")->setText(cityScriptChanges[year]);
    w<QSpinBox>("SpinBox_MapTools_CityLoadingYear")->setValue(year);
}

// The initializers follow the member order of AIStartEntry: file, description, number. Unlike the
// yearly lists, this one is keyed by number and file together, so one file may appear with several
// numbers.
void MapDataTool::on_Button_MapTools_AddStartingAINumbersAndFile_clicked() {
    AIStartEntry e{w<QLineEdit>("LineEdit_MapTools_StartingAIFileAdder")->text(),
                   w<QLineEdit>("LineEdit_MapTools_StartingAIFileDescribe")->text(),
                   w<QSpinBox>("SpinBox_MapTools_StartingAINumberSetter")->value()};
    if (!e.file.contains(QLatin1String(".xml"))) {
        Dialogs::current().critical(this, QStringLiteral("Error!"), QStringLiteral("AI scripts must be XML files!"));
        return;
    }
    // Adding the same number and file again replaces the entry, which is the way to change its
    // description.
    aiStartEntries.insert(aiStartKey(e.number, e.file), e);
    refreshAIStartTable();
}

// Number and file must both match an entry for it to go; the description is not considered.
void MapDataTool::on_Button_MapTools_RemoveStartingAINumberAndFile_clicked() {
    const QString key = aiStartKey(w<QSpinBox>("SpinBox_MapTools_StartingAINumberSetter")->value(),
                                   w<QLineEdit>("LineEdit_MapTools_StartingAIFileAdder")->text());
    if (aiStartEntries.remove(key)) refreshAIStartTable();
}

void MapDataTool::on_Table_MapTools_StartingAINumbersAndFiles_cellClicked(int row, int) {
    auto* t = w<QTableWidget>("Table_MapTools_StartingAINumbersAndFiles");
    if (!t->item(row, 0) || !t->item(row, 1)) return;
    // Rebuilds the key from the two cells, so this must produce the same text as aiStartKey(). A
    // row with -1 and "start.xml" gives "-1 start.xml". If the key format changes, this line has
    // to change with it, or clicks on rows will find nothing.
    const QString key = t->item(row, 0)->text() + QLatin1Char(' ') + t->item(row, 1)->text();
    if (!aiStartEntries.contains(key)) return;
    const AIStartEntry& e = aiStartEntries[key];
    w<QLineEdit>("LineEdit_MapTools_StartingAIFileAdder")->setText(e.file);
    w<QLineEdit>("LineEdit_MapTools_StartingAIFileDescribe")->setText(e.description);
    w<QSpinBox>("SpinBox_MapTools_StartingAINumberSetter")->setValue(t->item(row, 0)->text().toInt());
}

// Rebuilds the whole table from the stored changes, so call it after any change to them.
// clearContents() deletes the old items, and the table takes ownership of the new ones.
void MapDataTool::refreshMapArtTable() {
    auto* t = w<QTableWidget>("Table_MapTools_MapArtLoadingYears");
    t->clearContents();
    // The rows must exist before they are filled, since setItem() does not add rows.
    t->setRowCount(mapArtChanges.size());
    int row = 0;
    for (const MapArtChange& c : mapArtChanges) {
        t->setItem(row, 0, new QTableWidgetItem(QString::number(c.year)));
        // The row advances with the last cell written, so both cells of a change land on the same
        // line.
        t->setItem(row++, 1, new QTableWidgetItem(c.mapFile));
    }
}

void MapDataTool::refreshCityScriptTable() {
    auto* t = w<QTableWidget>("Table_MapTools_CityScriptLoadingYears");
    t->clearContents();
    t->setRowCount(cityScriptChanges.size());
    int row = 0;
    // Walks with iterators because the year is found only in the key here; the value is just the
    // file name.
    for (auto it = cityScriptChanges.cbegin(); it != cityScriptChanges.cend(); ++it) {
        t->setItem(row, 0, new QTableWidgetItem(QString::number(it.key())));
        t->setItem(row++, 1, new QTableWidgetItem(it.value()));
    }
}

// Columns 0 and 1 are read back by the row click handler to form the key, so the number and the
// file must stay in those columns in plain form.
void MapDataTool::refreshAIStartTable() {
    auto* t = w<QTableWidget>("Table_MapTools_StartingAINumbersAndFiles");
    t->clearContents();
    t->setRowCount(aiStartEntries.size());
    int row = 0;
    for (const AIStartEntry& e : aiStartEntries) {
        t->setItem(row, 0, new QTableWidgetItem(QString::number(e.number)));
        t->setItem(row, 1, new QTableWidgetItem(e.file));
        t->setItem(row++, 2, new QTableWidgetItem(e.description));
    }
}

// Takes a snapshot of the page. Text still sitting in the input fields of the three side lists is
// not part of it until the plus button has stored it. A field added here needs its counterpart in
// setProject(), or it will be lost on loading.
MapProject MapDataTool::project() const {
    MapProject p;
    p.mapName = w<QLineEdit>("LineEdit_MapTools_MapName")->text();
    p.version = w<QDoubleSpinBox>("SpinBox_MapTools_MapVersionNumber")->value();
    p.author = w<QLineEdit>("LineEdit_MapTools_Author")->text();
    p.authorLink = w<QLineEdit>("LineEdit_MapTools_AuthorLink")->text();
    p.description = w<QTextEdit>("TextEdit_MapTools_MapDescription")->toPlainText();
    p.mapPicture = w<QLineEdit>("LineEdit_MapTools_MapPicture")->text();
    // 0 stands for Dot City and 1 for Dot Scene; setProject() reads the number the same way and
    // treats anything but 0 as Dot Scene.
    p.mapType = w<QRadioButton>("Radio_MapTools_DotCity")->isChecked() ? 0 : 1;
    p.mapArtZip = w<QLineEdit>("LineEdit_MapTools_MapArtZipLocation")->text();
    p.cityScriptFolder = w<QLineEdit>("LineEdit_MapTools_CityScriptFolder")->text();
    p.cityArtZip = w<QLineEdit>("LineEdit_MapTools_CityArtZipLocation")->text();
    p.flagZip = w<QLineEdit>("lineEdit_MapTools_FlagZipFile")->text();
    p.turnEventsFile = w<QLineEdit>("LineEdit_MapTools_TurnEventsXMLFileLocation")->text();
    p.newspaperZip = w<QLineEdit>("LineEdit_MapTools_NewspaperZipFileLocation")->text();
    p.aiScriptFolder = w<QLineEdit>("LineEdit_MapTools_AIScriptFolder")->text();
    p.aiLogoZip = w<QLineEdit>("LineEdit_MapTools_AiLogoZipLocation")->text();
    p.factorySizeAdjust = w<QDoubleSpinBox>("SpinBox_MapTools_FactorySizeAdjust")->value();
    p.branchDealerAdjust = w<QDoubleSpinBox>("SpinBox_MapTools_BranchDealerAdjust")->value();
    p.supportsLowDefinition = w<QCheckBox>("CheckBox_SupportsLowDefinitionTextures")->isChecked();
    // The array counts from 0 and the widget names from 1, so regions[0] is read from
    // text_regionName_1.
    for (int i = 0; i < 6; ++i) {
        p.regions[i].name = w<QLineEdit>(QStringLiteral("text_regionName_%1").arg(i + 1).toLatin1().constData())->text();
        p.regions[i].localized =
            w<QCheckBox>(QStringLiteral("checkbox_RegionLocaziation_%1").arg(i + 1).toLatin1().constData())->isChecked();
    }
    p.mapArtChanges = mapArtChanges;
    p.cityScriptChanges = cityScriptChanges;
    p.aiStartEntries = aiStartEntries;
    return p;
}

// Overwrites the entire form and the three lists without asking, so callers confirm first where
// that is needed. If the map type differs from the current one, setting the radio button also runs
// the Dot City slot, which adjusts the art panel.
void MapDataTool::setProject(const MapProject& p) {
    w<QLineEdit>("LineEdit_MapTools_MapName")->setText(p.mapName);
    // The box limits what it is given to its range and two decimals, so a version of 1.234 in a
    // project is shown, and later saved, as 1.23.
    w<QDoubleSpinBox>("SpinBox_MapTools_MapVersionNumber")->setValue(p.version);
    w<QLineEdit>("LineEdit_MapTools_Author")->setText(p.author);
    w<QLineEdit>("LineEdit_MapTools_AuthorLink")->setText(p.authorLink);
    w<QTextEdit>("TextEdit_MapTools_MapDescription")->setPlainText(p.description);
    w<QLineEdit>("LineEdit_MapTools_MapPicture")->setText(p.mapPicture);
    (p.mapType == 0 ? w<QRadioButton>("Radio_MapTools_DotCity") : w<QRadioButton>("Radio_MapTools_DotScene"))
        ->setChecked(true);
    w<QLineEdit>("LineEdit_MapTools_MapArtZipLocation")->setText(p.mapArtZip);
    w<QLineEdit>("LineEdit_MapTools_CityScriptFolder")->setText(p.cityScriptFolder);
    w<QLineEdit>("LineEdit_MapTools_CityArtZipLocation")->setText(p.cityArtZip);
    w<QLineEdit>("lineEdit_MapTools_FlagZipFile")->setText(p.flagZip);
    w<QLineEdit>("LineEdit_MapTools_TurnEventsXMLFileLocation")->setText(p.turnEventsFile);
    w<QLineEdit>("LineEdit_MapTools_NewspaperZipFileLocation")->setText(p.newspaperZip);
    w<QLineEdit>("LineEdit_MapTools_AIScriptFolder")->setText(p.aiScriptFolder);
    w<QLineEdit>("LineEdit_MapTools_AiLogoZipLocation")->setText(p.aiLogoZip);
    w<QDoubleSpinBox>("SpinBox_MapTools_FactorySizeAdjust")->setValue(p.factorySizeAdjust);
    w<QDoubleSpinBox>("SpinBox_MapTools_BranchDealerAdjust")->setValue(p.branchDealerAdjust);
    w<QCheckBox>("CheckBox_SupportsLowDefinitionTextures")->setChecked(p.supportsLowDefinition);
    for (int i = 0; i < 6; ++i) {
        w<QLineEdit>(QStringLiteral("text_regionName_%1").arg(i + 1).toLatin1().constData())->setText(p.regions[i].name);
        w<QCheckBox>(QStringLiteral("checkbox_RegionLocaziation_%1").arg(i + 1).toLatin1().constData())
            ->setChecked(p.regions[i].localized);
    }
    // The lists are replaced before the refresh calls because the tables are filled from these
    // members, not from the project passed in.
    mapArtChanges = p.mapArtChanges;
    cityScriptChanges = p.cityScriptChanges;
    aiStartEntries = p.aiStartEntries;
    refreshMapArtTable();
    refreshCityScriptTable();
    refreshAIStartTable();
}

// Checks the current state of the page and reports a problem in a dialog. The leading :: is
// needed: inside the class the plain name finds this method, which takes no project.
bool MapDataTool::validateMapData() {
    const QString problem = ::validateMapData(project());
    if (problem.isEmpty()) return true;
    Dialogs::current().critical(this, QStringLiteral("Error!"), problem);
    return false;
}

// A declined question leaves the page untouched. Otherwise a default MapProject is loaded, so the
// starting values of a new project come from that type and not from the constructor's widgets.
void MapDataTool::on_Button_MapData_New_clicked() {
    if (!Dialogs::current().ask(this, QStringLiteral("New Map Data"),
                                QStringLiteral("Start a new map project? What is not saved is lost.")))
        return;
    setProject(MapProject());
}

// Saving does not run validateMapData(), so a half-finished project can be stored and continued
// later; the check belongs to the export.
void MapDataTool::on_Button_MapData_Save_clicked() {
    QString path = Dialogs::current().saveFile(this, QStringLiteral("Save File"), QStringLiteral("XML Files (*.xml)"));
    if (path.isEmpty()) return;
    // Adds the ending when the author leaves it out, so "mymap" becomes "mymap.xml".
    if (!path.endsWith(QLatin1String(".xml"))) path += QLatin1String(".xml");
    saveMapProject(path);
}

// Turns the page's snapshot into file content and hands it over in one piece. Returns false after
// showing the reason if writing fails, and true once the author has been told of the success.
bool MapDataTool::saveMapProject(const QString& fileName) {
    QString error;
    if (!saveWholeFile(fileName, writeMapProjectFile(project()), &error)) {
        // Both values go into a single arg() call, so a "%2" inside the file name is not taken for
        // the placeholder of the error text.
        Dialogs::current().critical(this, QStringLiteral("Error"), QStringLiteral("Can not write to %1\n%2").arg(fileName, error));
        return false;
    }
    Dialogs::current().information(this, QStringLiteral("Save Complete"), QStringLiteral("The Map File has been saved!"));
    return true;
}

void MapDataTool::on_Button_MapData_Open_clicked() {
    const QString path = Dialogs::current().openFile(this, QStringLiteral("Open Map File"), QStringLiteral("XML Files (*.xml)"));
    if (!path.isEmpty()) openMapProject(path);
}

// Reads into a local project and touches the page only after the whole read has succeeded, so a
// file that cannot be read leaves the current work as it was.
bool MapDataTool::openMapProject(const QString& fileName) {
    MapProject p;
    FileProblem problem;
    if (!readMapProjectFile(fileName, p, problem)) {
        Dialogs::current().critical(this, problem.title, problem.text);
        return false;
    }
    setProject(p);
    return true;
}

// Without a folder nothing happens; with one, exportMap() does the checking and the reporting, and
// its result is not needed here.
void MapDataTool::on_Button_MapData_Export_clicked() {
    const QString folder = Dialogs::current().folder(this, QStringLiteral("Select Folder To Export To"));
    if (!folder.isEmpty()) exportMap(folder);
}

// Validates first, so an invalid project stops before the export function is called. The page is
// read again for the export itself, so it is the form's content that is exported, not the last
// saved file.
bool MapDataTool::exportMap(const QString& folder) {
    if (!validateMapData()) return false;
    const QStringList failures = ::exportMap(project(), folder);
    // An empty list means success. Otherwise the entries are shown one per line, and the wording
    // allows for part of the map having been written.
    if (!failures.isEmpty()) {
        Dialogs::current().critical(this, QStringLiteral("Export Incomplete"),
                                    QStringLiteral("The map was not fully exported:\n") + failures.join(QLatin1Char('\n')));
        return false;
    }
    Dialogs::current().information(this, QStringLiteral("Export Complete"),
                                   QStringLiteral("The Map has been successfully exported!"));
    return true;
}
