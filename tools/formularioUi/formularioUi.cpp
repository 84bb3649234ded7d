// Writes a Qt Designer form (.ui) from a compact table of its widgets, one line
// per widget, so that a large form can be read and reviewed as a table.
//
//   bexilo_formularioUi <tabla.formulario> <salida.ui>
//       writes the form;
//   bexilo_formularioUi --comprobar <tabla.formulario> <formulario.ui>
//       fails (exit 1) when the committed form is not what the table gives.
//
// Table syntax. Blank lines and lines starting with '#' are ignored. Every
// other line is
//
//   <parent> <cell> <Class> <name> [key or key=value]...
//
// where a value may be a double-quoted text (\" and \\ escape). The root line
// has "-" as parent and cell. <parent> is an earlier line's name. <cell> places
// the widget in the parent's layout: "r,c" or "r,c,rows,columns" in a grid,
// "r:L", "r:F" or "r:S" (label, field, both columns) in a form layout, "*" in a
// box layout or directly in a tab widget (a page), scroll area or splitter.
// The class "Espaciador" is a layout spacer. Keys are listed in `propiedad`.

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <QTextStream>
#include <QXmlStreamWriter>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// One key token after the first four columns: either a bare key such as "negrita", or key=value
// with the value already stripped of quote markers.
struct Clave
{
    QString nombre;
    QString valor;
    // Set only when the token had an '=' before any quoted stretch.
    bool tieneValor = false;
};

// One table line, linked into the tree as it is read. linea is the physical line number, with
// blank and comment lines counted, and it is the number that error messages cite.
struct Nodo
{
    QString padre;
    QString celda;
    QString clase;
    QString nombre;
    // Keys in table order; the same key may appear more than once.
    QList<Clave> claves;
    int linea = 0;
    // Children in table order, which is also the order they are written into the form. They are
    // not owned: every node belongs to the vector that leerTabla fills.
    std::vector<Nodo *> hijos;
    // The parent node, null only for the root; esPagina reads it.
    Nodo *arriba = nullptr;

    // True when any key has this name, with or without a value.
    bool tiene(const QString &clave) const
    {
        for (const Clave &c : claves)
            if (c.nombre == clave)
                return true;
        return false;
    }
    // The value of the first key with this name. It is empty when the key is missing or bare, so
    // callers either check tiene first or accept an empty value.
    QString valor(const QString &clave) const
    {
        for (const Clave &c : claves)
            if (c.nombre == clave)
                return c.valor;
        return QString();
    }
    // Every value of the keys with this name, in table order, for keys that repeat such as item
    // and columna.
    QStringList valores(const QString &clave) const
    {
        QStringList lista;
        for (const Clave &c : claves)
            if (c.nombre == clave)
                lista << c.valor;
        return lista;
    }
};

// The message of the first failure. Both reading and writing set it, and main prints it only after
// generar returns false.
QString errorLectura;

// Returns false so a caller can fail and return in one statement; e.g. fallar(12, "x") leaves
// "línea 12: x".
bool fallar(int linea, const QString &texto)
{
    errorLectura = QStringLiteral("línea %1: %2").arg(linea).arg(texto);
    return false;
}

// Splits a line into tokens; a double-quoted stretch keeps its blanks.
bool partirLinea(const QString &linea, int numero, QStringList &tokens)
{
    // The token being built. enToken is kept apart from actual being empty so that a quoted empty
    // stretch still yields a token.
    QString actual;
    bool enToken = false;
    for (int i = 0; i < linea.size(); ++i) {
        const QChar c = linea.at(i);
        // A quote does not end the token: texto="a b"c gives one token, texto= followed by the
        // marker and then "a bc".
        if (c == QLatin1Char('"')) {
            enToken = true;
            actual += QChar(0x1); // marks a quoted stretch (even an empty one)
            // Steps past the opening quote. The inner loop stops with i on the closing quote, and
            // the outer ++i then passes it.
            ++i;
            for (; i < linea.size() && linea.at(i) != QLatin1Char('"'); ++i) {
                if (linea.at(i) == QLatin1Char('\\') && i + 1 < linea.size())
                    ++i;
                actual += linea.at(i);
            }
            // Reached when the line ends before a closing quote is found.
            if (i >= linea.size())
                return fallar(numero, QStringLiteral("comillas sin cerrar"));
        } else if (c.isSpace()) {
            // Blanks outside quotes end the current token; a run of blanks makes no empty tokens.
            if (enToken)
                tokens << actual;
            actual.clear();
            enToken = false;
        } else {
            enToken = true;
            actual += c;
        }
    }
    // The last token has no trailing blank to end it.
    if (enToken)
        tokens << actual;
    return true;
}

