/*
 * Checks that delayed, next-frame, named and per-frame calls run as the test steps the engine.
 * Each callback adds one letter to notes, so the text shows which calls ran and in what order.
 */
#include "core/schedule/DelayCallAction.h"
#include "tests/support/EngineTest.h"

namespace {

using W_SDK::DelayCallAction;

struct DelayCallActionTest : EngineTest {
  DelayCallAction::Action Note(char mark) {
    return [this, mark] { notes += mark; };
  }
  std::string notes;
};

TEST_F(DelayCallActionTest, CallsLaterAndANamedRoutineReplacesItsNamesake) {
  DelayCallAction* calls = DelayCallAction::Instance();
  calls->DelayAction(0.5f, Note('d'));
  calls->NextFrame(Note('n'));
  calls->AddRoutine("one", DelayCallAction::DelayFloat(0.1f, Note('x')));
  // This replaces the waiting routine of the same name, so x is not noted although its delay was
  // shorter.
  calls->AddRoutine("one", DelayCallAction::DelayFloat(0.2f, Note('r')));
  calls->AddRoutine("two", DelayCallAction::DelayFloat(0.8f, Note('y')));
  EXPECT_EQ(notes, "");
  Step();
  EXPECT_EQ(notes, "n");
  RunFor(0.5f);
  // The routine named two is still waiting for its 0.8 seconds here, so y must not appear in the
  // second that follows.
  calls->RemoveAllRoutine();
  RunFor(1);
  EXPECT_EQ(notes, "nrd");
}

TEST_F(DelayCallActionTest, UpdateActionsMayChangeTheListAndThrow) {
  DelayCallAction* calls = DelayCallAction::Instance();
  calls->AddUpdateAction("first", [&](float) {
    notes += '1';
    calls->RemoveUpdateAction("first");
    // Removed from inside the pass and before its own turn, this action does not run even once.
    calls->RemoveUpdateAction("removed");
    calls->AddUpdateAction("last", [&](float) { notes += 'L'; });
    calls->AddUpdateAction("last", [&](float) { notes += 'x'; });
  });
  calls->AddUpdateAction("removed", [&](float) { notes += 'x'; });
  calls->AddUpdateAction("last", [&](float) { notes += 'l'; });
  Step(2);
  EXPECT_EQ(notes, "1lL");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("twice")));
}

}  // namespace
