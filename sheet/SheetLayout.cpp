/*
 * Lays a build sheet out on A4 pages and returns the finished PDF as a string. One layout object
 * serves one sheet: its writing step goes down the page through the title, the schematic with the
 * sections beside it, the parts table and the remaining sections. The current height on the page
 * is shared by these steps, so a step first asks for room, which may turn the page and reset that
 * height, and only then draws and moves it on. Heights are measured ahead of drawing with the same
 * line breaking, so measuring and drawing have to change together.
 */
#include "BuildSheet.h"

#include "PdfWriter.h"
#include "SheetFonts.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr double MarginMm = 15;
// On a page 210 mm wide this leaves 180 mm; the rules and the shading of the parts table span all
// of it.
constexpr double ContentWidthMm = A4WidthMm - 2 * MarginMm;
constexpr double MmPerPoint = 25.4 / 72;
constexpr double TitlePt = 16;
constexpr double HeadingPt = 10.5;
constexpr double BodyPt = 8.5;
constexpr double TablePt = 8;
constexpr double LabelPt = 8.5;
constexpr double CellPaddingMm = 1.2;
const TPdfColor Black{0, 0, 0};
const TPdfColor Grey{0.35, 0.35, 0.35};
const TPdfColor Red{0.75, 0, 0};
const TPdfColor Shade{0.9, 0.9, 0.9};

double LineHeight(double pt)
{
    return pt * MmPerPoint * 1.3;
}

// Places everything from the top of the page down, starting a new page where the next piece
// would pass the bottom margin.
class TSheetLayout
{
public:
    TSheetLayout()
        : m_regular(m_pdf.AddFont(SansRegularFont(), "LiberationSans")),
          m_bold(m_pdf.AddFont(SansBoldFont(), "LiberationSans-Bold")),
          m_mono(m_pdf.AddFont(MonoRegularFont(), "LiberationMono"))
    {
        // Drawing needs an open page, and Room opens one only when the current page is full, so
        // the first is opened here.
        m_pdf.NewPage();
    }

    std::string Write(const TBuildSheet& sheet);

private:
    void Room(double heightMm);
    std::vector<std::string> Wrap(int font, double pt, const std::string& text, double widthMm) const;
    double SectionHeight(const TSheetSection& section, double widthMm) const;
    // flows: y is the page's own, and a section too long for what is left goes on to the next page.
    void DrawSection(const TSheetSection& section, double x, double widthMm, double& y, bool flows = false);
    void DrawSchematic(const TSheetSchematic& s, double x, double y, double scale);
    void DrawTable(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows);
    double BlockPt(const TSheetSection& section, double widthMm) const;

    // Has to stay declared before the three font numbers: members are initialised in order of
    // declaration, and the numbers come from calls on this writer.
    TPdfWriter m_pdf;
    int m_regular;
    int m_bold;
    int m_mono; // the block's cells
    // The lower edge of what is already placed, in mm from the top of the page.
    double m_y = MarginMm;
};

void TSheetLayout::Room(double heightMm)
{
    // The second condition keeps a piece taller than a page from leaving an empty page behind: at
    // the top margin it is drawn where it stands, since a new page would give it no more room.
    if (m_y + heightMm > A4HeightMm - MarginMm && m_y > MarginMm) {
        m_pdf.NewPage();
        m_y = MarginMm;
    }
}

// Fills lines greedily, word by word. A word wider than the width is not split but gets a line of
// its own, and empty text still gives one empty line, so a caller counting lines gets at least 1.
// Spaces at the start or end of a line are dropped.
std::vector<std::string> TSheetLayout::Wrap(int font, double pt, const std::string& text,
                                            double widthMm) const
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) { // each paragraph of the text on lines of its own
        // With no further line break, find gives npos, which min turns into the end of the text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line;
        std::size_t at = start;
        while (at < end) {
            std::size_t next = text.find(' ', at);
            next = next == std::string::npos || next > end ? end : next;
            const std::string word = text.substr(at, next - at);
            const std::string joined = line.empty() ? word : line + " " + word;
            // Without the check for an empty line, a first word that is too wide would push an
            // empty line ahead of itself.
            if (!line.empty() && m_pdf.TextWidth(font, pt, joined) > widthMm) {
                lines.push_back(line);
                line = word;
            } else {
                line = joined;
            }
            at = next + 1;
        }
        lines.push_back(line);
        // A text that ends in a line break does not stop at that break: "a\n" goes round once more
        // and gives "a" and an empty line.
        if (end >= text.size())
            return lines;
        start = end + 1;
    }
}

