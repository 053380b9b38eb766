#pragma once

#include "engine/layer.h"

#include <map>
#include <string>

namespace drive {

// Every scene and popup class of the app by name, with what makes a scene of it alone.
using SceneClasses = std::map<std::string, engine::Handle<engine::Scene> (*)()>;
const SceneClasses& sceneClasses();

// Starts a flow of that layer to which no button leads: "news", "other-apps" or "rating" of the home menu, or
// "data-chain" of the start-up scene. False when the layer has no such flow.
bool startFlow(engine::Node* layer, const std::string& name);

} // namespace drive
