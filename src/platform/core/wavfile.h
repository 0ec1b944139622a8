#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A PCM sound as a RIFF WAV file holds it: interleaved frames of 8-bit unsigned or 16-bit
// little-endian signed samples, kept as the file's bytes.
struct PcmSound {
    int channels = 1;
    int sampleRate = 22050;
    int bitsPerSample = 16;
    std::vector<std::uint8_t> data;

    int bytesPerFrame() const { return channels * bitsPerSample / 8; }
    std::size_t frames() const { return data.size() / bytesPerFrame(); }
    double seconds() const { return double(frames()) / sampleRate; }
};

// Reads a PCM WAV (mono or stereo, 8 or 16 bit). Anything else, or a file cut short before its
// sound data, gives nullopt. Sound data shorter than its chunk claims is kept up to the last
// whole frame.
std::optional<PcmSound> parseWav(const std::vector<std::uint8_t>& bytes);
std::optional<PcmSound> readWav(const std::string& path);

// The bytes of a canonical 44-byte-header WAV file holding the sound.
std::vector<std::uint8_t> wavBytes(const PcmSound& sound);

// A 16-bit mono sound from samples.
PcmSound monoSound16(const std::vector<std::int16_t>& samples, int sampleRate);
