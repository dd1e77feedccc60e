#include "BlockReader.h"

#include "Language.h"
#include "PicImage.h"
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

} // namespace

void TBlockTextReader::FeedLine(std::string_view line)
{
    ++m_lineNo;
    if (m_count == 2) {
        if (m_extra == 0 && !IsBlankLine(line))
            m_extra = m_lineNo;
    } else if (m_count == 1 || !IsBlankLine(line)) {
        m_lines[m_count++] = {m_lineNo, std::string(line)};
    }
}

void TBlockTextReader::SkipBlankLines(int count)
{
    if (count > 0 && m_count == 1) { // a blank line after the first stands for the second
        FeedLine({});
        --count;
    }
    m_lineNo += count;
}

TParamBlock TBlockTextReader::Finish()
{
    const int firstLine = m_count > 0 ? m_lines[0].Number : 1;
    if (m_extra != 0)
        TReadError::AtLine(m_extra, Tr("лишняя строка: в тексте блока две строки"));
    const std::vector<std::string_view> first = SplitCells(m_lines[0].Text);
    if (first.size() != 16)
        TReadError::AtLine(firstLine, Fill(Tr("число ячеек %1 вместо 16"), {std::to_string(first.size())}));
    if (m_count < 2 || IsBlankLine(m_lines[1].Text))
        TReadError::AtLine(firstLine + 1, Tr("нет второй строки с ячейками 16–23"));
    const int secondLine = m_lines[1].Number;
    const std::vector<std::string_view> second = SplitCells(m_lines[1].Text);
    if (second.size() != 8)
        TReadError::AtLine(secondLine, Fill(Tr("число ячеек %1 вместо 8"), {std::to_string(second.size())}));

    // The fill cells carry no value; their texts tell which base the others are written in.
    TNumberBase base = nbHex;
    bool same = true;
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
        block.Cells[i] =
            ParseCell(upper ? first[i] : second[i - 16], base, i, upper ? firstLine : secondLine);
    }
    return block;
}

TParamBlock BlockFromText(std::string_view text)
{
    TBlockTextReader reader;
    TTextLines lines;
    const auto take = [&](std::string_view line) { reader.FeedLine(line); };
    lines.Feed(text, take);
    lines.Finish(take);
    return reader.Finish();
}

void TBlockContentReader::Feed(std::string_view piece)
{
    m_lines.Feed(
        piece, [this](std::string_view line) { TakeLine(line); },
        [this](int count) { SkipBlankLines(count); });
}

void TBlockContentReader::SkipBlankLines(int count)
{
    switch (m_kind) {
    case TKind::Hex:
        m_hex.SkipBlankLines(count);
        return;
    case TKind::Text:
        m_text.SkipBlankLines(count);
        return;
    case TKind::Unknown:
        m_blankLines += count;
        return;
    }
}

TBlockFile TBlockContentReader::FinishFile()
{
    m_lines.Finish([this](std::string_view line) { TakeLine(line); });
    switch (m_kind) {
    case TKind::Hex: {
        const THexImage image = m_hex.Finish();
        const TParamBlock block = BlockFromHex(image);
        return {block, ChipOfFirmware(image)};
    }
    case TKind::Text:
        return {m_text.Finish(), std::nullopt};
    case TKind::Unknown:
        break;
    }
    throw TReadError(Tr("Файл пуст"));
}

// Blank lines before the first that is not blank are only counted, however many there are, so
// that the reader chosen by that line still names each line by its number in the file.
void TBlockContentReader::TakeLine(std::string_view line)
{
    switch (m_kind) {
    case TKind::Hex:
        m_hex.FeedLine(line);
        return;
    case TKind::Text:
        m_text.FeedLine(line);
        return;
    case TKind::Unknown:
        if (IsBlankLine(line)) {
            ++m_blankLines;
            return;
        }
        Decide(line);
        if (m_kind == TKind::Hex)
            m_hex.SkipBlankLines(m_blankLines);
        else
            m_text.SkipBlankLines(m_blankLines);
        m_blankLines = 0;
        TakeLine(line);
        return;
    }
}

// The first line that is not blank tells a hex file (a colon and printable characters), a saved
// text (mostly words of one to three digits) and anything else apart.
void TBlockContentReader::Decide(std::string_view line)
{
    const std::string_view text = TrimBlanks(line, " \t");
    const bool printable =
        std::all_of(text.begin(), text.end(), [](char c) { return (c >= ' ' && c <= '~') || c == '\t'; });
    if (printable && text.front() == ':') {
        m_kind = TKind::Hex;
        return;
    }
    const std::vector<std::string_view> words = SplitCells(text);
    const auto cellLike = std::count_if(words.begin(), words.end(), [](std::string_view word) {
        return word.size() <= 3 &&
               std::all_of(word.begin(), word.end(), [](char c) { return HexDigitValue(c) >= 0; });
    });
    if (!printable || 2 * std::size_t(cellLike) < words.size())
        throw TReadError(Tr("Это не файл Intel HEX и не сохранённый блок"));
    m_kind = TKind::Text;
}

TBlockFile ReadBlockFile(std::string_view content)
{
    TBlockContentReader reader;
    reader.Feed(content);
    return reader.FinishFile();
}

TParamBlock ReadBlockText(std::string_view content)
{
    return ReadBlockFile(content).Block;
}
