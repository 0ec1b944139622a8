/*
 * Writes and reads the classic engine file through one layout table. Both directions share the
 * same field order, so a field moved here moves in both.
 */
#include "classic/core/classicenginefile.h"

#include "common/core/enginefilefields.h"

namespace {

using R = ClassicBuildRecord;

// The fields in file order, line by line.
const FileLayout<ClassicBuildRecord> fileLines{
    {&R::enginetype, &R::VENTAREA, &R::CCD, &R::CAMADV, &R::DECK},
    {&R::CarbMfg, &R::CamMfg, &R::PistonMfg, &R::HeadMfg},
    {&R::RodMfg, &R::ManMfg, &R::ROCKER, &R::VCD, &R::HEAD, &R::ROD},
    {&R::VOLP, &R::CH, &R::HEAT, &R::RCD, &R::PLNMCOEFF, &R::Manifold},
    {&R::CAM, &R::tbCFM, &R::engine, &R::CID, &R::BORE, &R::STROKE},
    {&R::JOUR, &R::GASKET, &R::Barrels, &R::ManBarrels},
    {&R::Intake, &R::Exhaust, &R::Fuel},
};

}  // namespace

std::string classicEngineFileText(const ClassicBuildRecord& record) {
    // Each inner list is one line, giving 5+4+6+6+6+4+3 = 34 fields over seven lines.
    return fileText(record, fileLines);
}

std::optional<ClassicBuildRecord> readClassicEngineFile(const std::string& content,
                                                        const ClassicBuildRecord& base) {
    // Fields outside the layout, such as Baseline_Fixed, Lfile or Stock_Rocker, keep base's values
    // rather than being reset.
    return readFileFields(content, fileLines, base);
}
