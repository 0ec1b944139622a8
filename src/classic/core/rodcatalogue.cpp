/*
 * Maps a connecting rod maker and an engine type to the arm and rows the Rods frame lists. Each
 * maker has a chain of ArmTests pairing an arm number with the engine types that arm covers.
 * rodArm picks the arm with firstArm, and rodRows reads that arm's rows from the maker's file
 * under "rods". The makers array is indexed by the RodMaker value, so its entries must follow the
 * enum's order.
 */
#include "classic/core/rodcatalogue.h"

#include "classic/core/armchain.h"

#include <array>

namespace {

constexpr std::string_view smallJournal = "SB Chevy - small journal";
constexpr std::string_view bigJournal = "SB Chevy - big journal";
// Builds the shared big-block test at any arm number: the big blocks sit at arm 3 in most chains
// and at arm 2 in one.
constexpr ArmTest bigBlocks(int arm) { return {arm, {"BB Chevy - Aluminum", "BB Chevy - cast iron"}}; }

constexpr ArmTest stock[] = {
    {1, {smallJournal}}, {2, {bigJournal}}, bigBlocks(3), {4, {"Ford 289-302"}}, {5, {"Ford 351W"}},
    {6, {"Ford 429-460"}}, {7, {"Ford 351-400"}}, {8, {"Ford FE block"}}, {9, {"Mopar A block"}},
    {10, {"Mopar B block"}}, {11, {"Mopar RB Block"}},
};
constexpr ArmTest childsAndAlbert[] = {
    {1, {smallJournal}}, {2, {bigJournal}}, bigBlocks(3), {4, {"Ford 289-302"}}, {5, {"Mopar A block"}},
    {6, {"Mopar B block"}}, {7, {"Mopar RB Block"}},
};
// Shared by two makers, the third and seventh entries of makers. It starts at the big-journal
// type, so the small-journal type finds no arm here.
constexpr ArmTest bigJournalAndBigBlocks[] = {{1, {bigJournal}}, bigBlocks(2)};  // Callies, Lunati
constexpr ArmTest carrillo[] = {
    {1, {smallJournal}}, {2, {bigJournal}}, bigBlocks(3), {4, {"Ford 289-302"}}, {5, {"Ford 351-400"}},
};
constexpr ArmTest crower[] = {
    {1, {smallJournal}}, {2, {bigJournal}}, bigBlocks(3), {4, {"Ford 289-302"}}, {5, {"Ford 351W"}},
    {6, {"Ford 429-460"}}, {7, {"Mopar A block"}}, {8, {"Mopar RB Block"}},
};
// The shortest chain: only the two small-block types and the big-block pair have an arm, and every
// other type finds none.
constexpr ArmTest ferrea[] = {{1, {smallJournal}}, {2, {bigJournal}}, bigBlocks(3)};
// Shared by two makers, the eighth and tenth entries of makers.
constexpr ArmTest manleyAndOliver[] = {
    {1, {smallJournal}}, {2, {bigJournal}}, bigBlocks(3), {4, {"Ford 289-302"}}, {5, {"Mopar RB Block"}},
};
constexpr ArmTest merchart[] = {
    {1, {smallJournal}}, {2, {bigJournal}}, bigBlocks(3), {4, {"Ford 289-302"}}, {5, {"Ford 351W"}},
    {6, {"Ford 429-460"}}, {7, {"Ford 351-400"}}, {8, {"Mopar A block"}}, {9, {"Mopar B block"}},
    {10, {"Mopar RB Block"}},
};
constexpr ArmTest probe[] = {
    {1, {smallJournal}}, {2, {bigJournal}}, bigBlocks(3), {4, {"Ford 289-302"}}, {5, {"Ford 351W"}},
};

struct RodMakerChain {
    std::string_view file;
    std::span<const ArmTest> chain;
};

// In the order of RodMaker.
constexpr std::array<RodMakerChain, 11> makers{{
    {"oem", stock},
    {"childs-and-albert", childsAndAlbert},
    {"callies", bigJournalAndBigBlocks},
    {"carrillo", carrillo},
    {"crower", crower},
    {"ferrea", ferrea},
    {"lunati", bigJournalAndBigBlocks},
    {"manley", manleyAndOliver},
    {"merchart", merchart},
    {"oliver", manleyAndOliver},
    {"probe", probe},
}};

}  // namespace

int rodArm(RodMaker maker, std::string_view enginetype)
{
    return firstArm(makers[static_cast<int>(maker)].chain, enginetype);
}

std::span<const std::string_view> rodRows(RodMaker maker, std::string_view enginetype)
{
    // The arm and the file come from the same makers entry, so a chain and its file name must
    // describe the same catalogue.
    return armRows("rods", makers[static_cast<int>(maker)].file, rodArm(maker, enginetype));
}
