#ifndef CUESTIONARIOSINTOMAS_H
#define CUESTIONARIOSINTOMAS_H

// The symptom questionnaire of a dependant: its questions, read from the
// resource, and the kept answer text, one entry per question:
//   id "||" answer index (0 "No", 1 "Sí") "||" comment ";"
// whose comments hold "-" for "||" and "." for ";".

#include <QList>
#include <QMap>
#include <QString>

struct preguntaCuestionario
{
    int id = 0;
    QString item;     // the symptom
    QString pregunta; // the question put to the mother
};

struct seccionCuestionario
{
    QString titulo;
    QList<preguntaCuestionario> preguntas;
};

struct respuestaCuestionario
{
    int indice = 0; // 0 "No", 1 "Sí"; any other value: no answer chosen
    QString comentario;

    bool operator==(const respuestaCuestionario &otra) const
    {
        return indice == otra.indice && comentario == otra.comentario;
    }
};

// The questionnaire resource.
QString rutaCuestionarioSintomas();

// The sections of the questionnaire in order; false (and no sections) when the
// resource cannot be opened or parsed.
bool leerCuestionarioSintomas(QList<seccionCuestionario> &secciones,
                              const QString &ruta = rutaCuestionarioSintomas());

// The kept answers by question id, as the questionnaire shows them. An entry
// of three fields gives its id, index and comment; any other entry is an
// answer of an earlier layout, one bare number per question in order: it
// stands for the question of its position and answers with that position when
// it reads as that number, else 0. Entries whose id or index is no number are
// skipped; a later entry for an id replaces an earlier one.
QMap<int, respuestaCuestionario> leerRespuestasCuestionario(const QString &texto);

// The same for the document, which prints only entries of three fields.
QMap<int, respuestaCuestionario> leerRespuestasCuestionarioCompletas(const QString &texto);

#endif // CUESTIONARIOSINTOMAS_H
