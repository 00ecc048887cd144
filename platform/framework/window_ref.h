// A reference to a window object that knows when the object has been freed.
// The framework frees a window object whose system window is destroyed by
// other means (its owner's destruction, a DestroyWindow from elsewhere), so a
// holder keeps a WindowRef rather than a pointer and asks it before acting.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>

namespace framework {

template <class T>
class WindowRef {
 public:
  WindowRef() = default;
  explicit WindowRef(T& object) : m_object(&object), m_alive(object.LifeToken()) {}

  template <class U>
  requires std::is_convertible_v<U*, T*> WindowRef(
      const WindowRef<U>& other)  // implicit, as a pointer converts
      : m_object(other.m_object), m_alive(other.m_alive) {}

  // The object, or null once it has been freed (or for an empty reference).
  T* Get() const { return m_alive.expired() ? nullptr : m_object; }
  bool Expired() const { return m_alive.expired(); }
  explicit operator bool() const { return !Expired(); }

  // Acting through an expired reference is a fault of the caller: it stops
  // the program rather than touching freed memory.
  T* operator->() const {
    T* object = Get();
    if (object == nullptr) {
      std::fputs("framework: a window object was used after it was freed\n", stderr);
      std::abort();
    }
    return object;
  }

 private:
  template <class U>
  friend class WindowRef;

  T* m_object = nullptr;
  std::weak_ptr<const void> m_alive;
};

}  // namespace framework
