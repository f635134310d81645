#pragma once

#include "engine/scene/Node.h"

class TableView;

// The root component of a table's cell, which shows now one row, now another.
class TableViewCell : public Component {
 public:
  virtual bool IsVisible() const { return ActiveSelf(); }
  // Once, when the table has made it.
  virtual void Initialize() {}
  virtual void SetVisible(bool visible) { SetActive(visible); }
  // `position` runs from 0, just before the viewport, to 1, just beyond it.
  virtual void UpdatePosition(float position);
  // `localPosition` is in canvas units from the middle of the viewport, towards the first row.
  virtual void UpdatePosition(float normalizedPosition, float localPosition);
  virtual void OnCellClick();

  template <class T>
  T* GetClass() {
    return dynamic_cast<T*>(this);
  }

  int Index = -1;  // The row that it shows.
  Ref<TableView> tableView;

  SCENE_METHODS(OnCellClick);
};