// Removes the quote markers once splitting is done. They are only needed to tell a key=value token
// from a quoted text that holds '='.
QString sinMarcas(QString texto)
{
    return texto.remove(QChar(0x1));
}

// The keys each class accepts; anything else is a fault of the table.
const QSet<QString> &clavesConocidas()
{
    // Membership is checked by name only and is the same for every class. Escritor decides per
    // class which keys become properties, and a key a class does not use is passed over.
    static const QSet<QString> conocidas = {
        QStringLiteral("texto"),
        QStringLiteral("item"),
        QStringLiteral("columna"),
        QStringLiteral("deshabilitado"),
        QStringLiteral("calendario"),
        QStringLiteral("fechaHora"),
        QStringLiteral("tooltip"),
        QStringLiteral("altoMaximo"),
        QStringLiteral("tabulador"),
        QStringLiteral("seleccion"),
        QStringLiteral("sinEdicion"),
        QStringLiteral("edicionTeclado"),
        QStringLiteral("sinOrdenar"),
        QStringLiteral("anchoColumna"),
        QStringLiteral("anchoMinimoColumna"),
        QStringLiteral("sinCabeceraVertical"),
        QStringLiteral("resaltarCabecera"),
        QStringLiteral("sinIndicadorOrden"),
        QStringLiteral("negrita"),
        QStringLiteral("normal"),
        QStringLiteral("puntos"),
        QStringLiteral("alinearDerecha"),
        QStringLiteral("icono"),
        QStringLiteral("porDefecto"),
        QStringLiteral("sinAutoDefecto"),
        QStringLiteral("indice"),
        QStringLiteral("orientacion"),
        QStringLiteral("ajustable"),
        QStringLiteral("sinMarco"),
        QStringLiteral("tamano"),
        QStringLiteral("modalVentana"),
        QStringLiteral("modalAplicacion"),
        QStringLiteral("foco"),
        QStringLiteral("layout"),
        QStringLiteral("margenes"),
        QStringLiteral("espaciadoH"),
        QStringLiteral("espaciadoV"),
        QStringLiteral("ancho"),
        QStringLiteral("alto"),
        QStringLiteral("politica"),
        QStringLiteral("contenidoMinimo"),
        QStringLiteral("anchoMinimo"),
        QStringLiteral("sinFoco"),
    };
    return conocidas;
}

// Reads the table into nodos, root first, and links each node to its parent. On failure
// errorLectura holds the reason, and nodos may hold the lines read so far.
bool leerTabla(const QString &ruta, std::vector<std::unique_ptr<Nodo>> &nodos)
{
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly | QIODevice::Text)) {
        errorLectura = QStringLiteral("no se puede abrir ") + ruta;
        return false;
    }
    QTextStream entrada(&fichero);
    // The table is decoded as UTF-8 whatever the system locale, so accented texts always come out
    // the same.
    entrada.setCodec("UTF-8");
    // Holds only the lines already read, so a parent must come before its children; this also
    // rules out cycles.
    QMap<QString, Nodo *> porNombre;
    int numero = 0;
    while (!entrada.atEnd()) {
        const QString linea = entrada.readLine();
        // Counted before the blank check so that messages cite the line in the file.
        ++numero;
        const QString limpia = linea.trimmed();
        if (limpia.isEmpty() || limpia.startsWith(QLatin1Char('#')))
            continue;
        QStringList tokens;
        // partirLinea gets the trimmed line, so leading indentation never yields an empty first
        // token.
        if (!partirLinea(limpia, numero, tokens))
            return false;
        if (tokens.size() < 4)
            return fallar(numero, QStringLiteral("faltan padre, celda, clase o nombre"));
        auto nodo = std::make_unique<Nodo>();
        nodo->padre = sinMarcas(tokens.at(0));
        nodo->celda = sinMarcas(tokens.at(1));
        nodo->clase = sinMarcas(tokens.at(2));
        nodo->nombre = sinMarcas(tokens.at(3));
        nodo->linea = numero;
        for (int i = 4; i < tokens.size(); ++i) {
            const QString token = tokens.at(i);
            Clave clave;
            const int igual = token.indexOf(QLatin1Char('='));
            // The '=' splits key from value only when no quoted stretch comes before it. In "a=b"
            // the marker comes first, so the whole token is a bare key, which then fails as
            // unknown.
            if (igual > 0 && !token.left(igual).contains(QChar(0x1))) {
                clave.nombre = token.left(igual);
                // Keeps everything after the first '=', so texto=a=b gives the value "a=b".
                clave.valor = sinMarcas(token.mid(igual + 1));
                clave.tieneValor = true;
            } else {
                clave.nombre = sinMarcas(token);
            }
            if (!clavesConocidas().contains(clave.nombre))
                return fallar(numero, QStringLiteral("clave desconocida: ") + clave.nombre);
            nodo->claves << clave;
        }
        // Names must be unique across the whole table, not only among siblings, because parents
        // and tab stops are found by name.
        if (porNombre.contains(nodo->nombre))
            return fallar(numero, QStringLiteral("nombre repetido: ") + nodo->nombre);
        // "-" marks the root; its celda is not checked.
        if (nodo->padre != QLatin1String("-")) {
            Nodo *padre = porNombre.value(nodo->padre);
            if (!padre)
                return fallar(numero, QStringLiteral("padre desconocido: ") + nodo->padre);
            nodo->arriba = padre;
            // The raw pointer stays valid after the move into nodos below, because moving a
            // unique_ptr leaves the Nodo where it is.
            padre->hijos.push_back(nodo.get());
        } else if (!nodos.empty()) {
            return fallar(numero, QStringLiteral("solo la primera línea es la raíz"));
        }
        porNombre.insert(nodo->nombre, nodo.get());
        nodos.push_back(std::move(nodo));
    }
    // Reached when the file holds only blank or comment lines.
    if (nodos.empty()) {
        errorLectura = QStringLiteral("tabla vacía");
        return false;
    }
    return true;
}

