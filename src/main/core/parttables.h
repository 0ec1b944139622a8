#pragma once
#include "main/core/buildrecord.h"

#include <array>
#include <string>

// The nine fixed part tables of the main window's pages. Choosing a row stores the row in the
// table's index variable and writes the row's values into the build record.
enum class PartTable { Rotating, Cam, Head, Intake, Mas, Tb, Header, Hpipe, Catback };

inline constexpr std::array<PartTable, 9> allPartTables{
    PartTable::Rotating, PartTable::Cam,    PartTable::Head,
    PartTable::Intake,   PartTable::Mas,    PartTable::Tb,
    PartTable::Header,   PartTable::Hpipe,  PartTable::Catback};

int rowCount(PartTable table);
// The caption under the row's button.
const std::string& rowCaption(PartTable table, int row);
// The name the table's button pictures are filed under: "<name>-<row>.bmp".
std::string pictureName(PartTable table);

// Stores the row in the table's index variable and writes its values; `row` must be in the table.
void choosePartRow(BuildRecord& record, PartTable table, int row);

// The row the record says is chosen (the exhaust rows rounded to a whole number).
int chosenRow(const BuildRecord& record, PartTable table);

// A head spec row from its figures: chamber, intake and exhaust valves, flow, 4 characters each.
std::string headSpecRow(const std::string& chamber, const std::string& intakeValve,
                        const std::string& exhaustValve, const std::string& flow);
