// Run with QT_QPA_PLATFORM=offscreen.
#include "app/program.h"
#include "dyno/core/dynomodel.h"
#include "dyno/torvanalysis.h"
#include "main/torvmain.h"
#include "platform/platform.h"
#include "stockbuild.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// One model run of the stock build: every figure and all 51 points.
void modelRun(benchmark::State& state) {
    BuildRecord build;
    setStockBuild(build);
    for (auto _ : state) {
        DynoRun run(build);
        while (auto point = run.nextPoint()) benchmark::DoNotOptimize(*point);
    }
}
BENCHMARK(modelRun);

// One whole computation of the analysis window: tables, labels, grid and curves drawn.
void calcAndDraw(benchmark::State& state) {
    TestPlatform doubles;
    Program program(doubles.platform, ".");
    setStockBuild(program.Torvmain());
    forms::torvanalysis& dyno = program.torvanalysis();
    dyno.Load();
    for (auto _ : state) dyno.Calc_and_Draw();
}
BENCHMARK(calcAndDraw);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