// Turns the node tree into .ui XML inside the caller's byte array. Each method returns false after
// fallar when a value is malformed, and the output is then left half written.
class Escritor
{
public:
    explicit Escritor(QByteArray *destino)
        : xml(destino)
    {
        // The indentation is part of the bytes that --comprobar compares. Changing it, or the
        // order of any emitted element, makes every committed form differ until it is regenerated.
        xml.setAutoFormatting(true);
        xml.setAutoFormattingIndent(1);
    }

    bool escribir(const std::vector<std::unique_ptr<Nodo>> &nodos)
    {
        // Safe to call front() here: leerTabla never succeeds with an empty vector, and it puts
        // the root first.
        const Nodo *raiz = nodos.front().get();
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("ui"));
        xml.writeAttribute(QStringLiteral("version"), QStringLiteral("4.0"));
        // The form's class is the root widget's name.
        xml.writeTextElement(QStringLiteral("class"), raiz->nombre);
        if (!widget(raiz))
            return false;
        // Tab stops come after the whole widget tree, since they may name widgets at any depth.
        if (!tabstops(nodos))
            return false;
        xml.writeEmptyElement(QStringLiteral("resources"));
        xml.writeEmptyElement(QStringLiteral("connections"));
        xml.writeEndElement();
        xml.writeEndDocument();
        return true;
    }

