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
#include "ui/ListPageKit.h"
#include "ui/MaterialMakerWindow.h"

namespace {

using listpage::named;

QDoubleSpinBox* realBox(QWidget* parent, const char* name, double min, double max, int decimals, double step,
                        double value) {
    auto* s = named(new QDoubleSpinBox(parent), name);
    s->setDecimals(decimals);
    s->setRange(min, max);
    s->setSingleStep(step);
    s->setValue(value);
    return s;
}

QSpinBox* intBox(QWidget* parent, const char* name, int min, int max, int value) {
    auto* s = named(new QSpinBox(parent), name);
    s->setRange(min, max);
    s->setValue(value);
    return s;
}

QTableWidget* table(QWidget* parent, const char* name, const QStringList& headers) {
    auto* t = named(new QTableWidget(0, headers.size(), parent), name);
    t->setHorizontalHeaderLabels(headers);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->setVisible(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

QString trueFalse(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

struct Finder {
    const char* button;
    const char* field;
    const char* caption;
    const char* filter;  // null: a folder
};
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

const char* const kCorners[] = {"spinBox_RegionalCoords_TL_Lat",  "spinBox_RegionalCoords_TL_Long",
                                "spinBox_RegionalCoords_TR_Lat",  "spinBox_RegionalCoords_TR_Long",
                                "spinBox_RegionalCoords_BL_Lat",  "spinBox_RegionalCoords_BL_Long",
                                "spinBox_RegionalCoords_BR_Lat",  "spinBox_RegionalCoords_BR_Long"};

}  // namespace

MapDataTool::MapDataTool(const EditorPages& p, QWidget* parent) : QWidget(parent), pages(p) {
    setObjectName(QStringLiteral("MapDataTool"));
    setWindowTitle(QStringLiteral("Map Data Tools"));
    setAutoFillBackground(true);
    resize(1280, 806);
    auto* grid = named(new QGridLayout(this), "gridLayout");

    auto* top = named(new QHBoxLayout, "horizontalLayout");
    for (const auto& [name, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Button_MapData_New", "New Map Data"},
             {"Button_MapData_Open", "Open Map Data"},
             {"Button_MapData_Save", "Save Map Data"},
             {"Button_MapData_Export", "Export Finished Map Files"}}) {
        auto* b = named(new QPushButton(QString::fromLatin1(text), this), name);
        b->setMinimumHeight(50);
        top->addWidget(b);
    }
    grid->addLayout(top, 0, 0, 1, 2);

    // The project form.
    auto* form = named(new QFormLayout, "formLayout");
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    auto line = [&](const char* name) { return named(new QLineEdit(this), name); };
    auto withFinder = [&](const char* field, const char* button) {
        auto* row = new QHBoxLayout;
        row->addWidget(line(field));
        auto* b = named(new QToolButton(this), button);
        b->setText(QStringLiteral("..."));
        row->addWidget(b);
        return row;
    };
    auto pushButton = [&](const char* name, const char* text) {
        return named(new QPushButton(QString::fromLatin1(text), this), name);
    };
    auto* description = named(new QTextEdit(this), "TextEdit_MapTools_MapDescription");
    description->setAcceptRichText(false);
    description->setMinimumHeight(44);
    description->setMaximumHeight(70);
    auto* type = new QHBoxLayout;
    auto* dotCity = named(new QRadioButton(QStringLiteral("Dot City"), this), "Radio_MapTools_DotCity");
    type->addWidget(dotCity);
    type->addWidget(named(new QRadioButton(QStringLiteral("Dot Scene"), this), "Radio_MapTools_DotScene"));
    type->addStretch();
    // One row per line of the form: its label, caption, whether the label is right-aligned, and its field.
    struct Row {
        const char* label;
        const char* caption;
        bool right;
        QWidget* widget;
        QLayout* layout;
    };
    const Row rows[] = {
        {"label", "Map Name:", true, line("LineEdit_MapTools_MapName"), nullptr},
        {"label_2", "Map Version:", true, realBox(this, "SpinBox_MapTools_MapVersionNumber", 0, 999.99, 2, 0.1, 1),
         nullptr},
        {"label_3", "Author Name:", true, line("LineEdit_MapTools_Author"), nullptr},
        {"label_4", "Author Link:", true, line("LineEdit_MapTools_AuthorLink"), nullptr},
        {"label_25", "Map Description: ", false, description, nullptr},
        {"label_27", "Map Picture:", false, nullptr,
         withFinder("LineEdit_MapTools_MapPicture", "Button_MapTools_MapPictureFinder")},
        {"label_5", "Map Type:", true, nullptr, type},
        {"label_30", "Region Names:", false, pushButton("button_edit_region_names", "Edit Region Names"), nullptr},
        {"label_29", " Low Definition Texture:", false,
         named(new QCheckBox(QStringLiteral("Supports"), this), "CheckBox_SupportsLowDefinitionTextures"), nullptr},
        {"label_6", "Map Art Zip Location:", true, nullptr,
         withFinder("LineEdit_MapTools_MapArtZipLocation", "ToolButton_MapTools_MapArtZipLocationFinder")},
        {"label_9", "Map Art Loading:", true,
         pushButton("Button_MapTools_EditMapLoadingYears", "Edit Map Artwork Loading Years"), nullptr},
        {"label_10", "City Scipts Folder:", true, nullptr,
         withFinder("LineEdit_MapTools_CityScriptFolder", "ToolButton_MapTools_CityScriptFolderFinder")},
        {"label_16", "City Art Zip File:", true, nullptr,
         withFinder("LineEdit_MapTools_CityArtZipLocation", "Button_MapTools_CityArtZipLocationFinder")},
        {"label_11", "City Script Loading:", true,
         pushButton("Button_MapTools_EditCityLoadingYears", "Edit City Script Loading Years"), nullptr},
        {"label_26", "Flag Zip File:", false, nullptr,
         withFinder("lineEdit_MapTools_FlagZipFile", "Button_MapTools_FlagZipFileFinder")},
        {"label_17", "Turn Events XML File:", true, nullptr,
         withFinder("LineEdit_MapTools_TurnEventsXMLFileLocation", "Button_MapTools_TurnEventsXMLFileLocationFinder")},
        {"label_18", "Newspaper Zip File:", true, nullptr,
         withFinder("LineEdit_MapTools_NewspaperZipFileLocation", "Button_MapTools_NewspaperZipFileLocationFinder")},
        {"label_12", "AI Script Folder:", true, nullptr,
         withFinder("LineEdit_MapTools_AIScriptFolder", "Button_MapTools_AIScriptFolderFinder")},
        {"label_13", "AI Logo Zip File:", true, nullptr,
         withFinder("LineEdit_MapTools_AiLogoZipLocation", "Button_MapTools_AiLogoZipLocationFinder")},
        {"label_19", "AI Starting Options:", true,
         pushButton("Button_MapTools_EditStartingAIFiles", "Edit AI Starting Options"), nullptr},
        {"label_23", "Factory Size Adjust:", false,
         realBox(this, "SpinBox_MapTools_FactorySizeAdjust", 0.01, 9999.99, 2, 0.1, 1), nullptr},
        {"label_24", "Branch Dealer Adjust", false,
         realBox(this, "SpinBox_MapTools_BranchDealerAdjust", 0.01, 9999.99, 2, 0.1, 1), nullptr},
    };
    for (const Row& r : rows) {
        auto* label = named(new QLabel(QString::fromLatin1(r.caption), this), r.label);
        label->setAlignment(r.right ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        if (r.widget)
            form->addRow(label, r.widget);
        else
            form->addRow(label, r.layout);
    }
    // The form is taller than the window's smallest size; it scrolls rather than squeezes.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* formHolder = new QWidget(scroll);
    formHolder->setLayout(form);
    scroll->setWidget(formHolder);
    // As wide as the form needs, so no field is cut off at the right.
    scroll->setMinimumWidth(formHolder->minimumSizeHint().width() +
                            scroll->verticalScrollBar()->sizeHint().width());
    grid->addWidget(scroll, 1, 0);

    // The three side panels share one cell; the one raised last is on top.
    auto* artPanel = named(new QGroupBox(QStringLiteral("Map Art Loading Years"), this), "Group_MapTools_MapArtwork_Change");
    {
        artPanel->setAutoFillBackground(true);
        auto* v = new QVBoxLayout(artPanel);
        v->addWidget(table(artPanel, "Table_MapTools_MapArtLoadingYears", {QStringLiteral("Year"), QStringLiteral("Map File")}));
        const std::pair<const char*, const char*> textures[] = {
            {"  City Texture:", "LineEdit_MapTools_DotCityCityTexture"},
            {"Branch Texture:", "LineEdit_MapTools_DotCityBranchTexture"},
            {"Factory Texture:", "LineEdit_MapTools_DotCityFactoryTexture"},
            {"Blend Texture:", "LineEdit_MapTools_DotCityBlendTexture"}};
        for (const auto& [label, name] : textures) {
            auto* row = new QHBoxLayout;
            auto* l = new QLabel(QString::fromLatin1(label), artPanel);
            l->setMinimumWidth(100);
            row->addWidget(l);
            row->addWidget(named(new QLineEdit(artPanel), name));
            v->addLayout(row);
        }
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("Map Year:"), artPanel));
        row->addWidget(intBox(artPanel, "SpinBox_MapTools_MapArtworkLoadingYear", 1880, 9999, 1900));
        row->addWidget(named(new QLabel(QStringLiteral("Material Name:"), artPanel), "label_MapChanger_MapFileName"));
        row->addWidget(named(new QLineEdit(artPanel), "LineEdit_MapTools_MapArtworkLoaderFileName"));
        for (const auto& [name, text] : {std::pair<const char*, const char*>{"Button_MapTools_AddMapArtworkToLoader", "+"},
                                         {"Button_MapTools_RemoveMapArtworkToLoader", "\u2013"}}) {
            auto* b = named(new QToolButton(artPanel), name);
            b->setText(QString::fromUtf8(text));
            row->addWidget(b);
        }
        v->addLayout(row);
        auto* checks = new QHBoxLayout;
        for (const auto& [name, text] : {std::pair<const char*, const char*>{"checkbox_Maptools_IndividualTextures", "Individual Textures"},
                                         {"CheckBox_MapArtTools_ChangeMapEveryTurn", "Map Changes Every Month"},
                                         {"CheckBox_MapArtTools_BlendTextures", "Blend Texture"},
                                         {"CheckBox_Regional_CityMap", "Regional Map"}})
            checks->addWidget(named(new QCheckBox(QString::fromLatin1(text), artPanel), name));
        v->addLayout(checks);
        auto* coords = named(new QLabel(QStringLiteral("Regional Map Coordinates"), artPanel), "Label_Regional_CityCoords");
        coords->setAlignment(Qt::AlignCenter);
        v->addWidget(coords);
        const char* labels[] = {"Top Left: ", "Top Right:", "Bottom Left:", "Bottom Right:"};
        const char* labelNames[] = {"label_regional_topleft", "label_regional_topright", "label_regional_BottomLeft",
                                    "label_regional_BottomRight"};
        for (int pair = 0; pair < 2; ++pair) {
            auto* r = new QHBoxLayout;
            for (int corner = pair * 2; corner < pair * 2 + 2; ++corner) {
                r->addWidget(named(new QLabel(QString::fromLatin1(labels[corner]), artPanel), labelNames[corner]));
                r->addWidget(realBox(artPanel, kCorners[corner * 2], -90, 90, 4, 0.1, 0));
                r->addWidget(realBox(artPanel, kCorners[corner * 2 + 1], -180, 180, 4, 0.1, 0));
            }
            v->addLayout(r);
        }
    }
    auto* cityPanel = named(new QGroupBox(QStringLiteral("City Script Loading Years"), this), "GroupBox_MapTools_CityScriptLoadingYear");
    {
        cityPanel->setAutoFillBackground(true);
        auto* v = new QVBoxLayout(cityPanel);
        auto* regions = named(new QGroupBox(QStringLiteral("Rename Regions"), cityPanel), "Group_Regions_Rename_Change");
        auto* rf = new QFormLayout(regions);
        for (int i = 1; i <= 6; ++i) {
            auto* row = new QHBoxLayout;
            row->addWidget(named(new QCheckBox(QStringLiteral("Localization"), regions),
                                 QStringLiteral("checkbox_RegionLocaziation_%1").arg(i).toLatin1().constData()));
            row->addWidget(named(new QLineEdit(regions), QStringLiteral("text_regionName_%1").arg(i).toLatin1().constData()));
            rf->addRow(QStringLiteral("Region %1 Name: ").arg(i), row);
        }
        v->addWidget(regions);
        v->addWidget(table(cityPanel, "Table_MapTools_CityScriptLoadingYears", {QStringLiteral("Year"), QStringLiteral("City Script")}));
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("Year:"), cityPanel));
        row->addWidget(intBox(cityPanel, "SpinBox_MapTools_CityLoadingYear", 1900, 9999, 1900));
        row->addWidget(new QLabel(QStringLiteral("City Script:"), cityPanel));
        row->addWidget(named(new QLineEdit(cityPanel), "LineEdit_MapTools_CityScriptFileName"));
        for (const auto& [name, text] : {std::pair<const char*, const char*>{"Button_MapTools_AddCityScriptYearLoader", "+"},
                                         {"Button_MapTools_RemoveCityScriptYearLoader", "\u2013"}}) {
            auto* b = named(new QToolButton(cityPanel), name);
            b->setText(QString::fromUtf8(text));
            row->addWidget(b);
        }
        v->addLayout(row);
    }
    auto* aiPanel = named(new QGroupBox(QStringLiteral("AI Starting Options"), this), "GroupBox_MapTools_AIStartingOptions");
    {
        aiPanel->setAutoFillBackground(true);
        auto* v = new QVBoxLayout(aiPanel);
        v->addWidget(table(aiPanel, "Table_MapTools_StartingAINumbersAndFiles",
                           {QStringLiteral("Number Of AI"), QStringLiteral("AI File"), QStringLiteral("Description")}));
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("Random Number of AI (-1 For All):"), aiPanel));
        row->addWidget(intBox(aiPanel, "SpinBox_MapTools_StartingAINumberSetter", -1, 9999, -1));
        row->addStretch();
        v->addLayout(row);
        // The file has a line of its own: beside the number it would be cut off.
        row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("AI Starting File:"), aiPanel));
        row->addWidget(named(new QLineEdit(aiPanel), "LineEdit_MapTools_StartingAIFileAdder"), 1);
        for (const auto& [name, text] : {std::pair<const char*, const char*>{"Button_MapTools_AddStartingAINumbersAndFile", "+"},
                                         {"Button_MapTools_RemoveStartingAINumberAndFile", "\u2013"}}) {
            auto* b = named(new QToolButton(aiPanel), name);
            b->setText(QString::fromUtf8(text));
            row->addWidget(b);
        }
        v->addLayout(row);
        auto* d = new QHBoxLayout;
        d->addWidget(new QLabel(QStringLiteral("Description: "), aiPanel));
        d->addWidget(named(new QLineEdit(aiPanel), "LineEdit_MapTools_StartingAIFileDescribe"));
        v->addLayout(d);
    }
    grid->addWidget(aiPanel, 1, 1);
    grid->addWidget(cityPanel, 1, 1);
    grid->addWidget(artPanel, 1, 1);
    aiPanel->raise();
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(1, 6);

    auto* divider = named(new QFrame(this), "line");
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    grid->addWidget(divider, 0, 2, 2, 1);
    auto* editors = named(new QVBoxLayout, "verticalLayout_4");
    auto* back = pushButton("Button_MapTools_ReturnToMain", "Back To Main Menu");
    back->setMinimumHeight(50);
    editors->addWidget(back);
    auto* heading = named(new QLabel(QStringLiteral("Editors"), this), "label_21");
    QFont font = heading->font();
    font.setPointSize(15);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);
    editors->addWidget(heading);
    for (const auto& [name, text] : {std::pair<const char*, const char*>{"Button_MapTool_CityEditor", "City Editor"},
                                     {"Button_MapTool_TurnEventsEditor", "Turn Events Editor"},
                                     {"Button_MapTool_AIEditor", "AI Editor"},
                                     {"Button_MapTool_MaterialEditor", "Material Editor"}}) {
        auto* b = pushButton(name, text);
        b->setMinimumHeight(50);
        editors->addWidget(b);
    }
    editors->addStretch();
    grid->addLayout(editors, 0, 3, 2, 1);

    connect(w<QPushButton>("Button_MapTools_EditMapLoadingYears"), &QPushButton::clicked, artPanel, &QWidget::raise);
    connect(w<QPushButton>("Button_MapTools_EditCityLoadingYears"), &QPushButton::clicked, cityPanel, &QWidget::raise);
    connect(w<QPushButton>("button_edit_region_names"), &QPushButton::clicked, cityPanel, &QWidget::raise);
    connect(w<QPushButton>("Button_MapTools_EditStartingAIFiles"), &QPushButton::clicked, aiPanel, &QWidget::raise);
    for (const Finder& f : kFinders) {
        connect(w<QToolButton>(f.button), &QToolButton::clicked, this, [this, f] {
            const QString caption = QString::fromLatin1(f.caption);
            const QString path = f.filter ? Dialogs::current().openFile(this, caption, QString::fromLatin1(f.filter))
                                          : Dialogs::current().folder(this, caption);
            if (!path.isEmpty()) w<QLineEdit>(f.field)->setText(path);
        });
    }
    QMetaObject::connectSlotsByName(this);
    dotCity->setChecked(true);
    on_Radio_MapTools_DotCity_toggled(true);
}

