// Card printing benchmark: a batch of 100 sheets printed to a PDF file through
// App::BingoPrint (fresh shuffles, every item at its place, wrap checks),
// beside a floor that draws the same 100 pages with bare QPainter calls: the
// same squares with the same one-point lines, and the same number of texts in
// the same fonts, all of fixed text. Each run writes its file anew; prints the median and the fastest of
// the runs, and the batch over the floor.
//
//   ./bench_printing [runs]        (offscreen unless QT_QPA_PLATFORM says otherwise)
#include "../bench_app.h"
#include "../bench_figures.h"
#include "platform/control_style.h"
#include "platform/print_target.h"

#include <QFileInfo>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int Sheets = 100;

std::unique_ptr<QPrinter> pdfPrinter(const QString &path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    return printer;
}

class PdfTarget : public PrintTarget
{
public:
    explicit PdfTarget(QString path)
        : m_path(std::move(path))
    {
    }
    std::unique_ptr<QPrinter> choosePrinter(const QString &) override { return pdfPrinter(m_path); }

private:
    QString m_path;
};

QFont pointFont(const QString &name, double points, double scale)
{
    QFont font;
    font.setFamilies(ControlStyle::families(name));
    font.setPointSizeF(points / scale);
    font.setStretch(QFont::Unstretched);
    return font;
}

// The same page, all of it fixed text.
void floorPages(const QString &path)
{
    const std::unique_ptr<QPrinter> printer = pdfPrinter(path);
    QPainter p(printer.get());
    const double scale = printer->logicalDpiY() / 72.0;
    p.scale(scale, scale);
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const QFont letters = pointFont(QStringLiteral("Helvetica"), 30, scale);
    const QFont small = pointFont(QStringLiteral("Helvetica"), 10, scale);
    const QFont free = pointFont(QStringLiteral("Helvetica"), 14, scale);
    for (int sheet = 0; sheet < Sheets; ++sheet) {
        if (sheet > 0)
            printer->newPage();
        for (int card = 0; card < 4; ++card) {
            const int x = card % 2 ? 308 : 10, y = card / 2 ? 448 : 100;
            for (int r = 0; r < 5; ++r)
                for (int c = 0; c < 5; ++c)
                    p.drawRect(QRectF(x + 52 * c, y + 52 * r, 50, 50));
            p.setFont(letters);
            for (int c = 0; c < 5; ++c)
                p.drawText(QPointF(x + 18 + 52 * c, y - 10), QStringLiteral("B"));
            p.setFont(small);
            p.drawText(QPointF(x + 10, y - 45), QStringLiteral("Quillon  www.tarvell.example"));
            p.drawText(QPointF(x + 110, y + 150), QStringLiteral("1234"));
            p.setFont(letters);
            for (int i = 0; i < 24; ++i) {
                const int row = i / 5;
                const int column = i % 5;
                p.drawText(QPointF(x + 18 + 52 * column, y + 35 + 52 * row), QStringLiteral("42"));
            }
            p.setFont(free);
            p.drawText(QPointF(x + 110, y + 135), QStringLiteral("FREE"));
        }
    }
}
} // namespace

int main(int argc, char **argv)
{
    BenchApp app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    QTemporaryDir dir;
    const QString batchPath = dir.filePath(QStringLiteral("batch.pdf"));
    const QString floorPath = dir.filePath(QStringLiteral("floor.pdf"));
    PdfTarget target(batchPath);
    PrintTarget::setInstance(&target);

    std::vector<double> batch, floor;
    for (int run = 0; run < runs + 1; ++run) { // the first run of each warms the fonts up
        Module1::BatchSize = Sheets;
        Module1::CardNumber = 1;
        QElapsedTimer t;
        t.start();
        App::instance()->BingoPrint();
        const double b = BenchFigures::msSince(t);
        t.restart();
        floorPages(floorPath);
        const double f = BenchFigures::msSince(t);
        if (run > 0) {
            batch.push_back(b);
            floor.push_back(f);
        }
    }
    PrintTarget::setInstance(nullptr);
    const double batchMedian = BenchFigures::percentile(batch, 0.5), floorMedian = BenchFigures::percentile(floor, 0.5);
    std::printf("%d sheets to PDF, %d runs\n", Sheets, runs);
    std::printf("| | median | fastest | file |\n|---|---|---|---|\n");
    std::printf("| batch (App::BingoPrint) | %.1f ms | %.1f ms | %lld kB |\n", batchMedian,
                *std::min_element(batch.begin(), batch.end()), QFileInfo(batchPath).size() / 1024);
    std::printf("| floor (bare QPainter, fixed text) | %.1f ms | %.1f ms | %lld kB |\n", floorMedian,
                *std::min_element(floor.begin(), floor.end()), QFileInfo(floorPath).size() / 1024);
    std::printf("batch / floor (medians): %.2f\n", batchMedian / floorMedian);
    return 0;
}
