/*
 * Each builder makes an ordinary icon or label through the UI builders, adds one behaviour to that
 * same object and returns the behaviour, so the caller can reach both. Settings are assigned after
 * the component is added, and where CheckSettings is called it comes last, since it has to see the
 * final values.
 */
#include "Scenes/FrontEffects.h"

#include "Scenes/SceneKit.h"
#include "Scripts/Help/FPSDisplay3D.h"
#include "Scripts/Help/Loading.h"
#include "Scripts/MoveBackground.h"
#include "Scripts/Waypoint.h"
#include "engine/core/SceneObject.h"

using namespace engine;
using namespace engine::ui;

MoveBackground& AddScrollingBackground(UiParent parent, std::string name, const Box& box, std::string sprite,
                                       Color color, float speed) {
  Image& picture = AddIcon(parent, std::move(name), box, std::move(sprite), color);
  MoveBackground& scrolling = picture.gameObject().AddComponent<MoveBackground>();
  scrolling.speed = speed;
  return scrolling;
}

FPSDisplay3D& AddFpsReadout(UiParent parent, std::string name, const Box& box, const TextStyle& style,
                            float interval) {
  Text& label = AddValueLabel(parent, std::move(name), box, "0", style);
  FPSDisplay3D& readout = label.gameObject().AddComponent<FPSDisplay3D>();
  readout.interval = interval;
  readout.fpsString = label;
  // Stays after the two assignments: run earlier, it would judge the component's defaults instead
  // of this interval and label.
  readout.CheckSettings();
  return readout;
}

Loading& AddLoadingLabel(UiParent parent, std::string name, const Box& box, std::string key,
                         const TextStyle& style) {
  Text& label = AddTranslatedLabel(parent, std::move(name), box, std::move(key), style);
  return label.gameObject().AddComponent<Loading>();
}

Waypoint& AddWaypoint(UiParent parent, std::string name, const Box& box, std::vector<std::string> sprites,
                      Color color) {
  // The icon starts without a sprite because the picture comes from the list handed to the
  // waypoint below.
  Image& picture = AddIcon(parent, std::move(name), box, "", color);
  Waypoint& waypoint = picture.gameObject().AddComponent<Waypoint>();
  waypoint.waypoints = std::move(sprites);
  waypoint.CheckSettings();
  return waypoint;
}
