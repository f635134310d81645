#pragma once

#include <memory>
#include <string>

#include "engine/draw/DrawList.h"

// A rectangle from its top left corner, with y down, in the units that GUI::Matrix scales.
struct GuiRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const GuiRect&) const = default;
};

// The default one is plain: white text from the top left corner, which may overflow.
struct GuiStyle {
  float fontSize = 20;
  Color textColor;
  Vec2 alignment{0};  // From (0, 0), top left, to (1, 1).
  bool wraps = false;
  bool clips = false;
  Color fill{0, 0, 0, 0};                    // Behind a box or a button.
  std::shared_ptr<const Bitmap> background;  // Of a box, in place of `fill`.
};

// Immediate-mode controls for the developer tools. Call them only in a pass of the GuiSurface.
namespace GUI {

struct Skin {
  GuiStyle box, label, button;
};
const Skin& DefaultSkin();

// Screen pixels to a unit, along each axis. A pass begins with (1, 1).
Vec2& Matrix();

// The style must outlive the frame.
void Box(const GuiRect& rect, const GuiStyle& style = DefaultSkin().box);
void Label(const GuiRect& rect, const std::string& text,
           const GuiStyle& style = DefaultSkin().label);
// True in the pass in which it is clicked.
bool Button(const GuiRect& rect, const std::string& text,
            const GuiStyle& style = DefaultSkin().button);
// How tall `text` is, in units, when its lines wrap at `width`.
float TextHeight(const std::string& text, const GuiStyle& style, float width);
// One line. Gives the text after this pass's edit.
std::string TextField(const GuiRect& rect, std::string text);

// While it lives, controls are placed in its content, and cut off at its edges. It follows a
// dragging finger, the wheel and its scroll bars, and keeps `position` up to date.
class ScrollView {
 public:
  ScrollView(const GuiRect& rect, Vec2& position, Vec2 contentSize);
  ScrollView(const ScrollView&) = delete;
  ScrollView& operator=(const ScrollView&) = delete;
  ~ScrollView();
};

// The surface's: before each pass.
void BeginPass();

}  // namespace GUI
