/*
 * Checks the software dialog, Form2: its design, tab order, logo, buttons, keys, close box and
 * modal showing. Each test starts with the main window shown as owner and a new, hidden dialog.
 * Because ShowModal does not return until the dialog is done, a test first posts clicks and keys
 * to the queue, then calls ShowModal, then looks at the outcome. What holds only while the dialog
 * is up is captured by software.onMessage, which runs when the dialog shows its message.
 */
#include "Form2.h"
#include "forms.h"
#include "launcher_fixture.h"

namespace launcher {

namespace {
const char kInstallMessage[] = "If this weren't a demo, I'd be downloading the software right now!";

// Sees the windows as they are when the dialog shows its message.
struct WatchingWorld : FakeWorld {
    // Empty unless a test sets it. The hook often captures locals by reference, so a test that
    // loops over cases sets a new one each round, before ShowModal.
    std::function<void()> onMessage;
    int ShowMessage(HWND owner, const std::string& text, const std::string& title, UINT style) override
    {
        // The hook runs before the call is recorded and answered, while the dialog is still
        // waiting in its message call.
        if (onMessage)
            onMessage();
        return FakeWorld::ShowMessage(owner, text, title, style);
    }
};

// The dialog gets its own world, software, apart from the launcher's, so its recorded calls are
// not mixed with those of the main window.
class SoftwareDialogTest : public LauncherTest {
protected:
    void SetUp() override
    {
        LauncherTest::SetUp();
        LoadLauncher();
        form->Show();
        Open();
    }

    void TearDown() override
    {
        // The dialog goes first, while the main window that owned it during the modal showing is
        // still there.
        dialog.reset();
        LauncherTest::TearDown();
    }

    // Replaces the dialog with a new one, which brings the check marks back to the design. Cases
    // in a loop call it so that none inherits the state of the one before.
    void Open()
    {
        dialog = std::make_unique<Form2>(edition, software);
        ASSERT_TRUE(dialog->Load());
    }

    // The order is relied on: Marks prints it from left to right, the tab test expects it, and
    // click numbers 1 to 6 index it.
    std::vector<HWND> Checks() const
    {
        return {dialog->Check1, dialog->Check2, dialog->Check3, dialog->Check4, dialog->Check5, dialog->Check6};
    }

    // The check marks, as a row of 0s and 1s from Check1 to Check6.
    std::string Marks() const
    {
        std::string marks;
        for (HWND check : Checks())
            marks += SendMessageA(check, BM_GETCHECK, 0, 0) == BST_CHECKED ? '1' : '0';
        return marks;
    }

    // Posted, not sent: a sent key would be handled at once, before the dialog is shown, while a
    // posted one waits for the loop inside ShowModal.
    void Key(UINT key) const { PostMessageA(dialog->hwnd(), WM_KEYDOWN, key, 1); }
    // BM_CLICK makes the button act as if the mouse had clicked it, so check boxes change their
    // mark and push buttons notify the dialog.
    void Click(HWND button) const { PostMessageA(button, BM_CLICK, 0, 0); }

    // What the user does is posted first; the modal showing then handles it.
    void ShowModal() { dialog->ShowModal(form->hwnd()); }

    // The form in which the fake world records a message: title in brackets, then text and style.
    // The title is the edition's name, and style 0 is a plain box with an OK button.
    std::string InstallMessage() const { return "message [" + editionName + "] " + kInstallMessage + " style 0"; }