void MapDataTool::on_Button_MapTools_ReturnToMain_clicked() { pages.mainMenu->raise(); }
void MapDataTool::on_Button_MapTool_CityEditor_clicked() { pages.cityEditor->raise(); }
void MapDataTool::on_Button_MapTool_AIEditor_clicked() { pages.aiEditor->raise(); }
void MapDataTool::on_Button_MapTool_TurnEventsEditor_clicked() { pages.turnEventEditor->raise(); }
void MapDataTool::on_Button_MapTool_MaterialEditor_clicked() {
    if (pages.materialMaker) {
        pages.materialMaker->show();
        pages.materialMaker->raise();
    }
}

void MapDataTool::on_Radio_MapTools_DotCity_toggled(bool dotCity) {
    w<QCheckBox>("CheckBox_MapArtTools_ChangeMapEveryTurn")->setVisible(dotCity);
    w<QCheckBox>("CheckBox_Regional_CityMap")->setVisible(dotCity);
    if (!dotCity) {
        w<QCheckBox>("CheckBox_MapArtTools_ChangeMapEveryTurn")->setChecked(false);
        w<QCheckBox>("CheckBox_Regional_CityMap")->setChecked(false);
    }
    for (const char* name : {"Label_Regional_CityCoords", "label_regional_topleft", "label_regional_topright",
                             "label_regional_BottomLeft", "label_regional_BottomRight"})
        w<QWidget>(name)->setVisible(dotCity);
    for (const char* name : kCorners) w<QWidget>(name)->setVisible(dotCity);
    w<QCheckBox>("checkbox_Maptools_IndividualTextures")->setVisible(!dotCity);
    if (dotCity) w<QCheckBox>("checkbox_Maptools_IndividualTextures")->setChecked(false);
    w<QLabel>("label_MapChanger_MapFileName")->setText(dotCity ? QStringLiteral("Material Name:")
                                                               : QStringLiteral("Map File Name:"));
}

