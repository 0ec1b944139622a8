#pragma once
#include <span>
#include <string_view>

// A maker's catalogue as its row file under resources/catalogues/ lists it: the arms in the
// order of the file, each arm's rows in list order. The rows are compiled in at build time,
// so nothing is read from disk at run time.
struct CatalogueArm {
    int number;  // the arm's number in its maker's chain
    std::span<const std::string_view> rows;
};

struct Catalogue {
    std::span<const CatalogueArm> arms;

    // The rows of arm `number`; none where the maker has no such arm.
    std::span<const std::string_view> rows(int number) const;
};

// The catalogue of `maker` (its row file's name without ".txt") in the folder `kind` ("cams",
// "pistons", "heads", ...); null where there is no such file.
const Catalogue* findCatalogue(std::string_view kind, std::string_view maker);
