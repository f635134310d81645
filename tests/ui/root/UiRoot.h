/*
 * Builds the camera and a canvas tree for UI tests and returns the UIMgr on its root; the camera
 * is a separate tree. Child names such as m_PopContent and popMask have to stay as they are, since
 * tests reach those nodes through UIMgr's fields.
 */
#pragma once

#include "engine/templates/Template.h"
#include "ui/root/UIMgr.h"

// A UI root with all its parts, not yet initialised.
inline UIMgr* BuildUiRoot() {
  Template::Parse("{name: UICamera, Camera: {}}").Instantiate();
  const Node* root = Template::Parse(R"(
Canvas: {}
UIMgr: {}
children:
  - {name: m_WindowContent, fill: true}
  - name: m_PopContent
    fill: true
    children: [{name: popMask, fill: true, CanvasGroup: {}, Image: {blocks: true}}]
  - {name: _Block, active: false}
  - {name: transitionImg}
  - name: uiFloatText
    size: [600, 0]
    UIFloatText: {_Animator: self}
    CanvasGroup: {alpha: 0}
    Animator: {clips: {Play: {self.alpha: {0: 1, 1: 1, 2: 0}}}}
    children: [{name: m_Text, CustomImageText: {}, Stack: {direction: Column, fitHeight: true}}]
)")
                         .Instantiate();
  return root->Get<UIMgr>();
}
