// Painting the colour entries over the combo box's field and list.
#include "platform/commdlg/color_swatches.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/commdlg/standard_colors.h"

namespace commdlg {
namespace {

// Adds colour patches to a combo box by drawing over what the box and its dropped list have
// already painted. AddColorSwatches subclasses both windows, and Originals keeps the procedure
// each one had. SubclassedProc passes every message on to that procedure and, once a WM_PAINT has
// been handled, calls PaintField or PaintRows, which both draw through PaintEntry. The colour
// comes from an entry's item data, not from its position in the list.
constexpr int kSwatchWidth = 24;
constexpr int kMargin = 2;

// The procedures the subclassed windows had, by window handle.
std::map<DWORD, WNDPROC>& Originals() {
  static std::map<DWORD, WNDPROC> originals;
  return originals;
}

int TextHeight(HDC dc) {
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  return metrics.tmHeight;
}

// FillRect takes the brush as an argument, so it is never selected into the DC and can be deleted
// at once.
void Fill(HDC dc, const RECT& rect, COLORREF color) {
  const HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

// One entry in `row`: the patch with a black edge, then the name.
void PaintEntry(HDC dc, const RECT& row, std::size_t color, bool selected) {
  // Filling the whole row first wipes out the name the original procedure drew there.
  Fill(dc, row, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  // An index outside the table leaves the row blank. A failed item data query, -1 cast to size_t,
  // ends here too.
  if (color >= kStandardColors.size()) return;
  // In a row starting at 0,0 and 16 pixels high, the patch spans 2 to 26 across and 2 to 14 down,
  // and the name starts at 30.
  const RECT swatch{row.left + kMargin, row.top + kMargin, row.left + kMargin + kSwatchWidth,
                    row.bottom - kMargin};
  Fill(dc, swatch, kStandardColors[color].color);
  FrameRect(dc, &swatch, HBRUSH(GetStockObject(BLACK_BRUSH)));
  const std::string name(kStandardColors[color].name);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  TextOut(dc, swatch.right + 2 * kMargin, row.top + (row.bottom - row.top - TextHeight(dc)) / 2,
          name.c_str(), static_cast<int>(name.size()));
}

// Draws with the window's own font onto its client area.
template <class Painter>
void PaintOver(HWND window, Painter paint) {
  const HDC dc = GetDC(window);
  const HGDIOBJ previous =
      SelectObject(dc, HGDIOBJ(static_cast<DWORD>(SendMessage(window, WM_GETFONT, 0, 0))));
  RECT client;
  GetClientRect(window, &client);
  paint(dc, client);
  // The window's font must be out of the DC before the DC is released.
  SelectObject(dc, previous);
  ReleaseDC(window, dc);
}

// The field: inside its frame, left of the drop button; highlighted while
// the box has the focus.
void PaintField(HWND combo) {
  const LRESULT index = SendMessage(combo, CB_GETCURSEL, 0, 0);
  if (index < 0) return;
  const auto color =
      static_cast<std::size_t>(SendMessage(combo, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
  PaintOver(combo, [&](HDC dc, const RECT& client) {
    // With a client area of 100 by 20 and a scroll bar width of 16, this is 1 to 84 across and 1
    // to 19 down. The entry lies one pixel further in, which leaves a thin band of window colour
    // around the highlight.
    const RECT inside{1, 1, client.right - GetSystemMetrics(SM_CXVSCROLL), client.bottom - 1};
    const bool focused = GetFocus() == combo;
    Fill(dc, inside, GetSysColor(COLOR_WINDOW));
    PaintEntry(dc, RECT{inside.left + 1, inside.top + 1, inside.right - 1, inside.bottom - 1},
               color, focused);
  });
}

// The rows the list shows, from its top entry, left of its scroll bar.
void PaintRows(HWND list) {
  PaintOver(list, [list](HDC dc, const RECT& client) {
    const HWND bar = GetWindow(list, GW_CHILD);
    const int right = bar && IsWindowVisible(bar)
                          ? client.right - GetSystemMetrics(SM_CXVSCROLL) + 1
                          : client.right;
    const int height = RowHeightOf(list);
    const int count = SendMessage(list, LB_GETCOUNT, 0, 0);
    const int selected = SendMessage(list, LB_GETCURSEL, 0, 0);
    // The first visible entry is at y 0. A last row that fits only in part is still painted, and
    // the DC clips it.
    for (int index = SendMessage(list, LB_GETTOPINDEX, 0, 0), y = 0;
         index < count && y < client.bottom; ++index, y += height) {
      const auto color = static_cast<std::size_t>(
          SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
      PaintEntry(dc, RECT{0, y, right, y + height}, color, index == selected);
    }
  });
}

LRESULT SubclassedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto found = Originals().find(window.value);
  if (found == Originals().end()) return DefWindowProc(window, message, wParam, lParam);
  const WNDPROC original = found->second;
  // The original procedure is copied out above because erasing ends the iterator. Without the
  // erase, a later window with the same handle value would count as subclassed already.
  if (message == WM_NCDESTROY) Originals().erase(found);
  const LRESULT result = CallWindowProc(original, window, message, wParam, lParam);
  if (message == WM_PAINT) {
    char className[16] = {};
    GetClassName(window, className, sizeof className);
    if (std::string(className) == "COMBOBOX") {
      PaintField(window);
    } else {
      PaintRows(window);
    }
  }
  return result;
}

// Subclassing a window twice would record SubclassedProc as its own original, and CallWindowProc
// would then recurse without end.
void Subclass(HWND window) {
  if (!window || Originals().contains(window.value)) return;
  Originals()[window.value] = SubclassWindow(window, SubclassedProc);
}

// The combo box's dropped list: the popup list box the dialog owns.
HWND DroppedListOf(HWND dialog) {
  // A popup is a top-level window, so it is found among the desktop's children and recognised by
  // owner and class. An empty handle means none was found, and Subclass ignores it.
  for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); window;
       window = GetWindow(window, GW_HWNDNEXT)) {
    char className[16] = {};
    GetClassName(window, className, sizeof className);
    if (GetWindow(window, GW_OWNER) == dialog && std::string(className) == "LISTBOX") {
      return window;
    }
  }
  return HWND();
}

}  // namespace

int RowHeightOf(HWND list) {
  // The height is at least 1, so PaintRows moves down with each entry.
  int height = 1;
  PaintOver(list, [&height](HDC dc, const RECT&) { height = std::max(1, TextHeight(dc)); });
  return height;
}

void AddColorSwatches(HWND dialog, HWND combo) {
  Subclass(combo);
  Subclass(DroppedListOf(dialog));
}

}  // namespace commdlg
