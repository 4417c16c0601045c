/*
 * Checks the main window, Form1, of the edition under test: its captions and menus with and
 * without Launcher.ini, control places, tab order, timer, help window loading, F1 and closing.
 * What differs by edition comes from two places: the fixture's edition record and the literal rows
 * of kExpectations, from which expected() picks by editionName. All tests but one start with
 * LoadLauncher, which leaves the window hidden and the help window already loaded; tests that need
 * focus or visible windows call Show after it. Calls the launcher makes to the outside land in
 * world.calls, where tests compare them as strings.
 */
#include "launcher_fixture.h"
#include "forms.h"
#include "resource.h"

namespace launcher {

namespace {
// What a main window must show when no Launcher.ini overrides it, one row per edition. The texts
// are spelled out here instead of being taken from the edition record, so a wrong value in that
// record makes a test fail.
struct MainWindowExpectations {
    const char* edition;
    const char* defaultCaption;
    const char* defaultGetOnline;
    const char* defaultAbout;
    std::vector<std::string> fileMenu;  // the bar's items; "-" a separator
    std::vector<std::string> helpMenu;
    std::vector<int> tabOrder;          // the controls Tab reaches, in order
    // True where the window must report the partner button as its default; false where it must
    // report no default button at all.
    bool partnerIsDefault;
};

// The third row differs in structure, not just in wording: its File menu has no item for getting
// online, its Help menu has a single item, its first tab stop is IDC_PICTURE1 and the partner
// button joins the tab order.
const MainWindowExpectations kExpectations[] = {
    {"Quibbet", "Quibbet! Starter Kit - Brought to you by BrandOne", "Get online with Linkmere", "About BrandOne",
     {"Get online with Linkmere", "Learn about the Web", "-", "Exit\tCtrl+Q"},
     {"How do I use this Starter Kit?\tF1", "-", "About the Quibbet Starter Kit..."},
     {IDC_PICTUREMAIN, IDC_BUTTONGETON, IDC_BUTTONTUTORIALS, IDC_BUTTONQUIT},
     false},
    {"Quibbet2", "Quibbet! Starter Kit - Brought to you by Ambrell", "Get online with Skelmir Dastra", "About Ambrell",
     {"Get online with Skelmir Dastra", "Learn about the Web", "-", "Exit\tCtrl+Q"},
     {"How do I use this Starter Kit?\tF1", "-", "About the Quibbet Starter Kit..."},
     {IDC_PICTUREMAIN, IDC_BUTTONGETON, IDC_BUTTONTUTORIALS, IDC_BUTTONQUIT},
     false},
    {"Quibbet_CD", "Quibbet Starter Kit - Brought to you by Ambrell", "Get online with Skelmir Dastra", "About Ambrell",
     {"Learn about the Web", "-", "Exit\tCtrl+Q"},
     {"How do I use this Starter Kit?\tF1"},
     {IDC_PICTURE1, IDC_BUTTONGETON, IDC_BUTTONTUTORIALS, IDC_BUTTONPARTNER, IDC_BUTTONQUIT},
     true},
};

class MainWindowTest : public LauncherTest {
protected:
    // Returns the row of the edition under test. A missing row is recorded as a failure, and the
    // first row is returned only so that the reference stays valid while the test runs on.
    const MainWindowExpectations& expected() const
    {
        // The whole name must match, so "Quibbet2" does not stop at the row of "Quibbet".
        for (const auto& e : kExpectations)
            if (editionName == e.edition) return e;
        ADD_FAILURE() << "no expectations for " << editionName;
        return kExpectations[0];
    }

    // Reads one drop-down of the bar, 0 for File and 1 for Help, into the form used by fileMenu
    // and helpMenu. Texts keep the tab and the shortcut after it, as in "Exit\tCtrl+Q".
    std::vector<std::string> MenuItems(int position) const
    {
        HMENU popup = GetSubMenu(GetMenu(form->hwnd()), position);
        std::vector<std::string> items;
        for (int i = 0; i < GetMenuItemCount(popup); ++i) {
            char text[256] = "";
            GetMenuStringA(popup, i, text, sizeof text, MF_BYPOSITION);
            UINT state = GetMenuState(popup, i, MF_BYPOSITION);
            items.push_back(state & MF_SEPARATOR ? "-" : text);
            if (!(state & MF_SEPARATOR)) {
                // An item on the bar must be usable; the greyed ones are looked for in HiddenMenu
                // instead.
                EXPECT_FALSE(state & MF_GRAYED) << text;
            }
        }
        return items;
    }

