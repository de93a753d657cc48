#pragma once

#include <QList>
#include <QString>

// What a report draws, in inches from the top-left corner of the page: the font of a
// text, the texts and rules of one page. The recording surface keeps them; the
// printer and the preview paint them.

struct PrintFont {
    QString name = QStringLiteral("Arial");
    double size = 10; // points
    bool bold = false;
    bool underline = false;

    bool operator==(const PrintFont &other) const = default;
};

// A text whose top-left corner is at (x, y).
struct PrintedText {
    double x = 0;
    double y = 0;
    QString text;
    PrintFont font;
};

// A solid rule; width in the surface's line-width units (1 or 3).
struct PrintedLine {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    int width = 1;
};

// Paper 1 is Letter, any other Legal; orientation 1 portrait, any other landscape.
struct PaperSetup {
    int paperSize = 1;
    int orientation = 1;

    bool operator==(const PaperSetup &other) const = default;
    // The page's width and height in inches.
    double widthInches() const;
    double heightInches() const;
};

struct PrintedPage {
    PaperSetup paper;
    QList<PrintedText> texts;
    QList<PrintedLine> lines;
};
