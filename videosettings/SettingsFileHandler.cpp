/*
 * Moves the settings between the form and two XML files, VideoConfig.xml and Volume.xml. Each
 * element is described by a Row of small functions, and both directions walk the same tables:
 * reading applies a row's read or missing function, saving collects what its write function
 * returns. The form's widgets hold the only copy of the values in between. The mod list has to be
 * filled before a read, because the stored mod is looked up among its entries. A save merges the
 * form with the stored files and replaces them as a pair.
 */
#include "SettingsFileHandler.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamWriter>

#include <functional>
#include <optional>
#include <vector>

#include "MainWindowForm.h"
#include "Messages.h"

namespace {

using Form = Ui::MainWindow;
using Reader = std::function<void(Form&, const QString&)>;
using Missing = std::function<void(Form&)>;
using Writer = std::function<std::optional<QString>(Form&)>;

// One element of a settings file: how its text reaches the form, what a missing
// element sets, and what a save writes (nothing: the element is left as stored).
struct Row {
    // Both the tag in the file and the key for findRow, readAfterAutoSave and the set of written
    // names, so it must be unique within a table.
    const char* name;
    // Gets the element's text untrimmed, and also runs for an element that is present but empty.
    Reader read;
    Missing missing;
    // An empty string is still a value and writes an empty element; only nullopt keeps the stored
    // one.
    Writer write;
};

// Six significant digits hide binary rounding noise: 0.1 + 0.2 is written as 0.3.
QString decimalText(double value) { return QString::number(value, 'g', 6); }

// Only the exact text "true" ticks the box. With a default of true, an absent element ticks it
// while "True" or "1" unticks it.
Row flag(const char* name, QCheckBox* Form::*box, bool missing) {
    return {name, [box](Form& f, const QString& t) { (f.*box)->setChecked(t == "true"); },
            [box, missing](Form& f) { (f.*box)->setChecked(missing); },
            [box](Form& f) { return QString((f.*box)->isChecked() ? "true" : "false"); }};
}

// Like flag, but stored as "Yes" and "No"; here a stored "true" unticks the box.
Row yesNo(const char* name, QCheckBox* Form::*box, bool missing) {
    return {name, [box](Form& f, const QString& t) { (f.*box)->setChecked(t == "Yes"); },
            [box, missing](Form& f) { (f.*box)->setChecked(missing); },
            [box](Form& f) { return QString((f.*box)->isChecked() ? "Yes" : "No"); }};
}

// Text that is no number reads as 0, and the spin box then pulls the value into its own range.
Row decimal(const char* name, QDoubleSpinBox* Form::*spin, double missing) {
    return {name, [spin](Form& f, const QString& t) { (f.*spin)->setValue(t.toDouble()); },
            [spin, missing](Form& f) { (f.*spin)->setValue(missing); },
            [spin](Form& f) { return decimalText((f.*spin)->value()); }};
}

Row integer(const char* name, QSpinBox* Form::*spin, int missing) {
    return {name, [spin](Form& f, const QString& t) { (f.*spin)->setValue(t.toInt()); },
            [spin, missing](Form& f) { (f.*spin)->setValue(missing); },
            [spin](Form& f) { return QString::number((f.*spin)->value()); }};
}

// A combo box stored as its index; texts outside 0..count-1 leave it alone.
Row indexed(const char* name, QComboBox* Form::*combo, int missing) {
    return {name,
            [combo](Form& f, const QString& t) {
                bool ok = false;
                int i = t.toInt(&ok);
                // Comparing with the number written back rejects other spellings: "01" parses as 1
                // but is not "1", so the current entry stays.
                if (ok && i >= 0 && i < (f.*combo)->count() && t == QString::number(i)) (f.*combo)->setCurrentIndex(i);
            },
            [combo, missing](Form& f) { (f.*combo)->setCurrentIndex(missing); },
            [combo](Form& f) { return QString::number((f.*combo)->currentIndex()); }};
}

// A unit group: the value of each button in order; written only when one is checked.
Row units(const char* name, std::vector<std::pair<QRadioButton* Form::*, const char*>> buttons, int missing) {
    // missing is a position in buttons and is not checked, so it must be below the list's size.
    // For Units_SmallVol it is 1, which picks "cc".
    return {name,
            [buttons](Form& f, const QString& t) {
                // Text that matches no button checks nothing, and the group keeps what it showed.
                for (const auto& [b, value] : buttons)
                    if (t == value) (f.*b)->setChecked(true);
            },
            [buttons, missing](Form& f) { (f.*(buttons[missing].first))->setChecked(true); },
            [buttons](Form& f) -> std::optional<QString> {
                for (const auto& [b, value] : buttons)
                    if ((f.*b)->isChecked()) return QString(value);
                // No value, so buildDocument skips the row and later copies the stored element, if
                // there is one.
                return std::nullopt;
            }};
}

// The boxes and the list show one size: the list stands on that size's entry, or on none
// when the size is not listed, so that choosing any entry puts its size in the boxes (a
// choice of the entry already current changes nothing).
void showResolution(Form& f, int width, int height) {
    f.VideoResWidth_TextBox->setText(QString::number(width));
    f.VideoResHeight_TextBox->setText(QString::number(height));
    // For 1024 and 768 this gives "1024 x 768", the form a list entry must have to be found.
    const QString size = f.VideoResWidth_TextBox->text() + " x " + f.VideoResHeight_TextBox->text();
    QComboBox* list = f.VideoRes_ComboBox;
    // Slots connected to the list must not react to a change made by code. The earlier state is
    // restored below, not simply false, so that a block set by a caller survives.
    const bool blocked = list->blockSignals(true);
    // findText gives -1 for an unlisted size, which setCurrentIndex takes as no entry.
    list->setCurrentIndex(list->findText(size, Qt::MatchExactly | Qt::MatchCaseSensitive));
    list->blockSignals(blocked);
    // Only an editable combo box can show text that is not an entry, and lineEdit() is null until
    // it is editable, so this comes before the next two calls. Read-only then keeps the user from
    // typing there.
    list->setEditable(true);
    list->setEditText(size);
    list->lineEdit()->setReadOnly(true);
}

// The elements of VideoConfig.xml, in the order they are written.
const std::vector<Row>& videoRows() {
    // Built once, on the first call, and kept for the whole run, so pointers to its rows stay
    // valid. The order here is also the reading order, except for the four names in
    // readAfterAutoSave.
    static const std::vector<Row> rows = {
        {"RenderSystem",
         [](Form& f, const QString& t) { f.Render_ComboBox->setCurrentIndex(t == "D3D9 RenderSystem" ? 0 : 1); },
         [](Form& f) { f.Render_ComboBox->setCurrentIndex(0); },
         [](Form& f) {
             // Index 0 alone means D3D9. Reading mirrors this: any text but the D3D9 name selects
             // entry 1.
             return QString(f.Render_ComboBox->currentIndex() == 0 ? "D3D9 RenderSystem" : "OpenGL Rendering Subsystem");
         }},
        {"ColorDepth", [](Form& f, const QString& t) { f.ColorDepth_ComboBox->setCurrentIndex(t == "32" ? 0 : 1); },
         [](Form& f) { f.ColorDepth_ComboBox->setCurrentIndex(0); },
         [](Form& f) { return f.ColorDepth_ComboBox->currentText(); }},
        {"FSAA",
         [](Form& f, const QString& t) {
             const QStringList choices = {"0", "2", "4", "6", "8"};
             // Matches choices by position. "6" and "8" share entry 3: a stored "8" is found at 4,
             // and index[4] is 3. A text not in choices gives -1 and leaves the box alone.
             const int index[] = {0, 1, 2, 3, 3};
             if (int i = choices.indexOf(t); i >= 0) f.FSAA_ComboBox->setCurrentIndex(index[i]);
         },
         [](Form& f) { f.FSAA_ComboBox->setCurrentIndex(0); }, [](Form& f) { return f.FSAA_ComboBox->currentText(); }},
        {"FPM", [](Form&, const QString&) {}, [](Form&) {}, [](Form&) { return QString(""); }},
        yesNo("Fullscreen", &Form::FullScreen_CheckBox, false),
        yesNo("VSYNC", &Form::VSYNC_CheckBox, true),
        {"VideoRes",
         [](Form& f, const QString& t) {
             // "1280 x 720 @ 32-bit colour" is cut to "1280 x 720" and split into "1280" and
             // "720". The colour part is ignored, since ColorDepth has its own element.
             const QStringList parts = t.section(" @ ", 0, 0).split(" x ");
             // These stand when the text does not split into exactly two parts.
             int width = 1024, height = 768;
             if (parts.size() == 2) {
                 width = height = 0;
                 for (const QString& p : parts) (width == 0 ? width : height) = p.toInt();
             }
             showResolution(f, width, height);
         },
         [](Form& f) { showResolution(f, 1024, 768); },
         [](Form& f) {
             // Uses the text boxes as they stand, so a size missing from the list is saved too.
             // With 1280, 720 and 32 it writes "1280 x 720 @ 32-bit colour".
             return f.VideoResWidth_TextBox->text() + " x " + f.VideoResHeight_TextBox->text() + " @ " +
                    f.ColorDepth_ComboBox->currentText() + "-bit colour";
         }},
        {"Language",
         [](Form& f, const QString& t) {
             // An unknown language gives -1, which max turns into the first entry.
             f.Language_ComboBox->setCurrentIndex(std::max(0, f.Language_ComboBox->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive)));
         },
         [](Form& f) { f.Language_ComboBox->setCurrentIndex(0); },
         [](Form& f) { return f.Language_ComboBox->currentText(); }},
        indexed("Shadows", &Form::Shadow_ComboBox, 0),
        flag("Shaders", &Form::Shaders_CheckBox, true),
        flag("Compositor", &Form::Compositors_CheckBox, false),
        flag("HardMouse", &Form::HardwareMouse_CheckBox, true),
        decimal("Map", &Form::MapSensitivity_SpinBox, 0.5),
        decimal("Mouse", &Form::MouseSensitivity_SpinBox, 0.5),
        flag("Tutorials", &Form::Tutorials_Checkbox, true),
        {"FontSize", [](Form& f, const QString& t) { f.FontSize_SpinBox->setValue(t.toInt() / 2); },
         [](Form& f) { f.FontSize_SpinBox->setValue(0); },
         [](Form& f) { return QString::number(f.FontSize_SpinBox->value() * 2); }},
        flag("Borderless", &Form::BorderlessWindow_CheckBox, false),
        flag("ld", &Form::LowDefTexture_CheckBox, false),
        indexed("AutoSave", &Form::AutoSave_ComboBox, 3),
        flag("DeleteOldReports", &Form::DeleteOldReports_CheckBox, true),
        flag("LockSeasons", &Form::LockSeasons_CheckBox, false),
        flag("SaveOnExit", &Form::SaveOnExit_CheckBox, true),
        flag("DisableHotkeys", &Form::DisableHotkeys_Checkbox, false),
        flag("AutoSaveGUI", &Form::AutoGUI_Checkbox, false),
        {"ScaleGUI",
         [](Form& f, const QString& t) {
             // A scale of 1.25 becomes 25. Text that is no number counts as 0 and gives -100,
             // which the scroll bar limits to its minimum.
             f.ScaleGUI_horizontalScrollBar->setValue(static_cast<int>((t.toDouble() - 1.0) * 100.0));
         },
         [](Form& f) { f.ScaleGUI_horizontalScrollBar->setValue(0); },
         [](Form& f) { return decimalText(f.ScaleGUI_horizontalScrollBar->value() / 100.0 + 1.0); }},
        {"PowerOfTwo", [](Form& f, const QString& t) { f.dynamicReports_CheckBox->setChecked(t != "true"); },
         [](Form& f) { f.dynamicReports_CheckBox->setChecked(false); },
         [](Form& f) { return QString(f.dynamicReports_CheckBox->isChecked() ? "false" : "true"); }},
        {"FrameRateLimit", [](Form& f, const QString& t) { f.fpsLimiter_spinnerBox->setValue(t.toInt()); },
         [](Form& f) { f.fpsLimiter_spinnerBox->setValue(60); },
         // The game runs no slower than 20 frames a second.
         [](Form& f) { return QString::number(std::max(20, f.fpsLimiter_spinnerBox->value())); }},
        integer("MonitorIndex", &Form::MonitorIndex_SpinBox, 0),
        {"Mod",
         [](Form& f, const QString& t) {
             // A mod whose folder is gone is not found, and the list is left with no entry chosen;
             // a missing element instead selects "Default" at 0.
             f.comboBox_Mod_AvaliableMods->setCurrentIndex(
                 f.comboBox_Mod_AvaliableMods->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive));
         },
         [](Form& f) { f.comboBox_Mod_AvaliableMods->setCurrentIndex(0); },
         [](Form& f) { return f.comboBox_Mod_AvaliableMods->currentText(); }},
        units("Units_Fuel", {{&Form::rb_units_fuel_mpg, "mpg"}, {&Form::rb_units_fuel_kml, "km/l"}, {&Form::rb_units_fuel_lkm, "l/100"}}, 0),
        units("Units_HP", {{&Form::rb_units_power_hp, "hp"}, {&Form::rb_units_power_PS, "ps"}, {&Form::rb_units_power_kw, "kw"}}, 0),
        units("Units_Torque", {{&Form::rb_units_force_ftlbs, "ft-lbs"}, {&Form::rb_units_force_nm, "Nm"}}, 0),
        units("Units_Weight", {{&Form::rb_units_weight_lbs, "lbs"}, {&Form::rb_units_weight_kg, "kg"}}, 0),
        units("Units_Distance", {{&Form::rb_units_length_inches, "in"}, {&Form::rb_units_length_mm, "mm"}}, 0),
        units("Units_BigVol", {{&Form::rb_units_vol_cuft, "cu-ft"}, {&Form::rb_units_vol_L, "L"}}, 0),
        units("Units_SmallVol", {{&Form::rb_units_displacement_ci, "ci"}, {&Form::rb_units_displacement_cc, "cc"}}, 1),
        units("Units_Speed", {{&Form::rb_units_speed_mph, "mph"}, {&Form::rb_units_speed_kmh, "km/h"}}, 0),
    };
    return rows;
}

