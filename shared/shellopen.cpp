/*
 * Wraps ShellExecuteA, whose HINSTANCE result is really a status code, above 32 on success.
 */
#include "shellopen.h"
#include <shellapi.h>

HINSTANCE ShellOpen(HWND owner, const std::string& document)
{
    return ShellExecuteA(owner, "Open", document.c_str(), "", "", SW_SHOWNORMAL);
}
