// Renders the program's button and window pictures from their drawings (resources/icons/*.svg).
//
// Every picture comes from one drawing, so the whole set shares one look; the pressed, disabled
// and hover variants are derived here instead of being drawn four times. PNG pictures are also
// written at twice their size ("name@2x.png"), which QIcon picks up on high-DPI screens.
//
// The manifest has one picture per line:
//   <drawing> <target> <width>x<height> <variants> [bg=#rrggbb] [frames=n]
// drawing   path of the SVG below the drawings folder, without ".svg"
// target    "BMP/Area/name.png" for a file beside the program, ":/BMP/Area/name.png" for the
//           compiled bundle; the extension chooses the format (png, bmp, jpg, ico, gif)
// variants  letters out of N, P, D, H: one file per letter, "_N" etc. put before the extension;
//           "-": the target as drawn; "=P" (or =N, =D, =H): the target with that one variant
// bg        background for formats without transparency (default black)
// frames    for gif: an animation of the drawing turning once in that many steps
// turn      the drawing turned clockwise about its centre by that many degrees (the still frames
//           of an animation the program steps through itself)
//
// Usage: kx-render-pictures <manifest> <drawings folder> <output folder> <bundle folder>
//        <bundle .qrc> <stamp file>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>
#include <QTransform>
#include <QtGlobal>
#include <cstdio>
#include <map>
#include <vector>

namespace {

struct Picture
{
    QString drawing;
    QString target;
    QSize size;
    QString variants;
    QColor background = Qt::black;
    int frames = 8;
    qreal turnDegrees = 0;
    int line = 0;
};

void fail(const QString &text)
{
    std::fprintf(stderr, "kx-render-pictures: %s\n", qPrintable(text));
    std::exit(1);
}

std::vector<Picture> readManifest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("cannot read %1").arg(path));
    std::vector<Picture> pictures;
    int lineNumber = 0;
    QTextStream in(&file);
    while (!in.atEnd()) {
        ++lineNumber;
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() < 4)
            fail(QStringLiteral("%1:%2: expected drawing, target, size and variants")
                     .arg(path)
                     .arg(lineNumber));
        Picture picture;
        picture.line = lineNumber;
        picture.drawing = fields[0];
        picture.target = fields[1];
        const QStringList size = fields[2].split(QLatin1Char('x'));
        bool widthOk = false;
        bool heightOk = false;
        if (size.size() == 2)
            picture.size = QSize(size[0].toInt(&widthOk), size[1].toInt(&heightOk));
        if (!widthOk || !heightOk || picture.size.isEmpty())
            fail(QStringLiteral("%1:%2: bad size %3").arg(path).arg(lineNumber).arg(fields[2]));
        picture.variants = fields[3];
        for (int i = 4; i < fields.size(); ++i) {
            if (fields[i].startsWith(QLatin1String("bg=")))
                picture.background = QColor(fields[i].mid(3));
            else if (fields[i].startsWith(QLatin1String("frames=")))
                picture.frames = qMax(1, fields[i].mid(7).toInt());
            else if (fields[i].startsWith(QLatin1String("turn=")))
                picture.turnDegrees = fields[i].mid(5).toDouble();
            else
                fail(QStringLiteral("%1:%2: unknown option %3")
                         .arg(path)
                         .arg(lineNumber)
                         .arg(fields[i]));
        }
        pictures.push_back(picture);
    }
    return pictures;
}

// One drawing rendered at pixel size, the drawing's aspect kept and centred.
QImage render(QSvgRenderer &renderer, QSize pixelSize, qreal turnDegrees = 0)
{
    QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (turnDegrees != 0) {
        painter.translate(pixelSize.width() / 2.0, pixelSize.height() / 2.0);
        painter.rotate(turnDegrees);
        painter.translate(-pixelSize.width() / 2.0, -pixelSize.height() / 2.0);
    }
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixelSize)));
    painter.end();
    return image;
}

