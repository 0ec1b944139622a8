#pragma once
#include "platform/platform.h"
#include "platform/qtdialogs.h"
#include "platform/qtprinter.h"

// The real facilities: Qt windows and printing, ALSA sound.
struct QtPlatform {
    QtMessageBoxes messageBoxes;
    QtPrinter printer;
    QtDialogs dialogs{printer};
    AlsaSound sound;
    Platform platform{messageBoxes, dialogs, printer, sound};
};
