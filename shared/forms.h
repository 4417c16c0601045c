#pragma once
// Window designs are given in twips (1/1440 inch); these helpers turn them
// into pixels at the screen's resolution and build controls from them.
#include <windows.h>
#include <string>
#include "twips.h"

// The display's logical pixels per inch.
int LogicalPixelsX();
int LogicalPixelsY();
int TwipsPerPixelX();
int TwipsPerPixelY();
int TwipsToPixelsX(int twips);
int TwipsToPixelsY(int twips);

// One control of a window design: place and size in twips, relative to the
// parent's client area (plus an offset for controls that lie on a container).
struct ControlDesign {
    int id;
    const char* windowClass;
    const char* text;
    DWORD style;
    int left, top, width, height;
    DWORD exStyle = 0;
};

// Creates the control as a visible child with the kit's default font. Labels
// are drawn beneath the other controls, as the designs' places assume: a
// label lies below every windowed control in z-order and does not paint over
// one that it touches. Frames, which hold the controls drawn on them, stay
// beneath what was made before them, labels too.
HWND CreateControl(HWND parent, const ControlDesign& design, int offsetLeftTwips = 0, int offsetTopTwips = 0);

// Makes a group box a frame as the designs mean one: it fills its whole area
// with its back colour (the brush its parent gives for WM_CTLCOLORSTATIC) and
// takes the mouse, so that a tooltip of its own shows over it. The system's
// group box draws only its line and caption, and lets the mouse through to
// whatever lies beneath. Call it before the frame's tooltip is added.
void MakeSolidFrame(HWND groupBox);

// Sizes a window so that its client area is width x height twips, keeping the
// frame, title bar and menu bar it has.
void SetClientSizeTwips(HWND hwnd, int widthTwips, int heightTwips);

// Moves a top-level window to the centre of the work area of the screen, or
// of its owner window.
void CenterOnScreen(HWND hwnd);
void CenterOnOwner(HWND hwnd, HWND owner);

// The text of a window or control, as the ANSI functions give it.
std::string WindowText(HWND hwnd);

// The fonts of the designs: "MS Sans Serif" 8.25 pt, and its bold form for
// frame captions. They live for the whole run.
HFONT DefaultFont();
HFONT DefaultBoldFont();

// A tooltip window for the controls of one top-level window.
HWND CreateTooltips(HWND owner);
void AddTooltip(HWND tooltips, HWND control, const char* text);
