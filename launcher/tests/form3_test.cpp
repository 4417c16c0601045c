/*
 * Checks the help window, Form3, which the main window owns and hands out through
 * LoadedHelpWindow. The first group covers its contents: the partner tab read from Launcher.ini,
 * the fixed topics, the answers, and what survives OK, closing and minimizing. The second group
 * opens it with F1 and checks what the keyboard, focus, tooltip and colours do in a shown window.
 * OK merely hides the window and keeps its state, while WM_CLOSE discards it and the next opening
 * builds it from the file again, so a reference to it must not outlive a close.
 */
#include "launcher_fixture.h"
#include "forms.h"
#include "resource.h"
#include <commctrl.h>
#include "gdi.h"

namespace launcher {

namespace {
// One Launcher.ini and the partner tab it must produce. Entry n of definitions belongs to entry n
// of titles, so both lists have the same length.
struct PartnerTabCase {
    const char* what;
    const char* ini;  // nullptr: no Launcher.ini
    const char* caption;
    std::vector<std::string> titles;
    std::vector<std::string> definitions;
};

// Without a file the tab has nine entries, and the same text serves as title and as definition.
const std::vector<std::string> kNineDefaults(9, "BrandOne");
// All five topics are present even where the count is lower, which shows that HowManyItems decides
// how many are taken, not the keys that exist.
const char kFiveTopics[] =
    "HelpItem1=One\r\nHelpDef1=First\r\nHelpItem2=Two\r\nHelpDef2=Second\r\nHelpItem3=Three\r\nHelpDef3=Third\r\n"
    "HelpItem4=Four\r\nHelpDef4=Fourth\r\nHelpItem5=Five\r\nHelpDef5=Fifth\r\n";

// The count is passed as text so that cases can give values that are no whole number.
std::string Partnerhelp(const std::string& count, const std::string& topics = kFiveTopics)
{
    return "[Partnerhelp]\r\nPartner_HelpTab_Title=Acme Help\r\nHowManyItems=" + count + "\r\n" + topics;
}

// Named strings, because the table below keeps pointers into them: they must live as long as the
// table and stand before it, so that they are built first.
const std::string k3 = Partnerhelp("3"), k0 = Partnerhelp("0"), kMinus1 = Partnerhelp("-1"),
                  k2_5 = Partnerhelp("2.5"), k3_5 = Partnerhelp("3.5"), kText = Partnerhelp("many"),
                  kEmpty = Partnerhelp(""), kHuge = Partnerhelp("40000"),
                  kMissing2 = Partnerhelp("2", "HelpItem1=One\r\nHelpDef1=First\r\nHelpDef2=Second\r\n"),
                  kLeadingZero = Partnerhelp("1", "HelpItem01=Zero\r\nHelpDef01=Nought\r\n"),
                  kEmptyValues = "[Partnerhelp]\r\nPartner_HelpTab_Title=\r\nHowManyItems=1\r\nHelpItem1=\r\nHelpDef1=\r\n";

// A half rounds to the even neighbour, so 2.5 gives 2 entries but 3.5 gives 4. A count of 40000 is
// beyond 32767 and yields none, like text or an empty count, while the caption is still taken.
// Defaults replace missing keys only: without HelpItem2 the title is "BrandOne" beside the
// definition "Second", but an empty value stays empty.
const PartnerTabCase kPartnerTabCases[] = {
    {"no file: nine defaults", nullptr, "Brand One Support", kNineDefaults, kNineDefaults},
    {"three of five, in key order", k3.c_str(), "Acme Help", {"One", "Two", "Three"}, {"First", "Second", "Third"}},
    {"a missing title takes its default", kMissing2.c_str(), "Acme Help", {"One", "BrandOne"}, {"First", "Second"}},
    {"count 0", k0.c_str(), "Acme Help", {}, {}},
    {"count -1", kMinus1.c_str(), "Acme Help", {}, {}},
    {"2.5 rounds to 2", k2_5.c_str(), "Acme Help", {"One", "Two"}, {"First", "Second"}},
    {"3.5 rounds to 4", k3_5.c_str(), "Acme Help", {"One", "Two", "Three", "Four"}, {"First", "Second", "Third", "Fourth"}},
    {"not a number: empty, caption kept", kText.c_str(), "Acme Help", {}, {}},
    {"empty count: empty, caption kept", kEmpty.c_str(), "Acme Help", {}, {}},
    {"beyond 16 bits: empty, caption kept", kHuge.c_str(), "Acme Help", {}, {}},
    {"a leading zero is another key", kLeadingZero.c_str(), "Acme Help", {"BrandOne"}, {"BrandOne"}},
    {"empty values stay empty", kEmptyValues.c_str(), "", {""}, {""}},
};

class HelpWindowTest : public LauncherTest {
protected:
    // Needs a loaded help window. Fetch it anew after a close, since the window built next is
    // another object.
    Form3& Help() { return *form->LoadedHelpWindow(); }

