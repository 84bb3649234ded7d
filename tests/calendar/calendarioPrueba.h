#ifndef CALENDARIOPRUEBA_H
#define CALENDARIOPRUEBA_H

// Records, table readers and the session shared by the calendar's window
// tests. Codes of the generic parameter lists: professionals 3 "Psicologa 1",
// 4 "Psicologa 2", 8 "Coordinadora", 9 "Todas"; group type 5 "Otro Grupo".

#include <QCalendarWidget>
#include <QDateTime>
#include <QStringList>
#include <QTableWidget>
#include <QTest>

#include <memory>

#include "core/objetoAuxiliar.h"
#include "entornoPruebas.h"
#include "registrosPrueba.h"
#include "settings.h"
#include "widgetsPrueba.h"

namespace calendarioPrueba {

using OA = objetoAuxiliar;

constexpr int psicologa1 = 3;
constexpr int psicologa2 = 4;
constexpr int coordinadora = 8;
constexpr int todas = 9;
constexpr int otroGrupo = 5;

inline QDate hoy()
{
    return QDate::currentDate();
}

inline QDateTime hoyA(int hora, int minuto = 0)
{
    return QDateTime(hoy(), QTime(hora, minuto));
}

// A new installation with the user of "Psicologa 1" logged in.
inline std::unique_ptr<pruebas::EntornoSettings> sesionPsicologa1()
{
    return std::make_unique<pruebas::EntornoSettings>(OA::User, pruebas::tipoInstalacionPrueba(),
                                                      psicologa1);
}

// The women held, as the program's start-up read leaves them; false when the
// read fails.
inline bool leerAlArrancar(pruebas::EntornoSettings &entorno, const QDate &dia = hoy())
{
    return !entorno->leerDatos(OA::tipoLecturaDatos::Todo, dia);
}

inline OA::datosEventos evento(const QDate &fecha, const QTime &inicio, const QTime &fin,
                               int profesional, const QString &comentario, quint64 serie = 0)
{
    OA::datosEventos e;
    e.id = serie;
    e.estadoEnBaseDatos = 1;
    e.fecha = fecha;
    e.horaInicio = inicio;
    e.horaFin = fin;
    e.profesional = profesional;
    e.comentario = comentario;
    return e;
}

inline OA::datosEventos eventoGrupal(const QDate &fecha, const QTime &inicio, int profesional,
                                     int grupo, const QString &otro = QString())
{
    OA::datosEventos e = evento(fecha, inicio, inicio.addSecs(7200), profesional,
                                QStringLiteral("Atencion Grupal"));
    e.eventoGrupal = grupo;
    e.eventoOtro = otro;
    return e;
}

inline OA::datosCita cita(quint64 id, const QDateTime &fecha, int profesional, int tipo = 1,
                          bool espera = false)
{
    OA::datosCita c = pruebas::cita(id, fecha, profesional, espera);
    c.tipoCita = tipo;
    return c;
}

inline OA::datosCita citaGrupal(quint64 id, const QDateTime &fecha, int profesional, int grupo,
                                const QString &otro = QString())
{
    OA::datosCita c = cita(id, fecha, profesional, OA::Atencion_grupal);
    c.tipoCitaGrupal = grupo;
    c.tipoCitaOtra = otro;
    return c;
}

inline OA::datosMujer mujer(quint64 id, const QString &nombre, const QString &apellido,
                            const QList<OA::datosCita> &citas, const QString &email = QString(),
                            const QString &movil = QString())
{
    OA::datosMujer m = pruebas::mujer(id, nombre, apellido, int(id % 100000));
    m.email = email;
    m.telefonoMovil = movil;
    m.citas = citas;
    return m;
}

inline OA::datosFestivos festivo(const QDate &fecha, const QString &nombre, const QString &tipo)
{
    OA::datosFestivos f;
    f.fecha = fecha;
    f.nombre = nombre;
    f.tipo = tipo;
    return f;
}

// The texts of one column, row by row.
inline QStringList columna(const QTableWidget *tabla, int col)
{
    QStringList textos;
    for (int fila = 0; fila < tabla->rowCount(); ++fila) {
        const QTableWidgetItem *item = tabla->item(fila, col);
        textos << (item ? item->text() : QString());
    }
    return textos;
}

inline QStringList fila(const QTableWidget *tabla, int f)
{
    QStringList textos;
    for (int col = 0; col < tabla->columnCount(); ++col) {
        const QTableWidgetItem *item = tabla->item(f, col);
        textos << (item ? item->text() : QString());
    }
    return textos;
}

// The row whose column 2 (the comment) is `texto`; -1 when none.
inline int filaDeComentario(const QTableWidget *tabla, const QString &texto)
{
    return columna(tabla, 2).indexOf(texto);
}

// ---- The calendar window -----------------------------------------------------------

inline QTableWidget *tabla(QWidget *cal, const char *nombre)
{
    return pruebas::widget<QTableWidget>(cal, nombre);
}

// A click on a day of the month view.
inline void elegirDia(QWidget *cal, const QDate &dia)
{
    auto *mes = pruebas::widget<QCalendarWidget>(cal, "calendarWidget");
    mes->setSelectedDate(dia);
    emit mes->clicked(dia);
}

// Selects the one row of the day's events with that comment.
inline void seleccionarEvento(QWidget *cal, const QString &comentario)
{
    QTableWidget *t = tabla(cal, "tablaEventos");
    const int f = filaDeComentario(t, comentario);
    QVERIFY2(f >= 0, qPrintable(comentario));
    t->clearSelection();
    t->selectRow(f);
}

} // namespace calendarioPrueba

#endif // CALENDARIOPRUEBA_H
