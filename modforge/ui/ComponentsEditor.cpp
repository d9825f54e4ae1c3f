/*
 * Builds the component editor's tabs and moves records between the forms, the lists in data and
 * the XML files. Each kind of component is described by a list of Field entries, from which a
 * KindTab makes the widgets, reads and fills the form, and adds, selects and removes records in
 * its list. Clicks arrive in slots bound by object name, which hand them to the tab concerned. The
 * kinds with a selector ID share one id map, which also feeds the chooser of the AI Pop tab.
 * Whenever data changes, the lists and the id map have to be updated before the tables are
 * refilled.
 */
#include "ui/ComponentsEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <functional>

#include "model/ComponentsModel.h"
#include "model/LocalizationModel.h"
#include "model/MapProject.h"
#include "ui/Dialogs.h"
#include "ui/ListPageKit.h"

namespace {

// The kinds of input a form can hold. makeWidget, readForm and loadForm each switch over the kind,
// and the last two cast to the widget class the first one made, so a new kind has to be added to
// all three. grows decides from the kind whether a field stretches across its row.
enum class W { Int, Real, Line, Check, Picture, About, Combo, Choice };

// One input of a tab's form and the record member it edits.
template <class T>
struct Field {
    // The Qt object name. It is also the key in KindTab::widgets, and the slots and the findChild
    // calls look widgets up by it, so a name changed here has to be changed there too.
    const char* object = "";
    const char* label = "";  // row label, a label before the widget, or a check box's caption
    W kind = W::Line;
    int row = 0;  // -1: placed by the tab itself
    // Range and starting value for the number kinds. Both kinds keep them as double, and
    // makeWidget turns them back into int for a spin box; the largest whole limit used here,
    // 999999, is exact in a double.
    double min = 0, max = 0, def = 0;
    int decimals = 3;
    double step = 0.01;
    // Pointers to the member of T that the field edits. The helpers below set exactly one of the
    // three. A Choice field may use integer or text: readForm and loadForm test integer first and
    // fall back to text.
    QString T::*text = nullptr;
    int T::*integer = nullptr;
    double T::*real = nullptr;
    // Only a Choice box is filled from this list when it is made; Picture and Combo boxes start
    // without items.
    QStringList items;
    const char* labelObject = nullptr;  // the object name of its label, where the form names one
};

// Sets what every field needs. The strings are kept as bare pointers, so they must outlive the
// field; the callers pass string literals.
template <class T>
Field<T> make(const char* o, const char* l, W kind, int row) {
    Field<T> f;
    f.object = o;
    f.label = l;
    f.kind = kind;
    f.row = row;
    return f;
}
// A whole-number field. The order of the last numbers is min, max, start value: 0, 200, 0 for a
// skill means 0 to 200, starting at 0.
template <class T>
Field<T> I(const char* o, const char* l, int row, int T::*m, int min, int max, int def) {
    Field<T> f = make<T>(o, l, W::Int, row);
    f.min = min;
    f.max = max;
    f.def = def;
    f.integer = m;
    return f;
}
// A real-number field. The start value comes before the step and the step before the decimals, so
// the trailing numbers 0, 99.99, 0, 1, 2 of the valve power mean a range of 0 to 99.99, a start of
// 0, steps of 1 and two decimals. When the last two are left out, the step is 0.01 with three
// decimals.
template <class T>
Field<T> R(const char* o, const char* l, int row, double T::*m, double min, double max, double def,
           double step = 0.01, int decimals = 3) {
    Field<T> f = make<T>(o, l, W::Real, row);
    f.min = min;
    f.max = max;
    f.def = def;
    f.step = step;
    f.decimals = decimals;
    f.real = m;
    return f;
}
// A text field. The kind picks the widget: a line, a text box, an editable combo box or a fixed
// choice; items matters for the fixed choice alone.
template <class T>
Field<T> S(const char* o, const char* l, W kind, int row, QString T::*m, QStringList items = {}) {
    Field<T> f = make<T>(o, l, kind, row);
    f.text = m;
    f.items = items;
    return f;
}
// A check box that edits an int member: readForm stores 1 or 0, and loadForm ticks the box for any
// value other than 0. The caption stands in the box itself, so build puts no separate label beside
// it.
template <class T>
Field<T> C(const char* o, const char* caption, int row, int T::*m) {
    Field<T> f = make<T>(o, caption, W::Check, row);
    f.integer = m;
    return f;
}
// A fixed choice of the numbers 0 to last, last included: with last = 7 the box offers the eight
// items "0" to "7". The number stored is the text of the chosen item, not its position.
template <class T>
Field<T> Choice(const char* o, const char* l, int row, int T::*m, int last) {
    Field<T> f = make<T>(o, l, W::Choice, row);
    f.integer = m;
    for (int i = 0; i <= last; ++i) f.items << QString::number(i);
    return f;
}

// Returns the message to show, or an empty string when the name is fine. The ending is tested
// first and case counts, so an empty name and "a.DDS" both get the caller's message; "sub/a.dds"
// passes that test and goes on to the one for plain file names.
QString plainPictureProblem(const QString& picture, const char* message) {
    if (!picture.endsWith(QLatin1String(".dds"))) return QString::fromLatin1(message);
    if (!isPlainFileName(picture)) return QStringLiteral("Picture files must be plain file names, without folders.");
    return {};
}

// The same two tests for a model file, with the same convention that an empty result means no
// problem. The name must end in lower-case ".mesh" and must be a plain file name.
QString meshProblem(const QString& model) {
    if (!model.endsWith(QLatin1String(".mesh"))) return QStringLiteral("Model must be a .mesh file! It must end in .mesh.");
    if (!isPlainFileName(model)) return QStringLiteral("Models must be plain file names, without folders.");
    return {};
}

// Names in the folder that match the pattern, sorted without regard to case. The result holds
// names and not paths, which is the form the picture and model checks ask for. Subfolders whose
// names match are listed too.
QStringList listFolder(const QString& folder, const char* pattern) {
    QDir dir(folder);
    return dir.entryList({QLatin1String(pattern)}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                         QDir::Name | QDir::IgnoreCase);
}

// Adds the text only when no item equals it exactly, case included, so a name added a second time
// does not show twice while "V8" and "v8" stay separate items.
void appendIfMissing(QComboBox* combo, const QString& text) {
    if (combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) combo->addItem(text);
}

// The object name is what connectSlotsByName later matches to an on_..._clicked slot, so it must
// agree with the slot's name letter for letter. A height of 0 leaves the button at its natural
// height.
QPushButton* bigButton(QWidget* parent, const char* name, const char* text, int height = 50) {
    auto* b = new QPushButton(ComponentsEditor::tr(text), parent);
    b->setObjectName(QLatin1String(name));
    if (height > 0) b->setMinimumHeight(height);
    return b;
}

}  // namespace

// A tab's common part: the editor calls these without knowing the record kind.
struct ComponentsEditor::TabBase {
    // The editor owns tabs of many record types through this base, so the destructor has to be
    // virtual for the KindTab part to be destroyed as well.
    virtual ~TabBase() = default;
    virtual void refill() = 0;
    virtual void addRecord() = 0;
    virtual void selectRow(int row) = 0;
    virtual void removeRecord() = 0;
};

// One restriction list: names of other components, edited with a combo box, a list
// widget and add and remove buttons.
struct ComponentsEditor::RestrictionList {
    // The parent for the error dialog of add. The editor's constructor sets it for all four lists
    // before any of them is built.
    ComponentsEditor* editor = nullptr;
    // The list as it will be stored in a record. The list widget only mirrors it, so a change is
    // made here first and then brought to the screen with show.
    QStringList entries;
    QListWidget* list = nullptr;
    // Its items are the names offered, while its edit text is what add and remove work on. The
    // editor also keeps pointers to these boxes, so that names of newly added components can be
    // offered.
    QComboBox* combo = nullptr;
    QString kind;  // for the message: "This <kind> has allready been added."

    // The page of the list's inner tab: the list on the left, the chooser and the two buttons
    // on the right. rows: the list's height in rows, 0 for the tab's full height.
    QWidget* build(QWidget* parent, const char* listName, const char* comboName, const char* addName,
                   const char* addText, const char* removeName, const char* removeText, const QString& kindWord,
                   int rows) {
        // build has to run before show, set, add, remove or pick, because it creates the list and
        // the combo box those use. The kind word is kept for the message in add.
        kind = kindWord;
        auto* page = new QWidget(parent);
        auto* row = new QHBoxLayout(page);
        list = new QListWidget(page);
        list->setObjectName(QLatin1String(listName));
        // Room for the given number of rows plus the frame at top and bottom. With a font height
        // of 16, a frame of 1 and 3 rows this gives (16 + 4) * 3 + 2 = 62 pixels.
        if (rows > 0) list->setFixedHeight((list->fontMetrics().height() + 4) * rows + 2 * list->frameWidth());
        auto* side = new QVBoxLayout;
        combo = new QComboBox(page);
        combo->setObjectName(QLatin1String(comboName));
        // Editable, so that a name can be typed that no loaded component has, and so that pick can
        // place any entry in it, whether or not it is among the items.
        combo->setEditable(true);
        side->addWidget(combo);
        side->addWidget(bigButton(page, addName, addText, 0));
        side->addWidget(bigButton(page, removeName, removeText, 0));
        side->addStretch();
        row->addWidget(list, 1, rows > 0 ? Qt::AlignTop : Qt::Alignment());
        row->addLayout(side);
        return page;
    }
    // Takes the text of the chooser, not the row marked in the list. A text already in the list is
    // refused with a message and changes nothing. Otherwise it goes to the end of the list, and is
    // offered in the chooser from then on if it was not before.
    void add() {
        const QString text = combo->currentText();
        if (entries.contains(text)) {
            Dialogs::current().critical(editor, QStringLiteral("Error"),
                                        QStringLiteral("This %1 has allready been added.").arg(kind));
            return;
        }
        entries.append(text);
        show();
        appendIfMissing(combo, text);
    }
    // Takes every entry equal to the chooser's text. add keeps the list free of duplicates, but
    // values given to set may hold some, and then one click removes them all. A text that is not
    // in the list does nothing.
    void remove() {
        if (entries.removeAll(combo->currentText()) > 0) show();
    }
    // The entry chosen in the list goes into the chooser, so that remove takes it away.
    void pick(const QString& text) { combo->setEditText(text); }
    // Rebuilds the list widget from entries, in the same order.
    void show() {
        list->clear();
        list->addItems(entries);
    }
    // Replaces the whole list, as when a record is selected or new files are started; what was
    // entered before is dropped.
    void set(const QStringList& values) {
        entries = values;
        show();
    }
};

namespace {

// The form, table and record handling of one component kind. The constructor of the editor makes
// the tab, fills fields, columns and the optional hooks, and then calls build once, which reads
// them. Everything that shapes the widgets must therefore be set before build; the hooks used by
// add, select, remove and refill are looked up each time they are needed. An unset hook is simply
// skipped.
template <class T>
class KindTab : public ComponentsEditor::TabBase {
public:
    // One table column: its header, and a function that turns a record into the text of the cell.
    struct Column {
        const char* header;
        std::function<QString(const T&)> text;
    };

    ComponentsEditor* editor;
    // A reference into the editor's data, not a copy: records added or removed here are changed
    // there at once. The data must therefore stay in place as long as the tab lives, and loading a
    // file assigns new contents to the same vector.
    QVector<T>& list;
    // Put in front of the raw name when an added record enters the selector id map. It must be the
    // same string as in rebuildSelectorIds, or a component would be named one way after Add and
    // another way after a file is opened.
    QString prefix;     // selector ID prefix; empty for kinds without a selector ID
    std::vector<Field<T>> fields;
    std::vector<Column> columns;
    // Column positions in the table. The defaults fit the columns of standardColumns; a tab with
    // other columns must set them, and an idColumn of -1 means that no id is shown.
    int nameColumn = 3, idColumn = 0;
    int modelColumn = -1;  // a mesh file column shares the width with the name
    // The member that holds the raw name. It must be set for every kind, since addRecord reads it
    // through rawName and nameFieldIndex looks for the field that edits it.
    QString T::*nameMember = nullptr;
    // The "Localized" flag of the name, or null when the name is shown as it stands.
    int T::*nameFlag = nullptr;
    // Null for kinds without a selector ID; this switches off the test for a used id and the
    // upkeep of the id map.
    int T::*idMember = nullptr;
    QTableWidget* table = nullptr;
    // The inputs by object name. readForm and loadForm find them here, so each field needs a name
    // of its own within the tab.
    QMap<QString, QWidget*> widgets;
    QGridLayout* form = nullptr;
    QWidget* formHolder = nullptr;
    // The first form row not yet used. build moves it past the highest field row, the extras hook
    // takes the rows it needs by raising it, and the two buttons follow.
    int nextRow = 0;
    // Kind-specific parts.
    std::function<QString(T&)> collect;           // fills extra members, returns a problem
    std::function<QString(const T&)> pictureCheck;  // first check of Add
    std::function<void(const T&)> loaded;         // after Select
    std::function<void(const T&)> added;          // after a successful Add
    std::function<void()> refilled;               // after Refill, before the selector
    // When false, records of the same name may stand side by side, as with car models and
    // accessories, which are told apart by name and type together.
    bool uniqueNames = true;
    bool sortable = true;  // the gearbox table keeps list order
    // The form rows that end in a spacer, the others letting their fields share the width;
    // when empty, every row without a growing field ends in one.
    std::vector<int> spacedRows;
    int buttonHeight = 50;
    // Kinds without a selector ID find their record by name and type instead.
    std::function<bool(const T&, int row)> selectMatch;
    // Selecting compares with what the table shows, removing with what the form holds. The two
    // differ when a text is localized, which is why there are two tests: the table has the word,
    // the form the word id.
    std::function<bool(const T&)> removeMatch;
    // Select leaves the fields for which this says false as they are.
    std::function<bool(const T&, const Field<T>&)> loadsField;

    KindTab(ComponentsEditor* e, QVector<T>& l) : editor(e), list(l) {}

