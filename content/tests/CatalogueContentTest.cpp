// Checks the default catalogue content: every file parses the way the game reads
// it, and the cross-references the game relies on hold (selection ids, body models,
// sub-component lists, review words and placeholders, contract and racing limits,
// pictures, body meshes and predesigned bodies), and the generated files are what their
// generator writes.
#include <gtest/gtest.h>
#include <rapidxml.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Ends in a slash, so the relative paths below are appended to it as they stand.
const std::string kMedia = std::string(VT_CONTENT_DIR) + "/media/";
// Both ends are included, so the loops over years check 121 of them.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2020;

// A parsed XML file; the document points into the text, so both live together.
struct XmlFile {
  // Parsed in place: names and values in doc are pointers into this buffer, so it must not be
  // changed or resized once load has parsed it.
  std::vector<char> text;
  rapidxml::xml_document<> doc;
  // Owned by doc. It is set last, so a file handed out by load has a root that is not null.
  rapidxml::xml_node<>* root = nullptr;
};

// Returns null after recording a failure that does not stop the test. Callers that go on to use
// the file must therefore assert on the result first.
std::unique_ptr<XmlFile> load(const std::string& relative, const char* rootName) {
  auto file = std::make_unique<XmlFile>();
  std::ifstream in(kMedia + relative, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "missing file " << relative;
    return nullptr;
  }
  file->text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // rapidxml reads up to a terminating zero, which the file's bytes do not contain.
  file->text.push_back('\0');
  try {
    // With flags 0 the parser writes into the buffer, ending strings with zeros and translating
    // entities, so it needs the mutable copy.
    file->doc.parse<0>(file->text.data());
  } catch (const rapidxml::parse_error& e) {
    ADD_FAILURE() << relative << ": " << e.what();
    return nullptr;
  }
  file->root = file->doc.first_node(rootName);
  if (!file->root) {
    ADD_FAILURE() << relative << " has no root " << rootName;
    return nullptr;
  }
  return file;
}

// A missing attribute and an empty one both give an empty string; use hasAttr where the difference
// matters.
std::string attr(rapidxml::xml_node<>* node, const char* name) {
  auto* a = node->first_attribute(name);
  return a ? std::string(a->value(), a->value_size()) : std::string();
}

// Missing or non-numeric text reads as 0. Range checks rely on this: a selection id that was left
// out becomes 0 and falls below its block.
int intAttr(rapidxml::xml_node<>* node, const char* name) { return std::atoi(attr(node, name).c_str()); }

bool hasAttr(rapidxml::xml_node<>* node, const char* name) { return node->first_attribute(name) != nullptr; }

// Direct children only, in document order. A null parent gives an empty list, so a missing section
// looks the same as one without such elements.
std::vector<rapidxml::xml_node<>*> children(rapidxml::xml_node<>* parent, const char* name) {
  std::vector<rapidxml::xml_node<>*> out;
  if (!parent) return out;
  for (auto* n = parent->first_node(name); n; n = n->next_sibling(name)) out.push_back(n);
  return out;
}

// Empty pieces are dropped: "a//b/" gives a and b, and an empty text gives no items at all.
std::vector<std::string> split(const std::string& text, char sep) {
  std::vector<std::string> out;
  std::stringstream ss(text);
  for (std::string item; std::getline(ss, item, sep);)
    if (!item.empty()) out.push_back(item);
  return out;
}

bool fileExists(const std::string& relative) { return std::ifstream(kMedia + relative).good(); }

// The ten component kinds that carry rival preferences, then gearbox add-ons.
struct Kind {
  const char* section;
  const char* element;
  // The block is 100 ids long, so a kind starting at 200 owns 200 to 299.
  int firstId;  // selection id block (see tools/catalogue/components_data.py)
};
// Four tests loop over this table: ids, yearly coverage, starting popularity and pictures. A row
// added here is checked by all of them, and needs its entries in every key year of the popularity
// file.
const Kind kPreferenceKinds[] = {
    {"ChassisComponents", "chassis", 100},   {"SuspensionComponents", "suspension", 200},
    {"DrivetrainComponents", "drivetrain", 300}, {"EngineComponents", "layout", 400},
    {"EngineComponents", "cylinder", 500},   {"EngineComponents", "fuel", 600},
    {"EngineComponents", "valve", 700},      {"EngineComponents", "induction", 800},
    {"GearboxComponents", "gearbox", 900},   {"GearboxComponents", "gears", 1000},
};