const std::vector<Row>& volumeRows() {
    // Works as videoRows does, for the elements under Sound in Volume.xml.
    static const std::vector<Row> rows = {decimal("Volume", &Form::MusicVolume_SpinBox, 0.15),
                                          decimal("SoundFX", &Form::SoundEffects_SpinBox, 0.35)};
    return rows;
}

// Reading applies these four right after "AutoSave".
bool readAfterAutoSave(const QString& name) {
    // The main loop in readSettings skips these names, and its inner list applies them. The two
    // lists must agree: a name only here would never be read, and one only there would be applied
    // twice.
    return name == "ScaleGUI" || name == "PowerOfTwo" || name == "FrameRateLimit" || name == "MonitorIndex";
}

void applyRow(Form& f, const Row& row, const QDomElement& root) {
    // FPM carries nothing to the form. Its row exists for the save, which writes it as an empty
    // element whatever was stored.
    if (QString(row.name) == "FPM") return;
    // Takes the first element of that name. A null root has no children, so then every row gets
    // its missing value.
    QDomElement e = root.firstChildElement(row.name);
    if (e.isNull())
        row.missing(f);
    else
        row.read(f, e.text());
}

// Points into the given table, which must outlive the result. An unknown name gives nullptr, and
// readSettings does not test for it, so the names it passes must exist in videoRows.
const Row* findRow(const std::vector<Row>& rows, const QString& name) {
    for (const Row& r : rows)
        if (name == r.name) return &r;
    return nullptr;
}

