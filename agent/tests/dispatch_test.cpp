/*
 * Raises the character's Command event by hand and checks what the agent does with each command
 * name: the requests it logs, the pages it opens and whether the spoken words land in Text1. The
 * second half follows the GoSite command into the web-address dialog, from first showing through
 * typing, opening and hiding to closing. Tests take a Mark before an action and compare the log
 * Since it, so the lines written at start-up do not count.
 */
#include "agent_fixture.h"
#include "resource.h"

namespace {
// The bars belong to the text: the agent is expected to pass all five answers to the character in
// a single Speak.
const char kThanks[] = "You're welcome! | Don't mention it. | No, thank you! | It's my pleasure. | No problem!";
const char kSearchPage[] =
    "http://www.quibbet.com/search/directory/results/1,61,brandone-0,00.html?keyword=&category=0-0-WW";

struct Case {
    const char* name;
    Log requests;
    bool voiceIntoText1;
};

TEST_F(AgentTest, EachNameIsAnsweredAsTheTableSaysAndAnyOtherPutsItsVoiceIntoText1)
{
    // Names match exactly, so another case or a blank at either end makes a name unknown and its
    // voice goes to Text1. TutBF is known but asks for nothing, and it differs from an unknown
    // name only in leaving Text1 alone.
    const Case cases[] = {
        {"Thanks", {std::string("Speak ") + kThanks}, false},
        {"TutIndex", {"Speak I'll take you to the table of contents now."}, false},
        {"NavQuibbetHome", {"Speak I'll take you to Quibbet Online right now!", "Open http://www.quibbet.com"}, false},
        {"TutBF", {}, false},
        {"GoLeft", {"MoveTo -28 223"}, false},
        {"GoRight", {"MoveTo 701 229"}, false},
        {"GoDown", {"MoveTo 359 473"}, false},
        {"GoUp", {"MoveTo 331 -14"}, false},
        {"thanks", {}, true},
        {"THANKS", {}, true},
        {"Thanks ", {}, true},
        {" Thanks", {}, true},
        {"GoSite2", {}, true},
        {"", {}, true},
    };
    Form1& f = StartAgent();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("name \"") + c.name + "\"");
        // Reset for each row, so that text left by the row before cannot pass for a result.
        SetWindowTextA(f.Text1, "before");
        size_t mark = Mark();
        // A direct call: the requests are in the log when it returns, without a Pump.
        agent->events.Command({c.name, "the voice text"});
        EXPECT_EQ(Since(mark), c.requests);
        EXPECT_EQ(WindowText(f.Text1), c.voiceIntoText1 ? "the voice text" : "before");
    }
    for (HWND owner : world.openOwners)
        EXPECT_EQ(owner, GetDesktopWindow());

    size_t mark = Mark();
    agent->events.Command({"Thanks", "thanks"});
    ASSERT_EQ(Since(mark).size(), 1u);
    // Counted by number, since comparing with kThanks alone would pass if both texts had the same
    // slip.
    EXPECT_EQ(Since(mark)[0].size(), std::string("Speak ").size() + 86) << "one text of 86 characters";
}

TEST_F(AgentTest, UnmatchedCommandWithAnEmptyVoiceEmptiesText1)
{
    Form1& f = StartAgent();
    agent->events.Command({"Unknown", ""});
    // Text1 starts out with a sentence in it, so finding it empty shows that the empty voice was
    // written and not skipped.
    EXPECT_EQ(WindowText(f.Text1), "");
}

