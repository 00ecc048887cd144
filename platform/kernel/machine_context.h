// The machine context: the run-time state of the emulated machine (the
// window system's and graphics' state, the kernel's open files, memory
// blocks and loaded modules) in one place, so one Reset() brings the
// machine back to how it boots. Each part keeps its state type private to
// its own file and asks the context for it; the context owns it and creates
// it on first use. The machine's layout is not in it: the kernel's Machine,
// set up once by StartMachine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace kernel {

class MachineContext {
 public:
  MachineContext() : m_era(NextEra()) {}
  MachineContext(const MachineContext&) = delete;
  MachineContext& operator=(const MachineContext&) = delete;
  ~MachineContext() { Reset(); }

  // The part's state of type T, made on first use since the last Reset.
  // Two parts whose states share a type (a plain container) tell them apart
  // by a Tag type of their own.
  template <class T, class Tag = T>
  T& Get() {
    // The parts ask for their state on nearly every call: the state found
    // last is kept, for as long as this context has not been reset since,
    // and finding it again is a few instructions where it is asked.
    static Found found;
    if (found.era == m_era) [[likely]] {
      return *static_cast<T*>(found.state);
    }
    return Find<T, Tag>(found);
  }

  // A part's value that Reset leaves: what must go on from one run to the
  // next, as the generations and numbers handles are made from, so that a
  // handle of an earlier run names nothing of a later one.
  template <class T, class Tag = T>
  T& Lasting() {
    return m_lasting.Get<T, Tag>();
  }

  // Destroys every part's state, the newest first (a state may refer to one
  // made before it, never to a later one). What destroying the windows needs
  // done first is the window system's business (user::Shutdown).
  void Reset() {
    // A new era first: what a destructor asks for is looked up afresh.
    m_era = NextEra();
    m_run.Clear();
  }

 private:
  class Store {
   public:
    Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store() { Clear(); }

    template <class T, class Tag>
    T& Get() {
      const std::size_t slot = SlotOf<Tag, T>();
      if (slot >= m_states.size()) {
        m_states.resize(slot + 1);
      }
      if (!m_states[slot]) {
        m_states[slot] = std::make_unique<State<T>>();
        m_created.push_back(slot);
      }
      return static_cast<State<T>&>(*m_states[slot]).value;
    }

    void Clear() {
      while (!m_created.empty()) {
        const std::size_t slot = m_created.back();
        m_created.pop_back();
        m_states[slot].reset();
      }
    }

   private:
    struct AnyState {
      virtual ~AnyState() = default;
    };
    template <class T>
    struct State final : AnyState {
      T value{};
    };

    std::vector<std::unique_ptr<AnyState>> m_states;
    std::vector<std::size_t> m_created;
  };

  // Era 0 is no context's: a state never found matches none.
  struct Found {
    std::uint64_t era = 0;
    void* state = nullptr;
  };

  // The state of a Get that did not find it kept, made when it is not there.
  template <class T, class Tag>
  [[gnu::noinline]] T& Find(Found& found) {
    T& state = m_run.Get<T, Tag>();
    found = Found{m_era, &state};
    return state;
  }

  // Eras are unique in the process, so no context ever matches a state
  // found in another, nor in itself before a reset.
  static std::uint64_t NextEra() {
    static std::uint64_t next = 0;
    return ++next;
  }
  static std::size_t NextSlot() {
    static std::size_t next = 0;
    return next++;
  }
  // One slot number per state type and tag for the whole process.
  template <class Tag, class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NextSlot();
    return slot;
  }

  // Declared first, so it outlives the run's states, which may use it as they go.
  Store m_lasting;
  Store m_run;
  std::uint64_t m_era;
};

// The one emulated machine of the process. Inline: asked on nearly every
// call of the parts.
inline MachineContext& TheMachineContext() {
  static MachineContext context;
  return context;
}

// Shorthand for the parts: their state in the current machine.
template <class T, class Tag = T>
T& MachineState() {
  return TheMachineContext().Get<T, Tag>();
}

}  // namespace kernel
