#pragma once
// The three editions of the launcher differ only in what this table holds
// (and in the pictures, menus and help topics that the block at the top of
// res/launcher.rc chooses). Each program is built for one of them; the code
// reads the table it is given.
#include <cstdint>
#include "twips.h"

namespace launcher {

struct Rgb {
    std::uint8_t r, g, b;
};

struct PictureButtonDesign {
    TwipsRect place;
    Rgb back;
    bool transparent;  // the pictures' 255,255,128 shows the back colour
    bool visible;
    bool enabled;
};

// Order of the steps of the tutorials road.
enum class TutorialsOrder {
    ReadLoadHideShow,      // read TutPath, load splash, hide main, show splash
    HideLoadShow,          // hide main, load splash, show splash
    HideLoadShowRepaint,   // as above, then repaint the splash at once
};

struct Edition {
    const char* name;  // also the title of message boxes without one

    // Settings
    const char* defaultPartner;
    const char* defaultIsp;
    bool readsKitPaths;  // AgentPath, getOnlinePath and TutPath

    // Main window
    const char* captionPrefix;
    Rgb shapeFill;
    bool stretchedPictures;  // both pictures stretched to their place, with a thin border
    TwipsRect image1;
    TwipsRect mainPicture;
    PictureButtonDesign getOn, tutorials, partner, getSoft, quit;
    bool partnerIsDefault;
    bool hasPicture1;       // the small white box at the bottom right corner
    bool getSoftLastInTabOrder;

    // Help window
    const char* helpCaption;
    const char* helpTab0Caption;
    int helpTabTop;
    bool list1InfoBackground;  // tooltip colour instead of the list's window colour
    int partnerListHeight;
    int fixedTopics;
    bool f1RestoresHelp;

    // Roads out of the launcher
    const char* splashCaption;
    const char* getOnlineFixedPath;     // nullptr: the getOnlinePath setting
    const char* tutorialsFixedCommand;  // nullptr: the TutPath setting
    TutorialsOrder tutorialsOrder;
    bool agentRoad;
    bool partnerPageJoined;      // program folder followed by PartnerInfoURL
    bool partnerPageArmsTimer;   // and the launcher ends 8 s later
    const char* quitPromptFirstLine;
    bool quitOpensPartnerPage;   // Yes opens the partner page instead of ending at once
    bool hasAbout;
};

// The service's help site, the same in every edition: scheme and host only.
inline constexpr char kServiceHelpSiteURL[] = "http://help.quibbet.com";

extern const Edition kQuibbet;
extern const Edition kQuibbet2;
extern const Edition kQuibbetCD;

// The edition this program was built as.
const Edition& BuiltEdition();
}  // namespace launcher
