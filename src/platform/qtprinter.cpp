#include "platform/qtprinter.h"

#include "platform/colours.h"
#include "platform/qtext.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <filesystem>
#include <functional>
#include <vector>

namespace {
// The printer's default font: fixed pitch, so that headings line up over the rows beneath.
QFont sheetFont() {
    QFont font;
    font.setFamilies({"DejaVu Sans Mono", "Courier New", "Menlo"});
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(10);
    return font;
}

// A PDF is written beside its name and takes the name only when complete.
QString partName(const QString& path) { return path + ".part"; }
std::filesystem::path fsPath(const QString& path) { return path.toStdU16String(); }
}  // namespace

// One page being composed: the printer's geometry at the start of the job and the marks made.
struct QtPrinter::Job {
    explicit Job(QPrinter& printer);
    ~Job() {
        if (!pdfPath.isEmpty()) QFile::remove(partName(pdfPath));
    }
    QPointF toDevice(double x, double y) const { return {x * unitX, y * unitY}; }

    QFont font = sheetFont();
    QSizeF area;                    // printable area, device pixels
    double unitX, unitY;            // device pixels per user unit
    double lineSpacing, ascent;     // device pixels
    double penWidth;                // half a point
    QString pdfPath;                // the PDF's name; empty on a printer
    std::vector<std::function<void(QPainter&)>> marks;
};

QtPrinter::Job::Job(QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        if (printer.outputFileName().isEmpty()) throw PrinterError("No printer is available.");
        QFile part(partName(printer.outputFileName()));
        if (!part.open(QIODevice::WriteOnly))
            throw PrinterError("Cannot write " + ss(printer.outputFileName()) + '.');
        pdfPath = printer.outputFileName();
    } else if (!printer.isValid()) {
        throw PrinterError("The printer is not available.");
    }
    area = printer.pageRect(QPrinter::DevicePixel).size();
    unitX = unitY = printer.resolution() / 1440.0;
    QFontMetricsF metrics(font, &printer);
    lineSpacing = metrics.lineSpacing();
    ascent = metrics.ascent();
    penWidth = printer.resolution() / 144.0;
}

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}
QtPrinter::~QtPrinter() = default;

QPrinter& QtPrinter::printer() { return *printer_; }

void QtPrinter::setOutputPdf(const std::string& path) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(qs(path));
}

QtPrinter::Job& QtPrinter::currentJob() {
    if (!job) job = std::make_unique<Job>(*printer_);
    return *job;
}

void QtPrinter::Scale(double width, double height) {
    if (!(width > 0 && height > 0)) throw PrinterError("The page scale must be positive.");
    Job& page = currentJob();
    page.unitX = page.area.width() / width;
    page.unitY = page.area.height() / height;
}

double QtPrinter::CurrentX() const { return x; }
double QtPrinter::CurrentY() const { return y; }
void QtPrinter::setCurrentX(double value) { x = value; }
void QtPrinter::setCurrentY(double value) { y = value; }

void QtPrinter::Print(const std::string& text) {
    Job& page = currentJob();
    QPointF baseline = page.toDevice(x, y) + QPointF(0, page.ascent);
    page.marks.push_back([baseline, line = qs(text)](QPainter& painter) {
        painter.setPen(Qt::black);
        painter.drawText(baseline, line);
    });
    x = 0;
    y += page.lineSpacing / page.unitY;
}

void QtPrinter::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, 0); }

void QtPrinter::Line(double x1, double y1, double x2, double y2, std::uint32_t colour) {
    Job& page = currentJob();
    QLineF line(page.toDevice(x1, y1), page.toDevice(x2, y2));
    QPen pen(colourFromBGR(colour), page.penWidth);
    page.marks.push_back([line, pen](QPainter& painter) {
        painter.setPen(pen);
        painter.drawLine(line);
    });
    x = x2;
    y = y2;
}

void QtPrinter::EndDoc() {
    std::unique_ptr<Job> finished = std::move(job);
    x = y = 0;
    if (finished && !finished->marks.empty()) send(*finished);
}

void QtPrinter::KillDoc() {
    job.reset();
    x = y = 0;
}

void QtPrinter::send(Job& page) {
    if (!page.pdfPath.isEmpty()) printer_->setOutputFileName(partName(page.pdfPath));
    QPainter painter;
    bool sent = painter.begin(printer_.get());
    if (sent) {
        painter.setFont(page.font);
        for (const auto& mark : page.marks) mark(painter);
        sent = painter.end() && printer_->printerState() != QPrinter::Error;
    }
    if (!page.pdfPath.isEmpty()) {
        printer_->setOutputFileName(page.pdfPath);
        std::error_code error;
        if (sent) std::filesystem::rename(fsPath(partName(page.pdfPath)), fsPath(page.pdfPath), error);
        sent = sent && !error;
    }
    if (!sent) throw PrinterError("The page could not be printed.");
}
