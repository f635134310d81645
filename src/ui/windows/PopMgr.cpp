#include "ui/windows/PopMgr.h"

#include "engine/widgets/walk/DrawScene.h"
#include "ui/localization/UILocalize.h"
#include "ui/root/UIMgr.h"

namespace {

// Bottom to top. A recycled popup lingers to the end of the frame, but no longer counts.
std::vector<PopBase*> ShownPopups() {
  std::vector<PopBase*> popups;
  const UIMgr* root = UIMgr::Instance();
  if (!root) return popups;
  for (const Node* child : root->m_PopContent->Children()) {
    PopBase* popup = child->Get<PopBase>();
    if (popup && child->ActiveInHierarchy() && !child->IsDoomed()) popups.push_back(popup);
  }
  return popups;
}

}  // namespace

void PopMgr::Init() {
  const UIMgr* root = UIMgr::Instance();
  _PopMask = root->popMask ? root->popMask->Get<CanvasGroup>() : nullptr;
  if (!_PopMask) Debug::Error("未能从UIRoot ({0})上找到弹窗需要的Mask ", root->Name());
  SetPopMaskActive(false);
  isInit_ = true;
}

PopBase* PopMgr::OpenNamed(const std::string& ePopName, bool isPlayInAnim,
                           const std::string& abName) {
  if (!isInit_) return nullptr;
  if (!popDic_.Find(ePopName)) Build(ePopName, abName, true);
  PopBase* popup = Find<PopBase>(ePopName);
  if (popup && asleep_.erase(ePopName)) Wake(*popup);
  if (popup) {
    popup->ePopName = ePopName;
    popup->isShowPlayInAnim = isPlayInAnim;
    popup->node()->SetAsLastSibling();
    popup->SetActive(true);
    popup->Open({});
    popup->RefreshUI({});
    // A popup grows into place from its main panel, whose pictures are drawn ahead meanwhile.
    if (Node* panel = popup->node()->Find("mainPanel")) DrawAhead(*panel, Vec2(1));
  }
  MaskVisible(popup);
  if (popup && !popup->isShowMask) SetPopMaskAlpha(0);
  return popup;
}

void PopMgr::Build(const std::string& ePopName, const std::string& abName, bool wake) {
  const Template scene = GetRes(ePopName, abName);
  if (!scene) return;
  Node* parent = UIMgr::Instance()->m_PopContent;
  Node* copy = wake ? scene.Instantiate(parent) : scene.InstantiateAsleep(parent);
  if (PopBase* popup = copy->Get<PopBase>()) {
    if (wake) {
      popup->Init({});
    } else {
      asleep_.insert(ePopName);
      // Apart from the frame that built it, which had enough to do.
      After(0, [this, ePopName, asleep = Ref(popup)] {
        if (asleep && asleep_.contains(ePopName)) DrawAheadAsleep(*asleep);
      });
    }
    popDic_.Add(ePopName, popup);
  } else {
    Debug::Error("abName={} , resName={} ,资源不合规范。未包含PopBase组件", abName, ePopName);
    copy->Destroy();
  }
}

// As a popup built at its opening would be: awake as the last of them, and then initialised.
void PopMgr::Wake(PopBase& popup) {
  popup.node()->SetAsLastSibling();
  popup.SetActive(true);
  popup.Init({});
}

// As it will show once woken: its labels in the current language, and what it fills in itself.
void PopMgr::DrawAheadAsleep(PopBase& popup) const {
  Node& root = *popup.node();
  LocalizeAsleep(root);
  popup.ShowAhead();
  ::DrawAheadAsleep(root, *root.Parent(), root.rect.scale);
}

Template PopMgr::GetRes(const std::string& ePopName, const std::string& abName) {
  const Template scene = popDic_.Load(ePopName, abName + "/" + ePopName);
  if (!scene) Debug::Error("加载资源失败 abName={} , resName={}", abName, ePopName);
  return scene;
}

// One built ahead is hidden already, and never woke to hear of it.
void PopMgr::Close(const std::string& ePopName) {
  if (asleep_.contains(ePopName)) return;
  if (popDic_.Close(ePopName)) MaskVisible();
}

void PopMgr::Recycle(const std::string& ePopName) {
  if (asleep_.erase(ePopName)) return popDic_.Drop(ePopName);
  if (popDic_.Recycle(ePopName)) MaskVisible();
}

void PopMgr::CloseAndRecycle(const std::string& ePopName) {
  Close(ePopName);
  Recycle(ePopName);
}

void PopMgr::CloseAll() {
  for (const std::string& name : popDic_.Names()) CloseAndRecycle(name);
}

void PopMgr::Clear() {
  isInit_ = false;
  CloseAll();
}

std::vector<std::string> PopMgr::OpenPopNames() const {
  std::vector<std::string> names;
  for (const PopBase* popup : ShownPopups()) {
    if (popup->Enabled() && popDic_.Find(popup->ePopName)) names.push_back(popup->ePopName);
  }
  return names;
}

void PopMgr::MaskVisible(const PopBase*) {
  if (!_PopMask) return;
  const std::vector<PopBase*> popups = ShownPopups();
  Node* mask = _PopMask->node();
  mask->SetSiblingIndex(0);
  SetPopMaskActive(!popups.empty());
  if (popups.empty()) return;

  const PopBase* top = popups.back();
  mask->SetSiblingIndex(top->node()->SiblingIndex() - 1);
  SetPopMaskAlpha(top->isShowMask || !top->IsActiveAndEnabled() ? 1 : 0);
}

void PopMgr::SetPopMaskActive(bool value) {
  if (!_PopMask) return;
  _PopMask->blocksRaycasts = value;
  _PopMask->SetActive(value);
  if (!value) SetPopMaskAlpha(1);
}

void PopMgr::SetPopMaskAlpha(float alpha) {
  if (_PopMask) _PopMask->alpha = alpha;
}
