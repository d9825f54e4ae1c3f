#pragma once
// Formatting a localised pattern ("{0} of {1}") with positional values. Patterns come
// from language files that players and modders edit, so a malformed one never throws:
// it is logged once per call and shown as its plain text.
#include <string>

#include <fmt/args.h>
#include <fmt/format.h>

#include "base/Log.h"

// The money word ("${0}"): every amount of money the game shows goes through it.
constexpr int kMoneyWord = 114;

namespace wordformat {

// How often "{index}" stands in pattern, and how often as "${index}".
inline std::pair<int, int> placeholderUses(const std::string& pattern, int index) {
    const std::string tag = "{" + std::to_string(index) + "}";
    std::pair<int, int> uses{0, 0};
    for (size_t at = pattern.find(tag); at != std::string::npos; at = pattern.find(tag, at + 1)) {
        ++uses.first;
        if (at > 0 && pattern[at - 1] == '$') ++uses.second;
    }
    return uses;
}

// A negative amount in a money place ("${1}") reads "-$19,873": the sign moves before the
// currency. Only a value used nowhere else in the pattern is moved.
template <typename Arg>
void pushMovingSign(std::string& pattern, fmt::dynamic_format_arg_store<fmt::format_context>& store, int index,
                    const Arg& arg) {
    if constexpr (std::is_arithmetic_v<Arg> || std::is_convertible_v<Arg, std::string>) {
        std::string text = fmt::format("{}", arg);
        const auto uses = placeholderUses(pattern, index);
        if (!text.empty() && text[0] == '-' && uses.first > 0 && uses.first == uses.second) {
            const std::string tag = "${" + std::to_string(index) + "}";
            for (size_t at = pattern.find(tag); at != std::string::npos; at = pattern.find(tag, at + 2))
                pattern.replace(at, tag.size(), "-" + tag);
            store.push_back(text.substr(1));
            return;
        }
    }
    store.push_back(arg);
}

}  // namespace wordformat

// Formats pattern (the text of word id) with args; a bad pattern yields the pattern.
// Negative amounts in money places ("${0}") read "-$19,873".
template <typename... Args>
std::string formatPattern(const std::string& pattern, int id, const Args&... args) {
    try {
        if constexpr (sizeof...(Args) > 0) {
            if (pattern.find("${") != std::string::npos) {
                std::string moved = pattern;
                fmt::dynamic_format_arg_store<fmt::format_context> store;
                int index = 0;
                (wordformat::pushMovingSign(moved, store, index++, args), ...);
                return fmt::vformat(moved, store);
            }
        }
        return fmt::format(fmt::runtime(pattern), args...);
    } catch (const fmt::format_error& e) {
        logMessage("Bad word pattern, id: " + std::to_string(id) + " (" + e.what() + "): " + pattern);
        return pattern;
    }
}

// The money word's pattern filled with an amount's text ("-19,873" reads "-$19,873").
inline std::string formatMoney(const std::string& pattern, const std::string& amount) {
    return formatPattern(pattern, kMoneyWord, amount);
}
