// The criterion editor's table against the matcher: every check box writes a
// key its page's section knows, with the value kind that key reads, and every
// key of every section has exactly one check box; values and criteria as the
// builders write them read back as written.

#include <QtTest>

#include <QSet>

#include "search/reglas/editorCriterios.h"

using namespace editorCriterios;
using criteriosBusqueda::clavesCriterio;

class tst_editorCriterios : public QObject
{
    Q_OBJECT

private slots:
    void paginasEnOrden()
    {
        QStringList textos, secciones;
        for (const paginaEditor &p : paginas()) {
            textos << QString::fromUtf8(p.texto);
            secciones << criteriosBusqueda::nombreSeccion(p.seccion);
        }
        QCOMPARE(textos,
                 QStringList({"Datos Personales", "Analisis Demanda", "Datos Familiares",
                              "Datos Agresor", "Datos Cita", "Datos Orden Judicial", "Gestiones"}));
        QCOMPARE(secciones,
                 QStringList({"DatosPersonales", "DatosDemanda", "DatosFamiliares", "DatosAgresos",
                              "DatosCita", "DatosOrdenJudicial", "DatosGestiones"}));
        QCOMPARE(paginaDeTexto(QStringLiteral("Datos Agresor")), 3);
        QCOMPARE(paginaDeTexto(QStringLiteral("datos agresor")), -1);
        QCOMPARE(paginaDeTexto(QString()), -1);
    }

    void casillasYClaves()
    {
        const QList<casillaEditor> &c = casillas();
        QCOMPARE(c.size(), 51);
        QSet<QString> nombres, widgets;
        QSet<QPair<int, QString>> escritas;
        int paginaAnterior = 0;
        for (const casillaEditor &x : c) {
            const QString nombre = QString::fromLatin1(x.casilla);
            QVERIFY2(!nombres.contains(nombre), x.casilla);
            nombres << nombre;
            QCOMPARE(casillaDe(nombre), &x);
            // Pages in order, each one's boxes together.
            QVERIFY2(x.pagina >= paginaAnterior, x.casilla);
            paginaAnterior = x.pagina;
            // Each value widget belongs to one box; ranges have both ends.
            for (const char *w : {x.valor, x.hasta}) {
                if (!w)
                    continue;
                QVERIFY2(!widgets.contains(QString::fromLatin1(w)), w);
                widgets << QString::fromLatin1(w);
            }
            const bool rango
                = x.tipo == tipoValor::RangoFechas || x.tipo == tipoValor::RangoNumeros;
            QCOMPARE(x.hasta != nullptr, rango);
            if (rango) {
                QVERIFY2(QByteArray(x.valor).endsWith("Desde"), x.valor);
                QVERIFY2(QByteArray(x.hasta).endsWith("Hasta"), x.hasta);
            }
            const seccionCriterio seccion = paginas().at(x.pagina).seccion;
            const QString clave = QString::fromUtf8(x.clave);
            const criteriosBusqueda::claveCriterio *def
                = criteriosBusqueda::buscarClave(seccion, clave);
            QVERIFY2(def, x.clave);
            QCOMPARE(def->valor, x.tipo);
            escritas << qMakePair(int(seccion), clave);
        }
        QCOMPARE(casillaDe(QStringLiteral("checkBoxNoExiste")), nullptr);
        // Every key the matcher knows is written by one box.
        QCOMPARE(escritas.size(), clavesCriterio().size());
    }

    void valores()
    {
        QCOMPARE(valorIndice(0), QStringLiteral("0"));
        QCOMPARE(valorIndice(-1), QStringLiteral("-1"));
        QCOMPARE(valorAnno(QDate(2000, 1, 1)), QStringLiteral("2000"));
        QCOMPARE(valorRangoFechas(QDate(2024, 3, 1), QDate(2023, 12, 31)),
                 QStringLiteral("01/03/2024 - 31/12/2023"));
        QCOMPARE(valorRangoNumeros(QStringLiteral("18"), QStringLiteral("25")),
                 QStringLiteral("18 - 25"));
        QCOMPARE(criterio(seccionCriterio::DatosPersonales, {}),
                 QStringLiteral("DatosPersonales;;"));
    }

    // What a builder writes reads back as the same keys and values.
    void idaYVuelta()
    {
        const QString texto = criterio(seccionCriterio::DatosCita,
                                       {{QStringLiteral("TipoProfesional"), valorIndice(2)},
                                        {QStringLiteral("RangoFechaCita"),
                                         valorRangoFechas(QDate(2024, 3, 1), QDate(2024, 3, 31))}});
        QCOMPARE(texto,
                 QStringLiteral(
                     "DatosCita;;TipoProfesional=2;;RangoFechaCita=01/03/2024 - 31/03/2024;;"));
        const criteriosBusqueda::criterioLeido c = criteriosBusqueda::leerCriterio(texto);
        QVERIFY(c.valido);
        QCOMPARE(c.pruebas.size(), 2);
        QCOMPARE(c.pruebas.at(0).numero, 2);
        QCOMPARE(c.pruebas.at(1).desde, QDate(2024, 3, 1));
        QCOMPARE(c.pruebas.at(1).hasta, QDate(2024, 3, 31));
    }
};

QTEST_APPLESS_MAIN(tst_editorCriterios)
#include "tst_editorCriterios.moc"
