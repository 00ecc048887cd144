// The Windows-named calls that make, delete and configure DCs and select
// objects into them.
#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/screen.h"

namespace gdi {
namespace {

// Creates, deletes and configures device contexts and puts objects into them. Each call finds its
// DC by handle in the table behind DeviceContexts() and returns a failure value if there is none.
// The selected objects are shared with the ObjectTable, whose selection counts must follow every
// change of a DC's attributes: Replace moves them for one slot, SaveDC and RestoreDC for a whole
// set. Simple attributes need no counting and go through Exchange and Read, which take the field
// as a member pointer.
inline constexpr COLORREF kInvalidColor = 0xFFFFFFFF;

// Strings of unequal length differ. The casts keep negative char values away from toupper, where
// they would be undefined.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) ==
           std::toupper(static_cast<unsigned char>(y));
  });
}

// Swaps `slot` for `object`, keeping the selection counts; returns the old one.
template <class H>
HGDIOBJ Replace(H& slot, HGDIOBJ object) {
  const HGDIOBJ previous = slot;
  // Both counts must move with the slot: without Selected, DeleteObject could take an object the
  // DC still uses; without Deselected, the old one would go on counting as selected.
  Objects().Deselected(previous);
  Objects().Selected(object);
  slot = H(object);
  return previous;
}

// Sets one attribute and returns its previous value, or `failure` for a
// handle that is not a DC.
template <class T>
T Exchange(HDC handle, T DcAttributes::*field, T value, T failure) {
  DeviceContext* dc = DeviceContexts().Find(handle);
  return dc != nullptr ? std::exchange(dc->attributes.*field, value) : failure;
}

template <class T>
T Read(HDC handle, T DcAttributes::*field, T failure) {
  const DeviceContext* dc = DeviceContexts().Find(handle);
  return dc != nullptr ? dc->attributes.*field : failure;
}

// The DC's own current bitmap may be selected again. The default bitmap is exempt because every
// new memory DC starts with it, so it is often in several at once.
bool BitmapSelectedElsewhere(HGDIOBJ bitmap, const DeviceContext& dc) {
  return Objects().IsSelected(bitmap) && HGDIOBJ(dc.attributes.bitmap) != bitmap &&
         bitmap != HGDIOBJ(Objects().DefaultBitmap());
}

}  // namespace

}  // namespace gdi

using namespace gdi;

HDC CreateDC(LPCSTR driver, LPCSTR, LPCSTR, const void*) {
  if (driver == nullptr || !EqualsNoCase(driver, "DISPLAY")) {
    return HDC();
  }
  DeviceContext dc = NewDeviceContext(DcKind::Screen);
  // One rectangle covers the screen at its present size; CanvasOf clips it again to the size at
  // drawing time.
  dc.visible.push_back({0, 0, Screen().Width(), Screen().Height()});
  return DeviceContexts().Add(std::move(dc));
}

// Any DC, or none, stands for the display: there is one device.
HDC CreateCompatibleDC(HDC dc) {
  if (dc && DeviceContexts().Find(dc) == nullptr) {
    return HDC();
  }
  return DeviceContexts().Add(NewDeviceContext(DcKind::Memory));
}

BOOL DeleteDC(HDC dc) { return DeviceContexts().Remove(dc) ? TRUE : FALSE; }

int SaveDC(HDC handle) {
  DeviceContext* dc = DeviceContexts().Find(handle);
  if (dc == nullptr) {
    return 0;
  }
  dc->saved.push_back(dc->attributes);
  // The saved copy names the same objects as the current state, so they are counted a second time.
  // The level returned is the new depth, 1 for the first save.
  CountSelected(dc->attributes);
  return static_cast<int>(dc->saved.size());
}

// `saved` is a level SaveDC returned, or negative: -1 the newest state.
BOOL RestoreDC(HDC handle, int saved) {
  DeviceContext* dc = DeviceContexts().Find(handle);
  if (dc == nullptr) {
    return FALSE;
  }
  const int levels = static_cast<int>(dc->saved.size());
  // With three saved levels, -1 gives 3 and -3 gives 1, while -4 gives 0 and is refused.
  const int level = saved < 0 ? levels + 1 + saved : saved;
  if (level < 1 || level > levels) {
    return FALSE;
  }
  CountDeselected(dc->attributes);
  // The counts held by the saved copy pass to the current state, so they are not taken again.
  // Restoring level 2 of 4 releases the old current state and levels 3 and 4, and leaves only
  // level 1 saved.
  dc->attributes = dc->saved[static_cast<std::size_t>(level - 1)];
  for (std::size_t i = static_cast<std::size_t>(level); i < dc->saved.size(); ++i) {
    CountDeselected(dc->saved[i]);
  }
  dc->saved.resize(static_cast<std::size_t>(level - 1));
  return TRUE;
}

HGDIOBJ SelectObject(HDC handle, HGDIOBJ object) {
  DeviceContext* dc = DeviceContexts().Find(handle);
  if (dc == nullptr) {
    return HGDIOBJ();
  }
  ObjectTable& objects = Objects();
  DcAttributes& attributes = dc->attributes;
  // The generic handle does not tell its kind, so each kind is tried in turn. A null result means
  // failure and leaves the DC unchanged.
  if (objects.Find<Bitmap>(object) != nullptr) {
    if (dc->kind != DcKind::Memory || BitmapSelectedElsewhere(object, *dc)) {
      return HGDIOBJ();
    }
    return Replace(attributes.bitmap, object);
  }
  if (objects.Find<Font>(object) != nullptr) {
    return Replace(attributes.font, object);
  }
  if (objects.Find<Brush>(object) != nullptr) {
    return Replace(attributes.brush, object);
  }
  if (objects.Find<Pen>(object) != nullptr) {
    return Replace(attributes.pen, object);
  }
  return HGDIOBJ();
}

// Refuses (FALSE) stock objects and objects selected into a DC, which stay
// valid; Windows leaves the latter undefined.
BOOL DeleteObject(HGDIOBJ object) { return Objects().Delete(object) ? TRUE : FALSE; }

HGDIOBJ GetStockObject(int index) { return Objects().Stock(index); }

COLORREF SetTextColor(HDC dc, COLORREF color) {
  return Exchange(dc, &DcAttributes::textColor, color, kInvalidColor);
}

COLORREF GetTextColor(HDC dc) { return Read(dc, &DcAttributes::textColor, kInvalidColor); }

COLORREF SetBkColor(HDC dc, COLORREF color) {
  return Exchange(dc, &DcAttributes::backgroundColor, color, kInvalidColor);
}

COLORREF GetBkColor(HDC dc) { return Read(dc, &DcAttributes::backgroundColor, kInvalidColor); }

int SetBkMode(HDC dc, int mode) {
  if (mode != TRANSPARENT && mode != OPAQUE) {
    return 0;
  }
  return Exchange(dc, &DcAttributes::backgroundMode, mode, 0);
}

int GetBkMode(HDC dc) { return Read(dc, &DcAttributes::backgroundMode, 0); }

int SetStretchBltMode(HDC dc, int mode) {
  // The accepted modes are the unbroken range from BLACKONWHITE to COLORONCOLOR; others return 0
  // and keep the old mode.
  if (mode < BLACKONWHITE || mode > COLORONCOLOR) {
    return 0;
  }
  return Exchange(dc, &DcAttributes::stretchMode, mode, 0);
}

int GetStretchBltMode(HDC dc) { return Read(dc, &DcAttributes::stretchMode, 0); }