void MapDataTool::on_Button_MapTools_AddMapArtworkToLoader_clicked() {
    MapArtChange c;
    c.mapFile = w<QLineEdit>("LineEdit_MapTools_MapArtworkLoaderFileName")->text();
    c.year = w<QSpinBox>("SpinBox_MapTools_MapArtworkLoadingYear")->value();
    c.cityTexture = w<QLineEdit>("LineEdit_MapTools_DotCityCityTexture")->text();
    c.branchTexture = w<QLineEdit>("LineEdit_MapTools_DotCityBranchTexture")->text();
    c.factoryTexture = w<QLineEdit>("LineEdit_MapTools_DotCityFactoryTexture")->text();
    c.blendTexture = w<QLineEdit>("LineEdit_MapTools_DotCityBlendTexture")->text();
    c.blendBranchAndFactory = trueFalse(w<QCheckBox>("CheckBox_MapArtTools_BlendTextures")->isChecked());
    c.regionalMap = c.turnBasedChange = c.individualTextures = QStringLiteral("False");
    if (w<QRadioButton>("Radio_MapTools_DotCity")->isChecked()) {
        c.turnBasedChange = trueFalse(w<QCheckBox>("CheckBox_MapArtTools_ChangeMapEveryTurn")->isChecked());
        if (w<QCheckBox>("CheckBox_Regional_CityMap")->isChecked()) {
            c.regionalMap = QStringLiteral("True");
            double* corners[] = {&c.tlLat, &c.tlLong, &c.trLat, &c.trLong, &c.blLat, &c.blLong, &c.brLat, &c.brLong};
            for (int i = 0; i < 8; ++i) *corners[i] = w<QDoubleSpinBox>(kCorners[i])->value();
        }
    } else {
        if (!c.mapFile.contains(QLatin1String(".scene"))) {
            Dialogs::current().critical(this, QStringLiteral("Error!"), QStringLiteral("Dot Scene maps must be a .scene file!"));
            return;
        }
        c.individualTextures = trueFalse(w<QCheckBox>("checkbox_Maptools_IndividualTextures")->isChecked());
    }
    mapArtChanges.insert(c.year, c);
    refreshMapArtTable();
}

