#pragma once
#include <string>

// The figures of a manifold spec row: after its first "#" come the plenum coefficient, the heat
// figure, the runner figure and the name, each at a fixed offset from the "#".
struct ManifoldFigures {
    float PLNMCOEFF = 0;
    float HEAT = 0;
    float RCD = 0;
    std::string Manifold;
};

// Takes a manifold spec row apart. A row without a "#" carries no manifold: zeros and no name.
ManifoldFigures parseManifoldRow(const std::string& row);
