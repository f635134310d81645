#pragma once

#include <string>
#include <string_view>

// How the native side answers: calls `method` with `text` on the components of the node of that
// name. A receiver lists the method, which takes a std::string, under SCENE_METHODS. A message that
// nobody receives gives a warning. Main thread only.
void SendNativeMessage(std::string_view objectName, std::string_view method,
                       const std::string& text);