    // Builds a key message without posting it, so that a test can hand it straight to
    // PreTranslateMessage and choose the control it is meant for. The lParam of 1 is a repeat
    // count of one.
    MSG KeyDown(HWND target, WPARAM key) const
    {
        MSG msg{};
        msg.hwnd = target;
        msg.message = WM_KEYDOWN;
        msg.wParam = key;
        msg.lParam = 1;
        return msg;
    }
};

TEST_F(MainWindowTest, WithoutLauncherIniShowsTheEditionsDefaults)
{
    LoadLauncher();
    EXPECT_EQ(WindowText(form->hwnd()), expected().defaultCaption);
    // MenuCaption also answers for items that are not on the bar: Quibbet_CD has a caption for
    // getting online, though its File menu does not list it.
    EXPECT_EQ(form->MenuCaption(IDM_GETONLINE), expected().defaultGetOnline);
    EXPECT_EQ(form->MenuCaption(IDM_LEARNPARTNER), expected().defaultAbout);
    EXPECT_EQ(form->MenuCaption(IDM_HELPWHATSPARTNER), "What is " + std::string(edition.defaultPartner) + "?");
    EXPECT_EQ(form->PartnerInfoURL(), "\\HTML\\index.htm");
    if (edition.readsKitPaths) {
        EXPECT_EQ(form->AgentPath(), "\\Agent\\QuibbetHelp.exe");
        EXPECT_EQ(form->getOnlinePath(), "\\C00\\GetOn.exe");
    }
}

TEST_F(MainWindowTest, TakesItsValuesFromLauncherIni)
{
    // Each value differs from the edition's default, so a default that slips through fails the
    // comparison.
    LoadLauncher("[PartnerInfo]\r\nPartner=Acme\r\nISP=NetCo\r\nPartnerInfoURL=http://acme.example/\r\n"
                 "AgentPath=\\A\\Agent.exe\r\ngetOnlinePath=\\B\\Sign.exe\r\n");
    EXPECT_EQ(WindowText(form->hwnd()), edition.captionPrefix + std::string("Acme"));
    EXPECT_EQ(form->MenuCaption(IDM_GETONLINE), "Get online with NetCo");
    EXPECT_EQ(form->MenuCaption(IDM_LEARNPARTNER), "About Acme");
    EXPECT_EQ(form->MenuCaption(IDM_HELPWHATSPARTNER), "What is Acme?");
    EXPECT_EQ(form->PartnerInfoURL(), "http://acme.example/");
    // Only the base edition reads the kit programs' paths.
    EXPECT_EQ(form->AgentPath(), edition.readsKitPaths ? "\\A\\Agent.exe" : "");
    EXPECT_EQ(form->getOnlinePath(), edition.readsKitPaths ? "\\B\\Sign.exe" : "");
}

// A key that is present but empty counts as a value: the partner becomes "" and the default name
// is not put in its place.
TEST_F(MainWindowTest, AnEmptyPartnerLeavesTheCaptionEndingInBroughtToYouBy)
{
    LoadLauncher("[PartnerInfo]\r\nPartner=\r\n");
    EXPECT_EQ(WindowText(form->hwnd()), edition.captionPrefix);
    EXPECT_EQ(form->MenuCaption(IDM_HELPWHATSPARTNER), "What is ?");
}

TEST_F(MainWindowTest, MenuBarShowsTheItemsOfTheEditionsDesign)
{
    LoadLauncher();
    HMENU bar = GetMenu(form->hwnd());
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    char text[64];
    GetMenuStringA(bar, 0, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "File");
    GetMenuStringA(bar, 1, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "Help");
    EXPECT_EQ(MenuItems(0), expected().fileMenu);
    EXPECT_EQ(MenuItems(1), expected().helpMenu);

    // The hidden items keep their design states where no one can reach them.
    HMENU hidden = form->HiddenMenu();
    EXPECT_TRUE(GetMenuState(hidden, IDM_LEARNPARTNER, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(GetMenuState(hidden, IDM_AGENTLAUNCH, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_EQ(form->MenuCaption(IDM_AGENTLAUNCH), "Launch my Agent");
    EXPECT_EQ(form->MenuCaption(IDM_HELPWHATSISP), "What is Linkmere?");
}

TEST_F(MainWindowTest, WindowAndControlsStandAtTheirDesignPlaces)
{
    LoadLauncher();
    RECT client;
    GetClientRect(form->hwnd(), &client);
    // Design sizes are in twips, 1440 to the inch. At 96 dots per inch a pixel is 15 twips, so
    // 9510 by 6030 twips makes a client area of 634 by 402 pixels.
    EXPECT_EQ(client.right, TwipsToPixelsX(9510));
    EXPECT_EQ(client.bottom, TwipsToPixelsY(6030));
    EXPECT_FALSE(GetWindowLongPtrA(form->hwnd(), GWL_STYLE) & (WS_THICKFRAME | WS_MAXIMIZEBOX));

    // Pairs a live button with its design. Both are references, so nothing is copied and the rows
    // are good only while form and edition exist.
    struct Placed {
        const PictureButton& button;
        const PictureButtonDesign& design;
    };
    for (const Placed& p : {Placed{form->ButtonGetOn, edition.getOn}, Placed{form->ButtonTutorials, edition.tutorials},
                            Placed{form->ButtonPartner, edition.partner}, Placed{form->ButtonGetSoft1, edition.getSoft},
                            Placed{form->ButtonQuit, edition.quit}}) {
        RECT r;
        GetWindowRect(p.button.hwnd(), &r);
        // Brings the rectangle from screen to client coordinates, as two points, because design
        // places count from the corner of the client area.
        MapWindowPoints(nullptr, form->hwnd(), reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, TwipsToPixelsX(p.design.place.left));
        EXPECT_EQ(r.top, TwipsToPixelsY(p.design.place.top));
        EXPECT_EQ(r.right - r.left, TwipsToPixelsX(p.design.place.width));
        EXPECT_EQ(r.bottom - r.top, TwipsToPixelsY(p.design.place.height));
        EXPECT_EQ(IsWindowVisible(p.button.hwnd()) != FALSE, false) << "the window itself is not shown yet";
        // IsWindowVisible is false for any child of a hidden window, so whether the design shows
        // the button has to be read from its own WS_VISIBLE bit.
        EXPECT_EQ((GetWindowLongPtrA(p.button.hwnd(), GWL_STYLE) & WS_VISIBLE) != 0, p.design.visible);
        EXPECT_EQ(IsWindowEnabled(p.button.hwnd()) != FALSE, p.design.enabled);
    }
}

TEST_F(MainWindowTest, TabVisitsTheControlsInDesignOrderAndEnterFindsTheDefault)
{
    LoadLauncher();
    // The window must be shown first: the focus checked below is the one it gets on showing.
    form->Show();
    std::vector<int> order;
    HWND control = GetNextDlgTabItem(form->hwnd(), nullptr, FALSE);
    // Walks from tab stop to tab stop until it is back at the first; with four stops it notes four
    // ids and breaks. The limit of 10 ends a walk that never comes back to the first.
    for (HWND first = control; control && order.size() < 10;) {
        order.push_back(GetDlgCtrlID(control));
        control = GetNextDlgTabItem(form->hwnd(), control, FALSE);
        if (control == first) break;
    }
    EXPECT_EQ(order, expected().tabOrder);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), expected().tabOrder.front());

    // The answer carries the id in its low word and DC_HASDEFID in its high word; without a
    // default button the high word is 0.
    LRESULT defId = SendMessageA(form->hwnd(), DM_GETDEFID, 0, 0);
    EXPECT_EQ(HIWORD(defId) == DC_HASDEFID, expected().partnerIsDefault);
    if (expected().partnerIsDefault) {
        EXPECT_EQ(LOWORD(defId), IDC_BUTTONPARTNER);
    }
}

TEST_F(MainWindowTest, StartsWithTimer1StoppedAndTheHelpWindowLoadedHidden)
{
    LoadLauncher();
    EXPECT_FALSE(form->Timer1Enabled());
    EXPECT_EQ(form->Timer1Interval(), 0u);
    // Switching the timer off is the one call allowed while loading, however often it happens, and
    // no call at all passes too.
    for (const std::string& call : world.calls)
        EXPECT_EQ(call, "timer off");
    ASSERT_NE(form->LoadedHelpWindow(), nullptr);
    EXPECT_FALSE(IsWindowVisible(form->LoadedHelpWindow()->hwnd()));
}

// The help window is no part of the first paint: it loads from the message
// loop, yet before the first key the user presses there.
TEST_F(MainWindowTest, TheHelpWindowLoadsAfterTheFirstPaintAndBeforeTheFirstKey)
{
    // Built by hand because LoadLauncher returns with the help window already loaded. No message
    // is handled between Show and the first check, so the load must still be outstanding there.
    form = std::make_unique<Form1>(edition, world);
    ASSERT_TRUE(form->Load());
    form->Show();
    EXPECT_EQ(form->LoadedHelpWindow(), nullptr);

    // By the time the key takes effect the help window must exist, or F1 would have nothing to
    // show. The nine partner entries prove that it was filled as well as created.
    Press(VK_F1);
    Form3* help = form->LoadedHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(IsWindowVisible(help->hwnd()));
    EXPECT_EQ(SendMessageA(help->PartnerList, LB_GETCOUNT, 0, 0), 9);
}

TEST_F(MainWindowTest, ClosingTheWindowEndsTheProgramWithoutAQuestion)
{
    LoadLauncher();
    form->Show();
    Choose(IDM_HELPUSING);
    // Forgets the calls made so far, so that the comparison covers closing alone: exactly one
    // "end" and no message before it, even with the help window open.
    world.calls.clear();
    SendMessageA(form->hwnd(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(form->Exists());
    EXPECT_EQ(world.calls, std::vector<std::string>{"end"});
}

TEST_F(MainWindowTest, F1BelongsToTheMainWindowOnly)
{
    LoadLauncher();
    form->Show();
    Form3* help = form->LoadedHelpWindow();

    // The same key is offered to the same PreTranslateMessage twice, and only the target differs.
    // For a control of the help window the test asks just that the window stays hidden; for the
    // main window's focused control the key must also be reported as handled.
    MSG inHelp = KeyDown(help->Command1, VK_F1);
    form->PreTranslateMessage(inHelp);
    EXPECT_FALSE(IsWindowVisible(help->hwnd()));

    MSG inMain = KeyDown(GetFocus(), VK_F1);
    EXPECT_TRUE(form->PreTranslateMessage(inMain));
    EXPECT_TRUE(IsWindowVisible(help->hwnd()));
}
}
}  // namespace launcher
