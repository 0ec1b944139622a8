#include "classic/pistons/core/chains/chains.h"

// Silv-O-Lite's arms are not written yet: no test holds, so it lists nothing.
int silvOLitePistonArm(std::string_view, float)
{
    return 0;
}
