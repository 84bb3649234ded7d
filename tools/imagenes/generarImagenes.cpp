// Draws the program's raster images (icons and logos) at build time, so that
// every picture in the resources has a readable source in the repository.
// Usage: bexilo_imagenes <output folder>

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cstdio>
#include <functional>

namespace {

// Brand purple: badge backgrounds, the start logo's name, the emblem's ribbon and its second line
// of text all use it.
const QColor kMorado(0x6a, 0x2c, 0x91);
const QColor kMoradoClaro(0xb3, 0x8b, 0xd0);
const QColor kGris(0x44, 0x44, 0x44);

// Every picture except the emblem starts from this fully transparent ARGB32 canvas, so whatever
// lies outside the rounded background stays see-through in the PNG files.
QImage lienzo(int ancho, int alto)
{
    QImage img(ancho, alto, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// The corner radius is 18% of each side: a 60 x 60 square gets corners of radius 10.8 px.
void fondoRedondeado(QPainter &p, const QRectF &r, const QColor &color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRoundedRect(r, r.width() * 0.18, r.height() * 0.18);
}

void texto(QPainter &p, const QRectF &r, const QString &t, const QColor &color, qreal tam,
           bool negrita = true)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qRound(tam));
    f.setBold(negrita);
    p.setFont(f);
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, t);
}

QImage logoBexilo(int lado)
{
    QImage img = lienzo(lado, lado);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A 2 px inset keeps the antialiased edge of the rounded square inside the canvas.
    fondoRedondeado(p, QRectF(2, 2, lado - 4, lado - 4), kMorado);
    texto(p, QRectF(0, 0, lado, lado), QStringLiteral("B"), Qt::white, lado * 0.62);
    return img;
}

QImage logoInicio()
{
    // Wide start logo: program name beside its badge.
    QImage img = lienzo(240, 64);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The 64 px badge fills the left end; the name's box starts at x = 70, leaving a 6 px gap.
    p.drawImage(QPointF(0, 0), logoBexilo(64));
    texto(p, QRectF(70, 0, 170, 64), QStringLiteral("Bexilo"), kMorado, 40);
    return img;
}