double TSheetLayout::BlockPt(const TSheetSection& section, double widthMm) const
{
    // The cells stay on one line each, as the saved text has them, in one size so that the columns
    // of both lines meet: smaller type where the longest would not fit.
    double width = 0;
    for (const TSheetLine& line : section.Lines)
        if (line.Kind == slBlock)
            width = std::max(width, m_pdf.TextWidth(m_mono, BodyPt + 0.5, line.Text));
    // Text width grows in proportion to type size, so scaling by widthMm / width makes the longest
    // line fit exactly: 120 mm at 9 pt becomes 6.75 pt in 90 mm. A section without block lines has
    // width 0 and takes the first branch, so nothing is divided by 0.
    return width <= widthMm ? BodyPt + 0.5 : (BodyPt + 0.5) * widthMm / width;
}

// Adds up the same steps that DrawSection takes: heading lines and 1 mm, then each line's height,
// 0.8 mm after a wrapped text line but not after a block line, and 3 mm at the end. A spacing
// changed in one of the two must change in the other, or Write reserves the wrong room.
double TSheetLayout::SectionHeight(const TSheetSection& section, double widthMm) const
{
    double height =
        double(Wrap(m_bold, HeadingPt, section.Heading, widthMm).size()) * LineHeight(HeadingPt) + 1;
    for (const TSheetLine& line : section.Lines)
        height +=
            line.Kind == slBlock
                ? LineHeight(BlockPt(section, widthMm))
                : double(
                      Wrap(line.Kind == slWarning ? m_bold : m_regular, BodyPt, line.Text, widthMm).size()) *
                          LineHeight(BodyPt) +
                      0.8;
    return height + 3;
}

void TSheetLayout::DrawSection(const TSheetSection& section, double x, double widthMm, double& y, bool flows)
{
    // Room resets m_y, not this y. A caller that passes flows must therefore pass m_y itself, so
    // that both are one variable; the sections beside the schematic use a local y and must not
    // turn the page.
    const auto room = [&](double height) {
        if (flows)
            Room(height);
    };
    // The heading asks for no room of its own; Write has reserved it before the call.
    for (const std::string& part : Wrap(m_bold, HeadingPt, section.Heading, widthMm)) {
        y += LineHeight(HeadingPt);
        m_pdf.Text(m_bold, HeadingPt, {x, y - 1}, part);
    }
    y += 1;
    for (const TSheetLine& line : section.Lines) {
        if (line.Kind == slBlock) {
            const double pt = BlockPt(section, widthMm);
            // Room comes before y moves on: after a page turn y is the top margin, and the line
            // must be counted from there.
            room(LineHeight(pt));
            y += LineHeight(pt);
            m_pdf.Text(m_mono, pt, {x, y - 1}, line.Text);
            continue;
        }
        const int font = line.Kind == slWarning ? m_bold : m_regular;
        for (const std::string& part : Wrap(font, BodyPt, line.Text, widthMm)) {
            room(LineHeight(BodyPt));
            y += LineHeight(BodyPt);
            m_pdf.Text(font, BodyPt, {x, y - 1}, part, line.Kind == slWarning ? Red : Black);
        }
        y += 0.8;
    }
    y += 3;
}

