// The block dimension table where it gives no figure: what the engine file's stock rocker relies on.
#include "classic/core/enginetypes.h"

#include <QTest>

class EngineTypesTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a type, a bore and a stroke; the ratio column holds 0 where stockRockerRatio
    // returns no value, as for the 289-302 with a 3.25 stroke or an empty type.
    void stockRockerRatio_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<float>("bore");
        QTest::addColumn<float>("stroke");
        QTest::addColumn<float>("ratio");  // 0: the table gives none
        QTest::newRow("302 stroke") << "Ford 289-302" << 4.f << 3.f << 1.61f;
        QTest::newRow("289-302 with another stroke") << "Ford 289-302" << 4.f << 3.25f << 0.f;
        QTest::newRow("FE 427") << "Ford FE block" << 4.23f << 3.78f << 1.73f;
        QTest::newRow("FE 4.23 bore, other stroke") << "Ford FE block" << 4.23f << 3.98f << 1.76f;
        // The type text differs from the table's entry only in letter case, and that alone leaves
        // the lookup without a ratio.
        QTest::newRow("type in another case") << "Mopar RB block" << 4.03f << 3.75f << 0.f;
        QTest::newRow("no type") << "" << 4.f << 3.48f << 0.f;
    }
    void stockRockerRatio() {
        QFETCH(QString, type);
        QFETCH(float, bore);
        QFETCH(float, stroke);
        QFETCH(float, ratio);
        const auto found = ::stockRockerRatio(type.toStdString(), bore, stroke);
        // value_or(0.f) turns an empty result into the 0 of the ratio column, so one float column
        // can hold both outcomes.
        QCOMPARE(found.value_or(0.f), ratio);
    }
};

QTEST_MAIN(EngineTypesTest)
#include "tst_enginetypes.moc"
