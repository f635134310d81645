// CustomImageText: the nodes of its lines and parts, and their pool.

#include <utility>

#include "engine/templates/Template.h"
#include "ui/text/CustomImageText.h"
#include "ui/text/WWText.h"

namespace {

constexpr int kTextHeadroom = 15;  // A text part is this much higher than its font size.

// A copy is built from the scene file, and a pooled part has an older style, so neither has what
// was set on the template since.
void CopyStyle(const Text& from, Text& to) {
  to.color = from.color;
  to.fontSize = from.fontSize;
  to.align = from.align;
  to.verticalAlign = from.verticalAlign;
  to.lineSpacing = from.lineSpacing;
  to.richText = from.richText;
  to.minFontSize = from.minFontSize;
}

}  // namespace

std::string CustomImageText::GetPoolObjectName(InfoType type) {
  return GetPoolObjectNamePrefix() + (type == InfoType::Text ? "Text" : "IconName");
}

std::string CustomImageText::GetLineName(int index) {
  return GetLineNamePrefix() + std::to_string(index);
}

// The pool is gathered once, from parts already under this node that carry a pool name. CreatePart
// gives that name to each part it hands out, so the two must agree on GetPoolObjectName.
void CustomImageText::InitPoolIfNeed() {
  if (_Pool) return;
  _Pool.emplace();
  for (Node* part : node()->Subtree(true)) {
    for (const InfoType type : {InfoType::Text, InfoType::IconName}) {
      if (part->name == GetPoolObjectName(type)) (*_Pool)[size_t(type)].push_back(part);
    }
  }
}

void CustomImageText::CheckPool() {
  InitPoolIfNeed();
  // CreatePart takes the front entry without testing it for null, so parts destroyed elsewhere
  // have to leave the lists first.
  for (auto& idle : *_Pool) {
    std::erase_if(idle, [](const Ref<Node>& part) { return !part || part->IsDoomed(); });
  }
}

void CustomImageText::DisposePool() {
  if (!_Pool) return;
  for (const auto& idle : *_Pool) {
    for (Node* part : idle) {
      if (part) part->Destroy();
    }
  }
  _Pool.reset();
}

void CustomImageText::RemoveInstance(const RenderInstance& part) {
  if (!part.transf || !_Pool) return;
  (*_Pool)[size_t(part.infoType)].push_back(part.transf);
  part.transf->SetActive(false);
}

void CustomImageText::RenderTextFromQueue() {
  CheckPool();
  // Hiding every line first means that a shorter text leaves no old line showing: only lines named
  // by a queued entry are shown again below.
  for (Node* line : _LineInstance) {
    if (line) line->SetActive(false);
  }
  // The queue is emptied before the first part is made, so each entry is rendered once, and one
  // added meanwhile waits for the next call.
  for (const TextInfo& info : std::exchange(_TextInfoQueue, {})) {
    Node* line = GetLineParent(info._LineGroup, info.rightToLeft);
    line->SetActive(true);
    if (info._TextType == InfoType::Text) {
      CreateText(line)->text = info._TextValue;
    } else {
      Image* icon = CreateIcon(line);
      icon->sprite = LoadSprite(info._TextValue);
      icon->SetEnabled(bool(icon->sprite));  // A gap, rather than a plain box.
    }
  }
}

// Lines are found by name, so entries with the same index share one line, and a later render
// reuses it. Alignment, direction and a fixed width are set again on each call, for a reused line
// too.
Node* CustomImageText::GetLineParent(int index, bool rightToLeft) {
  Node* line = nullptr;
  for (Node* child : node()->Children()) {
    if (child->name == GetLineName(index) && !child->IsDoomed()) line = child;
  }
  if (!line) line = CreateLine(index);

  Stack* row = line->Get<Stack>();
  if (!row) {
    row = line->Add<Stack>();
    row->sizeChildren = row->fitHeight = true;
    row->fitWidth = node()->Get<Stack>()->fitWidth;
  }
  // The anchor becomes a fraction of the width: 0 gives 0, 1 gives 0.5 and 2 gives 1.
  row->align = {static_cast<int>(_TextAnchor) / 2.f, 0.5f};
  row->reversed = rightToLeft;
  // A line that doesn't fit its own width takes that of this node less the padding on both sides:
  // 300 with a padding of 10 leaves 280. Its height is kept.
  if (!row->fitWidth)
    line->SetSize({Size().x - 2 * node()->Get<Stack>()->padding.x, line->Size().y});
  return line;
}

Node* CustomImageText::CreateLine(int index) {
  Node* line =
      _LineParentTemplate ? Instantiate(_LineParentTemplate, node()) : Node::Create("", node());
  line->name = GetLineName(index);
  line->SetLocalPosition({0, 0});
  _LineInstance.push_back(line);
  return line;
}

Node* CustomImageText::NewPart(InfoType type, Node* line) {
  if (type == InfoType::Text && TextTemplate().node()->origin) {
    return Instantiate(_TextTemplate, line);
  }
  if (type == InfoType::IconName && _IconTemplate) return Instantiate(_IconTemplate, line);
  Node* part = Node::Create("", line);
  if (type == InfoType::Text) {
    part->Add<WWText>();
  } else {
    part->Add<Image>()->SetSize(_IconSize);
  }
  return part;
}

// The pool must exist by now, since it is dereferenced unchecked; RenderTextFromQueue sees to that
// through CheckPool.
Node* CustomImageText::CreatePart(InfoType type, Node* line) {
  std::vector<Ref<Node>>& idle = (*_Pool)[size_t(type)];
  Node* part = nullptr;
  // A part gathered by name may still be showing. If the front one is, a new part is made instead
  // of taking it from its place.
  if (!idle.empty() && !idle.front()->ActiveInHierarchy()) {
    part = idle.front();
    idle.erase(idle.begin());
  } else {
    part = NewPart(type, line);
  }
  part->name = GetPoolObjectName(type);
  part->layer = node()->layer;
  // A pooled part still has the parent and placement of its last use, so all of these are set
  // anew.
  part->SetParent(line, false);
  part->SetLocalPosition({0, 0});
  part->SetLocalAngle(0);
  part->SetLocalScale(1);
  part->SetActive(true);
  // The type is recorded with the part so that RemoveInstance can put it back in the matching
  // list.
  _RenderInstance.push_back({type, part});
  return part;
}

Text* CustomImageText::CreateText(Node* line) {
  Node* part = CreatePart(InfoType::Text, line);
  Text* text = part->Get<Text>();
  CopyStyle(TextTemplate(), *text);
  text->wrap = false;  // The rows are cut already.
  // The row height follows the font size just copied, so CopyStyle has to come first: size 30
  // gives 45.
  LayoutElement* element = part->Get<LayoutElement>();
  (element ? element : part->Add<LayoutElement>())->size.y = text->fontSize + kTextHeadroom;
  return text;
}

Image* CustomImageText::CreateIcon(Node* line) {
  return CreatePart(InfoType::IconName, line)->Get<Image>();
}
