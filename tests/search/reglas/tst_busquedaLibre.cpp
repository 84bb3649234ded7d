// Free-text matching over the eighteen searchable texts of a woman, and the
// texts the search logs and shows.

#include <QtTest>

#include "search/reglas/busquedaLibre.h"

using namespace busquedaLibre;
using OA = objetoAuxiliar;

namespace {

// Builds the one woman every matching row is tested against: each of the eighteen searchable
// fields gets its own value, so a row can aim at exactly one of them, and municipio, paisOrigen
// and the aggressor's name carry words that the last three rows show are never found.
OA::datosMujer ana()
{
    OA::datosMujer m;
    // The id prints as 1700000012345, which contains 0000123 starting at its fifth character but
    // does not contain 1700000099, so the two id rows hit and miss on the same field.
    m.id = 1700000012345ULL;
    m.nombre = QStringLiteral("Ana");
    m.apellido1 = QStringLiteral("Gómez");
    m.apellido2 = QStringLiteral("Ruiz");
    m.numeroExpedienteMunicipal = QStringLiteral("EXP-77");
    m.dni = QStringLiteral("12345678Z");
    m.direccion = QStringLiteral("Calle Mayor 3");
    // Carries the accented, capitalised Policía and the word sol, which the accent rows and the
    // two-word rows rely on.
    m.observaciones = QStringLiteral("Acude con la Policía Local; pide sol y sombra");
    m.email = QStringLiteral("ana@ejemplo.es");
    m.discapacidadDescripcion = QStringLiteral("auditiva");
    m.motivosSociales = QStringLiteral("desahucio");
    m.annoAtencion = 2023;
    m.telefonoCasa = QStringLiteral("910111222");
    m.telefonoMovil = QStringLiteral("600333444");
    m.telefonoTrabajo = QStringLiteral("915556677");
    m.atenpro.numero = QStringLiteral("AT-9981");
    // Dates are searched as dd/MM/yyyy text, so this birth date is found as 04/07/1985 but not as
    // 1985-07-04.
    m.fechaNacimiento = QDate(1985, 7, 4);
    m.fechaPrimeraAtencion = QDate(2023, 2, 14);
    // Outside the eighteen: never searched.
    m.municipio = QStringLiteral("Getafe");
    m.paisOrigen = QStringLiteral("Colombia");
    m.apellido2 = QStringLiteral("Ruiz");
    OA::datosAgresor a;
    a.nombre = QStringLiteral("Tomás");
    m.agresores << a;
    return m;
}

} // namespace

class tst_busquedaLibre : public QObject
{
    Q_OBJECT

private slots:
    // A query matches when each of its space-separated words is a substring of at least one
    // searchable field, ignoring case but not accents. The words may sit in different fields and
    // in any order, as with Mayor in the address and sol in the notes. An empty or all-blank query
    // matches.
    void coincidencias_data()
    {
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<bool>("encuentra");
        QTest::newRow("vacia") << "" << true;
        QTest::newRow("blancos") << "   " << true;
        QTest::newRow("nombre") << "ana" << true;
        QTest::newRow("mayusculas") << "GÓMEZ" << true;
        QTest::newRow("sin acento no es con acento") << "gomez" << false;
        QTest::newRow("policia sin acento") << "policia" << false;
        QTest::newRow("policia con acento en mayusculas") << "POLICÍA" << true;
        QTest::newRow("dos campos") << "Mayor sol" << true;
        QTest::newRow("dos campos al reves") << "sol Mayor" << true;
        // The double blank yields an empty word, which every field contains, so the query still
        // finds her.
        QTest::newRow("dos blancos entre palabras") << "sol  Mayor" << true;
        QTest::newRow("blanco delante y detras") << " sol Mayor " << true;
        QTest::newRow("una palabra falta") << "sol Luna" << false;
        // Only the plain space separates words, so the tab keeps sol and Mayor together as one
        // word that no field holds.
        QTest::newRow("tabulador no separa") << "sol\tMayor" << false;
        QTest::newRow("segundo apellido") << "ruiz" << true;
        QTest::newRow("expediente") << "exp-77" << true;
        QTest::newRow("dni") << "678z" << true;
        QTest::newRow("correo") << "@ejemplo" << true;
        QTest::newRow("discapacidad") << "auditiva" << true;
        QTest::newRow("motivos") << "desahucio" << true;
        QTest::newRow("parte del id") << "0000123" << true;
        QTest::newRow("id que no es") << "1700000099" << false;
        QTest::newRow("año") << "2023" << true;
        QTest::newRow("telefono casa") << "910111" << true;
        QTest::newRow("telefono movil") << "333444" << true;
        QTest::newRow("telefono trabajo") << "5556677" << true;
        QTest::newRow("atenpro") << "at-998" << true;
        QTest::newRow("nacimiento") << "04/07/1985" << true;
        QTest::newRow("primera atencion") << "14/02/2023" << true;
        QTest::newRow("fecha en otro formato") << "1985-07-04" << false;
        QTest::newRow("municipio") << "getafe" << false;
        QTest::newRow("nacionalidad") << "colombia" << false;
        QTest::newRow("agresor") << "tomás" << false;
    }