void MapDataTool::on_Button_MapTools_RemoveMapArtworkToLoader_clicked() {
    if (mapArtChanges.remove(w<QSpinBox>("SpinBox_MapTools_MapArtworkLoadingYear")->value())) refreshMapArtTable();
}

void MapDataTool::on_Table_MapTools_MapArtLoadingYears_cellClicked(int row, int) {
    auto* t = w<QTableWidget>("Table_MapTools_MapArtLoadingYears");
    const int year = t->item(row, 0) ? t->item(row, 0)->text().toInt() : 0;
    if (!mapArtChanges.contains(year)) return;
    const MapArtChange& c = mapArtChanges[year];
    w<QSpinBox>("SpinBox_MapTools_MapArtworkLoadingYear")->setValue(year);
    w<QLineEdit>("LineEdit_MapTools_DotCityBranchTexture")->setText(c.branchTexture);
    w<QLineEdit>("LineEdit_MapTools_DotCityFactoryTexture")->setText(c.factoryTexture);
    w<QLineEdit>("LineEdit_MapTools_DotCityCityTexture")->setText(c.cityTexture);
    w<QLineEdit>("LineEdit_MapTools_MapArtworkLoaderFileName")->setText(c.mapFile);
    w<QCheckBox>("CheckBox_MapArtTools_ChangeMapEveryTurn")->setChecked(c.turnBasedChange == QLatin1String("True"));
    w<QCheckBox>("CheckBox_Regional_CityMap")->setChecked(c.regionalMap == QLatin1String("True"));
    const double corners[] = {c.tlLat, c.tlLong, c.trLat, c.trLong, c.blLat, c.blLong, c.brLat, c.brLong};
    for (int i = 0; i < 8; ++i) w<QDoubleSpinBox>(kCorners[i])->setValue(corners[i]);
    w<QCheckBox>("checkbox_Maptools_IndividualTextures")->setChecked(c.individualTextures == QLatin1String("True"));
}