// The file must have been loaded. An unknown section or element gives an empty list instead of a
// failure, so a test that only loops over the result would pass without checking anything.
std::vector<rapidxml::xml_node<>*> components(XmlFile& file, const char* section, const char* element) {
  return children(file.root->first_node(section), element);
}

// Duplicates collapse in the set, so callers test uniqueness by comparing its size with the number
// of nodes.
std::set<std::string> names(const std::vector<rapidxml::xml_node<>*>& nodes, const char* attribute = "name") {
  std::set<std::string> out;
  for (auto* n : nodes) out.insert(attr(n, attribute));
  return out;
}

// Both years count as alive. A missing death reads as 0, which makes the entry alive in none of
// the checked years.
bool aliveIn(rapidxml::xml_node<>* node, int year) {
  return intAttr(node, "year") <= year && year <= intAttr(node, "death");
}

TEST(CatalogueContent, EveryFileParsesWithItsRoot) {
  const std::pair<const char*, const char*> files[] = {
      {"Scripts/Components.xml", "Components"},
      {"Scripts/ComponentStartingPopularity.xml", "StartingPops"},
      {"Scripts/EngineContracts.xml", "ContractingEngines"},
      {"Scripts/RacingSeries.xml", "RacingSeries"},
      {"Scripts/Reviews.xml", "ReviewText"},
      {"Text/Reviews_English.xml", "Localization"},
      {"Text/Map_News_English.xml", "Localization"},
      {"Text/NewspaperArticles_English.xml", "articles"},
      {"Text/dyk_English.xml", "DYKHeader"},
      {"PlayerLogos/PlayerLogos.xml", "LogoFiles"},
  };
  // The load has already recorded the reason for a failure; this adds the path and goes on to the
  // next file.
  for (const auto& [path, root] : files) EXPECT_TRUE(load(path, root)) << path;
}

TEST(CatalogueContent, SelectionIdsAreUniqueAndInTheirKindsBlock) {
  auto file = load("Scripts/Components.xml", "Components");
  ASSERT_TRUE(file);
  // Shared by all the kinds and the vehicle types, so an id used twice is found even when the two
  // uses are in different sections.
  std::set<int> seen;
  auto check = [&](rapidxml::xml_node<>* node, int firstId) {
    const int id = intAttr(node, "selectionIndex");
    EXPECT_TRUE(seen.insert(id).second) << "duplicate selection id " << id;
    EXPECT_GE(id, firstId) << attr(node, "name");
    EXPECT_LT(id, firstId + 100) << attr(node, "name");
  };
  for (const auto& kind : kPreferenceKinds)
    for (auto* node : components(*file, kind.section, kind.element)) check(node, kind.firstId);
  // Vehicle types have no row in the kinds table; their block, 1100 to 1199, follows that of the
  // gears.
  for (auto* type : components(*file, "NewCarType", "car")) check(type, 1100);
  // The four gearbox add-ons keep their fixed ids -1 to -4.
  std::set<int> addonIds;
  for (auto* addon : components(*file, "GearboxComponents", "addons")) addonIds.insert(intAttr(addon, "selectionIndex"));
  // Comparing whole sets reports a missing id as well as an unexpected one.
  EXPECT_EQ(addonIds, (std::set<int>{-4, -3, -2, -1}));
}

