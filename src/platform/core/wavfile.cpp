/*
 * Reads and writes RIFF WAV bytes: parseWav walks the chunks after the 12-byte header, takes the
 * format from each "fmt " chunk it meets and returns at the first "data" chunk. wavBytes writes a
 * fixed header of one fmt chunk and one data chunk. readWav runs parseWav over a whole file;
 * monoSound16 packs samples little-endian as wavBytes expects them.
 */
#include "platform/core/wavfile.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

std::uint32_t le32(const std::uint8_t* p) {
    // The top byte is widened before its shift of 24, so a byte of 0x80 or more does not shift
    // into an int's sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(tag[i]));
}

constexpr std::uint16_t pcmFormat = 1;

} // namespace

std::optional<PcmSound> parseWav(const std::vector<std::uint8_t>& bytes) {
    const std::uint8_t* p = bytes.data();
    const std::size_t size = bytes.size();
    if (size < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0)
        return std::nullopt;

    std::optional<PcmSound> sound;
    std::size_t at = 12;
    // A chunk header needs 8 bytes; fewer left, or no data chunk met, gives nullopt.
    while (at + 8 <= size) {
        const std::uint8_t* chunk = p + at;
        const std::uint64_t length = le32(chunk + 4);
        const std::size_t body = at + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // Only format, channels, rate and bits are read; byte rate and block align follow from
            // bytesPerFrame.
            if (length < 16 || body + 16 > size) return std::nullopt;
            PcmSound fmt;
            const std::uint16_t format = le16(p + body);
            fmt.channels = le16(p + body + 2);
            fmt.sampleRate = int(le32(p + body + 4));
            fmt.bitsPerSample = le16(p + body + 14);
            if (format != pcmFormat || fmt.channels < 1 || fmt.channels > 2 || fmt.sampleRate <= 0 ||
                (fmt.bitsPerSample != 8 && fmt.bitsPerSample != 16))
                return std::nullopt;
            sound = fmt;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A data chunk before any fmt chunk has no frame size to cut it by.
            if (!sound) return std::nullopt;
            const std::size_t present = std::min<std::uint64_t>(length, size - body);
            // Stereo 16-bit has 4 bytes a frame, so 1001 bytes present keep 1000.
            const std::size_t whole = present - present % sound->bytesPerFrame();
            sound->data.assign(p + body, p + body + whole);
            return sound;
        }
        // A chunk of length 3 is followed by a pad byte, so the next starts 4 bytes after its
        // body.
        at = body + length + (length & 1); // chunks are padded to an even length
    }
    return std::nullopt;
}

std::optional<PcmSound> readWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    // Reading to the end does not set badbit; only a read error does.
    if (file.bad()) return std::nullopt;
    return parseWav(bytes);
}

std::vector<std::uint8_t> wavBytes(const PcmSound& sound) {
    std::vector<std::uint8_t> out;
    out.reserve(44 + sound.data.size());
    const auto dataSize = std::uint32_t(sound.data.size());
    putTag(out, "RIFF");
    // 4 for "WAVE", 24 for the fmt chunk and 8 for the data header make 36; 5 data bytes give 36 +
    // 5 + 1 pad = 42.
    put32(out, 36 + dataSize + (dataSize & 1));
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, pcmFormat);
    put16(out, std::uint16_t(sound.channels));
    put32(out, std::uint32_t(sound.sampleRate));
    // Bytes per second; a rate near 2^31 has more than 32 bits of them, held to the largest.
    const std::uint64_t byteRate = std::uint64_t(sound.sampleRate) * std::uint64_t(sound.bytesPerFrame());
    put32(out, std::uint32_t(std::min<std::uint64_t>(byteRate, UINT32_MAX)));
    put16(out, std::uint16_t(sound.bytesPerFrame()));
    put16(out, std::uint16_t(sound.bitsPerSample));
    putTag(out, "data");
    put32(out, dataSize);
    out.insert(out.end(), sound.data.begin(), sound.data.end());
    if (dataSize & 1) out.push_back(0);
    return out;
}

PcmSound monoSound16(const std::vector<std::int16_t>& samples, int sampleRate) {
    PcmSound sound{1, sampleRate, 16, {}};
    sound.data.reserve(samples.size() * 2);
    // The cast keeps the two's-complement bits, so -1 is written as bytes FF FF.
    for (std::int16_t s : samples) put16(sound.data, std::uint16_t(s));
    return sound;
}
