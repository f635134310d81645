#pragma once

#include "dev/gui/GUI.h"

namespace Wendrel::Develope {

struct DevDrawStyle {
  // Made on first use.
  static const DevDrawStyle& Get();

  DevDrawStyle();

  GuiStyle buttonStyle;  // For custom items; the standard buttons use the default skin.
  GuiStyle labelStyle;
  GuiStyle labelBackgroundStyle;
};

}  // namespace Wendrel::Develope
