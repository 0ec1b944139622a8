#pragma once
#include <optional>
#include <span>
#include <string_view>

// What the classic window tells its user: the instruction lines, the help topics and the
// balloons over its picture buttons.
namespace instruction {
inline constexpr std::string_view family = "Begin by selecting an Engine Family";
inline constexpr std::string_view type =
    "First select your Engine Type.  Then highlight a bore and stroke, and click OK.";
// The same line as `frmDisable` writes it, without its full stop.
inline constexpr std::string_view shortType = type.substr(0, type.size() - 1);
inline constexpr std::string_view parts =
    "You can build your engine with parts from the Parts Catalogs, or make custom parts at the "
    "Machine Shop.";
inline constexpr std::string_view dyno =
    "You can go to the Dyno Room to analyze your engine's performance, change your parts "
    "selections, or modify parts at the Machine Shop.";
inline constexpr std::string_view partChoice =
    "First select a manufacturer.  Then highlight a part, and click OK.";
}  // namespace instruction

// The lines of the "Engine Help" list, in order; an empty entry is an empty line.
std::span<const std::string_view> engineHelpEntries();

// The balloon over the named control; nothing for a control without one.
std::optional<std::string_view> balloonText(std::string_view controlName);
