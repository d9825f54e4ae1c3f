// City id lists: parsed strictly, written back in one normal form.
#include "data/world/CityLists.h"

// Blank pieces are skipped and leading zeros dropped, so " 3,, 07" gives 3 and 7, while "1 2" is
// refused for its inner space. Empty text is a valid, empty list.
std::optional<std::vector<int>> parseCityList(const std::string& text) {
    std::vector<int> ids;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t comma = text.find(',', at);
        if (comma == std::string::npos) comma = text.size();
        std::size_t first = text.find_first_not_of(' ', at);
        std::size_t last = comma;
        while (last > at && text[last - 1] == ' ') --last;
        // In a blank piece, first may already point into a later piece, hence the comparison with
        // last.
        if (first != std::string::npos && first < last) {
            long long id = 0;
            for (std::size_t i = first; i < last; ++i) {
                char c = text[i];
                if (c < '0' || c > '9') return std::nullopt;
                id = id * 10 + (c - '0');
                // Tested after every digit, so id can't overflow however long the number.
                if (id > 2147483647LL) return std::nullopt;
            }
            ids.push_back(static_cast<int>(id));
        }
        at = comma + 1;
    }
    return ids;
}

std::string joinCityList(const std::vector<int>& ids) {
    std::string out;
    for (int id : ids) {
        if (!out.empty()) out += ',';
        out += std::to_string(id);
    }
    return out;
}
