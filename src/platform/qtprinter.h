#pragma once
#include "platform/printer.h"

#include <memory>

class QPrinter;

// The system printer on Qt: the printer chosen in the printer dialog, or a PDF file.
// The page is composed in memory and handed to the printer by EndDoc, so that KillDoc can
// throw it away on any printer (Qt cannot withdraw a page once painted on a printer); a PDF is
// written whole or not at all, so a failed write keeps an earlier file of its name. The
// first drawing call checks that the printer can take a job and throws PrinterError if not.
// Text is a 10 pt fixed-pitch font (the sheets line up columns with blanks).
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
    std::string outputFile() const override;

private:
    struct Job;
    Job& currentJob();
    void send(Job& job);
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<Job> job;
    double x = 0, y = 0;
};