TEST(CatalogueContent, EveryComponentTableHasAnEntryInEveryYear) {
  auto file = load("Scripts/Components.xml", "Components");
  ASSERT_TRUE(file);
  std::vector<std::pair<const char*, const char*>> tables;
  for (const auto& kind : kPreferenceKinds) tables.emplace_back(kind.section, kind.element);
  // The add-ons are not in the kinds table, but they too need an entry in each year.
  tables.emplace_back("GearboxComponents", "addons");
  for (const auto& [section, element] : tables) {
    const auto rows = components(*file, section, element);
    for (int year = kFirstYear; year <= kLastYear; ++year) {
      // One living row is enough for a year. Rows for 1900 to 1950 and 1952 to 2020 would fail for
      // 1951 alone.
      bool alive = false;
      for (auto* row : rows) alive = alive || aliveIn(row, year);
      EXPECT_TRUE(alive) << "no " << element << " in " << year;
    }
  }
}

TEST(CatalogueContent, StartingPopularityNamesExactlyTheComponentsEveryKeyYear) {
  auto file = load("Scripts/Components.xml", "Components");
  auto pops = load("Scripts/ComponentStartingPopularity.xml", "StartingPops");
  ASSERT_TRUE(file && pops);
  // Ids are compared as text, so "0101" would not match "101". Add-ons and vehicle types are left
  // out, which means that a popularity entry for one of them fails the comparison below.
  std::set<std::string> ids;
  for (const auto& kind : kPreferenceKinds)
    for (auto* node : components(*file, kind.section, kind.element)) ids.insert(attr(node, "selectionIndex"));
  const auto years = children(pops->root, "year");
  // Stops the test here, because front() on an empty list is undefined.
  ASSERT_FALSE(years.empty());
  EXPECT_EQ(intAttr(years.front(), "y"), kFirstYear) << "the first year element is the starting set";
  // Starting from 0 makes a key year without its "y" attribute, read as 0, fail the ascending
  // check. Equal neighbours fail as well.
  int previous = 0;
  for (auto* year : years) {
    EXPECT_GT(intAttr(year, "y"), previous) << "key years ascend";
    previous = intAttr(year, "y");
    std::set<std::string> listed;
    for (auto* comp : children(year, "comp")) {
      // Repeats have to be caught on insertion, since the set comparison after the loop cannot see
      // them.
      EXPECT_TRUE(listed.insert(attr(comp, "selectionIndex")).second) << "duplicate in " << previous;
      // Only the presence of these attributes is checked, not their values.
      for (const char* a : {"aiPopFuel", "aiPopPerformance", "aiPopLuxury", "aiPopCosts", "popindex"})
        EXPECT_TRUE(hasAttr(comp, a)) << a << " missing in " << previous;
    }
    // Equal in both directions: a component without popularity fails, and so does an entry for a
    // component that does not exist.
    EXPECT_EQ(listed, ids) << "year " << previous;
  }
}

TEST(CatalogueContent, EveryVehicleTypeHasABodyInEveryYearItExists) {
  auto file = load("Scripts/Components.xml", "Components");
  ASSERT_TRUE(file);
  const auto types = components(*file, "NewCarType", "car");
  const auto bodies = components(*file, "CarModels", "car");
  EXPECT_GE(types.size(), 10u);
  EXPECT_EQ(names(types, "type").size(), types.size()) << "vehicle type names are unique";
  EXPECT_EQ(names(bodies).size(), bodies.size()) << "body model names are unique";
  const auto typeNames = names(types, "type");
  // The reverse of the loop below: a body model must not belong to a vehicle type that the
  // catalogue lacks.
  for (auto* body : bodies) EXPECT_TRUE(typeNames.count(attr(body, "type"))) << attr(body, "name");
  for (auto* type : types) {
    const std::string name = attr(type, "type");
    // A missing attribute reads as 0 and fails here too.
    EXPECT_GE(intAttr(type, "wealth"), 1) << name << ": the market divides by the wealth index";
    // The type's life is cut to the checked years: one living from 1890 to 1930 is checked from
    // 1900 to 1930. A type wholly outside the range runs no iteration.
    for (int year = std::max(kFirstYear, intAttr(type, "year")); year <= std::min(kLastYear, intAttr(type, "death"));
         ++year) {
      bool found = false;
      // Several bodies may share the cover between them, as long as no year of the type is left
      // without one.
      for (auto* body : bodies) found = found || (attr(body, "type") == name && aliveIn(body, year));
      EXPECT_TRUE(found) << name << " has no body in " << year;
    }
  }
}