// The variants are derived from the drawing: pressed is darker and sits one pixel lower and to
// the right, disabled is grey and faded, hover is lighter.
QImage variant(const QImage &drawn, QChar kind, qreal scale)
{
    if (kind == QLatin1Char('N'))
        return drawn;
    QImage image = drawn.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = row[x];
            int r = qRed(pixel);
            int g = qGreen(pixel);
            int b = qBlue(pixel);
            int a = qAlpha(pixel);
            if (kind == QLatin1Char('P')) {
                r = r * 72 / 100;
                g = g * 72 / 100;
                b = b * 72 / 100;
            } else if (kind == QLatin1Char('H')) {
                r += (255 - r) * 40 / 100;
                g += (255 - g) * 40 / 100;
                b += (255 - b) * 40 / 100;
            } else if (kind == QLatin1Char('D')) {
                const int luminance = (r * 299 + g * 587 + b * 114) / 1000;
                r = g = b = 128 + (luminance - 128) / 2;
                a = a * 45 / 100;
            }
            row[x] = qRgba(r, g, b, a);
        }
    }
    if (kind == QLatin1Char('P')) {
        const int shift = qMax(1, qRound(scale));
        QImage moved(image.size(), QImage::Format_ARGB32);
        moved.fill(Qt::transparent);
        QPainter painter(&moved);
        painter.drawImage(shift, shift, image);
        painter.end();
        return moved;
    }
    return image;
}

QImage flatten(const QImage &image, const QColor &background)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(background);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

// A small GIF89a writer: a fixed 6x6x6 colour cube and LZW codes kept at nine bits by a clear
// code every 250 pixels. Larger than a packed GIF, but the animation is a few kilobytes.
class GifWriter
{
public:
    explicit GifWriter(QSize size)
        : m_size(size)
    {
        m_data.append("GIF89a", 6);
        word(size.width());
        word(size.height());
        m_data.append(char(0xF7)); // global table of 256 entries
        m_data.append(char(0));
        m_data.append(char(0));
        for (int i = 0; i < 256; ++i) {
            const QRgb colour = paletteColour(i);
            m_data.append(char(qRed(colour)));
            m_data.append(char(qGreen(colour)));
            m_data.append(char(qBlue(colour)));
        }
        // Loop for ever.
        m_data.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    }

    void addFrame(const QImage &frame, int delayCentiseconds)
    {
        const QImage image = frame.convertToFormat(QImage::Format_ARGB32);
        m_data.append("\x21\xF9\x04", 3);
        m_data.append(char(0x09)); // restore to background, transparent index used
        word(delayCentiseconds);
        m_data.append(char(kTransparentIndex));
        m_data.append(char(0));
        m_data.append(char(0x2C));
        word(0);
        word(0);
        word(m_size.width());
        word(m_size.height());
        m_data.append(char(0));
        m_data.append(char(8)); // minimum code size

        QByteArray codes;
        quint32 bits = 0;
        int bitCount = 0;
        auto put = [&](int code) {
            bits |= quint32(code) << bitCount;
            bitCount += 9;
            while (bitCount >= 8) {
                codes.append(char(bits & 0xFF));
                bits >>= 8;
                bitCount -= 8;
            }
        };
        int sinceClear = 0;
        put(256);
        for (int y = 0; y < image.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (sinceClear == 250) {
                    put(256);
                    sinceClear = 0;
                }
                put(paletteIndex(row[x]));
                ++sinceClear;
            }
        }
        put(257);
        if (bitCount > 0)
            codes.append(char(bits & 0xFF));
        for (int offset = 0; offset < codes.size(); offset += 255) {
            const int length = qMin(255, int(codes.size()) - offset);
            m_data.append(char(length));
            m_data.append(codes.constData() + offset, length);
        }
        m_data.append(char(0));
    }

    QByteArray finish()
    {
        m_data.append(char(0x3B));
        return m_data;
    }

private:
    static constexpr int kTransparentIndex = 255;

    static QRgb paletteColour(int index)
    {
        if (index >= 216)
            return qRgb(0, 0, 0);
        return qRgb(index / 36 * 51, index / 6 % 6 * 51, index % 6 * 51);
    }

    static int paletteIndex(QRgb pixel)
    {
        if (qAlpha(pixel) < 96)
            return kTransparentIndex;
        auto level = [](int value) { return (value + 25) / 51; };
        return level(qRed(pixel)) * 36 + level(qGreen(pixel)) * 6 + level(qBlue(pixel));
    }

    void word(int value)
    {
        m_data.append(char(value & 0xFF));
        m_data.append(char((value >> 8) & 0xFF));
    }

    QSize m_size;
    QByteArray m_data;
};

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(QStringLiteral("cannot write %1").arg(path));
}

void writeImage(const QString &path, const QImage &image)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(QStringLiteral("cannot write %1").arg(path));
    QImageWriter writer(&file, format == "jpg" ? QByteArray("jpeg") : format);
    if (format == "jpg")
        writer.setQuality(92);
    if (!writer.write(image) || !file.commit())
        fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
}

QString withVariant(const QString &target, QChar letter)
{
    const int dot = target.lastIndexOf(QLatin1Char('.'));
    return target.left(dot) + QLatin1Char('_') + letter + target.mid(dot);
}

