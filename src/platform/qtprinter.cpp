/*
 * Composes a printed page in memory and sends it on EndDoc. The first drawing call creates a Job
 * through currentJob. The Job checks the printer or PDF target and captures its geometry. Print
 * and Line convert user units to device pixels and store each mark as a closure, while QtPrinter
 * keeps the current position in user units. EndDoc replays the marks onto the printer, or into a
 * PDF that is written whole. KillDoc drops them, and both reset the position.
 */
#include "platform/qtprinter.h"

#include "platform/colours.h"
#include "platform/qtext.h"
#include "platform/wholefile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <functional>
#include <vector>

namespace {
// The printer's default font: fixed pitch, so that headings line up over the rows beneath.
QFont sheetFont() {
    QFont font;
    // The families are tried in order; the TypeWriter hint asks for a fixed-pitch face if none is
    // found.
    font.setFamilies({"DejaVu Sans Mono", "Courier New", "Menlo"});
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(10);
    return font;
}
}  // namespace

// One page being composed: the printer's geometry at the start of the job and the marks made.
struct QtPrinter::Job {
    explicit Job(QPrinter& printer);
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
        // PDF output with no file name is treated as having no printer.
        if (printer.outputFileName().isEmpty()) throw PrinterError("No printer is available.");
        // Checking the folder up front makes the first drawing call fail, instead of EndDoc.
        const QFileInfo folder(QFileInfo(printer.outputFileName()).absolutePath());
        if (!folder.isDir() || !folder.isWritable())
            throw PrinterError("Cannot write " + ss(printer.outputFileName()) + '.');
        pdfPath = printer.outputFileName();
    } else if (!printer.isValid()) {
        throw PrinterError("The printer is not available.");
    }
    area = printer.pageRect(QPrinter::DevicePixel).size();
    // Twips: pixels per inch over 1440. At 1200 dpi one twip is about 0.833 pixels.
    unitX = unitY = printer.resolution() / 1440.0;
    QFontMetricsF metrics(font, &printer);
    lineSpacing = metrics.lineSpacing();
    ascent = metrics.ascent();
    // Half a point is 1/144 inch, about 8.3 pixels at 1200 dpi.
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
    // If the Job constructor throws, job stays empty and the next drawing call checks again.
    if (!job) job = std::make_unique<Job>(*printer_);
    return *job;
}

void QtPrinter::Scale(double width, double height) {
    // Written as a negation so that NaN is rejected along with zero and negative values.
    if (!(width > 0 && height > 0)) throw PrinterError("The page scale must be positive.");
    Job& page = currentJob();
    // For example, a 9600-pixel-wide area with Scale(100, …) gives 96 pixels per unit.
    page.unitX = page.area.width() / width;
    page.unitY = page.area.height() / height;
}

double QtPrinter::CurrentX() const { return x; }
double QtPrinter::CurrentY() const { return y; }
void QtPrinter::setCurrentX(double value) { x = value; }
void QtPrinter::setCurrentY(double value) { y = value; }

void QtPrinter::Print(const std::string& text) {
    Job& page = currentJob();
    // The ascent is added so that the current y is the top of the text, not its baseline.
    QPointF baseline = page.toDevice(x, y) + QPointF(0, page.ascent);
    page.marks.push_back([baseline, line = qs(text)](QPainter& painter) {
        painter.setPen(Qt::black);
        painter.drawText(baseline, line);
    });
    x = 0;
    // The line spacing is converted back to user units. For example, 200 pixels at 96 pixels per
    // unit moves y down about 2.08.
    y += page.lineSpacing / page.unitY;
}

// 0 as &HBBGGRR is black.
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
    // The job is taken out and the position reset before sending, so a send that throws still
    // leaves no job and a reset position.
    std::unique_ptr<Job> finished = std::move(job);
    x = y = 0;
    // A job that drew nothing sends no page.
    if (finished && !finished->marks.empty()) send(*finished);
}

void QtPrinter::KillDoc() {
    job.reset();
    x = y = 0;
}

std::string QtPrinter::outputFile() const { return ss(printer_->outputFileName()); }

namespace {
bool paint(QPaintDevice& device, const QFont& font,
           const std::vector<std::function<void(QPainter&)>>& marks) {
    QPainter painter;
    // A device that cannot be painted on reports failure here.
    if (!painter.begin(&device)) return false;
    painter.setFont(font);
    for (const auto& mark : marks) mark(painter);
    return painter.end();
}
}  // namespace

// A PDF is made in memory and written whole, so that a failed write leaves an earlier sheet of
// that name as it was.
void QtPrinter::send(Job& page) {
    bool sent = false;
    if (page.pdfPath.isEmpty()) {
        // On a printer, success needs the painting to finish and the printer not to end in the
        // Error state.
        sent = paint(*printer_, page.font, page.marks) && printer_->printerState() != QPrinter::Error;
    } else {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&pdf);
            // Same resolution and layout as the printer, so marks stored in device pixels land in
            // the same place.
            writer.setResolution(printer_->resolution());
            writer.setPageLayout(printer_->pageLayout());
            sent = paint(writer, page.font, page.marks);
        }
        sent = sent && writeWholeFile(ss(page.pdfPath), pdf.data().toStdString());
    }
    // The error reaches the caller of EndDoc, with the job already discarded.
    if (!sent) throw PrinterError("The page could not be printed.");
}
