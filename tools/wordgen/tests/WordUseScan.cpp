#include "WordUseScan.h"

#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r\n"), e = s.find_last_not_of(" \t\r\n");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The text with comments and the insides of string and character literals blanked, so
// that numbers, commas and brackets in them are not read as code; positions are kept.
std::string codeOnly(const std::string& text) {
    std::string out = text;
    enum { Code, Line, Block, Quoted } state = Code;
    char quote = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        char c = text[i], next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (state == Code) {
            if (c == '/' && (next == '/' || next == '*')) {
                state = next == '/' ? Line : Block;
                out[i] = out[i + 1] = ' ';
                ++i;
            } else if (c == '"' || c == '\'') {
                state = Quoted;
                quote = c;
            }
        } else if (state == Line || state == Block) {
            bool ends = state == Line ? c == '\n' : c == '*' && next == '/';
            if (c != '\n') out[i] = ' ';
            if (ends && state == Block) out[++i] = ' ';
            if (ends) state = Code;
        } else if (c == '\\') {
            out[i] = ' ';
            if (i + 1 < out.size()) out[++i] = ' ';
        } else if (c == quote) {
            state = Code;
        } else {
            out[i] = ' ';
        }
    }
    return out;
}

// The text inside the bracket at open and its partner ("" when unbalanced).
std::string enclosed(const std::string& t, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < t.size(); ++i) {
        if (t[i] == '(' || t[i] == '{' || t[i] == '[') ++depth;
        if ((t[i] == ')' || t[i] == '}' || t[i] == ']') && --depth == 0) return t.substr(open + 1, i - open - 1);
    }
    return std::string();
}

// The pieces of a list split at the commas outside brackets.
std::vector<std::string> items(const std::string& list) {
    std::vector<std::string> out(1);
    int depth = 0;
    for (char c : list) {
        if (c == '(' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '}' || c == ']') --depth;
        if (c == ',' && depth == 0) out.emplace_back();
        else out.back() += c;
    }
    for (auto& item : out) item = trim(item);
    if (out.size() == 1 && out[0].empty()) out.clear();
    return out;
}

// The whole-number literals in code text, 0 excepted (tables use 0 for "no word").
std::vector<int> numbers(const std::string& code) {
    static const std::regex number(R"((^|[^\w.])(\d+)(?![\w.]))");
    std::vector<int> out;
    for (std::sregex_iterator it(code.begin(), code.end(), number), end; it != end; ++it)
        if (int n = std::stoi((*it)[2])) out.push_back(n);
    return out;
}

