#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// A type's name as written in the source, without its namespaces ("MovingDice", "Image"), for messages.
std::string TypeName(const std::type_info& type);

}  // namespace engine
