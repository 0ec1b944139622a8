#pragma once
#include <QByteArray>
#include <QString>

// A file's bytes; empty when it cannot be read.
QByteArray fileBytes(const QString& path);
// Writes the bytes as the whole file; gives its path.
QString writeFile(const QString& path, const QByteArray& bytes);
