#pragma once
// Resource and control ids of the agent. No id is 1 or 2: the dialog keys
// send those for Enter and Esc when a window has no default button.

#define IDI_AGENT 10
#define IDR_POPUPSYS 20

// The tray icon's popup menu, mPopupSys.
#define IDM_POPRESTORE 101
#define IDM_POPEXIT 102

// Controls of the agent window.
#define IDC_BUTTONHIDE1 200
#define IDC_TEXT1 201
#define IDC_COMMAND1 202
#define IDC_COMMAND2 203
#define IDC_COMMAND3 204
#define IDC_COMMAND4 205
#define IDC_COMMAND5 206
#define IDC_COMMAND6 207
#define IDC_COMBO1 208
#define IDC_COMMAND7 209
#define IDC_TEXT2 210
#define IDC_COMMAND8 211
#define IDC_TEXT3 212
#define IDC_LABEL1 213
#define IDC_LABEL3 214

// Controls of the web-address dialog.
#define IDC_URLFIELD 300
#define IDC_LABEL1_FORM2 301
#define IDC_GOTHERE 302
