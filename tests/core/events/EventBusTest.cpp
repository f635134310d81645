/*
 * Checks two event systems: listeners keyed by EventID, reached through PostEvent, and listeners
 * keyed by name, reached through SendEvent. Listeners append marks to one string, so its final
 * text shows who was called and in which order. The two differ in how they treat exceptions and
 * changes made during a delivery, and the tests pin down both behaviours.
 */
#include "core/events/EventCenter.h"
#include "core/events/EventDispatcherExtension.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace EventDispatcherExtension;
using namespace W_SDK;
using enum EventID;

struct EventBusTest : EngineTest {
  std::function<void()> Note(char mark) {
    return [this, mark] { notes += mark; };
  }
  Object owner, other;
  std::string notes;
};

TEST_F(EventBusTest, ChangesDuringAPostCountFromTheNext) {
  RegisterListener(&owner, HINT_CHANGE, [&](const std::any& param) {
    notes += std::any_cast<char>(param);
    RemoveListener(&owner, HINT_CHANGE);
    RemoveListener(&other, HINT_CHANGE);
    RegisterListener(&owner, HINT_CHANGE, Note('n'));
  });
  RegisterListener(&other, HINT_CHANGE, Note('1'));
  RegisterListener(&other, HINT_CHANGE, Note('2'));
  // This post still calls both of the other owner's listeners, giving "p12", although the first
  // listener has just removed one of them. The next post finds '1' and the new 'n', so a removal
  // takes one entry and not all of an owner's.
  PostEvent(nullptr, HINT_CHANGE, 'p');
  PostEvent(nullptr, HINT_CHANGE);
  EXPECT_EQ(notes, "p121n");
}

TEST_F(EventBusTest, AListenerEndsWithItsOwnerAndTheLogSaysWhatIsMissing) {
  auto gone = std::make_unique<Object>();
  RegisterListener(gone.get(), GO_SETTING, Note('x'));
  gone.reset();
  PostEvent(nullptr, GO_SETTING);
  EXPECT_TRUE(Logged("PostEvent GO_SETTINGbut no listener remain, Remove this key"));
  // The first post found a dead listener and dropped the key, so this one finds no key and logs a
  // different line.
  PostEvent(nullptr, GO_SETTING);
  EXPECT_TRUE(Logged("No listeners for this event : GO_SETTING"));
  RemoveListener(&owner, START_LEVEL);
  EXPECT_TRUE(Logged("RemoveListener, not found key : START_LEVEL"));
  EXPECT_EQ(notes, "");
}

TEST_F(EventBusTest, AnExceptionReachesThePosterButNotTheSender) {
  const auto fail = [] { throw std::runtime_error("boom"); };
  RegisterListener(&owner, START_LEVEL, fail);
  RegisterListener(&owner, START_LEVEL, Note('x'));
  EXPECT_THROW(PostEvent(&owner, START_LEVEL), std::runtime_error);

  EventCenter::AddEvent(&owner, "name", fail);
  EventCenter::AddEvent(&owner, "name", Note('x'));
  // The exception is logged instead of passed on, but it still ends the delivery: the second
  // listener stays silent.
  EventCenter::SendEvent("name");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("boom"));
  EXPECT_EQ(notes, "");
}

TEST_F(EventBusTest, ANameAndItsTextShareAListThatSetEventReplaces) {
  EventCenter::AddEvent(&owner, EventCenterName::RewardClose, Note('a'));
  EventCenter::AddEvent(&owner, "RewardClose", Note('b'));
  EventCenter::SendEvent("RewardClose");
  EventCenter::SetEvent(&other, "RewardClose",
                        [&](const std::any& args) { notes += std::any_cast<char>(args); });
  EventCenter::SendEvent(EventCenterName::RewardClose, 's');
  EXPECT_EQ(notes, "abs");
}

void Unbound() { ADD_FAILURE(); }

TEST_F(EventBusTest, ASendPassesOverStaleEntriesAndReachesAddedOnes) {
  EventCenter::AddEvent(nullptr, "name", Note('x'));
  // A free function belongs to no object, and its entry is passed over even though the owner is
  // alive.
  EventCenter::AddEvent(&other, "name", Unbound);
  EventCenter::AddEvent(&owner, "name", [&] {
    // This also drops the last entry before its turn, while the newly added 'n' is still reached
    // in the same send. Each send thus adds "on".
    EventCenter::RemoveEvent(&owner);
    EventCenter::AddEvent(&other, "name", Note('n'));
  });
  EventCenter::AddEvent(&other, "name", Note('o'));
  EventCenter::AddEvent(&owner, "name", Note('x'));
  EventCenter::SendEvent("name");
  EventCenter::SendEvent("name");
  EXPECT_EQ(notes, "onon");
}

}  // namespace
