#pragma once
// Owners for the system handles that are not GDI objects: a kernel handle
// (a file, a process, a thread) and a menu. Each frees what it holds.
#include <windows.h>
#include <memory>
#include <type_traits>

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using ScopedHandle = std::unique_ptr<void, HandleCloser>;

// CreateFile answers "no handle" with INVALID_HANDLE_VALUE where the other
// functions answer null: an owner of either holds none.
inline ScopedHandle OwnHandle(HANDLE handle)
{
    return ScopedHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

// A menu that no window holds: a popup built or loaded for a while, or a
// menu kept beside the window's own. A menu set on a window goes with the
// window; release it to the window once SetMenu or CreateWindow has it.
struct MenuDestroyer {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using Menu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDestroyer>;
