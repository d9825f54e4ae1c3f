#pragma once
// An engine's layout and cylinders in one short text ("V-8", "Inline-6"). The shipped
// layout names already end in the dash ("V-", "Flat-"), so it is added only where a
// name lacks it: a mod's "Inline" reads "Inline-6", ours never "V--8".
#include <string>

std::string layoutWithCylinders(const std::string& layout, const std::string& cylinders);