TEST(CatalogueContent, EngineAndGearboxListsNameExistingComponents) {
  auto file = load("Scripts/Components.xml", "Components");
  ASSERT_TRUE(file);
  const auto cylinders = names(components(*file, "EngineComponents", "cylinder"));
  const auto fuels = names(components(*file, "EngineComponents", "fuel"));
  const auto inductions = names(components(*file, "EngineComponents", "induction"));
  const auto gears = names(components(*file, "GearboxComponents", "gears"));
  std::set<int> valveGroups;
  // Valve trains are joined to engine layouts by number rather than by name: a layout's "valve"
  // has to equal the "limit" of at least one valve train.
  for (auto* valve : components(*file, "EngineComponents", "valve")) valveGroups.insert(intAttr(valve, "limit"));
  for (auto* layout : components(*file, "EngineComponents", "layout")) {
    const std::string name = attr(layout, "name");
    // Pairs each list attribute with the names it may use. Pointers avoid copying the sets into
    // the table.
    const std::pair<const char*, const std::set<std::string>*> lists[] = {
        {"possiblecyl", &cylinders}, {"possiblefuel", &fuels}, {"possibleinduction", &inductions}};
    for (const auto& [list, known] : lists) {
      const auto items = split(attr(layout, list), '/');
      // A layout must offer at least one cylinder, fuel and induction choice. The gearbox lists
      // below have no such check, so an empty one passes there.
      EXPECT_FALSE(items.empty()) << name << " " << list;
      for (const auto& item : items) EXPECT_TRUE(known->count(item)) << name << " " << list << ": " << item;
    }
    EXPECT_TRUE(valveGroups.count(intAttr(layout, "valve"))) << name << " has no valve trains";
  }
  for (auto* gearbox : components(*file, "GearboxComponents", "gearbox")) {
    for (const auto& item : split(attr(gearbox, "possiblegears"), '/'))
      EXPECT_TRUE(gears.count(item)) << attr(gearbox, "name") << ": " << item;
    // A text comparison that, together with the length, accepts exactly 13156, 13157, 13158 and
    // 13159. Without the length test "131570" would pass, because it sorts between the two bounds.
    for (const auto& item : split(attr(gearbox, "possibleaddons"), '/'))
      EXPECT_TRUE(item >= "13156" && item <= "13159" && item.size() == 5) << attr(gearbox, "name") << ": " << item;
    // Compared exactly, so a different capitalisation fails.
    const std::string shift = attr(gearbox, "shift");
    EXPECT_TRUE(shift == "Manual" || shift == "Automatic") << attr(gearbox, "name");
  }
}

TEST(CatalogueContent, PicturesAndLogosNamedByTheCatalogueExist) {
  auto file = load("Scripts/Components.xml", "Components");
  auto logos = load("PlayerLogos/PlayerLogos.xml", "LogoFiles");
  ASSERT_TRUE(file && logos);
  // Each node is kept with the attribute that holds its file name, because accessories use "image"
  // where the others use "picture".
  std::vector<std::pair<rapidxml::xml_node<>*, const char*>> named;
  for (const auto& kind : kPreferenceKinds)
    for (auto* node : components(*file, kind.section, kind.element)) named.emplace_back(node, "picture");
  for (auto* node : components(*file, "GearboxComponents", "addons")) named.emplace_back(node, "picture");
  for (auto* node : components(*file, "NewCarType", "car")) named.emplace_back(node, "picture");
  for (auto* node : components(*file, "AccessoriesModels", "access")) named.emplace_back(node, "image");
  for (const auto& [node, attribute] : named)
    EXPECT_TRUE(fileExists("Pictures/Components/" + attr(node, attribute))) << attr(node, attribute);
  // A logo names its file in the element's text and not in an attribute.
  const auto logoNodes = children(logos->root, "Logo");
  EXPECT_GE(logoNodes.size(), 6u);
  EXPECT_EQ(names(logoNodes, "Name").size(), logoNodes.size()) << "logo names are unique";
  for (auto* logo : logoNodes) EXPECT_TRUE(fileExists(std::string("PlayerLogos/") + logo->value())) << logo->value();
}