    // The name as it is stored, which for a localized record is the number of a word. Tests for
    // duplicates and removal use this form.
    QString rawName(const T& r) const { return r.*nameMember; }
    // The name as the table shows it: the word itself when the record is flagged as localized and
    // a localization file is in use.
    QString shownName(const T& r) const {
        return nameFlag ? editor->displayName(r.*nameMember, r.*nameFlag) : r.*nameMember;
    }

    // Creates the page with the table on the left and the form on the right, and adds it to the
    // tab widget. The order within counts: the field widgets are made first, then the extras hook
    // runs, which may look them up and add rows, and the Add and Remove buttons come last, below
    // all of it.
    QWidget* build(QTabWidget* tabs, const char* pageName, const char* title, const char* tableName,
                   const char* addName, const char* addText, const char* removeName, const char* removeText) {
        auto* page = new QWidget(tabs);
        page->setObjectName(QLatin1String(pageName));
        auto* outer = new QGridLayout(page);
        table = new QTableWidget(0, int(columns.size()), page);
        table->setObjectName(QLatin1String(tableName));
        QStringList headers;
        for (const Column& c : columns) headers << ComponentsEditor::tr(c.header);
        table->setHorizontalHeaderLabels(headers);
        // The numbers take what they need and the name the rest, without row numbers: plain
        // columns push the name out of the table's width.
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        // The call without an index sets every section, so the stretching of single columns has to
        // come after it.
        table->horizontalHeader()->setSectionResizeMode(nameColumn, QHeaderView::Stretch);
        if (modelColumn >= 0) table->horizontalHeader()->setSectionResizeMode(modelColumn, QHeaderView::Stretch);
        table->verticalHeader()->setVisible(false);
        if (sortable) {
            // Sets the first sort order, by id or, without an id column, by name. The header keeps
            // the order, so when refill switches sorting on again the rows return to whatever
            // order was last chosen.
            table->setSortingEnabled(true);
            table->sortByColumn(idColumn >= 0 ? idColumn : nameColumn, Qt::AscendingOrder);
        }
        outer->addWidget(table, 0, 0);

        // The longer forms do not fit a small window: they scroll rather than cut off
        // their buttons.
        auto* scroll = new QScrollArea(page);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        formHolder = new QWidget(scroll);
        form = new QGridLayout(formHolder);
        // One box layout for each form row, made when the first field of that row turns up. Fields
        // with the same row number stand in one row in the order of the fields list.
        std::map<int, QBoxLayout*> rows;
        for (const Field<T>& f : fields) {
            QWidget* w = makeWidget(f, formHolder);
            // Entered before the test for a negative row, so that widgets placed by the tab itself
            // can still be found in the map by the extras hook and are read and loaded like the
            // others.
            widgets.insert(QLatin1String(f.object), w);
            if (f.row < 0) continue;
            QBoxLayout*& row = rows[f.row];
            // The first field of a row creates the layout and puts its label in the form's left
            // column. Later fields take the other branch and carry their labels within the row.
            // For "Start Year:" and "Stop Year:", both in row 2, the first label stands on the
            // left and the second between the two boxes.
            if (!row) {
                // The about text has its "Localized" box under it; other rows stand side by side.
                row = f.kind == W::About ? static_cast<QBoxLayout*>(new QVBoxLayout) : new QHBoxLayout;
                form->addLayout(row, f.row, 1);
                // A check box that opens a row needs no label on the left, as it shows its own
                // caption.
                if (f.kind != W::Check || f.row == 0) {
                    auto* label = new QLabel(f.kind == W::Check ? QString() : ComponentsEditor::tr(f.label), formHolder);
                    if (f.labelObject) label->setObjectName(QLatin1String(f.labelObject));
                    form->addWidget(label, f.row, 0);
                }
            } else if (f.kind != W::Check && f.label && *f.label) {
                auto* label = new QLabel(ComponentsEditor::tr(f.label), formHolder);
                // A label within a row gets a name made from its field, for instance
                // "label_spinner_frame_safety", unless the field names one itself. The accessory
                // sizes do, because their labels are looked up later to be hidden.
                label->setObjectName(f.labelObject ? QLatin1String(f.labelObject)
                                                   : QStringLiteral("label_") + QLatin1String(f.object));
                row->addWidget(label);
            }
            row->addWidget(w, grows(f) ? 1 : 0);
            nextRow = std::max(nextRow, f.row + 1);
        }
        for (auto& [r, row] : rows) {
            // Decides whether the row ends in empty space. With spacedRows empty, a row of number
            // boxes gets a spacer and a row with a line or combo box does not. With spacedRows
            // filled, that list alone decides: for frames, {0, 2, 7} leaves rows 5 and 6 without a
            // spacer, so their boxes share the full width.
            bool grown = false;
            for (const Field<T>& f : fields)
                if (f.row == r && grows(f)) grown = true;
            const bool spaced = spacedRows.empty() ? !grown
                                                   : std::find(spacedRows.begin(), spacedRows.end(), r) != spacedRows.end();
            if (spaced) row->addStretch();
        }
        // Runs after the field loop, when widgets, form and nextRow are ready, and before the
        // buttons are placed, so that added rows come above them.
        extras(formHolder);
        auto* add = bigButton(formHolder, addName, addText, buttonHeight);
        auto* remove = bigButton(formHolder, removeName, removeText, buttonHeight);
        form->addWidget(add, nextRow++, 0, 1, 2);
        form->addWidget(remove, nextRow++, 0, 1, 2);
        // Gives the spare height to the empty row under the buttons, which keeps the form's rows
        // together at the top.
        form->setRowStretch(nextRow, 1);
        scroll->setWidget(formHolder);
        // The form keeps the width its widest row needs; the table gives way.
        scroll->setMinimumWidth(formHolder->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
        outer->addWidget(scroll, 0, 1);
        tabs->addTab(page, ComponentsEditor::tr(title));
        return page;
    }

    // True for the inputs that hold free text, which take the spare width of their row. Numbers,
    // check boxes and fixed choices keep their natural width.
    static bool grows(const Field<T>& f) {
        return f.kind == W::Line || f.kind == W::Picture || f.kind == W::About || f.kind == W::Combo;
    }

    // Widgets that are not plain fields (restriction lists) go here.
    std::function<void(QWidget*)> extrasHook;
    void extras(QWidget* holder) {
        if (extrasHook) extrasHook(holder);
    }

    // Makes the widget for a field's kind and names it. readForm and loadForm cast without a test
    // to the class made here, so the three switches have to agree.
    QWidget* makeWidget(const Field<T>& f, QWidget* parent) {
        QWidget* w = nullptr;
        switch (f.kind) {
            case W::Int: {
                auto* s = new QSpinBox(parent);
                // The range has to be set before the value. A fresh spin box runs from 0 to 99,
                // and a start year of 1900 set first would be cut to 99.
                s->setRange(int(f.min), int(f.max));
                s->setValue(int(f.def));
                w = s;
                break;
            }
            case W::Real: {
                auto* s = new QDoubleSpinBox(parent);
                // The decimals come first because a double spin box rounds its range and value to
                // the decimals in force at that moment, two in a fresh box. The value comes last,
                // after the range that would otherwise limit it.
                s->setDecimals(f.decimals);
                s->setRange(f.min, f.max);
                s->setSingleStep(f.step);
                s->setValue(f.def);
                w = s;
                break;
            }
            case W::Line: w = new QLineEdit(parent); break;
            case W::Check: w = new QCheckBox(ComponentsEditor::tr(f.label), parent); break;
            case W::Picture:
            case W::Combo: {
                auto* c = new QComboBox(parent);
                c->setEditable(true);
                w = c;
                break;
            }
            case W::Choice: {
                auto* c = new QComboBox(parent);
                c->addItems(f.items);
                w = c;
                break;
            }
            case W::About: {
                auto* t = new QTextEdit(parent);
                // Only plain text may be entered or pasted, since toPlainText is what readForm
                // stores.
                t->setAcceptRichText(false);
                w = t;
                break;
            }
        }
        w->setObjectName(QLatin1String(f.object));
        return w;
    }

    // Looks up an input of this tab by object name. The result is null when the name is unknown or
    // the widget is of another class, so the name and the type given must match the field.
    template <class X>
    X* widget(const char* name) const {
        return qobject_cast<X*>(widgets.value(QLatin1String(name)));
    }

    // Builds a new record from the inputs. Members that no field edits keep the values of a
    // default-made record; the restriction lists are filled in afterwards by the collect hook. The
    // form itself is not changed.
    T readForm() const {
        T r;
        for (const Field<T>& f : fields) {
            QWidget* w = widgets.value(QLatin1String(f.object));
            switch (f.kind) {
                case W::Int: r.*f.integer = static_cast<QSpinBox*>(w)->value(); break;
                case W::Real: r.*f.real = static_cast<QDoubleSpinBox*>(w)->value(); break;
                case W::Line: r.*f.text = static_cast<QLineEdit*>(w)->text(); break;
                case W::Check: r.*f.integer = static_cast<QCheckBox*>(w)->isChecked() ? 1 : 0; break;
                case W::Picture:
                case W::Combo: r.*f.text = static_cast<QComboBox*>(w)->currentText(); break;
                case W::Choice:
                    // The gearbox classification is a Choice that keeps its text, so integer is
                    // null there; the number choices of the car types keep the number shown in the
                    // item.
                    if (f.integer) r.*f.integer = static_cast<QComboBox*>(w)->currentText().toInt();
                    else r.*f.text = static_cast<QComboBox*>(w)->currentText();
                    break;
                case W::About: r.*f.text = static_cast<QTextEdit*>(w)->toPlainText(); break;
            }
        }
        return r;
    }

    // Shows a record in the form, the counterpart of readForm. It puts in raw values, so a
    // localized name appears as its word id and is stored unchanged when the record is added
    // again. Fields refused by loadsField keep what they held.
    void loadForm(const T& r) {
        for (const Field<T>& f : fields) {
            if (loadsField && !loadsField(r, f)) continue;
            QWidget* w = widgets.value(QLatin1String(f.object));
            switch (f.kind) {
                // A value from a file beyond the box's range or precision widens the box, so
                // that removing and adding the record again does not change it.
                case W::Int: listpage::showValue(static_cast<QSpinBox*>(w), r.*f.integer); break;
                case W::Real: listpage::showValue(static_cast<QDoubleSpinBox*>(w), r.*f.real); break;
                case W::Line: static_cast<QLineEdit*>(w)->setText(r.*f.text); break;
                case W::Check: static_cast<QCheckBox*>(w)->setChecked(r.*f.integer != 0); break;
                case W::Picture:
                case W::Combo: static_cast<QComboBox*>(w)->setEditText(r.*f.text); break;
                case W::Choice: {
                    auto* c = static_cast<QComboBox*>(w);
                    // A stored value that the choice does not offer is added as a new item and
                    // then chosen, so it is kept. For example, an age of 5, where the box offers 0
                    // to 3, gives it a fifth item "5", and readForm returns 5 again.
                    const QString v = f.integer ? QString::number(r.*f.integer) : r.*f.text;
                    if (c->findText(v) < 0) c->addItem(v);
                    c->setCurrentIndex(c->findText(v));
                    break;
                }
                case W::About: static_cast<QTextEdit*>(w)->setPlainText(r.*f.text); break;
            }
        }
    }

    void report(const QString& text) { Dialogs::current().critical(editor, QStringLiteral("Error"), text); }

    // Stores the form as a new record at the end of the list. All checks work on the local copy r
    // and return at the first problem, so a refused record leaves the list and the id map as they
    // were. An existing record is not overwritten: to change one of a kind with unique names, it
    // is selected, removed and then added again.
    void addRecord() override {
        T r = readForm();
        // The file name check comes first, so when several things are wrong the picture or model
        // message is the one shown.
        QString problem = pictureCheck ? pictureCheck(r) : QString();
        if (!problem.isEmpty()) return report(problem);
        for (const T& other : list)
            if (uniqueNames && rawName(other) == rawName(r))
                return report(QStringLiteral("You can not have duplicate names in the same subcomponent type!"));
        // All kinds with a selector ID draw on one set of numbers. If a frame has id 12, a fuel
        // with id 12 is refused as well, even though it is in another list.
        if (idMember && editor->selectorIdMap().contains(r.*idMember))
            return report(QStringLiteral("Selector ID is currently being used by a differentcomponent!"));
        // The hook takes the record by reference: it may fill members that are not plain fields,
        // such as the restriction lists, and can still refuse the record. It is the last check
        // before anything is stored.
        if (collect) {
            problem = collect(r);
            if (!problem.isEmpty()) return report(problem);
        }
        // Entered before refill, because refill ends by rebuilding the AI Pop chooser from the id
        // map and the new component should be in it. The raw name is used; a word id in it is
        // translated when it is shown.
        if (idMember) editor->setSelectorId(r.*idMember, prefix + rawName(r));
        list.append(r);
        refill();
        // Told after the record is in the list, for example to offer a new cylinder's name to the
        // engine layouts.
        if (added) added(r);
    }

    // Loads the record behind a clicked row. The row number can not serve as an index into the
    // list, because sorting moves rows in the table and not in the list. The record is therefore
    // found by what the row shows, the name and, where there is one, the id; the first that fits
    // is loaded.
    void selectRow(int row) override {
        QTableWidgetItem* nameCell = table->item(row, nameColumn);
        if (!nameCell) return;
        // 0 stands in when the table has no id column. It is then not compared, since those kinds
        // have no idMember.
        const int id = idColumn >= 0 && table->item(row, idColumn) ? table->item(row, idColumn)->text().toInt() : 0;
        for (const T& r : list) {
            if (selectMatch) {
                if (!selectMatch(r, row)) continue;
            } else if (shownName(r) != nameCell->text() || (idMember && r.*idMember != id)) {
                continue;
            }
            // The fields first, then the hook for what lies outside them, such as the restriction
            // lists of a layout or a gearbox.
            loadForm(r);
            if (loaded) loaded(r);
            return;
        }
    }

    // Removes the record that the form describes, not the one marked in the table. A click on a
    // row fills the form, so both are the same until the name or id is edited; after that nothing
    // may fit, and the table is just filled anew. At most one record goes per click.
    void removeRecord() override {
        // The text is the raw name as loadForm set it, so it is compared with rawName and not with
        // the shown name.
        const QString name = widget<QLineEdit>(fields[nameFieldIndex()].object)->text();
        for (int i = 0; i < list.size(); ++i) {
            const T& r = list[i];
            if (removeMatch) {
                if (!removeMatch(r)) continue;
            } else if (rawName(r) != name ||
                       (idMember && r.*idMember != widget<QSpinBox>(fields[idFieldIndex()].object)->value())) {
                continue;
            }
            // The entry goes with the record even when another record shares its id.
            if (idMember) editor->dropSelectorId(r.*idMember);
            // r refers into the list, so its id has to be used before this line; afterwards the
            // reference points at a different record or past the end.
            list.remove(i);
            refill();
            return;
        }
        refill();
    }

    // Finds the field that edits the name by comparing member pointers, so a tab may put it
    // anywhere. With commonHead it is field 1, because the id comes first; for car models it is
    // field 0.
    int nameFieldIndex() const {
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i].text == nameMember) return int(i);
        return 0;
    }
    // The same search for the selector ID. It is called only where idMember is set: a null pointer
    // would match the first field without an integer member.
    int idFieldIndex() const {
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i].integer == idMember) return int(i);
        return 0;
    }

    // Fills the table from the list. Each path that changes the list has to end here, since the
    // table keeps copies of the texts. It also rebuilds the AI Pop chooser, so the id map must be
    // up to date before the call.
    void refill() override {
        // With sorting on, a row would move as soon as its cell in the sort column is set, and the
        // next cells of record i would land in another record's row. Switching it on again
        // afterwards sorts the finished rows once.
        if (sortable) table->setSortingEnabled(false);
        table->clearContents();
        table->setRowCount(list.size());
        for (int i = 0; i < list.size(); ++i)
            for (size_t c = 0; c < columns.size(); ++c)
                table->setItem(i, int(c), new QTableWidgetItem(columns[c].text(list[i])));
        if (sortable) table->setSortingEnabled(true);
        if (refilled) refilled();
        editor->refillAiPopSelector();
    }
};

