/*
 * Turns a designed body into lines of text and back, and keeps those texts as ".car" files in one
 * folder. Writer and reader share no field names, only the order of lines, so a change to one
 * needs the same change in the other. Saving and deleting both pass the file name through
 * bodyFilePath, whose empty result means the name was refused. No state is kept between calls.
 */
#include "screens/bodydesign/BodyFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "os/Portability.h"

namespace body {

namespace fs = std::filesystem;

namespace {

// Adds 11 lines: the "-1", mesh, materials, three of position, four of orientation and the poses.
// readPart takes only the last ten, so its callers must first skip the "-1".
void partLines(std::vector<std::string>& lines, const BodyPart& p) {
    lines.push_back("-1");
    lines.push_back(p.mesh);
    lines.push_back(p.materials);
    for (float v : p.position) lines.push_back(streamNumber(v));
    for (float v : p.orientation) lines.push_back(streamNumber(v));
    lines.push_back(p.poses);
}

// The unsigned parameter matters: a plain char may be negative for UTF-8 bytes, which would fail
// the 128 test and is not a valid argument for std::isalnum. Dots, slashes and underscores are
// refused.
bool nameCharacterAllowed(unsigned char c) {
    // Letters of any script (UTF-8 bytes above 127), digits, blanks and hyphens.
    return c >= 128 || std::isalnum(c) || c == ' ' || c == '-';
}

bool allowedName(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return nameCharacterAllowed(c); });
}

// Lines of a text, "\r\n", "\n" and "\r" ends stripped.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(line);
            line.clear();
            // A "\r\n" pair counts as one end. Otherwise an empty line would follow each field and
            // shift all later ones.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    // Empty lines inside the text are kept, since an empty field still holds its place; only a
    // final line end adds nothing, so "a\n" and "a" both give one line.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::string();
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

std::string savedBodyText(const SavedBody& b) {
    std::vector<std::string> lines = {"REV 1", b.vehicleType, b.body.mesh, streamNumber(b.length), streamNumber(b.width),
                                      streamNumber(b.height)};
    partLines(lines, b.body);
    for (const SavedBody::Piece& piece : b.pieces) {
        if (!piece.decal) {
            lines.push_back("NEWACCESSORY");
            partLines(lines, piece.part);
            continue;
        }
        const BodyDecal& d = piece.decalRecord;
        lines.insert(lines.end(), {"NEWDECAL", "-1", "DECAL", d.material});
        for (float v : d.position) lines.push_back(streamNumber(v));
        lines.push_back(std::to_string(axisCode(d.axis)));
        lines.push_back(streamNumber(d.angle));
        lines.push_back(streamNumber(d.width));
        lines.push_back(streamNumber(d.height));
    }
    lines.push_back("AERO");
    lines.push_back(streamNumber(b.drag));
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text;
}

ReadBodyResult readBodyText(const std::string& text, SavedBody& out) {
    const std::vector<std::string> lines = linesOf(text);
    if (lines.empty() || lines[0] != "REV 1") return ReadBodyResult::NotABodyFile;
    // Cleared only once the first line has matched: on NotABodyFile the caller's old contents
    // stay.
    out = SavedBody();
    std::size_t at = 1;
    bool usable = true;
    // Marks the file as unusable but lets reading go on; the verdict falls at the end. Exactly 1e6
    // still passes.
    auto usableNumber = [&](float v) {
        if (!std::isfinite(v) || std::fabs(v) > kLargestBodyNumber) usable = false;
        return v;
    };
    // Past the end this gives empty strings and the cursor stays put, so a file cut short cannot
    // index outside the lines.
    auto next = [&]() -> std::string { return at < lines.size() ? lines[at++] : std::string(); };
    auto number = [&] { return usableNumber(leadingNumber(next())); };
    auto readPart = [&](BodyPart& p) {
        p.mesh = next();
        p.materials = next();
        for (float& v : p.position) v = number();
        for (float& v : p.orientation) v = number();
        p.poses = next();
        // The weights are kept as text; they are parsed here only to check their range.
        for (const auto& pose : parsePoseWeights(p.poses)) usableNumber(pose.second);
    };
    out.vehicleType = next();
    next();  // the body mesh, named again with its part record
    out.length = number();
    out.width = number();
    out.height = number();
    next();  // -1
    readPart(out.body);
    // Each round takes at least one line, so the loop ends on any input.
    while (at < lines.size()) {
        const std::string line = next();
        if (line == "NEWACCESSORY") {
            next();
            SavedBody::Piece piece;
            readPart(piece.part);
            out.pieces.push_back(piece);
        } else if (line == "NEWDECAL") {
            next();
            if (next() != "DECAL") continue;
            SavedBody::Piece piece;
            piece.decal = true;
            BodyDecal& d = piece.decalRecord;
            d.material = next();
            for (float& v : d.position) v = number();
            d.axis = axisOfCodeText(next());
            d.angle = number();
            d.width = number();
            d.height = number();
            out.pieces.push_back(piece);
        } else if (line == "AERO") {
            out.drag = number();
        }
    }
    // A body is shown and stored only with numbers the designer can work with.
    if (!usable) {
        out = SavedBody();
        return ReadBodyResult::BadNumber;
    }
    return ReadBodyResult::Read;
}

