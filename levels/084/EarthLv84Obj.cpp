#include "core/events/EventDispatcherExtension.h"
#include "engine/physics/Collider2D.h"
#include "levels/084/Explosive.h"
#include "levels/084/Tag.h"

// The Earth, which one meteor is enough to destroy.
class EarthLv84Obj : public Explosive {
  void OnTriggerEnter2D(Collider2D* other) override {
    if (other->node()->tag != Tag::METEORITE) return;
    EventDispatcherExtension::PostEvent(this, EventID::METEORITE_COLLISION_EARTH);
    Attacked();
  }
};
REGISTER_COMPONENT(EarthLv84Obj);
