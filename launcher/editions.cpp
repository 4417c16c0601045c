#include "edition.h"

namespace {
constexpr Rgb kPaleYellow{255, 255, 192};
constexpr Rgb kStripYellow{255, 255, 170};

constexpr PictureButtonDesign Button(int top, int height, Rgb back, bool visible = true, bool enabled = true)
{
    return {{120, top, 1875, height}, back, false, visible, enabled};
}

constexpr PictureButtonDesign TransparentButton(int top, int height, Rgb back)
{
    return {{120, top, 1875, height}, back, true, true, true};
}
}

const Edition kQuibbet = {
    "Quibbet",
    "BrandOne", "Linkmere", true,

    "Quibbet! Starter Kit - Brought to you by ",
    kPaleYellow, false,
    {0, 0, 2100, 7200}, {2100, -30, 7470, 6060},
    TransparentButton(1785, 825, kPaleYellow),
    Button(2655, 825, kStripYellow),
    Button(3510, 825, kStripYellow, false),
    Button(4365, 825, kStripYellow, false),
    Button(5550, 375, kStripYellow),
    false, false, false,

    "Quibbet! Starter Kit - Help", "Quibbet! Help Topics", 240, true, 3370, 5, false,

    "Quibbet! Starter Kit",
    nullptr, nullptr, TutorialsOrder::ReadLoadHideShow, true,
    true, false, "To exit the Quibbet! Starter Kit, click Yes.", false, true,
};

const Edition kQuibbet2 = {
    "Quibbet2",
    "Ambrell", "Skelmir Dastra", false,

    "Quibbet! Starter Kit - Brought to you by ",
    kPaleYellow, false,
    {0, 0, 2100, 7200}, {2100, -30, 7470, 6060},
    TransparentButton(1785, 825, kPaleYellow),
    Button(2640, 825, kStripYellow),
    Button(3510, 825, kStripYellow, false),
    Button(4365, 825, kStripYellow, false),
    Button(5550, 375, kStripYellow),
    false, false, false,

    "Quibbet! Starter Kit - Help", "Quibbet! Help Topics", 240, false, 3570, 5, true,

    "Quibbet! Starter Kit",
    "\\C00\\GetOn.exe", "\\Tuts.exe", TutorialsOrder::HideLoadShow, false,
    true, false, "To exit the Quibbet! Starter Kit, click Yes.", false, true,
};

const Edition kQuibbetCD = {
    "Quibbet_CD",
    "Ambrell", "Skelmir Dastra", false,

    "Quibbet Starter Kit - Brought to you by ",
    kStripYellow, true,
    {0, 0, 2130, 7230}, {2115, 0, 7440, 6060},
    Button(1800, 825, kStripYellow),
    Button(2640, 825, kStripYellow),
    Button(3510, 825, kStripYellow),
    Button(4440, 825, kStripYellow, false, false),
    Button(5550, 375, kStripYellow),
    true, true, true,

    "Quibbet Starter Kit - Help", "Quibbet Help Topics", 120, false, 3570, 4, true,

    "Quibbet Starter Kit",
    "\\C00\\GetOn.exe", "Tuts.exe", TutorialsOrder::HideLoadShowRepaint, false,
    false, true, "To exit the Quibbet Starter Kit, click Yes.", true, false,
};
