/*
 * Turns file content or text into a parameter block, or throws TReadError. ReadBlockFile looks at
 * the first filled line: a hex image goes on to BlockFromHex and ChipOfFirmware, anything that
 * looks like cells to BlockFromLines, which BlockFromText calls directly. BlockFromLines checks
 * the layout first, then takes the number base from the fill cells, and only then has ParseCell
 * convert the rest. Both readers get the full list of lines, leading blank ones included, so that
 * line numbers in errors count from the top.
 */
#include "BlockReader.h"

#include "Language.h"
#include "PicImage.h"
#include "TextLines.h"
#include "TextScan.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<std::string_view> SplitCells(std::string_view line)
{
    std::vector<std::string_view> cells;
    std::size_t pos = 0;
    while (true) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string_view::npos)
            return cells;
        const std::size_t end = line.find_first_of(" \t", pos);
        cells.push_back(line.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
        // After the last word end is npos; the next search from there finds nothing and ends the
        // loop.
        pos = end;
    }
}

bool IsBlankLine(std::string_view line)
{
    return TrimBlanks(line, " \t").empty();
}

std::uint8_t ParseCell(std::string_view text, TNumberBase base, std::size_t cell, int line)
{
    const bool hex = base == nbHex;
    const std::size_t maxDigits = hex ? 2 : 3;
    int value = 0;
    // Hex needs exactly two digits, so "F" is refused and "0F" gives 15. Decimal takes one to
    // three, so value stays at 999 or less and the check against 255 catches "256".
    bool ok = hex ? text.size() == 2 : !text.empty() && text.size() <= maxDigits;
    for (std::size_t i = 0; ok && i < text.size(); ++i) {
        const int digit = HexDigitValue(text[i]);
        ok = digit >= 0 && digit < (hex ? 16 : 10);
        value = value * (hex ? 16 : 10) + digit;
    }
    if (!ok || value > 255)
        TReadError::AtLine(line, Fill(Tr(hex ? "ячейка %1 — не две шестнадцатеричные цифры"
                                             : "ячейка %1 — не десятичное число от 0 до 255"),
                                      {std::to_string(cell)}));
    return static_cast<std::uint8_t>(value);
}

// The first line that is not blank holds cells 0–15 and the line after it cells 16–23; any
// other line must be blank.
TParamBlock BlockFromLines(std::span<const std::string_view> lines)
{
    const auto lineNo = [](std::size_t index) { return static_cast<int>(index) + 1; };
    std::size_t at = 0;
    while (at < lines.size() && IsBlankLine(lines[at]))
        ++at;
    for (std::size_t extra = at + 2; extra < lines.size(); ++extra)
        if (!IsBlankLine(lines[extra]))
            TReadError::AtLine(lineNo(extra), Tr("лишняя строка: в тексте блока две строки"));
    const int firstLine = at < lines.size() ? lineNo(at) : 1;
    const std::vector<std::string_view> first =
        SplitCells(at < lines.size() ? lines[at] : std::string_view());
    if (first.size() != 16)
        TReadError::AtLine(firstLine, Fill(Tr("число ячеек %1 вместо 16"), {std::to_string(first.size())}));
    if (at + 1 >= lines.size() || IsBlankLine(lines[at + 1]))
        TReadError::AtLine(firstLine + 1, Tr("нет второй строки с ячейками 16–23"));
    const int secondLine = firstLine + 1;
    const std::vector<std::string_view> second = SplitCells(lines[at + 1]);
    if (second.size() != 8)
        TReadError::AtLine(secondLine, Fill(Tr("число ячеек %1 вместо 8"), {std::to_string(second.size())}));

    // The fill cells carry no value; their texts tell which base the others are written in.
    TNumberBase base = nbHex;
    bool same = true;
    // Compared as text, since "0" and "00" are the same number but name different bases. A mix of
    // the two is refused. The count of 16 checked above keeps these indexes in range.
    for (std::size_t i = FirstFillCell; i < FirstFillCell + FillCellCount; ++i)
        same = same && first[i] == first[FirstFillCell];
    if (same && first[FirstFillCell] == "0")
        base = nbInt;
    else if (!same || first[FirstFillCell] != "00")
        TReadError::AtLine(
            firstLine,
            Tr("ячейки 12–15 должны быть все «0» (десятичный вид) или все «00» (шестнадцатеричный)"));

    TParamBlock block;
    for (std::size_t i = 0; i < CellCount; ++i) {
        if (i >= FirstFillCell && i < FirstFillCell + FillCellCount)
            continue;
        const bool upper = i < 16;
        // Cell 16 is second[0] and cell 23 is second[7].
        block.Cells[i] =
            ParseCell(upper ? first[i] : second[i - 16], base, i, upper ? firstLine : secondLine);
    }
    return block;
}

} // namespace

TParamBlock BlockFromText(std::string_view text)
{
    return BlockFromLines(SplitLines(text));
}

// The first line that is not blank tells a hex file (a colon and printable characters), a saved
// text (mostly words of one to three digits) and anything else apart.
TBlockFile ReadBlockFile(std::string_view content)
{
    const std::vector<std::string_view> lines = SplitLines(content);
    const auto firstFilled = std::find_if_not(lines.begin(), lines.end(), IsBlankLine);
    if (firstFilled == lines.end())
        throw TReadError(Tr("Файл пуст"));
    const std::string_view text = TrimBlanks(*firstFilled, " \t");
    const bool printable =
        std::all_of(text.begin(), text.end(), [](char c) { return (c >= ' ' && c <= '~') || c == '\t'; });
    if (printable && text.front() == ':') {
        const THexImage image = ReadIntelHexLines(lines);
        const TParamBlock block = BlockFromHex(image);
        return {block, ChipOfFirmware(image)};
    }
    const std::vector<std::string_view> words = SplitCells(text);
    const auto cellLike = std::count_if(words.begin(), words.end(), [](std::string_view word) {
        return word.size() <= 3 &&
               std::all_of(word.begin(), word.end(), [](char c) { return HexDigitValue(c) >= 0; });
    });
    // At least half the words must look like cells: with 16 words, 8 are enough and 7 are not. A
    // saved text with a few damaged cells thus still reaches BlockFromLines, whose error names the
    // line.
    if (!printable || 2 * std::size_t(cellLike) < words.size())
        throw TReadError(Tr("Это не файл Intel HEX и не сохранённый блок"));
    return {BlockFromLines(lines), std::nullopt};
}

TParamBlock ReadBlockText(std::string_view content)
{
    return ReadBlockFile(content).Block;
}
