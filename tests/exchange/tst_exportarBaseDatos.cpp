// The export workbook filled from case files seeded through the real store and
// read back with a full read, as openpyxl reads the saved file: the sheets and
// their headers, the rows of each sheet, the women's conditional blocks, dates,
// codes outside their enumeration, events, texts that look like formulas, a
// text too long for a cell, and the log lines of a run.

#include <QtTest>

#include <QTemporaryDir>

#include "core/objetoAuxiliar.h"
#include "apoyoExportacion.h"
#include "entornoPruebas.h"
#include "exchange/exportarBaseDatos.h"
#include "exchange/reglas/hojasExportacion.h"
#include "exchange/reglas/resultadoExportacion.h"
#include "registrosPrueba.h"
#include "settings.h"

using namespace pruebas;
using OA = objetoAuxiliar;

namespace {

const QString plantilla = QStringLiteral(":/datos/ImportarExportar/ExcelExportacionDatos.xlsx");
// The ids ascend, and the women's sheet must show them in this order in A2 to A4.
const quint64 id1 = 1700000000001ULL;
const quint64 id2 = 1700000000002ULL;
const quint64 id3 = 1700000000003ULL;
const QString largo(40000, QLatin1Char('x'));

// The headers of every sheet, as the workbook has always had them.
const QList<QPair<QString, QStringList>> cabecerasEsperadas{
    {"Mujeres",
     {"Id",
      "Nombre",
      "Apellido 1",
      "Apellido 2",
      "FechaNacimiento",
      "Sexo",
      "Fecha Primera Atencion",
      "Año Atencion",
      "Numero Expediente Municipal",
      "Rango Edad",
      "DNI",
      "Situacion Legal",
      "Estado Civil",
      "Estado Civil Otro",
      "Telefono Casa",
      "Telefono Trabajo",
      "Telefono Movil",
      "Direccion",
      "Codigo Postal",
      "Municipio",
      "Provincia",
      "Situacion Laboral",
      "Observaciones",
      "Email",
      "Tipo Expediente",
      "Procedencia Victima",
      "Procedecia Victima Otro",
      "Pais Origen",
      "Doble Nacionalidad",
      "Zona Geografica",
      "Discapacidad Fisica",
      "Discapacidad Psiquica",
      "Discapacidad Sensorial",
      "Discapacidad Psiquica Enfermedad",
      "Discapacidad Descripcion",
      "Nivel Estudios",
      "Motivos Sociales",
      "Ingresos",
      "Nombre Psiquiatra",
      "Salud Mental",
      "Problemática Necesidades",
      "Otros Necesidades",
      "Centro Salud",
      "Centro Salud Otro",
      "Parentesco",
      "Motivo Consulta Especializada",
      "Servicios Sociales",
      "Nombre Servicios Sociales",
      "Estado Vivienda",
      "Estado Vivienda Otro",
      "Situacion Convivencia",
      "Numero Hijos Mayores",
      "Numero Hijos Menores",
      "Numero Familia Dependiente",
      "Animales de Compañía",
      "Activacion de VioPET",
      "Fecha de Activacion VioPet",
      "Regimen de Visitas Paternas",
      "Baja",
      "Fecha Baja",
      "Fecha Baja Expediente",
      "Profesional Baja",
      "Motivo Baja",
      "Motivo Baja Otro",
      "Numero AtenPro",
      "Fecha Alta Atenpro",
      "Fecha Baja Atenpro",
      "Fecha Vencimiento Atenpro",
      "Tipo Gestion Atenpro"}},
    {"Agresores",
     {"ID Mujer",
      "Nombre",
      "Apellido 1",
      "Apellido 2",
      "Fecha Nacimiento",
      "Rango Edad",
      "DNI",
      "Telefono Casa",
      "Telefono Trabajo",
      "Telefono Movil",
      "Nacionalidad",
      "Pais Origen",
      "Situacion Laboral",
      "Nivel Estudios",
      "Relacion Agresor",
      "Situacion Legal",
      "Relacion Agresor Otro",
      "Convivencia Victima",
      "Tiempo Relacion",
      "Observaciones"}},
    {"Ayudas",
     {"ID Mujer", "Tipo Ayuda", "Tipo Ayuda Otra", "Cuantia", "Estado Ayuda", "Fecha Decreto",
      "Fecha Vencimiento"}},
    {"Centro Emergencia", {"ID Mujer", "Fecha Solicitud", "Comentario", "Estado Solicitud"}},
    {"Citas",
     {"Id Mujer", "Fecha Creacion", "Fecha Cita", "Profesional", "Tipo Cita", "Tipo Cita Otra",
      "Tipo Cita Grupal", "Acude", "Seguimiento", "Modalidad Cita", "Lista Espera",
      "Comentario Emergancia", "Emergencia VG", "Valoracion Riesgo", "Cita Conjunta",
      "Observaciones"}},
    {"Dependientes",
     {"ID Mujer", "Parentesco", "Nombre", "Apellido 1", "Apellido 2", "Fecha Nacimiento",
      "Ocupacion", "Centro Escolar", "Discapacidad Fisica", "Discapacidad Psiquica",
      "Discapacidad Sensorial", "Discapacidad Psiquica Enfermedad", "Discapacidad Descripcion",
      "Cuestionario Sintomas", "Custodia", "Custodia Comentario"}},
    {"Derivaciones", {"ID Mujer", "Fecha Derivacion", "Destino", "Destino Otro", "Profesional"}},
    {"Eventos Calendario", {"Fecha", "Profesional", "Comentarios", "Hora Inicio", "Hora Fin"}},
    {"Ficheros", {"ID Mujer", "Fecha Subida", "Path Fichero", "Profesional", "Comentarios"}},
    {"Incidencia Atenpro", {"ID Mujer", "Fecha Incidencia", "Comentario Incidencia"}},
    {"Ordenes Judiciales",
     {"ID Mujer", "Orden Proteccion", "Tipo Orden", "Comentarios Orden", "Juzgado",
      "Momento Juridico", "Momento Juridico Otro", "Victima Imputada", "Victima Imputada Otro",
      "Tipo Abogado", "Nombre Abogado", "Telefono Abogado", "Inicio Orden", "Fin Orden",
      "Denuncia"}},
    {"Violencias", {"ID Mujer", "Violencia Sufrida", "Violencia Sufrida Otro"}},
};

// Each child record carries its woman's id in id; that id fills the "ID Mujer" column of its
// sheet.
OA::datosAgresor agresor(quint64 id, const QString &nombre)
{
    OA::datosAgresor a;
    a.estadoEnBaseDatos = 1;
    a.id = id;
    a.nombre = nombre;
    return a;
}

// Three women in ascending id order: the first closed with an ATENPRO service
// and two aggressors, the second open with an earlier closure date and ATENPRO
// dates without a number, the third with one aggressor.
QList<OA::datosMujer> mujeres()
{
    // The texts given to apellido2, observaciones, telefonoCasa and email start with characters a
    // spreadsheet could read as a formula or a link; textosQueParecenFormulas checks that they
    // stay plain text in D2, W2, O2 and X2.
    OA::datosMujer a = mujer(id1, QStringLiteral("Ana"), QStringLiteral("Peña"), 1);
    a.apellido2 = QStringLiteral("@x");
    a.fechaNacimiento = QDate(1980, 3, 5);
    a.annoAtencion = 2024;
    a.observaciones = QStringLiteral("=1+1");
    a.telefonoCasa = QStringLiteral("+34 600");
    a.email = QStringLiteral("http://ejemplo.org");
    a.motivosSociales = largo;
    a.rangoEdad = 200; // no key
    a.vivienda.activacionVIOPET = 1;
    a.baja.baja = true;
    a.baja.fechaBaja = QDate(2024, 9, 30);
    a.baja.motivoBaja = 0;
    a.baja.profesionalBaja = 77; // not in the list
    // With a number set, the ATENPRO block is written: tipoGestion is left unset here and appears
    // as "Gestion_Desconocido" in BQ2.
    a.atenpro.numero = QStringLiteral("AT-1");
    a.atenpro.fechaAlta = QDate(2024, 2, 1);
    a.agresores << agresor(id1, QStringLiteral("Primero"))
                << agresor(id1, QStringLiteral("Segundo"));
    a.agresores[0].tiempoRelacion = -1;
    a.agresores[1].relacionAgresor = 2;
    OA::datosViolencia v;
    v.estadoEnBaseDatos = 1;
    v.id = id1;
    // Appending copies v, so the same variable can be changed and appended again: code 99 has no
    // key and leaves B2 empty, while 16 gives "Violencia_Digital" in B3.
    v.violenciaSufrida = 99; // no key
    a.tipoViolencias << v;
    v.violenciaSufrida = 16;
    a.tipoViolencias << v;
    OA::ayudasEconomicas ayuda;
    ayuda.estadoEnBaseDatos = 1;
    ayuda.id = id1;
    ayuda.tipoAyuda = 4;
    a.ayudas << ayuda; // expiry 1900-01-01
    OA::datosDependiente hijo;
    hijo.estadoEnBaseDatos = 1;
    hijo.id = id1;
    hijo.nombre = QStringLiteral("Hijo");
    a.dependientes << hijo; // birth 1900-01-01
    OA::datosCita cita = pruebas::cita(id1, QDateTime(QDate(2025, 3, 3), QTime(9, 5)), 1);
    cita.fechaCreacion = QDate(2025, 2, 1);
    a.citas << cita;

    OA::datosMujer b = mujer(id2, QStringLiteral("Berta"), QStringLiteral("Ruiz"), 2);
    b.baja.fechaBaja = QDate(2023, 6, 30); // closed before, open now
    b.baja.motivoBaja = 3;
    b.atenpro.fechaAlta = QDate(2024, 1, 1);
    b.atenpro.tipoGestion = 1;

    OA::datosMujer c = mujer(id3, QStringLiteral("Carmen"), QStringLiteral("Sanz"), 3);
    // With one aggressor here, the aggressors sheet holds three data rows, one for each woman's
    // child in turn: id1 twice, then id3.
    c.agresores << agresor(id3, QStringLiteral("Tercero"));
    return {a, b, c};
}

} // namespace

