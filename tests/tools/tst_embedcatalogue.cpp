// The catalogue embedding step refuses a row file that breaks the row marking or a row that is
// not a row of its catalogue, naming the file and the line.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the embedding tool once per data row on one row file and checks its exit code, its first
// error text and whether an output file appeared.
class EmbedCatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void refusals_data()
    {
        // Paths under TEST_DATA in FOLDER/MAKER.txt form, since the tool takes the catalogue kind
        // from the folder name.
        QTest::addColumn<QString>("file");
        // Otherwise the text that must follow the file's path in the tool's error output: ":LINE:
        // " and the start of the reason, matched as a prefix.
        QTest::addColumn<QString>("refusal");  // empty: the file is accepted
        QTest::newRow("both head layouts accepted") << "heads/accepted.txt" << "";
        QTest::newRow("venturi area short of a digit")
            << "carburettors/venturi-short.txt" << ":4: a carburettor row has its coefficient at 32-35";
        QTest::newRow("barrel digit left of its column")
            << "carburettors/barrel-digit-left.txt" << ":3: a carburettor row starts with its airflow";
        QTest::newRow("note into the coefficient")
            << "heads/note-into-coefficient.txt" << ":4: a head row has its valves at 18-21 and 31-34 and ends";
        QTest::newRow("manifold name too long") << "manifolds/name-too-long.txt" << ":4: after its \"#\" a manifold row";
        QTest::newRow("a second #") << "manifolds/two-hashes.txt" << ":2: a manifold row holds exactly one \"#\"";
        QTest::newRow("closing quote lost") << "rods/blanks-eaten.txt" << ":4: a row stands between double quotes";
        QTest::newRow("trailing blanks lost") << "rods/blanks-eaten-inside.txt" << ":2: the row has 7 characters, not 25";
        // The length check runs before any layout check, so the length is what gets reported.
        QTest::newRow("37-character piston row undeclared") << "pistons/short-row.txt" << ":3: the row has 37 characters, not 38";
        QTest::newRow("another maker's arm missing")
            << "pistons/other-maker-missing.txt" << ":4: \"= nobody arm 1\" names no arm with rows of its own";
    }
    void refusals()
    {
        QFETCH(QString, file);
        QFETCH(QString, refusal);
        // A fresh folder for the output, so a refused run can be shown to have written nothing
        // there.
        QTemporaryDir out;
        const QString source = out.filePath("catalogues.cpp");
        const QString path = QStringLiteral(TEST_DATA "/") + file;
        QProcess tool;
        // The output path comes first, then the single row file.
        tool.start(QStringLiteral(EMBEDCATALOGUE), {source, path});
        // Fails if the tool cannot start or does not end within the default wait.
        QVERIFY(tool.waitForFinished());
        const QString errors = QString::fromUtf8(tool.readAllStandardError());
        if (refusal.isEmpty()) {
            QCOMPARE(tool.exitCode(), 0);
            QVERIFY(QFile::exists(source));
            return;
        }
        // 1 is the tool's refusal; a usage error would give 2.
        QCOMPARE(tool.exitCode(), 1);
        // The full path as passed must lead the message; on a mismatch the whole error text
        // becomes the failure message.
        QVERIFY2(errors.startsWith(path + refusal), qPrintable(errors));
        // The tool exits on the first refusal before it writes, so no output file may exist.
        QVERIFY(!QFile::exists(source));
    }
};

QTEST_GUILESS_MAIN(EmbedCatalogueTest)
#include "tst_embedcatalogue.moc"
