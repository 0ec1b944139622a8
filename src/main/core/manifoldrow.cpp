/*
 * Reads a manifold spec row's three figures and its name at fixed column offsets after the row's
 * first "#".
 */
#include "main/core/manifoldrow.h"

#include "common/core/columnform.h"
#include "common/core/fixedcolumns.h"

ManifoldFigures parseManifoldRow(const std::string& row) {
    std::size_t found = row.find('#');
    if (found == std::string::npos) return {};
    // In "  #1.0 0940 4.77 Ford Stock" p is 3, so the coefficient spans columns 4-6 ("1.0"), the
    // heat 8-11 ("0940") and the runner figure 13-16 ("4.77").
    int p = static_cast<int>(found) + 1;  // column of the "#"
    ManifoldFigures figures;
    figures.PLNMCOEFF = rowFigure(row, p + 1, p + 3);
    figures.HEAT = rowFigure(row, p + 5, p + 8);
    figures.RCD = rowFigure(row, p + 10, p + 13);
    figures.Manifold = columns(row, p + 15, p + 37);
    return figures;
}
