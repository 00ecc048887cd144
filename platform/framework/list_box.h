// The list box object: a child window of the system's LISTBOX class, made by
// its parent window object or bound by id to a list box of a dialog
// template. Its operations are the list box messages, spelled as calls;
// LB_ERR (-1) comes back where the list box refuses.
#pragma once

#include "platform/framework/window.h"

namespace framework {

class ListBox : public Window {
 public:
  // A new list box: child, visible, group, tab stop, LBS_STANDARD
  // (notify, sort, vertical scroll bar, border); change Attributes() before
  // the parent's set-up to differ.
  ListBox(Window* parent, int id, int x, int y, int width, int height);
  // The list box `id` of the parent dialog's template.
  ListBox(Window* parent, int id);

  int Id() const { return Attributes().id; }

  // The entry's index (its sorted place with LBS_SORT), or LB_ERR/LB_ERRSPACE.
  int AddString(LPCSTR text);
  void ClearList();
  int GetCount() const;
  // The selected index, or LB_ERR when nothing is selected.
  int GetSelIndex() const;
  // Selects entry `index` (-1: none); LB_ERR for a bad index.
  int SetSelIndex(int index);
  // Copies the selected entry into `buffer`, cut to size - 1 characters and
  // zero-terminated; returns the length copied, or LB_ERR with no selection.
  int GetSelString(LPSTR buffer, int size) const;

 protected:
  LPCSTR GetClassName() const override;

 private:
  LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) const;
};

}  // namespace framework
