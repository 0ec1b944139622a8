#pragma once
#include <string>

// An injector box's accepted range (both bounds pass) and how an entry outside it is answered:
// the message, its title and the text the box shows again.
struct RangeCheck {
    double low;
    double high;
    const char* message;
    const char* title;
    const char* reset;

    bool accepts(double value) const { return value >= low && value <= high; }
};

// Flow of one injector in lb/hr.
inline constexpr RangeCheck injectorSizeRange{
    19, 60, "The value you entered is invalid.  Please enter a valid injector size.",
    "Invalid Injector Size", "19"};

// Brake specific fuel consumption in lb per hp and hour.
inline constexpr RangeCheck fuelConsumptionRange{
    0.4, 0.6,
    "Your Brake Fuel Consumption Coefficent should be between 0.4 and 0.6. Please enter a valid "
    "number.",
    "Invalid Coefficent", ".5"};

// The power eight injectors feed, each used to 80 per cent of its flow.
double supportedHorsepower(double injectorFlow, double fuelConsumption);

// "The maximum supported power is  243hp.": the figure cut to four characters, not rounded.
std::string supportedPowerAnswer(double horsepower);