// Writes a stored element and everything in it as it was.
void copyElement(QXmlStreamWriter& w, const QDomElement& e) {
    w.writeStartElement(e.tagName());
    const QDomNamedNodeMap attributes = e.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr a = attributes.item(i).toAttr();
        w.writeAttribute(a.name(), a.value());
    }
    // CDATA is tested before text because Qt counts a CDATA section as text too; the other way
    // round it would be written as escaped characters.
    for (QDomNode n = e.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement())
            copyElement(w, n.toElement());
        else if (n.isCDATASection())
            w.writeCDATA(n.nodeValue());
        else if (n.isText())
            w.writeCharacters(n.nodeValue());
    }
    w.writeEndElement();
}

// The new text of a settings file: the rows the form writes, in order, then every
// element of the stored file that the form does not write, as it was.
QByteArray buildDocument(Form& f, const QString& rootName, const std::vector<Row>& rows, const QString& oldPath) {
    QDomDocument old;
    QFile oldFile(oldPath);
    QDomElement oldRoot;
    // A file that is absent or does not parse leaves oldRoot null, and the new text then holds
    // just the form's rows. The next line treats a root of another name the same way.
    if (oldFile.open(QIODevice::ReadOnly) && old.setContent(&oldFile)) oldRoot = old.documentElement();
    if (oldRoot.tagName() != rootName) oldRoot = QDomElement();

    QByteArray text;
    QXmlStreamWriter w(&text);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(4);
    w.writeStartDocument();
    w.writeStartElement(rootName);
    QSet<QString> written;
    for (const Row& row : rows) {
        std::optional<QString> value = row.write(f);
        // The name is not added to written, which is what lets the loop below keep the stored
        // element.
        if (!value) continue;
        w.writeTextElement(row.name, *value);
        written.insert(row.name);
    }
    // Matching goes by name, so repeated stored copies of a written element all disappear, while
    // repeats of an unwritten one are all kept.
    for (QDomElement e = oldRoot.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (!written.contains(e.tagName())) copyElement(w, e);
    w.writeEndElement();
    w.writeEndDocument();
    return text;
}

}  // namespace

