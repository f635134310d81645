/*
 * Answers queries about the scene's colliders and reports their contacts to components. Step
 * collects the contacts of solids from the simulation, adds the overlaps of triggers, and compares
 * the result with the previous step's to find what began and what ended. Contacts are kept as
 * pairs of ids rather than pointers, so that a collider that has gone can be noticed.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/Simulation.h"

namespace Physics2D {
namespace {

bool IsOnLayers(const Collider2D& collider, uint32_t mask) {
  const unsigned layer = collider.node()->layer;
  // Layer 3 matches a mask of 8. The bound comes first because shifting a 32-bit value by 32 or
  // more is undefined.
  return layer < 32 && (mask >> layer & 1);
}

// The parts of one body, or of one node, never meet each other.
const Node* WholeOf(const Collider2D& collider) {
  const Rigidbody2D* body = collider.node()->GetInParent<Rigidbody2D>();
  return body ? body->node() : collider.node();
}

// Compares each collider with those before it, so four colliders make six pairs and none comes up
// twice. Pairs of solids are skipped here, and each outline is computed just once.
void AddTriggerOverlaps(const Colliders& colliders, Contacts& contacts) {
  struct Placed {
    ColliderId id;
    const Collider2D* collider;
    Outline outline;
  };
  std::vector<Placed> earlier;
  for (const auto& [id, collider] : colliders) {
    const Outline outline = collider->WorldOutline();
    for (const Placed& other : earlier) {
      if ((collider->isTrigger || other.collider->isTrigger) && outline.Overlaps(other.outline) &&
          WholeOf(*collider) != WholeOf(*other.collider)) {
        contacts.emplace(other.id, id);
      }
    }
    earlier.push_back({id, collider, outline});
  }
}

// Which of a component's handlers hears of a contact.
using Handler = void (Component::*)(Collider2D*);

void Tell(const Node& node, Collider2D* other, Handler handler) {
  // The count is taken beforehand, so components that a handler adds do not hear of this contact.
  for (size_t i = 0, count = node.Components().size(); i < count; ++i) {
    Component& component = *node.Components()[i];
    if (!component.Enabled()) continue;
    Debug::Guarded([&] { (component.*handler)(other); });
  }
}

// Looked up anew for each contact, because a handler called for an earlier one may have disabled
// or doomed the collider.
Collider2D* IfStillThere(ColliderId id) {
  const Colliders& colliders = PhysicsScene::Current().colliders;
  const auto found = colliders.find(id);
  if (found == colliders.end()) return nullptr;
  return found->second->node()->IsDoomed() ? nullptr : found->second;
}

// Both sides hear of it, even if the first hides itself or the other.
void Report(Collider2D* first, Collider2D* second, Handler trigger, Handler collision) {
  if (!first || !second) return;
  const Handler handler = first->isTrigger || second->isTrigger ? trigger : collision;
  // Step passes no collision handler for contacts that end, so only those with a trigger report
  // their end.
  if (!handler) return;
  Tell(*first->node(), second, handler);
  Tell(*second->node(), first, handler);
}

}  // namespace

RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
  const Vec2 ray = Normalized(direction) * distance;
  RaycastHit2D nearest;
  for (const auto& [id, collider] : PhysicsScene::Current().colliders) {
    if (!IsOnLayers(*collider, layerMask)) continue;
    const std::optional<float> share = collider->WorldOutline().Cast(origin, origin + ray);
    if (share && (!nearest || *share * distance < nearest.distance)) {
      nearest = {collider, origin + ray * *share, *share * distance};
    }
  }
  return nearest;
}

// Returns the first match in the table's order, not the nearest, and triggers count as well. A
// radius of 0 finds nothing, since an empty outline overlaps nothing.
Collider2D* OverlapCircle(Vec2 centre, float radius, uint32_t layerMask) {
  const Outline circle{.centre = centre, .halfSize = Vec2(radius), .isCircle = true};
  for (const auto& [id, collider] : PhysicsScene::Current().colliders) {
    if (IsOnLayers(*collider, layerMask) && circle.Overlaps(collider->WorldOutline()))
      return collider;
  }
  return nullptr;
}

void Step() {
  PhysicsScene& scene = PhysicsScene::Current();
  // Without a simulation there are no contacts between solids, but triggers still work.
  Contacts contacts = scene.simulation ? scene.simulation->Step(scene.colliders) : Contacts();
  AddTriggerOverlaps(scene.colliders, contacts);
  // The new contacts are stored before any handler runs, and both loops go over local copies, so
  // handlers may change the scene without disturbing them.
  const Contacts before = std::exchange(scene.contacts, contacts);
  for (const auto& pair : contacts) {
    if (before.contains(pair)) continue;
    Report(IfStillThere(pair.first), IfStillThere(pair.second), &Component::OnTriggerEnter2D,
           &Component::OnCollisionEnter2D);
  }
  // A contact that ends because a side has gone is not reported: only a parting is.
  for (const auto& pair : before) {
    if (contacts.contains(pair)) continue;
    Report(IfStillThere(pair.first), IfStillThere(pair.second), &Component::OnTriggerExit2D,
           nullptr);
  }
}

void Interpolate(float share) {
  if (const auto& simulation = PhysicsScene::Current().simulation) simulation->Interpolate(share);
}

}  // namespace Physics2D
