/*
 * Tests the WAV reader and writer and AlsaSound's playback. Helpers build RIFF files byte by byte,
 * so rows can set odd formats, misplaced chunks or false sizes. Reading tests check the format,
 * frame counts, cut-short data and the files that must be refused. Playback tests point ALSA's
 * default device at a file through a temporary HOME. They then check that every data byte is
 * played, or that nothing opens the device when the file cannot be played.
 */
#include "platform/core/wavfile.h"
#include "platform/sound.h"
#include "support/files.h"

#include <alsa/asoundlib.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low size bytes of value least significant first, as RIFF stores all numbers.
void put(Bytes& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

Bytes chunk(const char* tag, const Bytes& body) {
    Bytes out(tag, tag + 4);
    put(out, std::uint32_t(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    // RIFF chunks start on even offsets, so an odd body gets a zero pad byte that its size field
    // does not count.
    if (body.size() % 2) out.push_back(0);
    return out;
}

// Writes the 16-byte PCM format body. For 2 channels at 22050 Hz and 16 bits, the byte rate is
// 88200 and the block align 4.
Bytes fmtChunk(int format, int channels, int rate, int bits) {
    Bytes body;
    put(body, format, 2);
    put(body, channels, 2);
    put(body, rate, 4);
    put(body, rate * channels * bits / 8, 4);
    put(body, channels * bits / 8, 2);
    put(body, bits, 2);
    return chunk("fmt ", body);
}

// The RIFF size counts "WAVE" and every chunk after it, since the RIFF chunk's body holds them.
Bytes riff(std::initializer_list<Bytes> chunks) {
    Bytes body{'W', 'A', 'V', 'E'};
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    return chunk("RIFF", body);
}

Bytes silence(std::size_t bytes) { return Bytes(bytes, 0); }

QString writeFile(const QTemporaryDir& dir, const char* name, const Bytes& bytes) {
    return writeFile(dir.filePath(name),
                     QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
}

// A default sound device that records to a file what reaches it, set up in a fresh home folder.
struct RecordingDevice {
    QTemporaryDir home;
    // Declared after home, so the folder exists when this path is built from it.
    const QString recording = home.filePath("played.raw");

    RecordingDevice() {
        // The file plugin passes frames to the null device and writes each one, raw, to the
        // recording path. So the file exists only if something opened the default device.
        writeFile(home.filePath(".asoundrc"),
                  QString("pcm.!default { type file slave.pcm \"null\" file \"%1\" format \"raw\" }\n")
                      .arg(recording)
                      .toUtf8());
        // ALSA looks for .asoundrc in HOME, so the new folder's configuration takes effect.
        qputenv("HOME", home.path().toUtf8());
        snd_config_update_free_global(); // the next open reads the configuration afresh
    }
    bool reached() const { return QFile::exists(recording); }
    Bytes played() const {
        const QByteArray bytes = fileBytes(recording);
        return Bytes(bytes.begin(), bytes.end());
    }
};

} // namespace

// Lets QTest columns and QFETCH carry byte vectors.
Q_DECLARE_METATYPE(std::vector<std::uint8_t>)

class SoundTest : public QObject {
    Q_OBJECT
private slots:
    void readsFormatAndFrames_data() {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("bits");
        QTest::newRow("mono 8-bit 11025") << 1 << 11025 << 8;
        QTest::newRow("mono 16-bit 22050") << 1 << 22050 << 16;
        QTest::newRow("stereo 16-bit 44100") << 2 << 44100 << 16;
        QTest::newRow("stereo 8-bit 8000") << 2 << 8000 << 8;
    }
    void readsFormatAndFrames() {
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(int, bits);
        // 301 frames give an odd data size for mono 8-bit, so the data chunk's pad byte is tested
        // too.
        const int frames = 301;
        // A list chunk of odd length before the sound data must be stepped over with its pad byte.
        const Bytes wav = riff({fmtChunk(1, channels, rate, bits), chunk("LIST", silence(7)),
                                chunk("data", silence(std::size_t(frames) * channels * bits / 8))});
        QTemporaryDir dir;
        const auto sound = readWav(writeFile(dir, "test.wav", wav).toStdString());
        QVERIFY(sound);
        QCOMPARE(sound->channels, channels);
        QCOMPARE(sound->sampleRate, rate);
        QCOMPARE(sound->bitsPerSample, bits);
        QCOMPARE(sound->frames(), std::size_t(frames));
    }

    void writtenSoundReadsBackSampleForSample_data() {
        QTest::addColumn<int>("rate");
        QTest::newRow("22050") << 22050;
        // Its byte rate is beyond 32 bits: the header still takes it without overflow.
        QTest::newRow("largest rate a file holds") << 2147483647;
    }
    void writtenSoundReadsBackSampleForSample() {
        QFETCH(int, rate);
        const std::vector<std::int16_t> samples{0, 1, -1, 32767, -32768, 1234};
        // A round trip through the writer and the parser. The samples include 0, ±1 and both
        // 16-bit extremes, so sign and byte order must survive.
        const auto sound = parseWav(wavBytes(monoSound16(samples, rate)));
        QVERIFY(sound);
        QCOMPARE(sound->sampleRate, rate);
        QCOMPARE(sound->frames(), samples.size());
        const std::uint8_t* d = sound->data.data();
        for (std::size_t i = 0; i < samples.size(); ++i)
            QCOMPARE(std::int16_t(d[2 * i] | (d[2 * i + 1] << 8)), samples[i]);
    }

    void keepsTheWholeFramesOfDataCutShort() {
        Bytes wav = riff({fmtChunk(1, 2, 22050, 16), chunk("data", silence(400))});
        // Both the RIFF and data size fields still claim 400 bytes. The parser keeps only what is
        // present, rounded down to whole 4-byte frames.
        wav.resize(wav.size() - 390); // ten bytes of sound left: two whole stereo frames
        const auto sound = parseWav(wav);
        QVERIFY(sound);
        QCOMPARE(sound->frames(), std::size_t(2));
    }

    void rejectsWhatIsNotPlayablePcm_data() {
        QTest::addColumn<Bytes>("bytes");
        const Bytes good = riff({fmtChunk(1, 1, 22050, 16), chunk("data", silence(64))});
        QTest::newRow("empty") << Bytes{};
        QTest::newRow("text") << Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '\n'};
        // The format chunk ends at byte 36, so 30 bytes stop inside it.
        QTest::newRow("cut inside the header") << Bytes(good.begin(), good.begin() + 30);
        // Byte 8 is the first of "WAVE", so the file keeps RIFF but names another form.
        QTest::newRow("RIFF but not WAVE") << [&] { Bytes b = good; b[8] = 'A'; return b; }();
        QTest::newRow("float samples") << riff({fmtChunk(3, 1, 22050, 32), chunk("data", silence(64))});
        // 66 and 60 bytes are whole frames for 24-bit mono and 16-bit six-channel, so only the
        // format causes the refusal.
        QTest::newRow("24-bit") << riff({fmtChunk(1, 1, 22050, 24), chunk("data", silence(66))});
        QTest::newRow("six channels") << riff({fmtChunk(1, 6, 22050, 16), chunk("data", silence(60))});
        QTest::newRow("rate 0") << riff({fmtChunk(1, 1, 0, 16), chunk("data", silence(64))});
        QTest::newRow("data before format") << riff({chunk("data", silence(64)), fmtChunk(1, 1, 22050, 16)});
        QTest::newRow("no data") << riff({fmtChunk(1, 1, 22050, 16)});
        QTest::newRow("chunk longer than the file") << [] {
            Bytes b = riff({chunk("LIST", silence(4)), fmtChunk(1, 1, 22050, 16), chunk("data", silence(64))});
            // Bytes 16 to 19 hold the list chunk's size, set here to 0xFFFFFFFF. A chunk other
            // than data that claims more than the file holds is refused, while short data is cut
            // to whole frames.
            b[16] = b[17] = b[18] = b[19] = 0xFF; // the list chunk claims 4 GiB
            return b;
        }();
    }
    void rejectsWhatIsNotPlayablePcm() {
        QFETCH(Bytes, bytes);
        QVERIFY(!parseWav(bytes));
    }

    void readingAMissingFileGivesNothing() {
        QVERIFY(!readWav("/nonexistent/folder/impwrnch.wav"));
    }

    // Every frame reaches the device.
    void playsEveryFrameToTheDefaultDevice_data() {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::newRow("mono 16-bit") << 1 << 16;
        QTest::newRow("stereo 8-bit") << 2 << 8;
    }
    void playsEveryFrameToTheDefaultDevice() {
        QFETCH(int, channels);
        QFETCH(int, bits);
        RecordingDevice device;
        Bytes samples;
        // 4410 frames at 22050 Hz make 0.2 seconds, 8820 bytes in both rows. The i * 7 pattern is
        // not silent and repeats only every 256 bytes, so lost or reordered bytes show.
        for (int i = 0; i < 4410 * channels * bits / 8; ++i) samples.push_back(std::uint8_t(i * 7));
        const QString wav = writeFile(device.home, "tone.wav", riff({fmtChunk(1, channels, 22050, bits), chunk("data", samples)}));
        AlsaSound().PlaySound(wav.toStdString());
        QVERIFY(device.reached());
        // The recording must equal the data chunk byte for byte, so every frame was played without
        // conversion.
        QCOMPARE(device.played(), samples);
    }

    // A file that is missing or no sound returns without opening the device.
    void playsNothingOfMissingOrBadFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Bytes>("bytes");
        QTest::newRow("missing") << "missing.wav" << Bytes{};
        QTest::newRow("not a sound") << "text.wav" << Bytes{'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'};
        // A file that parses but has no frames counts as unplayable too.
        QTest::newRow("no frames") << "empty.wav" << riff({fmtChunk(1, 1, 22050, 16), chunk("data", {})});
    }
    void playsNothingOfMissingOrBadFiles() {
        QFETCH(QString, name);
        QFETCH(Bytes, bytes);
        RecordingDevice device;
        // The missing row has empty bytes, so nothing is written and the path does not exist.
        const QString path = bytes.empty() ? device.home.filePath(name) : writeFile(device.home, qPrintable(name), bytes);
        AlsaSound().PlaySound(path.toStdString());
        QVERIFY(!device.reached());
    }
};

QTEST_MAIN(SoundTest)
#include "tst_sound.moc"
