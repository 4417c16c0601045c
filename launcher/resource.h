#pragma once
// Resource and control ids of the launcher; the .rc holds the resources of
// the edition being built under these same ids.

#define IDI_PROGRAM 1

#define IDR_MENU 100
#define IDR_MENU_HIDDEN 101  // the items the edition's design hides
#define IDR_ACCEL 102

#define IDB_LEFT 200
#define IDB_MAIN 201
#define IDB_GETON 210
#define IDB_GETON_DOWN 211
#define IDB_TUTORIALS 212
#define IDB_TUTORIALS_DOWN 213
#define IDB_PARTNER 214
#define IDB_PARTNER_DOWN 215
#define IDB_GETSOFT 216
#define IDB_GETSOFT_DOWN 217
#define IDB_QUIT 218
#define IDB_QUIT_DOWN 219
#define IDB_SOFTWARE_LOGO 230

// Fixed help topics: title i at IDS_TOPIC + i, its answer at IDS_ANSWER + i.
#define IDS_TOPIC 1000
#define IDS_ANSWER 1100

// Menu items. Each belongs to a menu array with a fixed index, which its
// handler receives; GetSoftware and Exit share index 14 in two arrays.
#define IDM_LEARNWEB 111
#define IDM_GETONLINE 112
#define IDM_LEARNPARTNER 113
#define IDM_GETSOFTWARE 114
#define IDM_EXIT 115
#define IDM_HELPUSING 121
#define IDM_HELPGETON 122
#define IDM_HELPWHATSQUIBBET 123
#define IDM_HELPWHATSISP 124
#define IDM_HELPWHATSPARTNER 125
#define IDM_ABOUTQUIBBET 126
#define IDM_AGENTDOWNLOAD 131
#define IDM_AGENTLAUNCH 132

// Controls of the main window.
#define IDC_PICTUREMAIN 300
#define IDC_PICTURE1 301
#define IDC_BUTTONGETON 302
#define IDC_BUTTONTUTORIALS 303
#define IDC_BUTTONPARTNER 304
#define IDC_BUTTONGETSOFT1 305
#define IDC_BUTTONQUIT 306

// Controls of the help window.
#define IDC_SSTAB1 400
#define IDC_LIST1 401
#define IDC_FRAME1 402
#define IDC_DEFTEXT1 403
#define IDC_PARTNERLIST 404
#define IDC_FRAME2 405
#define IDC_PARTNERDEFTEXT 406
#define IDC_COMMAND1 407
