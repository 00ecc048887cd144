// The resource registry: dialog templates, icons and accelerator tables by
// name, without regard to case, and the handles LoadIcon and
// LoadAccelerators give out for them.
#include "platform/user/resources.h"

#include <map>
#include <memory>

#include "platform/kernel/machine_context.h"
#include "platform/user/windows/text_compare.h"

namespace user {
namespace {

// A name as text; a MAKEINTRESOURCE number becomes "#N", as resource
// compilers name numbered resources.
std::string NameOf(LPCSTR name) {
  if (name == nullptr) {
    return {};
  }
  if (IS_INTRESOURCE(name)) {
    // Appended rather than "x" + string: GCC 12 at -O3 reports a false -Wrestrict there.
    return std::string("#").append(std::to_string(reinterpret_cast<std::uintptr_t>(name)));
  }
  return name;
}

template <class T>
struct Registry {
  // Entries never move once made, so handles and pointers stay valid.
  std::map<std::string, std::unique_ptr<T>, CaseInsensitiveLess> byName;
  std::vector<const T*> byHandle;  // handle value = index + 1

  void Register(const std::string& name, T value) {
    auto& entry = byName[name];
    if (entry) {
      *entry = std::move(value);
    } else {
      entry = std::make_unique<T>(std::move(value));
      byHandle.push_back(entry.get());
    }
  }
  const T* Find(LPCSTR name) const {
    const auto it = byName.find(NameOf(name));
    return it == byName.end() ? nullptr : it->second.get();
  }
  DWORD HandleOf(const T* entry) const {
    for (std::size_t i = 0; i < byHandle.size(); ++i) {
      if (byHandle[i] == entry) {
        return static_cast<DWORD>(i + 1);
      }
    }
    return 0;
  }
  const T* FromHandle(DWORD handle) const {
    return handle >= 1 && handle <= byHandle.size() ? byHandle[handle - 1] : nullptr;
  }
};

Registry<DialogTemplate>& Dialogs() { return kernel::MachineState<Registry<DialogTemplate>>(); }

Registry<IconImage>& Icons() { return kernel::MachineState<Registry<IconImage>>(); }

Registry<std::vector<ACCEL>>& AcceleratorTables() {
  return kernel::MachineState<Registry<std::vector<ACCEL>>>();
}

// The system's application icon: a white window with a blue caption.
IconImage ApplicationIcon() {
  IconImage icon;
  icon.width = 32;
  icon.height = 32;
  icon.pixels.assign(std::size_t{32} * 32, 0x00FFFFFF);
  icon.transparent.assign(std::size_t{32} * 32, false);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const bool edge = x == 0 || y == 0 || x == 31 || y == 31;
      const bool caption = y > 0 && y < 7;
      icon.pixels[static_cast<std::size_t>(y) * 32 + x] = edge      ? 0x000000
                                                          : caption ? 0x000080
                                                                    : 0xFFFFFF;
    }
  }
  return icon;
}

}  // namespace

void RegisterDialogTemplate(const std::string& name, DialogTemplate dialog) {
  Dialogs().Register(name, std::move(dialog));
}

void RegisterIcon(const std::string& name, IconImage icon) {
  Icons().Register(name, std::move(icon));
}

void RegisterAccelerators(const std::string& name, std::vector<ACCEL> table) {
  AcceleratorTables().Register(name, std::move(table));
}

const DialogTemplate* FindDialogTemplate(LPCSTR name) { return Dialogs().Find(name); }

const IconImage* FindIcon(LPCSTR name) { return Icons().Find(name); }

const std::vector<ACCEL>* FindAccelerators(LPCSTR name) { return AcceleratorTables().Find(name); }

const IconImage* IconOfHandle(HICON icon) { return Icons().FromHandle(icon.value); }

const std::vector<ACCEL>* AcceleratorsOfHandle(HACCEL table) {
  return AcceleratorTables().FromHandle(table.value);
}

}  // namespace user

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
  if (!instance && name == IDI_APPLICATION) {
    if (user::FindIcon(IDI_APPLICATION) == nullptr) {
      user::RegisterIcon("#32512", user::ApplicationIcon());
    }
  }
  const user::IconImage* icon = user::FindIcon(name);
  return icon != nullptr ? HICON(user::Icons().HandleOf(icon)) : HICON();
}

HACCEL LoadAccelerators(HINSTANCE, LPCSTR name) {
  const auto* table = user::FindAccelerators(name);
  return table != nullptr ? HACCEL(user::AcceleratorTables().HandleOf(table)) : HACCEL();
}

BOOL DrawIcon(HDC dc, int x, int y, HICON handle) {
  const user::IconImage* icon = user::IconOfHandle(handle);
  if (icon == nullptr) {
    return FALSE;
  }
  for (int row = 0; row < icon->height; ++row) {
    for (int column = 0; column < icon->width; ++column) {
      const auto index = static_cast<std::size_t>(row) * icon->width + column;
      if (index < icon->transparent.size() && icon->transparent[index]) {
        continue;
      }
      const std::uint32_t pixel = index < icon->pixels.size() ? icon->pixels[index] : 0;
      SetPixel(dc, x + column, y + row,
               RGB(static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8),
                   static_cast<BYTE>(pixel)));
    }
  }
  return TRUE;
}
