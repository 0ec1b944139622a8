// The help-text reader: any bytes give a document that lays out quickly to a finite height.
#include "fuzzcheck.h"
#include "platform/rtfreader.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cmath>
#include <cstddef>
#include <cstdint>

// Fontconfig keeps its caches until the process ends: no leak of the reader's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QTextDocument document;
    readRichText(document, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    document.setTextWidth(180);  // the injector window's help box
    const double height = document.size().height();
    FUZZ_CHECK(std::isfinite(height) && height >= 0);
    return 0;
}