TEST(CatalogueContent, ReviewsUseKnownWordsWithTheirPagesPlaceholders) {
  auto reviews = load("Scripts/Reviews.xml", "ReviewText");
  auto words = load("Text/Reviews_English.xml", "Localization");
  auto file = load("Scripts/Components.xml", "Components");
  ASSERT_TRUE(reviews && words && file);
  std::map<int, std::string> text;
  // Keyed by number, as the reviews refer to words by id. A repeated id fails and leaves the first
  // text in place.
  for (auto* word : children(words->root, "word"))
    EXPECT_TRUE(text.emplace(intAttr(word, "id"), word->value()).second) << "duplicate word " << attr(word, "id");
  const auto typeNames = names(components(*file, "NewCarType", "car"), "type");
  // Placeholders the review page passes per category; rating categories span 0-100.
  const std::pair<const char*, int> categories[] = {
      {"Performance", 9}, {"Driveability", 3}, {"Luxury", 2}, {"Safety", 2}, {"Fuel", 3}, {"Power", 2},
      {"Cargo", 3}, {"Quality", 2}, {"Dependability", 2}, {"Overall", 3}, {"Introductions", 5}};
  for (const auto& [category, placeholders] : categories) {
    // A category missing from the file gives a null parent and so an empty list, which the next
    // line reports before anything uses it.
    const auto list = children(reviews->root->first_node(category), "review");
    ASSERT_FALSE(list.empty()) << category;
    // 101 entries, one for each score from 0 to 100.
    std::vector<bool> covered(101, false);
    for (auto* review : list) {
      // The flag has to be set because the review's content is read below as a word id, not as the
      // text itself.
      EXPECT_EQ(attr(review, "localization"), "1");
      const std::string vehicleType = attr(review, "vehicleType");
      EXPECT_TRUE(vehicleType == "-1" || typeNames.count(vehicleType)) << vehicleType;
      const auto it = text.find(std::atoi(review->value()));
      // Stops the test, since the checks that follow read the text through this iterator.
      ASSERT_NE(it, text.end()) << category << " word " << review->value();
      // Each placeholder the page passes must occur and the other single digits must not:
      // Performance, with 9, needs {0} to {8} and must lack {9}. The search is for the bare form,
      // so one with a format such as {0:.1f} counts as absent.
      for (int i = 0; i < 10; ++i) {
        const bool present = it->second.find("{" + std::to_string(i) + "}") != std::string::npos;
        EXPECT_EQ(present, i < placeholders) << category << " {" << i << "} in " << it->second;
      }
      // Literal braces would break the fmt pattern.
      EXPECT_EQ(std::count(it->second.begin(), it->second.end(), '{'),
                std::count(it->second.begin(), it->second.end(), '}')) << it->second;
      // The sprint time carries the speed it is timed to in brackets of its own ("9.5 s
      // (0-60 mph)"): within a bracket it would close two at once.
      if (std::string(category) == "Performance") {
        // Equal counts before {4} mean that no bracket is open there: "sprints ({4})" has one
        // opening and no closing bracket before it and fails. If {4} is missing, the whole text is
        // compared.
        const std::string before = it->second.substr(0, it->second.find("{4}"));
        EXPECT_EQ(std::count(before.begin(), before.end(), '('), std::count(before.begin(), before.end(), ')'))
            << it->second;
      }
      // Every score is the vehicle's place within its type (0 its lowest, 100 its highest):
      // a band is reached from within that range, and a vehicle in the middle of its type
      // reads neither as its best nor as its worst.
      // (Every introduction scores 50.)
      const int low = intAttr(review, "minVal"), high = intAttr(review, "maxVal");
      // Only the lower bound needs this test; an upper bound above 100 is allowed and is cut off
      // when the cover is marked.
      EXPECT_LE(low, 100) << category << " word " << review->value() << " no vehicle's place reaches";
      if (std::string(category) != "Introductions") {
        // A band that includes 0 must end below 50: 0 to 49 passes and 0 to 50 fails.
        if (low <= 0 && high >= 0) { EXPECT_LT(high, 50) << category << " word " << review->value() << " for the lowest"; }
        // The mirror of the line above: 51 to 100 passes and 50 to 100 fails. A single band from 0
        // to 100 fails both.
        if (low <= 100 && high >= 100) { EXPECT_GT(low, 50) << category << " word " << review->value() << " for the highest"; }
      }
      // Only reviews open to every vehicle type count as cover, because one bound to a type leaves
      // the others without a text for that score.
      if (vehicleType == "-1") {
        // Cut to 0 to 100 so that a wider band cannot index outside the vector.
        for (int v = std::max(0, low); v <= std::min(100, high); ++v) covered[v] = true;
      }
    }
    for (int v = 0; v <= 100; ++v) EXPECT_TRUE(covered[v]) << category << " has no review for " << v;
  }
}