// The divider as the program's own schematic draws it (assets/divider.svg), in its units: input
// at the top, R1, the node, R2, the trimmer R3 and ground below it; VD1 to the supply, VD2 and C1
// to ground, and the line out to the microcontroller.
void TSheetLayout::DrawSchematic(const TSheetSchematic& s, double x0, double y0, double scale)
{
    // Turns schematic units into page millimetres. Positions and shapes scale, while line widths
    // and type sizes do not: at 0.31 a resistor of 10 by 32 units is 3.1 by 9.9 mm.
    const auto p = [&](double x, double y) { return TPdfPoint{x0 + x * scale, y0 + y * scale}; };
    const double thin = 0.3, thick = 0.6;
    const auto line = [&](double x1, double y1, double x2, double y2, double w = 0.3) {
        m_pdf.Line(p(x1, y1), p(x2, y2), w);
    };
    const TPdfPaint outline{thin, Black, true, {1, 1, 1}};
    const TPdfPaint solid{0, Black, true, Black};
    const auto resistor = [&](double x, double y) {
        m_pdf.Rectangle(p(x, y), 10 * scale, 32 * scale, outline);
    };
    const auto ground = [&](double x, double y) {
        line(x - 10, y, x + 10, y);
        line(x - 6, y + 4, x + 6, y + 4);
        line(x - 2, y + 8, x + 2, y + 8);
    };
    // Takes corners in schematic units, though they have the same type as page points; passing the
    // result of p here would scale it twice.
    const auto triangle = [&](std::initializer_list<TPdfPoint> svg, const TPdfPaint& paint) {
        std::vector<TPdfPoint> points;
        for (const TPdfPoint& q : svg)
            points.push_back(p(q.X, q.Y));
        m_pdf.Polygon(points, paint);
    };

    m_pdf.Circle(p(28, 14), 3 * scale, outline);
    // The wire starts at 17, the lower edge of the input circle (14 + 3), and the wires below stop
    // and resume at the resistors' ends, so moving a part means moving the ends of its wires.
    line(28, 17, 28, 32);
    resistor(23, 32);
    line(28, 64, 28, 108);
    resistor(23, 108);
    line(28, 140, 28, 160);
    resistor(23, 160);
    line(28, 192, 28, 212);
    // The wiper's wire leads round to the wire below R3 at 204, so the trimmer works as a variable
    // resistor between R2 and ground.
    line(40, 176, 48, 176);
    const TPdfPoint wiper[] = {p(48, 176), p(48, 204), p(28, 204)};
    m_pdf.Polyline(wiper, thin);
    triangle({{34, 176}, {41, 172.5}, {41, 179.5}}, solid);
    ground(28, 212);

    // The node lies at height 90, on the wire between R1, which ends at 64, and R2, which begins
    // at 108. Everything to the right branches off this line.
    line(28, 90, 262, 90);
    triangle({{262, 86}, {274, 90}, {262, 94}}, solid);

    line(140, 90, 140, 66);
    // The tip and the bar point up to the supply, so this diode conducts when the node rises above
    // it; VD2 below points from ground to the node and conducts when the node falls below ground.
    triangle({{132, 66}, {148, 66}, {140, 54}}, outline);
    line(132, 54, 148, 54);
    line(140, 54, 140, 32);
    line(124, 32, 156, 32, thick);

    line(140, 90, 140, 112);
    line(132, 112, 148, 112);
    triangle({{132, 124}, {148, 124}, {140, 112}}, outline);
    line(140, 124, 140, 146);
    ground(140, 146);

    line(205, 90, 205, 115);
    line(194, 115, 216, 115, thick);
    line(194, 121, 216, 121, thick);
    line(205, 121, 205, 146);
    ground(205, 146);

    // Drawn after the wires, so that the dots lie on top of them; they mark the joints, including
    // the wiper's at 204.
    for (const TPdfPoint dot :
         {TPdfPoint{28, 90}, TPdfPoint{28, 204}, TPdfPoint{140, 90}, TPdfPoint{205, 90}})
        m_pdf.Circle(p(dot.X, dot.Y), 2.5 * scale, solid);

    const auto label = [&](double x, double y, const std::string& text, int font = -1) {
        m_pdf.Text(font < 0 ? m_regular : font, LabelPt, p(x, y), text);
    };
    // LineHeight is in mm, and p multiplies by the scale again, hence the division: 3.9 mm at 0.31
    // is about 12.6 units.
    const double lift = LineHeight(LabelPt) / scale; // a value's line under its name
    label(36, 18, s.Input);
    label(38, 46, "R1", m_bold);
    label(38, 46 + lift, s.R1);
    label(38, 122, "R2", m_bold);
    label(38, 122 + lift, s.R2);
    label(54, 178, "R3", m_bold);
    label(54, 178 + lift, s.R3);
    // Centred on the supply's bar at 140: half the text's width in mm, turned into units. The
    // output's label below is right-aligned at 284 in the same way, so 15.5 mm of text, 50 units,
    // starts at 234.
    label(140 - m_pdf.TextWidth(m_regular, LabelPt, s.Supply) / 2 / scale, 24, s.Supply);
    label(153, 64, "VD1", m_bold);
    label(153, 122, "VD2", m_bold);
    label(222, 117, "C1", m_bold);
    label(222, 117 + lift, s.C1);
    label(284 - m_pdf.TextWidth(m_regular, LabelPt, s.Output) / scale, 80, s.Output);
}

