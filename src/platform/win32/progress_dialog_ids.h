// The numbers that the progress dialog's resource and its code share.
#pragma once

#define IDB_EMBLEM 102
#define IDD_PROGRESS 109

// A bar's number is 400 plus its progress level.
#define IDC_INVENTORY_BAR 400
#define IDC_DRAWING_BAR 402

#define IDC_DRAWING_NAME 1000
#define IDC_VIEW_COUNT 1002
#define IDC_DRAWING_COUNT 1003
#define IDC_INVENTORY_PERCENT 1004
#define IDC_DRAWING_PERCENT 1005
#define IDC_ABORT 1007
#define IDC_PART_PATH 1008
#define IDC_VIEW_NAME 1009
#define IDC_READER_STATUS 32754