private:
    QXmlStreamWriter xml;

    // Writes <property name=...><tipo>valor</tipo></property>, or <attribute> instead when
    // atributo is set; stdset false adds stdset="0".
    void propiedad(const QString &nombre, const QString &tipo, const QString &valor,
                   bool atributo = false, bool stdset = true)
    {
        xml.writeStartElement(atributo ? QStringLiteral("attribute") : QStringLiteral("property"));
        xml.writeAttribute(QStringLiteral("name"), nombre);
        if (!stdset)
            xml.writeAttribute(QStringLiteral("stdset"), QStringLiteral("0"));
        xml.writeTextElement(tipo, valor);
        xml.writeEndElement();
    }

    void texto(const QString &nombre, const QString &valor, bool atributo = false)
    {
        propiedad(nombre, QStringLiteral("string"), valor, atributo);
    }

    // Writes a size property with width and height children; the spacer passes stdset false for
    // its sizeHint.
    void tamano(const QString &nombre, int ancho, int alto, bool stdset = true)
    {
        xml.writeStartElement(QStringLiteral("property"));
        xml.writeAttribute(QStringLiteral("name"), nombre);
        if (!stdset)
            xml.writeAttribute(QStringLiteral("stdset"), QStringLiteral("0"));
        xml.writeStartElement(QStringLiteral("size"));
        xml.writeTextElement(QStringLiteral("width"), QString::number(ancho));
        xml.writeTextElement(QStringLiteral("height"), QString::number(alto));
        xml.writeEndElement();
        xml.writeEndElement();
    }

    // The icon path is written twice: in normaloff and as the iconset's own text.
    void icono(const QString &nombre, const QString &ruta)
    {
        xml.writeStartElement(QStringLiteral("property"));
        xml.writeAttribute(QStringLiteral("name"), nombre);
        xml.writeStartElement(QStringLiteral("iconset"));
        xml.writeTextElement(QStringLiteral("normaloff"), ruta);
        xml.writeCharacters(ruta);
        xml.writeEndElement();
        xml.writeEndElement();
    }

    // Writes a font only when one of the three font keys is present; negrita wins when both it and
    // normal are given.
    void fuente(const Nodo *n)
    {
        if (!n->tiene(QStringLiteral("negrita")) && !n->tiene(QStringLiteral("normal"))
            && !n->tiene(QStringLiteral("puntos")))
            return;
        xml.writeStartElement(QStringLiteral("property"));
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("font"));
        xml.writeStartElement(QStringLiteral("font"));
        // The puntos value goes out unchecked.
        if (n->tiene(QStringLiteral("puntos")))
            xml.writeTextElement(QStringLiteral("pointsize"), n->valor(QStringLiteral("puntos")));
        if (n->tiene(QStringLiteral("negrita"))) {
            xml.writeTextElement(QStringLiteral("weight"), QStringLiteral("75"));
            xml.writeTextElement(QStringLiteral("bold"), QStringLiteral("true"));
        } else if (n->tiene(QStringLiteral("normal"))) {
            xml.writeTextElement(QStringLiteral("weight"), QStringLiteral("50"));
            xml.writeTextElement(QStringLiteral("bold"), QStringLiteral("false"));
        }
        xml.writeEndElement();
        xml.writeEndElement();
    }

    bool fechaHora(const Nodo *n)
    {
        // Only the exact form aaaa-mm-ddThh:mm passes; seconds are always written as 0.
        static const QRegularExpression forma(
            QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2})$"));
        const auto m = forma.match(n->valor(QStringLiteral("fechaHora")));
        if (!m.hasMatch())
            return fallar(n->linea, QStringLiteral("fechaHora se escribe aaaa-mm-ddThh:mm"));
        xml.writeStartElement(QStringLiteral("property"));
        xml.writeAttribute(QStringLiteral("name"), QStringLiteral("dateTime"));
        xml.writeStartElement(QStringLiteral("datetime"));
        // toInt drops leading zeros, so "09" is written as 9.
        xml.writeTextElement(QStringLiteral("hour"), QString::number(m.captured(4).toInt()));
        xml.writeTextElement(QStringLiteral("minute"), QString::number(m.captured(5).toInt()));
        xml.writeTextElement(QStringLiteral("second"), QStringLiteral("0"));
        xml.writeTextElement(QStringLiteral("year"), QString::number(m.captured(1).toInt()));
        xml.writeTextElement(QStringLiteral("month"), QString::number(m.captured(2).toInt()));
        xml.writeTextElement(QStringLiteral("day"), QString::number(m.captured(3).toInt()));
        xml.writeEndElement();
        xml.writeEndElement();
        return true;
    }

    // A direct child of a tab widget is a page. Its texto becomes the page's title attribute
    // instead of a text property.
    static bool esPagina(const Nodo *n)
    {
        return n->arriba && n->arriba->clase == QLatin1String("QTabWidget");
    }

    // Writes the properties of n in a fixed order that ignores the order of keys in the table;
    // returns false when a value is malformed.
    bool propiedades(const Nodo *n)
    {
        const QString &clase = n->clase;
        // A dialog takes only its modality, size, title and icon, and the branch returns before
        // any other key is looked at.
        if (clase == QLatin1String("QDialog")) {
            if (n->tiene(QStringLiteral("modalVentana"))) {
                propiedad(QStringLiteral("windowModality"), QStringLiteral("enum"),
                          QStringLiteral("Qt::WindowModal"));
            }
            // A dialog opened without a parent blocks nothing when only
            // window-modal: this one blocks every other window while it runs.
            if (n->tiene(QStringLiteral("modalAplicacion"))) {
                propiedad(QStringLiteral("windowModality"), QStringLiteral("enum"),
                          QStringLiteral("Qt::ApplicationModal"));
            }
            // tamano is required for a dialog: when it is missing, the split yields one empty part
            // and fails. E.g. tamano=640x480 gives width 640 and height 480, copied as text
            // without checking that they are numbers.
            const QStringList medidas = n->valor(QStringLiteral("tamano")).split(QLatin1Char('x'));
            if (medidas.size() != 2)
                return fallar(n->linea, QStringLiteral("tamano se escribe ANCHOxALTO"));
            xml.writeStartElement(QStringLiteral("property"));
            xml.writeAttribute(QStringLiteral("name"), QStringLiteral("geometry"));
            xml.writeStartElement(QStringLiteral("rect"));
            xml.writeTextElement(QStringLiteral("x"), QStringLiteral("0"));
            xml.writeTextElement(QStringLiteral("y"), QStringLiteral("0"));
            xml.writeTextElement(QStringLiteral("width"), medidas.at(0));
            xml.writeTextElement(QStringLiteral("height"), medidas.at(1));
            xml.writeEndElement();
            xml.writeEndElement();
            // The title is written even when texto is absent; it is then empty.
            texto(QStringLiteral("windowTitle"), n->valor(QStringLiteral("texto")));
            if (n->tiene(QStringLiteral("icono")))
                icono(QStringLiteral("windowIcon"), n->valor(QStringLiteral("icono")));
            return true;
        }
        // From here on, each key is written for any class that carries it.
        if (n->tiene(QStringLiteral("deshabilitado")))
            propiedad(QStringLiteral("enabled"), QStringLiteral("bool"), QStringLiteral("false"));
        fuente(n);
        // Only the width is set; the minimum height stays 0.
        if (n->tiene(QStringLiteral("anchoMinimo")))
            tamano(QStringLiteral("minimumSize"), n->valor(QStringLiteral("anchoMinimo")).toInt(),
                   0);
        // 16777215 is the largest widget size Qt allows, so only the height is limited.
        if (n->tiene(QStringLiteral("altoMaximo")))
            tamano(QStringLiteral("maximumSize"), 16777215,
                   n->valor(QStringLiteral("altoMaximo")).toInt());
        if (n->tiene(QStringLiteral("tooltip")))
            texto(QStringLiteral("toolTip"), n->valor(QStringLiteral("tooltip")));
        if (n->tiene(QStringLiteral("ajustable")))
            propiedad(QStringLiteral("widgetResizable"), QStringLiteral("bool"),
                      QStringLiteral("true"));
        if (n->tiene(QStringLiteral("sinFoco")))
            propiedad(QStringLiteral("focusPolicy"), QStringLiteral("enum"),
                      QStringLiteral("Qt::NoFocus"));
        if (n->tiene(QStringLiteral("sinMarco")))
            propiedad(QStringLiteral("frameShape"), QStringLiteral("enum"),
                      QStringLiteral("QFrame::NoFrame"));
        // Any value other than "vertical" gives horizontal.
        if (n->tiene(QStringLiteral("orientacion")))
            propiedad(QStringLiteral("orientation"), QStringLiteral("enum"),
                      n->valor(QStringLiteral("orientacion")) == QLatin1String("vertical")
                          ? QStringLiteral("Qt::Vertical")
                          : QStringLiteral("Qt::Horizontal"));
        if (n->tiene(QStringLiteral("texto")) && !esPagina(n)) {
            // A group box shows texto as its title; every other widget shows it as text.
            const bool titulo = clase == QLatin1String("QGroupBox");
            texto(titulo ? QStringLiteral("title") : QStringLiteral("text"),
                  n->valor(QStringLiteral("texto")));
        }
        if (n->tiene(QStringLiteral("alinearDerecha")))
            propiedad(QStringLiteral("alignment"), QStringLiteral("set"),
                      QStringLiteral("Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter"));
        if (n->tiene(QStringLiteral("icono")))
            icono(QStringLiteral("icon"), n->valor(QStringLiteral("icono")));
        if (n->tiene(QStringLiteral("sinAutoDefecto")))
            propiedad(QStringLiteral("autoDefault"), QStringLiteral("bool"),
                      QStringLiteral("false"));
        if (n->tiene(QStringLiteral("porDefecto")))
            propiedad(QStringLiteral("default"), QStringLiteral("bool"), QStringLiteral("true"));
        // A fixed fraction is appended so the value reads as a double, e.g. tabulador=40 is
        // written as 40.000000000000000.
        if (n->tiene(QStringLiteral("tabulador")))
            propiedad(QStringLiteral("tabStopDistance"), QStringLiteral("double"),
                      n->valor(QStringLiteral("tabulador")) + QStringLiteral(".000000000000000"));
        if (n->tiene(QStringLiteral("calendario")))
            propiedad(QStringLiteral("calendarPopup"), QStringLiteral("bool"),
                      QStringLiteral("true"));
        // Dates show and take four-digit years whatever the locale's short
        // format (Spanish d/M/yy keeps the century of the date already shown
        // when a two-digit year is typed).
        if (clase == QLatin1String("QDateEdit"))
            propiedad(QStringLiteral("displayFormat"), QStringLiteral("string"),
                      QStringLiteral("dd/MM/yyyy"));
        else if (clase == QLatin1String("QDateTimeEdit"))
            propiedad(QStringLiteral("displayFormat"), QStringLiteral("string"),
                      QStringLiteral("dd/MM/yyyy HH:mm"));
        // fechaHora records its own failure through fallar.
        if (n->tiene(QStringLiteral("fechaHora")) && !fechaHora(n))
            return false;
        // contenidoMinimo both makes the combo box size follow its minimum contents length and
        // sets that length, e.g. contenidoMinimo=12.
        if (n->tiene(QStringLiteral("contenidoMinimo"))) {
            propiedad(QStringLiteral("sizeAdjustPolicy"), QStringLiteral("enum"),
                      QStringLiteral("QComboBox::AdjustToMinimumContentsLengthWithIcon"));
            propiedad(QStringLiteral("minimumContentsLength"), QStringLiteral("number"),
                      n->valor(QStringLiteral("contenidoMinimo")));
        }
        if (n->tiene(QStringLiteral("indice")))
            propiedad(QStringLiteral("currentIndex"), QStringLiteral("number"),
                      n->valor(QStringLiteral("indice")));
        if (n->tiene(QStringLiteral("sinEdicion")))
            propiedad(QStringLiteral("editTriggers"), QStringLiteral("set"),
                      QStringLiteral("QAbstractItemView::NoEditTriggers"));
        if (n->tiene(QStringLiteral("edicionTeclado")))
            propiedad(QStringLiteral("editTriggers"), QStringLiteral("set"),
                      QStringLiteral(
                          "QAbstractItemView::AnyKeyPressed|QAbstractItemView::EditKeyPressed"));
        // "fila" selects one whole row at a time. "filas" leaves the selection mode as it is and
        // only selects whole rows. Any other value fails.
        if (n->tiene(QStringLiteral("seleccion"))) {
            const QString seleccion = n->valor(QStringLiteral("seleccion"));
            if (seleccion == QLatin1String("fila"))
                propiedad(QStringLiteral("selectionMode"), QStringLiteral("enum"),
                          QStringLiteral("QAbstractItemView::SingleSelection"));
            else if (seleccion != QLatin1String("filas"))
                return fallar(n->linea, QStringLiteral("seleccion es fila o filas"));
            propiedad(QStringLiteral("selectionBehavior"), QStringLiteral("enum"),
                      QStringLiteral("QAbstractItemView::SelectRows"));
        }
        if (n->tiene(QStringLiteral("sinOrdenar")))
            propiedad(QStringLiteral("sortingEnabled"), QStringLiteral("bool"),
                      QStringLiteral("false"));
        // Table and tree headers are set through attributes whose names start with the header's
        // prefix.
        if (clase == QLatin1String("QTableWidget") || clase == QLatin1String("QTreeWidget")) {
            const QString prefijo = clase == QLatin1String("QTableWidget")
                ? QStringLiteral("horizontalHeader")
                : QStringLiteral("header");
            if (n->tiene(QStringLiteral("resaltarCabecera")))
                propiedad(prefijo + QStringLiteral("HighlightSections"), QStringLiteral("bool"),
                          QStringLiteral("true"), true);
            if (n->tiene(QStringLiteral("anchoMinimoColumna")))
                propiedad(prefijo + QStringLiteral("MinimumSectionSize"), QStringLiteral("number"),
                          n->valor(QStringLiteral("anchoMinimoColumna")), true);
            if (n->tiene(QStringLiteral("anchoColumna")))
                propiedad(prefijo + QStringLiteral("DefaultSectionSize"), QStringLiteral("number"),
                          n->valor(QStringLiteral("anchoColumna")), true);
            // The header's setter is not named after this property: uic must
            // set it by name.
            if (n->tiene(QStringLiteral("sinIndicadorOrden")))
                propiedad(prefijo + QStringLiteral("ShowSortIndicator"), QStringLiteral("bool"),
                          QStringLiteral("false"), true, false);
            if (n->tiene(QStringLiteral("sinCabeceraVertical")))
                propiedad(QStringLiteral("verticalHeaderVisible"), QStringLiteral("bool"),
                          QStringLiteral("false"), true);
        }
        // Pages get their title last, as an attribute.
        if (esPagina(n))
            texto(QStringLiteral("title"), n->valor(QStringLiteral("texto")), true);
        return true;
    }

    // Column headers first, then items, each kind in table order.
    void listas(const Nodo *n)
    {
        for (const QString &columna : n->valores(QStringLiteral("columna"))) {
            xml.writeStartElement(QStringLiteral("column"));
            texto(QStringLiteral("text"), columna);
            xml.writeEndElement();
        }
        for (const QString &item : n->valores(QStringLiteral("item"))) {
            xml.writeStartElement(QStringLiteral("item"));
            texto(QStringLiteral("text"), item);
            xml.writeEndElement();
        }
    }

    // Writes a layout spacer whose size hint defaults to 40x20 when horizontal and 20x40 when
    // vertical; ancho and alto each override one side. Other keys on a spacer are not written.
    bool espaciador(const Nodo *n)
    {
        xml.writeStartElement(QStringLiteral("spacer"));
        xml.writeAttribute(QStringLiteral("name"), n->nombre);
        const bool vertical = n->valor(QStringLiteral("orientacion")) == QLatin1String("vertical");
        propiedad(QStringLiteral("orientation"), QStringLiteral("enum"),
                  vertical ? QStringLiteral("Qt::Vertical") : QStringLiteral("Qt::Horizontal"));
        // E.g. politica=Fixed gives QSizePolicy::Fixed; the name is not checked.
        if (n->tiene(QStringLiteral("politica")))
            propiedad(QStringLiteral("sizeType"), QStringLiteral("enum"),
                      QStringLiteral("QSizePolicy::") + n->valor(QStringLiteral("politica")));
        const int ancho = n->tiene(QStringLiteral("ancho"))
            ? n->valor(QStringLiteral("ancho")).toInt()
            : (vertical ? 20 : 40);
        const int alto = n->tiene(QStringLiteral("alto")) ? n->valor(QStringLiteral("alto")).toInt()
                                                          : (vertical ? 40 : 20);
        tamano(QStringLiteral("sizeHint"), ancho, alto, false);
        xml.writeEndElement();
        return true;
    }

    // Children only reach this point, so a spacer is recognised only below the root.
    bool elemento(const Nodo *n)
    {
        if (n->clase == QLatin1String("Espaciador"))
            return espaciador(n);
        return widget(n);
    }

    // Writes the layout that layout=Clase:nombre names, e.g. layout=QGridLayout:rejilla, and
    // places each child by its celda. Which cell syntax applies depends only on the layout class.
    bool disposicion(const Nodo *n)
    {
        const QStringList partes = n->valor(QStringLiteral("layout")).split(QLatin1Char(':'));
        if (partes.size() != 2)
            return fallar(n->linea, QStringLiteral("layout se escribe Clase:nombre"));
        const QString clase = partes.at(0);
        xml.writeStartElement(QStringLiteral("layout"));
        xml.writeAttribute(QStringLiteral("class"), clase);
        xml.writeAttribute(QStringLiteral("name"), partes.at(1));
        // One margin value applies to all four sides.
        if (n->tiene(QStringLiteral("margenes"))) {
            const QString m = n->valor(QStringLiteral("margenes"));
            for (const char *lado : {"leftMargin", "topMargin", "rightMargin", "bottomMargin"})
                propiedad(QLatin1String(lado), QStringLiteral("number"), m);
        }
        if (n->tiene(QStringLiteral("espaciadoH")))
            propiedad(QStringLiteral("horizontalSpacing"), QStringLiteral("number"),
                      n->valor(QStringLiteral("espaciadoH")));
        if (n->tiene(QStringLiteral("espaciadoV")))
            propiedad(QStringLiteral("verticalSpacing"), QStringLiteral("number"),
                      n->valor(QStringLiteral("espaciadoV")));
        const bool rejilla = clase == QLatin1String("QGridLayout");
        const bool formulario = clase == QLatin1String("QFormLayout");
        // Every child of n goes into this layout, each wrapped in its own item element.
        for (const Nodo *hijo : n->hijos) {
            xml.writeStartElement(QStringLiteral("item"));
            if (rejilla) {
                // E.g. "2,0,1,3" gives row 2, column 0 and colspan 3; a span of 1 is left out. The
                // numbers are not checked.
                const QStringList c = hijo->celda.split(QLatin1Char(','));
                if (c.size() != 2 && c.size() != 4)
                    return fallar(hijo->linea,
                                  QStringLiteral("celda de rejilla: fila,columna"
                                                 "[,filas,columnas]"));
                xml.writeAttribute(QStringLiteral("row"), c.at(0));
                xml.writeAttribute(QStringLiteral("column"), c.at(1));
                if (c.size() == 4) {
                    if (c.at(2) != QLatin1String("1"))
                        xml.writeAttribute(QStringLiteral("rowspan"), c.at(2));
                    if (c.at(3) != QLatin1String("1"))
                        xml.writeAttribute(QStringLiteral("colspan"), c.at(3));
                }
            } else if (formulario) {
                // "3:F" gives row 3, column 1, and "3:S" gives row 3, column 0 spanning both
                // columns. Any letter other than F or S is placed like L, in column 0.
                const QStringList c = hijo->celda.split(QLatin1Char(':'));
                if (c.size() != 2)
                    return fallar(hijo->linea, QStringLiteral("celda de formulario: fila:L|F|S"));
                xml.writeAttribute(QStringLiteral("row"), c.at(0));
                if (c.at(1) == QLatin1String("F")) {
                    xml.writeAttribute(QStringLiteral("column"), QStringLiteral("1"));
                } else {
                    xml.writeAttribute(QStringLiteral("column"), QStringLiteral("0"));
                    if (c.at(1) == QLatin1String("S"))
                        xml.writeAttribute(QStringLiteral("colspan"), QStringLiteral("2"));
                }
            } else if (hijo->celda != QLatin1String("*")) {
                return fallar(hijo->linea, QStringLiteral("en una caja la celda es *"));
            }
            if (!elemento(hijo))
                return false;
            xml.writeEndElement();
        }
        xml.writeEndElement();
        return true;
    }

    // Writes n and, recursively, its subtree: properties, then column and item lists, then either
    // one layout holding all children or the children directly, as tab pages, scroll area contents
    // or splitter panes do.
    bool widget(const Nodo *n)
    {
        xml.writeStartElement(QStringLiteral("widget"));
        xml.writeAttribute(QStringLiteral("class"), n->clase);
        xml.writeAttribute(QStringLiteral("name"), n->nombre);
        if (!propiedades(n))
            return false;
        listas(n);
        if (n->tiene(QStringLiteral("layout"))) {
            if (!disposicion(n))
                return false;
        } else {
            for (const Nodo *hijo : n->hijos) {
                // Without a layout there is nothing to place a child in by cell, so anything but
                // "*" is refused.
                if (hijo->celda != QLatin1String("*"))
                    return fallar(hijo->linea,
                                  QStringLiteral("sin layout en el padre la celda es *"));
                if (!elemento(hijo))
                    return false;
            }
        }
        xml.writeEndElement();
        return true;
    }

    // Collects foco=N over all nodes and writes the names by ascending N. Gaps are allowed, e.g.
    // foco=10 and foco=2 put the widget with 2 first. Non-numbers and repeated numbers fail, and
    // when no node has foco no tabstops element is written.
    bool tabstops(const std::vector<std::unique_ptr<Nodo>> &nodos)
    {
        QMap<int, QString> orden;
        for (const auto &n : nodos) {
            if (!n->tiene(QStringLiteral("foco")))
                continue;
            bool ok = false;
            const int posicion = n->valor(QStringLiteral("foco")).toInt(&ok);
            if (!ok)
                return fallar(n->linea, QStringLiteral("foco es un número"));
            if (orden.contains(posicion))
                return fallar(n->linea, QStringLiteral("foco repetido: %1").arg(posicion));
            orden.insert(posicion, n->nombre);
        }
        if (orden.isEmpty())
            return true;
        xml.writeStartElement(QStringLiteral("tabstops"));
        for (const QString &nombre : orden)
            xml.writeTextElement(QStringLiteral("tabstop"), nombre);
        xml.writeEndElement();
        return true;
    }
};

