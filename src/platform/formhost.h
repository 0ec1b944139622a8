#pragma once

struct Platform;
class Form;

// What the windows of one program share: the desktop's facilities and the window the user (or
// the program) activated last. The Program is the host of its windows.
struct FormHost {
    explicit FormHost(Platform& platform) : platform(platform) {}

    Platform& platform;
    Form* activeForm = nullptr;
};