class tst_exportarBaseDatos : public QObject
{
    Q_OBJECT

    std::unique_ptr<EntornoSettings> entorno;
    QTemporaryDir dir;
    QString ruta;
    std::unique_ptr<libroExportado> libro;
    // The date is fixed when the object is built, so the seeded events and the dates checked in
    // eventosEnOrden use the same day.
    QDate hoy = QDate::currentDate();

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        entorno = std::make_unique<EntornoSettings>();
        QVERIFY(sembrarMujeres(*entorno, mujeres()));
        // A series of three occurrences and a single event, inside the months a read loads.
        QList<OA::datosEventos> eventos;
        for (int i = 0; i < 3; ++i) {
            OA::datosEventos e;
            e.estadoEnBaseDatos = 1;
            e.id = 555;
            e.fecha = hoy.addDays(7 * i);
            e.horaInicio = QTime(10, 0);
            e.horaFin = QTime(11, 0);
            e.profesional = 5;
            e.comentario = QStringLiteral("Grupo");
            eventos << e;
        }
        OA::datosEventos suelto;
        suelto.estadoEnBaseDatos = 1;
        suelto.id = 556;
        suelto.fecha = hoy.addDays(-3);
        suelto.horaInicio = QTime(8, 30);
        suelto.profesional = 99; // not in the list
        suelto.comentario = QStringLiteral("Suelto");
        eventos << suelto;
        QVERIFY(sembrarEventos(*entorno, eventos));
        // The full read is expected to return false, and afterwards the maps hold every seeded
        // record.
        QVERIFY(!(*entorno)->leerDatos(OA::tipoLecturaDatos::Todo, hoy));
        QCOMPARE((*entorno)->mapaMujeres.size(), 3);
        QCOMPARE((*entorno)->mapaEventos.size(), 4);

