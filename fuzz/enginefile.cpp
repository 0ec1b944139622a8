// The engine file reader: any bytes open or are refused; what opens saves and opens again alike.
#include "fuzzcheck.h"
#include "main/core/enginefile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    const std::optional<BuildRecord> read = readEngineFile(content, BuildRecord{});
    if (!read) return 0;
    for (float figure : {read->BORE, read->STROKE, read->DECK, read->CH, read->ROD, read->VOLP,
                         read->GASKET, read->ROCKER, read->CAMADV, read->CID})
        FUZZ_CHECK(std::isfinite(figure));
    const std::string saved = engineFileText(*read);
    const std::optional<BuildRecord> again = readEngineFile(saved, BuildRecord{});
    FUZZ_CHECK(again);
    FUZZ_CHECK(engineFileText(*again) == saved);
    return 0;
}