// The eight fields that most kinds begin with, in rows 0 to 4. Tabs rely on their positions to
// adjust them: 0 id, 1 name, 2 name localized, 3 start year, 4 stop year, 5 picture, 6 about, 7
// about localized. A field put in between would shift all of those. firstYear is the lowest value
// for both years.
template <class T>
std::vector<Field<T>> commonHead(const char* id, int idMax, const char* name, const char* nameLocal,
                                 const char* year, const char* stop, int firstYear, const char* picture,
                                 const char* about, const char* aboutLocal) {
    return {I<T>(id, "Selector ID:", 0, &T::selectionIndex, 0, idMax, 0),
            S<T>(name, "Name:", W::Line, 1, &T::name),
            C<T>(nameLocal, "Localized", 1, &T::localName),
            I<T>(year, "Start Year:", 2, &T::year, firstYear, 9999, 1900),
            I<T>(stop, "Stop Year:", 2, &T::death, firstYear, 9999, 3000),
            S<T>(picture, "Picture:", W::Picture, 3, &T::picture),
            S<T>(about, "About:", W::About, 4, &T::about),
            C<T>(aboutLocal, "Localized", 4, &T::localDesc)};
}

// Joins the common head and a kind's own fields. The order is kept, so the head's positions stay
// valid in the result.
template <class T>
std::vector<Field<T>> operator+(std::vector<Field<T>> a, const std::vector<Field<T>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The "Model Folder:" row at the top of the car model and accessory forms.
template <class T>
void modelFolderRow(KindTab<T>& tab, QWidget* holder, const char* folderLabel, const char* button) {
    // Works on tab.form, so it must run from the extras hook, when build has made the form. It
    // fills row 0 of the grid, which is free because the fields of the tabs that use it begin at
    // row 1.
    auto* row = new QHBoxLayout;
    auto* folder = new QLabel(ComponentsEditor::tr("None Selected"), holder);
    folder->setObjectName(QLatin1String(folderLabel));
    auto* pick = new QToolButton(holder);
    pick->setObjectName(QLatin1String(button));
    pick->setText(ComponentsEditor::tr("..."));
    row->addWidget(folder, 1);
    row->addWidget(pick);
    tab.form->addWidget(new QLabel(ComponentsEditor::tr("Model Folder:"), holder), 0, 0);
    tab.form->addLayout(row, 0, 1);
}

// The five columns, name and id members and picture check shared by the component kinds with a
// common head. T must have selectionIndex, year, death, name, localName, skill and picture. The
// name column keeps a reference to the tab, which stays valid when its unique_ptr is moved into
// tabs, since the KindTab itself does not move.
template <class T>
void standardColumns(KindTab<T>& tab, const char* death = "Death") {
    tab.columns = {{"ID", [](const T& r) { return QString::number(r.selectionIndex); }},
                   {"Year", [](const T& r) { return QString::number(r.year); }},
                   {death, [](const T& r) { return QString::number(r.death); }},
                   {"Name", [&tab](const T& r) { return tab.shownName(r); }},
                   {"Skill", [](const T& r) { return QString::number(r.skill); }}};
    tab.nameMember = &T::name;
    tab.nameFlag = &T::localName;
    tab.idMember = &T::selectionIndex;
    tab.pictureCheck = [](const T& r) {
        return plainPictureProblem(r.picture, "Picture file must be a .dds and end with the .dds extension!");
    };
}

}  // namespace

