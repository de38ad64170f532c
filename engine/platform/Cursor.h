#pragma once

namespace engine {

// The system's mouse pointer of the current world's platform.
class Cursor {
 public:
  static bool visible();
  static void SetVisible(bool visible);
};

}  // namespace engine
