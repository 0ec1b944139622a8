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

// Test double: every call becomes one text line in `calls`:
//   Scale 640 1024 | CurrentX 25 | CurrentY 580 | Print " 2000 " | Line 40 10 40 450 |
//   Line 40 75 600 75 &H800000 | EndDoc | KillDoc
// Numbers in their shortest exact form (137.5, 580, -3); a text between quotes exactly as given,
// nothing escaped; a colour as &H and upper-case hex of its BBGGRR value (black is &H0).
// The position moves as on paper, with a fixed text line of 240 twips on a page 15360 twips
// high: 240 units before any Scale, height / 64 units after Scale(width, height) (16 for 1024).
// `failOnPrint` makes Print throw PrinterError without recording the call.
class RecordingPrinter : public SystemPrinter {
public:
    struct PrintedText {
        double x, y;
        std::string text;
    };
    std::vector<std::string> calls;
    std::vector<PrintedText> printed;  // where each text went, in order
    bool failOnPrint = false;
    std::string printsToFile;  // what outputFile() gives

    void Scale(double width, double height) override;
    double CurrentX() const override { return x; }
    double CurrentY() const override { return y; }
    void setCurrentX(double value) override;
    void setCurrentY(double value) override;
    void Print(const std::string& text) override;
    void Line(double x1, double y1, double x2, double y2) override;
    void Line(double x1, double y1, double x2, double y2, std::uint32_t colour) override;
    void EndDoc() override;
    void KillDoc() override;
    std::string outputFile() const override { return printsToFile; }

    // The texts printed, one per Print call, in order.
    std::vector<std::string> printedTexts() const;
    // All calls, each followed by a line feed: the form golden files hold.
    std::string callsText() const;

    static constexpr double lineTwips = 240, pageTwips = 15360;

private:
    void endJob();
    double x = 0, y = 0, lineHeight = lineTwips;
};
