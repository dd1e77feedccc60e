#include "BlockReader.h"

#include "PicImage.h"
#include "TextScan.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

[[noreturn]] void Refuse(int line, const std::string& what)
{
    throw THexError("Строка " + std::to_string(line) + ": " + what, line);
}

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
        Refuse(line, "ячейка " + std::to_string(cell) +
                         (hex ? " — не две шестнадцатеричные цифры" : " — не десятичное число от 0 до 255"));
    return static_cast<std::uint8_t>(value);
}

unsigned Word(const TParamBlock& block, std::size_t at)
{
    return (static_cast<unsigned>(block.Cells[at]) << 8) | block.Cells[at + 1];
}

std::string Padded(unsigned value, std::size_t width)
{
    std::string text = std::to_string(value);
    return std::string(text.size() < width ? width - text.size() : 0, '0') + text;
}

// The masked fields' full-length texts: "d,ddd" for a coefficient, "dd,d" for a step.
std::string CoefficientText(unsigned thousandths)
{
    return std::to_string(thousandths / 1000) + "," + Padded(thousandths % 1000, 3);
}
std::string StepText(unsigned tenths)
{
    return Padded(tenths / 10, 2) + "," + std::to_string(tenths % 10);
}
std::string PlainText(unsigned value)
{
    return std::to_string(value);
}

// A word the field named cannot hold is refused with the field, the value and where it came from.
unsigned Checked(const TParamBlock& block, std::size_t at, const char* field, unsigned min, unsigned max,
                 std::string (*show)(unsigned))
{
    const unsigned value = Word(block, at);
    if (value < min || value > max)
        throw THexError(std::string("Поле «") + field + "» не может принять значение " + show(value) +
                        " из ячеек " + std::to_string(at) + " и " + std::to_string(at + 1) + " (допустимо " +
                        show(min) + "–" + show(max) + ")");
    return value;
}

} // namespace