// Columns as wide as their longest text where that fits an equal share of what is left; the rest
// share the remainder by how long their texts are, and wrap, none narrower than its longest word.
std::vector<double> ColumnWidths(const std::vector<double>& wanted, const std::vector<double>& least,
                                 double total)
{
    std::vector<double> widths(wanted.size(), 0);
    std::vector<std::size_t> open(wanted.size());
    std::iota(open.begin(), open.end(), 0);
    double left = total;
    // Each column that is fixed below the share leaves more for the others, so passes go on until
    // one fixes nothing. For 180 mm and wanted widths of 20, 70 and 200 the share is 60 and fixes
    // 20; then 160 / 2 = 80 fixes 70; the last column gets the 90 left.
    for (bool fixed = true; fixed && !open.empty();) {
        fixed = false;
        const double share = left / double(open.size());
        for (auto it = open.begin(); it != open.end();)
            if (wanted[*it] <= share) {
                widths[*it] = wanted[*it];
                left -= wanted[*it];
                it = open.erase(it);
                fixed = true;
            } else {
                ++it;
            }
    }
    // With 150 mm left, wanted widths of 100 and 200 and longest words of 20 and 30, the spare 100
    // mm is split 80 to 170, which gives 52 and 98. The 1e-9 guards the division when the open
    // columns want no more than their longest words.
    double want = 0, floor = 0;
    for (const std::size_t i : open) {
        want += wanted[i];
        floor += least[i];
    }
    // Each its longest word, and what is over by how much more it would take.
    for (const std::size_t i : open)
        widths[i] = least[i] + (left - floor) * (wanted[i] - least[i]) / std::max(want - floor, 1e-9);
    return widths;
}

void TSheetLayout::DrawTable(const std::vector<std::string>& header,
                             const std::vector<std::vector<std::string>>& rows)
{
    const std::size_t columns = header.size();
    std::vector<double> wanted(columns, 0), least(columns, 0);
    const auto measure = [&](std::size_t c, int font, const std::string& text) {
        wanted[c] = std::max(wanted[c], m_pdf.TextWidth(font, TablePt, text) + 2 * CellPaddingMm);
        // At width 0 no two words fit together, so Wrap returns one word a line and the widest of
        // them sets the column's least width.
        for (const std::string& word : Wrap(font, TablePt, text, 0))
            least[c] = std::max(least[c], m_pdf.TextWidth(font, TablePt, word) + 2 * CellPaddingMm);
    };
    for (std::size_t c = 0; c < columns; ++c) {
        measure(c, m_bold, header[c]);
        for (const auto& row : rows)
            if (c < row.size())
                measure(c, m_regular, row[c]);
    }
    const std::vector<double> widths = ColumnWidths(wanted, least, ContentWidthMm);

    // Wraps all cells before drawing, as the tallest one sets the row's height: two lines take 2 *
    // 3.67 + 1.6, about 8.9 mm. A row shorter than the header is filled up with empty cells.
    const auto drawRow = [&](const std::vector<std::string>& cells, int font, bool shaded) {
        std::vector<std::vector<std::string>> wrapped;
        std::size_t lines = 1;
        for (std::size_t c = 0; c < columns; ++c) {
            wrapped.push_back(Wrap(font, TablePt, c < cells.size() ? cells[c] : std::string(),
                                   widths[c] - 2 * CellPaddingMm));
            lines = std::max(lines, wrapped.back().size());
        }
        const double height = double(lines) * LineHeight(TablePt) + 1.6;
        // Has to come before the shading, the texts and the rule, which are all placed from m_y; a
        // row thus moves to the next page whole.
        Room(height);
        if (shaded)
            m_pdf.Rectangle({MarginMm, m_y}, ContentWidthMm, height, {0, Black, true, Shade});
        double x = MarginMm;
        for (std::size_t c = 0; c < columns; ++c) {
            double y = m_y + 0.6;
            for (const std::string& text : wrapped[c]) {
                y += LineHeight(TablePt);
                m_pdf.Text(font, TablePt, {x + CellPaddingMm, y - 0.9}, text);
            }
            x += widths[c];
        }
        m_y += height;
        m_pdf.Line({MarginMm, m_y}, {MarginMm + ContentWidthMm, m_y}, shaded ? 0.3 : 0.15,
                   shaded ? Black : Grey);
    };
    m_pdf.Line({MarginMm, m_y}, {MarginMm + ContentWidthMm, m_y}, 0.3);
    drawRow(header, m_bold, true);
    for (const auto& row : rows)
        drawRow(row, m_regular, false);
}

