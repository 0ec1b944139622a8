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
// a current position, text lines and lines. A job starts with the first drawing call.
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
};

// Test double: every call becomes one text line in `calls`; `failOnPrint` makes Print throw.
class RecordingPrinter : public SystemPrinter {
public:
    std::vector<std::string> calls;
    bool failOnPrint = false;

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

    // The texts printed, one per Print call, in order.
    std::vector<std::string> printedTexts() const;

private:
    double x = 0, y = 0;
};
