#pragma once

#include "TwinScene.h"

#include <QByteArray>

// The scene as the page's twin (web/twin.js) takes it: JSON with the same fields and names as the structs.
namespace TwinSceneJson {

QByteArray Encode(const TwinScene& scene);

} // namespace TwinSceneJson
