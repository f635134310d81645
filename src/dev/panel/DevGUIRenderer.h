#pragma once

#include "dev/panel/IDevGUI.h"

// Holds the developer panel's tree, and draws the panel that is shown.
namespace Wendrel::Develope::DevGUIRenderer {

// Builds the tree from every DevelopeButtonRegister, and shows its root.
void Init();
void OnGUI();

// Null before Init. A new root is shown at once, since the old tree goes with its root.
IDevGUIContainer* root();
void SetRoot(std::shared_ptr<IDevGUIContainer> container);
IDevGUIContainer* CurrentContainer();
// A panel of the tree. Null is ignored.
void SetPannel(IDevGUIContainer* container);

bool IsOpen();
void ToggleVisible(bool visible);

bool IsLandscape();
// 640 by 1138, turned with the screen.
Vec2 ReferenceSize();
// Stretches the reference size over the screen, and undoes that.
void SetMatrix();
void BackMatrix();

}  // namespace Wendrel::Develope::DevGUIRenderer