// Builds the whole page. The heading rows come first, then one block for each kind, then the AI
// Pop tab, and last the binding of the slots, which needs every named widget to exist. The tables
// stay empty here: refill also works on the AI Pop chooser, which is made after the component
// tabs.
ComponentsEditor::ComponentsEditor(const EditorPages& p, QWidget* parent)
    : QWidget(parent),
      pages(p),
      cylinderRestrictions(std::make_unique<RestrictionList>()),
      fuelRestrictions(std::make_unique<RestrictionList>()),
      inductionRestrictions(std::make_unique<RestrictionList>()),
      gearboxGearRestrictions(std::make_unique<RestrictionList>()) {
    // Done before any list is built, as the lists' error dialogs need the editor as their parent.
    for (RestrictionList* r : {cylinderRestrictions.get(), fuelRestrictions.get(), inductionRestrictions.get(),
                               gearboxGearRestrictions.get()})
        r->editor = this;
    setObjectName(QStringLiteral("ComponentsEditor"));
    resize(1280, 763);
    setWindowTitle(tr("Form"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    auto* top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout"));
    top->addWidget(bigButton(this, "button_newComponentsFile", "New Components Files"));
    top->addWidget(bigButton(this, "button_openComponentsFiles", "Open Component/AI Pop Files"));
    top->addWidget(bigButton(this, "button_saveComponentsFiles", "Save Component/AI Pop Files"));
    grid->addLayout(top, 0, 0);
    auto* back = new QVBoxLayout;
    back->setObjectName(QStringLiteral("verticalLayout"));
    back->addWidget(bigButton(this, "button_returnToMain", "Previous Editor"));
    grid->addLayout(back, 0, 1);

    auto* bar = new QHBoxLayout;
    bar->setObjectName(QStringLiteral("horizontalLayout_56"));
    // Adds a named label to the bar and returns it, so that the ones showing a file or folder can
    // be kept for later changes.
    auto label = [&](const char* name, const char* text) {
        auto* l = new QLabel(tr(text), this);
        l->setObjectName(QLatin1String(name));
        bar->addWidget(l);
        return l;
    };
    // Adds a "..." button. Nothing is returned because the slot finds it by its object name.
    auto tool = [&](const char* name) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(tr("..."));
        bar->addWidget(b);
    };
    label("label_164", "Picture Folder:");
    pictureFolderLabel = label("label_folder_picture", "None Selected");
    tool("button_select_folder_picture");
    label("label_165", "Localization File:");
    localizationLabel = label("label_localization_filename", "None Selected");
    tool("button_select_localizationFile");
    label("label_200", "Components Filename:")->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    componentsNameLabel = label("label_savename_components", "Not Saved");
    label("label_202", "AI Pop File:")->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    popNameLabel = label("label_savename_aipop", "Not Saved");
    grid->addLayout(bar, 1, 0);

    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    // Under the way back too: in the first column alone the tables' names are cut off.
    grid->addWidget(tabWidget, 3, 0, 1, 2);

    // Frames.
    {
        using T = ChassisComponent;
        // The tab is bound to the list in data, so what it adds and removes is what gets saved.
        // The blocks below all follow the same pattern: fields, columns, prefix and hooks, then
        // build, and at the end the tab goes into tabs.
        auto tab = std::make_unique<KindTab<T>>(this, data.chassis);
        // The head takes rows 0 to 4 and the frame's own values follow in rows 5 to 7. The strings
        // are object names on which the slots and other lookups depend, so they are used exactly
        // as they are spelled, here and in the other tabs.
        tab->fields = commonHead<T>("spinner_frame_ID", 99999, "lineEdit_frame_name", "check_frame_name_localized",
                                    "spinner_frame_year", "spinner_frame_stopYear", 1850, "combo_frame_picture",
                                    "textbox_frame_about", "checkbox_frame_about_localize") +
                      std::vector<Field<T>>{
                          R<T>("spinner_frame_strength", "Strength:", 5, &T::str, 0, 99.99, 0.5),
                          R<T>("spinner_frame_performance", "Performance:", 5, &T::performance, 0, 99.99, 0.5),
                          R<T>("spinner_frame_safety", "Safety:", 5, &T::safety, 0, 99.99, 0.5),
                          R<T>("spinner_frame_durability", "Durability:", 5, &T::durability, 0, 99.99, 0.5),
                          R<T>("spinner_frame_weight", "Weight:", 6, &T::weight, 0, 99.99, 0.5),
                          R<T>("spinner_frame_design", "Design:", 6, &T::design, 0, 99.99, 0.5),
                          R<T>("spinner_frame_manufacturer", "Manufacturing:", 6, &T::manu, 0, 99.99, 0.5),
                          R<T>("spinner_frame_costs", "Costs:", 6, &T::cost, 0, 99.99, 0.5),
                          I<T>("spinner_frame_skillreq", "Skill Req:", 7, &T::skill, 0, 200, 0),
                          R<T>("spinner_frames_AIPop", "AI Popularity:", 7, &T::popindex, 0, 1.5, 0.1)};
        standardColumns(*tab);
        tab->prefix = QStringLiteral("Frames-");
        tab->spacedRows = {0, 2, 7};
        tab->build(tabWidget, "tab", "Frames", "table_frame", "button_frame_add", "Add Frame", "button_frame_remove",
                   "Remove Frame");
        // Every picture box that joins this list gets the file names of the chosen picture folder
        // in usePictureFolder.
        pictureLists << tab->widget<QComboBox>("combo_frame_picture");
        tabs.push_back(std::move(tab));
    }
    // Suspensions.
    {
        using T = SuspensionComponent;
        auto tab = std::make_unique<KindTab<T>>(this, data.suspensions);
        tab->fields =
            commonHead<T>("spinner_suspension_ID", 99999, "lineEdit_suspension_name",
                          "checkBox_suspension_name_localize", "spinBox_suspension_year", "spinBox_suspension_endyear",
                          1800, "comboBox_suspension_picture", "textEdit_suspension_about",
                          "checkBox_suspension_about_localized") +
            std::vector<Field<T>>{
                R<T>("spinner_suspension_steering", "Steering", 5, &T::steering, 0, 99.99, 0.5),
                R<T>("spinner_suspension_braking", "Braking:", 5, &T::braking, 0, 99.99, 0.5),
                R<T>("spinner_suspension_comfort", "Comfort:", 5, &T::comfort, 0, 99.99, 0.5),
                R<T>("spinner_suspension_performance", "Performance", 5, &T::performance, 0, 99.99, 0.5),
                R<T>("spinner_suspension_durability", "Durability:", 6, &T::durability, 0, 99.99, 0.5),
                R<T>("spinner_suspension_design", "Design:", 6, &T::design, 0, 99.99, 0.5),
                R<T>("spinner_suspension_manufacturer", "Manufacturing:", 6, &T::manu, 0, 99.99, 0.5),
                R<T>("spinner_suspension_costs", "Costs:", 6, &T::cost, 0, 99.99, 1.0),
                I<T>("spinner_suspension_skillreq", "Skill Req:", 7, &T::skill, 0, 200, 0),
                R<T>("spinner_suspension_AIPop", "AI Popularity:", 7, &T::popindex, 0, 99.99, 0.1)};
        standardColumns(*tab);
        tab->prefix = QStringLiteral("Suspension-");
        tab->spacedRows = {0, 2, 7};
        tab->build(tabWidget, "tab_2", "Suspensions", "table_suspension", "button_suspension_add", "Add Suspension",
                   "button_suspension_remove", "Remove Suspension");
        pictureLists << tab->widget<QComboBox>("comboBox_suspension_picture");
        tabs.push_back(std::move(tab));
    }
    // Drivetrains.
    {
        using T = DrivetrainComponent;
        // The object names of this tab are spelled both "drivetrain" and "drivertrain". The slot
        // of the Add button follows the second spelling, so a name can only be changed together
        // with its slot.
        auto tab = std::make_unique<KindTab<T>>(this, data.drivetrains);
        tab->fields =
            commonHead<T>("spinBox_drivetrain_id", 99999, "lineEdit_drivetrain_name",
                          "checkBox_drivetrain_name_localized", "spinner_drivetrain_year", "spinner_drivetrain_endyear",
                          1800, "comboBox_drivertrain_picture", "textEdit_drivetrain_about",
                          "checkBox_drivetrain_about_localized") +
            std::vector<Field<T>>{
                R<T>("spinner_drivetrain_steering", "Steering:", 5, &T::rideSteering, 0, 99.99, 0.5),
                R<T>("spinner_drivetrain_rideperformance", "Ride Performance:", 5, &T::ridePerformance, 0, 99.99, 0.5),
                R<T>("spinner_drivetrain_carperformance", "Car Performance", 5, &T::carPerformance, 0, 99.99, 0.5),
                R<T>("spinner_drivetrain_durability", "Durability:", 5, &T::duriblity, 0, 99.99, 0.5),
                R<T>("spinner_drivetrain_weight", "Weight:", 6, &T::weight, 0, 99.99, 0.5),
                R<T>("spinner_drivetrain_design", "Design:", 6, &T::design, 0, 99.99, 0.5),
                R<T>("spinner_drivetrain_manufacturing", "Manufacturing:", 6, &T::manu, 0, 99.99, 0.5),
                R<T>("spinner_drivetrain_costs", "Costs:", 7, &T::cost, 0, 99.99, 0.5),
                R<T>("spinner_drivetrain_enginewidth", "Supported Engine Width:", 7, &T::engineWidth, 0, 99.99, 0.5),
                R<T>("spinner_drivetrain_enginelength", "Supported Engine Length:", 7, &T::engineLength, 0, 99.99, 0.5),
                I<T>("spinner_drivetrain_skillreq", "Skill Req:", 8, &T::skill, 0, 100, 0),
                R<T>("spinner_drivetrain_aipop", "AI Popularity:", 8, &T::popindex, 0, 1.5, 0.5)};
        // The second argument only renames the header of the stop year column; the column shows
        // the same member.
        standardColumns(*tab, "End Year");
        tab->prefix = QStringLiteral("Drivetrain-");
        tab->spacedRows = {0, 2, 6, 8};
        tab->build(tabWidget, "tab_3", "Drivetrain", "table_drivetrain", "button_drivertrain_add", "Add Drivetrain",
                   "button_drivetrain_remove", "Remove Drivetrain");
        pictureLists << tab->widget<QComboBox>("comboBox_drivertrain_picture");
        tabs.push_back(std::move(tab));
    }
    // Engine layouts, with their three restriction lists.
    {
        using T = EngineLayoutComponent;
        auto tab = std::make_unique<KindTab<T>>(this, data.engineLayouts);
        // Shortens the many equal rows below: a range up to 99.99 and a start of 0.5. Only the
        // smoothness passes another lower limit, -10.
        auto R3 = [](const char* o, const char* l, int row, double T::*m, double min = 0) {
            return R<T>(o, l, row, m, min, 99.99, 0.5);
        };
        // The layout's own fields begin in row 4, where the head has its about text. That text and
        // the picture are moved up just below, before build reads the rows.
        tab->fields = commonHead<T>("spinner_englayout_ID", 999999, "lineEdit_englayout_name",
                                    "checkBox_englayout_name_localized", "spinBox_englayout_year",
                                    "spinBox_englayout_EndYear", 1850, "comboBox_englayout_picture",
                                    "textEdit_englayout_about", "checkBox_englayout_about_localized") +
                      std::vector<Field<T>>{R3("spinBox_englayout_unitCost", "Unit Costs:", 4, &T::cost),
                                            R3("spinBox_englayout_designCosts", "Design Cost:", 4, &T::designcost),
                                            R3("spinBox_englayout_reliability", "Durability:", 4, &T::reliability),
                                            R3("spinBox_englayout_weight", "Weight:", 5, &T::weight),
                                            R3("spinBox_englayout_design", "Design:", 5, &T::design),
                                            R3("spinBox_englayout_manu", "Manufacturing:", 5, &T::manu),
                                            R3("spinBox_englayout_finish", "Finish:", 5, &T::finish),
                                            R3("spinBox_englayout_width", "Width:", 6, &T::width),
                                            R3("spinBox_englayout_length", "Length:", 6, &T::length),
                                            R3("spinBox_englayout_smooth", "Smoothness:", 6, &T::smooth, -10),
                                            I<T>("spinBox_englayout_skillreqs", "Skill Req:", 6, &T::skill, 0, 200, 0),
                                            R3("spinBox_englayout_fuel", "Fuel:", 7, &T::layoutfuel),
                                            R3("spinBox_englayout_power", "Power", 7, &T::layoutpower),
                                            R3("spinBox_englayout_aipop", "AI Popularity:", 7, &T::popindex),
                                            C<T>("checkBox_englayout_usedisplayment", "Use Displacement", 7,
                                                 &T::useDisplacement),
                                            I<T>("spinBox_englayout_valveGroup", "Valve Group:", 8, &T::valve, 0, 99, 0),
                                            I<T>("spinBox_englayout_layoutArangment", "Layout Arangment:", 8,
                                                 &T::layoutCylinderLengthArrangment, -99, 99, 0),
                                            C<T>("checkBox_enginelayout_restriction_Localization",
                                                 "Restriction Localized", 8, &T::localParam),
                                            C<T>("checkBox_enginelayout_turbine", "Turbined", 8, &T::turbine)};
        // The years stand beside the selector ID on this form, so the rows below move up.
        tab->fields[3].row = tab->fields[4].row = 0;
        // The picture moves from row 3 to 2 and the about text with its check box from row 4 to 3.
        // Row 2 is free since the years went to row 0, and row 4 is then left for the costs.
        tab->fields[5].row = 2;
        tab->fields[6].row = tab->fields[7].row = 3;
        // The years get their own limits here. The stop year begins at 1851, one year after the
        // lowest start year.
        tab->fields[3].min = 1850;
        tab->fields[3].def = 1850;
        tab->fields[4].min = 1851;
        tab->fields[4].def = 1851;
        tab->buttonHeight = 30;
        standardColumns(*tab, "End Year");
        // Column 4 is the skill in standardColumns. Renaming it by position works only before
        // further columns are inserted in front of it.
        tab->columns[4].header = "Skill ID";
        tab->columns.push_back({"Valve Index", [](const T& r) { return QString::number(r.valve); }});
        tab->prefix = QStringLiteral("EngineLayout-");
        KindTab<T>* self = tab.get();
        // Called from within build, so the three restriction lists exist by the time the tab is
        // finished. They form one extra row under the fields, in a tab widget of their own.
        tab->extrasHook = [self, this](QWidget* holder) {
            auto* inner = new QTabWidget(holder);
            inner->setObjectName(QStringLiteral("tabWidget_2"));
            inner->addTab(cylinderRestrictions->build(inner, "list_englayout_cylrestrict", "comboBox_englayout_cylrestrict",
                                                      "button_englayout_cylrestrict_add", "Add Cylinder",
                                                      "button_englayout_cylrestrict_remove", "Remove Cylinder",
                                                      QStringLiteral("Cylinder"), 0),
                          tr("Cylinders"));
            inner->addTab(fuelRestrictions->build(inner, "list_englayout_fuelrestrict", "comboBox_englayout_fuelrestrict",
                                                  "button_englayout_fuelrestrict_add", "Add Fuel",
                                                  "button_englayout_fuelrestrict_remove", "Remove Fuel",
                                                  QStringLiteral("Fuel"), 0),
                          tr("Fuel"));
            inner->addTab(inductionRestrictions->build(inner, "list_englayout_inducrestrict",
                                                       "combo_englayout_inductrestrict",
                                                       "button_englayout_inductrestrict_add", "Add Induction",
                                                       "button_englayout_inductrestrict_remove", "Remove Induction",
                                                       QStringLiteral("Induction"), 0),
                          tr("Induction"));
            inner->setCurrentIndex(2);
            // The label and the lists share one row; only the second call raises nextRow, so that
            // the buttons begin one row further down.
            self->form->addWidget(new QLabel(tr("Restrictions:"), holder), self->nextRow, 0);
            self->form->addWidget(inner, self->nextRow++, 1);
            // The choosers are kept so that the cylinder, fuel and induction tabs and the file
            // loading can offer component names in them. They are null until this hook has run.
            cylinderNames = cylinderRestrictions->combo;
            fuelNames = fuelRestrictions->combo;
            inductionNames = inductionRestrictions->combo;
        };
        // Copies the three lists into the new record and refuses it while one of them is empty.
        // The first empty one, in the order cylinders, fuel, induction, gives the message.
        tab->collect = [this](T& r) -> QString {
            r.possiblecylList = cylinderRestrictions->entries;
            r.possiblefuelList = fuelRestrictions->entries;
            r.possibleinductionList = inductionRestrictions->entries;
            if (r.possiblecylList.isEmpty()) return QStringLiteral("Layout must support a cylinder sub component!");
            if (r.possiblefuelList.isEmpty()) return QStringLiteral("Layout must support a fuel sub component!");
            if (r.possibleinductionList.isEmpty())
                return QStringLiteral("Layout must support a induction sub component!");
            return {};
        };
        // The counterpart of collect: it puts the stored lists of the selected layout back into
        // the widgets, replacing what was entered there. Without it, adding the record again would
        // store the lists of the layout shown before.
        tab->loaded = [this](const T& r) {
            cylinderRestrictions->set(r.possiblecylList);
            fuelRestrictions->set(r.possiblefuelList);
            inductionRestrictions->set(r.possibleinductionList);
        };
        tab->build(tabWidget, "tab_4", "Engine Layout", "table_englayout", "button_englayout_add",
                   "Add Engine Layout", "button_englayout_remove", "Remove Engine Layout");
        pictureLists << tab->widget<QComboBox>("comboBox_englayout_picture");
        tabs.push_back(std::move(tab));
    }
    // Cylinders.
    {
        using T = CylinderComponent;
        auto tab = std::make_unique<KindTab<T>>(this, data.cylinders);
        // Like the helper of the engine layouts, but with a start value of 0.05; the smoothness
        // again goes down to -10.
        auto R5 = [](const char* o, const char* l, int row, double T::*m, double min = 0) {
            return R<T>(o, l, row, m, min, 99.99, 0.05);
        };
        tab->fields = commonHead<T>("spinBox_cyl_id", 999999, "lineEdit_cyl_name", "checkBox_cyl_name_localized",
                                    "spinBox_cyl_year", "spinBox_cyl_endyear", 1800, "comboBox_cyl_picture",
                                    "textEdit_cyl_about", "checkBox_cyl_about_localized") +
                      std::vector<Field<T>>{
                          R5("spinner_cyl_power", "Power:", 5, &T::power), R5("spinner_cyl_fuel", "Fuel:", 5, &T::fuel),
                          R5("spinner_cyl_reliability", "Reliability", 5, &T::reliability),
                          R5("spinner_cyl_weight", "Weight:", 5, &T::weight),
                          R5("spinner_cyl_design", "Design", 6, &T::design),
                          R5("spinner_cyl_designcost", "Design Costs:", 6, &T::designcost),
                          R5("spinner_cyl_manu", "Manufacturing:", 6, &T::manu),
                          R5("spinner_cyl_costs", "Costs:", 6, &T::cylcost),
                          R5("spinner_cyl_finish", "Finish:", 7, &T::finish),
                          I<T>("spinner_cyl_cylindercount", "Cylinder Count:", 7, &T::numbercyl, 1, 99, 1),
                          R5("spinner_cyl_smoothness", "Smoothness:", 7, &T::smooth, -10),
                          I<T>("spinner_cyl_skill", "Skill Req:", 8, &T::skill, 0, 200, 0),
                          R<T>("spinner_cyl_aipop", "AI Popularity:", 8, &T::popindex, 0, 1.5, 0.05)};
        standardColumns(*tab, "End Year");
        tab->prefix = QStringLiteral("EngineCylinder-");
        tab->spacedRows = {0, 2, 7, 8};
        // A new cylinder can be chosen as a restriction of an engine layout at once. The raw name
        // is offered, the same form that is kept for names read from a file.
        tab->added = [this](const T& r) { appendIfMissing(cylinderNames, r.name); };
        tab->build(tabWidget, "tab_5", "Cylinders", "table_cyl", "button_cyl_add", "Add Cylinder", "button_cyl_remove",
                   "Remove Cylinder");
        pictureLists << tab->widget<QComboBox>("comboBox_cyl_picture");
        tabs.push_back(std::move(tab));
    }
    // Fuels.
    {
        using T = FuelComponent;
        auto tab = std::make_unique<KindTab<T>>(this, data.fuels);
        // All fuel values share one range, 0 to 99.99 with a start of 0.05, so this helper has no
        // lower limit to pass.
        auto R5 = [](const char* o, const char* l, int row, double T::*m) { return R<T>(o, l, row, m, 0, 99.99, 0.05); };
        tab->fields = commonHead<T>("spinner_fuel_ID", 99999, "lineEdit_fuel_name", "checkBox_fuel_name_localized",
                                    "spinner_fuel_year", "spinner_fuel_endyear", 1800, "comboBox_fuel_picture",
                                    "textEdit_fuel_about", "checkBox_fuel_about_localized") +
                      std::vector<Field<T>>{R5("spinner_fuel_power", "Power:", 5, &T::power),
                                            R5("spinner_fuel_fuel", "Fuel:", 5, &T::fuel),
                                            R5("spinner_fuel_reliability", "Reliability:", 5, &T::reliability),
                                            R5("spinner_fuel_weight", "Weight:", 5, &T::weight),
                                            R5("spinner_fuel_finish", "Finish:", 6, &T::finish),
                                            R5("spinner_fuel_rpm", "RPM:", 6, &T::rpm),
                                            R5("spinner_fuel_smooth", "Smooth:", 6, &T::smooth),
                                            R5("spinner_fuel_design", "Design:", 7, &T::design),
                                            R5("spinner_fuel_designcost", "Design Cost:", 7, &T::designcost),
                                            R5("spinner_fuel_manu", "Manufacturing:", 7, &T::manu),
                                            R5("spinner_fuel_cost", "Costs:", 7, &T::cost),
                                            I<T>("spinner_fuel_skill", "Skill Req:", 8, &T::skill, 0, 200, 0),
                                            R<T>("spinner_fuel_aipop", "AI Popularity:", 8, &T::popindex, 0, 1.5, 0.05),
                                            S<T>("lineEdit_fuel_popLink", "Popularity Link:", W::Line, 8, &T::popLink)};
        // Position 0 is the id field of the common head. The label has to be changed before build,
        // which makes the widget's label from it.
        tab->fields[0].label = "Selection ID:";
        standardColumns(*tab, "End Year");
        tab->prefix = QStringLiteral("EngineFuel-");
        tab->spacedRows = {0, 2, 6, 8};
        // As with the cylinders, the new name goes into the chooser of the layouts' fuel list.
        tab->added = [this](const T& r) { appendIfMissing(fuelNames, r.name); };
        tab->build(tabWidget, "tab_6", "Fuel", "table_fuel", "button_fuel_add", "Add Fuel", "button_fuel_remove",
                   "Remove Fuel");
        // An empty link is a link like any other: every fuel added from a fresh form would be
        // tied to every other, so the form starts unlinked, as a fuel read without a link.
        tab->widget<QLineEdit>("lineEdit_fuel_popLink")->setText(QStringLiteral("-1"));
        pictureLists << tab->widget<QComboBox>("comboBox_fuel_picture");
        tabs.push_back(std::move(tab));
    }
    // Valves.
    {
        using T = ValveComponent;
        auto tab = std::make_unique<KindTab<T>>(this, data.valves);
        // A lower limit can be given because three of the valve values, reliability, weight and
        // smoothness, may go down to -5.
        auto R5 = [](const char* o, const char* l, int row, double T::*m, double min = 0) {
            return R<T>(o, l, row, m, min, 99.99, 0.05);
        };
        tab->fields = commonHead<T>("spinBox_valve_id", 99999, "lineEdit_valve_name", "checkBox_valve_name_localize",
                                    "spinBox_valve_year", "spinBox_valve_endyear", 1800, "comboBox_valve_picture",
                                    "textEdit_valve_about", "checkBox_valve_about_localized") +
                      std::vector<Field<T>>{
                          I<T>("spinBox_valve_group", "Group ID:", 0, &T::limit, 0, 99, 0),
                          R5("spinBox_valve_fuel", "Fuel:", 5, &T::fuel),
                          R5("spinBox_valve_reliability", "Reliability:", 5, &T::reliability, -5),
                          R5("spinBox_valve_weight", "Weight:", 5, &T::weight, -5),
                          R5("spinBox_valve_finish", "Finish:", 5, &T::finish),
                          R5("spinBox_valve_rpm", "RPM:", 6, &T::rpm), R5("spinBox_valve_smooth", "Smoothness:", 6, &T::smooth, -5),
                          R5("spinBox_valve_size", "Size:", 6, &T::size),
                          R<T>("spinBox_Valve_Power", "Power:", 6, &T::power, 0, 99.99, 0, 1, 2),
                          R5("spinBox_valve_design", "Design", 7, &T::design),
                          R5("spinBox_valve_designcost", "Design Costs:", 7, &T::designcost),
                          R5("spinBox_valve_manu", "Manufacturing:", 7, &T::manu),
                          R5("spinBox_valve_costs", "Costs:", 7, &T::cost),
                          I<T>("spinBox_valve_skill", "Skill Req:", 8, &T::skill, 0, 200, 0),
                          R<T>("spinBox_valve_aipop", "AI Popularity:", 8, &T::popindex, 0, 1.5, 0.05)};
        standardColumns(*tab, "End Year");
        tab->prefix = QStringLiteral("EngineValve-");
        tab->spacedRows = {0, 2, 6, 8};
        tab->build(tabWidget, "tab_7", "Valves", "table_valve", "button_valve_add", "Add Valve", "button_valve_remove",
                   "Remove Valve");
        pictureLists << tab->widget<QComboBox>("comboBox_valve_picture");
        tabs.push_back(std::move(tab));
    }
    // Inductions.
    {
        using T = InductionComponent;
        auto tab = std::make_unique<KindTab<T>>(this, data.inductions);
        // Here the step and the decimals are given as well: the boxes start at 0.05, move by 0.01
        // and show two decimals instead of three.
        auto R5 = [](const char* o, const char* l, int row, double T::*m) { return R<T>(o, l, row, m, 0, 99.99, 0.05, 0.01, 2); };
        tab->fields = commonHead<T>("spinBox_induct_id", 99999, "lineEdit_induct_name", "checkBox_induct_name_localize",
                                    "spinBox_induct_year", "spinBox_induct_endyear", 1800, "comboBox_induct_picture",
                                    "textEdit_induct_about", "checkBox_induct_about_localize") +
                      std::vector<Field<T>>{R5("spinBox_induct_power", "Power:", 5, &T::power),
                                            R5("spinBox_induct_fuel", "Fuel:", 5, &T::fuel),
                                            R5("spinBox_induct_realiability", "Reliability:", 5, &T::reliability),
                                            R5("spinBox_induct_weight", "Weight:", 5, &T::weight),
                                            R5("spinBox_induct_design", "Design:", 6, &T::design),
                                            R5("spinBox_induct_designcosts", "Design Cost:", 6, &T::designcost),
                                            R5("spinBox_induct_manu", "Manufacturing:", 6, &T::manu),
                                            R5("spinBox_induct_cost", "Costs:", 6, &T::cost),
                                            R5("spinBox_induct_finish", "Finish:", 7, &T::finish),
                                            I<T>("spinBox_induct_skill", "Skill Req:", 7, &T::skill, 0, 200, 0),
                                            R5("spinBox_induct_aipop", "AI Popularity:", 7, &T::popindex)};
        tab->fields[0].label = "Selection ID";
        standardColumns(*tab, "End Year");
        tab->prefix = QStringLiteral("EngineInduction-");
        tab->spacedRows = {0, 2, 7};
        // Offers the new induction to the engine layouts, as the two tabs before do with theirs.
        tab->added = [this](const T& r) { appendIfMissing(inductionNames, r.name); };
        tab->build(tabWidget, "tab_8", "Induction", "table_induction", "button_induct_add", "Add Induction",
                   "button_induct_remove", "Remove Induction");
        pictureLists << tab->widget<QComboBox>("comboBox_induct_picture");
        tabs.push_back(std::move(tab));
    }
    // Gearboxes, with their gear systems and add-ons.
    {
        using T = GearboxComponent;
        auto tab = std::make_unique<KindTab<T>>(this, data.gearboxes);
        auto R5 = [](const char* o, const char* l, int row, double T::*m) { return R<T>(o, l, row, m, 0, 99.99, 0.05); };
        // The classification shares row 0 with the id. The five check boxes with row -1 get a
        // widget but no place in the form; the hook below puts them where they belong.
        tab->fields = commonHead<T>("spin_gearbox_id", 999999, "lineEdit_gearbox_name", "checkBox_gearboxname_localized",
                                    "spin_gearbox_year", "spin_gearbox_endyear", 1800, "comboBox_gearbox_picture",
                                    "textEdit_gearbox_about", "checkBox_gearbox_about_localized") +
                      std::vector<Field<T>>{
                          S<T>("comboBox_gearbox_shift", "Classification:", W::Choice, 0, &T::shift,
                               {tr("Manual"), tr("Automatic")}),
                          R5("spin_gearbox_fuel", "Fuel:", 5, &T::fuel),
                          R5("spin_gearbox_performance", "Performance:", 5, &T::performance),
                          R5("spin_gearbox_comfort", "Comfort", 5, &T::comfort),
                          R5("spin_gearbox_smooth", "Smooth:", 5, &T::smooth),
                          R5("spin_gearbox_designcost", "DesignCosts:", 6, &T::designcosts),
                          R5("spin_gearbox_costs", "Costs:", 6, &T::costs),
                          R5("spin_gearbox_complexity", "Complexity:", 6, &T::complex),
                          R5("spin_gearbox_weight", "Weight:", 7, &T::weight),
                          I<T>("spin_gearbox_skill", "Skill Req:", 7, &T::skill, 0, 200, 0),
                          R<T>("spin_gearbox_aipop", "AI Popularity:", 7, &T::popindex, 0, 1.5, 0.05),
                          C<T>("checkBox_gearbox_restriction_localize", "Localize", -1, &T::localParam),
                          C<T>("checkBox_gearbox_addons_trans", "Transaxle", -1, &T::addonTransaxle),
                          C<T>("checkBox_gearbox_addon_reverse", "Reverse", -1, &T::addonReverse),
                          C<T>("checkBox_gearbox_addon_overdrive", "Overdrive", -1, &T::addonOverdrive),
                          C<T>("checkBox_gearbox_addon_limited", "Limited Slip", -1, &T::addonLimited)};
        tab->fields[0].label = "Selection ID";
        standardColumns(*tab, "End Year");
        tab->prefix = QStringLiteral("Gearbox-");
        KindTab<T>* self = tab.get();
        // Places the gear list and the add-on boxes in one extra row. The boxes were already made
        // by build as ordinary fields, so reading and loading them needs no code here.
        tab->extrasHook = [self, this](QWidget* holder) {
            auto* inner = new QTabWidget(holder);
            inner->setObjectName(QStringLiteral("tabWidget_3"));
            inner->addTab(gearboxGearRestrictions->build(inner, "list_gearbox_gears", "comboBox_gearbox_gears",
                                                         "button_gearbox_gears_add", "Add Gear",
                                                         "button_gearbox_gear_remove", "Remove Gear",
                                                         QStringLiteral("Gear system"), 3),
                          tr("Gears"));
            auto* addons = new QWidget(inner);
            auto* column = new QVBoxLayout(addons);
            for (const char* name : {"checkBox_gearbox_addons_trans", "checkBox_gearbox_addon_reverse",
                                     "checkBox_gearbox_addon_overdrive", "checkBox_gearbox_addon_limited"}) {
                QWidget* box = self->widgets.value(QLatin1String(name));
                // The box was made as a child of the form. It moves to the add-on page but stays
                // in the widgets map, which looks it up by name and not by parent.
                box->setParent(addons);
                column->addWidget(box);
            }
            column->addStretch();
            inner->addTab(addons, tr("Addons"));
            // The list's localisation flag stands under the row's label.
            auto* head = new QVBoxLayout;
            head->addWidget(new QLabel(tr("Restrictions:"), holder));
            head->addWidget(self->widgets.value(QStringLiteral("checkBox_gearbox_restriction_localize")));
            head->addStretch();
            self->form->addLayout(head, self->nextRow, 0);
            self->form->addWidget(inner, self->nextRow++, 1);
            gearNames = gearboxGearRestrictions->combo;
        };
        // A gearbox without any gear system is refused; otherwise the list is copied into the
        // record just before it is stored.
        tab->collect = [this](T& r) -> QString {
            r.possiblegearsList = gearboxGearRestrictions->entries;
            if (r.possiblegearsList.isEmpty()) return QStringLiteral("Gearbox must have a selection of Gears!");
            return {};
        };
        // Shows the gear systems of the selected gearbox, so that adding it again stores the same
        // ones.
        tab->loaded = [this](const T& r) { gearboxGearRestrictions->set(r.possiblegearsList); };
        // Has to be set before build, which would otherwise switch sorting on. The rows then stand
        // in the order of the list, with new gearboxes at the end.
        tab->sortable = false;
        tab->buttonHeight = 40;
        tab->build(tabWidget, "tab_9", "Gearbox", "table_gearbox", "button_gearbox_add", "Add Gearbox",
                   "button_gearbox_remove", "Remove Gearbox");
        pictureLists << tab->widget<QComboBox>("comboBox_gearbox_picture");
        tabs.push_back(std::move(tab));
    }
    // Gear systems.
    {
        using T = GearsComponent;
        auto tab = std::make_unique<KindTab<T>>(this, data.gears);
        tab->fields = commonHead<T>("spinBox_gears_ID", 999999, "lineEdit_gears_name", "checkBox_gears_name_localized",
                                    "spinBox_gears_year", "spinBox_gears_endyear", 1800, "comboBox_gears_picture",
                                    "textEdit_gears_about", "checkBox_gears_about_localized") +
                      std::vector<Field<T>>{I<T>("spinBox_gears_gears", "Gears:", 5, &T::gears, 1, 99, 1),
                                            I<T>("spinBox_gears_skillReq", "Skill Req:", 5, &T::skill, 0, 200, 0),
                                            R<T>("spinbox_gears_aipop", "AI Popularity:", 5, &T::popindex, 0, 1.5, 0.05, 1)};
        standardColumns(*tab, "End Year");
        // Goes in after the name, at position 4, and pushes the skill from 4 to 5, which is why
        // the next line renames column 5. The name stays in column 3, so nameColumn needs no
        // change.
        tab->columns.insert(tab->columns.begin() + 4, {"Gears", [](const T& r) { return QString::number(r.gears); }});
        tab->columns[5].header = "Skill Req";
        tab->prefix = QStringLiteral("Gears-");
        // A new gear system is offered in the gearbox tab's chooser straight away.
        tab->added = [this](const T& r) { appendIfMissing(gearNames, r.name); };
        tab->build(tabWidget, "tab_10", "Gears", "table_gears", "button_gears_add", "Add Gears", "button_gears_remove",
                   "Remove Gears");
        pictureLists << tab->widget<QComboBox>("comboBox_gears_picture");
        tabs.push_back(std::move(tab));
    }
    // Vehicle types.
    {
        using T = CarType;
        auto tab = std::make_unique<KindTab<T>>(this, data.carTypes);
        // Ratings run from 0 to 99.99, start at 0.05 and move in whole steps, as the last number
        // is the step. The popularity values use the default step of 0.01 and end at 1.5.
        auto Rating = [](const char* o, const char* l, int row, double T::*m) { return R<T>(o, l, row, m, 0, 99.99, 0.05, 1); };
        auto Pop = [](const char* o, const char* l, int row, double T::*m) { return R<T>(o, l, row, m, 0, 1.5, 0.05); };
        // The fields are written out because the common head can not serve here: this record keeps
        // its name in the member type, not in name. Order and rows follow the head's pattern, with
        // the vehicle's own values from row 5 on.
        tab->fields = {I<T>("spinBox_carType_ID", "Selector ID:", 0, &T::selectionIndex, 0, 99999, 0),
                       S<T>("lineEdit_carType_Name", "Name:", W::Line, 1, &T::type),
                       C<T>("checkBox_carType_Name_Localized", "Localized", 1, &T::localName),
                       I<T>("spinBox_carType_year", "Start Year:", 2, &T::year, 1800, 9999, 1900),
                       I<T>("spinBox_carType_endyear", "Stop Year:", 2, &T::death, 1800, 9999, 3000),
                       S<T>("comboBox_carType_pictures", "Picture:", W::Picture, 3, &T::picture),
                       S<T>("textEdit_carType_about", "About:", W::About, 4, &T::about),
                       C<T>("checkBox_carType_about_localized", "Localized", 4, &T::localDesc),
                       Rating("spinBox_carType_performance", "Performance:", 5, &T::Rating_Performance),
                       Rating("spinBox_carType_driveability", "Drivability:", 5, &T::Rating_Drivability),
                       Rating("spinBox_carType_luxury", "Luxury:", 5, &T::Rating_Luxury),
                       Rating("spinBox_carType_safety", "Safety:", 5, &T::Rating_Safety),
                       Rating("spinBox_carType_fuel", "Fuel:", 6, &T::Rating_Fuel),
                       Rating("spinBox_carType_power", "Power:", 6, &T::Rating_Power),
                       Rating("spinBox_carType_cargo", "Cargo:", 6, &T::Rating_Cargo),
                       Rating("spinBox_carType_depend", "Dependability:", 6, &T::Rating_Dependability),
                       Pop("spinBox_carType_na", "NA Pop:", 7, &T::popNA),
                       Pop("spinBox_carType_eu", "EU Pop:", 7, &T::popEU),
                       Pop("spinBox_carType_sa", "SA Pop:", 7, &T::popSA),
                       Pop("spinBox_carType_af", "AF Pop:", 7, &T::popAF),
                       Pop("spinBox_carType_as", "AS Pop:", 8, &T::popAS),
                       Pop("spinBox_carType_au", "AU Pop:", 8, &T::popAU),
                       Pop("spinBox_carType_ovrpop", "Overall Pop:", 8, &T::pop),
                       C<T>("checkBox_cartype_military", "Military Fleet", 8, &T::milFleet),
                       Choice<T>("comboBox_cartype_wealth", "Wealth Demo:", 9, &T::wealth, 7),
                       Choice<T>("comboBox_carType_age", "Age Demo:", 9, &T::age, 3),
                       C<T>("checkBox_carType_civFleet", "Civilian Fleet", 9, &T::civFleet),
                       R<T>("spinBox_carType_cargoSpace", "Cargo Space:", 10, &T::cargo, 0, 99.99, 0.05),
                       I<T>("spinBox_carType_pass", "Passengers:", 10, &T::pass, 1, 99, 1),
                       C<T>("checkBox_cartype_civ", "Civilian", 10, &T::civ),
                       R<T>("CarType_Weight_SpinBox", "Type Weight:", 11, &T::weight, 0, 99, 1.0, 0.05),
                       R<T>("CarType_Size_Spinner", "Type Size:", 11, &T::size, 0, 99.99, 1.0, 0.05)};
        // The columns are set by hand for the same reason, and there is no skill column. The
        // positions of id and name are the default ones, so idColumn and nameColumn stay as they
        // are.
        tab->columns = {{"ID", [](const T& r) { return QString::number(r.selectionIndex); }},
                        {"Year", [](const T& r) { return QString::number(r.year); }},
                        {"End Year", [](const T& r) { return QString::number(r.death); }},
                        {"Name", [t = tab.get()](const T& r) { return t->shownName(r); }}};
        // With type as the name member, the checks for duplicates, the selection and the removal
        // all work on it as they do on name elsewhere.
        tab->nameMember = &T::type;
        tab->nameFlag = &T::localName;
        tab->idMember = &T::selectionIndex;
        tab->pictureCheck = [](const T& r) {
            return plainPictureProblem(r.picture, "Picture file must be a .dds and end with the .dds extension!");
        };
        tab->prefix = QStringLiteral("CarTypes-");
        KindTab<T>* self = tab.get();
        // The car models' type choices grow with every vehicle type listed.
        tab->refilled = [self, this] {
            // The chooser belongs to the car model tab, which is built after this one, so the
            // pointer is tested. Names are only added: a type that is removed stays on offer.
            if (carTypeNames)
                for (const T& r : self->list) appendIfMissing(carTypeNames, r.type);
        };
        tab->build(tabWidget, "tab_12", "Car Types", "table_cartype", "button_cartype_add", "Add Vehicle Type",
                   "button_cartype_remove", "Remove Vehicle Type");
        pictureLists << tab->widget<QComboBox>("comboBox_carType_pictures");
        tabs.push_back(std::move(tab));
    }
    // Car models.
    {
        using T = CarModel;
        auto tab = std::make_unique<KindTab<T>>(this, data.carModels);
        // Car models have no selector ID, so the row numbers begin at 1 and leave row 0 for the
        // model folder.
        tab->fields = {S<T>("lineEdit_carmodels_Name", "Name:", W::Line, 1, &T::name),
                       S<T>("comboBox_carmodels_type", "Car Type:", W::Combo, 1, &T::type),
                       C<T>("checkBox_carModel_type_localize", "Localized", 1, &T::localDesc),
                       I<T>("spinBox_carmodel_year", "Start Year:", 2, &T::year, 1800, 9999, 1900),
                       I<T>("spinBox_carmodel_endyear", "Stop Year:", 2, &T::death, 1800, 9999, 3000),
                       S<T>("comboBox_carmodel_model", "Model", W::Combo, 3, &T::model),
                       I<T>("spinBox_carmodel_skillreq", "Design Req:", 4, &T::designreq, 0, 200, 0),
                       I<T>("spinBox_carmodel_passengers", "Passengers:", 4, &T::pass, 1, 99, 1)};
        tab->columns = {{"Year", [](const T& r) { return QString::number(r.year); }},
                        {"End Year", [](const T& r) { return QString::number(r.death); }},
                        {"Name", [](const T& r) { return r.name; }},
                        {"Type", [this](const T& r) { return displayName(r.type, r.localDesc); }},
                        {"Model", [](const T& r) { return r.model; }}};
        tab->nameColumn = 2;
        tab->modelColumn = 4;
        // Without an id column the table is first sorted by name, and selectRow does not look for
        // an id.
        tab->idColumn = -1;
        tab->nameMember = &T::name;
        tab->nameFlag = nullptr;  // body names are never word ids
        tab->pictureCheck = [](const T& r) { return meshProblem(r.model); };
        KindTab<T>* self = tab.get();
        tab->uniqueNames = false;
        // Names may repeat here, so the type has to fit as well. Both are compared in the form the
        // table shows, which for the type is the word when it is localized.
        tab->selectMatch = [self, this](const T& r, int row) {
            return r.name == self->table->item(row, 2)->text() &&
                   displayName(r.type, r.localDesc) == self->table->item(row, 3)->text();
        };
        // The form holds the raw type, so it is compared without translation: a type stored as a
        // word id matches the number in the box, not the word in the table.
        tab->removeMatch = [self](const T& r) {
            return r.name == self->template widget<QLineEdit>("lineEdit_carmodels_Name")->text() &&
                   r.type == self->template widget<QComboBox>("comboBox_carmodels_type")->currentText();
        };
        tab->extrasHook = [self](QWidget* holder) { modelFolderRow(*self, holder, "label_carmodel_folder_models",
                                                                   "button_select_carmodel_folder"); };
        tab->build(tabWidget, "tab_13", "Car Models", "Table_CarModels", "button_carmodel_add", "Add Car Model",
                   "button_carmodel_remove", "Remove Car Model");
        // Kept so that the vehicle types can be offered here whenever their table is refilled.
        carTypeNames = tab->widget<QComboBox>("comboBox_carmodels_type");
        tabs.push_back(std::move(tab));
    }
    // Accessories.
    {
        using T = AccessoryModel;
        auto tab = std::make_unique<KindTab<T>>(this, data.accessories);
        tab->fields = {S<T>("lineEdit_Accessory_Name", "Name:", W::Line, 1, &T::name),
                       S<T>("comboBox_Accessory_type", "Accessory Type:", W::Combo, 1, &T::type),
                       C<T>("checkBox_Accessory_TypeLocalize", "Localized", 1, &T::localDesc),
                       I<T>("spinBox_Accessory_year", "Start Year:", 2, &T::year, 1800, 9999, 1900),
                       I<T>("spinBox_Accessory_endyear", "Stop Year:", 2, &T::death, 1800, 9999, 3000),
                       S<T>("comboBox_Accessory_model", "Model", W::Combo, 3, &T::model),
                       S<T>("comboBox_Accessory_picture", "Picture:", W::Picture, 4, &T::image),
                       I<T>("spinBox_Accessory_skillreq", "Skill Req:", 5, &T::skill, 0, 200, 0),
                       C<T>("checkBox_Accessory_autoMirror", "Auto Mirror", 5, &T::autoMirror),
                       C<T>("checkBox_Accessory_autoPaint", "Auto Paint", 5, &T::autoPaint),
                       C<T>("checkBox_accessory_decal", "Decal", 5, &T::isDecal),
                       I<T>("spinBox_accessories_width", "Width:", 6, &T::width, 0, 99, 0),
                       I<T>("spinBox_accessory_height", "Height:", 6, &T::height, 0, 99, 0)};
        // Positions 11 and 12 are the width and the height. Their labels get fixed names because
        // they are hidden and shown together with the boxes.
        tab->fields[11].labelObject = "label_accessory_width";
        tab->fields[12].labelObject = "label_accessory_height";
        tab->columns = {{"Year", [](const T& r) { return QString::number(r.year); }},
                        {"End Year", [](const T& r) { return QString::number(r.death); }},
                        {"Name", [](const T& r) { return r.name; }},
                        {"Type", [this](const T& r) { return displayName(r.type, r.localDesc); }},
                        {"Model", [](const T& r) { return r.model; }}};
        tab->nameColumn = 2;
        tab->modelColumn = 4;
        tab->idColumn = -1;
        tab->nameMember = &T::name;
        tab->nameFlag = nullptr;
        // A decal needs no model file, so only other accessories are checked for a mesh, and that
        // before the picture. The picture is required for both.
        tab->pictureCheck = [](const T& r) {
            QString p = r.isDecal ? QString() : meshProblem(r.model);
            if (!p.isEmpty()) return p;
            return plainPictureProblem(r.image, "Picture files must be a .dds file! It must end in .dds.");
        };
        KindTab<T>* self = tab.get();
        tab->uniqueNames = false;
        // The size belongs to decals. Any other accessory is stored with 0 by 0, whatever the
        // hidden boxes still hold. There is nothing to refuse, so the result is always empty.
        tab->collect = [](T& r) {
            if (!r.isDecal) r.width = r.height = 0;
            return QString();
        };
        // The same rule as for car models: name and shown type together pick the record.
        tab->selectMatch = [self, this](const T& r, int row) {
            return r.name == self->table->item(row, 2)->text() &&
                   displayName(r.type, r.localDesc) == self->table->item(row, 3)->text();
        };
        tab->removeMatch = [self](const T& r) {
            return r.name == self->template widget<QLineEdit>("lineEdit_Accessory_Name")->text() &&
                   r.type == self->template widget<QComboBox>("comboBox_Accessory_type")->currentText();
        };
        // Keeps a type that was typed in, so that the next accessory can choose it from the box.
        tab->added = [self](const T& r) {
            appendIfMissing(self->template widget<QComboBox>("comboBox_Accessory_type"), r.type);
        };
        tab->extrasHook = [self](QWidget* holder) {
            modelFolderRow(*self, holder, "label_accessories_select_folder", "button_accessories_selectfolder");
        };
        // The skill is stored but not shown again; a decal's size is shown only for a decal.
        tab->loadsField = [](const T& r, const Field<T>& f) {
            // Fields are told apart by the member they edit. Other kinds of fields have a null
            // integer, equal to none of these members, and so are always loaded.
            if (f.integer == &T::skill) return false;
            return r.isDecal != 0 || (f.integer != &T::width && f.integer != &T::height);
        };
        tab->build(tabWidget, "tab_14", "Accessories", "table_Accessory", "button_Accessory_add", "Add Accessory",
                   "button_Accessory_remove", "Remove Accessory");
        pictureLists << tab->widget<QComboBox>("comboBox_Accessory_picture");
        tabs.push_back(std::move(tab));
    }
    // Added last, after all component tabs. It creates the chooser on which every later refill
    // relies.
    tabWidget->addTab(buildAiPopTab(), tr("AI Pop"));
    tabWidget->setCurrentIndex(0);
    // Connects each slot named on_<object>_<signal> to the child widget with that object name. It
    // sees only children that exist now, so it must stay after all tabs are built; widgets made
    // later would have to be connected by hand.
    QMetaObject::connectSlotsByName(this);
    // A decal's size shows only once the author asks for a decal.
    for (const char* name : {"label_accessory_width", "spinBox_accessories_width", "label_accessory_height",
                             "spinBox_accessory_height"})
        findChild<QWidget*>(QLatin1String(name))->hide();
    // Connected by hand because the header has no object name that a slot could be matched to.
    connect(aiPopTable->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &ComponentsEditor::sectionDoubleClickedSlot);
}

// Defined here and not where the class is declared, because destroying the owned tabs and
// restriction lists needs their full types, which are defined above.
ComponentsEditor::~ComponentsEditor() = default;

// The table of starting popularities with its inputs below. It does not use KindTab: the entries
// are kept in a map by year and component id, and not in a list of records.
QWidget* ComponentsEditor::buildAiPopTab() {
    auto* page = new QWidget(tabWidget);
    page->setObjectName(QStringLiteral("tab_15"));
    auto* column = new QGridLayout(page);
    // The column order is fixed: aiPopRowKey reads the year from column 0 and the id from column
    // 2, and refillAiPopTable fills them by number.
    aiPopTable = new QTableWidget(0, 8, page);
    aiPopTable->setObjectName(QStringLiteral("table_aipop"));
    aiPopTable->setHorizontalHeaderLabels({tr("Year"), tr("Name"), tr("ID"), tr("Fuel"), tr("Performance"),
                                           tr("Luxury"), tr("Costs"), tr("Ovr Pop")});
    aiPopTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    aiPopTable->setSortingEnabled(true);
    aiPopTable->sortByColumn(0, Qt::AscendingOrder);
    column->addWidget(aiPopTable, 0, 0);
    auto* fields = new QHBoxLayout;
    // Puts a label and its widget into the current row. fields is captured by reference, so after
    // it is pointed at a second layout the same helper fills that one.
    auto add = [&](const char* label, QWidget* w) {
        fields->addWidget(new QLabel(tr(label), page));
        fields->addWidget(w);
    };
    auto* year = new QSpinBox(page);
    year->setObjectName(QStringLiteral("spinBox_aipop_year"));
    year->setRange(1800, 9999);
    year->setValue(1900);
    add("Year:", year);
    aiPopSelector = new QComboBox(page);
    // The items hold the shown name as text and the component id as data; the id is what an entry
    // is stored under.
    aiPopSelector->setObjectName(QStringLiteral("comboBox_aipop_id"));
    aiPopSelector->setMinimumWidth(260);
    add("Name (ID)", aiPopSelector);
    // The values have a row of their own: beside a readable component name they run past
    // the window's width.
    fields->addStretch();
    column->addLayout(fields, 1, 0);
    fields = new QHBoxLayout;
    const std::pair<const char*, const char*> reals[] = {{"spinBox_aipop_fuel", "AI Fuel:"},
                                                         {"spinBox_aipop_performance", "AI Performance:"},
                                                         {"spinBox_aipop_luxury", "AI Luxury:"},
                                                         {"spinBox_aipop_costs", "AI Costs:"},
                                                         {"spinBox_aipop_ovrpop", "Pop Index:"}};
    for (const auto& [name, label] : reals) {
        auto* s = new QDoubleSpinBox(page);
        s->setObjectName(QLatin1String(name));
        s->setDecimals(3);
        // The decimals are set before the range, as in makeWidget. All five values are shares from
        // 0 to 1 and start at 0.01.
        s->setRange(0, 1);
        s->setSingleStep(0.01);
        s->setValue(0.01);
        add(label, s);
    }
    fields->addStretch();
    column->addLayout(fields, 2, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bigButton(page, "button_aipop_add", "Add AI Component Pop", 0));
    buttons->addWidget(bigButton(page, "button_aipop_remove", "Remove AI Component Pop", 0));
    column->addLayout(buttons, 3, 0);
    return page;
}

// Turns a stored text into what the author sees. With the flag set and a localization file in use,
// the text is read as the number of a word; otherwise it is returned as it is, so a localized name
// shows its bare number until a file is chosen.
QString ComponentsEditor::displayName(const QString& raw, int localFlag) const {
    if (localFlag != 0 && localization) return localization->getWord(raw.toInt());
    return raw;
}

// Builds the id map anew from the lists, which is needed whenever these are replaced as a whole.
// Single changes are made by addRecord and removeRecord. The prefixes must equal those of the
// tabs. Car models and accessories are missing here because they have no selector ID.
void ComponentsEditor::rebuildSelectorIds() {
    selectorIds.clear();
    auto put = [&](const auto& list, const char* prefix) {
        for (const auto& r : list) selectorIds.insert(r.selectionIndex, QLatin1String(prefix) + r.name);
    };
    put(data.chassis, "Frames-");
    put(data.suspensions, "Suspension-");
    put(data.drivetrains, "Drivetrain-");
    put(data.engineLayouts, "EngineLayout-");
    put(data.cylinders, "EngineCylinder-");
    put(data.fuels, "EngineFuel-");
    put(data.valves, "EngineValve-");
    put(data.inductions, "EngineInduction-");
    put(data.gearboxes, "Gearbox-");
    put(data.gears, "Gears-");
    // Written out because the name of a vehicle type is in type, which the helper above does not
    // read.
    for (const CarType& t : data.carTypes) selectorIds.insert(t.selectionIndex, QStringLiteral("CarTypes-") + t.type);
}

// Translates an entry of the id map for display. "Frames-10250" is split at the hyphen; "Frames"
// is no number, 10250 is above 10000, and the result is "Frames-" with word 10250 after it.
// "Frames-1932" stays whole, because a small number is taken as part of the name. Without a
// localization file nothing is changed.
QString ComponentsEditor::shownSelectorText(const QString& text) const {
    if (!localization) return text;
    // The first part that is a word id above 10000 becomes its word, after the part before it.
    QString before;
    for (const QString& part : text.split(QLatin1Char('-'))) {
        bool number = false;
        // toInt alone would give 0 for a text that is no number; the flag tells such a part from a
        // real one.
        const int id = part.toInt(&number);
        if (number && id > 10000) return before + QLatin1Char('-') + localization->getWord(id);
        before = part;
    }
    return text;
}

// Lists every component that has a selector ID, with its id as item data. The chooser starts over
// each time, so the earlier choice is not kept.
void ComponentsEditor::refillAiPopSelector() {
    aiPopSelector->clear();
    for (auto it = selectorIds.cbegin(); it != selectorIds.cend(); ++it)
        aiPopSelector->addItem(shownSelectorText(it.value()), it.key());
}

// Fills the table from startingPops and then the chooser. Called after every change to the
// entries, since the table holds only copies.
void ComponentsEditor::refillAiPopTable() {
    // Off while the cells are set, for the same reason as in KindTab::refill: a row that moves
    // halfway would get the rest of another entry's cells.
    aiPopTable->setSortingEnabled(false);
    aiPopTable->clearContents();
    aiPopTable->setRowCount(startingPops.size());
    int row = 0;
    for (const AIStartingPop& p : startingPops) {
        // Six significant digits hide the noise of the float values: 0.1 kept as float is about
        // 0.1000000015 as a double, and this prints it as "0.1".
        auto text = [](double v) { return new QTableWidgetItem(QString::number(v, 'g', 6)); };
        aiPopTable->setItem(row, 0, new QTableWidgetItem(QString::number(p.year)));
        aiPopTable->setItem(row, 1, new QTableWidgetItem(shownSelectorText(p.name)));
        auto* id = new QTableWidgetItem;
        // Kept as a number so that the column sorts by value; as text, 1000 would come before 200.
        // text() still gives the digits, which aiPopRowKey needs.
        id->setData(Qt::DisplayRole, p.selectionIndex);
        aiPopTable->setItem(row, 2, id);
        aiPopTable->setItem(row, 3, text(p.aiPopFuel));
        aiPopTable->setItem(row, 4, text(p.aiPopPerformance));
        aiPopTable->setItem(row, 5, text(p.aiPopLuxury));
        aiPopTable->setItem(row, 6, text(p.aiPopCosts));
        aiPopTable->setItem(row, 7, text(p.popindex));
        ++row;
    }
    aiPopTable->setSortingEnabled(true);
    refillAiPopSelector();
}

// Brings every table in line with the data. The lists, the id map and the entries must all be set
// before.
void ComponentsEditor::refillAll() {
    for (auto& tab : tabs) tab->refill();
    refillAiPopTable();
}

// One refill for each kind, for use from outside the tabs. Each also rebuilds the AI Pop chooser,
// because KindTab::refill ends with it.
void ComponentsEditor::refillFrameTable() { tab(Frames).refill(); }
void ComponentsEditor::refillSuspensionTable() { tab(Suspensions).refill(); }
void ComponentsEditor::refillDrivetrainTable() { tab(Drivetrains).refill(); }
void ComponentsEditor::refillEngineLayoutTable() { tab(EngineLayouts).refill(); }
void ComponentsEditor::refillCylinderTable() { tab(Cylinders).refill(); }
void ComponentsEditor::refillFuelTable() { tab(Fuels).refill(); }
void ComponentsEditor::refillValveTable() { tab(Valves).refill(); }
void ComponentsEditor::refillInductionTable() { tab(Inductions).refill(); }
void ComponentsEditor::refillGearboxTable() { tab(Gearboxes).refill(); }
void ComponentsEditor::refillGearsTable() { tab(GearSystems).refill(); }
void ComponentsEditor::refillCarTypeTable() { tab(CarTypes).refill(); }
void ComponentsEditor::refillCarModelTable() { tab(CarModels).refill(); }
void ComponentsEditor::refillAccessoryTable() { tab(Accessories).refill(); }

// The tabs' buttons and tables, bound by object name; each hands its click to its tab.
void ComponentsEditor::on_button_frame_add_clicked() { tab(Frames).addRecord(); }
// The column is ignored: a click on any cell selects the record of that row.
void ComponentsEditor::on_table_frame_cellClicked(int row, int) { tab(Frames).selectRow(row); }
void ComponentsEditor::on_button_frame_remove_clicked() { tab(Frames).removeRecord(); }
void ComponentsEditor::on_button_suspension_add_clicked() { tab(Suspensions).addRecord(); }
void ComponentsEditor::on_table_suspension_cellClicked(int row, int) { tab(Suspensions).selectRow(row); }
void ComponentsEditor::on_button_suspension_remove_clicked() { tab(Suspensions).removeRecord(); }
void ComponentsEditor::on_button_drivertrain_add_clicked() { tab(Drivetrains).addRecord(); }
void ComponentsEditor::on_table_drivetrain_cellClicked(int row, int) { tab(Drivetrains).selectRow(row); }
void ComponentsEditor::on_button_drivetrain_remove_clicked() { tab(Drivetrains).removeRecord(); }
void ComponentsEditor::on_button_englayout_add_clicked() { tab(EngineLayouts).addRecord(); }
void ComponentsEditor::on_table_englayout_cellClicked(int row, int) { tab(EngineLayouts).selectRow(row); }
void ComponentsEditor::on_button_englayout_remove_clicked() { tab(EngineLayouts).removeRecord(); }
// The restriction buttons change only the list on the form. A layout gets it when it is added,
// through the collect hook.
void ComponentsEditor::on_button_englayout_cylrestrict_add_clicked() { cylinderRestrictions->add(); }
void ComponentsEditor::on_button_englayout_fuelrestrict_add_clicked() { fuelRestrictions->add(); }
void ComponentsEditor::on_button_englayout_inductrestrict_add_clicked() { inductionRestrictions->add(); }
void ComponentsEditor::on_button_englayout_cylrestrict_remove_clicked() { cylinderRestrictions->remove(); }
void ComponentsEditor::on_button_englayout_fuelrestrict_remove_clicked() { fuelRestrictions->remove(); }
void ComponentsEditor::on_button_englayout_inductrestrict_remove_clicked() { inductionRestrictions->remove(); }
// Choosing an entry copies it into the chooser, where the remove button looks for the text to take
// away.
void ComponentsEditor::on_list_englayout_cylrestrict_currentTextChanged(const QString& text) {
    cylinderRestrictions->pick(text);
}
void ComponentsEditor::on_list_englayout_fuelrestrict_currentTextChanged(const QString& text) {
    fuelRestrictions->pick(text);
}
void ComponentsEditor::on_list_englayout_inducrestrict_currentTextChanged(const QString& text) {
    inductionRestrictions->pick(text);
}
void ComponentsEditor::on_button_cyl_add_clicked() { tab(Cylinders).addRecord(); }
void ComponentsEditor::on_table_cyl_cellClicked(int row, int) { tab(Cylinders).selectRow(row); }
void ComponentsEditor::on_button_cyl_remove_clicked() { tab(Cylinders).removeRecord(); }
void ComponentsEditor::on_button_fuel_add_clicked() { tab(Fuels).addRecord(); }
void ComponentsEditor::on_table_fuel_cellClicked(int row, int) { tab(Fuels).selectRow(row); }
void ComponentsEditor::on_button_fuel_remove_clicked() { tab(Fuels).removeRecord(); }
void ComponentsEditor::on_button_valve_add_clicked() { tab(Valves).addRecord(); }
void ComponentsEditor::on_table_valve_cellClicked(int row, int) { tab(Valves).selectRow(row); }
void ComponentsEditor::on_button_valve_remove_clicked() { tab(Valves).removeRecord(); }
void ComponentsEditor::on_button_induct_add_clicked() { tab(Inductions).addRecord(); }
void ComponentsEditor::on_table_induction_cellClicked(int row, int) { tab(Inductions).selectRow(row); }
void ComponentsEditor::on_button_induct_remove_clicked() { tab(Inductions).removeRecord(); }
void ComponentsEditor::on_button_gearbox_add_clicked() { tab(Gearboxes).addRecord(); }
void ComponentsEditor::on_table_gearbox_cellClicked(int row, int) { tab(Gearboxes).selectRow(row); }
void ComponentsEditor::on_button_gearbox_remove_clicked() { tab(Gearboxes).removeRecord(); }
void ComponentsEditor::on_button_gearbox_gears_add_clicked() { gearboxGearRestrictions->add(); }
void ComponentsEditor::on_button_gearbox_gear_remove_clicked() { gearboxGearRestrictions->remove(); }
void ComponentsEditor::on_list_gearbox_gears_currentTextChanged(const QString& text) {
    gearboxGearRestrictions->pick(text);
}
void ComponentsEditor::on_button_gears_add_clicked() { tab(GearSystems).addRecord(); }
void ComponentsEditor::on_table_gears_cellClicked(int row, int) { tab(GearSystems).selectRow(row); }
void ComponentsEditor::on_button_gears_remove_clicked() { tab(GearSystems).removeRecord(); }
void ComponentsEditor::on_button_cartype_add_clicked() { tab(CarTypes).addRecord(); }
void ComponentsEditor::on_button_cartype_remove_clicked() { tab(CarTypes).removeRecord(); }
void ComponentsEditor::on_table_cartype_cellClicked(int row, int) { tab(CarTypes).selectRow(row); }
// Both model folder buttons use one helper; only the dialog's caption, the box to fill and the
// label to update differ.
void ComponentsEditor::on_button_select_carmodel_folder_clicked() {
    listModelFolder("Select Car Model Folder", "comboBox_carmodel_model", "label_carmodel_folder_models");
}
void ComponentsEditor::on_button_carmodel_add_clicked() { tab(CarModels).addRecord(); }
void ComponentsEditor::on_button_carmodel_remove_clicked() { tab(CarModels).removeRecord(); }
void ComponentsEditor::on_Table_CarModels_cellClicked(int row, int) { tab(CarModels).selectRow(row); }
void ComponentsEditor::on_button_accessories_selectfolder_clicked() {
    listModelFolder("Select Accessories Model Folder", "comboBox_Accessory_model", "label_accessories_select_folder");
}
// Shows the two size boxes with their labels while the box is ticked and hides them otherwise.
// Hiding does not reset the numbers; the collect hook of the tab stores 0 for an accessory that is
// no decal.
void ComponentsEditor::on_checkBox_accessory_decal_clicked() {
    const bool decal = findChild<QCheckBox*>(QStringLiteral("checkBox_accessory_decal"))->isChecked();
    for (const char* name : {"label_accessory_height", "label_accessory_width", "spinBox_accessories_width",
                             "spinBox_accessory_height"})
        findChild<QWidget*>(QLatin1String(name))->setVisible(decal);
}
void ComponentsEditor::on_button_Accessory_add_clicked() { tab(Accessories).addRecord(); }
void ComponentsEditor::on_button_Accessory_remove_clicked() { tab(Accessories).removeRecord(); }
void ComponentsEditor::on_table_Accessory_cellClicked(int row, int) { tab(Accessories).selectRow(row); }

void ComponentsEditor::listModelFolder(const char* caption, const char* modelBox, const char* folderLabel) {
    // As with the pictures, a cancelled dialog's empty path lists the working folder.
    const QString dir = Dialogs::current().folder(this, QLatin1String(caption));
    // Looked up by object name, so the names passed in must be those given to the fields and to
    // modelFolderRow.
    auto* models = findChild<QComboBox*>(QLatin1String(modelBox));
    // The names of the earlier folder go first, so the box offers the files of one folder only.
    models->clear();
    models->addItems(listFolder(dir, "*.mesh"));
    findChild<QLabel*>(QLatin1String(folderLabel))->setText(dir);
}

// The key of the entry that the form describes, made from the year and the id of the chosen
// component. With nothing chosen it ends at the hyphen, as in "1900-".
QString ComponentsEditor::aiPopFormKey() const {
    const int year = findChild<QSpinBox*>(QStringLiteral("spinBox_aipop_year"))->value();
    if (aiPopSelector->currentIndex() < 0) return QString::number(year) + QLatin1Char('-');
    return startingPopKey(year, aiPopSelector->currentData().toInt());
}

// The key of a table row, read from its year and id cells: year 1900 and id 12 give "1900-12". It
// has to come out the same as startingPopKey builds it, since startingPops is searched with both.
// A row without one of the cells gives an empty key.
QString ComponentsEditor::aiPopRowKey(int row) const {
    QTableWidgetItem* year = aiPopTable->item(row, 0);
    QTableWidgetItem* id = aiPopTable->item(row, 2);
    return year && id ? year->text() + QLatin1Char('-') + id->text() : QString();
}

// Stores the form under its key of year and component. An entry with the same key is replaced, so
// adding is also the way to change one: for the same year and component only the newest values
// remain.
void ComponentsEditor::on_button_aipop_add_clicked() {
    AIStartingPop p;
    p.year = findChild<QSpinBox*>(QStringLiteral("spinBox_aipop_year"))->value();
    auto value = [this](const char* name) {
        return static_cast<float>(findChild<QDoubleSpinBox*>(QLatin1String(name))->value());
    };
    p.aiPopFuel = value("spinBox_aipop_fuel");
    p.aiPopPerformance = value("spinBox_aipop_performance");
    p.aiPopLuxury = value("spinBox_aipop_luxury");
    p.aiPopCosts = value("spinBox_aipop_costs");
    p.popindex = value("spinBox_aipop_ovrpop");
    // The id comes from the item's data, not from its text, which may have been translated.
    p.selectionIndex = aiPopSelector->currentData().toInt();
    // The name is the text as shown, so with a localization file in use it holds the word instead
    // of the word id.
    p.name = aiPopSelector->currentText();
    // Uses the form and the chooser, so it has to come before the refill, which empties and
    // rebuilds the chooser.
    startingPops.insert(aiPopFormKey(), p);
    refillAiPopTable();
}

// Removes the entry of the chosen year and component. Only when there is none do the selected
// table rows count, so a form that matches an entry wins over the selection.
void ComponentsEditor::on_button_aipop_remove_clicked() {
    int removed = startingPops.remove(aiPopFormKey());
    // An entry whose component is gone has no selector item: the selected rows name it.
    if (removed == 0) {
        QSet<QString> keys;
        // Each selected cell names its row, so a row with several selected cells would give the
        // same key again; the set keeps it once. The keys are all gathered before the table is
        // refilled.
        for (QTableWidgetItem* cell : aiPopTable->selectedItems()) keys.insert(aiPopRowKey(cell->row()));
        for (const QString& key : keys) removed += startingPops.remove(key);
    }
    refillAiPopTable();
}

// Shows the entry of the clicked row in the form, so that it can be changed and added again or
// removed.
void ComponentsEditor::on_table_aipop_cellClicked(int row, int) {
    const QString key = aiPopRowKey(row);
    // Tested first because the [] below would otherwise create an empty entry for an unknown key.
    if (!startingPops.contains(key)) return;
    const AIStartingPop& p = startingPops[key];
    findChild<QSpinBox*>(QStringLiteral("spinBox_aipop_year"))->setValue(p.year);
    auto set = [this](const char* name, float v) { findChild<QDoubleSpinBox*>(QLatin1String(name))->setValue(v); };
    set("spinBox_aipop_fuel", p.aiPopFuel);
    set("spinBox_aipop_performance", p.aiPopPerformance);
    set("spinBox_aipop_luxury", p.aiPopLuxury);
    set("spinBox_aipop_costs", p.aiPopCosts);
    set("spinBox_aipop_ovrpop", p.popindex);
    // The chooser is searched by the shown text, so the stored name goes through the same
    // translation as its items. If the component no longer exists, findText gives -1 and nothing
    // is chosen; aiPopFormKey then has no id, and removal falls back on the selected rows.
    aiPopSelector->setCurrentIndex(
        aiPopSelector->findText(shownSelectorText(p.name), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Runs on a single click of a header. The table's own sorting turns the order around on a repeated
// click; this sorts the column upwards again, so a click always ends in ascending order.
void ComponentsEditor::sectionDoubleClickedSlot(int index) { aiPopTable->sortByColumn(index, Qt::AscendingOrder); }

// Lowers the editor's page below its siblings, which uncovers the one beneath. The page is not
// closed and its data stays.
void ComponentsEditor::on_button_returnToMain_clicked() { pages.componentsEditor->lower(); }

void ComponentsEditor::on_button_newComponentsFile_clicked() { newFiles(); }

// Starts with nothing: empty component lists and id map, no popularities and empty restriction
// lists. The tables are refilled last, when all of these are in place.
void ComponentsEditor::newFiles() {
    loadData(ComponentsData());
    startingPops.clear();
    for (RestrictionList* r : {cylinderRestrictions.get(), fuelRestrictions.get(), inductionRestrictions.get(),
                               gearboxGearRestrictions.get()})
        r->set({});
    refillAll();
}

// Replaces the contents of the lists. The tabs hold references to the vectors in data, so the
// vectors themselves have to stay and only what is in them changes. gearboxAddons is not taken
// over. The tables are not touched; the caller refills them.
void ComponentsEditor::loadData(const ComponentsData& d) {
    data.chassis = d.chassis;
    data.suspensions = d.suspensions;
    data.drivetrains = d.drivetrains;
    data.engineLayouts = d.engineLayouts;
    data.cylinders = d.cylinders;
    data.fuels = d.fuels;
    data.valves = d.valves;
    data.inductions = d.inductions;
    data.gearboxes = d.gearboxes;
    data.gears = d.gears;
    data.carModels = d.carModels;
    data.accessories = d.accessories;
    data.carTypes = d.carTypes;
    // Last, because it reads the new lists. The tables' refill needs the result for the AI Pop
    // chooser.
    rebuildSelectorIds();
}

// Asks for the two files one after the other. Cancelling the first question ends it all;
// cancelling the second keeps the components just opened. A components file that fails to load is
// reported and the second question still follows.
void ComponentsEditor::on_button_openComponentsFiles_clicked() {
    const QString file = Dialogs::current().openFile(this, QStringLiteral("Open Components File"),
                                                     QStringLiteral("XML Files (*.xml)"));
    if (file.isEmpty()) return;
    // The catalogue fills its tabs before the second question, so the author sees that the
    // components file was taken and that the popularity file is asked for next.
    openComponentsFile(file);
    const QString pops = Dialogs::current().openFile(this, QStringLiteral("Open Components Popularity File"),
                                                     QStringLiteral("XML Files (*.xml)"));
    if (!pops.isEmpty()) openStartingPopsFile(pops);
}

// The same two steps without file dialogs. If the components can not be read, the popularities are
// not tried; an empty second name means there are none to open and counts as success.
bool ComponentsEditor::openFiles(const QString& file, const QString& popsFile) {
    if (!openComponentsFile(file)) return false;
    return popsFile.isEmpty() || openStartingPopsFile(popsFile);
}

// Reads a components file into a model of its own first. If that fails, the problem is shown and
// the data in the editor stays as it was.
bool ComponentsEditor::openComponentsFile(const QString& file) {
    ComponentsModel model(file);
    if (!model.isLoaded()) {
        Dialogs::current().critical(pages.componentsEditor, model.problem().title, model.problem().text);
        return false;
    }
    // The lists and the id map come first; the refills further down draw on both.
    loadData(model.getComponents());
    for (const CylinderComponent& c : data.cylinders) cylinderNames->addItem(c.name);
    for (const FuelComponent& c : data.fuels) fuelNames->addItem(c.name);
    for (const InductionComponent& c : data.inductions) inductionNames->addItem(c.name);
    for (const GearsComponent& c : data.gears) gearNames->addItem(c.name);
    for (auto& tab : tabs) tab->refill();
    // The tabs' refill does not cover the popularity table, whose entries are kept apart from the
    // components.
    refillAiPopTable();
    return true;
}

// Reads the popularity entries and puts them in place of the present ones; nothing is joined with
// what was there. When the file can not be read, the present entries stay. The component lists are
// not touched either way.
bool ComponentsEditor::openStartingPopsFile(const QString& file) {
    ComponentsModel model;
    if (!model.loadStartingPops(file)) {
        Dialogs::current().critical(pages.componentsEditor, model.problem().title, model.problem().text);
        return false;
    }
    startingPops = model.getStartingPops();
    refillAiPopTable();
    listpage::showMerged(pages.componentsEditor, model.mergedStartingPops());
    return true;
}

// Asks for a name for each of the two files. Cancelling the first does not skip the second, so the
// popularities can be saved alone; they are asked for only when there are entries.
void ComponentsEditor::on_button_saveComponentsFiles_clicked() {
    const QString file = Dialogs::current().saveFile(this, QStringLiteral("Save Components File"),
                                                     QStringLiteral("XML Files (*.xml)"));
    if (!file.isEmpty()) saveComponentsTo(file);
    if (!startingPops.isEmpty()) {
        const QString pops = Dialogs::current().saveFile(this, QStringLiteral("Save AI Components Pop File"),
                                                         QStringLiteral("XML Files (*.xml)"));
        if (!pops.isEmpty()) saveStartingPopsTo(pops);
    }
}

// The data as it is to be saved: a copy, in which the list of gearbox add-ons is emptied. The
// lists in the editor stay as they are.
ComponentsData ComponentsEditor::currentData() const {
    ComponentsData d = data;
    d.gearboxAddons.clear();
    return d;
}

// Saves without asking. An empty name skips that file and counts as success, and so does a
// popularity name when there are no entries. The result is true only if everything that was tried
// succeeded.
bool ComponentsEditor::saveFiles(QString file, QString pops) {
    bool ok = file.isEmpty() || saveComponentsTo(file);
    // The save stands before "&& ok" on purpose: the other way round, a failure of the first file
    // would keep the second from being written at all.
    if (!pops.isEmpty() && !startingPops.isEmpty()) ok = saveStartingPopsTo(pops) && ok;
    return ok;
}

// Writes the components and shows the name on success. On failure the reason is told and the label
// keeps the name of the last file that was saved.
bool ComponentsEditor::saveComponentsTo(QString file) {
    // The ending is added only when it is missing: "parts" becomes "parts.xml", and "parts.xml"
    // stays. The label and the error message show the completed name.
    if (!file.endsWith(QLatin1String(".xml"))) file += QLatin1String(".xml");
    QString error;
    if (!ComponentsModel::saveComponents(file, currentData(), &error)) {
        Dialogs::current().critical(this, QStringLiteral("Error"),
                                    QStringLiteral("Can not write to %1\n%2").arg(file, error));
        return false;
    }
    componentsNameLabel->setText(file);
    return true;
}

// The same for the popularity entries, with the name in its own label.
bool ComponentsEditor::saveStartingPopsTo(QString file) {
    if (!file.endsWith(QLatin1String(".xml"))) file += QLatin1String(".xml");
    QString error;
    // The entries are passed as they stand, including those whose component has been removed,
    // since removing a component does not touch startingPops.
    if (!ComponentsModel::saveStartingPops(file, startingPops, &error)) {
        Dialogs::current().critical(this, QStringLiteral("Error"),
                                    QStringLiteral("Can not write to %1\n%2").arg(file, error));
        return false;
    }
    popNameLabel->setText(file);
    return true;
}

void ComponentsEditor::on_button_select_folder_picture_clicked() {
    // A cancelled dialog answers an empty path, which lists the working folder.
    usePictureFolder(Dialogs::current().folder(this, QStringLiteral("Select Picture Folder")));
}

// Offers the .dds files of one folder in the picture box of every tab that has one. The folder is
// read once and the same names go to all boxes, replacing the earlier ones.
void ComponentsEditor::usePictureFolder(const QString& folder) {
    const QStringList names = listFolder(folder, "*.dds");
    for (QComboBox* combo : pictureLists) {
        combo->clear();
        combo->addItems(names);
    }
    pictureFolderLabel->setText(folder);
}

void ComponentsEditor::on_button_select_localizationFile_clicked() {
    const QString file = Dialogs::current().openFile(this, QStringLiteral("Open Localization File"),
                                                     QStringLiteral("XML Files (*.xml)"));
    if (!file.isEmpty()) useLocalizationFile(file);
}

// Takes a localization file into use for names that are word ids. The result tells whether it
// holds any words, which is not the same as reading without a problem: the message and the label
// are decided separately.
bool ComponentsEditor::useLocalizationFile(const QString& file) {
    auto model = std::make_unique<LocalizationModel>(file);
    if (model->problem().failed())
        Dialogs::current().critical(pages.componentsEditor, model->problem().title, model->problem().text);
    // The new file is used whatever it could read; the label names only one that holds words.
    const bool words = model->getWordCount() > 0;
    // The word count is taken before this line, because the move leaves model empty. The earlier
    // localization is destroyed here, and displayName and shownSelectorText use the new one from
    // now on.
    localization = std::move(model);
    if (words) localizationLabel->setText(file);
    return words;
}
