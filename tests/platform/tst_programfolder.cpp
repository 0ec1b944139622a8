/*
 * Checks the files the build places in PROGRAM_FOLDER. The two sounds must read as 16-bit mono PCM
 * at 22050 Hz, last within a given range of seconds and be loud enough to hear. The listed bitmaps
 * must load at fixed sizes and show some drawing. Two subfolders must exist. The sound and picture
 * checks are data-driven, so each file fails as its own row.
 */
#include "platform/core/wavfile.h"

#include <QImage>
#include <QTest>

// The build assembles the program folder: sounds and pictures made by the generator.
class ProgramFolderTest : public QObject {
    Q_OBJECT
private slots:
    void soundsAreSixteenBitMonoOfTheirLength_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        // The click's upper bound of 0.999 keeps it under one second, while the engine sound may
        // run from 2 to 4 seconds.
        QTest::newRow("part click") << "impwrnch.wav" << 0.3 << 0.999;
        QTest::newRow("engine") << "engsound.wav" << 2.0 << 4.0;
    }
    void soundsAreSixteenBitMonoOfTheirLength() {
        QFETCH(QString, file);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        const auto sound = readWav((PROGRAM_FOLDER "/" + file).toStdString());
        QVERIFY2(sound, qPrintable(file + " is missing or no PCM WAV"));
        QCOMPARE(sound->channels, 1);
        QCOMPARE(sound->bitsPerSample, 16);
        QCOMPARE(sound->sampleRate, 22050);
        QVERIFY2(sound->seconds() >= shortest && sound->seconds() <= longest, qPrintable(QString::number(sound->seconds())));
        // Loud enough to hear: some sample reaches half of full scale.
        int loudest = 0;
        // Samples are little-endian byte pairs. Stepping by two with i + 1 < size ignores a
        // trailing odd byte.
        for (std::size_t i = 0; i + 1 < sound->data.size(); i += 2)
            loudest = std::max(loudest, std::abs(int(std::int16_t(sound->data[i] | (sound->data[i + 1] << 8)))));
        // 16384 is half of the 32768 full scale, so at least one sample must exceed it.
        QVERIFY(loudest > 16384);
    }

    void picturesLoadWithTheirSize_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        for (const char* help : {"helpch", "help3", "helprod"})
            QTest::newRow(help) << QString("%1.bmp").arg(help) << QSize(169, 177);
        // Each name with its count yields files name-0.bmp up to name-(count-1).bmp, so "cam"
        // gives cam-0.bmp to cam-11.bmp, 59 table pictures in all.
        const std::pair<const char*, int> tables[] = {{"rotating", 5}, {"cam", 12}, {"head", 12},
                                                      {"intake", 10},  {"mas", 4},  {"tb", 4},
                                                      {"header", 4},   {"hpipe", 4}, {"catback", 4}};
        for (const auto& [table, rows] : tables)
            for (int row = 0; row < rows; ++row) {
                const QString file = QString("%1-%2.bmp").arg(table).arg(row);
                QTest::newRow(qPrintable(file)) << file << QSize(96, 72);
            }
        QTest::newRow("deck warning") << "deckwarning.bmp" << QSize(200, 150);
        QTest::newRow("banner") << "banner.bmp" << QSize(480, 90);
    }
    void picturesLoadWithTheirSize() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        const QImage picture(PROGRAM_FOLDER "/pics/" + file, "BMP");
        QVERIFY2(!picture.isNull(), qPrintable(file + " is missing or unreadable"));
        QCOMPARE(picture.size(), size);
        // Something is drawn: a good part of the picture differs from its corner's background.
        const QRgb background = picture.pixel(2, 2);
        int drawn = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) drawn += picture.pixel(x, y) != background;
        // For a 96 by 72 picture, more than 691 of its 6912 pixels must differ from the
        // background.
        QVERIFY(drawn > picture.width() * picture.height() / 10);
    }

    void foldersForEngineFilesAndClassicPicturesExist() {
        // Only that these paths are folders is checked; their contents are not.
        QVERIFY(QFileInfo(PROGRAM_FOLDER "/engine files").isDir());
        QVERIFY(QFileInfo(PROGRAM_FOLDER "/gvpics").isDir());
    }
};

QTEST_MAIN(ProgramFolderTest)
#include "tst_programfolder.moc"
