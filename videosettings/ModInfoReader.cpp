/*
 * Fills the Modifications tab, either with fixed texts for the game's own files or from a mod's
 * ModFile.xml. The reader does all its work in the constructor: it parses the file, falls back to
 * the readable part when parsing fails, then sets author, description and maps and collects the
 * feature rows for the table. Widgets are first touched once a ModFile root is found, so the early
 * returns change nothing.
 */
#include "ModInfoReader.h"

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamReader>

#include <utility>
#include <vector>

#include "MainWindowForm.h"
#include "Messages.h"

namespace {

void fillFeatures(Ui::MainWindow* form, const std::vector<std::pair<QString, QString>>& rows) {
    QTableWidget* table = form->tableWidget_Mod_Features;
    // Drops the old items but keeps the headers. The row count has to be set before the loop,
    // because setItem does nothing for a row outside the table.
    table->clearContents();
    table->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        table->setItem(i, 0, new QTableWidgetItem(rows[i].first));
        table->setItem(i, 1, new QTableWidgetItem(rows[i].second));
    }
    // The longest feature names ("Components Starting Popularities") are wider than the
    // column's default width.
    table->resizeColumnToContents(0);
}

// The part of a broken file read before its fault, as a tree: the tab shows what the
// author wrote up to there.
QDomDocument partialDocument(const QByteArray& text) {
    // A default-made document is null and takes no children; a named one does.
    QDomDocument doc(QStringLiteral("ModFile"));
    // Dom nodes are handles to shared data, so what is appended to current also grows doc.
    QDomNode current = doc;
    QXmlStreamReader reader(text);
    while (!reader.atEnd() && !reader.hasError()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            QDomElement e = doc.createElement(reader.name().toString());
            for (const QXmlStreamAttribute& a : reader.attributes()) e.setAttribute(a.name().toString(), a.value().toString());
            current = current.appendChild(e);
            break;
        }
        case QXmlStreamReader::EndElement:
            // Back up to the parent. Elements still open at the fault need no closing, as they are
            // already in the tree.
            current = current.parentNode();
            break;
        case QXmlStreamReader::Characters:
            current.appendChild(doc.createTextNode(reader.text().toString()));
            break;
        default:
            break;
        }
    }
    return doc;
}

}  // namespace

void showDefaultModInfo(Ui::MainWindow* form) {
    form->label_Mod_Author->setText("The Veltrano developers");
    form->textBrowser_Mod_Description->setText("Default Game Files for Veltrano");
    form->listWidget_Mod_Maps->clear();
    form->listWidget_Mod_Maps->addItem("All");
    fillFeatures(form, {});
}

ModInfoReader::ModInfoReader(Ui::MainWindow* form, QString modFolder) {
    QWidget* parent = form->centralWidget;
    const QString path = modFolder + "/ModFile.xml";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        messages::show(messages::Kind::Critical, parent, "File Not Found", QString("File: %1 not found!").arg(path));
        return;
    }
    const QByteArray text = file.readAll();
    QDomDocument doc;
    QString message;
    int line = 0, column = 0;
    if (!doc.setContent(text, &message, &line, &column)) {
        messages::show(messages::Kind::Critical, parent, "Error Mod File", messages::parseErrorText(message, line, column));
        // If the fault comes after a closed Author, the author still shows and elements never
        // reached read as empty; if it comes before the ModFile tag, a second box follows.
        doc = partialDocument(text);
    }
    QDomElement root = doc.firstChildElement("ModFile");
    if (root.isNull()) {
        messages::show(messages::Kind::Critical, parent, "Error", "Mod file is malformed");
        return;
    }
    form->label_Mod_Author->setText(root.firstChildElement("Author").text());
    // Set as plain text, so markup in a mod's description is shown and not rendered.
    form->textBrowser_Mod_Description->setPlainText(root.firstChildElement("Comments").text());
    form->listWidget_Mod_Maps->clear();
    QDomElement maps = root.firstChildElement("SupportedMaps");
    // Without SupportedMaps, maps is null and so is its first child, and the list stays empty.
    for (QDomElement m = maps.firstChildElement("Map"); !m.isNull(); m = m.nextSiblingElement("Map"))
        form->listWidget_Mod_Maps->addItem(m.text());

    std::vector<std::pair<QString, QString>> rows;
    static const std::pair<const char*, const char*> kOverrides[] = {
        {"NameList", "Names"},         {"Newspaper", "Newspaper Articles"},
        {"Reviews", "Reviews"},        {"Components", "Components"},
        {"ComponentsPop", "Components Starting Popularities"},
        {"RacingSeries", "Racing Series"}, {"ContractInfo", "Contract Info"}};
    for (const auto& [element, feature] : kOverrides) {
        QDomElement e = root.firstChildElement(element);
        // Only the exact value "1" counts; "true" adds no row.
        if (!e.isNull() && e.attribute("Override") == "1") rows.emplace_back(feature, "All");
    }
    static const std::pair<const char*, const char*> kPerMap[] = {
        {"AIModFiles", "AI"}, {"CityModFiles", "CityFile"}, {"TurnEventsModFiles", "TurnFile"}};
    for (const auto& [container, child] : kPerMap) {
        QDomElement c = root.firstChildElement(container);
        // One row per child: two AI elements for maps A and B give AI/A and AI/B. A missing Map
        // attribute leaves the second cell empty.
        for (QDomElement e = c.firstChildElement(child); !e.isNull(); e = e.nextSiblingElement(child))
            rows.emplace_back(child, e.attribute("Map"));
    }
    fillFeatures(form, rows);
}