void MapDataTool::on_Button_MapTools_AddCityScriptYearLoader_clicked() {
    const QString file = w<QLineEdit>("LineEdit_MapTools_CityScriptFileName")->text();
    if (!file.contains(QLatin1String(".xml"))) {
        Dialogs::current().critical(this, QStringLiteral("Error!"), QStringLiteral("City scripts must be XML files!"));
        return;
    }
    if (!isPlainFileName(file)) {
        Dialogs::current().critical(this, QStringLiteral("Error!"),
                                    QStringLiteral("City scripts are named by their file name alone, without folders."));
        return;
    }
    cityScriptChanges.insert(w<QSpinBox>("SpinBox_MapTools_CityLoadingYear")->value(), file);
    refreshCityScriptTable();
}

void MapDataTool::on_Button_MapTools_RemoveCityScriptYearLoader_clicked() {
    if (cityScriptChanges.remove(w<QSpinBox>("SpinBox_MapTools_CityLoadingYear")->value())) refreshCityScriptTable();
}

void MapDataTool::on_Table_MapTools_CityScriptLoadingYears_cellClicked(int row, int) {
    auto* t = w<QTableWidget>("Table_MapTools_CityScriptLoadingYears");
    const int year = t->item(row, 0) ? t->item(row, 0)->text().toInt() : 0;
    if (!cityScriptChanges.contains(year)) return;
    w<QLineEdit>("LineEdit_MapTools_CityScriptFileName")->setText(cityScriptChanges[year]);
    w<QSpinBox>("SpinBox_MapTools_CityLoadingYear")->setValue(year);
}

