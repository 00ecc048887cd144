// The list box object over the LISTBOX messages.
#include "platform/framework/list_box.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace framework {

ListBox::ListBox(Window* parent, int id, int x, int y, int width, int height)
    : Window(parent, std::string()) {
  WindowAttributes& attributes = Attributes();
  attributes.style = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | LBS_STANDARD;
  attributes.x = x;
  attributes.y = y;
  attributes.width = width;
  attributes.height = height;
  attributes.id = id;
}

ListBox::ListBox(Window* parent, int id) : Window(parent, std::string()) {
  Attributes().id = id;
  BindToDialogItem(id);
}

LPCSTR ListBox::GetClassName() const { return "LISTBOX"; }

LRESULT ListBox::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
  if (!HWnd()) return LB_ERR;
  return SendMessage(HWnd(), message, wParam, lParam);
}

int ListBox::AddString(LPCSTR text) { return Send(LB_ADDSTRING, 0, LParamFromPointer(text)); }

void ListBox::ClearList() { Send(LB_RESETCONTENT, 0, 0); }

int ListBox::GetCount() const { return Send(LB_GETCOUNT, 0, 0); }

int ListBox::GetSelIndex() const { return Send(LB_GETCURSEL, 0, 0); }

int ListBox::SetSelIndex(int index) { return Send(LB_SETCURSEL, static_cast<WPARAM>(index), 0); }

int ListBox::GetSelString(LPSTR buffer, int size) const {
  const int index = GetSelIndex();
  if (index < 0 || buffer == nullptr || size <= 0) return LB_ERR;
  const int length = Send(LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return LB_ERR;
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  Send(LB_GETTEXT, static_cast<WPARAM>(index), LParamFromPointer(text.data()));
  const int copied = std::min(length, size - 1);
  std::memcpy(buffer, text.data(), static_cast<std::size_t>(copied));
  buffer[copied] = '\0';
  return copied;
}

}  // namespace framework
