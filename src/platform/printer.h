#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A printer that fails (no printer, a write error) throws this from the call that failed.
struct PrinterError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The system printer as the sheets use it: a page with a user scale (origin top left, y down),
// a current position, text lines and lines. A job starts with the first drawing call; until a
// Scale, units are twips (1440 to the inch). A line leaves the position at its end point.
// Ending or abandoning a job returns the position to (0, 0) and the units to twips.
class SystemPrinter {
public:
    virtual ~SystemPrinter() = default;
    // The printable area becomes width units across and height units down.
    virtual void Scale(double width, double height) = 0;
    virtual double CurrentX() const = 0;
    virtual double CurrentY() const = 0;
    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;
    // Prints the text at the current position, then moves to x = 0 one text line further down.
    virtual void Print(const std::string& text) = 0;
    // A line in the default colour (black), and one in an &HBBGGRR colour.
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    virtual void Line(double x1, double y1, double x2, double y2, std::uint32_t colour) = 0;
    // Sends the page to the printer, and throws away a page not yet sent.
    virtual void EndDoc() = 0;
    virtual void KillDoc() = 0;
    // The file the next page is written to (a PDF), or empty when it goes to a printer.
    virtual std::string outputFile() const = 0;
};

// Prints the lines, one Print each, as one job and ends it. A printer that fails abandons the
// job (nothing half-printed stays queued) and gives false.
bool printLines(SystemPrinter& printer, const std::vector<std::string>& lines);
