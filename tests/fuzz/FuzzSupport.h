#pragma once

// What the fuzz targets share: an application where a reader needs one, a log that keeps every
// category on (so the formatting of each logged line runs) but prints nothing, and the input as
// the texts the readers take.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace kx::fuzz {

// Every message is formatted as usual, then dropped: the fuzzer's own output stays readable and
// fast.
inline void quietLog()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

// A QCoreApplication (an offscreen QApplication with gui) for the whole run.
template <typename App = QCoreApplication>
inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kx-fuzz";
    static char *argv[] = { name, nullptr };
    static App app(argc, argv);
}

// The input as a zero-terminated text, as a reader of a received buffer sees it (a zero byte
// inside ends the text there).
inline std::string zeroTerminated(const std::uint8_t *data, std::size_t size)
{
    return std::string(reinterpret_cast<const char *>(data), size);
}

// A folder of the run's own for the files a target writes, removed at the end of the run.
inline QString runFolder()
{
    static QTemporaryDir folder;
    if (!folder.isValid())
        std::abort();
    return folder.path();
}

inline QByteArray bytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

} // namespace kx::fuzz