ReadBodyResult readBodyFile(const std::string& path, SavedBody& out) { return readBodyText(readText(path), out); }

// The first line is not checked against "REV 1", and a file that cannot be read gives no lines, so
// test the size before indexing.
std::vector<std::string> bodyFileHead(const std::string& path) {
    std::vector<std::string> lines = linesOf(readText(path));
    if (lines.size() > 3) lines.resize(3);
    return lines;
}

std::string savedBodyFileName(const std::string& vehicleType, const std::string& name) {
    // A body may be kept without a name of its own: it is then the type's "Type_.car".
    if (!allowedName(vehicleType) || !(name.empty() || allowedName(name))) return std::string();
    // Neither half can hold an underscore, so the one added here always marks where the type ends:
    // "Pickup" and "Old-1" give "Pickup_Old-1.car".
    return vehicleType + "_" + name + ".car";
}

std::string bodyFilePath(const std::string& folder, const std::string& fileName) {
    const fs::path name = fs::u8path(fileName);
    // The extension is compared with its case, so "A.CAR" is refused, as is a bare ".car", which
    // counts as a name without an extension.
    if (fileName.empty() || name.has_parent_path() || name.filename() != name || fileName == "." ||
        fileName == ".." || name.extension() != ".car")
        return std::string();
    return (fs::u8path(folder) / name).u8string();
}

SaveBodyResult saveBodyFile(const std::string& folder, const std::string& name, const SavedBody& body) {
    const std::string path = bodyFilePath(folder, savedBodyFileName(body.vehicleType, name));
    if (path.empty()) return SaveBodyResult::BadName;
    if (os::fileExists(path)) return SaveBodyResult::Exists;
    os::createFolders(folder);
    // Written beside and then moved, so a failed write leaves no half file behind.
    const std::string partial = path + ".saving";
    {
        std::ofstream out(partial, std::ios::binary);
        out << savedBodyText(body);
        // Closing flushes what is still buffered, so a full disk may show only now; the stream
        // must be tested after it, not before.
        out.close();
        if (!out) {
            std::remove(partial.c_str());
            return SaveBodyResult::NotWritten;
        }
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        std::remove(partial.c_str());
        return SaveBodyResult::NotWritten;
    }
    return SaveBodyResult::Saved;
}

std::optional<std::vector<std::string>> listBodyFiles(const std::string& folder) {
    std::error_code ec;
    fs::directory_iterator it(fs::u8path(folder), ec);
    if (ec) return std::nullopt;
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : it) {
        // A "X.car.saving" left by an interrupted save has another extension and is not listed.
        if (!entry.is_regular_file(ec) || entry.path().extension() != ".car") continue;
        names.push_back(entry.path().filename().u8string());
    }
    // Directory order is unspecified; sorting by bytes makes it stable, with "Z" before "a".
    std::sort(names.begin(), names.end());
    return names;
}

bool deleteBodyFile(const std::string& folder, const std::string& fileName) {
    const std::string path = bodyFilePath(folder, fileName);
    std::error_code ec;
    // A directory named "x.car" passes the name check and is stopped here.
    if (path.empty() || !fs::is_regular_file(fs::u8path(path), ec)) return false;
    return fs::remove(fs::u8path(path), ec);
}

// Narrower than allowedName, which also accepts non-ASCII letters such as "é".
bool isBodyNameChar(char32_t c) {
    return c == U' ' || c == U'-' || (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

}  // namespace body
