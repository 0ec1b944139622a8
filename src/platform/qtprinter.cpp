#include "platform/qtprinter.h"

#include <QPrinter>

struct QtPrinter::Job {};

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>()) {}
QtPrinter::~QtPrinter() = default;
QPrinter& QtPrinter::printer() { return *printer_; }
void QtPrinter::setOutputPdf(const std::string&) {}
void QtPrinter::Scale(double, double) {}
double QtPrinter::CurrentX() const { return 0; }
double QtPrinter::CurrentY() const { return 0; }
void QtPrinter::setCurrentX(double) {}
void QtPrinter::setCurrentY(double) {}
void QtPrinter::Print(const std::string&) {}
void QtPrinter::Line(double, double, double, double) {}
void QtPrinter::Line(double, double, double, double, std::uint32_t) {}
void QtPrinter::EndDoc() {}
void QtPrinter::KillDoc() {}
