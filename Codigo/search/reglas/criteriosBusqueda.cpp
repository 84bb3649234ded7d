/*
 * Reads stored criteria, texts of the form "Section;;Key=value;;Key=value;;", and decides whether
 * a woman meets them. Each known key sits in one static table with its section, kind of test,
 * scope (the woman, a child list or her ATENPRO record), value type and predicate. leerCriterio
 * resolves keys through a hash index and prepares numbers, lowered text and ranges once.
 * cumpleParametros combines criteria and cumpleCriterio hands each to a walker for its section.
 * evaluarPrueba grades each test as a hit, miss or not applicable, and aplicar turns that into
 * going on, success or failure by test kind and mode.
 */
#include "search/reglas/criteriosBusqueda.h"

#include <QHash>

namespace criteriosBusqueda {

namespace {

using OA = objetoAuxiliar;
using M = OA::datosMujer;

bool numeroEnRango(int n, int desde, int hasta)
{
    // Both ends are included, so a range of 18 to 30 accepts 18 and 30.
    return desde <= n && n <= hasta;
}

bool rangoFechas(const QDate &fecha, const prueba &p)
{
    return fechaEnRango(fecha, p.desde, p.hasta);
}

bool contiene(const QString &registro, const prueba &p)
{
    // The test's text was trimmed and lowered once in leerPrueba, so only the record is normalized
    // here.
    return textoContiene(registro, p.textoNormalizado);
}

using S = seccionCriterio;
using T = tipoPrueba;
using A = ambitoClave;
using V = tipoValor;

// Every key, section by section, each with the record data it compares.
const QList<claveCriterio> &definiciones()
{
    // Built on first use and never changed, so the pointers that buscarClave returns into it stay
    // valid for the whole run. Each predicate receives the test, the woman, the child index in its
    // scope and the current year. Presence keys carry no predicate because evaluarPrueba answers
    // them before reaching one.
    static const QList<claveCriterio> tabla = {
        // ---- DatosPersonales: the woman's own fields and her case closure
        {S::DatosPersonales, "AñoAtencion", T::Normal, A::Mujer, V::Texto,
         [](const prueba &p, const M &m, int, int) {
             // A value that is not a whole number reads as 0 in p.numero.
             return m.fechaPrimeraAtencion.year() == p.numero;
         }},
        {S::DatosPersonales, "NumeroExpediente", T::Obligatoria, A::Mujer, V::Texto,
         [](const prueba &p, const M &m, int, int) {
             return contiene(m.numeroExpedienteMunicipal, p);
         }},
        {S::DatosPersonales, "NombreVictima", T::Normal, A::Mujer, V::Texto,
         [](const prueba &p, const M &m, int, int) { return contiene(m.nombre, p); }},
        {S::DatosPersonales, "Apellido1", T::Normal, A::Mujer, V::Texto,
         [](const prueba &p, const M &m, int, int) { return contiene(m.apellido1, p); }},
        {S::DatosPersonales, "NIFNIE", T::Normal, A::Mujer, V::Texto,
         [](const prueba &p, const M &m, int, int) { return contiene(m.dni, p); }},
        {S::DatosPersonales, "NacionalidadVictima", T::Normal, A::Mujer, V::Texto,
         [](const prueba &p, const M &m, int, int) { return contiene(m.paisOrigen, p); }},
        {S::DatosPersonales, "PaisOrigenVictima", T::Normal, A::Mujer, V::Texto,
         [](const prueba &p, const M &m, int, int) { return contiene(m.zonaGeografica, p); }},
        {S::DatosPersonales, "AñoNacimiento", T::Normal, A::Mujer, V::Anno,
         [](const prueba &p, const M &m, int, int) {
             return m.fechaNacimiento.year() == p.numero;
         }},
        {S::DatosPersonales, "RangoFechasAlta", T::Normal, A::Mujer, V::RangoFechas,
         [](const prueba &p, const M &m, int, int) {
             return rangoFechas(m.fechaPrimeraAtencion, p);
         }},
        {S::DatosPersonales, "RangoFechasBaja", T::SoloCerrados, A::Mujer, V::RangoFechas,
         [](const prueba &p, const M &m, int, int) { return rangoFechas(m.baja.fechaBaja, p); }},
        // Years only: month and day of birth play no part.
        {S::DatosPersonales, "RangoEdadFechas", T::Normal, A::Mujer, V::RangoNumeros,
         [](const prueba &p, const M &m, int, int anno) {
             // With anno 2024 and a birth on 31/12/1990, the age taken is 34 for the whole year.
             return numeroEnRango(anno - m.fechaNacimiento.year(), p.numeroDesde, p.numeroHasta);
         }},
        {S::DatosPersonales, "RangoEdad", T::Normal, A::Mujer, V::Indice,
         [](const prueba &p, const M &m, int, int) { return m.rangoEdad == p.numero; }},
        {S::DatosPersonales, "EstadoCivil", T::Normal, A::Mujer, V::Indice,
         [](const prueba &p, const M &m, int, int) { return m.estadoCivil == p.numero; }},
        {S::DatosPersonales, "NivelFormacion", T::Normal, A::Mujer, V::Indice,
         [](const prueba &p, const M &m, int, int) { return m.nivelEstudios == p.numero; }},
        {S::DatosPersonales, "ActividadLaboral", T::Normal, A::Mujer, V::Indice,
         [](const prueba &p, const M &m, int, int) { return m.situacionLaboral == p.numero; }},
        {S::DatosPersonales, "Ingresos", T::Normal, A::Mujer, V::Indice,
         [](const prueba &p, const M &m, int, int) { return m.ingresos == p.numero; }},
        {S::DatosPersonales, "MotivoBaja", T::Normal, A::Mujer, V::Indice,
         [](const prueba &p, const M &m, int, int) { return m.baja.motivoBaja == p.numero; }},
        {S::DatosPersonales, "ProfesionalBaja", T::Normal, A::Mujer, V::Indice,
         [](const prueba &p, const M &m, int, int) { return m.baja.profesionalBaja == p.numero; }},

        // ---- DatosDemanda: her own fields and each of her violences
        {S::DatosDemanda, "TipoExpediente", T::Normal, A::Mujer, V::Indice,
         [](const prueba &p, const M &m, int, int) { return m.expediente == p.numero; }},
        // The editor offers provenances in list order, not code order.
        {S::DatosDemanda, "TipoProcedencia", T::Normal, A::Mujer, V::Indice,
         [](const prueba &p, const M &m, int, int) {
             return OA::posicionDesdeCodigoProcedencia(m.procedenciaVictima) == p.numero;
         }},
        {S::DatosDemanda, "ViolenciaSufrida", T::Normal, A::Violencia, V::Indice,
         [](const prueba &p, const M &m, int i, int) {
             // evaluarPrueba calls the predicate only with i inside the list, so at() stays within
             // bounds.
             return m.tipoViolencias.at(i).violenciaSufrida == p.numero;
         }},

        // ---- DatosFamiliares: her housing record
        {S::DatosFamiliares, "SituacionConvivencia", T::Normal, A::Mujer, V::Indice,
         [](const prueba &p, const M &m, int, int) {
             return m.vivienda.situacionConvivencia == p.numero;
         }},
        {S::DatosFamiliares, "EstadoVivienda", T::Normal, A::Mujer, V::Indice,
         [](const prueba &p, const M &m, int, int) {
             return m.vivienda.estadoVivienda == p.numero;
         }},

        // ---- DatosAgresos: each aggressor
        {S::DatosAgresos, "ExisteAgresor", T::Presencia, A::Agresor, V::Indice, nullptr},
        {S::DatosAgresos, "NombreAgresor", T::Normal, A::Agresor, V::Texto,
         [](const prueba &p, const M &m, int i, int) {
             return contiene(m.agresores.at(i).nombre, p);
         }},
        {S::DatosAgresos, "Apellido1Agresor", T::Obligatoria, A::Agresor, V::Texto,
         [](const prueba &p, const M &m, int i, int) {
             return contiene(m.agresores.at(i).apellido1, p);
         }},
        {S::DatosAgresos, "RelacionAgresion", T::Normal, A::Agresor, V::Indice,
         [](const prueba &p, const M &m, int i, int) {
             return m.agresores.at(i).relacionAgresor == p.numero;
         }},
        {S::DatosAgresos, "ConvivenciaVictima", T::Normal, A::Agresor, V::Indice,
         [](const prueba &p, const M &m, int i, int) {
             // The flag compares as 0 or 1, so only the values "0" and "1" can match.
             return int(m.agresores.at(i).convivenciaVictima) == p.numero;
         }},
        {S::DatosAgresos, "NacionalidadAgresor", T::Normal, A::Agresor, V::Texto,
         [](const prueba &p, const M &m, int i, int) {
             return contiene(m.agresores.at(i).paisOrigen, p);
         }},
        {S::DatosAgresos, "RangoEdadAgresor", T::Normal, A::Agresor, V::Indice,
         [](const prueba &p, const M &m, int i, int) {
             return m.agresores.at(i).rangoEdad == p.numero;
         }},

        // ---- DatosCita: each appointment
        {S::DatosCita, "TipoProfesional", T::Obligatoria, A::Cita, V::Indice,
         [](const prueba &p, const M &m, int i, int) {
             return m.citas.at(i).profesional == p.numero;
         }},
        {S::DatosCita, "TipoCita", T::Normal, A::Cita, V::Indice,
         [](const prueba &p, const M &m, int i, int) {
             return m.citas.at(i).tipoCita == p.numero;
         }},
        {S::DatosCita, "ModalidadCita", T::Normal, A::Cita, V::Indice,
         [](const prueba &p, const M &m, int i, int) {
             return m.citas.at(i).modalidadCita == p.numero;
         }},
        {S::DatosCita, "RangoFechaCita", T::Normal, A::Cita, V::RangoFechas,
         [](const prueba &p, const M &m, int i, int) {
             const OA::datosCita &c = m.citas.at(i);
             // Only the date of the appointment counts, not its time. Waiting-list appointments
             // never match here, and only they match ListaEspera.
             return !c.listaEspera && rangoFechas(c.fechaCita.date(), p);
         }},
        {S::DatosCita, "ListaEspera", T::Normal, A::Cita, V::RangoFechas,
         [](const prueba &p, const M &m, int i, int) {
             const OA::datosCita &c = m.citas.at(i);
             return c.listaEspera && rangoFechas(c.fechaCita.date(), p);
         }},

        // ---- DatosOrdenJudicial: each court order
        {S::DatosOrdenJudicial, "ExisteOrdenJudicial", T::Presencia, A::Orden, V::Indice, nullptr},
        {S::DatosOrdenJudicial, "OrdenProteccion", T::Normal, A::Orden, V::Indice,
         [](const prueba &p, const M &m, int i, int) {
             return int(m.ordenesJudiciales.at(i).ordenDeProteccion) == p.numero;
         }},
        {S::DatosOrdenJudicial, "Denuncia", T::Normal, A::Orden, V::Indice,
         [](const prueba &p, const M &m, int i, int) {
             return int(m.ordenesJudiciales.at(i).denuncia) == p.numero;
         }},
        {S::DatosOrdenJudicial, "MedidasJudiciales", T::Normal, A::Orden, V::Indice,
         [](const prueba &p, const M &m, int i, int) {
             return m.ordenesJudiciales.at(i).tipoOrden == p.numero;
         }},
        {S::DatosOrdenJudicial, "MomentoJuridico", T::Normal, A::Orden, V::Indice,
         [](const prueba &p, const M &m, int i, int) {
             return m.ordenesJudiciales.at(i).momentoJuridico == p.numero;
         }},
        {S::DatosOrdenJudicial, "InicioOrden", T::Normal, A::Orden, V::RangoFechas,
         [](const prueba &p, const M &m, int i, int) {
             return rangoFechas(m.ordenesJudiciales.at(i).inicioOrden, p);
         }},
        {S::DatosOrdenJudicial, "FinOrden", T::Normal, A::Orden, V::RangoFechas,
         [](const prueba &p, const M &m, int i, int) {
             return rangoFechas(m.ordenesJudiciales.at(i).finOrden, p);
         }},

        // ---- DatosGestiones: grants, then referrals, then her ATENPRO record
        {S::DatosGestiones, "EstadoAyuda", T::Normal, A::Ayuda, V::Indice,
         [](const prueba &p, const M &m, int i, int) {
             return m.ayudas.at(i).estadoAyuda == p.numero;
         }},
        {S::DatosGestiones, "TipoAyuda", T::Normal, A::Ayuda, V::Indice,
         [](const prueba &p, const M &m, int i, int) {
             return m.ayudas.at(i).tipoAyuda == p.numero;
         }},
        {S::DatosGestiones, "FechaVencimiento", T::Normal, A::Ayuda, V::RangoFechas,
         [](const prueba &p, const M &m, int i, int) {
             return rangoFechas(m.ayudas.at(i).fechaVencimiento, p);
         }},
        {S::DatosGestiones, "ProfesionalDerivacion", T::Normal, A::Derivacion, V::Indice,
         [](const prueba &p, const M &m, int i, int) {
             return m.derivaciones.at(i).profesional == p.numero;
         }},
        {S::DatosGestiones, "DestinoDerivacion", T::Normal, A::Derivacion, V::Indice,
         [](const prueba &p, const M &m, int i, int) {
             return m.derivaciones.at(i).destino == p.numero;
         }},
        // Only an empty number counts as none: a blank is a number.
        {S::DatosGestiones, "EstadoAtenpro", T::Normal, A::Atenpro, V::Indice,
         [](const prueba &p, const M &m, int, int) {
             // The value 1 asks for women with a number. Any other value, including 0 or an
             // unreadable one, asks for women without one.
             return p.numero == 1 ? !m.atenpro.numero.isEmpty() : m.atenpro.numero.isEmpty();
         }},
        {S::DatosGestiones, "AtenproAlta", T::Normal, A::Atenpro, V::RangoFechas,
         [](const prueba &p, const M &m, int, int) { return rangoFechas(m.atenpro.fechaAlta, p); }},
        {S::DatosGestiones, "AtenproBaja", T::Normal, A::Atenpro, V::RangoFechas,
         [](const prueba &p, const M &m, int, int) { return rangoFechas(m.atenpro.fechaBaja, p); }},
        {S::DatosGestiones, "AtenproVencimiento", T::Normal, A::Atenpro, V::RangoFechas,
         [](const prueba &p, const M &m, int, int) {
             return rangoFechas(m.atenpro.fechaVencimiento, p);
         }},
    };
    return tabla;
}

// Key look-up by section and name, built once.
const QHash<QPair<int, QString>, int> &indiceClaves()
{
    // Maps each (section, name) pair to its row in the table, so one name could serve two
    // sections. The lambda runs once, on the first look-up.
    static const QHash<QPair<int, QString>, int> indice = [] {
        QHash<QPair<int, QString>, int> h;
        const QList<claveCriterio> &t = definiciones();
        for (int i = 0; i < t.size(); ++i)
            h.insert({int(t.at(i).seccion), QString::fromUtf8(t.at(i).clave)}, i);
        return h;
    }();
    return indice;
}

int numeroHijos(ambitoClave ambito, const M &m)
{
    // The woman and her ATENPRO record are scopes of exactly one item, tested as child 0. The
    // final return covers a value outside the listed scopes.
    switch (ambito) {
    case A::Violencia: return m.tipoViolencias.size();
    case A::Agresor: return m.agresores.size();
    case A::Cita: return m.citas.size();
    case A::Orden: return m.ordenesJudiciales.size();
    case A::Ayuda: return m.ayudas.size();
    case A::Derivacion: return m.derivaciones.size();
    case A::Mujer:
    case A::Atenpro: return 1;
    }
    return 0;
}

bool ambitoConHijos(ambitoClave ambito)
{
    return ambito != A::Mujer && ambito != A::Atenpro;
}

// How a scope ends: it runs on, or a test ended it in success or failure.
enum class salida { Sigue, Exito, Fracaso };

// The effect of one test's result on the flag and on its scope.
salida aplicar(resultadoPrueba r, tipoPrueba tipo, modoBusqueda modo, bool &cumple)
{
    // A test that does not apply leaves both the flag and the scope as they were.
    if (r == resultadoPrueba::NoAplica)
        return salida::Sigue;
    // A compulsory test ends the scope on a miss in any mode. On a hit it only sets the flag, even
    // in Condicional mode.
    if (tipo == T::Obligatoria) {
        cumple = r == resultadoPrueba::Acierto;
        return cumple ? salida::Sigue : salida::Fracaso;
    }
    // For the other tests, a hit ends the scope in success in Condicional mode, and a miss ends it
    // in failure in Secuencial mode. Otherwise the flag keeps the latest result. For example, in
    // Secuencial mode, test A hitting and then test B missing ends the scope in failure at B.
    if (r == resultadoPrueba::Acierto) {
        cumple = true;
        return modo == modoBusqueda::Condicional ? salida::Exito : salida::Sigue;
    }
    cumple = false;
    return modo == modoBusqueda::Secuencial ? salida::Fracaso : salida::Sigue;
}

// Runs the criterion's tests of one scope, in order, on one child; the tests
// of other scopes do not apply here.
salida recorrer(const criterioLeido &c, ambitoClave ambito, const M &m, int hijo, modoBusqueda modo,
                int anno, bool &cumple)
{
    for (const prueba &p : c.pruebas) {
        // Tests of unknown keys or of other scopes are skipped. The flag carries over from test to
        // test, so when the scope runs through, the last test that applied decides.
        if (!p.definicion || p.definicion->ambito != ambito)
            continue;
        const salida f = aplicar(evaluarPrueba(p, m, hijo, anno), p.definicion->tipo, modo, cumple);
        if (f != salida::Sigue)
            return f;
    }
    return salida::Sigue;
}

bool datosPropios(const criterioLeido &c, const M &m, modoBusqueda modo, int anno)
{
    bool cumple = false;
    const salida f = recorrer(c, A::Mujer, m, 0, modo, anno, cumple);
    // When no test applies the flag stays false, so a criterion made only of unknown keys finds no
    // one.
    return f == salida::Sigue ? cumple : f == salida::Exito;
}

// Her own fields end the criterion as her own data do; each violence test is a
// scan that only stops itself.
bool datosDemanda(const criterioLeido &c, const M &m, modoBusqueda modo, int anno)
{
    bool cumple = false;
    for (const prueba &p : c.pruebas) {
        if (!p.definicion)
            continue;
        if (p.definicion->ambito == A::Violencia) {
            // Each violence's result replaces the flag. Condicional mode stops at the first hit
            // and other modes stop at the first miss, so in Secuencial mode the flag ends true
            // only if every violence matched. Without violences the flag keeps its earlier value.
            for (int i = 0; i < m.tipoViolencias.size(); ++i) {
                const bool acierto = evaluarPrueba(p, m, i, anno) == resultadoPrueba::Acierto;
                cumple = acierto;
                if (acierto == (modo == modoBusqueda::Condicional))
                    break;
            }
            // The scan never ends the criterion, so a later test may still overwrite the flag or
            // end it.
            continue;
        }
        const salida f = aplicar(evaluarPrueba(p, m, 0, anno), p.definicion->tipo, modo, cumple);
        if (f != salida::Sigue)
            return f == salida::Exito;
    }
    return cumple;
}

// One child after another until one meets every test the mode asks for.
bool datosHijos(const criterioLeido &c, ambitoClave ambito, const M &m, modoBusqueda modo, int anno)
{
    const int hijos = numeroHijos(ambito, m);
    // For example, ExisteAgresor=0 for a woman with no aggressors gives true whatever the other
    // tests say, while ExisteAgresor=1 gives false.
    if (hijos == 0) {
        // Without children only a presence test asking for none can hold.
        for (const prueba &p : c.pruebas) {
            if (p.definicion && p.definicion->tipo == T::Presencia && p.numero == 0)
                return true;
        }
        return false;
    }
    for (int i = 0; i < hijos; ++i) {
        // Each child starts with the flag down, so a child on which no test applies does not count
        // as a match.
        bool cumple = false;
        const salida f = recorrer(c, ambito, m, i, modo, anno, cumple);
        if (f == salida::Exito || (f == salida::Sigue && cumple))
            return true;
    }
    return false;
}

// One phase of the Gestiones criterion over a list of children: true when a
// child ends it in success or with the flag set. `inicial` is the flag the
// first child starts from.
bool faseHijos(const criterioLeido &c, ambitoClave ambito, const M &m, modoBusqueda modo, int anno,
               bool inicial)
{
    const int hijos = numeroHijos(ambito, m);
    for (int i = 0; i < hijos; ++i) {
        // Only the first child inherits the earlier flag, so a phase with no tests of its own
        // scope passes that flag on through child 0. Later children start false. With no children
        // the phase returns false.
        bool cumple = i == 0 ? inicial : false;
        const salida f = recorrer(c, ambito, m, i, modo, anno, cumple);
        if (f == salida::Exito || (f == salida::Sigue && cumple))
            return true;
    }
    return false;
}

// Grants, then referrals, then the ATENPRO record, sharing one flag: a later
// phase that tests anything decides over an earlier one.
bool datosGestiones(const criterioLeido &c, const M &m, modoBusqueda modo, int anno)
{
    bool cumple = faseHijos(c, A::Ayuda, m, modo, anno, false);
    // Without referrals the phase is skipped and the grant result carries on. Running it would
    // return false and drop that result.
    if (!m.derivaciones.isEmpty())
        cumple = faseHijos(c, A::Derivacion, m, modo, anno, cumple);
    // Always runs once, as child 0, and a success or failure here overrides the earlier phases.
    // Trace in Secuencial mode: a grant test hits, a referral test misses on every referral, and
    // there are no ATENPRO tests, so the result is false.
    const salida f = recorrer(c, A::Atenpro, m, 0, modo, anno, cumple);
    return f == salida::Sigue ? cumple : f == salida::Exito;
}

prueba leerPrueba(seccionCriterio seccion, const QString &texto)
{
    prueba p;
    // Splits at every '=', taking the first piece as key and the last as value. So "A=b=c" reads
    // key A and value c, and a text without '=' is both key and value.
    const QStringList partes = texto.split(QLatin1Char('='));
    p.clave = partes.first();
    p.valor = partes.last();
    // Null for a key not known in this section, and such a test never applies.
    p.definicion = buscarClave(seccion, p.clave);
    // Every derived form is prepared here once, so evaluating each woman does no parsing. Ranges
    // are read only for keys that take them.
    p.numero = leerEntero(p.valor);
    p.textoNormalizado = p.valor.trimmed().toLower();
    if (p.definicion && p.definicion->valor == V::RangoFechas)
        leerRangoFechas(p.valor, p.desde, p.hasta);
    if (p.definicion && p.definicion->valor == V::RangoNumeros)
        leerRangoNumeros(p.valor, p.numeroDesde, p.numeroHasta);
    return p;
}

// Separates the two ends of a range value, as in "01/01/2020 - 31/12/2020".
const QString separadorRango = QStringLiteral(" - ");

} // namespace

const QList<claveCriterio> &clavesCriterio()
{
    return definiciones();
}

const claveCriterio *buscarClave(seccionCriterio seccion, const QString &clave)
{
    // The key must be known in this very section, so a name from another section gives null.
    const auto it = indiceClaves().constFind({int(seccion), clave});
    if (it == indiceClaves().constEnd())
        return nullptr;
    return &definiciones().at(*it);
}

QString nombreSeccion(seccionCriterio seccion)
{
    switch (seccion) {
    case S::DatosPersonales: return QStringLiteral("DatosPersonales");
    case S::DatosDemanda: return QStringLiteral("DatosDemanda");
    case S::DatosFamiliares: return QStringLiteral("DatosFamiliares");
    case S::DatosAgresos: return QStringLiteral("DatosAgresos");
    case S::DatosCita: return QStringLiteral("DatosCita");
    case S::DatosOrdenJudicial: return QStringLiteral("DatosOrdenJudicial");
    case S::DatosGestiones: return QStringLiteral("DatosGestiones");
    case S::Ninguna: break;
    }
    return QString();
}

seccionCriterio seccionDeNombre(const QString &nombre)
{
    // Exact, case-sensitive match against each section name in turn. Anything else, the empty text
    // included, gives Ninguna.
    for (int s = int(S::DatosPersonales); s <= int(S::DatosGestiones); ++s) {
        if (nombre == nombreSeccion(seccionCriterio(s)))
            return seccionCriterio(s);
    }
    return S::Ninguna;
}

criterioLeido leerCriterio(const QString &texto)
{
    criterioLeido c;
    // The editor always ends the section with ";;"; a text without one is no criterion.
    if (!texto.contains(QLatin1String(";;")))
        return c;
    // For example, "DatosAgresos;;ExisteAgresor=1;;NombreAgresor=ana;;" splits into the section,
    // two tests and a final empty piece, which the loop leaves out.
    const QStringList piezas = texto.split(QStringLiteral(";;"));
    c.seccion = seccionDeNombre(piezas.first());
    // An unknown section leaves valido false, and cumpleCriterio then finds no one.
    if (c.seccion == S::Ninguna)
        return c;
    c.valido = true;
    // The last piece is what follows the final ";;": a test without it is lost.
    for (int i = 1; i < piezas.size() - 1; ++i)
        c.pruebas << leerPrueba(c.seccion, piezas.at(i));
    return c;
}

QList<criterioLeido> leerCriterios(const QStringList &criterios)
{
    QList<criterioLeido> l;
    // Keeps the order and keeps criteria that failed to read, which cumpleCriterio treats as not
    // met.
    l.reserve(criterios.size());
    for (const QString &c : criterios)
        l << leerCriterio(c);
    return l;
}

int leerEntero(const QString &valor)
{
    bool ok = false;
    const int n = valor.toInt(&ok, 10);
    // For example, "12" gives 12, and "" or "doce" gives 0.
    return ok ? n : 0;
}

bool textoContiene(const QString &registro, const QString &valorNormalizado)
{
    // An empty value asks for nothing and matches every record, empty ones included.
    if (valorNormalizado.isEmpty())
        return true;
    // The value is already trimmed and lowered, so a case-sensitive search in the lowered record
    // ignores case.
    return registro.trimmed().toLower().contains(valorNormalizado, Qt::CaseSensitive);
}

void leerRangoFechas(const QString &valor, QDate &desde, QDate &hasta)
{
    // A value without the separator gives a single piece, read as both ends. A piece that is not
    // dd/MM/yyyy gives an invalid date.
    const QStringList piezas = valor.split(separadorRango);
    const QString formato = QStringLiteral("dd/MM/yyyy");
    desde = QDate::fromString(piezas.first(), formato);
    hasta = QDate::fromString(piezas.last(), formato);
}

void leerRangoNumeros(const QString &valor, int &desde, int &hasta)
{
    // For example, "18 - 30" gives 18 and 30, and unreadable ends give 0.
    const QStringList piezas = valor.split(separadorRango);
    desde = leerEntero(piezas.first());
    hasta = leerEntero(piezas.last());
}

bool fechaEnRango(const QDate &fecha, const QDate &desde, const QDate &hasta)
{
    // An invalid date is earlier than every valid one; two invalid dates are equal.
    const auto noDespues = [](const QDate &a, const QDate &b) {
        if (!a.isValid())
            return true;
        if (!b.isValid())
            return false;
        return a <= b;
    };
    // So an invalid desde sets no lower bound, an invalid hasta rejects every valid date, and an
    // invalid date on the record passes only when desde is also invalid. For example, with desde
    // invalid and hasta 31/12/2020, 05/05/2020 passes and 01/01/2021 does not.
    return noDespues(desde, fecha) && noDespues(fecha, hasta);
}

resultadoPrueba evaluarPrueba(const prueba &p, const objetoAuxiliar::datosMujer &mujer, int hijo,
                              int annoActual)
{
    if (!p.definicion)
        return resultadoPrueba::NoAplica;
    const ambitoClave ambito = p.definicion->ambito;
    // For list scopes, a child index outside the list makes the test not apply, so walkers may
    // pass any index.
    if (ambitoConHijos(ambito) && (hijo < 0 || hijo >= numeroHijos(ambito, mujer)))
        return resultadoPrueba::NoAplica;
    switch (p.definicion->tipo) {
    // A presence test only ever hits or does not apply: =1 hits, and =0 or any other value is
    // neutral here. datosHijos handles =0 for a woman without children.
    case T::Presencia: return p.numero == 1 ? resultadoPrueba::Acierto : resultadoPrueba::NoAplica;
    case T::SoloCerrados:
        // Closure-only keys are ignored for a woman whose case is open.
        if (!mujer.baja.baja)
            return resultadoPrueba::NoAplica;
        break;
    case T::Normal:
    case T::Obligatoria: break;
    }
    return p.definicion->acierta(p, mujer, hijo, annoActual) ? resultadoPrueba::Acierto
                                                             : resultadoPrueba::Fallo;
}

bool cumpleCriterio(const criterioLeido &criterio, const objetoAuxiliar::datosMujer &mujer,
                    modoBusqueda modo, int annoActual)
{
    // Criteria that failed to read match no one.
    if (!criterio.valido)
        return false;
    switch (criterio.seccion) {
    case S::DatosPersonales:
    // Housing fields are in the woman's own scope, so they follow the same walk as her personal
    // data.
    case S::DatosFamiliares: return datosPropios(criterio, mujer, modo, annoActual);
    case S::DatosDemanda: return datosDemanda(criterio, mujer, modo, annoActual);
    case S::DatosAgresos: return datosHijos(criterio, A::Agresor, mujer, modo, annoActual);
    case S::DatosCita: return datosHijos(criterio, A::Cita, mujer, modo, annoActual);
    case S::DatosOrdenJudicial: return datosHijos(criterio, A::Orden, mujer, modo, annoActual);
    case S::DatosGestiones: return datosGestiones(criterio, mujer, modo, annoActual);
    case S::Ninguna: break;
    }
    return false;
}

bool cumpleCriterio(const QString &criterio, const objetoAuxiliar::datosMujer &mujer,
                    modoBusqueda modo, int annoActual)
{
    // Parses the text on every call. The criterioLeido overload lets a caller read it once for
    // many women.
    return cumpleCriterio(leerCriterio(criterio), mujer, modo, annoActual);
}

bool cumpleParametros(const QList<criterioLeido> &criterios,
                      const objetoAuxiliar::datosMujer &mujer, modoBusqueda modo, int annoActual)
{
    bool resultado = false;
    // Secuencial mode needs every criterion and stops at the first that fails. Other modes need
    // just one. An empty list gives false in any mode.
    for (const criterioLeido &c : criterios) {
        if (cumpleCriterio(c, mujer, modo, annoActual))
            resultado = true;
        else if (modo == modoBusqueda::Secuencial)
            return false;
    }
    return resultado;
}

bool cumpleParametros(const QStringList &criterios, const objetoAuxiliar::datosMujer &mujer,
                      modoBusqueda modo, int annoActual)
{
    return cumpleParametros(leerCriterios(criterios), mujer, modo, annoActual);
}

QStringList criteriosObligatorios()
{
    // Each text follows the form leerCriterio expects and ends in ";;", so its last test is kept.
    return {
        QStringLiteral("DatosDemanda;;TipoExpediente=0;;TipoProcedencia=0;;"),
        QStringLiteral("DatosPersonales;;NacionalidadVictima=;;NacionalidadVictima=;;"
                       "AñoNacimiento=1900;;RangoEdad=0;;EstadoCivil=0;;NivelFormacion=0;;"
                       "ActividadLaboral=0;;Ingresos=0;;"),
        QStringLiteral("DatosFamiliares;;SituacionConvivencia=0;;EstadoVivienda=0;;"),
        QStringLiteral("DatosAgresos;;ExisteAgresor=0;;"),
        QStringLiteral("DatosOrdenJudicial;;ExisteOrdenJudicial=0;;"),
    };
}

} // namespace criteriosBusqueda
