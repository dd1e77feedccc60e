// DividerPreset on any integer.
#include "DividerPreset.h"
#include "FuzzInput.h"

// Checks that zero alone raises the division error and that other voltages give a preset with the
// divisor 1024 / volts, rounded toward zero: 12 gives 85.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TFuzzInput in(data, size);
    const int volts = in.Int();
    try {
        const TDividerPreset p = DividerPreset(volts);
        FUZZ_CHECK(volts != 0);
        FUZZ_CHECK(p.Multiplier == 10 && p.Offset == 0 && p.Divisor == 1024 / volts);
        // Widened before subtracting, since the lowest int minus 5 would overflow.
        FUZZ_CHECK(p.ResistorCaption ==
                   "R1=" + std::to_string(static_cast<long long>(volts) - 5) + "к\r\nR2=3,3к\r\nR3=4,7к");
    } catch (const TDivisionByZero& e) {
        FUZZ_CHECK(volts == 0 && std::string(e.what()) == "Division by zero");
    }
    return 0;
}
