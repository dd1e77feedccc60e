#include "CheckInput.h"

#include "Language.h"
#include "ParseNumbers.h"

#include <cmath>

namespace {

const char* const VoltageTooLarge = "Слишком большое значение\n\rнапряжения";
const char* const UpdateTooLarge = "Слишком большое значение\n\rобновления";
const char* const SmoothTooLarge = "Задан слишком большой пропорциональный\n\rкоэфициент скругления.\n\r"
                                   "Коэфициент должен быть в пределах 0,001 - 1,000";
const char* const SmoothTooSmall = "Задан слишком маленький пропорциональный\n\rкоэфициент скругления.\n\r"
                                   "Коэфициент должен быть в пределах 0,001 - 1,000";
const char* const JumpTooLarge = "Задан слишком большой пропорциональный\n\rкоэфициент скругления для "
                                 "больших перепадов.\n\rКоэфициент должен быть в пределах 0,001 - 1,000";
const char* const JumpTooSmall = "Задан слишком маленький пропорциональный\n\rкоэфициент скругления для "
                                 "больших перепадов.\n\rКоэфициент должен быть в пределах 0,001 - 1,000";

constexpr double MaxK = 1000;

// Nearest integer, halfway to even (the default rounding mode). A number so large that scaling
// leaves the doubles is refused like one the parser cannot hold.
double RoundScaled(const std::string& text, double scale)
{
    const double scaled = std::nearbyint(ParseDecimal(text) * scale);
    if (!std::isfinite(scaled))
        throw TConvertError("'" + text + "' is not a valid floating point value");
    return scaled;
}

// A coefficient is judged on its true rounded value, so a text far outside the range is
// refused instead of wrapping round into it.
const char* CheckCoefficient(double k, const char* tooLarge, const char* tooSmall)
{
    if (k > MaxK)
        return tooLarge;
    if (k < 1)
        return tooSmall;
    return nullptr;
}

// The step is not checked; like any 16-bit word it keeps the low 16 bits of its value.
std::uint16_t ToWord(double value)
{
    double r = std::fmod(value, 65536.0);
    if (r < 0)
        r += 65536.0;
    return static_cast<std::uint16_t>(r);
}

} // namespace

TRefusalOr<TCheckedValues> CheckInput(const TCalcInput& input)
{
    // Formed wide enough that no field value can overflow it: 31 passes, 32 does not.
    if (static_cast<std::int64_t>(input.Multiplier) * 1024 > 32767)
        return TRefusalOr<TCheckedValues>::Refused(Tr(VoltageTooLarge));
    if (input.UpdateCycles > 65535)
        return TRefusalOr<TCheckedValues>::Refused(Tr(UpdateTooLarge));

    TCheckedValues values;
    const double k = RoundScaled(input.SmoothText, 1000);
    if (const char* refusal = CheckCoefficient(k, SmoothTooLarge, SmoothTooSmall))
        return TRefusalOr<TCheckedValues>::Refused(Tr(refusal));
    values.SmoothK = static_cast<std::uint16_t>(k);

    const double j = RoundScaled(input.JumpSmoothText, 1000);
    if (const char* refusal = CheckCoefficient(j, JumpTooLarge, JumpTooSmall))
        return TRefusalOr<TCheckedValues>::Refused(Tr(refusal));
    values.JumpK = static_cast<std::uint16_t>(j);

    values.StepTenths = ToWord(RoundScaled(input.StepText, 10));
    return TRefusalOr<TCheckedValues>::Accepted(values);
}
