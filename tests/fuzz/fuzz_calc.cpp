// CheckInput, BuildParamBlock, rendering and BuildResultText on arbitrary field values and texts.
#include "CheckInput.h"
#include "FuzzInput.h"
#include "ParamBlock.h"

#include <array>
#include <string>
#include <vector>

namespace {

// Turns the fuzzer's bytes into a calculator input and follows it through checking, block
// building, rendering and the result text. A conversion error or a refusal ends the run early,
// once its message is found to be an expected one. Accepted values are worked out again here as
// sixteen-bit words and compared with the block's cells, and the hex and decimal texts are parsed
// back to the same bytes. Refusal texts must match one of these exactly, line breaks included.
const std::array<std::string, 6> Refusals = {
    "Слишком большое значение\n\rнапряжения",
    "Слишком большое значение\n\rобновления",
    "Задан слишком большой пропорциональный\n\rкоэфициент скругления.\n\rКоэфициент должен быть в пределах "
    "0,001 - "
    "1,000",
    "Задан слишком маленький пропорциональный\n\rкоэфициент скругления.\n\rКоэфициент должен быть в пределах "
    "0,001 - "
    "1,000",
    "Задан слишком большой пропорциональный\n\rкоэфициент скругления для больших перепадов.\n\rКоэфициент "
    "должен "
    "быть в пределах 0,001 - 1,000",
    "Задан слишком маленький пропорциональный\n\rкоэфициент скругления для больших перепадов.\n\rКоэфициент "
    "должен "
    "быть в пределах 0,001 - 1,000",
};

// Empty parts are kept, so a doubled blank raises the count and fails the caller's size check; an
// empty text gives one empty part.
std::vector<std::string> Split(const std::string& s, char sep)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == sep) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// Takes exactly two digits, capitals only: "A0" gives 10 * 16 + 0 = 160.
int FromHex(const std::string& t)
{
    FUZZ_CHECK(t.size() == 2);
    int v = 0;
    for (char c : t) {
        FUZZ_CHECK((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'));
        v = v * 16 + (c <= '9' ? c - '0' : c - 'A' + 10);
    }
    return v;
}

// Leading zeros are refused, so "0" passes and "007" fails. Three digits at most keep v within 999
// until the byte range is checked.
int FromDec(const std::string& t)
{
    FUZZ_CHECK(!t.empty() && t.size() <= 3 && (t == "0" || t[0] != '0'));
    int v = 0;
    for (char c : t) {
        FUZZ_CHECK(c >= '0' && c <= '9');
        v = v * 10 + (c - '0');
    }
    FUZZ_CHECK(v <= 255);
    return v;
}

// Line 1: sixteen texts, each followed by a blank; CR LF; line 2: eight texts, no trailing blank.
void CheckResultText(const std::string& text, const TCellTexts& cells)
{
    const std::size_t br = text.find("\r\n");
    FUZZ_CHECK(br != std::string::npos && text.find("\r\n", br + 2) == std::string::npos);
    const std::string line1 = text.substr(0, br);
    const std::string line2 = text.substr(br + 2);
    FUZZ_CHECK(!line1.empty() && line1.back() == ' ');
    // The trailing blank is cut off first, or Split would return a seventeenth, empty part.
    const auto first = Split(line1.substr(0, line1.size() - 1), ' ');
    const auto second = Split(line2, ' ');
    FUZZ_CHECK(first.size() == 16 && second.size() == 8);
    for (std::size_t i = 0; i < 16; ++i)
        FUZZ_CHECK(first[i] == cells[i]);
    for (std::size_t i = 0; i < 8; ++i)
        FUZZ_CHECK(second[i] == cells[16 + i]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TFuzzInput in(data, size);
    TCalcInput calc;
    // The order of these reads fixes what the bytes of a saved input mean: seven ints of four
    // bytes, one byte for the base, two texts with a length byte each, then the rest.
    calc.Multiplier = in.Int();
    calc.Divisor = in.Int();
    calc.Offset = in.Int();
    calc.UpdateCycles = in.Int();
    calc.BlinkLow = in.Int();
    calc.BlinkHigh = in.Int();
    calc.JumpThreshold = in.Int();
    calc.Base = in.Bool() ? nbHex : nbInt;
    calc.SmoothText = in.Text();
    calc.JumpSmoothText = in.Text();
    calc.StepText = in.Rest();

    // Starts as a refusal only to have a value outside the try; the call replaces it or the catch
    // returns.
    TRefusalOr<TCheckedValues> checked = TRefusalOr<TCheckedValues>::Refused("");
    try {
        checked = CheckInput(calc);
    } catch (const TConvertError& e) {
        // The message quotes the text but not its field, so a match with one of the three is
        // enough.
        bool named = false;
        for (const std::string* text : {&calc.SmoothText, &calc.JumpSmoothText, &calc.StepText})
            named = named || e.Message() == "'" + *text + "' is not a valid floating point value";
        FUZZ_CHECK(named);
        return 0;
    }
    if (!checked.IsAccepted()) {
        bool known = false;
        for (const auto& r : Refusals)
            known = known || checked.Refusal() == r;
        FUZZ_CHECK(known);
        return 0;
    }
    const TCheckedValues v = checked.Value();
    FUZZ_CHECK(v.SmoothK >= 1 && v.SmoothK <= 1000 && v.JumpK >= 1 && v.JumpK <= 1000);
    FUZZ_CHECK(calc.Multiplier <= 31 && calc.UpdateCycles <= 65535);

    const TParamBlock block = BuildParamBlock(calc, v);
    const TCellTexts hex = RenderBlock(block, nbHex);
    const TCellTexts dec = RenderBlock(block, nbInt);
    // The two zeros stand for cells 12 to 15.
    const int words[12] = {calc.Multiplier,
                           calc.Divisor,
                           calc.Offset,
                           calc.UpdateCycles,
                           calc.BlinkLow,
                           calc.BlinkHigh,
                           0,
                           0,
                           v.SmoothK,
                           v.JumpK,
                           calc.JumpThreshold,
                           v.StepTenths};
    for (std::size_t i = 0; i < CellCount; ++i) {
        FUZZ_CHECK(FromHex(hex[i]) == FromDec(dec[i]));
        FUZZ_CHECK(FromHex(hex[i]) == block.Cells[i]);
        // Two cells per word, high byte first: a SmoothK of 1000 is 03E8, so cell 16 holds 3 and
        // cell 17 holds 232. The cast wraps negatives, -1 becoming FFFF.
        const auto word = static_cast<std::uint16_t>(words[i / 2]);
        FUZZ_CHECK(block.Cells[i] == (i % 2 == 0 ? word >> 8 : word & 0xFF));
    }
    for (std::size_t i = FirstFillCell; i < FirstFillCell + FillCellCount; ++i)
        FUZZ_CHECK(hex[i] == "00" && dec[i] == "0");
    CheckResultText(BuildResultText(hex), hex);
    CheckResultText(BuildResultText(dec), dec);
    return 0;
}
