/*
 * Keeps the wanted text apart from the shown one and rebuilds the parts only when they differ.
 * LateUpdate passes the wanted text to SetText again, so a text given before the node is ready is
 * shown later.
 */
#include "ui/text/CustomImageText.h"

#include "ui/text/WWText.h"

REGISTER_COMPONENT(CustomImageText);

void CustomImageText::Awake() {
  InitPoolIfNeed();
  if (!node()->Get<Stack>()) node()->Add<Stack>()->direction = StackDirection::Column;
}

void CustomImageText::WaitFrameForReady() {
  // Enabling again drops the former wait, so that it cannot report ready too early.
  _IReadyRoutine.Dispose();
  _IReadyRoutine = StartRoutine(IWaitForInit());
}

// By the end of the frame the node has its final width.
Routine CustomImageText::IWaitForInit() {
  _HasReady = false;
  co_await EndOfFrame();
  _HasReady = true;
}

void CustomImageText::SetText(const std::string& text) {
  _TextInput = text;
  // `_TextReaded` has no value at first, so even an empty first text gets past this test.
  if (!_HasReady || text == _TextReaded) return;
  if (text.empty()) {
    Dispose();
  } else {
    InitPoolIfNeed();
    ClearText();
    AnalysisText(text);
    RenderTextFromQueue();
  }
  // Set after ClearText, which resets it to empty.
  _TextReaded = text;
  RebuildLayout();
}

void CustomImageText::SetText(const std::string& text, const Color& color) {
  SetText(text);
  SetTextColor(color);
}

void CustomImageText::SetTextColor(const Color& color) {
  SetTextStyle([&](Text& text) { text.color = color; });
}

void CustomImageText::SetTextStyle(const std::function<void(Text&)>& setter) {
  if (!setter) return;
  // The template is changed too, so that parts copied from it later match those shown.
  setter(TextTemplate());
  for (const RenderInstance& part : _RenderInstance) {
    if (part.infoType == InfoType::Text && part.transf) setter(*part.transf->Get<Text>());
  }
}

Text& CustomImageText::TextTemplate() {
  if (!_TextTemplate) _TextTemplate = Node::Create("_TextTemplate", node(), false)->Add<WWText>();
  return *_TextTemplate;
}

void CustomImageText::RebuildLayout() {
  Layout::Rebuild(this);
  uiLayoutController.MarkLayout(node());
}

void CustomImageText::Dispose() {
  // ClearText moves the shown parts into the pool, so it must run before the pool is destroyed.
  ClearText();
  DisposePool();
  ClearLines();
}

void CustomImageText::ClearText() {
  // `_TextInput` is kept, so a text that is not empty comes back at the next LateUpdate once the
  // component is ready.
  _TextReaded = "";
  _TextInfoQueue.clear();
  for (const RenderInstance& part : _RenderInstance) RemoveInstance(part);
  _RenderInstance.clear();
}

void CustomImageText::ClearLines() {
  for (Node* line : _LineInstance) {
    if (line) line->Destroy();
  }
  _LineInstance.clear();
}