TEST(CatalogueContent, ContractsAndRacingSeriesNameExistingTypesAndComponents) {
  auto contracts = load("Scripts/EngineContracts.xml", "ContractingEngines");
  auto racing = load("Scripts/RacingSeries.xml", "RacingSeries");
  auto file = load("Scripts/Components.xml", "Components");
  ASSERT_TRUE(contracts && racing && file);
  const auto typeNames = names(components(*file, "NewCarType", "car"), "type");
  const auto fuels = names(components(*file, "EngineComponents", "fuel"));
  const auto layouts = names(components(*file, "EngineComponents", "layout"));
  const auto gearboxes = names(components(*file, "GearboxComponents", "gearbox"));
  const auto gears = names(components(*file, "GearboxComponents", "gears"));
  // Limits are names of the catalogue, or -1/-2 for a limit left open.
  auto checkLimit = [](rapidxml::xml_node<>* node, const char* limit, const std::set<std::string>& known) {
    const std::string value = attr(node, limit);
    // Open only when the whole value is -1 or -2; inside a list such as "-1/x" it would be looked
    // up as a name and fail.
    if (value == "-1" || value == "-2") return;
    // An empty value has no items and passes.
    for (const auto& item : split(value, '/')) EXPECT_TRUE(known.count(item)) << attr(node, "for") << ": " << item;
  };
  // The attributes each kind of contract must carry. The loop below tests only that they are
  // present; the limits are looked up afterwards.
  const std::map<std::string, std::vector<const char*>> required = {
      {"car", {"for", "type", "military", "birth", "death", "ccModifier", "weightModifier", "fuelModifier",
               "hpModifier", "cargoSpecModifier", "latgModifier", "minTorqueModifier", "topSpeedModifier", "fuelLimit",
               "vehicleTypeLimit", "localName", "localizeFuel", "localizeType"}},
      {"engine", {"for", "type", "military", "birth", "death", "ccModifier", "weightModifier", "fuelModifier",
                  "hpModifier", "widthModifier", "lengthModifier", "minTorqueModifier", "fuelLimit", "layoutLimit",
                  "cylinderLimit", "localName", "localizeFuel", "localizeLayout", "localizeCylinder"}},
      {"chassis", {"for", "type", "military", "birth", "death", "weightModifier", "minLengthModifier",
                   "maxLengthModifier", "minWidthModifier", "maxWidthModifier", "localName"}},
      {"gearbox", {"for", "type", "military", "birth", "death", "weightModifier", "typeLimit", "gearLimit",
                   "localName", "localizeType", "localizeGear"}},
  };
  size_t customers = 0;
  for (const auto& [kind, attributes] : required) {
    for (auto* node : children(contracts->root, kind.c_str())) {
      ++customers;
      for (const char* a : attributes) EXPECT_TRUE(hasAttr(node, a)) << kind << " " << attr(node, "for") << " " << a;
    }
  }
  // A total over the four kinds, so it does not promise a contract of each kind.
  EXPECT_GE(customers, 4u);
  for (auto* car : children(contracts->root, "car")) {
    checkLimit(car, "vehicleTypeLimit", typeNames);
    checkLimit(car, "fuelLimit", fuels);
  }
  for (auto* engine : children(contracts->root, "engine")) {
    checkLimit(engine, "fuelLimit", fuels);
    checkLimit(engine, "layoutLimit", layouts);
  }
  for (auto* gearbox : children(contracts->root, "gearbox")) {
    checkLimit(gearbox, "typeLimit", gearboxes);
    checkLimit(gearbox, "gearLimit", gears);
  }
  std::set<std::string> ids;
  for (auto* series : children(racing->root, "series")) {
    for (const char* a : {"id", "name", "type", "supply", "localDesc", "cartype", "ccrestrict", "funding",
                          "popularity", "country", "start", "end", "birth", "death", "tracks", "teams", "image",
                          "trophy", "manuInvolve"})
      EXPECT_TRUE(hasAttr(series, a)) << attr(series, "name") << " " << a;
    // Ids are compared as text, and a second series without an id would also count as a duplicate.
    EXPECT_TRUE(ids.insert(attr(series, "id")).second) << "duplicate series id";
    const int supply = intAttr(series, "supply");
    // A missing supply reads as 0 and fails.
    EXPECT_TRUE(supply >= 1 && supply <= 3) << attr(series, "name");
    // Only with supply 1 must cartype name a vehicle type; for 2 and 3 it merely has to be
    // present.
    if (supply == 1) {
      EXPECT_TRUE(typeNames.count(attr(series, "cartype"))) << attr(series, "name");
    }
  }
  EXPECT_GE(ids.size(), 2u);
}

