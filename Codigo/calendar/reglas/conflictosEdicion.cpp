/*
 * Turns the fields found in conflict into readable lines of what the other workstation stored, and
 * builds the refusal text around them. Each record type has a static table of Campo entries in
 * form order, pairing a stored column name with a label and a formatter. lineas walks that table
 * and emits a line only for the columns listed in enConflicto, so the table order, not the order
 * of the conflict list, fixes the output order. The formatters share small helpers that turn empty
 * or invalid values into placeholders and codes into names. avisoModificado then wraps the lines
 * in the message, worded for an appointment or an event.
 */
#include "calendar/reglas/conflictosEdicion.h"

#include "calendar/reglas/recurrencia.h"

using OA = objetoAuxiliar;

namespace conflictosEdicion {

namespace {

// Bundles references to the caller's two lists so that every formatter has one signature. It must
// not outlive the call that builds it; in valoresGuardados it is a temporary.
struct Listas
{
    const QMap<int, QString> &profesionales;
    const QMap<int, QString> &grupos;
};

// A field of the form: the stored column (or "column.key") it shows, the
// label beside it and its stored value as text.
template <typename R> struct Campo
{
    // Matched by exact text against enConflicto; a key of an event's comment object is written as
    // "comentarios.key".
    const char *columna;
    const char *etiqueta;
    // A plain function pointer, so each formatter must be a lambda without captures, which
    // converts to it implicitly.
    QString (*valor)(const R &, const Listas &);
};

// An empty text shows a placeholder, so a line never ends in a bare colon.
QString texto(const QString &t)
{
    return t.isEmpty() ? QStringLiteral("(vacío)") : t;
}

QString siNo(bool valor)
{
    return valor ? QStringLiteral("Si") : QStringLiteral("No");
}

// A code missing from the list, or mapped to an empty name, shows as its number; for example, code
// 7 gives "7".
QString deLista(const QMap<int, QString> &lista, int codigo)
{
    const QString nombre = lista.value(codigo);
    return nombre.isEmpty() ? QString::number(codigo) : nombre;
}

// The enumeration is named by string and resolved by etiquetaDeValor; an empty label falls back to
// the number.
QString enumerado(const char *enumeracion, int valor)
{
    const QString etiqueta = OA::etiquetaDeValor(enumeracion, valor);
    return etiqueta.isEmpty() ? QString::number(valor) : etiqueta;
}

// An invalid date shows a placeholder instead of empty text; fechaHora and hora below do the same
// for their types.
QString fecha(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("(sin fecha)");
}

QString fechaHora(const QDateTime &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm"))
                       : QStringLiteral("(sin fecha)");
}

QString hora(const QTime &t)
{
    return t.isValid() ? t.toString(QStringLiteral("HH:mm")) : QStringLiteral("(sin hora)");
}

// Iterating campos rather than enConflicto keeps the form's order. A name repeated in enConflicto
// still gives one line, and a name that matches no column gives none.
template <typename R>
QStringList lineas(const QVector<Campo<R>> &campos, const QStringList &enConflicto,
                   const R &guardado, const Listas &listas)
{
    QStringList resultado;
    for (const Campo<R> &c : campos)
        if (enConflicto.contains(QLatin1String(c.columna)))
            resultado << QString::fromUtf8(c.etiqueta) + QStringLiteral(": ")
                    + c.valor(guardado, listas);
    return resultado;
}

} // namespace

// The tables are built once on the first call because they are static, so formatters reach the
// caller's lists only through the Listas argument.
QStringList valoresGuardados(const QStringList &enConflicto, const OA::datosCita &guardada,
                             const QMap<int, QString> &profesionales,
                             const QMap<int, QString> &grupos)
{
    using C = OA::datosCita;
    using L = Listas;
    // The appointment dialog's form, top to bottom.
    static const QVector<Campo<C>> campos{
        {"id", "id", [](const C &c, const L &) { return QString::number(c.id); }},
        {"fechaCreacion", "Fecha de Creacion Cita",
         [](const C &c, const L &) { return fecha(c.fechaCreacion); }},
        {"profesional", "Tipo de Profesional",
         [](const C &c, const L &l) { return deLista(l.profesionales, c.profesional); }},
        {"acude", "Acude a la Cita",
         [](const C &c, const L &) { return enumerado("tipoAcude", c.acude); }},
        {"tipoCita", "Tipo de Cita",
         [](const C &c, const L &) { return enumerado("tipoCita", c.tipoCita); }},
        {"modalidadCita", "Modalidad de la Cita",
         [](const C &c, const L &) { return enumerado("tipoModalidadCita", c.modalidadCita); }},
        {"emergenciaVG", "Emergencia VG",
         [](const C &c, const L &) { return enumerado("tipoEmergenciaVG", c.emergenciaVG); }},
        {"valoracionRiesgo", "Valoracion Riesgo Suicida",
         [](const C &c, const L &) {
             return enumerado("tipoValoracionSuicidio", c.valoracionRiesgo);
         }},
        {"comentarioEmergencia", "Comentario Emergencia",
         [](const C &c, const L &) { return texto(c.comentarioEmergencia); }},
        {"tipoCitaGrupal", "Tipo de Cita Grupal",
         [](const C &c, const L &l) { return deLista(l.grupos, c.tipoCitaGrupal); }},
        {"tipoCitaOtra", "Tipo de Cita Otro",
         [](const C &c, const L &) { return texto(c.tipoCitaOtra); }},
        {"fechaCita", "Fecha Proxima Cita",
         [](const C &c, const L &) { return fechaHora(c.fechaCita); }},
        {"listaEspera", "Poner en Lista de Espera",
         [](const C &c, const L &) { return siNo(c.listaEspera); }},
        {"citaConjunta", "Tipo de Cita que afecta a los Menores",
         [](const C &c, const L &) { return enumerado("tipoCitaConjunta", c.citaConjunta); }},
        {"observaciones", "Observaciones de la Cita",
         [](const C &c, const L &) { return texto(c.observaciones); }},
        {"seguimiento", "Seguimiento", [](const C &c, const L &) { return texto(c.seguimiento); }},
    };
    // The Listas temporary lives until this call returns, which covers every formatter call made
    // by lineas.
    return lineas(campos, enConflicto, guardada, Listas{profesionales, grupos});
}

// Event keys mix row columns with "comentarios." keys of the comment object. The end time is keyed
// by horaFin but labelled and shown as a length, as the form sets it.
QStringList valoresGuardados(const QStringList &enConflicto, const OA::datosEventos &guardado,
                             const QMap<int, QString> &profesionales,
                             const QMap<int, QString> &grupos)
{
    using E = OA::datosEventos;
    using L = Listas;
    // The event editor's form, top to bottom. Its end is set as a length from
    // the start, and shown so; a series has no field of its own.
    static const QVector<Campo<E>> campos{
        {"fecha", "Fecha", [](const E &e, const L &) { return fecha(e.fecha); }},
        {"horaInicio", "Hora Inicio", [](const E &e, const L &) { return hora(e.horaInicio); }},
        {"horaFin", "Duracion",
         [](const E &e, const L &) -> QString {
             // Without both times no length can be computed, so the stored end is shown after
             // "hasta", or as the placeholder when it is invalid.
             if (!e.horaInicio.isValid() || !e.horaFin.isValid())
                 return QStringLiteral("hasta ") + hora(e.horaFin);
             // duracion chooses hours or minutes. For example, cantidad 90 with horas false reads
             // "90 Minutos", and cantidad 1 with horas true reads "1 Hora".
             const recurrencia::Duracion d = recurrencia::duracion(e.horaInicio, e.horaFin);
             const bool una = d.cantidad == 1;
             return QString::number(d.cantidad)
                 + (d.horas ? (una ? QStringLiteral(" Hora") : QStringLiteral(" Horas"))
                            : (una ? QStringLiteral(" Minuto") : QStringLiteral(" Minutos")));
         }},
        {"id", "Serie", [](const E &e, const L &) { return QString::number(e.id); }},
        {"profesional", "Tipo Profesional",
         [](const E &e, const L &l) { return deLista(l.profesionales, e.profesional); }},
        {"comentarios.eventoGrupal", "Tipo Evento Grupal",
         [](const E &e, const L &l) { return deLista(l.grupos, e.eventoGrupal); }},
        {"comentarios.eventoOtro", "Citra Grupal Otro",
         [](const E &e, const L &) { return texto(e.eventoOtro); }},
        {"comentarios.prioridad", "Alta Prioridad",
         [](const E &e, const L &) { return siNo(e.prioridad != 0); }},
        {"comentarios.color", "Color Evento", [](const E &e, const L &) { return e.color.name(); }},
        // A comment stored as plain text, not yet as an object, clashes whole.
        {"comentarios", "Comentarios", [](const E &e, const L &) { return texto(e.comentario); }},
        {"comentarios.comentario", "Comentarios",
         [](const E &e, const L &) { return texto(e.comentario); }},
    };
    return lineas(campos, enConflicto, guardado, Listas{profesionales, grupos});
}

// Without lines, the text ends with a lower-cased request to review and save again. With lines, it
// lists them between blank lines and closes with the capitalised request, warning that what is
// shown is what will be saved.
QString avisoModificado(bool esCita, const QStringList &guardados)
{
    QString aviso = esCita
        ? QStringLiteral("Esta cita se ha modificado en otro puesto desde que se abrió y no se ha "
                         "guardado nada. Se muestra de nuevo la cita guardada, con los cambios "
                         "que ha escrito")
        : QStringLiteral("Este evento se ha modificado en otro puesto desde que se abrió y no se "
                         "ha guardado nada. Se muestra de nuevo el evento guardado, con los "
                         "cambios que ha escrito");
    // The pronoun agrees with cita (feminine) or evento (masculine).
    const QString revise = esCita ? QStringLiteral("Revísela") : QStringLiteral("Revíselo");
    if (guardados.isEmpty())
        return aviso + QStringLiteral(": ") + revise.toLower()
            + QStringLiteral(" y vuelva a guardar.");
    return aviso
        + QStringLiteral(".\n\nEn estos campos se mantiene lo que ha escrito; el otro puesto "
                         "guardó:\n")
        + guardados.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + revise
        + QStringLiteral(" y vuelva a guardar: se guardará lo que se muestra.");
}

} // namespace conflictosEdicion
