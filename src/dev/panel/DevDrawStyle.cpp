/*
 * Derives the panel's styles from the default skin and changes a few fields; Get shares one
 * instance, so the background bitmap is not rebuilt for every item drawn.
 */
#include "dev/panel/DevDrawStyle.h"

#include "dev/panel/DevUtility.h"
#include "engine/base/RunState.h"

namespace Wendrel::Develope {

const DevDrawStyle& DevDrawStyle::Get() { return RunState<DevDrawStyle>(); }

DevDrawStyle::DevDrawStyle()
    : buttonStyle(GUI::DefaultSkin().button),
      labelStyle(GUI::DefaultSkin().label),
      labelBackgroundStyle(GUI::DefaultSkin().box) {
  buttonStyle.fontSize = labelStyle.fontSize = 15;
  labelStyle.alignment = Vec2(.5f);
  labelBackgroundStyle.background = DevUtility::CreateTexture(2, 2, {0, 0, .4f, .5f});
}

}  // namespace Wendrel::Develope