TEST(CatalogueContent, TextListsHaveEntriesForEveryYear) {
  auto articles = load("Text/NewspaperArticles_English.xml", "articles");
  auto tips = load("Text/dyk_English.xml", "DYKHeader");
  ASSERT_TRUE(articles && tips);
  EXPECT_GE(children(tips->root, "dyk").size(), 20u);
  const auto news = children(articles->root, "news");
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    bool found = false;
    // Both years are included, and one article is enough for a year.
    for (auto* n : news) found = found || (intAttr(n, "StartYear") <= year && year <= intAttr(n, "EndYear"));
    EXPECT_TRUE(found) << "no newspaper article for " << year;
  }
  std::ifstream nouns(kMedia + "Scripts/NounList.txt");
  std::set<std::string> unique;
  size_t count = 0;
  // The count goes up after the body, so the line numbers in the messages start at 0. At the end
  // it holds the number of lines read.
  for (std::string line; std::getline(nouns, line); ++count) {
    // Testing for an empty line first keeps back() valid. A trailing '\r' is what getline leaves
    // of a Windows line end, and it would become part of the name.
    EXPECT_FALSE(line.empty() || line.back() == '\r') << "line " << count;
    // The length is in bytes, so an accented letter in UTF-8 takes up more than one of the 17.
    EXPECT_LE(line.size(), 17u) << line;
    unique.insert(line);
  }
  // A list that cannot be opened reads no lines and fails here.
  EXPECT_GE(count, 300u);
  EXPECT_EQ(unique.size(), count) << "names are unique";
}

