// The calculation module: everything the page does but the build sheet, bound for JavaScript.

#include "BindingSupport.h"

#include "BlockReader.h"
#include "Calibrate.h"
#include "CalibrationCheck.h"
#include "CheckInput.h"
#include "DisplayFormula.h"
#include "DisplayModel.h"
#include "DividerDesign.h"
#include "DividerPreset.h"
#include "Fields.h"
#include "FirmwareEnglish.h"
#include "FormulaScale.h"
#include "IntelHex.h"
#include "ModelSignal.h"
#include "ParamBlock.h"
#include "ParseNumbers.h"
#include "PartsList.h"
#include "PicImage.h"
#include "ProgramFacts.h"
#include "TextScan.h"
#include "ValuesFragment.h"

#include <emscripten/bind.h>

#include <array>
#include <cmath>

namespace {

// Cells 12..15 carry no value and have no panel: Panel1..Panel12 are cells 0..11, Panel13..20
// cells 16..23.
std::size_t CellOfPanel(std::size_t panel)
{
    // The index counts from 0, so Panel13 arrives as 12 and gives cell 12 + 4 = 16, and Panel20
    // arrives as 19 and gives cell 23. Panels below the fill cells map to the cell of the same
    // index.
    return panel < FirstFillCell ? panel : panel + FillCellCount;
}

// A file's bytes: a Uint8Array (or a string, as UTF-8).
std::string Bytes(const val& content)
{
    return content.as<std::string>();
}

// The window's words for a file's refusal: the message, then the file's name.
std::string InFile(const std::string& message, const std::string& fileName)
{
    // Without a name the message stands alone, so no dangling colon is shown; with "a.hex" it ends
    // in ": a.hex".
    return fileName.empty() ? message : message + ": " + fileName;
}

// The fields pass through four steps, each needing the one before: read from JS, checked, built
// into a block, rendered as cell texts. BuildParamBlock takes the checked values, so a refusal has
// to return before it.
val Calculate(val fields)
{
    return Guarded([&] {
        const TCalcInput in = InputFromJs(fields);
        const TRefusalOr<TCheckedValues> checked = CheckInput(in);
        if (!checked.IsAccepted())
            return Refused(checked.Refusal());
        const TParamBlock block = BuildParamBlock(in, checked.Value());
        const TCellTexts cells = RenderBlock(block, in.Base);
        val panels = val::array();
        // Runs over the 24 - 4 = 20 panels and lets CellOfPanel skip the fill cells. The "cells"
        // member below keeps all 24, so an index into one array does not fit the other from 12 on.
        for (std::size_t i = 0; i < CellCount - FillCellCount; ++i)
            panels.call<void>("push", cells[CellOfPanel(i)]);
        val result = Accepted();
        result.set("block", BlockToJs(block));
        result.set("cells", StringArray({cells.begin(), cells.end()}));
        result.set("panels", panels);
        result.set("resultText", BuildResultText(cells));
        // The fields go back as they were read, with the initial values standing in for members
        // the page left out.
        result.set("input", InputToJs(in));
        return result;
    });
}

// "Сохранить" writes the two lines, each ended by CR LF.
std::string SavedText(const std::string& resultText)
{
    // Only the end of the last line is added here; the break between the two lines has to be in
    // resultText already.
    return resultText + "\r\n";
}

// The result has no "ok" member, unlike that of Calculate: the page looks at "defined" to learn
// whether the formula has a scale.
val ScaleLine(val formula)
{
    const TFormulaScale scale = DescribeScale(FormulaFromJs(formula));
    val result = val::object();
    result.set("defined", scale.Defined);
    // The cast hands JavaScript an ordinary number whatever integer type the core uses; a double
    // holds whole numbers exactly up to 2^53.
    result.set("atZero", double(scale.AtZero));
    result.set("atFull", double(scale.AtFull));
    result.set("step", scale.Step);
    result.set("warnings", StringArray(scale.Warnings));
    result.set("text", ScaleText(scale));
    return result;
}

// The scale line offers the display's formula where the field's overflows the display and the
// divider designer serves the voltage field.
bool DisplayFormulaOffer(val formulaObject, std::string voltageText)
{
    const TFormula formula = FormulaFromJs(formulaObject);
    // The divisor is tested first, so a formula with a zero divisor is turned down without its
    // scale being asked for. A full scale equal to LargestDisplayed still fits and gets no offer.
    if (formula.Divisor == 0 || DescribeScale(formula).AtFull <= LargestDisplayed)
        return false;
    try {
        return DesignDisplayDivider(ParseInteger(voltageText)).IsAccepted();
    } catch (const TConvertError&) {
        // A voltage field that does not hold a whole number, such as an empty or half-typed one,
        // means no offer and not an error.
        return false;
    }
}

// The window gives A its 10 once the voltage is a whole number, before the preset can fail on it:
// setsMultiplier says whether a failure came after that.
val Preset(std::string voltageText)
{
    // Kept outside the guarded step and captured by reference, because a throw replaces the step's
    // whole result with Failed() and anything noted inside that result would be lost.
    bool multiplierSet = false;
    val result = Guarded([&] {
        const int voltage = ParseInteger(voltageText);
        // Has to stay between the parsing and the preset. Text that is no number throws above and
        // leaves the flag false; a number the preset cannot serve throws below and leaves it true.
        multiplierSet = true;
        const TDividerPreset preset = DividerPreset(voltage);
        val accepted = Accepted();
        accepted.set("formula", FormulaToJs(HeldFormula(preset)));
        accepted.set("caption", preset.ResistorCaption);
        // What the caption does not say; each empty where it does not apply.
        const TPresetNotes notes = PresetNotes(voltage, prWindow);
        val shownNotes = val::object();
        shownNotes.set("meaningless", notes.Meaningless);
        shownNotes.set("touchDanger", notes.TouchDanger);
        shownNotes.set("splitR1", notes.SplitR1);
        accepted.set("notes", shownNotes);
        return accepted;
    });
    // Added to success and failure alike, so the page can set A even when "ok" is false.
    result.set("setsMultiplier", multiplierSet);
    return result;
}

val BadBlock()
{
    // Shared by EepromHex and Patch. The kind is "error", not "refusal", so the page gets a report
    // text with it.
    return Failed("not a block of 24 cells");
}

val FirmwareFaultsOf(val blockArray)
{
    const auto block = BlockFromJs(blockArray);
    // A value that is not a block gives an empty list here, where EepromHex and Patch answer with
    // BadBlock(). The result is a bare array without "ok".
    return block ? StringArray(BlockFaults(*block)) : val::array();
}

val EepromHex(val blockArray)
{
    const auto block = BlockFromJs(blockArray);
    if (!block)
        return BadBlock();
    val result = Accepted();
    // The block is first laid out as an EEPROM image, then written as Intel HEX text; the page
    // receives the text and does the saving itself.
    result.set("text", WriteIntelHex(EepromImage(*block)));
    return result;
}

// Writes the block into a firmware file: the HEX text is parsed, patched and written out again.
// The block is checked before the firmware is touched, so a bad block is reported even when the
// file is unreadable too.
val Patch(val firmware, val blockArray, std::string fileName)
{
    const auto block = BlockFromJs(blockArray);
    if (!block)
        return BadBlock();
    return Guarded([&] {
        // The inner try exists for the file's name, which Guarded does not know. A TReadError is
        // caught here and gets the name; other exceptions pass on to Guarded and are reported
        // without it.
        try {
            val result = Accepted();
            // All three steps finish before the result is returned, so a failure in any of them
            // yields no partly patched text.
            result.set("text", WriteIntelHex(PatchFirmware(ReadIntelHex(Bytes(firmware)), *block)));
            return result;
        } catch (const TReadError& e) {
            return Failed(InFile(e.Message(), fileName));
        }
    });
}

// Reads a block from a file's content and turns it back into the window's fields. The page gets
// both: "block" for the cells as read, "fields" for filling the controls.
val ReadBlock(val content, std::string fileName)
{
    return Guarded([&] {
        try {
            const TParamBlock block = ReadBlockText(Bytes(content));
            const TBlockFields fields = FieldsFromBlock(block);
            val shown = val::object();
            shown.set("input", InputToJs(fields.Input));
            // The option boxes travel beside "input", not in it. ParseFragment gives its "fields"
            // the same shape, except for RoundingErased, which only a block read here supplies.
            shown.set("BlinkOn", fields.BlinkOn);
            shown.set("SmoothOn", fields.SmoothOn);
            shown.set("JumpOn", fields.JumpOn);
            shown.set("StepOn", fields.StepOn);
            shown.set("RoundingErased", fields.RoundingErased);
            val result = Accepted();
            result.set("block", BlockToJs(block));
            result.set("fields", shown);
            return result;
        } catch (const TReadError& e) {
            // As in Patch, the name is added here because the outer handler cannot know it.
            return Failed(InFile(e.Message(), fileName));
        }
    });
}

// Works out a corrected formula from the shown and wanted texts and returns it; nothing is changed
// on this side. The page applies the formula itself, which leaves it room to ask first when "slip"
// is not empty.
val CalibrateFields(val formula, std::string shown, std::string wanted, std::string shown2,
                    std::string wanted2)
{
    return Guarded([&] {
        const TRefusalOr<TCalibration> r =
            CalibrateTexts(FormulaFromJs(formula), shown, wanted, shown2, wanted2);
        if (!r.IsAccepted())
            return Refused(r.Refusal());
        val result = Accepted();
        result.set("formula", FormulaToJs(r.Value().Formula));
        result.set("summary", CalibrationSummary(r.Value()));
        // A correction beyond R3's, to be asked about before it is applied; empty for the rest.
        result.set("slip", CalibrationSlip(FormulaFromJs(formula), r.Value()));
        return result;
    });
}

// Gives a bare object without "ok", so that DesignDividerFor can nest it under "display" while
// DisplayFormulaFor adds "ok" and returns it as the whole answer.
val DisplayToJs(const TDisplayFormula& display)
{
    val result = val::object();
    result.set("formula", FormulaToJs(display.Formula));
    result.set("decimals", display.Decimals);
    result.set("fullScale", display.FullScale);
    // Uses the same Decimals as the "decimals" member, so the text and the decimal point described
    // below agree.
    result.set("fullScaleText", PointFixed(display.FullScaleVolts(), display.Decimals));
    result.set("reachesVoltage", display.ReachesVoltage);
    result.set("line", DisplayFormulaLine(display));
    result.set("limitText", DisplayLimitText(display));
    result.set("decimalPoint", DecimalPointText(display.Decimals));
    return result;
}

// Header and rows are matched by position only: the order of PartFields must stay that of
// PartsListHeader. The text and CSV forms are made from the same list, so all forms show the same
// parts.
val PartsToJs(const std::vector<TPart>& list)
{
    val rows = val::array();
    for (const TPart& part : list)
        rows.call<void>("push", StringArray(PartFields(part)));
    val parts = val::object();
    parts.set("header", StringArray(PartsListHeader()));
    parts.set("rows", rows);
    parts.set("text", PartsListText(list));
    parts.set("csv", PartsListCsv(list));
    return parts;
}

// Has three outcomes: a designed divider, a plain refusal, or a refusal with "noDivider" for a
// voltage that needs none. Text that is not a whole number ends as Failed() through Guarded.
val DesignDividerFor(std::string voltageText, val options)
{
    return Guarded([&] {
        const int voltage = ParseInteger(voltageText);
        const TRefusalOr<TDisplayDivider> r = DesignDisplayDivider(voltage, OptionsFromJs(options));
        if (!r.IsAccepted()) {
            val refused = Refused(r.Refusal());
            // From 1 V to 5 V the display's formula holds without a divider: only the input's
            // protection is bought.
            if (voltage >= 1 && voltage <= DividerSupply) {
                // The answer stays a refusal with "ok" false, so the page must look for this
                // member. At 3 V it is there with the display's formula, the protection resistor
                // and its parts; at 0 V only the message is sent.
                val none = val::object();
                none.set("display", DisplayToJs(DisplayFormula(voltage)));
                none.set("r1", FormatOhms(ProtectionOhms));
                none.set("parts", PartsToJs(ProtectionParts(voltage)));
                refused.set("noDivider", none);
            }
            return refused;
        }
        // A reference into r, which lives to the end of the step, so the divider is not copied.
        const TDivider& d = r.Value().Divider;
        val divider = val::object();
        divider.set("r1", R1Value(d.Parts));
        divider.set("r2", FormatOhms(d.Parts.R2Ohms));
        divider.set("r3", FormatOhms(d.Parts.R3Ohms));
        divider.set("report", DividerReport(d));
        divider.set("warnings", StringArray(DividerWarningTexts(d)));
        divider.set("multiTurn", MultiTurnAdvised(d));
        val result = Accepted();
        result.set("display", DisplayToJs(r.Value().Display));
        result.set("divider", divider);
        result.set("parts", PartsToJs(PartsList(d)));
        return result;
    });
}

val DisplayFormulaFor(std::string voltageText)
{
    return Guarded([&] {
        const int voltage = ParseInteger(voltageText);
        // Zero and negative voltages are turned away before DisplayFormula is asked; 1 V is the
        // least that reaches it.
        if (voltage <= 0)
            return Refused(DividerVoltageRefusal(voltage));
        val result = DisplayToJs(DisplayFormula(voltage));
        // Here "ok" lies beside "formula" and "decimals", so the page reads them at the top level
        // and not under "display".
        result.set("ok", true);
        return result;
    });
}

TFirmware FirmwareOf(int firmware)
{
    // Only 4 selects fw4; every other number, 7 for example, runs as fw5.
    return firmware == 4 ? fw4 : fw5;
}

// Gives one row per update in the order of the run, so a row's index is the number of the update,
// counted from 0.
val ModelRun(const std::vector<TModelUpdate>& run)
{
    val rows = val::array();
    for (const TModelUpdate& u : run) {
        val row = val::object();
        row.set("X", u.X);
        row.set("New", double(u.New));
        row.set("Averaged", u.Averaged());
        row.set("Shown", double(u.Shown));
        row.set("Blinking", u.Blinking);
        row.set("Jump", u.Jump);
        rows.call<void>("push", row);
    }
    return rows;
}

// An unknown word counts as a large step, the same kind RunModel assumes when the member is
// missing.
TSignalKind SignalKindOf(const std::string& kind)
{
    if (kind == "smallStep")
        return skSmallStep;
    if (kind == "ramp")
        return skRamp;
    if (kind == "noise")
        return skNoise;
    return skLargeStep;
}

// Checks the fields for the model without running it and returns the settings the model would use.
val CheckModel(val fields, int firmware)
{
    return Guarded([&] {
        const TRefusalOr<TModelSettings> check = CheckModelInput(InputFromJs(fields));
        if (!check.IsAccepted())
            return Refused(check.Refusal());
        // A copy, because the check is not told the firmware: it has to be filled in afterwards,
        // here as in RunModel.
        TModelSettings s = check.Value();
        s.Firmware = FirmwareOf(firmware);
        val settings = val::object();
        settings.set("formula", FormulaToJs(s.Formula));
        settings.set("SmoothK", s.SmoothK);
        settings.set("JumpK", s.JumpK);
        settings.set("JumpThreshold", s.JumpThreshold);
        settings.set("StepTenths", s.StepTenths);
        settings.set("BlinkLow", s.BlinkLow);
        settings.set("BlinkHigh", s.BlinkHigh);
        // Repeats the choice made by FirmwareOf, so the number reported is the one used: 7 comes
        // back as 5. The two must change together.
        settings.set("firmware", firmware == 4 ? 4 : 5);
        val result = Accepted();
        result.set("settings", settings);
        return result;
    });
}

// Checks the fields again by itself, so it does not depend on an earlier call of CheckModel. The
// signal is then built, turned into inputs and run through the model.
val RunModel(val fields, int firmware, val signalObject)
{
    return Guarded([&] {
        const TCalcInput in = InputFromJs(fields);
        const TRefusalOr<TModelSettings> check = CheckModelInput(in);
        if (!check.IsAccepted())
            return Refused(check.Refusal());
        TModelSettings settings = check.Value();
        settings.Firmware = FirmwareOf(firmware);
        TModelSignal signal;
        // Each member passes its own current value as the fallback, so whatever the page omits
        // keeps the default of TModelSignal.
        signal.X0 = IntMember(signalObject, "X0", signal.X0);
        signal.X1 = IntMember(signalObject, "X1", signal.X1);
        signal.Noise = IntMember(signalObject, "Noise", signal.Noise);
        // The seed crosses as a signed int and is cast back to 32 unsigned bits: -1 from the page
        // becomes 4294967295, and a default seed above the int range survives the round trip.
        signal.Seed = std::uint32_t(IntMember(signalObject, "Seed", int(signal.Seed)));
        signal.Updates = IntMember(signalObject, "Updates", signal.Updates);
        signal.Kind = SignalKindOf(StringMember(signalObject, "kind", "largeStep"));
        // Must follow the filling of the signal. Both runs below take this one list, so their rows
        // can be compared update by update, noise included.
        const std::vector<int> inputs = SignalInputs(signal);
        const TModelSummaries summaries = SummarizeSignal(settings, signal);
        val result = Accepted();
        result.set("start", SignalStart(signal));
        result.set("updates", ModelRun(RunDisplayModel(settings, inputs)));
        // The second run, with the rounding taken out, is made for fw5 only; for fw4 the page gets
        // an empty array and not a missing member.
        result.set("plain", settings.Firmware == fw5
                                ? ModelRun(RunDisplayModel(WithoutRounding(settings), inputs))
                                : val::array());
        result.set("settleText", SettleText(summaries, in.UpdateCycles, std::size_t(signal.Updates)));
        result.set("spreadText", SpreadText(summaries));
        return result;
    });
}

// Hands the page the core's own numbers, so that it need not keep copies that could drift from
// them.
val ModelConstants()
{
    val constants = val::object();
    constants.set("smallStep", SmallStep);
    constants.set("rampUpdates", RampUpdates);
    constants.set("stepAfter", StepAfter);
    constants.set("defaultUpdates", DefaultModelUpdates);
    constants.set("largestInput", LargestInput);
    return constants;
}

// A field's value as the page shows it: a number, or a masked field's text in the language's mark.
val FieldValueToJs(const TFieldFacts& field, int value)
{
    // Both branches are wrapped in val because the conditional needs one common type, and a text
    // and a number have none.
    return field.IsMasked() ? val(FieldText(field, value)) : val(value);
}

const char* BoxName(TOptionBox box)
{
    switch (box) {
    case obBlink:
        return "CheckBox1";
    case obSmooth:
        return "CheckBox2";
    case obJump:
        return "CheckBox3";
    case obStep:
        return "CheckBox4";
    case obNone:
        break;
    }
    // Reached for obNone. FieldFacts turns the null into a JavaScript null, and must test it
    // before making a std::string of it.
    return nullptr;
}

// The core's table of the fields, one row per control in the window's order.
val FieldFacts()
{
    val rows = val::array();
    for (const TFieldFacts& field : FieldTable) {
        val row = val::object();
        row.set("id", std::string(field.Control));
        row.set("member", std::string(MemberName(field)));
        row.set("option", std::string(field.Option));
        row.set("min", FieldValueToJs(field, field.Min));
        row.set("max", FieldValueToJs(field, field.Max));
        row.set("default", FieldValueToJs(field, field.Default));
        row.set("off", FieldValueToJs(field, field.Off));
        const char* box = BoxName(field.Box);
        row.set("box", box ? val(std::string(box)) : val::null());
        row.set("mask", field.IsMasked() ? val(FieldMask(field)) : val::null());
        row.set("whole", field.Mask.Whole);
        row.set("fraction", field.Mask.Fraction);
        // The caption is translated at the time of the call, and masked values take the decimal
        // mark then too, so the page has to ask for the table again after changing the language.
        row.set("caption", Tr(field.Caption.Russian));
        rows.call<void>("push", row);
    }
    return rows;
}

std::string ValuesFragment(val fields, std::string voltageText)
{
    // The voltage goes in as typed, without being parsed, and ParseFragment likewise returns it as
    // text.
    return FormatValuesFragment(InputFromJs(fields), voltageText);
}

// Reads the values' fragment back into fields. A fragment that is not accepted is a refusal, so
// the page gets a message and no partial fields.
val ParseFragment(std::string fragment)
{
    return Guarded([&] {
        const TRefusalOr<TFragmentValues> read = ParseValuesFragment(fragment);
        if (!read.IsAccepted())
            return Refused(read.Refusal());
        const TFragmentValues& values = read.Value();
        val shown = val::object();
        // The number base is kept apart from the values and has to be passed along, or the fields
        // would lose their "int" or "hex".
        shown.set("input", InputToJs(InputOfValues(values.Values, values.Base)));
        shown.set("BlinkOn", BoxOn(obBlink, values.Values));
        shown.set("SmoothOn", BoxOn(obSmooth, values.Values));
        shown.set("JumpOn", BoxOn(obJump, values.Values));
        shown.set("StepOn", BoxOn(obStep, values.Values));
        val result = Accepted();
        result.set("fields", shown);
        result.set("voltageText", values.VoltageText);
        return result;
    });
}

val Defaults()
{
    // An undefined object has no members, so every field falls back to the window's initial value;
    // the defaults thus have a single source in InputFromJs.
    return InputToJs(InputFromJs(val::undefined()));
}

std::string Translated(std::string russian)
{
    return Tr(russian);
}

std::string CountedWordOf(double n, std::string one, std::string few, std::string many)
{
    // JavaScript numbers arrive as doubles; the cast drops the fraction, so 2.9 is counted as 2.
    return CountedWord(std::int64_t(n), one.c_str(), few.c_str(), many.c_str());
}

std::string FormatDecimalOf(double value, int decimals)
{
    return FormatDecimal(value, decimals);
}

std::string ErrorReportOf(std::string text)
{
    return ErrorReportText(std::move(text));
}

std::string Version()
{
    return ProgramVersion;
}

// The texts' English is there before the page's first call.
const bool EnglishAdded = [] {
    // Runs while the module's statics are initialized. The constant serves only to carry this
    // call, so removing it as unused would leave the English texts out.
    AddFirmwareEnglish(); // with the calculation's
    return true;
}();

} // namespace

