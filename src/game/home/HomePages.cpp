/*
 * Switches pages on events: starting a level hides both, and going to the level selection shows
 * the list.
 */
#include "game/home/HomePages.h"

#include "core/events/EventDispatcherExtension.h"

REGISTER_COMPONENT(HomePages);

void HomePages::Awake() {
  using EventDispatcherExtension::RegisterListener;
  RegisterListener(this, EventID::START_LEVEL, [this] { Show(nullptr); });
  RegisterListener(this, EventID::GO_SELECT_LEVEL, [this] { Show(levelPage); });
}

void HomePages::Show(const Node* page) {
  // A null `page` matches neither node, which is how both get hidden.
  homePage->SetActive(page == homePage.Pointer());
  levelPage->SetActive(page == levelPage.Pointer());
}
