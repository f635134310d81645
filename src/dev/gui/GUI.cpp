#include "dev/gui/GUI.h"

#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>

#include "dev/gui/GuiContext.h"
#include "dev/gui/ImGuiTypes.h"
#include "engine/base/RunState.h"

namespace GUI {
namespace {

constexpr float kWheelStep = 120;  // Units to a notch.
constexpr float kPressedWhiteness = .3f;

struct Pass {
  Vec2 matrix{1};
  int controls = 0;
};

// By their order in the pass, since texts repeat and change.
std::string NextId() { return "##" + std::to_string(RunState<Pass>().controls++); }

// On whole pixels, where ImGui's text is sharp.
Rect InPixels(const GuiRect& rect) {
  const Vec2 origin =
      FromIm(ImGui::GetWindowPos()) - Vec2(ImGui::GetScrollX(), ImGui::GetScrollY());
  const Vec2 corner = glm::round(origin + Vec2(rect.x, rect.y) * Matrix());
  return {corner, corner + glm::max(glm::round(Vec2(rect.width, rect.height) * Matrix()), 1.f)};
}

// Moves ImGui's cursor to `rect`, and gives the size for the control.
ImVec2 PlaceNext(const GuiRect& rect) {
  const Rect pixels = InPixels(rect);
  ImGui::SetCursorScreenPos(ToIm(pixels.min));
  return ToIm(pixels.Size());
}

ImFont* FontFor(const std::string& text, const GuiStyle& style) {
  return GuiContext::Fonts().For(text, style.fontSize * std::min(Matrix().x, Matrix().y));
}

// How far the finger or the wheel moves the content of the current window in this pass, in pixels.
Vec2 TakeScrollGesture() {
  const ImGuiIO& io = ImGui::GetIO();
  const ImRect view = ImGui::GetCurrentWindow()->InnerRect;
  if (ImGui::IsMouseDragging(ImGuiMouseButton_Left) && view.Contains(io.MouseClickedPos[0])) {
    ImGui::ClearActiveID();  // A drag is no click on the button where it began.
    return FromIm(io.MouseDelta);
  }
  if (!view.Contains(io.MousePos)) return Vec2(0);
  const float step = io.MouseWheel * kWheelStep * Matrix().y;
  return ImGui::GetScrollMaxX() > ImGui::GetScrollMaxY() ? Vec2(step, 0) : Vec2(0, step);
}

}  // namespace

const Skin& DefaultSkin() {
  static const Skin skin{
      .box = {.fill = Color::FromBytes(26, 24, 42, 235)},
      .label = {.alignment = {0, .5f}, .clips = true},
      .button = {.alignment = Vec2(.5f), .clips = true, .fill = Color::FromBytes(23, 122, 112)}};
  return skin;
}

Vec2& Matrix() { return RunState<Pass>().matrix; }

void BeginPass() { RunState<Pass>() = {}; }

void Box(const GuiRect& rect, const GuiStyle& style) {
  const Rect pixels = InPixels(rect);
  ImDrawList* list = ImGui::GetWindowDrawList();
  if (style.background) {
    list->AddImage(GuiFonts::TextureId(style.background), ToIm(pixels.min), ToIm(pixels.max));
  } else {
    list->AddRectFilled(ToIm(pixels.min), ToIm(pixels.max), ImColor(ToIm(style.fill)));
  }
}

void Label(const GuiRect& rect, const std::string& text, const GuiStyle& style) {
  const Rect pixels = InPixels(rect);
  const ImFont* font = FontFor(text, style);
  const float wrapWidth = style.wraps ? pixels.Size().x : 0;
  const Vec2 size = FromIm(font->CalcTextSizeA(font->FontSize, FLT_MAX, wrapWidth, text.c_str()));
  const Vec2 corner = pixels.min + glm::max(pixels.Size() - size, 0.f) * style.alignment;
  const ImVec4 clip(pixels.min.x, pixels.min.y, pixels.max.x, pixels.max.y);
  ImGui::GetWindowDrawList()->AddText(font, font->FontSize, ToIm(corner),
                                      ImColor(ToIm(style.textColor)), text.c_str(), nullptr,
                                      wrapWidth, style.clips ? &clip : nullptr);
}

bool Button(const GuiRect& rect, const std::string& text, const GuiStyle& style) {
  ImGui::PushStyleColor(ImGuiCol_Button, ToIm(style.fill));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ToIm(style.fill));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, ToIm(Lerp(style.fill, Color(), kPressedWhiteness)));
  const bool clicked = ImGui::Button(NextId().c_str(), PlaceNext(rect));
  ImGui::PopStyleColor(3);
  Label(rect, text, style);
  return clicked;
}

float TextHeight(const std::string& text, const GuiStyle& style, float width) {
  const ImFont* font = FontFor(text, style);
  const float wrapWidth = std::max(1.f, std::round(width * Matrix().x));
  return font->CalcTextSizeA(font->FontSize, FLT_MAX, wrapWidth, text.c_str()).y / Matrix().y;
}

std::string TextField(const GuiRect& rect, std::string text) {
  const ImVec2 size = PlaceNext(rect);
  ImGui::PushFont(FontFor(text, DefaultSkin().label));
  const float padding = std::max(0.f, (size.y - ImGui::GetFontSize()) / 2);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(padding, padding));
  ImGui::SetNextItemWidth(size.x);
  ImGui::InputText(NextId().c_str(), &text);
  ImGui::PopStyleVar();
  ImGui::PopFont();
  return text;
}

ScrollView::ScrollView(const GuiRect& rect, Vec2& position, Vec2 contentSize) {
  ImGui::SetNextWindowContentSize(ToIm(glm::floor(contentSize * Matrix())));
  ImGui::SetNextWindowScroll(ToIm(glm::round(position * Matrix())));
  ImGui::BeginChild(NextId().c_str(), PlaceNext(rect), false,
                    ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
  const Vec2 wanted = Vec2(ImGui::GetScrollX(), ImGui::GetScrollY()) - TakeScrollGesture();
  const Vec2 most(ImGui::GetScrollMaxX(), ImGui::GetScrollMaxY());
  position = glm::clamp(wanted, Vec2(0), most) / Matrix();
}

ScrollView::~ScrollView() { ImGui::EndChild(); }

}  // namespace GUI
