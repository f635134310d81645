/*
 * Registers the sample components and a shorthand: "chime: ding" becomes an Ear and a Bell that
 * says "ding" when rung.
 */
#include "tests/engine/templates/Samples.h"

#include "engine/templates/Shorthand.h"

REGISTER_COMPONENT(Sample);
REGISTER_COMPONENT(Linker);
REGISTER_COMPONENT(Lister);
REGISTER_COMPONENT(Bell);
REGISTER_COMPONENT(Ear);
REGISTER_COMPONENT(KeenEar);

static SceneValue ExpandChime(const SceneValue& value) {
  return Shorthand::Parse("{Ear: {}, Bell: {ring: Say(" + value.text + "), knock: Hear}}", value);
}
REGISTER_SHORTHAND(chime, ExpandChime);
