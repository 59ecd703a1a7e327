/*
 * Keeps the registered rows and the live windows in one singleton, and leads each window through
 * opening, opened and closing. Open makes a window, or shows a kept one again, through Present,
 * which holds it as opening until onOpened is raised. Close marks it closing and hides it, and
 * onClosed leads to MarkClosed. The listeners hold a uuid and look the instance up afresh, because
 * the list may have changed in between.
 */
#include "framework/window/window_manager.h"

#include <algorithm>
#include <deque>

#include "engine/core/engine.h"
#include "framework/window/window_extend.h"

namespace quib::WindowManager {
namespace {

// The state goes with the instance, so a window that is gone can lock no id.
struct Instance {
  Ref<WindowExtend> window;
  bool opening = false;
  bool opened = false;
  bool closing = false;
};

struct Windows {
  // A deque, because push_back leaves its elements in place: a pointer from GetWindowInfo outlives
  // later registrations.
  std::deque<WindowInfo> registry;
  std::vector<Instance> instances;
  WindowId curWindowId = WindowId::NONE;
};

// The live ones. Opening or closing any window invalidates pointers into the list.
std::vector<Instance>& Instances() {
  std::vector<Instance>& instances = Singleton<Windows>().instances;
  // Swept before each use, so the lookups below can read `window` without a null test.
  std::erase_if(instances, [](const Instance& instance) { return !instance.window; });
  return instances;
}

template <class Range, class Condition>
auto* FirstOf(Range& range, Condition condition) {
  const auto found = std::find_if(range.begin(), range.end(), condition);
  return found == range.end() ? nullptr : &*found;
}

Instance* Find(const std::string& uuid) {
  return FirstOf(Instances(), [&](const Instance& i) { return i.window->uuid() == uuid; });
}

Instance* Find(WindowId id) {
  return FirstOf(Instances(), [id](const Instance& i) { return i.window->windowId() == id; });
}

bool IsIn(WindowId id, bool Instance::* state) {
  // The first instance found speaks for the id, which is enough because a multi-open window is
  // ruled out here.
  const Instance* instance = Find(id);
  return instance && !instance->window->windowInfo().multiOpen && instance->*state;
}

void MarkOpened(const std::string& uuid) {
  if (Instance* instance = Find(uuid)) {
    instance->opening = false;
    instance->opened = true;
  }
}

void MarkClosed(const std::string& uuid) {
  Instance* instance = Find(uuid);
  if (!instance) return;
  instance->closing = false;
  // A window that is only hidden keeps its instance with `opened` still true, which is how the
  // next Open comes to ReShow it. Otherwise the null is swept by the next call of Instances.
  if (!instance->window->onlyHideWhenClose) instance->window = nullptr;
}

// A window that fails on its way up is dropped, lest it cover the screen and refuse to close.
template <class Show>
std::string Present(Instance& instance, const Action& onOpened, Show show) {
  // Held apart from `instance`, which dangles once `show` opens or closes another window.
  const Ref<WindowExtend> window = instance.window;
  std::string uuid = window->uuid();
  instance.opening = true;
  // Added before `show`, in case onOpened is raised inside it. MarkOpened goes first, so the
  // caller's callback may already close the window.
  window->onOpened.Add(Unowned([uuid, onOpened] {
    MarkOpened(uuid);
    onOpened();
  }));
  try {
    show(*window);
  } catch (...) {
    // If `opening` is already false, the window came up and something later threw, such as the
    // caller's onOpened; it then stays, and the exception still goes on.
    if (const Instance* failed = Find(uuid); failed && failed->opening) window->Dispose();
    throw;
  }
  return uuid;
}

}  // namespace

void Register(const WindowInfo& info) {
  if (!GetWindowInfo(info.windowId)) Singleton<Windows>().registry.push_back(info);
}

const WindowInfo* GetWindowInfo(WindowId windowId) {
  return FirstOf(Singleton<Windows>().registry,
                 [windowId](const WindowInfo& info) { return info.windowId == windowId; });
}

const WindowInfo* GetWindowInfo(std::string_view windowType) {
  return FirstOf(Singleton<Windows>().registry,
                 [windowType](const WindowInfo& info) { return info.windowType == windowType; });
}

Ref<WindowExtend> GetWindow(const std::string& uuid) {
  const Instance* instance = Find(uuid);
  return instance ? instance->window : nullptr;
}

Ref<WindowExtend> GetWindow(WindowId windowId) {
  const Instance* instance = Find(windowId);
  return instance ? instance->window : nullptr;
}

std::vector<std::string> GetWindows(WindowId windowId) {
  std::vector<std::string> uuids;
  for (const Instance& instance : Instances()) {
    if (instance.window->windowId() == windowId) uuids.push_back(instance.window->uuid());
  }
  return uuids;
}

int GetWindowsCount(WindowId windowId) { return static_cast<int>(GetWindows(windowId).size()); }

bool IsOpening(WindowId windowId) { return IsIn(windowId, &Instance::opening); }
bool IsOpened(WindowId windowId) { return IsIn(windowId, &Instance::opened); }
bool IsClosing(WindowId windowId) { return IsIn(windowId, &Instance::closing); }

std::string Open(WindowId windowId, const Arguments& values) {
  if (const WindowInfo* info = GetWindowInfo(windowId); info && !info->canOverlay) {
    Close(Singleton<Windows>().curWindowId);
    Singleton<Windows>().curWindowId = windowId;
  }
  return Open(windowId, {}, values);
}

std::string Open(WindowId windowId, const Action& onOpened, const Arguments& values) {
  const WindowInfo* info = GetWindowInfo(windowId);
  if (!info || IsOpening(windowId) || IsClosing(windowId)) return "";
  if (IsOpened(windowId)) {
    Instance& kept = *Find(windowId);
    // A hidden window also counts as opened. For one already showing, neither `values` nor
    // `onOpened` is used.
    if (kept.window->IsShowing()) return kept.window->uuid();
    return Present(kept, onOpened, [&](WindowExtend& window) { window.ReShow(values); });
  }
  // If `create` throws, no instance has been added yet. Attach must come before the list, since
  // lookups by id ask the window itself.
  WindowExtend& made = info->create(values);
  made.Attach(*info);
  return Present(Instances().emplace_back(Instance{made}), onOpened,
                 [](WindowExtend& window) { window.Show(); });
}

void Close(const std::string& uuid, bool onlyHideWhenClose) {
  Instance* instance = Find(uuid);
  // IsOpening is false for a multi-open window, so such a window can be closed while it is still
  // opening.
  if (!instance || instance->closing || IsOpening(instance->window->windowId())) return;
  WindowExtend& window = *instance->window;
  if (!window.IsShowing()) {
    if (!onlyHideWhenClose) window.Dispose();
    return;
  }
  instance->closing = true;
  // Both the listener and the flag that MarkClosed reads must be in place before Hide, in case it
  // finishes at once.
  window.onClosed.Add(Unowned([uuid] { MarkClosed(uuid); }));
  window.onlyHideWhenClose = onlyHideWhenClose;
  window.Hide();
}

void Close(WindowId windowId, bool onlyHideWhenClose) {
  for (const std::string& uuid : GetWindows(windowId)) Close(uuid, onlyHideWhenClose);
}

void CloseAllWindow() { CloseAllWindowWithout({}); }

void CloseAllWindowWithout(const std::vector<WindowId>& kept) {
  // Walks a copy, as closing changes the list; an earlier Close may also have taken a later window
  // with it, hence the null test.
  for (const Instance& instance : std::vector(Instances())) {
    const Ref<WindowExtend>& window = instance.window;
    if (window && std::count(kept.begin(), kept.end(), window->windowId()) == 0) window->Close();
  }
}

}  // namespace quib::WindowManager
