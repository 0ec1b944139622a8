/*
 * Works out the power eight injectors support at 80 per cent of their flow: 30 lb/hr and 0.5 give
 * 30 × 8 × 0.8 ÷ 0.5 = 384 hp.
 */
#include "calculators/core/injectorsizing.h"

#include "common/core/numbertext.h"

double supportedHorsepower(double injectorFlow, double fuelConsumption) {
    return injectorFlow * 8 * 0.8 / fuelConsumption;
}

std::string supportedPowerAnswer(double horsepower) {
    return "The maximum supported power is " + cut(numberText(horsepower), 4) + "hp.";
}