TEST_F(AgentTest, SearchCommandsSpeakOpenTheSearchPageThenGiveTheTour)
{
    const Log tour = {
        "MoveTo 109 239",
        "Speak This is the Quibbet search page.",
        "Speak To locate a site or specific information,",
        "Speak type words that describe what you're searching for in this field.",
        "Play GesturingRight",
        "MoveTo 458 281",
        "Speak When you're ready to search, click the search button here.",
        "Play GesturingRight",
        "MoveTo 197 384",
        "Speak If you want to search for a general subject like those listed here,",
        "Speak all you have to do is click one of these links from the Quibbet Directory.",
        "MoveTo 523 287",
        "Speak If you want more help with searching, just click the 'Search Tips' link.",
        "Speak Right-click me for additional help topics.",
        "Play GesturingRight",
    };
    // The announcement and the page come before the tour, 17 lines in all, and both names must
    // give the same ones in this order.
    Log expected = {"Speak I'm launching the Quibbet search page now...", std::string("Open ") + kSearchPage};
    expected.insert(expected.end(), tour.begin(), tour.end());

    Form1& f = StartAgent();
    SetWindowTextA(f.Text1, "kept");
    for (const char* name : {"NavQuibbetSearch", "TutSearch"}) {
        SCOPED_TRACE(name);
        size_t mark = Mark();
        agent->events.Command({name, "voice"});
        EXPECT_EQ(Since(mark), expected);
        // Stops here if the log is too short, because the next check indexes its second line.
        ASSERT_GE(Since(mark).size(), 2u);
        EXPECT_EQ(Since(mark)[1].size(), std::string("Open http://www.quibbet.com").size() + 74)
            << "the home page, then 74 characters of path and query";
        EXPECT_EQ(world.openOwners.back(), GetDesktopWindow());
    }
    EXPECT_EQ(WindowText(f.Text1), "kept");
}

// ---- The web-address dialog --------------------------------------------------

