/*
 * Builds each fixture on TestPlatform doubles: a Program on them, and for the window fixtures one
 * window shown.
 */
#include "support/programfixture.h"

// doubles is declared before program, so it is built first and its platform already exists when
// Program receives it.
ProgramOnDoubles::ProgramOnDoubles(const std::string& folder) : program(doubles.platform, folder) {}

const std::vector<ScriptedMessageBoxes::Shown>& ProgramOnDoubles::messageBoxes() const {
    return doubles.messageBoxes.shown;
}

std::vector<std::string> ProgramOnDoubles::messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : messageBoxes()) texts.push_back(shown.text);
    return texts;
}

ProgramFixture::ProgramFixture(const std::string& folder) : ProgramOnDoubles(folder) { main.Show(); }

ClassicFixture::ClassicFixture(const std::string& folder) : ProgramOnDoubles(folder) { w.Show(); }
