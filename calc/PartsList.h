#pragma once

// The divider's parts as a list to take to the shop: each position of the schematic with what is
// to be bought. Where the program does not choose the type (the diodes) the list gives the
// properties that matter instead.

#include "DividerDesign.h"

#include <string>
#include <vector>

// Of the parts the schematic fixes: a diode's reverse voltage and the capacitor's working voltage
// twice the supply, and the capacitor's value as drawn.
constexpr double PartsDiodeReverseVolts = 2 * DividerSupply;
constexpr double PartsCapacitorVolts = 2 * DividerSupply;
constexpr double PartsCapacitorNanofarads = 100;

struct TPart
{
    std::string Position; // "R1", "VD1"
    std::string Kind; // what it is: "резистор", "подстроечный резистор, многооборотный"
    std::string Value; // "240 кОм", "100 нФ"; empty for the diodes
    std::string Grade; // series and tolerance: "E24, 5 %"; a diode's type
    std::string Power; // rated power where it matters, else empty
    std::string Volts; // working or reverse voltage where it matters, else empty
    int Quantity = 1;
    std::string Note; // what else decides the choice; may be empty
};

// In the current language, in the schematic's order: R1, R2, R3, VD1, VD2, C1.
std::vector<TPart> PartsList(const TDivider& divider);

// Up to 5 V no divider is needed: the input goes to the ADC through a resistor in R1's place, with
// the diodes and the capacitor that keep the node within the supply; for a voltage above 0.
constexpr double ProtectionOhms = 1e3;
std::vector<TPart> ProtectionParts(double voltage);

// The column titles, in the order of TPart's fields.
std::vector<std::string> PartsListHeader();
// A part's fields as text, in the header's order.
std::vector<std::string> PartFields(const TPart& part);

// The list for the clipboard, a header line first: fields separated by tabs, so that a spreadsheet
// pastes them as columns, an empty one as a dash, as the dialog's table shows it; lines ended by LF.
std::string PartsListText(const std::vector<TPart>& parts);
// The list as CSV (RFC 4180: fields quoted where they need it, lines ended by CR LF), with a
// header line.
std::string PartsListCsv(const std::vector<TPart>& parts);
