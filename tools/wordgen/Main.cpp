// Writes the language file from the word catalogue:
//   wordgen <words.tsv> <English.xml>
#include <fstream>
#include <iostream>
#include <sstream>

#include "WordCatalogue.h"

// Exits with 2 on a wrong argument count and 1 when the catalogue cannot be read or parsed.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: wordgen <words.tsv> <English.xml>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    WordCatalogue catalogue;
    std::string error;
    if (!in || !parseCatalogue(text.str(), catalogue, error)) {
        std::cerr << argv[1] << ": " << (error.empty() ? "cannot read" : error) << "\n";
        return 1;
    }
    // Opened only after parsing succeeded, since opening empties the file: a bad catalogue leaves
    // the old language file alone.
    std::ofstream(argv[2], std::ios::binary) << generateLocalization(catalogue);
    return 0;
}
