#pragma once
#include <QString>
#include <string>

// Texts cross between the core (std::string, UTF-8) and Qt here.
inline QString qs(const std::string& text) { return QString::fromStdString(text); }
inline std::string ss(const QString& text) { return text.toStdString(); }
