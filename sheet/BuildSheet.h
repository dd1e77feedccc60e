#pragma once

// The build sheet: one printed A4 page that a builder takes to the bench, with the divider's
// schematic and values, the parts to buy, the display's formula, the block to program, the
// options and how to set R3. ComposeBuildSheet words it in the current language from the core's
// data; BuildSheetPdf lays it out and writes the PDF.

#include "CalcTypes.h"
#include "DisplayFormula.h"

#include <chrono>
#include <string>
#include <vector>

// What the schematic writes beside its symbols.
struct TSheetSchematic
{
    std::string R1; // "2 × 240 кОм"
    std::string R2;
    std::string R3;
    std::string C1;
    std::string Input;  // "Вход U"
    std::string Supply; // "+5В питания"
    std::string Output; // "Выход на МК"
};

enum TSheetLineKind
{
    slText,
    slWarning, // in red
    slBlock    // the block's cells, each line kept whole
};

struct TSheetLine
{
    std::string Text;
    TSheetLineKind Kind = slText;
};

struct TSheetSection
{
    std::string Heading;
    std::vector<TSheetLine> Lines;
};

struct TBuildSheet
{
    std::string Title;    // "Лист сборки вольтметра на 300 В"
    std::string Subtitle; // the date and the program's version
    std::string SchematicHeading;
    TSheetSchematic Schematic;
    std::vector<TSheetSection> BesideSchematic; // to its right: the formula, the block, the options
    std::string PartsHeading;
    std::vector<std::string> PartsHeader;
    std::vector<std::vector<std::string>> Parts; // one row a part, the header's columns
    std::vector<TSheetSection> Sections;         // under the parts list, the full width
};

// The sheet for the block of these values and the divider designed for the display's formula
// for voltage (DesignDisplayDivider), whatever formula the block holds: a block whose A, B, C
// differ is noted as a trap. date: as the sheet shows it, SheetDateToday() for today. Refuses
// what DesignDisplayDivider refuses, then what CheckInput refuses.
TRefusalOr<TBuildSheet> ComposeBuildSheet(const TCalcInput& input, int voltage,
                                          const TDividerOptions& options, const std::string& date);

// A day as the current language writes dates: "17.12.2026", "2026-12-17".
std::string SheetDate(std::chrono::sys_days day);
// Today by the system's clock, in UTC, which is the same everywhere a build sheet is written.
std::string SheetDateToday();

// The PDF's bytes: one A4 page, or more should the content not fit on one.
std::string BuildSheetPdf(const TBuildSheet& sheet);
