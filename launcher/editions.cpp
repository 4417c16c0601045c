/*
 * Fills the launcher's table with one constant row for each edition: its texts, its layout and the
 * switches for its roads. Nothing runs here; BuiltEdition returns a reference to the row chosen at
 * compile time, and the launcher reads its fields from there. The include of edition.h is needed
 * for more than the types: its extern declarations make the rows visible to other files, while a
 * const at namespace scope is otherwise local to its own. The compiler rejects fields out of
 * order, but one left out compiles and becomes null, zero or false, so a new field needs a value
 * in every row.
 */
#include "edition.h"

namespace launcher {

// The three rows name every field in the order edition.h declares them, so
// that they can be read side by side and a field can't slip into its
// neighbour's place.
namespace {
// Where getOn is transparent, its back colour is this one and so is shapeFill. Change them
// together, or the see-through parts of the button's picture no longer match the shape's fill.
constexpr Rgb kPaleYellow{.r = 255, .g = 255, .b = 192};
// The back colour of every button that is not transparent, and in kQuibbetCD the fill of the shape
// too.
constexpr Rgb kStripYellow{.r = 255, .g = 255, .b = 170};
}

// The row that takes its programs from the settings: both fixed paths are nullptr, which goes with
// readsKitPaths being true. Places are in twips, 15 to a pixel at 96 dpi, so a button of 1875 by
// 825 is 125 by 55 pixels. The main picture starts at 2100, just where image1 ends, and the
// buttons end at 120 + 1875 = 1995, inside image1's width.
const Edition kQuibbet = {
    .name = "Quibbet",

    .defaultPartner = "BrandOne",
    .defaultIsp = "Linkmere",
    .readsKitPaths = true,

    .captionPrefix = "Quibbet! Starter Kit - Brought to you by ",
    .shapeFill = kPaleYellow,
    .stretchedPictures = false,
    .image1 = {.left = 0, .top = 0, .width = 2100, .height = 7200},
    .mainPicture = {.left = 2100, .top = -30, .width = 7470, .height = 6060},
    .getOn = {.place = {.left = 120, .top = 1785, .width = 1875, .height = 825},
              .back = kPaleYellow, .transparent = true, .visible = true, .enabled = true},
    .tutorials = {.place = {.left = 120, .top = 2655, .width = 1875, .height = 825},
                  .back = kStripYellow, .transparent = false, .visible = true, .enabled = true},
    .partner = {.place = {.left = 120, .top = 3510, .width = 1875, .height = 825},
                .back = kStripYellow, .transparent = false, .visible = false, .enabled = true},
    .getSoft = {.place = {.left = 120, .top = 4365, .width = 1875, .height = 825},
                .back = kStripYellow, .transparent = false, .visible = false, .enabled = true},
    .quit = {.place = {.left = 120, .top = 5550, .width = 1875, .height = 375},
             .back = kStripYellow, .transparent = false, .visible = true, .enabled = true},
    .partnerIsDefault = false,
    .hasPicture1 = false,
    .getSoftLastInTabOrder = false,

    .helpCaption = "Quibbet! Starter Kit - Help",
    .helpTab0Caption = "Quibbet! Help Topics",
    .helpTabTop = 240,
    .list1InfoBackground = true,
    .partnerListHeight = 3370,
    .fixedTopics = 5,
    .f1RestoresHelp = false,

    .splashCaption = "Quibbet! Starter Kit",
    .getOnlineFixedPath = nullptr,
    .tutorialsFixedCommand = nullptr,
    .tutorialsOrder = TutorialsOrder::ReadLoadHideShow,
    .agentRoad = true,
    .partnerPageJoined = true,
    .partnerPageArmsTimer = false,
    .quitPromptFirstLine = "To exit the Quibbet! Starter Kit, click Yes.",
    .quitOpensPartnerPage = false,
    .hasAbout = true,
};

// Here the programs are fixed, so readsKitPaths and agentRoad are both false. The backslash that
// begins getOnlineFixedPath is the separator after the program folder, as KitProgramCommand joins
// the two without adding one: C:\Kit gives C:\Kit\C00\GetOn.exe.
const Edition kQuibbet2 = {
    .name = "Quibbet2",

    .defaultPartner = "Ambrell",
    .defaultIsp = "Skelmir Dastra",
    .readsKitPaths = false,

    .captionPrefix = "Quibbet! Starter Kit - Brought to you by ",
    .shapeFill = kPaleYellow,
    .stretchedPictures = false,
    .image1 = {.left = 0, .top = 0, .width = 2100, .height = 7200},
    .mainPicture = {.left = 2100, .top = -30, .width = 7470, .height = 6060},
    .getOn = {.place = {.left = 120, .top = 1785, .width = 1875, .height = 825},
              .back = kPaleYellow, .transparent = true, .visible = true, .enabled = true},
    .tutorials = {.place = {.left = 120, .top = 2640, .width = 1875, .height = 825},
                  .back = kStripYellow, .transparent = false, .visible = true, .enabled = true},
    .partner = {.place = {.left = 120, .top = 3510, .width = 1875, .height = 825},
                .back = kStripYellow, .transparent = false, .visible = false, .enabled = true},
    .getSoft = {.place = {.left = 120, .top = 4365, .width = 1875, .height = 825},
                .back = kStripYellow, .transparent = false, .visible = false, .enabled = true},
    .quit = {.place = {.left = 120, .top = 5550, .width = 1875, .height = 375},
             .back = kStripYellow, .transparent = false, .visible = true, .enabled = true},
    .partnerIsDefault = false,
    .hasPicture1 = false,
    .getSoftLastInTabOrder = false,

    .helpCaption = "Quibbet! Starter Kit - Help",
    .helpTab0Caption = "Quibbet! Help Topics",
    .helpTabTop = 240,
    .list1InfoBackground = false,
    .partnerListHeight = 3570,
    .fixedTopics = 5,
    .f1RestoresHelp = true,

    .splashCaption = "Quibbet! Starter Kit",
    .getOnlineFixedPath = "\\C00\\GetOn.exe",
    .tutorialsFixedCommand = "\\Tuts.exe",
    .tutorialsOrder = TutorialsOrder::HideLoadShow,
    .agentRoad = false,
    .partnerPageJoined = true,
    .partnerPageArmsTimer = false,
    .quitPromptFirstLine = "To exit the Quibbet! Starter Kit, click Yes.",
    .quitOpensPartnerPage = false,
    .hasAbout = true,
};

// The row in which the partner button is shown, and only so can it be the default button that
// Enter presses. Its partner page is opened without the program folder in front, and opening it
// also starts the 8 second timer. Image1 reaches to 2130 while the main picture starts at 2115, so
// the two overlap by 15 twips. With fixedTopics at 4, the topics use the string ids from IDS_TOPIC
// to IDS_TOPIC + 3.
const Edition kQuibbetCD = {
    .name = "Quibbet_CD",

    .defaultPartner = "Ambrell",
    .defaultIsp = "Skelmir Dastra",
    .readsKitPaths = false,

    .captionPrefix = "Quibbet Starter Kit - Brought to you by ",
    .shapeFill = kStripYellow,
    .stretchedPictures = true,
    .image1 = {.left = 0, .top = 0, .width = 2130, .height = 7230},
    .mainPicture = {.left = 2115, .top = 0, .width = 7440, .height = 6060},
    .getOn = {.place = {.left = 120, .top = 1800, .width = 1875, .height = 825},
              .back = kStripYellow, .transparent = false, .visible = true, .enabled = true},
    .tutorials = {.place = {.left = 120, .top = 2640, .width = 1875, .height = 825},
                  .back = kStripYellow, .transparent = false, .visible = true, .enabled = true},
    .partner = {.place = {.left = 120, .top = 3510, .width = 1875, .height = 825},
                .back = kStripYellow, .transparent = false, .visible = true, .enabled = true},
    .getSoft = {.place = {.left = 120, .top = 4440, .width = 1875, .height = 825},
                .back = kStripYellow, .transparent = false, .visible = false, .enabled = false},
    .quit = {.place = {.left = 120, .top = 5550, .width = 1875, .height = 375},
             .back = kStripYellow, .transparent = false, .visible = true, .enabled = true},
    .partnerIsDefault = true,
    .hasPicture1 = true,
    .getSoftLastInTabOrder = true,

    .helpCaption = "Quibbet Starter Kit - Help",
    .helpTab0Caption = "Quibbet Help Topics",
    .helpTabTop = 120,
    .list1InfoBackground = false,
    .partnerListHeight = 3570,
    .fixedTopics = 4,
    .f1RestoresHelp = true,

    .splashCaption = "Quibbet Starter Kit",
    .getOnlineFixedPath = "\\C00\\GetOn.exe",
    .tutorialsFixedCommand = "Tuts.exe",
    .tutorialsOrder = TutorialsOrder::HideLoadShowRepaint,
    .agentRoad = false,
    .partnerPageJoined = false,
    .partnerPageArmsTimer = true,
    .quitPromptFirstLine = "To exit the Quibbet Starter Kit, click Yes.",
    .quitOpensPartnerPage = true,
    .hasAbout = false,
};
}  // namespace launcher