// Reads the table, then writes the form into salida; false when either step fails, with the reason
// in errorLectura.
bool generar(const QString &tabla, QByteArray &salida)
{
    std::vector<std::unique_ptr<Nodo>> nodos;
    if (!leerTabla(tabla, nodos))
        return false;
    Escritor escritor(&salida);
    return escritor.escribir(nodos);
}

// Exit code 2 marks a wrong command line, kept apart from the 1 of a failed table or file.
int uso()
{
    std::fprintf(stderr,
                 "uso: bexilo_formularioUi [--comprobar] <tabla.formulario> <formulario.ui>\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication aplicacion(argc, argv);
    QStringList argumentos = aplicacion.arguments().mid(1);
    // --comprobar counts only as the first argument.
    const bool comprobar
        = !argumentos.isEmpty() && argumentos.first() == QLatin1String("--comprobar");
    if (comprobar)
        argumentos.removeFirst();
    if (argumentos.size() != 2)
        return uso();
    const QString tabla = argumentos.at(0);
    const QString ui = argumentos.at(1);

    QByteArray generado;
    // The form is generated in both modes, so a broken table fails --comprobar too.
    if (!generar(tabla, generado)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(tabla), qPrintable(errorLectura));
        return 1;
    }
    if (comprobar) {
        QFile fichero(ui);
        // A byte-for-byte comparison; a .ui that cannot be opened counts as differing.
        if (!fichero.open(QIODevice::ReadOnly) || fichero.readAll() != generado) {
            std::fprintf(stderr,
                         "%s no es el formulario que da su tabla %s.\n"
                         "Tras cambiar la tabla, regenérelo con: cmake --build <build> --target "
                         "formularios\n",
                         qPrintable(ui), qPrintable(tabla));
            return 1;
        }
        return 0;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the previous form untouched.
    QSaveFile fichero(ui);
    if (!fichero.open(QIODevice::WriteOnly) || fichero.write(generado) != generado.size()
        || !fichero.commit()) {
        std::fprintf(stderr, "no se puede escribir %s\n", qPrintable(ui));
        return 1;
    }
    return 0;
}
