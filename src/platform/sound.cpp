#include "platform/sound.h"

#include "platform/core/wavfile.h"

#include <alsa/asoundlib.h>

namespace {

// ALSA reports a missing card on stderr; a machine without sound stays quiet instead.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Writes every frame, getting over an underrun or a suspend once per failure.
void writeAll(snd_pcm_t* pcm, const PcmSound& sound) {
    const std::uint8_t* at = sound.data.data();
    snd_pcm_uframes_t left = sound.frames();
    while (left > 0) {
        snd_pcm_sframes_t written = snd_pcm_writei(pcm, at, left);
        if (written < 0) {
            if (snd_pcm_recover(pcm, int(written), 1) < 0) return;
            continue;
        }
        at += written * sound.bytesPerFrame();
        left -= snd_pcm_uframes_t(written);
    }
}

} // namespace

void AlsaSound::PlaySound(const std::string& path) {
    const auto sound = readWav(path);
    if (!sound || sound->frames() == 0) return;

    snd_lib_error_set_handler(ignoreAlsaError);
    snd_pcm_t* pcm = nullptr;
    // Opened non-blocking so a busy or absent device cannot hold the window; then played blocking.
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return;
    const snd_pcm_format_t format = sound->bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
    const unsigned latencyMicroseconds = 200000;
    if (snd_pcm_nonblock(pcm, 0) == 0 &&
        snd_pcm_set_params(pcm, format, SND_PCM_ACCESS_RW_INTERLEAVED, unsigned(sound->channels),
                           unsigned(sound->sampleRate), 1, latencyMicroseconds) == 0) {
        writeAll(pcm, *sound);
        snd_pcm_drain(pcm);
    }
    snd_pcm_close(pcm);
}
