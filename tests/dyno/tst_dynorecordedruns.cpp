#include "dyno/core/dynomodel.h"
#include "main/core/parttables.h"
#include "support/datafile.h"
#include "support/stockbuild.h"

#include <QFile>
#include <QTest>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

// The model's every bit, as recorded: for a wide spread of builds (every part table row, the
// rotating assembly, cam and head rows in every combination, random mixes of all tables with
// other advances, rockers, engine types and port work, custom cams, and figures that make the
// run fail at one step or another) the outcome, the number of points delivered and a hash of
// the derived figures, each delivered step's working and every point, bit for bit. A faster
// model must give exactly what the recorded one gave.
//
// DYNO_RECORD_RUNS=1 writes data/dynoruns.txt afresh from the model as it is now: only from a
// model whose results are known good.

namespace {

struct NamedBuild {
    std::string name;
    BuildRecord record;
};

// 64-bit FNV-1a over the exact bits of every figure.
class BitHash {
public:
    void add(double v) { addBytes(&v, sizeof v); }
    void add(float v) { addBytes(&v, sizeof v); }
    void add(int v) { addBytes(&v, sizeof v); }
    unsigned long long value() const { return h; }

private:
    void addBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 0x100000001b3ULL;
    }
    unsigned long long h = 0xcbf29ce484222325ULL;
};

void addFigures(BitHash& h, const DynoFigures& f) {
    for (double v : {f.chamber, f.Dv, f.Ds, f.IDUR, f.EDUR, f.lift, f.ICL, f.ECL, f.Vs, f.Disp,
                     f.Vc, f.CR, f.Abore, f.Lmax, f.IVC, f.EVC, f.EVO, f.Aeff})
        h.add(v);
    h.add(f.lowLiftSteps);
    h.add(f.midLiftSteps);
    h.add(f.highLiftSteps);
    h.add(f.E);
}

void addStep(BitHash& h, const DynoStep& s) {
    h.add(s.rpm);
    h.add(s.Vp);
    for (double v : {s.T, s.dP, s.P1, s.P2, s.r, s.psi, s.m, s.demand, s.flowEfficiency,
                     s.IVCterm, s.EVCterm, s.VE, s.EVOterm, s.efficiency, s.IHP, s.FHP, s.HP,
                     s.TQ})
        h.add(v);
}

const char* outcomeName(DynoOutcome outcome) {
    switch (outcome) {
    case DynoOutcome::Refused: return "refused";
    case DynoOutcome::Skipped: return "skipped";
    case DynoOutcome::Failed: return "failed";
    case DynoOutcome::Computed: return "computed";
    }
    return "?";
}

// "<hash> <outcome> <points> <build name>"
std::string recordedLine(const NamedBuild& build) {
    DynoRun run(build.record);
    BitHash h;
    const bool prepared = run.outcome() == DynoOutcome::Computed;
    if (prepared) addFigures(h, run.figures());  // a run failing on its way there has no figures
    int points = 0;
    while (auto point = run.nextPoint()) {
        h.add(point->rpm);
        h.add(point->HP);
        h.add(point->TQ);
        addStep(h, run.step(point->rpm));
        ++points;
    }
    char line[64];
    std::snprintf(line, sizeof line, "%016llx %s %d ", h.value(), outcomeName(run.outcome()),
                  points);
    return line + build.name;
}

BuildRecord stock() {
    BuildRecord r;
    setStockBuild(r);
    return r;
}

std::string camRow(int idur, int edur, int ilift, int elift, int icl, int ecl) {
    char row[48];
    std::snprintf(row, sizeof row, " %3d/%3d   %3d/%3d   %3d/%3d   %3d    HR", idur, edur, ilift,
                  elift, icl, ecl, (icl + ecl) / 2);
    return row;
}

const std::vector<std::string> engineTypes{
    "SB Chevy - small journal", "SB Chevy - big journal", "BB Chevy - cast iron",
    "BB Chevy - Aluminum",      "Mopar B block",          "Mopar RB Block",
    "Ford 289-302",             "Ford 351-400",           "Ford 351W",
    "Ford 429-460",             "Ford FE block",          "Mopar A block",
    "",                         "Ford 302"};
const std::vector<std::string> portWork{"", "stock", "clean", "prof", "Prof"};

