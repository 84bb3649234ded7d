// The case file's appointments booked through the real appointment dialog:
// "Nueva Cita" stores one and adds it to the editor's table, a double-click
// changes it in the same row, Cancelar leaves the list as it was, a read-only
// user's double-click opens nothing, and a later save of the woman writes none
// of them again.

#include <QtTest>

#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>

#include "calendar/nuevaCita.h"
#include "casefile/NuevoRegistroView.h"
#include "dialogosPrueba.h"
#include "entornoPruebas.h"
#include "settings.h"
#include "widgetsPrueba.h"

using OA = objetoAuxiliar;
using pruebas::filaDeCita;
using pruebas::widget;

namespace {

const quint64 idAna = 1700000003000ULL;

// What another workstation does to the appointment while the case file is
// open here.
enum class EnOtroPuesto { OtraColumna, MismaColumna, Eliminada };

// Both changed the follow-up and the attendance: the dialog keeps hers, the
// box names what the other workstation stored in each.
const QString avisoCambiada
    = "Cita modificada en otro puesto | Esta cita se ha modificado en otro puesto desde que se "
      "abrió y no se ha guardado nada. Se muestra de nuevo la cita guardada, con los cambios que "
      "ha escrito.\n\nEn estos campos se mantiene lo que ha escrito; el otro puesto guardó:\n"
      "Acude a la Cita: Desconocido\nSeguimiento: seguimiento B3\n\nRevísela y vuelva a "
      "guardar: se guardará lo que se muestra.";
const QString avisoEliminada
    = "Cita eliminada en otro puesto | Esta cita ya no existe: se ha eliminado en otro puesto. No "
      "se ha guardado nada. La ventana sigue abierta para que pueda copiar lo que ha escrito; "
      "pulse Cancelar para cerrarla.";

// First column of the first row; the query ends before it returns, so this
// connection holds no lock when the program writes next.
int valor(QSqlDatabase db, const QString &sql)
{
    QSqlQuery q(db);
    return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
}

int filasCitas(QSqlDatabase db)
{
    return valor(db, "SELECT COUNT(*) FROM Citas");
}

QStringList textos(const QTableWidget *tabla)
{
    QStringList t;
    for (int f = 0; f < tabla->rowCount(); ++f)
        for (int c = 0; c < tabla->columnCount(); ++c)
            t << (tabla->item(f, c) ? tabla->item(f, c)->text() : QString());
    return t;
}

} // namespace

Q_DECLARE_METATYPE(EnOtroPuesto)

class tst_citasExpediente : public QObject
{
    Q_OBJECT

    std::unique_ptr<pruebas::EntornoSettings> entorno;

