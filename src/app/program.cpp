/*
 * Keeps every window of the program in one Windows record of owning slots, each empty until its
 * accessor is first called, which then builds the window with the program as its host. The build
 * record and the main window as a Form both come from the main window, so asking for either
 * creates it. The two warning windows get a callback that reaches their owner, the main or the
 * classic window, creating it if it is still absent.
 */
#include "app/program.h"

#include "calculators/injector.h"
#include "calculators/mspeedcalc.h"
#include "calculators/quartercalc.h"
#include "camtools/torvcamtools.h"
#include "classic/f.h"
#include "dyno/torvanalysis.h"
#include "machineshop/ms1.h"
#include "main/torvmain.h"
#include "main/torvsummary.h"
#include "main/torvwarning.h"

#include <QCoreApplication>

struct Program::Windows {
    std::unique_ptr<forms::Torvmain> Torvmain;
    std::unique_ptr<forms::torvsummary> torvsummary;
    std::unique_ptr<forms::torvwarning> torvwarning;
    std::unique_ptr<forms::torvanalysis> torvanalysis;
    std::unique_ptr<forms::ms1> ms1;
    std::unique_ptr<forms::torvcamtools> torvcamtools;
    std::unique_ptr<forms::injector> injector;
    std::unique_ptr<forms::mspeedcalc> mspeedcalc;
    std::unique_ptr<forms::quartercalc> quartercalc;
    std::unique_ptr<forms::f> f;
    std::unique_ptr<forms::torvwarning> classicwarning;
};

namespace {
// Builds the window in an empty slot from the program and any further arguments; a filled slot is
// returned as it stands, so every later call gets the same window.
template <class W, class... Args>
W& createdOnFirstUse(std::unique_ptr<W>& slot, Program& program, Args&&... args) {
    if (!slot) slot = std::make_unique<W>(program, std::forward<Args>(args)...);
    return *slot;
}
}  // namespace

Program::Program(Platform& platform, std::string programFolder)
    : FormHost(platform), programFolder(std::move(programFolder)),
      windows(std::make_unique<Windows>()) {}

// Here a Program is known to be the host of its windows.
Form::Form(Program& program, std::string name)
    : program(program), host(program), name_(std::move(name)) {}

// Defaulted here, where Windows and every window type are complete, since the unique_ptr members
// must see them to delete them.
Program::~Program() = default;

// Joins with one slash: folder "." and "rtf/info2.rtf" give "./rtf/info2.rtf".
std::string Program::programPath(const std::string& relative) const {
    return programFolder + "/" + relative;
}

BuildRecord& Program::build() { return Torvmain(); }
Form& Program::mainForm() { return Torvmain(); }

forms::Torvmain& Program::Torvmain() { return createdOnFirstUse(windows->Torvmain, *this); }
forms::torvsummary& Program::torvsummary() { return createdOnFirstUse(windows->torvsummary, *this); }
forms::torvwarning& Program::torvwarning() {
    return createdOnFirstUse(windows->torvwarning, *this, [this]() -> Form& { return Torvmain(); });
}
forms::torvanalysis& Program::torvanalysis() { return createdOnFirstUse(windows->torvanalysis, *this); }
forms::ms1& Program::ms1() { return createdOnFirstUse(windows->ms1, *this); }
forms::torvcamtools& Program::torvcamtools() { return createdOnFirstUse(windows->torvcamtools, *this); }
forms::injector& Program::injector() { return createdOnFirstUse(windows->injector, *this); }
forms::mspeedcalc& Program::mspeedcalc() { return createdOnFirstUse(windows->mspeedcalc, *this); }
forms::quartercalc& Program::quartercalc() { return createdOnFirstUse(windows->quartercalc, *this); }
forms::f& Program::f() { return createdOnFirstUse(windows->f, *this); }
forms::torvwarning& Program::classicwarning() {
    return createdOnFirstUse(windows->classicwarning, *this, [this]() -> Form& { return f(); });
}

// The flag is set before the loop is told to stop, so main can check hasEnded after the first Show
// and return before exec starts.
void Program::End() {
    ended = true;
    // exit() rather than quit(): quit() asks every window to close, and a window refuses.
    QCoreApplication::exit(0);
}
