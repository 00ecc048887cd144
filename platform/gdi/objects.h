// The one table behind HGDIOBJ: bitmaps, brushes, pens and fonts, with the
// stock objects that every DC starts with. A handle is a number that is not
// handed out again before every other number has been, in this run or a
// later one of the machine, so a stale handle finds nothing instead of a
// newer object.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <variant>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/gdi.h"

namespace gdi {

class FontFace;

struct Brush {
  COLORREF color = 0;
  bool hollow = false;
};

// Pens exist for the stock objects a DC holds; nothing declared draws lines.
struct Pen {
  COLORREF color = 0;
  bool null = false;
};

struct Font {
  LOGFONT logFont;
  // Resolved on first use (FontFaceFor), shared by fonts that ask for the same.
  std::shared_ptr<FontFace> face;
};

using GdiObject = std::variant<Bitmap, Brush, Pen, Font>;

class ObjectTable {
 public:
  ObjectTable();
  ObjectTable(const ObjectTable&) = delete;
  ObjectTable& operator=(const ObjectTable&) = delete;

  // A null handle when every number is in use.
  HGDIOBJ Add(GdiObject object);

  template <class T>
  T* Find(HGDIOBJ handle) {
    const auto it = m_entries.find(handle.value);
    return it == m_entries.end() ? nullptr : std::get_if<T>(&it->second.object);
  }

  // Stock objects and objects selected into a DC are not deleted.
  bool Delete(HGDIOBJ handle);
  void Selected(HGDIOBJ handle);
  void Deselected(HGDIOBJ handle);
  bool IsSelected(HGDIOBJ handle) const;

  // 0 for an index that has no stock object.
  HGDIOBJ Stock(int index);
  // The 1x1 monochrome bitmap that a new memory DC holds.
  HBITMAP DefaultBitmap();

  std::size_t LiveCount() const { return m_entries.size() - m_stockCount; }

 private:
  struct Entry {
    GdiObject object;
    bool stock = false;
    int selections = 0;
  };
  void MakeStock();
  HGDIOBJ AddStock(GdiObject object);

  std::unordered_map<DWORD, Entry> m_entries;
  // Numbers below kFirstHandle never name an object, so FillRect can take
  // COLOR_... + 1 in place of a brush, as class backgrounds do; a handle
  // fits in a WPARAM (WM_SETFONT), so the numbers wrap after kLastHandle.
  static constexpr DWORD kFirstHandle = 0x100;
  static constexpr DWORD kLastHandle = 0xFFFF;
  struct NextNumber {
    DWORD value = kFirstHandle;
  };
  // Goes on across the machine's resets; the machine context keeps it.
  DWORD& m_next;
  std::size_t m_stockCount = 0;
  // By stock index, up to the System font's, the last there is; a fresh DC
  // asks for three of them every time.
  std::array<HGDIOBJ, SYSTEM_FONT + 1> m_stock{};
  HBITMAP m_defaultBitmap;
};

ObjectTable& Objects();

}  // namespace gdi
