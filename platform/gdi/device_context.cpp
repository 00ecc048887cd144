// The DC table and the resolution of a DC to the pixels it draws into.
#include "platform/gdi/device_context.h"

#include <algorithm>
#include <utility>

#include "platform/gdi/screen.h"
#include "platform/kernel/machine_context.h"

namespace gdi {
namespace {

template <class Action>
void ForEachSelected(const DcAttributes& attributes, Action action) {
  // Selecting and deselecting both walk this one list, which keeps their counts balanced. A new
  // selectable object in DcAttributes belongs here too.
  action(attributes.bitmap);
  action(attributes.font);
  action(attributes.brush);
  action(attributes.pen);
}

// A fresh DC's defaults, counted as selected.
DcAttributes FreshAttributes(DcKind kind) {
  ObjectTable& objects = Objects();
  DcAttributes attributes;
  attributes.font = HFONT(objects.Stock(SYSTEM_FONT));
  attributes.brush = HBRUSH(objects.Stock(WHITE_BRUSH));
  attributes.pen = objects.Stock(BLACK_PEN);
  // Only a memory DC draws into its selected bitmap, so CanvasOf needs one there; other kinds keep
  // the empty handle.
  if (kind == DcKind::Memory) {
    attributes.bitmap = objects.DefaultBitmap();
  }
  CountSelected(attributes);
  return attributes;
}

}  // namespace

DcTable& DeviceContexts() { return kernel::MachineState<DcTable>(); }

DcTable::DcTable() : m_next(kernel::TheMachineContext().Lasting<NextNumber, DcTable>().value) {}

HDC DcTable::Add(DeviceContext dc) {
  const HDC handle(m_next++);
  m_dcs.emplace(handle.value, std::move(dc));
  return handle;
}

HDC DcTable::AddWindowDC(HWND owner, POINT origin, const Region& visible) {
  const HDC handle(m_next++);
  DeviceContext* dc = nullptr;
  if (m_released.empty()) {
    dc = &m_dcs[handle.value];
  } else {
    // Changing the key of an extracted node reuses its storage, including the capacity of its
    // vectors, under the new handle.
    Entries::node_type node = std::move(m_released.back());
    m_released.pop_back();
    node.key() = handle.value;
    dc = &m_dcs.insert(std::move(node)).position->second;
  }
  // A reused node still holds the previous DC's values, so every member of DeviceContext is set
  // again below. A member added to the struct must be reset here as well.
  dc->kind = DcKind::Window;
  dc->owner = owner;
  dc->origin = origin;
  visible.CopyRects(dc->visible);
  dc->attributes = FreshAttributes(DcKind::Window);
  dc->saved.clear();
  return handle;
}

DeviceContext* DcTable::Find(HDC handle) {
  const auto it = m_dcs.find(handle.value);
  return it == m_dcs.end() ? nullptr : &it->second;
}

bool DcTable::Remove(HDC handle) {
  const auto it = m_dcs.find(handle.value);
  if (it == m_dcs.end()) {
    return false;
  }
  // Counts are dropped before the storage is kept or erased, since AddWindowDC overwrites the old
  // attributes without deselecting them. Each saved state was counted separately and is released
  // separately.
  CountDeselected(it->second.attributes);
  for (const DcAttributes& saved : it->second.saved) {
    CountDeselected(saved);
  }
  // At most kKeptReleased window DCs are kept. Their nodes leave the table, so Find no longer sees
  // the old handle, but a pointer obtained earlier may later refer to a different DC.
  if (it->second.kind == DcKind::Window && m_released.size() < kKeptReleased) {
    m_released.push_back(m_dcs.extract(it));
  } else {
    m_dcs.erase(it);
  }
  return true;
}

DeviceContext NewDeviceContext(DcKind kind) {
  DeviceContext dc;
  dc.kind = kind;
  // The defaults are already counted as selected here, and Add does not count again. The matching
  // release is in Remove, so the result should end up in the table.
  dc.attributes = FreshAttributes(kind);
  return dc;
}

void CountSelected(const DcAttributes& attributes) {
  ForEachSelected(attributes, [](HGDIOBJ object) { Objects().Selected(object); });
}

void CountDeselected(const DcAttributes& attributes) {
  ForEachSelected(attributes, [](HGDIOBJ object) { Objects().Deselected(object); });
}

RECT Hull(std::span<const RECT> rects) {
  // The empty starting rectangle adds nothing to the hull, so the result is not stretched to 0,0.
  // An empty span gives an empty rectangle.
  RECT hull{};
  for (const RECT& rect : rects) {
    hull = Hull(hull, rect);
  }
  return hull;
}

std::optional<Canvas> CanvasOf(const DeviceContext& dc) {
  Canvas canvas;
  if (dc.kind == DcKind::Memory) {
    Bitmap* bitmap = Objects().Find<Bitmap>(dc.attributes.bitmap);
    if (bitmap == nullptr) {
      return std::nullopt;
    }
    // The view points into the bitmap's own pixels, so the canvas must not outlive it.
    canvas.view = bitmap->View();
    canvas.monochrome = bitmap->Monochrome();
    canvas.clip.Add({0, 0, bitmap->Width(), bitmap->Height()});
    return canvas;
  }
  host::Surface& screen = Screen();
  // With a screen of zero width the view has no pixels, and the empty bounds below leave the clip
  // empty, so the null pointer is not drawn through.
  canvas.view = {screen.Width() > 0 ? screen.Row(0) : nullptr, screen.Width(), screen.Height(),
                 screen.Width()};
  canvas.screen = &screen;
  canvas.origin = dc.origin;
  const RECT bounds{0, 0, screen.Width(), screen.Height()};
  for (const RECT& rect : dc.visible) {
    // Visible rectangles may reach past the screen: on a 640x480 screen, {600, 400, 700, 500} is
    // cut to {600, 400, 640, 480}.
    const RECT inside = IntersectRects(rect, bounds);
    if (!RectEmpty(inside)) {
      canvas.clip.Add(inside);
    }
  }
  return canvas;
}

void Canvas::Changed(const RECT& deviceRect) const {
  // A memory DC's canvas has no screen, so drawing into a bitmap reports nothing.
  if (screen != nullptr) {
    screen->MarkDirty({deviceRect.left, deviceRect.top, deviceRect.right, deviceRect.bottom});
  }
}

}  // namespace gdi