TParamBlock BlockFromText(std::string_view text)
{
    // Blank lines before and after the two lines are passed over; the numbers are the file's own.
    struct TLine
    {
        int Number = 0;
        std::string Text;
    };
    TLine lines[2];
    int count = 0; // of the two lines found so far
    int lineNo = 0;
    int extra = 0; // the first non-blank line after the two
    const auto take = [&](std::string_view line) {
        ++lineNo;
        if (count == 2) {
            if (extra == 0 && !IsBlankLine(line))
                extra = lineNo;
        } else if (count == 1 || !IsBlankLine(line)) {
            lines[count++] = {lineNo, std::string(line)};
        }
    };
    TTextLines reader;
    reader.Feed(text, take);
    reader.Finish(take);

    const int firstLine = count > 0 ? lines[0].Number : 1;
    if (extra != 0)
        Refuse(extra, "лишняя строка: в тексте блока две строки");
    const std::vector<std::string_view> first = SplitCells(lines[0].Text);
    if (first.size() != 16)
        Refuse(firstLine, "число ячеек " + std::to_string(first.size()) + " вместо 16");
    if (count < 2 || IsBlankLine(lines[1].Text))
        Refuse(firstLine + 1, "нет второй строки с ячейками 16–23");
    const int secondLine = lines[1].Number;
    const std::vector<std::string_view> second = SplitCells(lines[1].Text);
    if (second.size() != 8)
        Refuse(secondLine, "число ячеек " + std::to_string(second.size()) + " вместо 8");

    // The fill cells carry no value; their texts tell which base the others are written in.
    TNumberBase base = nbHex;
    bool same = true;
    for (std::size_t i = FirstFillCell; i < FirstFillCell + FillCellCount; ++i)
        same = same && first[i] == first[FirstFillCell];
    if (same && first[FirstFillCell] == "0")
        base = nbInt;
    else if (!same || first[FirstFillCell] != "00")
        Refuse(firstLine,
               "ячейки 12–15 должны быть все «0» (десятичный вид) или все «00» (шестнадцатеричный)");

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

TBlockFields FieldsFromBlock(const TParamBlock& block)
{
    TBlockFields fields;
    TCalcInput& in = fields.Input;
    in.Multiplier = static_cast<int>(Word(block, 0));
    in.Divisor = static_cast<int>(Word(block, 2));
    in.Offset = static_cast<std::int16_t>(Word(block, 4));
    in.UpdateCycles = static_cast<int>(Checked(block, 6, "Обновление", 0, 32767, PlainText));
    in.BlinkLow = static_cast<int>(Checked(block, 8, "Мигание, нижняя граница", 0, 999, PlainText));
    in.BlinkHigh = static_cast<int>(Checked(block, 10, "Мигание, верхняя граница", 0, 999, PlainText));
    fields.BlinkOn = !(in.BlinkLow == 0 && in.BlinkHigh == 999);

    bool erased = true;
    for (std::size_t i = 16; i < CellCount; ++i)
        erased = erased && block.Cells[i] == 0xFF;
    if (erased) {
        // A chip for firmware 4 keeps these cells erased; the options get what switching them off gives.
        fields.RoundingErased = true;
        in.SmoothText = "1,000";
        in.JumpSmoothText = "1,000";
        in.JumpThreshold = 999;
        in.StepText = "00,0";
        fields.SmoothOn = fields.JumpOn = fields.StepOn = false;
        return fields;
    }
    const unsigned smooth = Checked(block, 16, "Пропорциональное, коэффициент", 1, 1000, CoefficientText);
    const unsigned jump = Checked(block, 18, "Для больших перепадов, коэффициент", 1, 1000, CoefficientText);
    const unsigned threshold = Checked(block, 20, "Для больших перепадов, шаг", 0, 999, PlainText);
    const unsigned step = Checked(block, 22, "Ступенчатое, шаг", 0, 999, StepText);
    in.SmoothText = CoefficientText(smooth);
    in.JumpSmoothText = CoefficientText(jump);
    in.JumpThreshold = static_cast<int>(threshold);
    in.StepText = StepText(step);
    fields.SmoothOn = smooth != 1000;
    fields.JumpOn = !(jump == 1000 && threshold == 999);
    fields.StepOn = step != 0;
    return fields;
}

void TBlockContentReader::Feed(std::string_view piece)
{
    switch (m_kind) {
    case TKind::Hex:
        m_hex.Feed(piece);
        return;
    case TKind::Text:
        m_text.append(piece);
        return;
    case TKind::Unknown:
        m_text.append(piece);
        Decide(false);
        return;
    }
}

TParamBlock TBlockContentReader::Finish()
{
    if (m_kind == TKind::Unknown)
        Decide(true);
    if (m_kind == TKind::Hex)
        return BlockFromHex(m_hex.Finish());
    return BlockFromText(m_text);
}

// The first line that is not blank tells a hex file (a colon and printable characters), a saved
// text (mostly words of one to three digits) and anything else apart; until it has come whole,
// or the start is too long for either, nothing is decided.
void TBlockContentReader::Decide(bool whole)
{
    constexpr std::size_t Sample = 4096; // far longer than a line of either kind
    std::optional<std::string> line;
    const auto take = [&](std::string_view text) {
        if (!line && !IsBlankLine(text))
            line = std::string(text);
    };
    TTextLines lines;
    lines.Feed(m_text, take);
    if (!line) {
        if (!whole && m_text.size() < Sample)
            return;
        lines.Finish(take);
    }
    if (!line)
        throw THexError("Файл пуст");

    const std::string_view text = TrimBlanks(*line, " \t");
    const bool printable =
        std::all_of(text.begin(), text.end(), [](char c) { return (c >= ' ' && c <= '~') || c == '\t'; });
    if (printable && text.front() == ':') {
        m_kind = TKind::Hex;
        m_hex.Feed(m_text);
        m_text = std::string();
        return;
    }
    const std::vector<std::string_view> words = SplitCells(text);
    const auto cellLike = std::count_if(words.begin(), words.end(), [](std::string_view word) {
        return word.size() <= 3 &&
               std::all_of(word.begin(), word.end(), [](char c) { return HexDigitValue(c) >= 0; });
    });
    if (!printable || 2 * std::size_t(cellLike) < words.size())
        throw THexError("Это не файл Intel HEX и не сохранённый блок");
    m_kind = TKind::Text;
}

TParamBlock ReadBlockText(std::string_view content)
{
    TBlockContentReader reader;
    reader.Feed(content);
    return reader.Finish();
}
