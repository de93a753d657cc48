#pragma once

#include <QString>
#include <cstddef>
#include <type_traits>

class PrintSurface;
struct ReportCompany;

// The page frame the company reports draw in: the page count, the line position y,
// the page break when the next line would start below the last line's y, the footer,
// and the company totals between their rules. A report derives from it and draws its
// page heading in PageStart.
class ReportPageFrame {
  public:
    struct Geometry {
        double left;      // left margin and footer's left end
        double right;     // right edge and footer's right end
        double lastLineY; // a line starts on the page only while y is at most this
        double footerY;
    };

    ReportPageFrame(PrintSurface &surface, Geometry geometry, const ReportCompany &company)
        : surface(surface), geometry(geometry), company(company)
    {
    }
    virtual ~ReportPageFrame() = default;

  protected:
    // Draws the heading of a new page: counts the page, sets y below the heading.
    virtual void PageStart() = 0;

    // Draws the report's pages: the first page's heading, each of `rows` with `line`,
    // then `totals` when given, each starting on a new page when y is past the last
    // line's, and the last page's end. Stops where the run's Cancel stopped the report.
    template <class Rows, class Line, class Totals = std::nullptr_t>
    void DrawPages(const Rows &rows, Line line, Totals totals = nullptr)
    {
        PageStart();
        for (const auto &row : rows) {
            if (!MakeRoom())
                return;
            line(row);
        }
        if constexpr (!std::is_null_pointer_v<Totals>) {
            if (!MakeRoom())
                return;
            totals();
        }
        EndPage();
    }

    // The same from `each`, which hands every row to what it is given, in order (a
    // report's rows read as they are drawn, none kept).
    template <class Each, class Line, class Totals = std::nullptr_t>
    void DrawPagesFrom(const Each &each, Line line, Totals totals = nullptr)
    {
        PageStart();
        bool stopped = false;
        each([&](const auto &row) {
            if (stopped)
                return;
            if (!MakeRoom()) {
                stopped = true;
                return;
            }
            line(row);
        });
        if (stopped)
            return;
        if constexpr (!std::is_null_pointer_v<Totals>) {
            if (!MakeRoom())
                return;
            totals();
        }
        EndPage();
    }

    // Before a line: when y is past the last line's, the page ends and a new one starts.
    // False when the run's Cancel stopped the report.
    bool MakeRoom();
    // The footer and the page's end; false when the run's Cancel stops the report.
    bool EndPage();
    // A company total right-aligned at x, with a single rule above it (under the line
    // one and a half lines up) and a double rule below, each as long as `sample`.
    void Total(double x, const QString &total, const QString &sample);
    // The title in 12-point bold with the taxation year at the right, between two rules
    // across the page, the first at y; y ends on the second rule.
    void TitleBetweenRules(const QString &title, bool bCurr);

    // What the report draws on, and where on the page.
    PrintSurface &surface;
    const Geometry geometry;
    // The company whose names head each page.
    const ReportCompany &company;
    int page = 0;
    double y = 0;
};
