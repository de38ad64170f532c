/*
 * Start takes the clock reading that each Update subtracts, so the logged age counts from this
 * component's own start.
 */
#include "Test/SceneTimeLogger.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

std::string SceneTimeLogger::Line(float seconds) {
  // to_chars writes no terminating zero, so the text is cut at the returned end.
  char digits[32];
  // The shortest text that reads back as the same float.
  const auto end = std::to_chars(digits, digits + sizeof digits, seconds).ptr;
  return "С момента загрузки сцены прошло: " + std::string(digits, end) + " сек";
}

void SceneTimeLogger::Start() {
  startTime = engine::Time::time();
}

void SceneTimeLogger::Update() {
  engine::Log::Info(Line(engine::Time::time() - startTime));
}