    // Declared before dialog, which refers to it, since members are destroyed in reverse order.
    WatchingWorld software;
    std::unique_ptr<Form2> dialog;
};

TEST_F(SoftwareDialogTest, IsBuiltHiddenFromItsDesign)
{
    const std::pair<HWND, const char*> texts[] = {
        {dialog->hwnd(), "Quibbet! Starter Kit - Software"},
        {dialog->Frame2, "Select items to install"},
        {dialog->Check1, "Adobe Photodeluxe"},
        {dialog->Check2, "Buensoft Spanish"},
        {dialog->Check3, "Jedi Knight"},
        {dialog->Check4, "McAfee VirusScan"},
        {dialog->Check5, "Quicken 97"},
        {dialog->Check6, "Resume Master"},
        {dialog->Frame1, "Software Description"},
        {dialog->DescText,
         "Quicken looks and works just like your checkbook, so it's easy to learn. This tool manages all of your "
         "finances: it tracks checking, savings, credit cards, investments, and loans for you. Quicken helps you "
         "create budgets, reports, and graphs to reveal where your money goes; it can even help with taxes and remind "
         "you when your bills are due. The new version adds several features and is easier to use. "},
        {dialog->Command1, "Cancel"},
        {dialog->Download, "Install now"},
    };
    for (const auto& [control, text] : texts)
        EXPECT_EQ(WindowText(control), text);
    // Only Check5, Quicken 97, starts checked, which is also the program the description box talks
    // about.
    EXPECT_EQ(Marks(), "000010");
    EXPECT_FALSE(IsWindowVisible(dialog->hwnd()));

    RECT client;
    GetClientRect(dialog->hwnd(), &client);
    EXPECT_EQ(client.right, TwipsToPixelsX(6060));
    EXPECT_EQ(client.bottom, TwipsToPixelsY(4380));
    const LONG_PTR style = GetWindowLongPtrA(dialog->hwnd(), GWL_STYLE);
    EXPECT_TRUE(GetWindowLongPtrA(dialog->hwnd(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(style & WS_SYSMENU);
    // None of the three bits may be set: the dialog can be neither resized, minimized nor
    // maximized.
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
}

TEST_F(SoftwareDialogTest, TabGoesDownTheCheckBoxesThenCancelThenInstallNow)
{
    std::vector<HWND> expected = Checks();
    expected.push_back(dialog->Command1);
    expected.push_back(dialog->Download);
    // Check1 stands at the end again to prove that Tab wraps round from Install now.
    expected.push_back(dialog->Check1);
    std::vector<HWND> order;
    // Starting from null yields the first tab stop. The count of steps is fixed at nine, so a
    // wrong order ends the loop too and shows up in the comparison.
    for (HWND at = nullptr; order.size() < expected.size();) {
        at = GetNextDlgTabItem(dialog->hwnd(), at, FALSE);
        order.push_back(at);
    }
    EXPECT_EQ(order, expected);
}

// Has the picture box paint itself into a bitmap in memory and reads the pixels there, so the
// dialog need not be on the screen.
TEST_F(SoftwareDialogTest, PicturesTheLogoInItsBox)
{
    RECT box;
    GetClientRect(dialog->Picture1, &box);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = box.right;
    // A negative height stores the rows from the top down, which makes pixels[0] the top left
    // corner. At 32 bits a pixel the rows have no padding, so one index can run over the whole
    // picture.
    bi.bmiHeader.biHeight = -box.bottom;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    ScopedGetDC screen(nullptr);
    Bitmap canvas(CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    ASSERT_TRUE(canvas);
    MemoryDC dc(screen);
    ScopedSelectObject select(dc, canvas.get());
    SendMessageA(dialog->Picture1, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(HDC(dc)), PRF_CLIENT);
    // GDI may hold drawing calls back in a batch; they must be carried out before the bits are
    // read directly.
    GdiFlush();

    // The logo's badge is green; the box around it is the logo's white.
    const auto* pixels = static_cast<const DWORD*>(bits);
    int green = 0;
    for (LONG i = 0; i < box.right * box.bottom; ++i) {
        // The bitmap keeps blue in the lowest byte, where a COLORREF has red, so the red and blue
        // macros change places.
        int r = GetBValue(pixels[i]), g = GetGValue(pixels[i]), b = GetRValue(pixels[i]);
        // Counts pixels clearly greener than grey or white: (0, 128, 0) counts, while white does
        // not, as 255 is not above 255 + 40.
        green += g > r + 40 && g > b + 20;
    }
    EXPECT_GT(green, 100);
    // The mask drops the fourth byte, which holds no colour.
    EXPECT_EQ(pixels[0] & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(SoftwareDialogTest, InstallNowSaysItIsADemoWhateverIsCheckedThenHides)
{
    struct Case {
        const char* what;
        std::vector<int> clicks;  // check boxes the user clicks first, 1 to 6
    };
    const Case cases[] = {
        {"as designed", {}},
        {"none checked", {5}},
        {"all checked", {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        Open();
        software.calls.clear();
        // Both start as the opposite of what is expected, so the checks fail if the message never
        // appears.
        bool ownerEnabled = true, dialogVisible = false;
        software.onMessage = [&] {
            ownerEnabled = IsWindowEnabled(form->hwnd()) != FALSE;
            dialogVisible = IsWindowVisible(dialog->hwnd()) != FALSE;
        };
        // Clicks are numbered from 1 like the controls, the vector from 0.
        for (int n : c.clicks)
            Click(Checks()[n - 1]);
        Click(dialog->Download);
        ShowModal();
        EXPECT_EQ(software.calls, std::vector<std::string>{InstallMessage()}) << c.what;
        EXPECT_FALSE(ownerEnabled) << c.what;
        EXPECT_TRUE(dialogVisible) << c.what;
        // The dialog is hidden, not destroyed, and the owner takes input again once the modal
        // showing is over.
        EXPECT_TRUE(dialog->Exists()) << c.what;
        EXPECT_FALSE(IsWindowVisible(dialog->hwnd())) << c.what;
        EXPECT_TRUE(IsWindowEnabled(form->hwnd())) << c.what;
    }
}

TEST_F(SoftwareDialogTest, CancelHidesAndTheNextOpeningShowsTheMarksAsLeft)
{
    // From the designed "000010" the two clicks give "100000". Cancel closes without a message but
    // does not undo them.
    Click(dialog->Check1);
    Click(dialog->Check5);
    Click(dialog->Command1);
    ShowModal();
    EXPECT_TRUE(software.calls.empty());
    EXPECT_TRUE(dialog->Exists());
    EXPECT_FALSE(IsWindowVisible(dialog->hwnd()));
    EXPECT_TRUE(IsWindowEnabled(form->hwnd()));

    std::string marksAtSecondOpening;
    // The marks are read while the second showing is under way, so they are what the user would
    // see then.
    software.onMessage = [&] { marksAtSecondOpening = Marks(); };
    Click(dialog->Download);
    ShowModal();
    EXPECT_EQ(marksAtSecondOpening, "100000");
}

TEST_F(SoftwareDialogTest, KeysActAsTheButtons)
{
    struct Case {
        const char* what;
        int tabs;  // pressed before the last key
        UINT key;
        // A pointer to member, because the table is written before the dialogs of its cases exist;
        // it is applied to the current dialog when the case is checked.
        HWND Form2::*focusAtMessage;  // nullptr: no message, the key cancels
    };
    // The focus starts on Check1, so 3 tabs reach Check4, 6 Cancel, 7 Install now and 8 Check1
    // again. Enter installs from any of the listed places except Cancel, where it cancels; Esc
    // cancels even on Install now.
    const Case cases[] = {
        {"Esc", 0, VK_ESCAPE, nullptr},
        {"Esc on Install now", 7, VK_ESCAPE, nullptr},
        {"Enter where the focus starts", 0, VK_RETURN, &Form2::Check1},
        {"Enter on a check box", 3, VK_RETURN, &Form2::Check4},
        {"Enter on Cancel", 6, VK_RETURN, nullptr},
        {"Enter on Install now", 7, VK_RETURN, &Form2::Download},
        {"Enter after Tab has gone round", 8, VK_RETURN, &Form2::Check1},
    };
    for (const Case& c : cases) {
        Open();
        software.calls.clear();
        HWND focusAtMessage = nullptr;
        software.onMessage = [&] { focusAtMessage = GetFocus(); };
        for (int i = 0; i < c.tabs; ++i)
            Key(VK_TAB);
        Key(c.key);
        ShowModal();
        if (c.focusAtMessage) {
            EXPECT_EQ(software.calls, std::vector<std::string>{InstallMessage()}) << c.what;
            EXPECT_EQ(focusAtMessage, (*dialog).*c.focusAtMessage) << c.what;
        } else {
            EXPECT_TRUE(software.calls.empty()) << c.what;
        }
        EXPECT_TRUE(dialog->Exists()) << c.what;
        EXPECT_FALSE(IsWindowVisible(dialog->hwnd())) << c.what;
        // Enter on a check box must act as the button only and leave the mark alone.
        EXPECT_EQ(Marks(), "000010") << c.what;
    }
}

// Unlike Cancel, the close box destroys the window: Exists turns false although the Form2 object
// still lives. The owner has to be enabled again on this path too.
TEST_F(SoftwareDialogTest, TheCloseBoxDiscardsTheDialog)
{
    PostMessageA(dialog->hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
    ShowModal();
    EXPECT_FALSE(dialog->Exists());
    EXPECT_TRUE(software.calls.empty());
    EXPECT_TRUE(IsWindowEnabled(form->hwnd()));
}

TEST_F(SoftwareDialogTest, AQuitMessageEndsTheModalShowingAndIsPassedOn)
{
    // The modal loop takes WM_QUIT from the queue to end itself, so it has to post it again with
    // the same exit code; otherwise the program's outer loop would never learn that it should end.
    PostQuitMessage(7);
    ShowModal();
    EXPECT_TRUE(IsWindowEnabled(form->hwnd()));
    MSG msg;
    // Taking the message out also keeps it from reaching a message loop that runs later.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
}
}
}  // namespace launcher