// Repeats the missing values of the rows for the widgets it sets, so a changed default has to be
// changed in both places. The unit buttons and the mod list are not touched.
void setDefaultSettings(Ui::MainWindow* form) {
    Form& f = *form;
    f.Render_ComboBox->setCurrentIndex(0);
    f.ColorDepth_ComboBox->setCurrentIndex(0);
    f.FSAA_ComboBox->setCurrentIndex(0);
    f.FullScreen_CheckBox->setChecked(false);
    f.VSYNC_CheckBox->setChecked(true);
    showResolution(f, 1024, 768);
    f.Language_ComboBox->setCurrentIndex(0);
    f.Shadow_ComboBox->setCurrentIndex(0);
    f.Shaders_CheckBox->setChecked(true);
    f.Compositors_CheckBox->setChecked(false);
    f.HardwareMouse_CheckBox->setChecked(true);
    f.MapSensitivity_SpinBox->setValue(0.5);
    f.MouseSensitivity_SpinBox->setValue(0.5);
    f.Tutorials_Checkbox->setChecked(true);
    f.FontSize_SpinBox->setValue(0);
    f.BorderlessWindow_CheckBox->setChecked(false);
    f.LowDefTexture_CheckBox->setChecked(false);
    f.AutoSave_ComboBox->setCurrentIndex(3);
    f.DeleteOldReports_CheckBox->setChecked(true);
    f.LockSeasons_CheckBox->setChecked(false);
    f.SaveOnExit_CheckBox->setChecked(true);
    f.ScaleGUI_horizontalScrollBar->setValue(0);
    f.dynamicReports_CheckBox->setChecked(false);
    f.fpsLimiter_spinnerBox->setValue(60);
    f.MonitorIndex_SpinBox->setValue(0);
    f.MusicVolume_SpinBox->setValue(0.15);
    f.SoundEffects_SpinBox->setValue(0.35);
}

