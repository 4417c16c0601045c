/*
 * Wraps GDI handles and device contexts in objects whose destructors give each one back by the
 * call that matches how it was got: DeleteObject, ReleaseDC, DeleteDC or EndPaint. Ownership can
 * move between GdiObjects, while the other classes are tied to their scope and can be neither
 * copied nor moved. Locals go in reverse order, so a selection declared after its DC and its
 * object ends before either is freed.
 */
#pragma once
// Owners for the GDI handles the kit's windows use, so that none is leaked
// and every selection is undone in the order it was made.
#include <windows.h>
#include <utility>

template <typename H>
class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(H handle) : handle_(handle) {}
    GdiObject(GdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    GdiObject& operator=(GdiObject&& other) noexcept
    {
        if (this != &other) reset(std::exchange(other.handle_, nullptr));
        return *this;
    }
    ~GdiObject() { reset(); }
    void reset(H handle = nullptr)
    {
        // The old handle goes first, so `handle` must not be the one already held; null just
        // empties the owner.
        if (handle_) DeleteObject(handle_);
        handle_ = handle;
    }
    H get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

private:
    H handle_ = nullptr;
};
using Font = GdiObject<HFONT>;
using Brush = GdiObject<HBRUSH>;
using Bitmap = GdiObject<HBITMAP>;
using Pen = GdiObject<HPEN>;

class ScopedGetDC {
public:
    explicit ScopedGetDC(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
    ~ScopedGetDC() { if (dc_) ReleaseDC(hwnd_, dc_); }
    ScopedGetDC(const ScopedGetDC&) = delete;
    ScopedGetDC& operator=(const ScopedGetDC&) = delete;
    operator HDC() const { return dc_; }

private:
    HWND hwnd_;
    HDC dc_;
};

class MemoryDC {
public:
    // A new memory DC holds a one-pixel monochrome bitmap, so select a Bitmap into it before
    // drawing.
    explicit MemoryDC(HDC like) : dc_(CreateCompatibleDC(like)) {}
    ~MemoryDC() { if (dc_) DeleteDC(dc_); }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;
    operator HDC() const { return dc_; }

private:
    HDC dc_;
};

class ScopedSelectObject {
public:
    ScopedSelectObject(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
    // A null old_ means that the selection failed and there is nothing to put back.
    ~ScopedSelectObject() { if (old_) SelectObject(dc_, old_); }
    ScopedSelectObject(const ScopedSelectObject&) = delete;
    ScopedSelectObject& operator=(const ScopedSelectObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

class PaintDC {
public:
    // For WM_PAINT only: BeginPaint also validates the update region, which ends the request to
    // paint.
    explicit PaintDC(HWND hwnd) : hwnd_(hwnd) { BeginPaint(hwnd, &ps_); }
    ~PaintDC() { EndPaint(hwnd_, &ps_); }
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    operator HDC() const { return ps_.hdc; }
    const RECT& area() const { return ps_.rcPaint; }

private:
    HWND hwnd_;
    PAINTSTRUCT ps_{};
};
