// The scene shorthands `drag:` and `pinch:`, which docs/scenes.md describes.

#include "game/interaction/GestureShorthands.h"

#include <fmt/core.h>

namespace {

std::string Quoted(const SceneValue& scalar) { return fmt::format("'{}'", scalar.text); }

// The calls under `key`, each followed by a comma.
std::string Calls(const SceneValue& drag, std::string_view key) {
  const SceneValue* calls = drag.Find(key);
  if (!calls) return "";
  if (calls->kind == SceneValue::Kind::Scalar) return Quoted(*calls) + ",";
  std::string all;
  for (const SceneValue& call : calls->items) all += Quoted(call) + ",";
  return all;
}

// Only where the scene asks for it, so as not to stand in for a PointerRelay of its own.
std::string Up(const SceneValue& drag) {
  const std::string calls = Calls(drag, "up");
  return calls.empty() ? "" : fmt::format("  up: [{}]\n", calls);
}

std::string Mode(const SceneValue& drag) {
  if (drag.kind == SceneValue::Kind::Scalar) return Quoted(drag);
  const SceneValue* mode = drag.Find("mode");
  return mode ? Quoted(*mode) : "All_delta";
}

SceneValue ExpandPinch(const SceneValue& range) {
  if (range.kind != SceneValue::Kind::List || range.items.size() != 2)
    range.Fail("expected [minScale, maxScale]");
  return Shorthand::Parse(
      fmt::format("ZoomObject: {{minScale: {}, maxScale: {}, scaleFactor: 0.004}}\n"
                  "PointerRelay:\n"
                  "  enter: ZoomObject.EnterInObject(true)\n"
                  "  exit: ZoomObject.EnterInObject(false)\n",
                  Quoted(range.items[0]), Quoted(range.items[1])),
      range);
}

REGISTER_SHORTHAND(drag, ExpandDrag);
REGISTER_SHORTHAND(pinch, ExpandPinch);

}  // namespace

SceneValue ExpandDrag(const SceneValue& drag) {
  for (const SceneValue& entry : drag.items) {
    const std::string& key = entry.key;
    if (key != "mode" && key != "down" && key != "up" && key != "begin" && key != "step" &&
        key != "end") {
      entry.Fail("expected mode, down, up, begin, step or end");
    }
  }
  // The script hears of the end first, while the node is still where it was dropped.
  return Shorthand::Parse(
      fmt::format("DragUI: {}\n"
                  "PointerRelay:\n"
                  "  down: [{}DragUI.OnDrop]\n"
                  "{}"
                  "  beginDrag: [{}DragUI.OnBeginDrag]\n"
                  "  drag: [DragUI.OnDrag,{}]\n"
                  "  endDrag: [{}DragUI.EndDrag]\n",
                  Mode(drag), Calls(drag, "down"), Up(drag), Calls(drag, "begin"),
                  Calls(drag, "step"), Calls(drag, "end")),
      drag);
}
