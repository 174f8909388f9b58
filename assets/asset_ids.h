// Resource IDs of the pictures in assets.rc, for the resource scripts and
// for the programs that load them.
#pragma once

// The program icon; the lowest icon ID, so it is also the file's icon.
#define IDI_ZENTROPE 1

// The preview still, 152 x 112.
#define IDB_PREVIEW 101

// Option pictures of the settings dialog, 12 x 12.
#define IDB_OPTION_UNSELECTED 111
#define IDB_OPTION_SELECTED 112

// Hand cursor over the web page address, hot spot 12, 10.
#define IDC_URL_HAND 121

// State pictures of the skinned button, 64 x 25.
#define IDB_BUTTON_NORMAL 131
#define IDB_BUTTON_HIGHLIGHT 132
#define IDB_BUTTON_HIGHLIGHT_SELECT 133
#define IDB_BUTTON_SELECTED 134
#define IDB_BUTTON_PRESSED 135
#define IDB_BUTTON_DISABLE 136