std::string TSheetLayout::Write(const TBuildSheet& sheet)
{
    m_pdf.SetTitle(sheet.Title);
    m_pdf.SetProducer("Marvesto");

    m_y += LineHeight(TitlePt);
    m_pdf.Text(m_bold, TitlePt, {MarginMm, m_y - 1.5}, sheet.Title);
    m_y += LineHeight(BodyPt);
    m_pdf.Text(m_regular, BodyPt, {MarginMm, m_y - 0.5}, sheet.Subtitle, Grey);
    m_y += 1.5;
    m_pdf.Line({MarginMm, m_y}, {A4WidthMm - MarginMm, m_y}, 0.4);
    m_y += 2;

    // The schematic on the left, the formula and the block to its right.
    const double scale = 0.31;
    // The box holds the whole drawing, which reaches 284 units to the right and 220 down. It comes
    // to 89.9 by 73.2 mm and leaves about 84 mm for the sections beside it.
    const double schematicWidth = 290 * scale, schematicHeight = 236 * scale;
    const double besideX = MarginMm + schematicWidth + 6;
    const double besideWidth = A4WidthMm - MarginMm - besideX;
    double beside = 0;
    for (const TSheetSection& section : sheet.BesideSchematic)
        beside += SectionHeight(section, besideWidth);
    // Counts one line, so the schematic's heading has to fit the schematic's width without
    // wrapping.
    const double headingHeight = LineHeight(HeadingPt) + 1;
    // Both columns start at the same height, so the taller one decides whether they move to a new
    // page; top is read only after that.
    Room(std::max(headingHeight + schematicHeight, beside));
    const double top = m_y;
    double y = top;
    DrawSection({sheet.SchematicHeading, {}}, MarginMm, schematicWidth, y);
    DrawSchematic(sheet.Schematic, MarginMm, top + headingHeight, scale);
    // Back to the top for the right column; the height reached under the schematic's heading is
    // not needed, as m_y is worked out from the taller column below.
    y = top;
    for (const TSheetSection& section : sheet.BesideSchematic)
        DrawSection(section, besideX, besideWidth, y);
    m_y = std::max(top + headingHeight + schematicHeight + 2, y);

    // Enough for the heading and a table header of up to two lines, so the two are not parted by a
    // page turn.
    Room(headingHeight + 3 * LineHeight(TablePt));
    m_y += LineHeight(HeadingPt);
    m_pdf.Text(m_bold, HeadingPt, {MarginMm, m_y - 1}, sheet.PartsHeading);
    m_y += 1.5;
    DrawTable(sheet.PartsHeader, sheet.Parts);
    m_y += 3;

    // A section whole on the page where it fits, else at least its heading with a line.
    const double page = A4HeightMm - 2 * MarginMm;
    for (const TSheetSection& section : sheet.Sections) {
        // With 267 mm between the margins the limit is 66.75 mm: a section of 40 mm moves on
        // whole, while one of 100 mm starts wherever 66.75 mm are left and may flow over.
        Room(std::min(SectionHeight(section, ContentWidthMm), page / 4));
        DrawSection(section, MarginMm, ContentWidthMm, m_y, true);
    }
    return m_pdf.Finish();
}

} // namespace

std::string BuildSheetPdf(const TBuildSheet& sheet)
{
    return TSheetLayout().Write(sheet);
}
