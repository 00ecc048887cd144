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
  action(attributes.bitmap);
  action(attributes.font);
  action(attributes.brush);
  action(attributes.pen);
}

}  // namespace

DcTable& DeviceContexts() { return kernel::MachineState<DcTable>(); }

DcTable::DcTable() : m_next(kernel::TheMachineContext().Lasting<NextNumber, DcTable>().value) {}

HDC DcTable::Add(DeviceContext dc) {
  const HDC handle(m_next++);
  m_dcs.emplace(handle.value, std::move(dc));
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
  CountDeselected(it->second.attributes);
  for (const DcAttributes& saved : it->second.saved) {
    CountDeselected(saved);
  }
  m_dcs.erase(it);
  return true;
}

DeviceContext NewDeviceContext(DcKind kind) {
  ObjectTable& objects = Objects();
  DeviceContext dc;
  dc.kind = kind;
  DcAttributes& attributes = dc.attributes;
  attributes.font = HFONT(objects.Stock(SYSTEM_FONT));
  attributes.brush = HBRUSH(objects.Stock(WHITE_BRUSH));
  attributes.pen = objects.Stock(BLACK_PEN);
  if (kind == DcKind::Memory) {
    attributes.bitmap = objects.DefaultBitmap();
  }
  CountSelected(attributes);
  return dc;
}

void CountSelected(const DcAttributes& attributes) {
  ForEachSelected(attributes, [](HGDIOBJ object) { Objects().Selected(object); });
}

void CountDeselected(const DcAttributes& attributes) {
  ForEachSelected(attributes, [](HGDIOBJ object) { Objects().Deselected(object); });
}

RECT Hull(const std::vector<RECT>& rects) {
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
    canvas.view = bitmap->View();
    canvas.monochrome = bitmap->Monochrome();
    canvas.clip.push_back({0, 0, bitmap->Width(), bitmap->Height()});
    return canvas;
  }
  host::Surface& screen = Screen();
  canvas.view = {screen.Width() > 0 ? screen.Row(0) : nullptr, screen.Width(), screen.Height(),
                 screen.Width()};
  canvas.screen = true;
  canvas.origin = dc.origin;
  const RECT bounds{0, 0, screen.Width(), screen.Height()};
  for (const RECT& rect : dc.visible) {
    const RECT inside = IntersectRects(rect, bounds);
    if (!RectEmpty(inside)) {
      canvas.clip.push_back(inside);
    }
  }
  return canvas;
}

void Canvas::Changed(const RECT& deviceRect) const {
  if (screen) {
    Screen().MarkDirty({deviceRect.left, deviceRect.top, deviceRect.right, deviceRect.bottom});
  }
}

}  // namespace gdi
