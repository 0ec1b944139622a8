#pragma once
#include "platform/commondialogs.h"
#include "platform/messageboxes.h"
#include "platform/printer.h"
#include "platform/sound.h"

// The facilities the windows use of the desktop, each replaceable by a test double.
struct Platform {
    MessageBoxes& messageBoxes;
    CommonDialogs& dialogs;
    SystemPrinter& printer;
    SoundPlayer& sound;
};

// Test doubles wired together; `platform` hands them to a Program.
struct TestPlatform {
    ScriptedMessageBoxes messageBoxes;
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    RecordingSound sound;
    Platform platform{messageBoxes, dialogs, printer, sound};
};
