#include "dev/gui/GuiContext.h"

#include <span>

#include "dev/gui/GUI.h"
#include "dev/gui/ImGuiTypes.h"
#include "engine/base/Debug.h"
#include "engine/base/Time.h"
#include "engine/host/Application.h"

namespace {

constexpr float kShortestFrame = 1e-4f;  // ImGui refuses a frame that takes no time.

void FitFingers(Vec2 screen) {
  const float fingertip = std::min(screen.x, screen.y) / 24;
  ImGui::GetIO().MouseDragThreshold = fingertip / 2;
  ImGui::GetStyle().ScrollbarSize = std::round(fingertip);
  ImGui::GetStyle().FrameRounding = fingertip / 3;
}

void RunInWindow(const char* name, ImGuiWindowFlags flags,
                 std::span<const GuiContext::Pass> passes) {
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::Begin(name, nullptr,
               flags | ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse |
                   ImGuiWindowFlags_NoFocusOnAppearing);
  for (const GuiContext::Pass& pass : passes) {
    GUI::BeginPass();
    Debug::Guarded(pass);
  }
  ImGui::End();
}

DrawItem ItemOf(const ImDrawList& list, const ImDrawCmd& command, float screenHeight) {
  MeshShape mesh{.bitmap = GuiFonts::BitmapOf(command.TextureId)};
  mesh.vertices.reserve(command.ElemCount);
  for (const ImDrawIdx index :
       std::span(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
    const ImDrawVert& vertex = list.VtxBuffer[command.VtxOffset + index];
    mesh.vertices.push_back({{vertex.pos.x, screenHeight - vertex.pos.y},
                             FromIm(vertex.uv),
                             FromIm(ImGui::ColorConvertU32ToFloat4(vertex.col))});
  }
  const ImVec4& clip = command.ClipRect;
  return {.shape = std::move(mesh),
          .clip = DrawClip{{{clip.x, screenHeight - clip.w}, {clip.z, screenHeight - clip.y}}}};
}

}  // namespace

GuiFonts& GuiContext::Fonts() { return static_cast<GuiContext*>(ImGui::GetIO().UserData)->fonts_; }

GuiContext::GuiContext() {
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.UserData = this;
  io.IniFilename = io.LogFilename = nullptr;
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowPadding = {0, 0};
  style.WindowBorderSize = 0;
}

GuiContext::~GuiContext() { ImGui::DestroyContext(); }

std::vector<DrawItem> GuiContext::Frame(const Pass& modal, const std::vector<Pass>& overlays) {
  const Vec2 screen = Application::ScreenSize();
  ImGui::GetIO().DisplaySize = ToIm(screen);
  ImGui::GetIO().DeltaTime = std::max(Time::UnscaledDelta(), kShortestFrame);
  FitFingers(screen);
  RunPasses(modal, overlays);
  // Once more if glyphs were missing, so that none is ever seen. The input has been used up.
  if (fonts_.IsStale()) RunPasses(modal, overlays);

  std::vector<DrawItem> items;
  const ImDrawData& drawn = *ImGui::GetDrawData();
  for (const ImDrawList* list : std::span(drawn.CmdLists, drawn.CmdListsCount)) {
    for (const ImDrawCmd& command : list->CmdBuffer) {
      if (command.ElemCount > 0) items.push_back(ItemOf(*list, command, screen.y));
    }
  }
  return items;
}

void GuiContext::RunPasses(const Pass& modal, const std::vector<Pass>& overlays) {
  if (fonts_.IsStale()) fonts_.Bake();
  ImGui::NewFrame();
  if (modal) RunInWindow("modal", ImGuiWindowFlags_NoBringToFrontOnFocus, {&modal, 1});
  RunInWindow("overlays", ImGuiWindowFlags_NoInputs, overlays);
  ImGui::Render();
}
