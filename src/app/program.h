#pragma once
#include "platform/formhost.h"

#include <memory>
#include <string>

struct BuildRecord;

namespace forms {
class Torvmain;
class torvsummary;
class torvwarning;
class torvanalysis;
class ms1;
class torvcamtools;
class injector;
class mspeedcalc;
class quartercalc;
class f;
}  // namespace forms

// Owns one instance of every window, created on first use and reached by its name, and hands
// each the platform facilities and the program folder.
class Program : public FormHost {
public:
    Program(Platform& platform, std::string programFolder);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The folder of the executable, where texts, pictures, sounds and engine files live.
    const std::string programFolder;
    // A path under the program folder, `relative` starting without a separator ("rtf/info2.rtf").
    std::string programPath(const std::string& relative) const;

    // The build record, kept by the main window, for windows that only read and write it.
    BuildRecord& build();
    // The main window as a window, for windows that show, enable or place themselves by it.
    Form& mainForm();

    forms::Torvmain& Torvmain();
    forms::torvsummary& torvsummary();
    forms::torvwarning& torvwarning();
    forms::torvanalysis& torvanalysis();
    forms::ms1& ms1();
    forms::torvcamtools& torvcamtools();
    forms::injector& injector();
    forms::mspeedcalc& mspeedcalc();
    forms::quartercalc& quartercalc();
    forms::f& f();
    // The classic window's own deck-height warning.
    forms::torvwarning& classicwarning();

    // Ends the program: the event loop stops; `hasEnded` tells tests it was asked.
    void End();
    bool hasEnded() const { return ended; }

private:
    struct Windows;
    std::unique_ptr<Windows> windows;
    bool ended = false;
};
