/*
 * Reads or writes a whole file through QFile; a file that will not open gives empty bytes, or is
 * left unwritten while its path is still returned.
 */
#include "support/files.h"

#include <QFile>

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
}