QStringList availableMods(const QString& modsFolder) {
    // "Default" must come first, because a missing Mod element selects index 0. It is the whole
    // list when the folder does not exist.
    QStringList mods{"Default"};
    QDir dir(modsFolder);
    if (dir.exists()) mods += dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    return mods;
}

void SettingsFileHandler::loadSettings(Ui::MainWindow* form, QString settingsFolder, QString modsFolder) {
    // Filled before readSettings, whose Mod row can only select an entry that is already there.
    form->comboBox_Mod_AvaliableMods->clear();
    form->comboBox_Mod_AvaliableMods->addItems(availableMods(modsFolder));
    // The names are joined without a separator, so settingsFolder must end in one: "cfg/" gives
    // "cfg/VideoConfig.xml".
    readSettings(form, settingsFolder + "VideoConfig.xml", settingsFolder + "Volume.xml", true);
}

void SettingsFileHandler::readSettings(Ui::MainWindow* form, QString videoPath, QString volumePath, bool reset) {
    QWidget* parent = form->centralWidget;
    QFile video(videoPath), volume(volumePath);
    // Both files are opened before either is applied, so a missing Volume.xml also keeps the video
    // settings from being read.
    for (QFile* file : {&video, &volume}) {
        if (!file->open(QIODevice::ReadOnly | QIODevice::Text)) {
            messages::show(messages::Kind::Critical, parent, "File Not Found",
                           QString("File: %1 not found!").arg(file->fileName()));
            // Without reset the form keeps its present values, which suits reading into a form
            // already in use.
            if (reset) setDefaultSettings(form);
            return;
        }
    }
    QDomDocument videoDoc;
    QString message;
    int line = 0, column = 0;
    if (!videoDoc.setContent(&video, &message, &line, &column)) {
        messages::show(messages::Kind::Critical, parent, "Error Base Video", messages::parseErrorText(message, line, column));
        if (reset) setDefaultSettings(form);
        return;
    }
    QDomElement root = videoDoc.documentElement();
    if (root.tagName() != "Video") {
        messages::show(messages::Kind::Critical, parent, "Error", "Settings file is malformed");
        return;
    }
    for (const Row& row : videoRows()) {
        if (readAfterAutoSave(row.name)) continue;
        applyRow(*form, row, root);
        // The late rows are applied here, in the order of this list and not of the table.
        if (QString(row.name) == "AutoSave")
            for (const char* late : {"ScaleGUI", "PowerOfTwo", "FrameRateLimit", "MonitorIndex"})
                applyRow(*form, *findRow(videoRows(), late), root);
    }

    QDomDocument volumeDoc;
    // The video rows are already on the form by now and stay there if this file does not parse;
    // the volume boxes keep their values.
    if (!volumeDoc.setContent(&volume, &message, &line, &column)) {
        messages::show(messages::Kind::Critical, parent, "Error Volume File", messages::parseErrorText(message, line, column));
        return;
    }
    // If there is no Sound root, sound is null and the rows set 0.15 and 0.35.
    QDomElement sound = volumeDoc.firstChildElement("Sound");
    for (const Row& row : volumeRows()) applyRow(*form, row, sound);
}

