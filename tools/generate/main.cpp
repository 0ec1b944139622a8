// Draws the program's pictures and synthesises its sounds into the program folder.
// Usage: generate <program folder>

#include "pictures.h"
#include "sounds.h"
#include "synth.h"

#include "platform/core/wavfile.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <fstream>

namespace {

// The file is truncated, so an existing sound is replaced. The result is false if opening or
// writing failed, because the stream's state records both.
bool writeSound(const QString& path, const std::vector<std::int16_t>& samples) {
    const auto bytes = wavBytes(monoSound16(samples, soundRate));
    std::ofstream file(path.toStdString(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(file);
}

} // namespace

// The exit code is 2 for wrong arguments and 1 for a folder or sound failure. Sounds are written
// before any picture, so a failed sound leaves no pictures. The picture writers return nothing, so
// their failures are not reported here.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv); // text rendering needs the application's font database
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate <program folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString pics = folder + "/pics", gvpics = folder + "/gvpics";
    // QDir::mkpath also succeeds when the folder already exists.
    for (const QString& made : {pics, gvpics})
        if (!QDir().mkpath(made)) {
            std::fprintf(stderr, "generate: cannot make %s\n", qPrintable(made));
            return 1;
        }
    if (!writeSound(folder + "/impwrnch.wav", impactWrench()) || !writeSound(folder + "/engsound.wav", engineRev())) {
        std::fprintf(stderr, "generate: cannot write the sounds into %s\n", qPrintable(folder));
        return 1;
    }
    writeHelpPictures(pics);
    writePartPictures(pics);
    writeWindowPictures(pics);
    writeClassicPictures(gvpics);
    return 0;
}