    Settings *settings() const { return entorno->settings(); }

private slots:
    void initTestCase()
    {
        QVERIFY(pruebas::prepararEntorno());
        entorno = std::make_unique<pruebas::EntornoSettings>(OA::Admin);
        // A complete case file that the editor's checks let save again.
        OA::datosMujer ana = pruebas::mujerCompleta(idAna, 1);
        ana.zonaGeografica = QStringLiteral("España");
        ana.agresores[0].zonaGeografica = QStringLiteral("España");
        QVERIFY(pruebas::sembrarMujeres(*entorno, {ana}));
        QVERIFY(!settings()->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
        QVERIFY(settings()->mapaMujeres.contains(idAna));
    }
    void cleanupTestCase() { entorno.reset(); }

    void reservarCambiarYGuardar()
    {
        QSqlDatabase aparte = entorno->conexionAparte();
        NuevoRegistroView editor(settings());
        editor.cargarMujer(settings()->mapaMujeres.value(idAna), 4);
        pruebas::escribir(&editor, "profesionalCitaBox", QStringLiteral("Todas"));
        auto *tabla = widget<QTableWidget>(&editor, "tablaCitas");
        const int filasTabla = tabla->rowCount();
        const int filasBase = filasCitas(aparte);
        QCOMPARE(filasTabla, 1);

        // "Nueva Cita": stored at once, added with its key.
        pruebas::ConductorDialogos conductor;
        QWidget *padre = &editor;
        conductor.responder([&](QWidget *w) {
            auto *d = qobject_cast<nuevaCita *>(w);
            QVERIFY(d);
            padre = d->parentWidget();
            QCOMPARE(pruebas::leer(d, "idBox"), QString::number(idAna));
            pruebas::escribir(d, "tipoProfesionalBox", QStringLiteral("Psicologa 1"));
            pruebas::escribir(d, "tipoCitaBox", QStringLiteral("Atencion Especializada"));
            pruebas::pulsar(d, "addButton");
        });
        pruebas::pulsar(&editor, "nuevaCita");
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        QCOMPARE(padre, nullptr);
        QCOMPARE(tabla->rowCount(), filasTabla + 1);
        QCOMPARE(filasCitas(aparte), filasBase + 1);
        const int clave = valor(aparte, "SELECT MAX(indexDB) FROM Citas");
        const int fila = filaDeCita(tabla, clave);
        QVERIFY(fila >= 0);
        QCOMPARE(tabla->item(fila, 1)->text(), QStringLiteral("Psicologa 1"));
        QCOMPARE(tabla->item(fila, 2)->text(), QStringLiteral("Atencion Especializada"));

        // A double-click edits it: the same row in the table and the database.
        QString titulo;
        conductor.responder([&](QWidget *w) {
            titulo = w->windowTitle();
            QCOMPARE(pruebas::leer(w, "tipoCitaBox"), QStringLiteral("Atencion Especializada"));
            pruebas::escribir(w, "acudeCitaBox", QStringLiteral("Si"));
            pruebas::pulsar(w, "addButton");
        });
        emit tabla->itemDoubleClicked(tabla->item(fila, 2));
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());
        QCOMPARE(titulo, QStringLiteral("Actualizar datos de la cita"));
        QCOMPARE(tabla->rowCount(), filasTabla + 1);
        QCOMPARE(tabla->item(filaDeCita(tabla, clave), 3)->text(), QStringLiteral("Si"));
        QCOMPARE(filasCitas(aparte), filasBase + 1);
        QCOMPARE(valor(aparte, "SELECT acude FROM Citas WHERE indexDB = " + QString::number(clave)),
                 int(OA::Si));

        // Cancelar: nothing changes, in the table or the database.
        const QStringList antes = textos(tabla);
        conductor.responder([&](QWidget *w) {
            pruebas::escribir(w, "acudeCitaBox", QStringLiteral("No"));
            pruebas::pulsar(w, "cancelarButton");
        });
        emit tabla->itemDoubleClicked(tabla->item(filaDeCita(tabla, clave), 0));
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(textos(tabla), antes);
        QCOMPARE(filasCitas(aparte), filasBase + 1);

        // Saving the woman later writes none of the stored appointments again.
        const int nuevas = entorno->vecesEnLog("Nueva Cita del Registro");
        const int actualizadas = entorno->vecesEnLog("Actualizando Cita: ");
        conductor.responderMensaje(QStringLiteral("No"));
        pruebas::pulsar(&editor, "nuevoRegistro");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(conductor.mensajes.last(),
                 QStringLiteral("Mujer guardada correctamente, ¿Quiere cerrar la ficha? | "));
        QCOMPARE(filasCitas(aparte), filasBase + 1);
        QCOMPARE(entorno->vecesEnLog("Nueva Cita del Registro"), nuevas);
        QCOMPARE(entorno->vecesEnLog("Actualizando Cita: "), actualizadas);
    }

