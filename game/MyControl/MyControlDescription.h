#pragma once

#include <string_view>

// The embedded JSON description that MyControl builds its asset from.
std::string_view MyControlDescription();
