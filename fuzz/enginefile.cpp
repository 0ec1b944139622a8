// The engine file readers, of the main and of the classic window: any bytes open or are refused;
// what opens saves and opens again alike.
#include "classic/core/classicenginefile.h"
#include "fuzzcheck.h"
#include "main/core/enginefile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {
template <class Record, class Read, class Write>
void opensAndSavesAlike(const std::string& content, Read read, Write write) {
    const std::optional<Record> opened = read(content, Record{});
    if (!opened) return;
    for (float figure : {opened->BORE, opened->STROKE, opened->DECK, opened->CH, opened->ROD,
                         opened->VOLP, opened->GASKET, opened->ROCKER, opened->CID})
        FUZZ_CHECK(std::isfinite(figure));
    const std::string saved = write(*opened);
    const std::optional<Record> again = read(saved, Record{});
    FUZZ_CHECK(again);
    FUZZ_CHECK(write(*again) == saved);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    opensAndSavesAlike<BuildRecord>(content, readEngineFile, engineFileText);
    opensAndSavesAlike<ClassicBuildRecord>(content, readClassicEngineFile, classicEngineFileText);
    return 0;
}
