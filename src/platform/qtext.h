#pragma once
#include <QString>
#include <string>
#include <string_view>

// Texts cross between the core (std::string, UTF-8) and Qt here.
inline QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string ss(const QString& text) { return text.toStdString(); }

// A text as shown on screen: a lone CR (or CR LF) is a line break.
inline QString withLineBreaks(const std::string& text) {
    QString shown = qs(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar('\r'), QChar('\n'));
    return shown;
}

// A window's title as its title bar shows it: an empty title as a blank, since the window system
// would put the program's name there.
inline QString windowTitle(std::string_view title) {
    return title.empty() ? QStringLiteral(" ") : qs(title);
}
