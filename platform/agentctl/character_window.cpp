#include "character_window.h"

#include <windowsx.h>

#include <algorithm>
#include <cstring>

namespace agentctl {
namespace {
constexpr UINT_PTR kFrameTimer = 1;
// What a request makes due at once is done as soon as the program takes its
// next message, not a timer's shortest interval later.
constexpr UINT kAdvanceNow = WM_APP + 1;

std::int16_t Shift(WPARAM keys)
{
    return static_cast<std::int16_t>((keys & MK_SHIFT ? 1 : 0) | (keys & MK_CONTROL ? 2 : 0) |
                                     (GetKeyState(VK_MENU) < 0 ? 4 : 0));
}

std::int16_t Short(int value) { return static_cast<std::int16_t>(std::clamp(value, -32768, 32767)); }
}  // namespace

CharacterWindow::CharacterWindow(std::string id, Character model, EncodedImages pictures, AgentEvents& events,
                                 const Services& services, int x, int y)
    : id_(std::move(id)), model_(std::move(model)), events_(events), clock_(*services.clock),
      performer_(model_, *this, *services.sound, *services.speech, services.seed, x, y),
      pictures_(std::move(pictures)), premultiplied_(pictures_.size()), x_(x), y_(y)
{
    figure_ = FigureBounds(Premultiplied(RestImage(model_)), model_.width, model_.height);
}

const std::vector<std::uint32_t>& CharacterWindow::Premultiplied(std::size_t image)
{
    static const std::vector<std::uint32_t> none;
    if (image >= premultiplied_.size()) return none;
    std::vector<std::uint32_t>& pixels = premultiplied_[image];
    if (pixels.empty()) {
        pixels.resize(std::size_t{model_.width} * model_.height);
        pictures_.Premultiplied(image, pixels.data());
    }
    return pixels;
}

bool CharacterWindow::Create(HWND owner)
{
    owner_ = owner;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = model_.width;
    info.bmiHeader.biHeight = -static_cast<LONG>(model_.height);  // rows top to bottom, as the images
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    frameBitmap_ = Bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    frameBits_ = static_cast<std::uint32_t*>(bits);
    if (!frameBitmap_ || !balloon_.Create(owner)) return false;
    return Window::Create({"QuibbetAgentCharacter", nullptr, nullptr, CS_DBLCLKS},
                          WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, WS_POPUP,
                          id_.c_str(), x_, y_, model_.width, model_.height, owner);
}

bool CharacterWindow::Queued(bool accepted)
{
    std::optional<std::uint64_t> wake = performer_.NextWake(clock_.NowMs());
    if (accepted && wake && *wake <= clock_.NowMs() && PostMessageA(hwnd(), kAdvanceNow, 0, 0))
        KillTimer(hwnd(), kFrameTimer);
    else
        Rearm();
    return accepted;
}

bool CharacterWindow::Show() { return Queued(performer_.Show()); }
bool CharacterWindow::Hide() { return Queued(performer_.Hide()); }
bool CharacterWindow::MoveTo(std::int16_t x, std::int16_t y) { return Queued(performer_.MoveTo(x, y)); }
bool CharacterWindow::Speak(const std::string& text, const std::string& soundFile)
{
    return Queued(performer_.Speak(text, soundFile));
}
bool CharacterWindow::Play(const std::string& animation) { return Queued(performer_.Play(animation)); }

void CharacterWindow::Stop()
{
    performer_.Stop(clock_.NowMs());
    Rearm();
}

void CharacterWindow::Rearm()
{
    // One timer for whatever comes next, and none while nothing can.
    std::uint64_t now = clock_.NowMs();
    std::optional<std::uint64_t> wake = performer_.NextWake(now);
    if (!wake) {
        KillTimer(hwnd(), kFrameTimer);
        return;
    }
    std::uint64_t delay = *wake > now ? *wake - now : 0;
    SetTimer(hwnd(), kFrameTimer, static_cast<UINT>(std::clamp<std::uint64_t>(delay, USER_TIMER_MINIMUM, 0x7FFFFFFF)),
             nullptr);
}

void CharacterWindow::Timer_Timer()
{
    performer_.Advance(clock_.NowMs());
    Rearm();
}

void CharacterWindow::Redraw()
{
    if (!frameBits_ || image_ >= premultiplied_.size()) return;
    const std::vector<std::uint32_t>& pixels = Premultiplied(image_);
    std::memcpy(frameBits_, pixels.data(), pixels.size() * sizeof pixels[0]);
    ScopedGetDC screen(nullptr);
    MemoryDC memory(screen);
    ScopedSelectObject frame(memory, frameBitmap_.get());
    POINT at{x_, y_}, origin{0, 0};
    SIZE size{model_.width, model_.height};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    UpdateLayeredWindow(hwnd(), screen, &at, &size, memory, &origin, 0, &blend, ULW_ALPHA);
}

RECT CharacterWindow::Figure() const
{
    // The balloon points at the character itself, not at the clear margin of its frame.
    return {x_ + figure_.left, y_ + figure_.top, x_ + figure_.right, y_ + figure_.bottom};
}

void CharacterWindow::ShowImage(std::size_t image)
{
    if (image == image_) return;
    image_ = image;
    Redraw();
}

void CharacterWindow::SetPosition(int x, int y)
{
    x_ = x;
    y_ = y;
    Redraw();
    balloon_.Follow(Figure());
}

void CharacterWindow::SetVisible(bool visible)
{
    if (visible) {
        Redraw();
        ShowWindow(hwnd(), SW_SHOWNOACTIVATE);
        SetWindowPos(hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    } else {
        ShowWindow(hwnd(), SW_HIDE);
    }
}

void CharacterWindow::ShowBalloon(const std::string& text, std::size_t shownBytes)
{
    said_ = {text, shownBytes, true};
    if (!signShown_) balloon_.Say(text, shownBytes, Figure());
}

void CharacterWindow::HideBalloon()
{
    said_.showing = false;
    if (!signShown_) balloon_.Hide();
}

void CharacterWindow::ShowSign(const std::string& text)
{
    signShown_ = true;
    balloon_.Say(text, text.size(), Figure());
}

void CharacterWindow::HideSign()
{
    if (!signShown_) return;
    signShown_ = false;
    if (said_.showing)
        balloon_.Say(said_.text, said_.shownBytes, Figure());
    else
        balloon_.Hide();
}

void CharacterWindow::Moved(int x, int y) { events_.Move(id_, Short(x), Short(y), kProgramMoved); }

POINT CharacterWindow::ToScreen(LPARAM lParam) const
{
    return {x_ + GET_X_LPARAM(lParam), y_ + GET_Y_LPARAM(lParam)};
}

void CharacterWindow::TakeInput(bool forMenu)
{
    // The character has the input until the user turns to another window.
    bool hadInput = inputActive_ && GetForegroundWindow() == inputWith_;
    // The menu's owner must be in the foreground, or the menu will not go
    // away; anything else leaves the user's program where it was.
    if (forMenu) SetForegroundWindow(owner_);
    inputActive_ = true;
    inputWith_ = GetForegroundWindow();
    if (!hadInput) events_.ActivateInput(id_);
}

Menu CharacterWindow::BuildMenu(std::vector<UserInput>* choices) const
{
    Menu menu(CreatePopupMenu());
    AppendMenuA(menu.get(), MF_STRING, kHideItem, "&Hide");
    std::vector<const Command*> offered = commands_.Offered();
    if (!offered.empty()) AppendMenuA(menu.get(), MF_SEPARATOR, 0, nullptr);
    UINT id = kFirstCommandItem;
    for (const Command* c : offered) {
        AppendMenuA(menu.get(), MF_STRING | (c->enabled ? MF_ENABLED : MF_GRAYED), id++, c->caption.c_str());
        if (choices) choices->push_back({c->name, c->voice});
    }
    return menu;
}

void CharacterWindow::ShowMenu(POINT at)
{
    std::vector<UserInput> choices;
    Menu menu = BuildMenu(&choices);
    UINT chosen = static_cast<UINT>(TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                                   at.x, at.y, 0, owner_, nullptr));
    // Lets the menu's owner see that the menu has gone, so the next one opens.
    PostMessageA(owner_, WM_NULL, 0, 0);
    if (chosen == kHideItem)
        Hide();
    else if (chosen >= kFirstCommandItem && chosen - kFirstCommandItem < choices.size())
        events_.Command(choices[chosen - kFirstCommandItem]);
}

void CharacterWindow::OnLeftDown(LPARAM lParam)
{
    // A press becomes a drag only once the pointer has gone far enough.
    pressed_ = true;
    dragging_ = false;
    pressAt_ = ToScreen(lParam);
    pressFrom_ = {x_, y_};
    SetCapture(hwnd());
}

void CharacterWindow::OnMouseMove(LPARAM lParam)
{
    if (!pressed_) return;
    POINT at = ToScreen(lParam);
    int dx = at.x - pressAt_.x, dy = at.y - pressAt_.y;
    if (!dragging_ && std::abs(dx) <= GetSystemMetrics(SM_CXDRAG) && std::abs(dy) <= GetSystemMetrics(SM_CYDRAG))
        return;
    dragging_ = true;
    performer_.DragTo(pressFrom_.x + dx, pressFrom_.y + dy, clock_.NowMs());
    Rearm();
}

void CharacterWindow::OnLeftUp(WPARAM wParam, LPARAM lParam)
{
    if (!pressed_) return;  // the second press of a double-click
    pressed_ = false;
    bool dragged = dragging_;
    dragging_ = false;
    ReleaseCapture();
    if (dragged) {
        events_.Move(id_, Short(x_), Short(y_), kUserMoved);
        return;
    }
    POINT at = ToScreen(lParam);
    events_.Click(id_, kLeftButton, Shift(wParam), Short(at.x), Short(at.y));
    TakeInput(false);
}

void CharacterWindow::OnLeftDoubleClick(WPARAM wParam, LPARAM lParam)
{
    POINT at = ToScreen(lParam);
    events_.DblClick(id_, kLeftButton, Shift(wParam), Short(at.x), Short(at.y));
}

void CharacterWindow::OnRightUp(WPARAM wParam, LPARAM lParam)
{
    POINT at = ToScreen(lParam);
    events_.Click(id_, kRightButton, Shift(wParam), Short(at.x), Short(at.y));
    TakeInput(true);
    ShowMenu(at);
}

void CharacterWindow::OnMiddleUp(WPARAM wParam, LPARAM lParam)
{
    POINT at = ToScreen(lParam);
    events_.Click(id_, kMiddleButton, Shift(wParam), Short(at.x), Short(at.y));
}

void CharacterWindow::OnCaptureLost()
{
    // Another window took the mouse in mid-drag: the drag ends where it is.
    if (!pressed_) return;
    pressed_ = false;
    if (dragging_) {
        dragging_ = false;
        events_.Move(id_, Short(x_), Short(y_), kUserMoved);
    }
}

LRESULT CharacterWindow::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_TIMER:
        if (wParam == kFrameTimer) Timer_Timer();
        return 0;
    case kAdvanceNow:
        Timer_Timer();
        return 0;
    case WM_LBUTTONDOWN: OnLeftDown(lParam); return 0;
    case WM_MOUSEMOVE: OnMouseMove(lParam); return 0;
    case WM_LBUTTONUP: OnLeftUp(wParam, lParam); return 0;
    case WM_LBUTTONDBLCLK: OnLeftDoubleClick(wParam, lParam); return 0;
    case WM_RBUTTONUP: OnRightUp(wParam, lParam); return 0;
    case WM_MBUTTONUP: OnMiddleUp(wParam, lParam); return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != hwnd()) OnCaptureLost();
        return 0;
    case WM_MOUSEACTIVATE:  // a click does not take the focus from the user's program
        return MA_NOACTIVATE;
    }
    return Window::HandleMessage(msg, wParam, lParam);
}

}  // namespace agentctl
