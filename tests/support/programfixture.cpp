#include "support/programfixture.h"

ProgramFixture::ProgramFixture() { main.Show(); }

const std::vector<ScriptedMessageBoxes::Shown>& ProgramFixture::messageBoxes() const {
    return doubles.messageBoxes.shown;
}

std::vector<std::string> ProgramFixture::messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : messageBoxes()) texts.push_back(shown.text);
    return texts;
}
