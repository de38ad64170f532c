# halvane_engine_module(<name> [DEPS targets...])
# Builds every .cpp of the calling folder (recursively) into the static library engine_<name>.
# The include root is the repository, so headers are included as "engine/<module>/File.h".
function(halvane_engine_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(engine_${name} STATIC ${sources})
  target_include_directories(engine_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(engine_${name} PUBLIC ${ARG_DEPS})
  # Backends are not part of "engine": the game never sees them, the app and the tests pick one.
  if(NOT CMAKE_CURRENT_SOURCE_DIR MATCHES "/engine/backend/")
    set_property(GLOBAL APPEND PROPERTY HALVANE_ENGINE_MODULES engine_${name})
  endif()
endfunction()

# halvane_test(<name> DIR <folder> DEPS targets...)
# One GoogleTest executable from every .cpp in <folder>, registered with CTest test by test.
function(halvane_test name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "HALVANE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
