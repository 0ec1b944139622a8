#pragma once
#include "main/core/summaryfigures.h"

// Half the stroke, the compression height and the rod length (rounded to single precision)
// reach above the block deck.
bool pistonAboveDeck(const EngineFigures& engine);

// A domed piston, or a rocker ratio above stock, with a cam and a block: valves may hit pistons.
bool valveClearanceAtRisk(const EngineFigures& engine);
