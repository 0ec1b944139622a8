// The sound reader: any bytes read or are refused; a sound read is written and read back alike.
#include "fuzzcheck.h"
#include "platform/core/wavfile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<PcmSound> sound = parseWav(std::vector<std::uint8_t>(data, data + size));
    if (!sound) return 0;
    FUZZ_CHECK(sound->data.size() % sound->bytesPerFrame() == 0);
    const std::optional<PcmSound> again = parseWav(wavBytes(*sound));
    FUZZ_CHECK(again);
    FUZZ_CHECK(again->channels == sound->channels && again->sampleRate == sound->sampleRate &&
               again->bitsPerSample == sound->bitsPerSample && again->data == sound->data);
    return 0;
}
