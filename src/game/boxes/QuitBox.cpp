/*
 * Shows the quit popup and connects its buttons in Start: yes quits the application, no just
 * closes the box.
 */
#include "game/boxes/QuitBox.h"

#include "engine/host/Application.h"
#include "ui/windows/PathTemplates.h"

REGISTER_COMPONENT(QuitBox);

QuitBox* QuitBox::Setup() { return ShowInstance<QuitBox>(PathTemplates::QUIT_BOX); }

void QuitBox::Start() {
  yesBtn->onClick.AddListener(this, [this] { YesHandle(); });
  noBtn->onClick.AddListener(this, [this] { NoHandle(); });
}

void QuitBox::YesHandle() { Application::Quit(); }