TEST(CatalogueContent, BodyModelsAndAccessoriesHaveTheirMeshesAndMirrorImages) {
  auto file = load("Scripts/Components.xml", "Components");
  ASSERT_TRUE(file);
  std::ifstream decalScript(kMedia + "CarArt/Decals.material");
  // Read whole for the text searches below. If the script is missing this is empty, and each decal
  // lookup then fails.
  const std::string decals((std::istreambuf_iterator<char>(decalScript)), std::istreambuf_iterator<char>());
  for (auto* car : components(*file, "CarModels", "car"))
    EXPECT_TRUE(fileExists("Meshes/" + attr(car, "model") + ".xml")) << attr(car, "model");
  for (auto* access : components(*file, "AccessoriesModels", "access")) {
    const std::string model = attr(access, "model");
    // The ending decides the kind: a name ending in ".mesh" needs mesh files, and anything else is
    // taken for a decal material. The length test keeps the compare position in range and requires
    // a name before the ending.
    if (model.size() > 5 && model.compare(model.size() - 5, 5, ".mesh") == 0) {
      EXPECT_TRUE(fileExists("Meshes/" + model + ".xml")) << model;
      // The mirrored counterpart is a file of its own with "flip_" before the name.
      EXPECT_TRUE(fileExists("Meshes/flip_" + model + ".xml")) << model;
    } else {
      // The line break makes the name match to its end, so "material star2" does not satisfy a
      // search for "star". The name must therefore be the last thing on its line in the script.
      EXPECT_NE(decals.find("material " + model + "\n"), std::string::npos) << model;
      EXPECT_NE(decals.find("material flip_" + model + "\n"), std::string::npos) << model;
    }
  }
}

// The predesign window offers what fits the vehicle type and year (the main tutorial's
// vehicle takes one): every body model has predesigns for all its years, each a body file
// of that model and of its type.
TEST(CatalogueContent, EveryBodyModelHasPredesignsOfItsTypeForItsYears) {
  auto catalogue = load("Scripts/Components.xml", "Components");
  auto list = load("Scripts/PreDesignedCars.xml", "Predesigns");
  ASSERT_TRUE(catalogue && list);
  const auto predesigns = children(list->root, "prebuilt");
  for (auto* car : components(*catalogue, "CarModels", "car")) {
    const std::string model = attr(car, "model");
    int offered = 0;
    for (auto* p : predesigns) {
      if (attr(p, "baseMesh") != model) continue;
      // Each predesign has to span the model's whole life by itself: for a model of 1920 to 1935
      // it must start by 1920 and end no earlier than 1935. Two that split those years would both
      // fail.
      EXPECT_LE(intAttr(p, "startYear"), intAttr(car, "year")) << attr(p, "designName");
      EXPECT_GE(intAttr(p, "deathYear"), intAttr(car, "death")) << attr(p, "designName");
      // The element's text is the file name. A file that does not open gives no lines and is
      // stopped by the length check.
      std::ifstream in(kMedia + "PredesignedCars/" + std::string(p->value(), p->value_size()));
      std::vector<std::string> lines;
      for (std::string line; std::getline(in, line);) lines.push_back(line);
      ASSERT_GE(lines.size(), 19u) << attr(p, "designName");
      EXPECT_EQ(lines[0], "REV 1");
      EXPECT_EQ(lines[1], attr(car, "type")) << attr(p, "designName");
      EXPECT_EQ(lines[2], model);
      // The model name stands at two positions in the body file, and both must agree with the
      // catalogue.
      EXPECT_EQ(lines[7], model);
      // Counted from the end, because the number of lines before it may vary. A final line break
      // adds no extra line with getline, so the position does not depend on it.
      EXPECT_EQ(lines[lines.size() - 2], "AERO");
      ++offered;
    }
    // Counts only the predesigns whose baseMesh is this model, so one made for another model of
    // the same type does not help.
    EXPECT_GE(offered, 1) << model;
  }
}

TEST(CatalogueContent, GeneratedFilesMatchTheirGenerator) {
  const std::string command =
      "python3 " + std::string(VT_CONTENT_DIR) + "/../tools/catalogue/generate.py --check";
  // The test needs python3 on the path: a command that cannot run also returns something other
  // than 0. The message carries the full command so that it can be repeated by hand.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  const std::string art = "python3 " + std::string(VT_CONTENT_DIR) + "/../tools/gen_car_art.py --check";
  // The car art has its own generator, checked separately, so both results are reported even if
  // the first one fails.
  EXPECT_EQ(std::system(art.c_str()), 0) << art;
}

}  // namespace