// The figures a run reads, each scaled by up to half either way, now and then turned negative
// or zero: runs that fail at one step or another, or in their figures.
void perturb(BuildRecord& r, std::mt19937& random) {
    for (float* v : {&r.BORE, &r.STROKE, &r.ROD, &r.CH, &r.DECK, &r.GASKET, &r.VOLP, &r.ROCKER,
                     &r.CAMADV, &r.VCD, &r.HEAT, &r.RCD, &r.PLNMCOEFF, &r.mccd, &r.masarea,
                     &r.CCD, &r.tbAREA, &r.tbCFM, &r.header, &r.hpipe, &r.catback}) {
        const unsigned draw = random() % 64;
        if (draw == 0) *v = 0;
        else if (draw == 1) *v = -*v;
        else if (draw < 24) *v *= 0.5f + float(random() % 1001) / 1000;
    }
    if (random() % 4 == 0) r.CAMADV = float(int(random() % 41) - 20);
}

std::vector<NamedBuild> builds() {
    std::vector<NamedBuild> all;
    auto add = [&](std::string name, const BuildRecord& r) { all.push_back({std::move(name), r}); };

    for (PartTable table : allPartTables)
        for (int row = 0; row < rowCount(table); ++row) {
            BuildRecord r = stock();
            choosePartRow(r, table, row);
            add(pictureName(table) + " " + std::to_string(row), r);
        }

    for (int rot = 0; rot < rowCount(PartTable::Rotating); ++rot)
        for (int cam = 0; cam < rowCount(PartTable::Cam); ++cam)
            for (int head = 0; head < rowCount(PartTable::Head); ++head) {
                BuildRecord r = stock();
                choosePartRow(r, PartTable::Rotating, rot);
                choosePartRow(r, PartTable::Cam, cam);
                choosePartRow(r, PartTable::Head, head);
                add("rotating " + std::to_string(rot) + " cam " + std::to_string(cam) +
                        " head " + std::to_string(head),
                    r);
            }

    std::mt19937 random(20240611);
    for (int n = 0; n < 400; ++n) {
        BuildRecord r = stock();
        for (PartTable table : allPartTables)
            choosePartRow(r, table, int(random() % unsigned(rowCount(table))));
        r.CAMADV = float(int(random() % 17) - 8);
        r.ROCKER = 1.5f + float(random() % 31) / 100;
        r.enginetype = engineTypes[random() % engineTypes.size()];
        r.Intake = portWork[random() % portWork.size()];
        add("mix " + std::to_string(n), r);
    }

    for (int n = 0; n < 400; ++n) {
        BuildRecord r = stock();
        choosePartRow(r, PartTable::Rotating, int(random() % 5));
        choosePartRow(r, PartTable::Head, int(random() % 12));
        const int idur = 120 + int(random() % 241), edur = 120 + int(random() % 241);
        const int ilift = 200 + int(random() % 600), elift = 200 + int(random() % 600);
        const int icl = 85 + int(random() % 51), ecl = 85 + int(random() % 51);
        r.CAM = camRow(idur, edur, ilift, elift, icl, ecl);
        r.CAMADV = float(int(random() % 17) - 8);
        add("custom cam " + std::to_string(n), r);
    }

    for (int n = 0; n < 600; ++n) {
        BuildRecord r = stock();
        for (PartTable table : allPartTables)
            choosePartRow(r, table, int(random() % unsigned(rowCount(table))));
        perturb(r, random);
        add("perturbed " + std::to_string(n), r);
    }

    // A late exhaust centre line turns the efficiency negative at a step that moves with it;
    // a huge stroke takes the piston speed out of the single range at one.
    for (int ecl = 300; ecl <= 990; ecl += 15) {
        BuildRecord r = stock();
        r.CAM = camRow(214, 204, 444, 444, 116, ecl);
        add("exhaust centre line " + std::to_string(ecl), r);
    }
    for (int n = 0; n < 20; ++n) {
        BuildRecord r = stock();
        r.STROKE = 2.4e34f + float(n) * 0.2e34f;
        r.DECK = 1e35f;
        r.tbCFM = r.HEAT = 1;  // the skip test's product stays in range
        add("piston speed overflows " + std::to_string(n), r);
    }

    BuildRecord r = stock();
    r.HEAT = -1100;  // the charge temperature is below 0 at 2000 rpm only
    add("charge temperature below 0", r);
    r = stock();
    r.VCD = 1.5f;
    add("head flow coefficient above 1", r);
    r = stock();
    r.HEAD = "  64.0 cc        0.20         1.45             .555";
    add("valve smaller than its seat", r);
    r = stock();
    r.CAM = camRow(999, 204, 444, 444, 116, 116);
    add("longest duration", r);
    r = stock();
    r.CAM = camRow(214, 204, 0, 444, 116, 116);
    add("no lift", r);
    r = stock();
    r.CAM = camRow(214, 0, 444, 444, 116, 116);
    add("no exhaust duration", r);
    r = stock();
    r.HEAD = "  64.0 cc      1E+200         1.45             .555";
    r.CAM = camRow(214, 204, 50, 50, 116, 116);  // every lift seat-limited
    add("valve beyond measure", r);

    // A figure read from an engine file that is no number at all.
    const std::pair<const char*, float BuildRecord::*> fields[]{
        {"BORE", &BuildRecord::BORE},     {"STROKE", &BuildRecord::STROKE},
        {"ROD", &BuildRecord::ROD},       {"CH", &BuildRecord::CH},
        {"DECK", &BuildRecord::DECK},     {"GASKET", &BuildRecord::GASKET},
        {"VOLP", &BuildRecord::VOLP},     {"ROCKER", &BuildRecord::ROCKER},
        {"CAMADV", &BuildRecord::CAMADV}, {"VCD", &BuildRecord::VCD},
        {"HEAT", &BuildRecord::HEAT},     {"RCD", &BuildRecord::RCD},
        {"PLNMCOEFF", &BuildRecord::PLNMCOEFF}, {"mccd", &BuildRecord::mccd},
        {"masarea", &BuildRecord::masarea}, {"CCD", &BuildRecord::CCD},
        {"tbAREA", &BuildRecord::tbAREA}, {"tbCFM", &BuildRecord::tbCFM},
        {"header", &BuildRecord::header}, {"hpipe", &BuildRecord::hpipe},
        {"catback", &BuildRecord::catback}};
    for (const auto& [name, field] : fields)
        for (float odd : {std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()}) {
            r = stock();
            r.*field = odd;
            add(std::string(name) + " " + std::to_string(odd), r);
        }
    return all;
}