void MapDataTool::on_Button_MapTools_AddStartingAINumbersAndFile_clicked() {
    AIStartEntry e{w<QLineEdit>("LineEdit_MapTools_StartingAIFileAdder")->text(),
                   w<QLineEdit>("LineEdit_MapTools_StartingAIFileDescribe")->text(),
                   w<QSpinBox>("SpinBox_MapTools_StartingAINumberSetter")->value()};
    if (!e.file.contains(QLatin1String(".xml"))) {
        Dialogs::current().critical(this, QStringLiteral("Error!"), QStringLiteral("AI scripts must be XML files!"));
        return;
    }
    if (!isPlainFileName(e.file)) {
        Dialogs::current().critical(this, QStringLiteral("Error!"),
                                    QStringLiteral("AI scripts are named by their file name alone, without folders."));
        return;
    }
    aiStartEntries.insert(aiStartKey(e.number, e.file), e);
    refreshAIStartTable();
}

void MapDataTool::on_Button_MapTools_RemoveStartingAINumberAndFile_clicked() {
    const QString key = aiStartKey(w<QSpinBox>("SpinBox_MapTools_StartingAINumberSetter")->value(),
                                   w<QLineEdit>("LineEdit_MapTools_StartingAIFileAdder")->text());
    if (aiStartEntries.remove(key)) refreshAIStartTable();
}

