#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

// Searching and walking the scene's tree. Searches see inactive nodes too, and give null when they
// find nothing. Unless it says otherwise, a function throws when it is given a null node.
namespace CommonExtensions {

Node* NodeOf(const SceneObject* object);

// Calls visitFunc(node, para) on `root` and below, level by level, and gives the first result that
// is neither null nor `failReturnValue`; else `failReturnValue`.
template <class Visit, class Para, class Result>
Result BFSVisit(const SceneObject* root, Visit visitFunc, const Para& para, Result failReturnValue);
// The same, but each node is followed by all that is below it.
template <class Visit, class Para, class Result>
Result DFSVisit(const SceneObject* root, Visit visitFunc, const Para& para, Result failReturnValue);

// Breadth first, beginning with `trans` itself.
Node* FindChild_ByName(const SceneObject* trans, std::string_view Name);
Node* FindChild_ByTag(const SceneObject* trans, std::string_view tagName);
// Depth first, beginning with `parent` itself.
Node* FindChildGameObjectByName(const SceneObject* parent, std::string_view childName);
// Depth first below `trans`, whatever `recursive` says. Without `includeInactive`, nothing is found
// below an inactive `trans`.
Node* GetChildByName(const SceneObject* trans, std::string_view name, bool recursive,
                     bool includeInactive);
// Follows a path of names, with `createNew` making the nodes that are missing. On failure, as for a
// null root or an empty path, it gives false and `result` is `root`.
bool GetChild(Node* root, std::string_view pathName, bool createNew, Node*& result);

// "A/B/C" for C; "A/B/C/" with `appendSlashAtLast`.
std::string GetFullPath(const SceneObject* current, bool appendSlashAtLast = false);
// "A/B" for C: its nearest hundred ancestors.
std::string _GetFullPath(const SceneObject* current);

// `setter` may change the children. Null arguments are allowed.
void _ForeachChild(const SceneObject* parent, const std::function<void(Node*)>& setter);
// Every descendant; when `setter` gives true, that node's later siblings are left out. Null
// arguments, and a parent without children, are logged as errors.
void _ForeachAllSub(const SceneObject* parent, const std::function<bool(Node*)>& setter);
// With `isImmediate` the children leave `t` and are switched off now, not at the end of the frame.
void RemoveAllChild(const SceneObject* t, const Node* exclude = nullptr, bool isImmediate = false);

namespace detail {

enum class Order { BreadthFirst, DepthFirst };

template <class Visit, class Para, class Result>
Result Walk(Order order, Node* root, Visit visit, const Para& para, Result failure) {
  for (std::deque<Node*> open{root}; !open.empty();) {
    Node* node = open.front();
    open.pop_front();
    const Result result = visit(node, para);
    bool isHit = result != failure;
    if constexpr (std::is_pointer_v<Result>) isHit = isHit && result;
    if (isHit) return result;
    open.insert(order == Order::DepthFirst ? open.begin() : open.end(), node->Children().begin(),
                node->Children().end());
  }
  return failure;
}

}  // namespace detail

template <class Visit, class Para, class Result>
Result BFSVisit(const SceneObject* root, Visit visitFunc, const Para& para,
                Result failReturnValue) {
  return detail::Walk(detail::Order::BreadthFirst, NodeOf(root), visitFunc, para, failReturnValue);
}

template <class Visit, class Para, class Result>
Result DFSVisit(const SceneObject* root, Visit visitFunc, const Para& para,
                Result failReturnValue) {
  return detail::Walk(detail::Order::DepthFirst, NodeOf(root), visitFunc, para, failReturnValue);
}

}  // namespace CommonExtensions