QString recordedRunsPath() { return dataPath("dynoruns.txt"); }

}  // namespace

class DynoRecordedRunsTest : public QObject {
    Q_OBJECT
private slots:
    void everyBuildRunsAsRecorded() {
        std::string lines;
        for (const NamedBuild& build : builds()) lines += recordedLine(build) + "\n";

        QFile file(recordedRunsPath());
        if (qEnvironmentVariableIsSet("DYNO_RECORD_RUNS")) {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(lines.data(), qint64(lines.size()));
            QSKIP("runs recorded afresh");
        }
        QVERIFY2(file.open(QIODevice::ReadOnly), "missing recorded runs");
        const QStringList recorded = QString::fromUtf8(file.readAll()).split('\n');
        const QStringList now = QString::fromStdString(lines).split('\n');
        QCOMPARE(now.size(), recorded.size());
        for (int i = 0; i < now.size(); ++i) QCOMPARE(now.at(i), recorded.at(i));
    }

    // The recorded builds reach every outcome and fail at many different steps.
    void recordedBuildsSpreadOverTheOutcomes() {
        QFile file(recordedRunsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QMap<QString, int> outcomes;
        QSet<int> failingSteps;
        const QString recorded = QString::fromUtf8(file.readAll());
        for (const QString& line : recorded.split('\n', Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(' ');
            ++outcomes[fields.at(1)];
            if (fields.at(1) == "failed") failingSteps.insert(fields.at(2).toInt());
        }
        for (const char* outcome : {"refused", "skipped", "failed", "computed"})
            QVERIFY2(outcomes.value(outcome) > 0, outcome);
        QVERIFY2(failingSteps.size() >= 10, qPrintable(QString::number(failingSteps.size())));
    }
};

QTEST_APPLESS_MAIN(DynoRecordedRunsTest)
#include "tst_dynorecordedruns.moc"
