#pragma once
#include "platform/commondialogs.h"
#include "platform/messageboxes.h"
#include "platform/printer.h"
#include "platform/sound.h"

// The facilities the windows use of the desktop, each replaceable by a test double (the
// doubles are in tests/support/testplatform.h).
struct Platform {
    MessageBoxes& messageBoxes;
    CommonDialogs& dialogs;
    SystemPrinter& printer;
    SoundPlayer& sound;
};