    // Another workstation saves the woman while the case file is open here:
    // the appointment booked from the open file still goes in, without a box,
    // but the file's save is refused with the box, nothing written; "Volver a
    // la ficha" keeps what was typed, "Recargar" shows the stored case file,
    // and a save after that goes through.
    void otroPuestoGuardaAntes()
    {
        QSqlDatabase aparte = entorno->conexionAparte();
        const int indexDB = settings()->mapaMujeres.value(idAna).indexDB;
        QVERIFY(!settings()->leerDatos(OA::tipoLecturaDatos::Mujer, indexDB));
        NuevoRegistroView editor(settings());
        editor.cargarMujer(settings()->mapaMujeres.value(idAna), 4);
        const QString postal = pruebas::leer(&editor, "codigoPostal");

        pruebas::EntornoSettings otro(OA::Admin, pruebas::tipoInstalacionPrueba(), 1,
                                      entorno->rutaBaseDatos());
        QVERIFY(!otro->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
        OA::datosMujer suya = otro->mapaMujeres.value(idAna);
        suya.estadoEnBaseDatos = 2;
        suya.municipio = QStringLiteral("Cambiado en otro puesto");
        QCOMPARE(otro->guardarMujer(suya), OA::Mujer_Guardada_Correctamente);

        // A booking from here is its own row: stored, and shown in the table.
        pruebas::ConductorDialogos conductor;
        const int citasAntes = filasCitas(aparte);
        pruebas::escribir(&editor, "profesionalCitaBox", QStringLiteral("Todas"));
        auto *tabla = widget<QTableWidget>(&editor, "tablaCitas");
        const int filasTabla = tabla->rowCount();
        conductor.responder([&](QWidget *w) {
            pruebas::escribir(w, "tipoProfesionalBox", QStringLiteral("Psicologa 1"));
            pruebas::escribir(w, "tipoCitaBox", QStringLiteral("Atencion Especializada"));
            pruebas::pulsar(w, "addButton");
            // Refused, it would stay open over the case file.
            if (w->isVisible())
                pruebas::pulsar(w, "cancelarButton");
        });
        pruebas::pulsar(&editor, "nuevaCita");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(conductor.mensajes, QStringList());
        QVERIFY(conductor.inesperados.isEmpty());
        QCOMPARE(filasCitas(aparte), citasAntes + 1);
        QCOMPARE(tabla->rowCount(), filasTabla + 1);

        const QString aviso = QStringLiteral(
            "No se ha guardado: otro puesto ha modificado este expediente desde que se abrió. | "
            "Puede recargar el expediente con los cambios del otro puesto (se pierden los cambios "
            "hechos aquí sin guardar) o volver a la ficha sin recargar.");
        pruebas::escribir(&editor, "codigoPostal", QStringLiteral("41001"));
        conductor.mensajes.clear();
        conductor.responderMensaje(QStringLiteral("Volver a la ficha"));
        pruebas::pulsar(&editor, "nuevoRegistro");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(conductor.mensajes, QStringList{aviso});
        QCOMPARE(pruebas::leer(&editor, "codigoPostal"), QStringLiteral("41001"));
        QVERIFY(otro->leerDatos(OA::tipoLecturaDatos::Mujer, indexDB) == false);
        QCOMPARE(otro->mapaMujeres.value(idAna).codigoPostal, postal);
        QCOMPARE(otro->mapaMujeres.value(idAna).municipio, suya.municipio);

        conductor.mensajes.clear();
        conductor.responderMensaje(QStringLiteral("Recargar"));
        pruebas::pulsar(&editor, "nuevoRegistro");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(conductor.mensajes, QStringList{aviso});
        QCOMPARE(pruebas::leer(&editor, "municipio"), suya.municipio);
        QCOMPARE(pruebas::leer(&editor, "codigoPostal"), postal);

        // Reloaded, its own booking and its save go through.
        conductor.responder([&](QWidget *w) {
            pruebas::escribir(w, "tipoProfesionalBox", QStringLiteral("Psicologa 1"));
            pruebas::escribir(w, "tipoCitaBox", QStringLiteral("Atencion Especializada"));
            pruebas::pulsar(w, "addButton");
        });
        pruebas::pulsar(&editor, "nuevaCita");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(filasCitas(aparte), citasAntes + 2);
        pruebas::escribir(&editor, "codigoPostal", QStringLiteral("41001"));
        conductor.mensajes.clear();
        conductor.responderMensaje(QStringLiteral("Sí"));
        pruebas::pulsar(&editor, "nuevoRegistro");
        QVERIFY(conductor.esperarTerminado());
        QCOMPARE(conductor.mensajes,
                 QStringList{"Mujer guardada correctamente, ¿Quiere cerrar la ficha? | "});
        QVERIFY(!otro->leerDatos(OA::tipoLecturaDatos::Mujer, indexDB));
        QCOMPARE(otro->mapaMujeres.value(idAna).codigoPostal, QStringLiteral("41001"));
        QCOMPARE(otro->mapaMujeres.value(idAna).municipio, suya.municipio);
        QVERIFY(conductor.inesperados.isEmpty());
    }

    // The appointment changed or deleted on another workstation while the
    // case file is open here, then changed here through "Actualizar Cita":
    // another column keeps both changes; the same columns are refused with a
    // box that names the value stored there for each, the dialog keeps what
    // was typed and shows the rest as stored, the table shows the stored row,
    // and a second press stores it over that; a deleted appointment is told
    // so and leaves the table, and its dialog stays open with what was typed
    // but can no longer save.
    void cambiadaEnOtroPuesto_data()
    {
        QTest::addColumn<EnOtroPuesto>("enOtroPuesto");
        QTest::addColumn<int>("n");
        QTest::newRow("otra columna") << EnOtroPuesto::OtraColumna << 1;
        QTest::newRow("la misma columna") << EnOtroPuesto::MismaColumna << 2;
        QTest::newRow("eliminada") << EnOtroPuesto::Eliminada << 3;
    }

    void cambiadaEnOtroPuesto()
    {
        QFETCH(EnOtroPuesto, enOtroPuesto);
        QFETCH(int, n);
        const quint64 id = idAna + 10 + quint64(n);
        // Not on the waiting list: the dialog confirms only with a date.
        OA::datosMujer completa = pruebas::mujerCompleta(id, 10 + n);
        completa.citas[0].listaEspera = false;
        QVERIFY(pruebas::sembrarMujeres(*entorno, {completa}));
        QVERIFY(!settings()->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
        const OA::datosMujer mujer = settings()->mapaMujeres.value(id);
        const int clave = mujer.citas.value(0).indexDB;
        QVERIFY(clave > 0);
        NuevoRegistroView editor(settings());
        editor.cargarMujer(mujer, 4);
        pruebas::escribir(&editor, "profesionalCitaBox", QStringLiteral("Todas"));
        auto *tabla = widget<QTableWidget>(&editor, "tablaCitas");
        QVERIFY(filaDeCita(tabla, clave) >= 0);

        pruebas::EntornoSettings otro(OA::Admin, pruebas::tipoInstalacionPrueba(), 1,
                                      entorno->rutaBaseDatos());
        QVERIFY(!otro->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
        QCOMPARE(mujer.citas.value(0).seguimiento, QStringLiteral("seguimiento"));
        QCOMPARE(mujer.citas.value(0).acude, int(OA::Si));
        const QString suyo = QStringLiteral("seguimiento B3");
        const QString susObservaciones = QStringLiteral("observaciones del otro puesto");
        if (enOtroPuesto == EnOtroPuesto::Eliminada) {
            OA::datosMujer suya = otro->mapaMujeres.value(id);
            suya.estadoEnBaseDatos = 2;
            suya.citas[0].estadoEnBaseDatos = 3;
            QCOMPARE(otro->guardarMujer(suya), OA::Mujer_Guardada_Correctamente);
        } else {
            OA::datosCita suya = otro->mapaMujeres.value(id).citas.value(0);
            suya.estadoEnBaseDatos = 2;
            suya.seguimiento = suyo;
            suya.observaciones = susObservaciones;
            if (enOtroPuesto == EnOtroPuesto::MismaColumna)
                suya.acude = OA::Desconocido;
            QCOMPARE(otro->guardarCita(suya), clave);
        }

        const QString mio = QStringLiteral("seguimiento A1");
        pruebas::ConductorDialogos conductor;
        bool abierta = false, guardable = true;
        QString seguimientoVisto, acudeVisto, observacionesVistas, seguimientoTabla;
        conductor.responder([&](QWidget *w) {
            if (enOtroPuesto != EnOtroPuesto::OtraColumna)
                pruebas::escribir(w, "seguimientoText", mio);
            pruebas::escribir(w, "acudeCitaBox", QStringLiteral("No"));
            pruebas::pulsar(w, "addButton");
            abierta = w->isVisible();
            guardable = widget<QPushButton>(w, "addButton")->isEnabled();
            seguimientoVisto = pruebas::leer(w, "seguimientoText");
            acudeVisto = pruebas::leer(w, "acudeCitaBox");
            observacionesVistas = pruebas::leer(w, "observacionesCita");
            const int fila = filaDeCita(tabla, clave);
            seguimientoTabla = fila >= 0 ? tabla->item(fila, 4)->text() : QString();
            if (!abierta)
                return;
            if (enOtroPuesto == EnOtroPuesto::MismaColumna)
                pruebas::pulsar(w, "addButton");
            else
                pruebas::pulsar(w, "cancelarButton");
        });
        if (enOtroPuesto != EnOtroPuesto::OtraColumna)
            conductor.responderMensaje();
        emit tabla->itemDoubleClicked(tabla->item(filaDeCita(tabla, clave), 0));
        QVERIFY(conductor.esperarTerminado());
        QVERIFY(conductor.inesperados.isEmpty());

        QVERIFY(!otro->leerDatos(OA::tipoLecturaDatos::Todo, QDate::currentDate()));
        const QList<OA::datosCita> guardadas = otro->mapaMujeres.value(id).citas;
        switch (enOtroPuesto) {
        case EnOtroPuesto::OtraColumna:
            QCOMPARE(conductor.mensajes, QStringList());
            QVERIFY(!abierta);
            QCOMPARE(guardadas.value(0).acude, int(OA::No));
            QCOMPARE(guardadas.value(0).seguimiento, suyo);
            QCOMPARE(tabla->item(filaDeCita(tabla, clave), 3)->text(), QStringLiteral("No"));
            QCOMPARE(tabla->item(filaDeCita(tabla, clave), 4)->text(), suyo);
            break;
        case EnOtroPuesto::MismaColumna:
            QCOMPARE(conductor.mensajes, QStringList{avisoCambiada});
            QVERIFY(abierta);
            QVERIFY(guardable);
            QCOMPARE(seguimientoVisto, mio);
            QCOMPARE(acudeVisto, QStringLiteral("No"));
            QCOMPARE(observacionesVistas, susObservaciones);
            QCOMPARE(seguimientoTabla, suyo);
            // The second press, once she has been shown theirs, stored hers
            // over the row as it stood.
            QCOMPARE(guardadas.value(0).seguimiento, mio);
            QCOMPARE(guardadas.value(0).acude, int(OA::No));
            QCOMPARE(guardadas.value(0).observaciones, susObservaciones);
            QCOMPARE(tabla->item(filaDeCita(tabla, clave), 4)->text(), mio);
            break;
        case EnOtroPuesto::Eliminada:
            QCOMPARE(conductor.mensajes, QStringList{avisoEliminada});
            QVERIFY(abierta);
            QVERIFY(!guardable);
            QCOMPARE(seguimientoVisto, mio);
            QVERIFY(guardadas.isEmpty());
            QCOMPARE(filaDeCita(tabla, clave), -1);
            QCOMPARE(valor(entorno->conexionAparte(),
                           "SELECT COUNT(*) FROM Citas WHERE indexDB = " + QString::number(clave)),
                     0);
            break;
        }
    }

    // A read-only user's double-click opens no dialog.
    void soloLecturaNoAbre()
    {
        entorno->iniciarSesion(OA::View, 1);
        NuevoRegistroView editor(settings());
        editor.cargarMujer(settings()->mapaMujeres.value(idAna), 4);
        pruebas::escribir(&editor, "profesionalCitaBox", QStringLiteral("Todas"));
        auto *tabla = widget<QTableWidget>(&editor, "tablaCitas");
        QVERIFY(tabla->rowCount() > 0);
        // A dialog would be run inside the signal and be recorded there.
        pruebas::ConductorDialogos conductor;
        emit tabla->itemDoubleClicked(tabla->item(0, 0));
        QVERIFY(conductor.inesperados.isEmpty());
        entorno->iniciarSesion(OA::Admin, 1);
    }
};

QTEST_MAIN(tst_citasExpediente)
#include "tst_citasExpediente.moc"