void MapDataTool::on_Table_MapTools_StartingAINumbersAndFiles_cellClicked(int row, int) {
    auto* t = w<QTableWidget>("Table_MapTools_StartingAINumbersAndFiles");
    if (!t->item(row, 0) || !t->item(row, 1)) return;
    const QString key = t->item(row, 0)->text() + QLatin1Char(' ') + t->item(row, 1)->text();
    if (!aiStartEntries.contains(key)) return;
    const AIStartEntry& e = aiStartEntries[key];
    w<QLineEdit>("LineEdit_MapTools_StartingAIFileAdder")->setText(e.file);
    w<QLineEdit>("LineEdit_MapTools_StartingAIFileDescribe")->setText(e.description);
    w<QSpinBox>("SpinBox_MapTools_StartingAINumberSetter")->setValue(t->item(row, 0)->text().toInt());
}

void MapDataTool::refreshMapArtTable() {
    auto* t = w<QTableWidget>("Table_MapTools_MapArtLoadingYears");
    t->clearContents();
    t->setRowCount(mapArtChanges.size());
    int row = 0;
    for (const MapArtChange& c : mapArtChanges) {
        t->setItem(row, 0, new QTableWidgetItem(QString::number(c.year)));
        t->setItem(row++, 1, new QTableWidgetItem(c.mapFile));
    }
}

