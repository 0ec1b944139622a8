/*
 * Prints the lines as one job, and on a PrinterError abandons the job and gives false.
 */
#include "platform/printer.h"

bool printLines(SystemPrinter& printer, const std::vector<std::string>& lines) {
    try {
        for (const std::string& line : lines) printer.Print(line);
        printer.EndDoc();
        return true;
    } catch (const PrinterError&) {
        printer.KillDoc();
        return false;
    }
}
