#pragma once
#include "platform/platform.h"
#include "support/recordingprinter.h"
#include "support/recordingsound.h"
#include "support/scripteddialogs.h"
#include "support/scriptedmessageboxes.h"

// Test doubles wired together; `platform` hands them to a Program.
struct TestPlatform {
    ScriptedMessageBoxes messageBoxes;
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    RecordingSound sound;
    Platform platform{messageBoxes, dialogs, printer, sound};
};