    // LB_SETCURSEL changes the selection without telling the parent, so the notification a real
    // click would cause is sent by hand. An index of -1 clears the selection.
    void Select(HWND list, int index)
    {
        SendMessageA(list, LB_SETCURSEL, index, 0);
        SendMessageA(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
    }
};

TEST_F(HelpWindowTest, FillsThePartnerTabFromLauncherIni)
{
    for (const PartnerTabCase& c : kPartnerTabCases) {
        LoadLauncher(c.ini);
        EXPECT_EQ(Help().SSTab1.TabCaption(1), c.caption) << c.what;
        EXPECT_EQ(ListEntries(Help().PartnerList), c.titles) << c.what;
        EXPECT_EQ(Help().List2Def, c.definitions) << c.what;
        // The window goes before its file, and the file goes before the next case, so each case
        // starts without what the last one left.
        form.reset();
        kit->RemoveIni();
    }
}

TEST_F(HelpWindowTest, ShowsTheEditionsDesignAndFixedTopics)
{
    LoadLauncher();
    Form3& help = Help();
    EXPECT_EQ(WindowText(help.hwnd()), edition.helpCaption);
    EXPECT_EQ(help.SSTab1.TabCaption(0), edition.helpTab0Caption);
    EXPECT_EQ(help.SSTab1.Tab(), 0);
    RECT client;
    GetClientRect(help.hwnd(), &client);
    EXPECT_EQ(client.right, TwipsToPixelsX(7275));
    EXPECT_EQ(client.bottom, TwipsToPixelsY(5280));

    std::vector<std::string> topics = {"How do I use this program?", "How do I get on the Internet?",
                                       "What is Quibbet?", "How do I use the tutorials?", "What is Skelmir?"};
    // Editions have the same topics in the same order and differ in how many they show: with 4
    // fixed topics, "What is Skelmir?" drops off the end.
    topics.resize(edition.fixedTopics);
    EXPECT_EQ(ListEntries(help.List1), topics);
    ASSERT_EQ(help.List1Def.size(), topics.size());
    // Answers 2 and 3 end in two blanks, which the window keeps.
    EXPECT_EQ(help.List1Def[1].substr(help.List1Def[1].size() - 10), "account.  ");
    EXPECT_EQ(help.List1Def[2].substr(help.List1Def[2].size() - 7), "text.  ");
    EXPECT_TRUE(GetWindowLongPtrA(help.DefText1, GWL_STYLE) & ES_READONLY);
    // Unlike the answer box, the definition box of the partner tab can be typed into; later tests
    // rely on that.
    EXPECT_FALSE(GetWindowLongPtrA(help.PartnerDefText, GWL_STYLE) & ES_READONLY);
}

TEST_F(HelpWindowTest, ClickingATopicShowsItsAnswer)
{
    LoadLauncher();
    Form3& help = Help();
    Select(help.List1, 2);
    const std::string quibbet = WindowText(help.DefText1);
    // Searching backwards from position 0 can only match at the very start, so the result 0 means
    // that the answer begins with this text.
    EXPECT_EQ(quibbet.rfind(editionName == "Quibbet_CD" ? "Quibbet is a free online service" : "Quibbet! is a free", 0), 0u);
    EXPECT_EQ(quibbet, help.List1Def[2]);
    Select(help.List1, 0);
    EXPECT_EQ(WindowText(help.DefText1), help.List1Def[0]);

    Select(help.PartnerList, -1);  // nothing selected: the box is emptied
    // Puts text in the box so that the second empty selection has something to clear; an empty box
    // would prove nothing.
    SetWindowTextA(help.PartnerDefText, "typed");
    Select(help.PartnerList, -1);
    EXPECT_EQ(WindowText(help.PartnerDefText), "");
}

TEST_F(HelpWindowTest, OkKeepsEverythingForTheNextF1)
{
    LoadLauncher();
    form->Show();
    Choose(IDM_HELPUSING);
    Form3& help = Help();
    EXPECT_TRUE(IsWindowVisible(help.hwnd()));
    EXPECT_EQ(GetFocus(), help.Command1);

    help.SSTab1.SetTab(1);
    Select(help.PartnerList, 3);
    SetWindowTextA(help.PartnerDefText, "my own notes");
    // Sends what a click on OK sends to the window, after the tab, the selection and the text have
    // all been changed from their starting state.
    SendMessageA(help.hwnd(), WM_COMMAND, MAKEWPARAM(IDC_COMMAND1, BN_CLICKED), reinterpret_cast<LPARAM>(help.Command1));
    EXPECT_FALSE(IsWindowVisible(help.hwnd()));

    Choose(IDM_HELPUSING);
    // The same address means that the window was shown again, not rebuilt.
    EXPECT_EQ(&Help(), &help);
    EXPECT_TRUE(IsWindowVisible(help.hwnd()));
    EXPECT_EQ(help.SSTab1.Tab(), 1);
    EXPECT_EQ(SendMessageA(help.PartnerList, LB_GETCURSEL, 0, 0), 3);
    EXPECT_EQ(WindowText(help.PartnerDefText), "my own notes");
    EXPECT_TRUE(IsWindowVisible(help.PartnerList));
    EXPECT_FALSE(IsWindowVisible(help.List1));
}

TEST_F(HelpWindowTest, CloseDiscardsTheWindowAndF1BuildsItAfresh)
{
    LoadLauncher(Partnerhelp("1").c_str());
    form->Show();
    Choose(IDM_HELPUSING);
    Help().SSTab1.SetTab(1);
    Select(Help().List1, 1);
    // The window object is gone after this, so Help() may not be called until the menu item has
    // built a new one.
    SendMessageA(Help().hwnd(), WM_CLOSE, 0, 0);
    EXPECT_EQ(form->LoadedHelpWindow(), nullptr);

    // The count changes from 1 to 2 between the two windows, so two entries in the second prove
    // that the file is read at each build and not remembered.
    kit->WriteIni(Partnerhelp("2"));
    Choose(IDM_HELPUSING);
    Form3& fresh = Help();
    EXPECT_TRUE(IsWindowVisible(fresh.hwnd()));
    EXPECT_EQ(fresh.SSTab1.Tab(), 0);
    // LB_ERR is the answer when nothing is selected: the earlier choice of topic 1 went with the
    // old window.
    EXPECT_EQ(SendMessageA(fresh.List1, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(WindowText(fresh.DefText1), "");
    EXPECT_EQ(ListEntries(fresh.PartnerList), (std::vector<std::string>{"One", "Two"}));
}

TEST_F(HelpWindowTest, F1OnAMinimizedHelpWindowRestoresItInSomeEditions)
{
    LoadLauncher();
    form->Show();
    Choose(IDM_HELPUSING);
    ShowWindow(Help().hwnd(), SW_MINIMIZE);
    Choose(IDM_HELPUSING);
    // Where the edition restores the window it is no longer iconic; in the others it has to stay
    // minimized.
    EXPECT_EQ(IsIconic(Help().hwnd()) == FALSE, edition.f1RestoresHelp);
}
}

namespace {
// The help window shown from the main window, as F1 shows it.
class ShownHelpWindowTest : public LauncherTest {
protected:
    // Opens the window by the key instead of the menu command, so these tests start with the focus
    // a user would have. The checks are EXPECTs because an ASSERT can leave only a function that
    // returns void.
    Form3& ShowHelp()
    {
        LoadLauncher();
        form->Show();
        Press(VK_F1);
        Form3* help = form->LoadedHelpWindow();
        EXPECT_NE(help, nullptr);
        EXPECT_TRUE(help && IsWindowVisible(help->hwnd()));
        return *help;
    }
};

TEST_F(ShownHelpWindowTest, TabAndShiftTabFollowTheFocusOrderOnBothTabs)
{
    Form3& help = ShowHelp();
    struct TabOrder {
        int tab;
        std::vector<HWND> order;  // from OK round to OK
    };
    const TabOrder orders[] = {
        {0, {help.Command1, help.SSTab1.hwnd(), help.List1, help.DefText1}},
        {1, {help.Command1, help.SSTab1.hwnd(), help.PartnerList, help.PartnerDefText}},
    };
    for (const TabOrder& t : orders) {
        help.SSTab1.SetTab(t.tab);
        // Both rounds count from OK, and the forward one ends there, so the backward one can
        // follow without setting the focus again.
        SetFocus(help.Command1);
        const size_t n = t.order.size();
        for (size_t i = 1; i <= n; ++i) {
            Press(VK_TAB);
            // With four stops, i = 1 to 4 visits entries 1, 2, 3 and then 0, which is OK again.
            EXPECT_EQ(GetFocus(), t.order[i % n]) << "tab " << t.tab << ", Tab number " << i;
        }
        for (size_t i = 1; i <= n; ++i) {
            Press(VK_TAB, kShift);
            // The same round backwards: for n = 4 the entries are 3, 2, 1 and 0.
            EXPECT_EQ(GetFocus(), t.order[(n - i) % n]) << "tab " << t.tab << ", Shift+Tab number " << i;
        }
    }
    EXPECT_EQ(WindowText(help.DefText1), "") << "Tab is no character of the answer";
    EXPECT_EQ(WindowText(help.PartnerDefText), "");
}

// A multiline edit control can answer Esc by sending WM_CLOSE to its parent, which would destroy
// that parent and what is in it. For that reason the frames and all the controls are checked at
// the end, not just the window.
TEST_F(ShownHelpWindowTest, EscDoesNothingAnywhereAndEveryControlStays)
{
    Form3& help = ShowHelp();
    const HWND controls[] = {help.Command1, help.SSTab1.hwnd(), help.List1, help.DefText1};
    for (HWND control : controls) {
        SetFocus(control);
        Press(VK_ESCAPE);
    }
    // The partner controls can take the focus only while their tab is in front.
    help.SSTab1.SetTab(1);
    for (HWND control : {help.PartnerList, help.PartnerDefText}) {
        SetFocus(control);
        Press(VK_ESCAPE);
    }
    ASSERT_NE(form->LoadedHelpWindow(), nullptr);
    EXPECT_TRUE(IsWindowVisible(help.hwnd()));
    for (HWND control : {help.Command1, help.SSTab1.hwnd(), help.List1, help.DefText1, help.PartnerList,
                         help.PartnerDefText, help.Frame1, help.Frame2})
        EXPECT_TRUE(IsWindow(control)) << GetDlgCtrlID(control);
}

TEST_F(ShownHelpWindowTest, EnterPressesOkOnlyWhenItHasTheFocus)
{
    Form3& help = ShowHelp();
    SetFocus(help.List1);
    Press(VK_RETURN);
    EXPECT_TRUE(IsWindowVisible(help.hwnd())) << "OK is not the default button";

    help.SSTab1.SetTab(1);
    SetFocus(help.PartnerDefText);
    Press(VK_RETURN);
    // Exactly one line break: the key must reach the box once, and must not press OK as well.
    EXPECT_EQ(WindowText(help.PartnerDefText), "\r\n") << "Enter in the text box starts a new line";
    EXPECT_TRUE(IsWindowVisible(help.hwnd()));

    SetFocus(help.Command1);
    Press(VK_RETURN);
    EXPECT_FALSE(IsWindowVisible(help.hwnd()));
}

TEST_F(ShownHelpWindowTest, TheFocusComesBackToItsControlWhenTheWindowIsShownAgain)
{
    Form3& help = ShowHelp();
    SetFocus(help.List1);
    // The click moves the focus from the list to OK before the window hides, so OK is what must
    // have it on the next showing.
    SendMessageA(help.Command1, BM_CLICK, 0, 0);
    EXPECT_FALSE(IsWindowVisible(help.hwnd()));
    SetActiveWindow(form->hwnd());
    Press(VK_F1);
    EXPECT_TRUE(IsWindowVisible(help.hwnd()));
    EXPECT_EQ(GetFocus(), help.Command1) << "OK had the focus when it hid the window";

    // The second half leaves the window visible and only activates another one and then comes
    // back; now the list must get the focus again.
    SetFocus(help.List1);
    SetActiveWindow(form->hwnd());
    Pump();
    SetActiveWindow(help.hwnd());
    Pump();
    EXPECT_EQ(GetFocus(), help.List1);
}

// The text of the tooltip that shows now, from the mouse resting on a control.
BOOL CALLBACK FindShownTooltip(HWND hwnd, LPARAM data)
{
    char name[64];
    GetClassNameA(hwnd, name, sizeof name);
    // Returning TRUE goes on to the next window. Hidden tooltips are passed over, since a tooltip
    // control exists long before it shows.
    if (lstrcmpiA(name, TOOLTIPS_CLASSA) != 0 || !IsWindowVisible(hwnd))
        return TRUE;
    char text[256] = "";
    TOOLINFOA tool{};
    // The size tells the control which version of the structure it is given, and lpszText must
    // point to a buffer that it can fill.
    tool.cbSize = sizeof tool;
    tool.lpszText = text;
    if (SendMessageA(hwnd, TTM_GETCURRENTTOOLA, 0, reinterpret_cast<LPARAM>(&tool)))
        *reinterpret_cast<std::string*>(data) = text;
    return FALSE;
}

std::string ShownTooltip()
{
    std::string tip;
    // Looks only at windows of this thread, so a tooltip of another program is not taken for ours.
    // The result is empty while none is shown.
    EnumThreadWindows(GetCurrentThreadId(), FindShownTooltip, reinterpret_cast<LPARAM>(&tip));
    return tip;
}

// A pixel of what a control paints of itself, background included.
COLORREF PrintedPixel(HWND control, POINT at)
{
    RECT r;
    GetClientRect(control, &r);
    HDC screen = GetDC(nullptr);
    MemoryDC dc(screen);
    // Made to match the screen, because a new memory DC is monochrome and a bitmap made to match
    // that would lose the colours.
    Bitmap picture(CreateCompatibleBitmap(screen, r.right, r.bottom));
    ReleaseDC(nullptr, screen);
    ScopedSelectObject select(dc, picture.get());
    // Starts from black, so a pixel the control does not paint cannot pass for the marked colour.
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SendMessageA(control, WM_PRINT, reinterpret_cast<WPARAM>(static_cast<HDC>(dc)), PRF_ERASEBKGND | PRF_CLIENT);
    return GetPixel(dc, at.x, at.y);
}

TEST_F(ShownHelpWindowTest, TheFramesShowTheirTooltipAndTheirBackColour)
{
    Form3& help = ShowHelp();
    UpdateWindow(help.hwnd());
    // A point of Frame1 that the text box over it leaves free, clear of the
    // frame's line.
    RECT frame, text;
    GetWindowRect(help.Frame1, &frame);
    GetWindowRect(help.DefText1, &text);
    // Two pixels left of the text box and half way down it. The assertion after it makes sure that
    // this is still inside the frame and past its line.
    POINT free{text.left - 2, (text.top + text.bottom) / 2};
    ASSERT_GT(free.x, frame.left + 4);

    // The scroll-bar colour is the frames' back colour; made unlike any other
    // for a moment, it shows where the frame paints it.
    const int element = COLOR_SCROLLBAR;
    const COLORREF usual = GetSysColor(element), marked = RGB(0, 128, 255);
    // This changes the colour for the whole desktop, so the usual one is put back as soon as the
    // pixel is read, before anything is checked.
    SetSysColors(1, &element, &marked);
    POINT inFrame = free;
    // PrintedPixel wants client coordinates of the frame, while the mouse further down needs the
    // screen position; hence the copy.
    ScreenToClient(help.Frame1, &inFrame);
    COLORREF back = PrintedPixel(help.Frame1, inFrame);
    SetSysColors(1, &element, &usual);
    EXPECT_EQ(back, marked);

    // The mouse comes to rest there from elsewhere in the window.
    SetCursorPos(free.x, text.top);
    Sleep(100);
    Pump();
    SetCursorPos(free.x, free.y);
    std::string tip;
    // A tooltip appears only after the mouse has rested for a while, and only if messages are
    // handled meanwhile. The loop gives it 60 rounds of 50 ms, about 3 seconds, and ends as soon
    // as a text is found.
    for (int i = 0; i < 60 && tip.empty(); ++i) {
        Sleep(50);
        Pump();
        tip = ShownTooltip();
    }
    EXPECT_EQ(tip, "This area displays definitions of the topics at left");
    // Moves the mouse away so that it does not rest on a window of a later test.
    SetCursorPos(0, 0);
}
}
}  // namespace launcher