// The quoted names are what the page calls and must stay put when a C++ function is renamed; they
// may differ, as "patchFirmware" does from Patch.
EMSCRIPTEN_BINDINGS(marvesto_calc)
{
    using emscripten::function;
    // The sheet's module exports this too. Each module has its own memory and so its own current
    // language, which means the page has to set it in both.
    function("setLanguage", &SetLanguageCode);
    function("language", &LanguageCodeNow);
    function("decimalMark", &DecimalMarkText);
    function("tr", &Translated);
    function("countedWord", &CountedWordOf);
    function("formatDecimal", &FormatDecimalOf);
    function("errorReportText", &ErrorReportOf);
    function("version", &Version);
    function("defaults", &Defaults);
    function("fieldFacts", &FieldFacts);
    function("valuesFragment", &ValuesFragment);
    function("parseFragment", &ParseFragment);
    function("calculate", &Calculate);
    function("savedText", &SavedText);
    function("scaleLine", &ScaleLine);
    function("displayFormulaOffer", &DisplayFormulaOffer);
    function("preset", &Preset);
    function("firmwareFaults", &FirmwareFaultsOf);
    function("eepromHex", &EepromHex);
    function("patchFirmware", &Patch);
    function("readBlock", &ReadBlock);
    function("calibrate", &CalibrateFields);
    function("dividerChoices", &DividerChoices);
    function("designDivider", &DesignDividerFor);
    function("displayFormula", &DisplayFormulaFor);
    function("checkModel", &CheckModel);
    function("runModel", &RunModel);
    function("modelConstants", &ModelConstants);
}
