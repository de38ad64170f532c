/*
 * Keeps the platform's state in plain fields, so setters change later answers without touching a
 * real window or browser.
 */
#include "engine/platform/HeadlessPlatform.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform() : resolutions_{{1920, 1080, 60}, {1280, 720, 60}} {}

bool HeadlessPlatform::OpenURL(const std::string& url) {
  // Recorded even when the answer is set to failure.
  openedUrls_.push_back(url);
  return openUrlSucceeds_;
}

void HeadlessPlatform::SetResolution(int width, int height, bool fullScreen) {
  window_ = {width, height, window_.refreshRate};
  fullScreen_ = fullScreen;
}

void HeadlessPlatform::SetDisplay(Resolution current, std::vector<Resolution> offered) {
  display_ = current;
  resolutions_ = std::move(offered);
}

}  // namespace engine
