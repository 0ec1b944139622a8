#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// What the catalogue frames' OK handlers take from a chosen row, and the warnings and refusals
// a part brings with it. Columns count from 1; a figure is the lenient value of its columns,
// read only as far as the row goes.

// The maker name on record for the checked maker option: its caption, but for the few makers
// recorded under a name of their own ("C and A", "T F S", ...).
std::string storedMakerName(std::string_view caption);

// A carb spec row: the barrel digit at column 11, or at 12 behind a four-digit airflow; the
// rated airflow at 2-5, the coefficient at 32-35 and the venturi area at 38-43.
struct CarbFigures {
    std::int16_t Barrels = 0;
    float tbCFM = 0, CCD = 0, VENTAREA = 0;
};
CarbFigures readCarbRow(const std::string& row);

// A 4-barrel carburettor does not fit a 2-barrel manifold; anything fits while none is chosen.
bool carburettorRefused(std::int16_t barrels, std::int16_t manifoldBarrels);

// A rod spec row's length, columns 3-7.
float readRodLength(const std::string& row);

// A head with a 1.88 exhaust valve (columns 29-34) has no manifold on the "Mopar B block".
bool headRefused(const std::string& row, std::string_view enginetype);

// The head's flow coefficient, its last five characters.
float readHeadFlow(const std::string& row);

// A domed piston under a chamber of less than 112 cc (the head's first four characters; no head
// reads 0) on a big-block Chevrolet may not clear.
bool closedChamberWarning(float VOLP, const std::string& HEAD, std::string_view enginetype);

// The engine types whose manifolds may not bolt on to every head.
bool manifoldFitNote(std::string_view enginetype);

// The barrels of a manifold row: the stock "Stock" rows (an "S" at column 3) give the digit at
// column 9, every other row 4.
std::int16_t readManifoldBarrels(const std::string& row, std::string_view maker);