    void coincidencias()
    {
        QFETCH(QString, consulta);
        QFETCH(bool, encuentra);
        // Each row gets a fresh copy of the fixture, so no row sees changes made by another.
        QCOMPARE(coincideBusqueda(consulta, ana()), encuentra);
    }

    // A woman with nothing set: her year and dates read 1900 and 01/01/1900.
    void valoresSinFijar_data()
    {
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<bool>("encuentra");
        // On a default woman the year and both dates print as 1900 and 01/01/1900 and the id as 0,
        // so these hit, while no unset text field contains the letter a.
        QTest::newRow("1900") << "1900" << true;
        QTest::newRow("01/01/1900") << "01/01/1900" << true;
        QTest::newRow("id 0") << "0" << true;
        QTest::newRow("palabra") << "a" << false;
        QTest::newRow("vacia") << "" << true;
        QTest::newRow("blanco") << " " << true;
    }

    void valoresSinFijar()
    {
        QFETCH(QString, consulta);
        QFETCH(bool, encuentra);
        QCOMPARE(coincideBusqueda(consulta, OA::datosMujer()), encuentra);
    }

    void camposEnOrden()
    {
        // Fixes the positions inside the eighteen: id at 10, year at 11, the three phones and the
        // ATENPRO number at 12 to 15, and the two dates at 16 and 17.
        const QStringList c = camposBuscables(ana());
        QCOMPARE(c.size(), 18);
        QCOMPARE(c.at(10), QStringLiteral("1700000012345"));
        QCOMPARE(c.at(11), QStringLiteral("2023"));
        QCOMPARE(c.mid(12, 4), QStringList({"910111222", "600333444", "915556677", "AT-9981"}));
        QCOMPARE(c.at(16), QStringLiteral("04/07/1985"));
        QCOMPARE(c.at(17), QStringLiteral("14/02/2023"));
        QCOMPARE(camposBuscables(OA::datosMujer()).at(16), QStringLiteral("01/01/1900"));
        // Splitting on each single space keeps empty pieces, and a null string still gives one
        // empty word; these empty words are why blank queries match everyone.
        QCOMPARE(palabras(QStringLiteral(" a  b")), QStringList({"", "a", "", "b"}));
        QCOMPARE(palabras(QString()), QStringList({""}));
    }

    // The log says what kind of search ran and how many it found, never the words.
    void lineaDeLog_data()
    {
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<int>("resultados");
        QTest::addColumn<QString>("linea");
        // Only the truly empty query logs as a search of all records. A query of blanks logs as
        // free text even though it matches every woman. The count is printed as given, with
        // resultados in the plural even for one.
        QTest::newRow("vacia") << "" << 12 << "Buscando de todos los registros - 12 resultados";
        QTest::newRow("nombre") << "Ana Gómez" << 1 << "Buscando por: texto libre - 1 resultados";
        QTest::newRow("dni") << "12345678Z" << 0 << "Buscando por: texto libre - 0 resultados";
        QTest::newRow("blancos") << "  " << 3 << "Buscando por: texto libre - 3 resultados";
    }

    void lineaDeLog()
    {
        QFETCH(QString, consulta);
        QFETCH(int, resultados);
        QFETCH(QString, linea);
        QCOMPARE(textoLog(consulta, resultados), linea);
    }

    void cajaSinResultados()
    {
        QCOMPARE(textoSinResultados(),
                 QStringLiteral("No hay resultados a la busqueda, puede buscar por:"));
        // The field list ends with a newline, so splitting it gives eighteen field lines and a
        // final empty piece, nineteen in all.
        const QStringList lineas = camposSinResultados().split(QLatin1Char('\n'));
        QCOMPARE(lineas.size(), 19);
        QCOMPARE(lineas.last(), QString());
        QCOMPARE(lineas.first(), QStringLiteral("    - Id"));
        QCOMPARE(lineas.at(6), QStringLiteral("    - Fecha de 1º Atencion"));
        QCOMPARE(lineas.at(7), QStringLiteral("    - Año de Antencion"));
        QCOMPARE(lineas.at(15), QStringLiteral("    - Trabajadora Social"));
        QCOMPARE(lineas.at(17), QStringLiteral("    - Numero Atenpro"));
    }
};

// The functions under test need no application object, so the test runs without one.
QTEST_APPLESS_MAIN(tst_busquedaLibre)
#include "tst_busquedaLibre.moc"
