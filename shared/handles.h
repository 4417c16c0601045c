#pragma once
// Owners for the system handles that are not GDI objects: a kernel handle
// (a file, a process, a thread) and a menu. Each frees what it holds.
#include <windows.h>
#include <memory>
#include <type_traits>
#include <utility>

// The system answers "no handle" with null from some functions and with
// INVALID_HANDLE_VALUE from CreateFile: both count as none here.
class ScopedHandle {
public:
    ScopedHandle() = default;
    explicit ScopedHandle(HANDLE handle) : handle_(handle) {}
    ScopedHandle(ScopedHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    ScopedHandle& operator=(ScopedHandle&& other) noexcept
    {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    ~ScopedHandle() { reset(); }
    void reset()
    {
        if (*this) CloseHandle(handle_);
        handle_ = nullptr;
    }
    explicit operator bool() const { return handle_ && handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_ = nullptr;
};

// A menu that no window holds: a popup built or loaded for a while, or a
// menu kept beside the window's own. A menu set on a window goes with the
// window; release it to the window once SetMenu or CreateWindow has it.
struct MenuDestroyer {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using Menu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDestroyer>;