bool isNumber(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

std::string escaped(const std::string& name) { return std::regex_replace(name, std::regex(R"(\W)"), R"(\$&)"); }

// The first match of pattern (with {N} standing for name) in text.
bool find(const std::string& text, const std::string& pattern, const std::string& name, std::smatch& m) {
    std::string p = std::regex_replace(pattern, std::regex(R"(\{N\})"), escaped(name));
    return std::regex_search(text, m, std::regex(p));
}

// Array name -> the text of its initialiser ("name[...] = {...}"), first declaration wins.
using Arrays = std::map<std::string, std::string>;
Arrays arraysIn(const std::string& code) {
    static const std::regex declaration(R"(\b(\w+)\s*\[[^\]]*\]\s*=\s*\{)");
    Arrays arrays;
    for (std::sregex_iterator it(code.begin(), code.end(), declaration), end; it != end; ++it)
        arrays.emplace((*it)[1], enclosed(code, static_cast<std::size_t>(it->position() + it->length() - 1)));
    return arrays;
}

// One source file being read, with the arrays of all sources for those declared elsewhere.
class FileScan {
public:
    FileScan(const std::string& text, std::string file, const Arrays& others)
        : code_(codeOnly(text)), arrays_(arraysIn(code_)), others_(others), file_(std::move(file)) {}

    std::vector<WordUse> run() {
        callSites();
        namedTables();
        return uses_;
    }

private:
    void add(int id, int values, const std::string& form) { uses_.push_back({id, values, file_ + " (" + form + ")"}); }
    void addAll(const std::vector<int>& ids, const std::string& form) {
        for (int id : ids) add(id, -1, form);
    }

    // Every word call: getWord(...), formatWord(...) and the local word(...) lambdas.
    void callSites() {
        static const std::regex call(R"(\b(getWord|formatWord|word)\()");
        for (std::sregex_iterator it(code_.begin(), code_.end(), call), end; it != end; ++it) {
            std::size_t open = static_cast<std::size_t>(it->position() + it->length() - 1);
            std::vector<std::string> args = items(enclosed(code_, open));
            if (args.empty()) continue;
            const std::string& arg = args[0];
            const std::string function = (*it)[1];
            if (isNumber(arg)) {
                int values = function == "formatWord" ? int(args.size()) - 1 : filled(open - function.size());
                add(std::stoi(arg), values, "literal");
            } else if (!alternatives(arg, function + " ternary")) {
                named(arg);
            }
        }
    }

    // The values a fill-in call passes when the word call at pos is its first argument:
    // formatText(word(N), a, b), fillText(word(N), a), fill(x->getWord(N), a) or
    // formatPattern(getWord(N), N, a); else -1.
    int filled(std::size_t pos) const {
        static const std::regex outer(R"(\b(formatText|fillText|fill|formatPattern)\(\s*(\w+(\(\))?(\.|->))*$)");
        std::string before = code_.substr(pos > 80 ? pos - 80 : 0, pos > 80 ? 80 : pos);
        std::smatch m;
        if (!std::regex_search(before, m, outer)) return -1;
        std::size_t open = pos - before.size() + static_cast<std::size_t>(m.position() + m[1].length());
        int values = int(items(enclosed(code_, open)).size()) - 1;
        return m[1] == "formatPattern" ? values - 1 : values;
    }

    // The ids of an expression that picks one of several: "c ? 12 : 13", "c ? table[i] : 14".
    // False when the expression holds no choice.
    bool alternatives(const std::string& expr, const std::string& form) {
        if (expr.find('?') == std::string::npos) return false;
        std::vector<std::string> parts(1);
        std::vector<bool> condition;
        for (std::size_t i = 0; i < expr.size(); ++i) {
            bool scope = expr.compare(i, 2, "::") == 0 || (i > 0 && expr.compare(i - 1, 2, "::") == 0);
            if ((expr[i] == '?' || expr[i] == ':') && !scope) {
                condition.push_back(expr[i] == '?');
                parts.emplace_back();
            } else {
                parts.back() += expr[i];
            }
        }
        condition.push_back(false);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (condition[i]) continue;
            std::string part = trim(parts[i]);
            if (isNumber(part)) add(std::stoi(part), -1, form);
            else named(part);
        }
        return true;
    }

    // A named id: "label", "labels[i]", "row.word", "f.words[i]"; followed to the values
    // the file gives that name.
    void named(const std::string& expr) {
        static const std::regex shape(R"(^(?:([A-Za-z_]\w*)\.)?([A-Za-z_]\w*)\s*(\[.*\])?$)");
        std::smatch m;
        if (!std::regex_match(expr, m, shape)) return;  // computed from content: not ours to check
        const std::string owner = m[1], name = m[2];
        if (!followed_.insert(owner + "." + name).second) return;  // once per file; also ends "x = c ? x : 5"
        if (!owner.empty()) return tableColumn(owner, name);
        if (auto values = initialiser(name)) return addAll(numbers(*values), "array " + name);
        static const std::regex binding(R"(for\s*\([^;:()]*\[([^\]]*)\]\s*:\s*(\w+)\s*\))");
        for (std::sregex_iterator it(code_.begin(), code_.end(), binding), end; it != end; ++it)
            if (int index = indexOf(items((*it)[1]), name); index >= 0) return column((*it)[2], index, name);
        std::smatch f;
        if (find(code_, R"(for\s*\([^;:()\[]*\b{N}\s*:\s*(\w+)\s*\))", name, f)) {
            if (auto values = initialiser(f[1])) addAll(numbers(*values), "range over " + f[1].str());
            return;
        }
        assignments(name);
        parameter(name);
    }

    // `owner.member` where owner walks a table (range-for or an indexed row).
    void tableColumn(const std::string& owner, const std::string& member) {
        std::smatch f;
        if (!find(code_, R"(for\s*\([^;:()]*\b{N}\s*:\s*(\w+)\s*\))", owner, f) &&
            !find(code_, R"(\b{N}\s*=\s*(\w+)\s*\[)", owner, f))
            return;
        std::string table = f[1];
        static const std::regex structHead(R"(\bstruct\s+\w+\s*\{)");
        for (std::sregex_iterator it(code_.begin(), code_.end(), structHead), end; it != end; ++it) {
            std::string body = enclosed(code_, static_cast<std::size_t>(it->position() + it->length() - 1));
            int index = 0, found = -1;
            std::stringstream decls(body);
            for (std::string decl; std::getline(decls, decl, ';');)
                for (const auto& declarator : items(decl)) {
                    if (declarator.empty()) continue;
                    std::smatch d;
                    if (find(declarator, R"(\b{N}\s*(\[[^\]]*\])?\s*(=.*)?$)", member, d) && found < 0) found = index;
                    ++index;
                }
            if (found >= 0) return column(table, found, member);
        }
    }

    // Column index of every row of the table's initialiser.
    void column(const std::string& table, int index, const std::string& name) {
        auto rows = initialiser(table);
        if (!rows || index < 0) return;
        for (const auto& row : items(*rows)) {
            if (row.empty() || row[0] != '{') continue;
            auto cells = items(enclosed(row, 0));
            if (index < int(cells.size())) addAll(numbers(cells[index]), "column " + name + " of " + table);
        }
    }

    // "name = 12", "name = c ? 12 : 13", "name = c ? table[i] : 14" anywhere in the file.
    void assignments(const std::string& name) {
        std::regex assign("\\b" + escaped(name) + R"(\s*=(?!=))");
        for (std::sregex_iterator it(code_.begin(), code_.end(), assign), end; it != end; ++it) {
            std::size_t start = static_cast<std::size_t>(it->position() + it->length());
            std::string expr;
            int depth = 0;
            for (std::size_t i = start; i < code_.size(); ++i) {
                char c = code_[i];
                if (c == '(' || c == '[' || c == '{') ++depth;
                if (c == ')' || c == ']' || c == '}') --depth;
                if (depth < 0 || (depth == 0 && (c == ',' || c == ';'))) break;
                expr += c;
            }
            expr = trim(expr);
            if (isNumber(expr)) {
                if (int id = std::stoi(expr)) add(id, -1, "value of " + name);
            } else {
                alternatives(expr, "value of " + name);
            }
        }
    }

    // A parameter of a function or lambda of this file: the literal ids it is called with.
    void parameter(const std::string& name) {
        std::regex declaration(R"((\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\(\s*int\s+)" + escaped(name) + R"(\s*[,)])");
        for (std::sregex_iterator d(code_.begin(), code_.end(), declaration), end; d != end; ++d) {
            const std::string function = (*d)[1];
            // The word lookups' own parameters: their literal calls are read anyway.
            if (function == "getWord" || function == "formatWord" || function == "word") continue;
            std::regex call("\\b" + escaped(function) + R"(\(\s*(\d+)\s*[,)])");
            for (std::sregex_iterator it(code_.begin(), code_.end(), call); it != end; ++it)
                add(std::stoi((*it)[1]), -1, "argument of " + function);
        }
    }

    // Arrays named k...Words or k...Texts hold word ids by the house's naming, wherever
    // they are read (some are returned rather than passed to a word call).
    void namedTables() {
        static const std::regex table(R"(\b(k\w*(Words|Texts))\s*\[[^\]]*\]\s*=\s*\{)");
        for (std::sregex_iterator it(code_.begin(), code_.end(), table), end; it != end; ++it)
            addAll(numbers(enclosed(code_, static_cast<std::size_t>(it->position() + it->length() - 1))),
                   "array " + (*it)[1].str());
    }

    // The initialiser of the array "name[...] = {...}", in this file or else in the others.
    std::optional<std::string> initialiser(const std::string& name) const {
        for (const Arrays* arrays : {&arrays_, &others_}) {
            auto it = arrays->find(name);
            if (it != arrays->end()) return it->second;
        }
        return std::nullopt;
    }

    static int indexOf(const std::vector<std::string>& list, const std::string& name) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == name) return int(i);
        return -1;
    }

    std::string code_;
    Arrays arrays_;
    const Arrays& others_;
    std::string file_;
    std::set<std::string> followed_;
    std::vector<WordUse> uses_;
};