QString atTwice(const QString &path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

} // namespace

int main(int argc, char **argv)
{
    // Fonts and painting need a GUI application, never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 7) {
        std::fprintf(stderr,
            "usage: kx-render-pictures <manifest> <drawings> <output> <bundle folder> <qrc> "
            "<stamp>\n");
        return 2;
    }
    const QString manifest = args[1];
    const QDir drawings(args[2]);
    const QDir output(args[3]);
    const QDir bundle(args[4]);
    const QString qrcPath = args[5];
    const QString stampPath = args[6];

    std::map<QString, QString> bundled; // alias -> file
    std::map<QString, int> written; // target -> manifest line, to catch duplicates
    int count = 0;
    for (const Picture &picture : readManifest(manifest)) {
        const QString svgPath = drawings.filePath(picture.drawing + QStringLiteral(".svg"));
        QSvgRenderer renderer(svgPath);
        if (!renderer.isValid())
            fail(QStringLiteral("%1:%2: cannot read drawing %3")
                     .arg(manifest)
                     .arg(picture.line)
                     .arg(svgPath));
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);

        const bool compiled = picture.target.startsWith(QLatin1String(":/"));
        const QString target = compiled ? picture.target.mid(2) : picture.target;
        const QString suffix = QFileInfo(target).suffix().toLower();

        std::vector<std::pair<QString, QChar>> files;
        if (picture.variants == QLatin1String("-")) {
            files.emplace_back(target, QLatin1Char('N'));
        } else if (picture.variants.startsWith(QLatin1Char('='))) {
            files.emplace_back(target, picture.variants.at(1));
        } else {
            for (QChar letter : picture.variants)
                files.emplace_back(withVariant(target, letter), letter);
        }

        for (const auto &[file, letter] : files) {
            if (!QStringLiteral("NPDH").contains(letter))
                fail(QStringLiteral("%1:%2: unknown variant %3")
                         .arg(manifest)
                         .arg(picture.line)
                         .arg(letter));
            const auto previous = written.find(picture.target + QLatin1Char('|') + file);
            if (previous != written.end())
                fail(QStringLiteral("%1:%2: %3 also written by line %4")
                         .arg(manifest)
                         .arg(picture.line)
                         .arg(file)
                         .arg(previous->second));
            written[picture.target + QLatin1Char('|') + file] = picture.line;

            const QDir &root = compiled ? bundle : output;
            const QString path = root.filePath(file);
            std::vector<std::pair<QString, QString>> made; // alias, path
            if (suffix == QLatin1String("png")) {
                writeImage(
                    path, variant(render(renderer, picture.size, picture.turnDegrees), letter, 1));
                writeImage(atTwice(path),
                    variant(render(renderer, picture.size * 2, picture.turnDegrees), letter, 2));
                made.emplace_back(file, path);
                made.emplace_back(atTwice(file), atTwice(path));
            } else if (suffix == QLatin1String("gif")) {
                GifWriter gif(picture.size);
                for (int frame = 0; frame < picture.frames; ++frame) {
                    const QImage image
                        = render(renderer, picture.size, 360.0 * frame / picture.frames);
                    gif.addFrame(variant(image, letter, 1), 8);
                }
                writeFile(path, gif.finish());
                made.emplace_back(file, path);
            } else if (suffix == QLatin1String("ico")) {
                writeImage(path, variant(render(renderer, picture.size), letter, 1));
                made.emplace_back(file, path);
            } else if (suffix == QLatin1String("bmp") || suffix == QLatin1String("jpg")) {
                const QImage image = variant(render(renderer, picture.size), letter, 1);
                writeImage(path, flatten(image, picture.background));
                made.emplace_back(file, path);
            } else {
                fail(QStringLiteral("%1:%2: unknown format %3")
                         .arg(manifest)
                         .arg(picture.line)
                         .arg(suffix));
            }
            if (compiled) {
                for (const auto &[alias, madePath] : made)
                    bundled[alias]
                        = QDir(QFileInfo(qrcPath).absolutePath()).relativeFilePath(madePath);
            }
            ++count;
        }
    }

    QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const auto &[alias, file] : bundled)
        qrc += "    <file alias=\"" + alias.toUtf8() + "\">" + file.toUtf8() + "</file>\n";
    qrc += "</qresource>\n</RCC>\n";
    writeFile(qrcPath, qrc);
    writeFile(stampPath, QByteArray::number(count) + " pictures\n");
    return 0;
}
