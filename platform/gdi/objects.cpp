// The GDI object table and its stock objects.
#include "platform/gdi/objects.h"
#include "platform/kernel/machine_context.h"

#include <cstring>
#include <utility>

namespace gdi {

ObjectTable& Objects() { return kernel::MachineState<ObjectTable>(); }

ObjectTable::ObjectTable()
    : m_next(kernel::TheMachineContext().Lasting<NextNumber, ObjectTable>().value) {}

HGDIOBJ ObjectTable::Add(GdiObject object) {
  if (m_entries.size() > kLastHandle - kFirstHandle) {
    return HGDIOBJ();
  }
  const auto following = [](DWORD number) {
    return number >= kLastHandle ? kFirstHandle : number + 1;
  };
  while (m_entries.contains(m_next)) {
    m_next = following(m_next);
  }
  const HGDIOBJ handle(m_next);
  m_next = following(m_next);
  m_entries.emplace(handle.value, Entry{std::move(object)});
  return handle;
}

HGDIOBJ ObjectTable::AddStock(GdiObject object) {
  const HGDIOBJ handle = Add(std::move(object));
  m_entries.at(handle.value).stock = true;
  ++m_stockCount;
  return handle;
}

void ObjectTable::MakeStock() {
  if (m_stockCount > 0) {
    return;  // made already
  }
  m_stock[WHITE_BRUSH] = AddStock(Brush{RGB(255, 255, 255)});
  m_stock[LTGRAY_BRUSH] = AddStock(Brush{RGB(192, 192, 192)});
  m_stock[GRAY_BRUSH] = AddStock(Brush{RGB(128, 128, 128)});
  m_stock[DKGRAY_BRUSH] = AddStock(Brush{RGB(64, 64, 64)});
  m_stock[BLACK_BRUSH] = AddStock(Brush{RGB(0, 0, 0)});
  m_stock[NULL_BRUSH] = AddStock(Brush{0, true});
  m_stock[WHITE_PEN] = AddStock(Pen{RGB(255, 255, 255)});
  m_stock[BLACK_PEN] = AddStock(Pen{RGB(0, 0, 0)});
  m_stock[NULL_PEN] = AddStock(Pen{0, true});
  LOGFONT system;
  system.lfWeight = FW_BOLD;
  std::strcpy(system.lfFaceName, "System");
  m_stock[SYSTEM_FONT] = AddStock(Font{system, nullptr});
  m_defaultBitmap = HBITMAP(AddStock(Bitmap(1, 1, true)));
}

bool ObjectTable::Delete(HGDIOBJ handle) {
  const auto it = m_entries.find(handle.value);
  if (it == m_entries.end() || it->second.stock || it->second.selections > 0) {
    return false;
  }
  m_entries.erase(it);
  return true;
}

void ObjectTable::Selected(HGDIOBJ handle) {
  if (const auto it = m_entries.find(handle.value); it != m_entries.end()) {
    ++it->second.selections;
  }
}

void ObjectTable::Deselected(HGDIOBJ handle) {
  if (const auto it = m_entries.find(handle.value); it != m_entries.end()) {
    --it->second.selections;
  }
}

bool ObjectTable::IsSelected(HGDIOBJ handle) const {
  const auto it = m_entries.find(handle.value);
  return it != m_entries.end() && it->second.selections > 0;
}

HGDIOBJ ObjectTable::Stock(int index) {
  MakeStock();
  return index >= 0 && static_cast<std::size_t>(index) < m_stock.size()
             ? m_stock[static_cast<std::size_t>(index)]
             : HGDIOBJ();
}

HBITMAP ObjectTable::DefaultBitmap() {
  MakeStock();
  return m_defaultBitmap;
}

}  // namespace gdi