        ruta = dir.filePath(QStringLiteral("exportado.xlsx"));
        QCOMPARE(resultadoExportacion::copiarPlantilla(plantilla, ruta),
                 resultadoExportacion::Resultado::Completa);
        exportarBaseDatos exportador(
            hojasExportacion::ordenCategorias({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
            entorno->settings());
        exportador.path = ruta;
        exportador.eventos = (*entorno)->mapaEventos.values();
        QVERIFY2(exportador.exportar(), qPrintable(exportador.error()));
        // The mask keeps the owner, group and other bits of QFileDevice::Permissions and leaves
        // out the user bits; the file must be readable and writable by its owner only, with
        // nothing for group or others.
        QCOMPARE(QFile::permissions(ruta) & 0x7077,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        libro = std::make_unique<libroExportado>(ruta);
        QVERIFY(libro->leido());
    }

    void hojasYCabeceras()
    {
        QStringList nombres;
        for (const auto &h : cabecerasEsperadas)
            nombres << h.first;
        // The sheets must appear in the same order as cabecerasEsperadas.
        QCOMPARE(libro->hojas(), nombres);
        for (const auto &h : cabecerasEsperadas) {
            QCOMPARE(libro->filas(h.first).value(0), h.second);
            const QJsonObject estilo = libro->cabecera(h.first);
            QVERIFY(estilo.value("negrita").toBool());
            // The women's header uses size 14 and every other sheet uses 16; each header is bold
            // with a solid fill and four thin borders.
            QCOMPARE(estilo.value("tamano").toDouble(), h.first == "Mujeres" ? 14.0 : 16.0);
            QCOMPARE(estilo.value("patron").toString(), QStringLiteral("solid"));
            QCOMPARE(estilo.value("relleno").toString(), QStringLiteral("FFFFFF00"));
            QCOMPARE(estilo.value("bordes").toVariant().toStringList(),
                     QStringList({"thin", "thin", "thin", "thin"}));
            // One column width is expected for each header column.
            QCOMPARE(estilo.value("anchos").toInt(), h.second.size());
        }
        // The template's headers are the export's own column lists.
        for (const hojasExportacion::Hoja &h : hojasExportacion::hojas())
            QCOMPARE(libro->filas(h.nombre).value(0), h.cabeceras);
        // No author, company or path travels with the file.
        QCOMPARE(libro->metadatos().value("autor").toArray().size(), 0);
        QCOMPARE(libro->metadatos().value("empresa").toArray().size(), 0);
        QVERIFY(!libro->metadatos().value("rutaEnLibro").toBool());
    }

    void filasDeMujeres()
    {
        const QList<QStringList> f = libro->filas("Mujeres");
        // The sheet holds a header row and one row for each of the three women.
        QCOMPARE(f.size(), 4);
        QCOMPARE(libro->celda("Mujeres", "A2"), QString::number(id1));
        QCOMPARE(libro->celda("Mujeres", "A3"), QString::number(id2));
        QCOMPARE(libro->celda("Mujeres", "A4"), QString::number(id3));
        // Type "s" means a string cell: the 13-digit id is kept as text, not as a number.
        QCOMPARE(libro->tipo("Mujeres", "A2"), QStringLiteral("s")); // an id stays text
        QCOMPARE(libro->celda("Mujeres", "E2"), QStringLiteral("05/03/1980"));
        // The second woman's birth date is the default 1900-01-01, which the women's sheet leaves
        // empty.
        QCOMPARE(libro->celda("Mujeres", "E3"), QString()); // 1900-01-01
        QCOMPARE(libro->celda("Mujeres", "F2"), QStringLiteral("Mujer"));
        QCOMPARE(libro->celda("Mujeres", "H2"), QStringLiteral("2024"));
        QCOMPARE(libro->tipo("Mujeres", "H2"), QStringLiteral("s"));
        QCOMPARE(libro->celda("Mujeres", "J2"), QString()); // code 200
        QCOMPARE(libro->celda("Mujeres", "K2"), QStringLiteral("DNI-1"));
        // The VIOPET date for an activation without a date.
        QCOMPARE(libro->celda("Mujeres", "BD2") + "|" + libro->celda("Mujeres", "BE2"),
                 QStringLiteral("Si|01/01/1900"));
    }

    void bloquesDeMujeres()
    {
        // tramo reads the cells of one row from column desde to column hasta through their
        // numbers; for example BG to BL is 59 to 64, six cells running from "Baja" to "Motivo Baja
        // Otro".
        auto tramo = [this](int fila, const QString &desde, const QString &hasta) {
            QStringList r;
            for (int c = xlsx::columnNumber(desde); c <= xlsx::columnNumber(hasta); ++c)
                r << libro->celda("Mujeres", xlsx::columnName(c) + QString::number(fila));
            return r;
        };
        // Closed: the closure block, a professional outside the list empty.
        QCOMPARE(tramo(2, "BG", "BL"),
                 QStringList({"Si", "30/09/2024", "01/01/1900", "", "Baja_Desconocida", ""}));
        // Open with an earlier closure date: nothing of the closure.
        QCOMPARE(tramo(3, "BG", "BL"), QStringList({"No", "", "", "", "", ""}));
        // ATENPRO with a number: unset end and expiry dates stay empty.
        QCOMPARE(tramo(2, "BM", "BQ"),
                 QStringList({"AT-1", "01/02/2024", "", "", "Gestion_Desconocido"}));
        // Dates and a kind of management without a number: nothing.
        QCOMPARE(tramo(3, "BM", "BQ"), QStringList({"", "", "", "", ""}));
    }

    void filasSeguidasDeHijos()
    {
        const QList<QStringList> ag = libro->filas("Agresores");
        // The sheet holds a header row and three aggressors.
        QCOMPARE(ag.size(), 4);
        QCOMPARE(ag[1].mid(0, 2), QStringList({QString::number(id1), "Primero"}));
        QCOMPARE(ag[2].mid(0, 2), QStringList({QString::number(id1), "Segundo"}));
        QCOMPARE(ag[3].mid(0, 2), QStringList({QString::number(id3), "Tercero"}));
        QCOMPARE(libro->celda("Agresores", "S2"), QString()); // -1
        QCOMPARE(libro->celda("Agresores", "O3"), QStringLiteral("Exmarido"));
        QCOMPARE(libro->celda("Agresores", "E2"), QStringLiteral("01/01/1900"));

        QCOMPARE(libro->celda("Violencias", "B2"), QString()); // 99
        QCOMPARE(libro->celda("Violencias", "B3"), QStringLiteral("Violencia_Digital"));
        QCOMPARE(libro->celda("Ayudas", "G2"), QStringLiteral("01/01/1900"));
        QCOMPARE(libro->celda("Dependientes", "F2"), QString());
        QCOMPARE(libro->filas("Citas").value(1).mid(0, 4),
                 QStringList({QString::number(id1), "01/02/2025", "03/03/2025 - 09:05",
                              "Trabajadora Social 1"}));
        // Kinds with no records keep their header row only.
        for (const char *hoja : {"Centro Emergencia", "Ficheros", "Incidencia Atenpro"})
            QCOMPARE(libro->filas(QLatin1String(hoja)).size(), 1);
    }

    void eventosEnOrden()
    {
        const QList<QStringList> ev = libro->filas("Eventos Calendario");
        // The sheet holds a header row and four events.
        QCOMPARE(ev.size(), 5);
        const QString f = QStringLiteral("dd/MM/yyyy");
        // Each occurrence of the series keeps its own row and date; professional 5 is written as
        // "Abogada".
        for (int i = 0; i < 3; ++i)
            QCOMPARE(ev[1 + i],
                     QStringList(
                         {hoy.addDays(7 * i).toString(f), "Abogada", "Grupo", "10:00", "11:00"}));
        // Stored last, so last by row key; a professional outside the list and
        // no end time leave their cells empty.
        QCOMPARE(ev[4], QStringList({hoy.addDays(-3).toString(f), "", "Suelto", "08:30"}));
    }

    void textosQueParecenFormulas()
    {
        // Every one of these cells must be a string cell, so none of them is stored as a formula.
        for (const char *referencia : {"W2", "D2", "O2", "X2"})
            QCOMPARE(libro->tipo("Mujeres", QLatin1String(referencia)), QStringLiteral("s"));
        QCOMPARE(libro->celda("Mujeres", "W2"), QStringLiteral("=1+1"));
        QCOMPARE(libro->celda("Mujeres", "D2"), QStringLiteral("@x"));
        QCOMPARE(libro->celda("Mujeres", "O2"), QStringLiteral("+34 600"));
        QCOMPARE(libro->celda("Mujeres", "X2"), QStringLiteral("http://ejemplo.org"));
    }

    void seAbreEnUnaHojaDeCalculo()
    {
        // An office suite opens the workbook and takes every value as text:
        // the women's sheet as it converts it to CSV.
        if (pruebasOffice::libreOffice().isEmpty())
            QSKIP("LibreOffice no está instalado");
        // The CSV goes into its own folder under the temporary directory and is named after the
        // workbook.
        const QString carpeta = dir.filePath(QStringLiteral("libreoffice"));
        QDir().mkpath(carpeta);
        QString error;
        QVERIFY2(
            pruebasOffice::convertirConLibreOffice(ruta, QStringLiteral("csv"), carpeta, &error),
            qPrintable(error));
        const QStringList lineas
            = QString::fromUtf8(leerFichero(carpeta + QStringLiteral("/exportado.csv")))
                  .split(QLatin1Char('\n'));
        QVERIFY(lineas.size() >= 4);
        // (Its CSV is in the system's 8-bit set: the checks keep to ASCII.)
        QVERIFY2(lineas[1].startsWith(QString::number(id1) + QStringLiteral(",Ana,Pe")),
                 qPrintable(lineas[1]));
        // This run of values covers columns D to H, with an empty column G between "Mujer" and
        // 2024.
        QVERIFY2(lineas[1].contains(QStringLiteral(",@x,05/03/1980,Mujer,,2024,")),
                 qPrintable(lineas[1]));
        QVERIFY2(lineas[1].contains(QStringLiteral(",=1+1,")), qPrintable(lineas[1]));
        QVERIFY2(lineas[1].contains(QStringLiteral(",+34 600,")), qPrintable(lineas[1]));
    }

    void textoLargoRecortadoYAnotado()
    {
        // The cell keeps the first maximoTextoCelda characters of the 40000-character text.
        QCOMPARE(libro->celda("Mujeres", "AK2"), largo.left(hojasExportacion::maximoTextoCelda));
        QVERIFY(entorno->logContiene(QStringLiteral("Texto recortado a 32767 caracteres en la "
                                                    "celda Mujeres!AK2")));
    }

    void lineaDelLog()
    {
        // The run in initTestCase wrote one export header to the log.
        QCOMPARE(entorno->vecesEnLog(QStringLiteral("[ EXPORTADO DATOS ]")), 1);
        // The expected line names the path and all twelve categories, with Mujeres last.
        const QString linea
            = QStringLiteral("Exportados datos sin cifrar a %1; categorias: Agresores, Ayudas, "
                             "Centro Emergencia, Citas, Dependientes, Violencias, Ordenes "
                             "Judiciales, Eventos Calendario, Ficheros, Incidencia Atenpro, "
                             "Derivaciones, Mujeres")
                  .arg(ruta);
        QVERIFY(entorno->logContiene(linea));
        // No record value reaches the log.
        for (const char *valor : {"Peña", "DNI-1", "Primero", "=1+1"})
            QVERIFY2(!entorno->logContiene(QString::fromUtf8(valor)), valor);
    }

    void hojaQueFaltaNoSeEscribe()
    {
        // A workbook with one sheet "Hoja" and none of the export's: a writer
        // whose sheet is absent writes nothing, on no other sheet either.
        const QString otra = dir.filePath(QStringLiteral("otroLibro.xlsx"));
        // rels is the shared start of both relationship parts; each part completes it with its own
        // type and target.
        const QByteArray rels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/"
                                "2006/relationships\"><Relationship Id=\"rId1\" Type=\"http://"
                                "schemas.openxmlformats.org/officeDocument/2006/relationships/";
        // The package holds the least a workbook needs: content types, the root relationship, a
        // workbook with the one sheet "Hoja", its relationship, and an empty sheet.
        QVERIFY(pruebasOffice::crearPaquete(
            otra,
            {{"[Content_Types].xml",
              "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
              "<Default Extension=\"rels\" ContentType=\"application/"
              "vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"xml\" "
              "ContentType=\"application/xml\"/><Override PartName=\"/xl/workbook.xml\" "
              "ContentType=\"application/"
              "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/><Override "
              "PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/"
              "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/></Types>"},
             {"_rels/.rels",
              rels + "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
             {"xl/workbook.xml",
              "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
              "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
              "<sheets><sheet name=\"Hoja\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
             {"xl/_rels/workbook.xml.rels",
              rels + "worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
             {"xl/worksheets/sheet1.xml",
              "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
              "<sheetData/></worksheet>"}}));
        xlsx::Document documento(otra);
        QVERIFY(documento.isLoadPackage());
        QVERIFY(documento.selectSheet("Hoja"));
        const QList<OA::datosMujer> todas = (*entorno)->mapaMujeres.values();
        // Category 12 lies outside the 0 to 11 exported above. Each call must still return true
        // while writing nothing, with empty event and list arguments and no log.
        for (int categoria : {int(hojasExportacion::Agresores), int(hojasExportacion::Mujeres), 12})
            QVERIFY(
                hojasExportacion::escribirCategoria(documento, categoria, todas, {}, {}, nullptr));
        QVERIFY(documento.selectSheet("Hoja"));
        // An invalid dimension means the sheet "Hoja" still has no cell at all.
        QVERIFY(!documento.dimension().isValid());
    }

    void falloDeLaCopiaSeAnota()
    {
        // A file that is no workbook: the run fails and says so in the log.
        const QString roto = dir.filePath(QStringLiteral("roto.xlsx"));
        QFile f(roto);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file's content is not a zip package, so the workbook cannot be loaded.
        f.write("no es un libro");
        f.close();
        exportarBaseDatos exportador({hojasExportacion::Mujeres}, entorno->settings());
        exportador.path = roto;
        QVERIFY(!exportador.exportar());
        QVERIFY(!exportador.error().isEmpty());
        QVERIFY(entorno->logContiene(
            QStringLiteral("Error en la exportacion de datos sin cifrar a ") + roto));
        // Slots run in the order they are declared, so the count is still the one from
        // initTestCase: a failed run adds no export header.
        QCOMPARE(entorno->vecesEnLog(QStringLiteral("[ EXPORTADO DATOS ]")), 1);
    }
};

QTEST_MAIN(tst_exportarBaseDatos)
#include "tst_exportarBaseDatos.moc"
