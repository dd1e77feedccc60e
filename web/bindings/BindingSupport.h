#pragma once

// What both modules' bindings share: plain JS objects in and out, and every failure of the core
// turned into { ok: false, kind, message } so that no exception reaches the page.

#include "CalcTypes.h"
#include "DividerDesign.h"
#include "Fields.h"
#include "Formula.h"
#include "Language.h"

#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using emscripten::val;

// { ok: false, kind: "refusal", message }: what the window shows in its message box.
val Refused(const std::string& message);
// { ok: false, kind: "error", message, report }: report is the error report's text.
val Failed(const std::string& message);
// { ok: true }, to which the caller adds its members.
val Accepted();

val StringArray(const std::vector<std::string>& texts);
val ByteArray(const std::string& bytes); // a Uint8Array copy

// A member of a JS object, or the fallback when it is missing.
int IntMember(const val& object, const char* name, int fallback);
std::string StringMember(const val& object, const char* name, const std::string& fallback);

// The JS name of the field's member of the fields' object: TCalcInput's name, "Multiplier".
const char* MemberName(const TFieldFacts& field);

// The window's fields as a JS object (TCalcInput's member names, Base "int" or "hex"); missing
// members take the window's initial values.
TCalcInput InputFromJs(const val& object);
val InputToJs(const TCalcInput& input);
TFormula FormulaFromJs(const val& object);
val FormulaToJs(const TFormula& formula);
// 24 numbers 0..255; std::nullopt for anything else.
std::optional<TParamBlock> BlockFromJs(const val& array);
val BlockToJs(const TParamBlock& block);

// The divider's choices as the page offers them: series "E12", "E24", "E96"; sizes "0.25", "0.5", "1"
// (watts), each with its name in the current language. Unknown ids take the designer's defaults.
val DividerChoices();
TDividerOptions OptionsFromJs(const val& options);

// "ru" or "en"; any other code leaves the language as it is. Returns the current code.
std::string SetLanguageCode(const std::string& code);
std::string LanguageCodeNow();
std::string DecimalMarkText();

// Runs the step and gives its result, or Failed() with the message of what it threw.
template <typename F> val Guarded(F&& step)
{
    try {
        return step();
    } catch (const TCalcError& e) {
        return Failed(e.Message());
    } catch (const std::exception& e) {
        return Failed(e.what());
    }
}
