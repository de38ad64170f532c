#pragma once

#include <string>
#include <vector>

// The sheet keys of every die kind's name without its colour mark-up and of its description, one per kind
// in kind order (the coloured names are `PerKind("Localization.diceName_")`).
const std::vector<std::string>& DiePlainNameKeys();
const std::vector<std::string>& DieDescriptionKeys();