class WebAddressTest : public AgentTest {
protected:
    // Issues the command, lets the windows settle and returns the dialog that the form holds. The
    // reference is good until that dialog is closed; hiding does not end it.
    Form2& GoSite()
    {
        size_t mark = Mark();
        agent->events.Command({"GoSite", "go"});
        Pump();
        EXPECT_EQ(Since(mark), (Log{"Speak Type a URL for a site you want to visit, then press 'Go There'."}));
        Form2* dialog = form->LoadedForm2();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    void Type(Form2& dialog, WPARAM key)
    {
        // A position past the end puts the caret behind the last character, so the key appends, or
        // with VK_BACK removes the last one.
        SendMessageA(dialog.UrlField, EM_SETSEL, 0x7fff, 0x7fff);
        SendMessageA(dialog.UrlField, WM_CHAR, key, 1);
    }
};

TEST_F(WebAddressTest, FirstShowIsCentredWithHttpInTheFocusedFieldAndGoThereDisabled)
{
    StartAgent();
    Form2& dialog = GoSite();
    EXPECT_TRUE(IsWindowVisible(dialog.hwnd()));
    EXPECT_EQ(WindowText(dialog.hwnd()), "Select a web site to visit");
    // No owner window: the dialog stands on its own and not above the agent's window.
    EXPECT_EQ(GetWindow(dialog.hwnd(), GW_OWNER), nullptr);
    LONG_PTR style = GetWindowLongPtrA(dialog.hwnd(), GWL_STYLE);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_EQ(WindowText(dialog.UrlField), "http://");
    EXPECT_EQ(WindowText(dialog.Label1), "Enter a web address in this field:");
    EXPECT_EQ(WindowText(dialog.GoThere), "Go there");
    EXPECT_FALSE(IsWindowEnabled(dialog.GoThere)) << "putting the design's text in is no change";
    EXPECT_EQ(GetFocus(), dialog.UrlField);

    RECT work, w;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    GetWindowRect(dialog.hwnd(), &w);
    // Centred in the work area, which leaves out the taskbar. The tolerance of one pixel absorbs
    // the halving of odd sums.
    EXPECT_NEAR((w.left + w.right) / 2, (work.left + work.right) / 2, 1);
    EXPECT_NEAR((w.top + w.bottom) / 2, (work.top + work.bottom) / 2, 1);

    // Neither Enter with the button disabled nor Esc does anything.
    size_t mark = Mark();
    PressKey(VK_RETURN);
    PressKey(VK_ESCAPE);
    EXPECT_EQ(Since(mark), Log{});
    EXPECT_TRUE(IsWindowVisible(dialog.hwnd()));
}

TEST_F(WebAddressTest, AChangeEnablesGoThereForGoodAndGoThereOpensTheTextAsTypedThenHides)
{
    StartAgent();
    Form2& dialog = GoSite();
    Type(dialog, 'x');
    EXPECT_TRUE(IsWindowEnabled(dialog.GoThere));
    Type(dialog, VK_BACK);
    EXPECT_EQ(WindowText(dialog.UrlField), "http://");
    EXPECT_TRUE(IsWindowEnabled(dialog.GoThere));

    size_t mark = Mark();
    ClickButton(dialog.GoThere);
    EXPECT_EQ(Since(mark), (Log{"Open http://"}));
    EXPECT_EQ(world.openOwners.back(), GetDesktopWindow());
    EXPECT_FALSE(IsWindowVisible(dialog.hwnd()));

    // Shown again: the same dialog, with what it held.
    SetWindowTextA(dialog.UrlField, "  www.example.com ");
    Form2& again = GoSite();
    EXPECT_EQ(&again, &dialog);
    EXPECT_TRUE(IsWindowVisible(again.hwnd()));
    EXPECT_TRUE(IsWindowEnabled(again.GoThere));
    mark = Mark();
    SetFocus(again.UrlField);
    PressKey(VK_RETURN);
    // The text is passed on untrimmed: the blank after "Open" and the two typed ones make three,
    // and the one at the end stays.
    EXPECT_EQ(Since(mark), (Log{"Open   www.example.com "}));

    SetWindowTextA(again.UrlField, "");
    mark = Mark();
    // The dialog is hidden again by now, but ClickButton sends to it directly and needs no visible
    // window. An empty text is opened like any other.
    ClickButton(again.GoThere);
    EXPECT_EQ(Since(mark), (Log{"Open "}));
}

TEST_F(WebAddressTest, ClosingDiscardsTheDialogAndTheNextGoSiteLoadsItAfresh)
{
    StartAgent();
    Form2& dialog = GoSite();
    Type(dialog, 'x');
    GoSite();
    EXPECT_EQ(WindowText(dialog.UrlField), "http://x") << "shown twice, one dialog";
    // Closing destroys the dialog where "Go there" only hides it, so the old reference must not be
    // used from here on.
    SendMessageA(dialog.hwnd(), WM_CLOSE, 0, 0);
    EXPECT_EQ(form->LoadedForm2(), nullptr);

    Form2& fresh = GoSite();
    EXPECT_EQ(WindowText(fresh.UrlField), "http://");
    EXPECT_FALSE(IsWindowEnabled(fresh.GoThere));
}

TEST_F(WebAddressTest, TheLabelIsDrawnBeneathTheFieldThatItTouches)
{
    StartAgent();
    Form2& dialog = GoSite();
    RECT field, label;
    GetWindowRect(dialog.UrlField, &field);
    GetWindowRect(dialog.Label1, &label);
    // Without this overlap the comparison of pixels below would prove nothing.
    ASSERT_LT(field.top, label.bottom) << "the design's label reaches into the field";
    // The label paints afresh, the field not.
    RedrawWindow(dialog.Label1, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    HDC screen = GetDC(nullptr);
    // Both points lie in the pixel row of the field's top edge: one 20 pixels inside the label's
    // width, the other 20 past its right end. A label painted over the field would change only the
    // first.
    COLORREF under = GetPixel(screen, label.left + 20, field.top);
    COLORREF beside = GetPixel(screen, label.right + 20, field.top);
    ReleaseDC(nullptr, screen);
    // GetPixel gives CLR_INVALID when it fails, and two failures would compare as equal.
    EXPECT_NE(under, CLR_INVALID);
    EXPECT_EQ(under, beside) << "the field's top edge, under the label and beside it";
}
}  // namespace
