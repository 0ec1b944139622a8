#pragma once
#include "platform/printer.h"

#include <string>
#include <vector>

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
