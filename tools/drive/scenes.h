#pragma once

#include "engine/layer.h"

#include <map>
#include <string>

namespace drive {

// Every scene and popup class of the app by name, with what makes a scene of it alone.
using SceneClasses = std::map<std::string, engine::Handle<engine::Scene> (*)()>;
const SceneClasses& sceneClasses();

} // namespace drive
