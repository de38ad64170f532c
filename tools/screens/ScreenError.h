#pragma once

#include <stdexcept>
#include <string>

// A screen that could not be brought up: what was missing or never came.
class ScreenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
