#pragma once
#include "platform/printer.h"

#include <memory>

class QPrinter;

// The system printer on Qt: the printer chosen in the printer dialog, or a PDF file.
class QtPrinter : public SystemPrinter {
public:
    QtPrinter();
    ~QtPrinter() override;

    QPrinter& printer();
    // Sends the following jobs to a PDF file instead of a printer.
    void setOutputPdf(const std::string& path);

    void Scale(double width, double height) override;
    double CurrentX() const override;
    double CurrentY() const override;
    void setCurrentX(double x) override;
    void setCurrentY(double y) override;
    void Print(const std::string& text) override;
    void Line(double x1, double y1, double x2, double y2) override;
    void Line(double x1, double y1, double x2, double y2, std::uint32_t colour) override;
    void EndDoc() override;
    void KillDoc() override;

private:
    struct Job;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<Job> job;
};
