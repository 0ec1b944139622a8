/*
 * Turns each printer call into one line of calls and moves a pen position alongside it. Print
 * records its text where the position stands, then goes to the left edge one line lower; each Line
 * form leaves the position at its end point; EndDoc and KillDoc both reset the position and line
 * height for the next job.
 */
#include "support/recordingprinter.h"

#include <charconv>
#include <cstdio>

namespace {
// The shortest text that reads back as the same number, never in exponent form.
std::string number(double value) {
    // Both 0.0 and -0.0 compare equal to 0, so either sign comes out as 0.
    if (value == 0) return "0";  // no "-0"
    char text[400];
    // Fixed format with no precision gives the shortest digits that read back exactly; 400
    // characters hold the longest fixed form of any double, which runs past 300 digits.
    auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
    return std::string(text, end);
}

std::string points(double x1, double y1, double x2, double y2) {
    return number(x1) + ' ' + number(y1) + ' ' + number(x2) + ' ' + number(y2);
}
}  // namespace

void RecordingPrinter::Scale(double width, double height) {
    calls.push_back("Scale " + number(width) + ' ' + number(height));
    // Only the height scales the line; the width is recorded and nothing more.
    lineHeight = height * lineTwips / pageTwips;
}

void RecordingPrinter::setCurrentX(double value) {
    calls.push_back("CurrentX " + number(value));
    x = value;
}

void RecordingPrinter::setCurrentY(double value) {
    calls.push_back("CurrentY " + number(value));
    y = value;
}

void RecordingPrinter::Print(const std::string& text) {
    // Throwing first leaves calls, printed and the position exactly as they were.
    if (failOnPrint) throw PrinterError("The printer failed.");
    calls.push_back("Print \"" + text + '"');
    printed.push_back({x, y, text});
    x = 0;
    y += lineHeight;
}

void RecordingPrinter::Line(double x1, double y1, double x2, double y2) {
    calls.push_back("Line " + points(x1, y1, x2, y2));
    x = x2;
    y = y2;
}

void RecordingPrinter::Line(double x1, double y1, double x2, double y2, std::uint32_t colour) {
    char hex[16];
    // The colour goes out as upper-case hex after &H: 0x800000 gives &H800000, 0 gives &H0; 16
    // characters hold the longest, &HFFFFFFFF with its blank and terminator.
    std::snprintf(hex, sizeof hex, " &H%X", static_cast<unsigned>(colour));
    calls.push_back("Line " + points(x1, y1, x2, y2) + hex);
    x = x2;
    y = y2;
}

void RecordingPrinter::EndDoc() {
    calls.push_back("EndDoc");
    endJob();
}

void RecordingPrinter::KillDoc() {
    calls.push_back("KillDoc");
    endJob();
}

void RecordingPrinter::endJob() {
    x = y = 0;
    // The line height returns to the unscaled 240, so the next job starts as if no Scale had run.
    lineHeight = lineTwips;
}

std::vector<std::string> RecordingPrinter::printedTexts() const {
    std::vector<std::string> texts;
    for (const auto& item : printed) texts.push_back(item.text);
    return texts;
}

std::string RecordingPrinter::callsText() const {
    std::string text;
    for (const auto& call : calls) text += call + '\n';
    return text;
}