void MapDataTool::refreshCityScriptTable() {
    auto* t = w<QTableWidget>("Table_MapTools_CityScriptLoadingYears");
    t->clearContents();
    t->setRowCount(cityScriptChanges.size());
    int row = 0;
    for (auto it = cityScriptChanges.cbegin(); it != cityScriptChanges.cend(); ++it) {
        t->setItem(row, 0, new QTableWidgetItem(QString::number(it.key())));
        t->setItem(row++, 1, new QTableWidgetItem(it.value()));
    }
}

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

MapProject MapDataTool::project() const {
    MapProject p;
    p.mapName = w<QLineEdit>("LineEdit_MapTools_MapName")->text();
    p.version = w<QDoubleSpinBox>("SpinBox_MapTools_MapVersionNumber")->value();
    p.author = w<QLineEdit>("LineEdit_MapTools_Author")->text();
    p.authorLink = w<QLineEdit>("LineEdit_MapTools_AuthorLink")->text();
    p.description = w<QTextEdit>("TextEdit_MapTools_MapDescription")->toPlainText();
    p.mapPicture = w<QLineEdit>("LineEdit_MapTools_MapPicture")->text();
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

void MapDataTool::setProject(const MapProject& p) {
    w<QLineEdit>("LineEdit_MapTools_MapName")->setText(p.mapName);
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
    mapArtChanges = p.mapArtChanges;
    cityScriptChanges = p.cityScriptChanges;
    aiStartEntries = p.aiStartEntries;
    refreshMapArtTable();
    refreshCityScriptTable();
    refreshAIStartTable();
}

bool MapDataTool::validateMapData() {
    const QString problem = ::validateMapData(project());
    if (problem.isEmpty()) return true;
    Dialogs::current().critical(this, QStringLiteral("Error!"), problem);
    return false;
}

void MapDataTool::on_Button_MapData_New_clicked() {
    if (!Dialogs::current().ask(this, QStringLiteral("New Map Data"),
                                QStringLiteral("Start a new map project? What is not saved is lost.")))
        return;
    setProject(MapProject());
}

void MapDataTool::on_Button_MapData_Save_clicked() {
    QString path = Dialogs::current().saveFile(this, QStringLiteral("Save File"), QStringLiteral("XML Files (*.xml)"));
    if (path.isEmpty()) return;
    if (!path.endsWith(QLatin1String(".xml"))) path += QLatin1String(".xml");
    saveMapProject(path);
}

bool MapDataTool::saveMapProject(const QString& fileName) {
    QString error;
    if (!saveWholeFile(fileName, writeMapProjectFile(project()), &error)) {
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

void MapDataTool::on_Button_MapData_Export_clicked() {
    const QString folder = Dialogs::current().folder(this, QStringLiteral("Select Folder To Export To"));
    if (!folder.isEmpty()) exportMap(folder);
}

bool MapDataTool::exportMap(const QString& folder) {
    if (!validateMapData()) return false;
    const QStringList failures = ::exportMap(project(), folder);
    if (!failures.isEmpty()) {
        Dialogs::current().critical(this, QStringLiteral("Export Incomplete"),
                                    QStringLiteral("The map was not fully exported:\n") + failures.join(QLatin1Char('\n')));
        return false;
    }
    Dialogs::current().information(this, QStringLiteral("Export Complete"),
                                   QStringLiteral("The Map has been successfully exported!"));
    return true;
}