bool isSource(const fs::path& p) {
    return (p.extension() == ".cpp" || p.extension() == ".h") && p.parent_path().filename() != "tests";
}

}  // namespace

std::vector<WordUse> scanWordUses(const std::string& text, const std::string& file, const std::string& others) {
    return FileScan(text, file, arraysIn(codeOnly(others))).run();
}

std::vector<WordUse> scanSourceFolder(const fs::path& folder) {
    std::vector<std::pair<fs::path, std::string>> files;
    std::string all;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (isSource(entry.path())) {
            files.emplace_back(entry.path(), readFile(entry.path()));
            all += files.back().second + "\n";
        }
    const Arrays arrays = arraysIn(codeOnly(all));
    std::vector<WordUse> uses;
    for (const auto& [path, text] : files) {
        auto found = FileScan(text, path.filename().string(), arrays).run();
        uses.insert(uses.end(), found.begin(), found.end());
    }
    return uses;
}

std::vector<WordUse> scanContentWordIds(const fs::path& folder) {
    // Which attributes hold word ids when the element's flag is 1; list attributes hold
    // "/"-lists whose all-digit items of 10000 and above are ids.
    struct Rule {
        const char* flag;
        std::vector<const char*> attributes;
        bool list;
    };
    static const Rule kRules[] = {
        {"localName", {"name", "type"}, false},
        {"localDesc", {"about", "type"}, false},
        {"localParam", {"possiblecyl", "possiblefuel", "possibleinduction", "possiblegears", "possibleaddons"}, true},
    };
    static const std::regex element(R"(<\w+\s([^>]*)>)"), attribute(R"re((\w+)="([^"]*)")re");
    std::vector<WordUse> uses;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Reviews are localised from their own supplement file, not the language file.
        if (entry.path().extension() != ".xml" || entry.path().filename() == "Reviews.xml") continue;
        const std::string text = readFile(entry.path()), file = entry.path().filename().string();
        for (std::sregex_iterator e(text.begin(), text.end(), element), end; e != end; ++e) {
            const std::string attrs = (*e)[1];
            std::map<std::string, std::string> values;
            for (std::sregex_iterator a(attrs.begin(), attrs.end(), attribute); a != end; ++a)
                values[(*a)[1]] = (*a)[2];
            for (const Rule& rule : kRules) {
                if (values[rule.flag] != "1") continue;
                for (const char* name : rule.attributes) {
                    std::stringstream list(values[name]);
                    for (std::string item; std::getline(list, item, rule.list ? '/' : '\0');)
                        if (isNumber(item) && (!rule.list || std::stol(item) >= 10000))
                            uses.push_back({std::stoi(item), -1, file + " (" + rule.flag + " " + name + ")"});
                }
            }
        }
    }
    return uses;
}