QImage logoToolkit()
{
    QImage img = lienzo(120, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A 1 px inset on a 120 x 32 canvas gives a 118 x 30 green bar with room for its antialiased
    // edge.
    fondoRedondeado(p, QRectF(1, 1, 118, 30), QColor(0x41, 0xcd, 0x52));
    texto(p, QRectF(0, 0, 120, 32), QStringLiteral("Qt 5"), Qt::white, 20);
    return img;
}

QImage emblemaPlantillas()
{
    // Second picture of the documents' page header: a ribbon and the service's
    // name on white (also saved as JPEG, which has no transparency).
    QImage img(160, 64, QImage::Format_RGB32);
    // RGB32 has no alpha channel, so the canvas is filled white instead of being made transparent.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Flat caps end the ribbon exactly at its endpoints on y = 58.
    QPen cinta(kMorado, 7);
    cinta.setCapStyle(Qt::FlatCap);
    p.setPen(cinta);
    // Three cubic segments make the ribbon: it rises from (12, 58) to about y = 10, curls back to
    // (16, 18), then falls to (46, 58).
    QPainterPath lazo;
    lazo.moveTo(12, 58);
    lazo.cubicTo(22, 40, 40, 22, 30, 10);
    lazo.cubicTo(24, 2, 12, 8, 16, 18);
    lazo.cubicTo(20, 30, 36, 44, 46, 58);
    p.drawPath(lazo);
    texto(p, QRectF(52, 6, 106, 26), QStringLiteral("Punto de"), kGris, 15);
    texto(p, QRectF(52, 32, 106, 26), QStringLiteral("Atención"), kMorado, 17);
    return img;
}

// Each icon is a 64 px badge with the background from 2 to 62; the drawing callback gets the inner
// 40 x 40 box from (12, 12) to (52, 52) and a painter with antialiasing already on.
QImage icono(const std::function<void(QPainter &, const QRectF &)> &dibujo,
             const QColor &fondo = kMorado)
{
    const int lado = 64;
    QImage img = lienzo(lado, lado);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    fondoRedondeado(p, QRectF(2, 2, lado - 4, lado - 4), fondo);
    dibujo(p, QRectF(12, 12, lado - 24, lado - 24));
    return img;
}

// Round caps and joins smooth the ends of the short strokes used for arrowheads, ticks and the
// plus sign.
QPen trazo(qreal ancho = 4, const QColor &c = Qt::white)
{
    QPen pen(c, ancho);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The body starts 4 px below r's top, so the two binding ticks (from the top to top + 8) stick out
// above it. With r = (12, 12, 40, 40) the ticks sit at x = 22 and x = 42 and the header line at y
// = 26. An empty marca leaves the area under the header blank.
void calendario(QPainter &p, const QRectF &r, const QString &marca)
{
    p.setPen(trazo(3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(0, 4, 0, 0), 4, 4);
    p.drawLine(QPointF(r.left(), r.top() + 14), QPointF(r.right(), r.top() + 14));
    p.drawLine(QPointF(r.left() + 10, r.top()), QPointF(r.left() + 10, r.top() + 8));
    p.drawLine(QPointF(r.right() - 10, r.top()), QPointF(r.right() - 10, r.top() + 8));
    texto(p, QRectF(r.left(), r.top() + 14, r.width(), r.height() - 14), marca, Qt::white, 16);
}

void flecha(QPainter &p, const QRectF &r, bool derecha)
{
    p.setPen(trazo(5));
    const qreal y = r.center().y();
    // The shaft runs between points 6 px inside each side; x1 is the tip.
    const qreal x0 = derecha ? r.left() + 6 : r.right() - 6;
    const qreal x1 = derecha ? r.right() - 6 : r.left() + 6;
    // d points back from the tip: for r spanning x 12 to 52 pointing right, the shaft goes from 18
    // to 46 and the arms end at (34, y ± 12).
    const qreal d = derecha ? -12 : 12;
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    p.drawLine(QPointF(x1, y), QPointF(x1 + d, y - 12));
    p.drawLine(QPointF(x1, y), QPointF(x1 + d, y + 12));
}

// The relative output path paired with the function that draws it; nothing is drawn until the
// write loop calls crear.
struct Imagen
{
    const char *nombre;
    std::function<QImage()> crear;
};

} // namespace

int main(int argc, char **argv)
{
    // This must be set before QGuiApplication is built so the tool runs without a display; the
    // application object itself is needed before QFont and text drawing can be used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: bexilo_imagenes <carpeta destino>\n");
        return 2;
    }
    // The folder argument is decoded from the local 8-bit encoding.
    const QDir destino(QString::fromLocal8Bit(argv[1]));

    // Images are written in list order. QImage::save picks the format from each file's suffix, so
    // the emblem is drawn twice, once as PNG and once as JPEG. Names with a folder part are
    // written into subfolders.
    const QList<Imagen> imagenes = {
        {"logo.png", [] { return logoBexilo(64); }},
        {"logo.ico", [] { return logoBexilo(48); }},
        {"LogoBexiloIconoUpdate.png",
         [] {
             // A downward arrow onto a baseline.
             return icono([](QPainter &p, const QRectF &r) {
                 p.setPen(trazo(5));
                 p.drawLine(QPointF(r.center().x(), r.top()),
                            QPointF(r.center().x(), r.bottom() - 8));
                 p.drawLine(QPointF(r.center().x(), r.bottom() - 8),
                            QPointF(r.center().x() - 12, r.bottom() - 20));
                 p.drawLine(QPointF(r.center().x(), r.bottom() - 8),
                            QPointF(r.center().x() + 12, r.bottom() - 20));
                 p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.right(), r.bottom()));
             });
         }},
        {"Desarrollo/logoInicio.png", [] { return logoInicio(); }},
        {"Qt_logo_2016.svg.png", [] { return logoToolkit(); }},
        {"plantillas/emblema.png", [] { return emblemaPlantillas(); }},
        {"plantillas/emblema.jpeg", [] { return emblemaPlantillas(); }},
        {"Settings.png",
         [] {
             return icono([](QPainter &p, const QRectF &r) {
                 p.setPen(trazo(6));
                 const QPointF c = r.center();
                 for (int i = 0; i < 8; ++i) {
                     // Eight spokes at 45° steps, each from radius 12 to 19 around the centre,
                     // surround a ring of radius 11.
                     const qreal a = i * M_PI / 4;
                     p.drawLine(c + QPointF(qCos(a), qSin(a)) * 12,
                                c + QPointF(qCos(a), qSin(a)) * 19);
                 }
                 p.setPen(trazo(4));
                 p.setBrush(Qt::NoBrush);
                 p.drawEllipse(c, 11, 11);
             });
         }},
        {"calendar.png",
         [] { return icono([](QPainter &p, const QRectF &r) { calendario(p, r, QString()); }); }},
        {"calendario.png",
         [] {
             return icono(
                 [](QPainter &p, const QRectF &r) { calendario(p, r, QStringLiteral("31")); });
         }},
        {"calendarioWeek.png",
         [] {
             return icono(
                 [](QPainter &p, const QRectF &r) { calendario(p, r, QStringLiteral("7")); });
         }},
        {"logoCalendarioDia.png",
         [] {
             return icono(
                 [](QPainter &p, const QRectF &r) { calendario(p, r, QStringLiteral("1")); });
         }},
        {"datosInforme.png",
         [] {
             return icono([](QPainter &p, const QRectF &r) {
                 p.setPen(Qt::NoPen);
                 p.setBrush(Qt::white);
                 // Four bars, each a quarter of the width with 2 px trimmed from each side, stand
                 // on a common bottom. With r 40 px wide and high: bars 6 px wide and 16, 30, 22
                 // and 40 px tall.
                 const qreal w = r.width() / 4;
                 const qreal alturas[] = {0.4, 0.75, 0.55, 1.0};
                 for (int i = 0; i < 4; ++i)
                     p.drawRect(QRectF(r.left() + i * w + 2, r.bottom() - r.height() * alturas[i],
                                       w - 4, r.height() * alturas[i]));
             });
         }},
        {"Lupa_2.png",
         [] {
             return icono([](QPainter &p, const QRectF &r) {
                 p.setPen(trazo(5));
                 p.setBrush(Qt::NoBrush);
                 // The lens fills the top-left 65% of the box; the handle runs from the 58% point
                 // to the bottom-right corner.
                 p.drawEllipse(QRectF(r.left(), r.top(), r.width() * 0.65, r.height() * 0.65));
                 p.drawLine(QPointF(r.left() + r.width() * 0.58, r.top() + r.height() * 0.58),
                            r.bottomRight());
             });
         }},
        {"plus.png",
         [] {
             return icono([](QPainter &p, const QRectF &r) {
                 p.setPen(trazo(7));
                 p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
                 p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
             });
         }},
        {"datosServidor.png",
         [] {
             return icono([](QPainter &p, const QRectF &r) {
                 p.setPen(trazo(3));
                 p.setBrush(Qt::NoBrush);
                 // Three 12 px high ellipses, 12 px apart, make a stack of disks.
                 for (int i = 0; i < 3; ++i)
                     p.drawEllipse(QRectF(r.left(), r.top() + i * 12, r.width(), 12));
             });
         }},
        {"Sincronizar.png",
         [] {
             return icono([](QPainter &p, const QRectF &r) {
                 p.setPen(trazo(5));
                 p.setBrush(Qt::NoBrush);
                 // Angles are in sixteenths of a degree: two 150° arcs starting at 30° and 210°
                 // leave two 30° gaps opposite each other.
                 p.drawArc(r.adjusted(2, 2, -2, -2), 30 * 16, 150 * 16);
                 p.drawArc(r.adjusted(2, 2, -2, -2), 210 * 16, 150 * 16);
             });
         }},
        {"printer.png",
         [] {
             return icono([](QPainter &p, const QRectF &r) {
                 p.setPen(trazo(3));
                 p.setBrush(Qt::NoBrush);
                 // Paper on top, the body below it, and an output sheet whose top overlaps the
                 // body by 4 px.
                 p.drawRect(QRectF(r.left() + 8, r.top(), r.width() - 16, 12));
                 p.drawRoundedRect(QRectF(r.left(), r.top() + 12, r.width(), 16), 3, 3);
                 p.drawRect(QRectF(r.left() + 8, r.top() + 24, r.width() - 16, 14));
             });
         }},
        {"siguienteSemana.png",
         [] { return icono([](QPainter &p, const QRectF &r) { flecha(p, r, true); }); }},
        {"anteriorSemana.png",
         [] { return icono([](QPainter &p, const QRectF &r) { flecha(p, r, false); }); }},
        {"Salida.png",
         [] {
             return icono(
                 [](QPainter &p, const QRectF &r) {
                     p.setPen(trazo(4));
                     p.setBrush(Qt::NoBrush);
                     // A bracket open to the right: top edge, left side and bottom edge, each 14
                     // px deep.
                     p.drawLine(QPointF(r.left() + 14, r.top()), QPointF(r.left(), r.top()));
                     p.drawLine(QPointF(r.left(), r.top()), QPointF(r.left(), r.bottom()));
                     p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.left() + 14, r.bottom()));
                     // The arrow box is shifted 8 px right so the shaft starts clear of the
                     // bracket.
                     flecha(p, r.adjusted(8, 0, 0, 0), true);
                 },
                 QColor(0xa3, 0x1f, 0x34));
         }},
    };

    // A failed write does not stop the loop, so every image is still attempted; the exit code is 1
    // if any failed.
    int errores = 0;
    for (const Imagen &im : imagenes) {
        const QString ruta = destino.filePath(QString::fromLatin1(im.nombre));
        // Creates missing parent folders such as plantillas or Desarrollo before saving.
        QDir().mkpath(QFileInfo(ruta).absolutePath());
        if (!im.crear().save(ruta)) {
            std::fprintf(stderr, "no se pudo escribir %s\n", qPrintable(ruta));
            ++errores;
        }
    }
    return errores == 0 ? 0 : 1;
}
