#pragma once
#include <functional>
#include <string>

class MessageBoxes;

// Saving before a build is replaced or the program ends: how the save went, and whether the
// command that asked for it goes on.
enum class SaveOutcome { Saved, Cancelled, Failed };
enum class Proceed { GoOn, Cancelled, SaveFailed };

// Asks `question` with Yes, No and Cancel, title "Warning". Yes runs `save`: a save dialog that
// was cancelled counts as Cancel at the question, and a save that failed stops the command too,
// so that nothing unsaved is lost.
Proceed saveQuestion(MessageBoxes& boxes, const std::string& question,
                     const std::function<SaveOutcome()>& save);

// Writes the file whole (writeWholeFile); a failure is shown, titled "Error", and gives false.
bool saveOrTell(MessageBoxes& boxes, const std::string& path, const std::string& bytes);
