#include "platform/wholefile.h"

#include "platform/qtext.h"

#include <QFile>
#include <QSaveFile>

bool writeWholeFile(const std::string& path, const std::string& bytes) {
    QSaveFile file(qs(path));
    // Unbuffered, so that a failed write shows in write() itself: a buffered write that fails
    // only when the buffer is flushed at commit() leaves commit() reporting success and a
    // short file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<std::string> readFileUpTo(const std::string& path, long long maxBytes) {
    QFile file(qs(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return std::string(bytes.constData(), bytes.size());
}