bool SettingsFileHandler::saveSettings(Ui::MainWindow* form, QString settingsFolder) {
    return writeSettings(form, settingsFolder + "VideoConfig.xml", settingsFolder + "Volume.xml");
}

// Returns true only after both files are committed. Every failure shows one box and returns false.
bool SettingsFileHandler::writeSettings(Ui::MainWindow* form, QString videoPath, QString volumePath) {
    QWidget* parent = form->centralWidget;
    auto cannotWrite = [parent](const QString& path, const QString& reason) {
        messages::show(messages::Kind::Critical, parent, "Error", QString("Can not write to %1\n%2").arg(path, reason));
        return false;
    };
    // Both files are built from the form and what they hold now, then each is
    // replaced whole; a failure leaves both as they were.
    const QByteArray videoText = buildDocument(*form, "Video", videoRows(), videoPath);
    // Both texts are complete before any file is opened for writing, as they take over elements
    // from the stored files.
    const QByteArray volumeText = buildDocument(*form, "Sound", volumeRows(), volumePath);
    QByteArray oldVideo;
    const bool hadVideo = QFile::exists(videoPath);
    if (hadVideo) {
        QFile old(videoPath);
        // Read now, since the first commit replaces this content and a failed second one needs it
        // back.
        if (old.open(QIODevice::ReadOnly)) oldVideo = old.readAll();
    }
    // QSaveFile writes to a temporary file and replaces the target on commit. Any return before
    // the commits therefore drops the new text and leaves both targets alone.
    QSaveFile video(videoPath), volume(volumePath);
    if (!video.open(QIODevice::WriteOnly | QIODevice::Text)) return cannotWrite(videoPath, video.errorString());
    if (!volume.open(QIODevice::WriteOnly | QIODevice::Text)) return cannotWrite(volumePath, volume.errorString());
    if (video.write(videoText) != videoText.size()) return cannotWrite(videoPath, video.errorString());
    if (volume.write(volumeText) != volumeText.size()) return cannotWrite(volumePath, volume.errorString());
    // The writes only fill the buffers: a disk that fills up shows in the flush, and a commit
    // after a failed flush would put a cut-short file in place of the old one.
    if (!video.flush()) return cannotWrite(videoPath, video.errorString());
    if (!volume.flush()) return cannotWrite(volumePath, volume.errorString());
    // From here until the second commit succeeds the two files are out of step, and that is the
    // one failure that needs undoing.
    if (!video.commit()) return cannotWrite(videoPath, video.errorString());
    if (!volume.commit()) {
        // Put the first file back, so the pair never mixes old and new.
        if (hadVideo) {
            QSaveFile back(videoPath);
            // Opened without Text because the old bytes were read without it; translating line
            // ends would alter them.
            if (back.open(QIODevice::WriteOnly)) {
                back.write(oldVideo);
                back.commit();
            }
        } else {
            // There was no file before, so undoing the commit means removing the new one.
            QFile::remove(videoPath);
        }
        return cannotWrite(volumePath, volume.errorString());
    }
    messages::show(messages::Kind::Information, parent, "Save Complete", "Your Settings Have Been Saved!");
    return true;
}
