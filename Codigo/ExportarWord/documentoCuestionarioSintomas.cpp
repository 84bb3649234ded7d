/*
 * Builds the placeholder values of the symptom questionnaire's Word template and hands them to
 * crearDocumentoWord. The header comes from the mother's and the dependant's data, with the
 * child's age reckoned from the birth date. Then every question id of the questionnaire resource
 * gets a comment placeholder and an answer placeholder, filled from the kept answers when an entry
 * exists. The age is taken against a date passed in; the document builder passes today's date.
 */
#include "ExportarWord/documentoCuestionarioSintomas.h"

#include "ExportarWord/cuestionarioSintomas.h"

int edadEnAnnos(const QDate &nacimiento, const QDate &hoy)
{
    // 1900-01-01 is treated as an unset birth date, like an invalid one.
    if (!nacimiento.isValid() || nacimiento == QDate(1900, 1, 1) || !hoy.isValid()
        || nacimiento > hoy)
        return -1;
    // For example, someone born on the 15th of June, on the 14th of June ten years later: 10
    // years, then the month is equal and 14 < 15, so the age is 9.
    int edad = hoy.year() - nacimiento.year();
    if (hoy.month() < nacimiento.month()
        || (hoy.month() == nacimiento.month() && hoy.day() < nacimiento.day()))
        --edad;
    return edad;
}

mapaMarcadores valoresCuestionarioSintomas(const objetoAuxiliar::datosMujer &mujer,
                                           const objetoAuxiliar::datosDependiente &dependiente,
                                           const QString &respuestas, const QDate &hoy)
{
    // Each header value starts with a blank. An unknown age is left fully empty instead of being a
    // lone blank.
    const QString blanco = QStringLiteral(" ");
    const int edad = edadEnAnnos(dependiente.fechaNacimiento, hoy);
    mapaMarcadores valores{
        {QStringLiteral("$01$"), blanco + mujer.nombre + blanco + mujer.apellido1},
        {QStringLiteral("$02$"), blanco + mujer.telefonoMovil},
        {QStringLiteral("$03$"), blanco + dependiente.nombre + blanco + dependiente.apellido1},
        {QStringLiteral("$04$"), edad < 0 ? QString() : blanco + QString::number(edad)},
        {QStringLiteral("$05$"), blanco + mujer.numeroExpedienteMunicipal},
        {QStringLiteral("$06$"), blanco + textoFecha(mujer.fechaPrimeraAtencion)},
    };

    // Every question of the questionnaire has its two placeholders, blank
    // until an entry fills them.
    QList<seccionCuestionario> secciones;
    // The result is not checked: on failure the sections stay empty, which the fallback below
    // handles.
    leerCuestionarioSintomas(secciones);
    QList<int> ids;
    for (const auto &seccion : qAsConst(secciones))
        for (const auto &pregunta : seccion.preguntas)
            ids << pregunta.id;
    const QMap<int, respuestaCuestionario> guardadas
        = leerRespuestasCuestionarioCompletas(respuestas);
    // With no ids from the questionnaire, only answered questions get placeholders, so unanswered
    // ones stay as typed in the template.
    if (ids.isEmpty()) // the questionnaire unreadable: at least what was answered
        ids = guardadas.keys();

    for (const int id : qAsConst(ids)) {
        // For example, id 3 gives "$13$" for its comment and "$R13$" for its answer.
        const QString numero = QString::number(id + 10);
        QString comentario;
        QString respuesta;
        const auto entrada = guardadas.constFind(id);
        if (entrada != guardadas.constEnd()) {
            // The comment is kept even when the index is neither 0 nor 1.
            comentario = entrada->comentario;
            // No answer chosen (saved as -1) is not a "yes".
            if (entrada->indice == 1)
                respuesta = QStringLiteral("Si");
            else if (entrada->indice == 0)
                respuesta = QStringLiteral("No");
        }
        valores.insert(QLatin1Char('$') + numero + QLatin1Char('$'), comentario);
        valores.insert(QStringLiteral("$R") + numero + QLatin1Char('$'), respuesta);
    }
    return valores;
}

codigoExportacion crearDocumentoCuestionarioSintomas(objetoAuxiliar::datosMujer mujer,
                                                     objetoAuxiliar::datosDependiente dependiente,
                                                     QString respuestas, QString ruta,
                                                     objetoAuxiliar::datosAyuntamiento ayuntamiento)
{
    return crearDocumentoWord(
        QStringLiteral(":/datos/CuestionarioSintomas/cuestionarioSintomas.docx"), ruta,
        ayuntamiento,
        valoresCuestionarioSintomas(mujer, dependiente, respuestas, QDate::currentDate()));
}
