/*
 * Turns the criterion editor's form into data and into criterion text. paginas() and casillas()
 * are static tables built on first use; a check box's pagina is a position in paginas(), whose
 * section names the criterion's first piece. The valor* helpers write a widget's value in the form
 * the criterion reader parses, and criterio() joins a section with its key/value pairs into the
 * text cumpleCriterio reads.
 */
#include "search/reglas/editorCriterios.h"

namespace editorCriterios {

using S = seccionCriterio;
using V = tipoValor;

const QList<paginaEditor> &paginas()
{
    // Built once on first call and kept for the program's life. The list position is the page
    // number that casillaEditor::pagina and paginaDeTexto use, so reordering the entries changes
    // both.
    static const QList<paginaEditor> lista = {
        {"Datos Personales", "grupoDatosPersonal", S::DatosPersonales},
        {"Analisis Demanda", "grupoAnalisisDemanda", S::DatosDemanda},
        {"Datos Familiares", "grupDatosFamiliares", S::DatosFamiliares},
        {"Datos Agresor", "grupoDatosAgresor", S::DatosAgresos},
        {"Datos Cita", "grupoDatosCitas", S::DatosCita},
        {"Datos Orden Judicial", "grupoDatosOrden", S::DatosOrdenJudicial},
        {"Gestiones", "grupoGestiones", S::DatosGestiones},
    };
    return lista;
}

const QList<casillaEditor> &casillas()
{
    // Each entry reads: page position, check-box name, value widget, "Hasta" widget (nullptr
    // unless the value is a range), key, value kind. Range kinds are the only ones that give a
    // second widget here. The static storage lets casillaDe hand out pointers that stay valid for
    // the whole run.
    static const QList<casillaEditor> lista = {
        // Datos Personales
        {0, "checkBoxanoAtencion", "anoAtencion", nullptr, "AñoAtencion", V::Texto},
        {0, "checkBoxexpedienteMunicipal", "expedienteMunicipal", nullptr, "NumeroExpediente",
         V::Texto},
        {0, "checkBoxnombreVictima", "nombreVictima", nullptr, "NombreVictima", V::Texto},
        {0, "checkBoxapellido1", "apellido1", nullptr, "Apellido1", V::Texto},
        {0, "checkBoxNIFNIE", "NIFNIE", nullptr, "NIFNIE", V::Texto},
        {0, "checkBoxNacionalidad", "NacionalidadVictima", nullptr, "NacionalidadVictima",
         V::Texto},
        {0, "checkBoxPaisOrigen", "paisOrgienVictima", nullptr, "PaisOrigenVictima", V::Texto},
        {0, "checkBoxAnnoNacimiento", "annoNacimientoBox", nullptr, "AñoNacimiento", V::Anno},
        {0, "checkBoxRangoFechasAlta", "RangoFechasAltaDesde", "RangoFechasAltaHasta",
         "RangoFechasAlta", V::RangoFechas},
        {0, "checkBoxRangoFechasBaja", "RangoFechasBajaDesde", "RangoFechasBajaHasta",
         "RangoFechasBaja", V::RangoFechas},
        {0, "checkBoxRangoEdad", "RangoEdadDesde", "RangoEdadHasta", "RangoEdadFechas",
         V::RangoNumeros},
        {0, "checkBoxRangoEdad_2", "rangoFechasBox", nullptr, "RangoEdad", V::Indice},
        {0, "checkBoxEstadoCivil", "estadoCivilBox", nullptr, "EstadoCivil", V::Indice},
        {0, "checkBoxNivelFormacion", "estudiosCombobox", nullptr, "NivelFormacion", V::Indice},
        {0, "checkBoxActividadLaboral", "actividadLaboralBox", nullptr, "ActividadLaboral",
         V::Indice},
        {0, "checkBoxIngresos", "ingresosCombobox", nullptr, "Ingresos", V::Indice},
        {0, "checkBoxMotivoBaja", "motivoBajaCombobox", nullptr, "MotivoBaja", V::Indice},
        {0, "checkBoxProfesionalBaja", "profesionalBajacomboBox", nullptr, "ProfesionalBaja",
         V::Indice},
        // Analisis Demanda
        {1, "checkBoxTipoExpediente", "TipoExpediente", nullptr, "TipoExpediente", V::Indice},
        {1, "checkBoxTipoProcedencia", "TipoProcedencia", nullptr, "TipoProcedencia", V::Indice},
        {1, "checkBoxViolenciaSufrida", "ViolenciaSufrida", nullptr, "ViolenciaSufrida", V::Indice},
        // Datos Familiares
        {2, "checkBoxSituacionConvivencia", "SituacionConvivencia", nullptr, "SituacionConvivencia",
         V::Indice},
        {2, "checkBoxSituacionVivienda", "viviendaBox", nullptr, "EstadoVivienda", V::Indice},
        // Datos Agresor
        {3, "checkBoxExisteAgresor", "existeAgresorBox", nullptr, "ExisteAgresor", V::Indice},
        {3, "checkBoxNombreAgresor", "NombreAgresor", nullptr, "NombreAgresor", V::Texto},
        {3, "checkBoxApellido1Agresor", "Apellido1Agresor", nullptr, "Apellido1Agresor", V::Texto},
        {3, "checkBoxRelacionAgresion", "RelacionAgresion", nullptr, "RelacionAgresion", V::Indice},
        {3, "checkBoxConvivenciaVictima", "ConvivenciaVictima", nullptr, "ConvivenciaVictima",
         V::Indice},
        {3, "checkBoxNacionalidadAgresor", "NacionalidadAgresor", nullptr, "NacionalidadAgresor",
         V::Texto},
        {3, "checkBoxRangoEdadAgresor_2", "rangoFechasAgresorBox", nullptr, "RangoEdadAgresor",
         V::Indice},
        // Datos Cita
        {4, "checkBoxTipoProfesional", "TipoProfesional", nullptr, "TipoProfesional", V::Indice},
        {4, "checkBoxTipoCita", "TipoCita", nullptr, "TipoCita", V::Indice},
        {4, "checkBoxModalidadCita", "ModalidadCita", nullptr, "ModalidadCita", V::Indice},
        {4, "checkBoxRangoFecha", "RangoFechaDesde", "RangoFechaHasta", "RangoFechaCita",
         V::RangoFechas},
        {4, "checkBoxListaEspera", "RangoFechaEsperaDesde", "RangoFechaEsperaHasta", "ListaEspera",
         V::RangoFechas},
        // Datos Orden Judicial
        {5, "checkBoxDatosOrden", "datosOrdenBox", nullptr, "ExisteOrdenJudicial", V::Indice},
        {5, "checkBoxOrdenProteccion", "OrdenProteccion", nullptr, "OrdenProteccion", V::Indice},
        {5, "checkBoxDenuncia", "Denuncia", nullptr, "Denuncia", V::Indice},
        {5, "checkBoxMedidasJudiciales", "MedidasJudiciales", nullptr, "MedidasJudiciales",
         V::Indice},
        {5, "checkBoxMomentoJuridico", "MomentoJuridico", nullptr, "MomentoJuridico", V::Indice},
        {5, "checkBoxInicioOrden", "InicioOrdenDesde", "InicioOrdenHasta", "InicioOrden",
         V::RangoFechas},
        {5, "checkBoxFinOrden", "FinOrdenDesde", "FinOrdenHasta", "FinOrden", V::RangoFechas},
        // Gestiones
        {6, "checkBoxEstadoAyuda", "EstadoAyuda", nullptr, "EstadoAyuda", V::Indice},
        {6, "checkBoxTipoAyuda", "TipoAyuda", nullptr, "TipoAyuda", V::Indice},
        {6, "checkBoxFechaVencimiento", "FechaVencimientoDesde", "FechaVencimientoHasta",
         "FechaVencimiento", V::RangoFechas},
        {6, "checkBoxProfesionalDerivacion", "ProfesionalDerivacion", nullptr,
         "ProfesionalDerivacion", V::Indice},
        {6, "checkBoxDestinoDerivacion", "DestinoDerivacion", nullptr, "DestinoDerivacion",
         V::Indice},
        {6, "checkBoxAtenpro", "estadoAtenpro", nullptr, "EstadoAtenpro", V::Indice},
        {6, "checkBoxAtenproAlta", "RangoFechasAtenproAltaDesde", "RangoFechasAtenproAltaHasta",
         "AtenproAlta", V::RangoFechas},
        {6, "checkBoxAtenproBaja", "RangoFechasAtenproBajaDesde", "RangoFechasAtenproBajaHasta",
         "AtenproBaja", V::RangoFechas},
        {6, "checkBoxAtenproVencimiento", "RangoFechasAtenproVencimientoDesde",
         "RangoFechasAtenproVencimientoHasta", "AtenproVencimiento", V::RangoFechas},
    };
    return lista;
}

// Linear, exact and case-sensitive: "Datos Agresor" gives 3, "datos agresor" gives -1. The tables'
// texts are converted from UTF-8 before each comparison.
int paginaDeTexto(const QString &texto)
{
    const QList<paginaEditor> &l = paginas();
    for (int i = 0; i < l.size(); ++i) {
        if (texto == QString::fromUtf8(l.at(i).texto))
            return i;
    }
    return -1;
}

// The first entry whose check-box name matches exactly; the pointer refers into the static table,
// so the caller never deletes it.
const casillaEditor *casillaDe(const QString &nombre)
{
    for (const casillaEditor &c : casillas()) {
        if (nombre == QLatin1String(c.casilla))
            return &c;
    }
    return nullptr;
}

// The list position in decimal (3 gives "3"), which the reader takes back with leerEntero.
QString valorIndice(int posicion)
{
    return QString::number(posicion);
}

// Only the year is kept: any day of one year gives the same four digits. An invalid date has year
// 0 and gives "0".
QString valorAnno(const QDate &fecha)
{
    return QString::number(fecha.year());
}

// Both dates are zero-padded to two-digit day and month and a four-digit year. The " - " separator
// is the one leerRangoFechas splits at. An invalid date writes as empty text, leaving that side of
// the range without a date.
QString valorRangoFechas(const QDate &desde, const QDate &hasta)
{
    const QString formato = QStringLiteral("dd/MM/yyyy");
    return desde.toString(formato) + QStringLiteral(" - ") + hasta.toString(formato);
}

// The two texts are joined as they are, with no check that they are numbers: "18" and "30" give
// "18 - 30". An empty side gives " - 30".
QString valorRangoNumeros(const QString &desde, const QString &hasta)
{
    return desde + QStringLiteral(" - ") + hasta;
}

// Every pair, the last one included, ends with ";;". For example, DatosAgresos with
// ("ExisteAgresor", "1") gives "DatosAgresos;;ExisteAgresor=1;;", and no pairs give
// "DatosAgresos;;". Keys and values are written unescaped, and the reader takes a value from the
// last "=".
QString criterio(seccionCriterio seccion, const QList<QPair<QString, QString>> &pruebas)
{
    QString texto = criteriosBusqueda::nombreSeccion(seccion) + QStringLiteral(";;");
    for (const auto &p : pruebas)
        texto += p.first + QLatin1Char('=') + p.second + QStringLiteral(";;");
    return texto;
}

} // namespace editorCriterios
