/*
 * A printer that draws nothing. It records each Print as "Print " plus its text, and each EndDoc
 * and KillDoc, in order, in calls. It keeps the position given to setCurrentX and setCurrentY,
 * while Scale and Line leave no trace.
 */
#include "platform/printer.h"

void RecordingPrinter::Scale(double, double) {}
void RecordingPrinter::setCurrentX(double value) { x = value; }
void RecordingPrinter::setCurrentY(double value) { y = value; }
void RecordingPrinter::Print(const std::string& text) { calls.push_back("Print " + text); }
void RecordingPrinter::Line(double, double, double, double) {}
void RecordingPrinter::Line(double, double, double, double, std::uint32_t) {}
void RecordingPrinter::EndDoc() { calls.push_back("EndDoc"); }
void RecordingPrinter::KillDoc() { calls.push_back("KillDoc"); }
std::vector<std::string> RecordingPrinter::printedTexts() const { return {}; }
