"""Writes the unpacked parts of the 2024 report templates:
datos/fuentes/plantillas/Memorias/MemoriaAnualViolenciaTarsel2024.docx/ (64
tables, 1076 placeholders) and MemoriaSemestreViolenciaTarsel2024.docx/ (53
placeholders).

The 2024 templates are the 2023 ones with their own differences; every table
they share with 2022 or 2023 is written by those years' generators. Section A
has six groups of people with reopened cases and the relatives of a fatal
victim; the rankings have a column of sons and daughters; the services'
cases have a row of reopened cases; the emergency centres and the paternal
visits have tables of their own; the semester template holds section A and
the grants. The output is committed; run this again after changing the
layout:

    /usr/bin/python3 tools/plantillasMemorias/generar_memoria2024.py

In both templates the page header shows the fixed JPEG picture and, as
"word/media/image1.png", the PNG that each report run replaces with the
municipality's logo.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "plantillasComun"))
import generar_memoria2022 as m2022  # noqa: E402
import generar_memoria2023 as m2023  # noqa: E402
from paqueteWord import run  # noqa: E402
from tablasMemoria import (ANCHO_UTIL, GRIS, MORADO, celda, encabezado, etiqueta,  # noqa: E402
                           fila, m, marca, parrafo, tabla, tabla_meses, tabla_simple,
                           titulo_seccion, titulo_tabla, valor)

ANNO = 2024

# ---- cover and section A, in both templates ----------------------------------------


def portada(linea):
    return [
        parrafo(antes=1800),
        parrafo(run("MEMORIA ANUAL" if "AÑO" in linea else "MEMORIA SEMESTRAL", True, 44),
                "center", despues=200),
        parrafo(run("PUNTO MUNICIPAL DEL OBSERVATORIO REGIONAL", True, 28), "center"),
        parrafo(run("DE LA VIOLENCIA DE GÉNERO", True, 28), "center", despues=600),
        parrafo(marca("$00$", 32), "center", despues=400),
        parrafo(linea, "center", despues=1200),
    ]


GRUPOS_ATENDIDOS = ["Mujeres víctimas adultas", "Madres en intervención psicológica infantil",
                    "Menores víctimas adolescentes", "Hijos/as menores de víctimas",
                    "Hijos/as de víctimas mayores de edad", "Otros familiares de mujeres víctimas"]


def personas_atendidas():
    """Six groups by new, reopened and continuing persons and attentions,
    the total row of the five groups (mothers in child psychology are among
    the women already), and the two totals of persons."""
    anchos = [3238, 1600, 1600, 1600, 1600]
    personas = sum(anchos[1:4])
    cab = [
        fila([encabezado(anchos[0], "TIPO DE VÍCTIMA", vmerge="inicio"),
              encabezado(personas, "Nº PERSONAS ATENDIDAS", span=3),
              encabezado(anchos[4], "Nº ATENCIONES REALIZADAS", vmerge="inicio")], True),
        fila([celda(anchos[0], None, vmerge="sigue", sombra=GRIS),
              encabezado(anchos[1], "NUEVAS"), encabezado(anchos[2], "REAPERTURA"),
              encabezado(anchos[3], "EN INTERVENCIÓN"),
              celda(anchos[4], None, vmerge="sigue", sombra=GRIS)], True),
    ]
    filas = [fila([etiqueta(anchos[0], texto)]
                  + [valor(a, m("", base + i)) for a, base in zip(anchos[1:], (111, 121, 131, 141))])
             for i, texto in enumerate(GRUPOS_ATENDIDOS)]
    filas.append(fila([etiqueta(anchos[0], "TOTAL", True)]
                      + [valor(a, m("", 151 + i)) for i, a in enumerate(anchos[1:])]))
    for texto, nombre in (("TOTAL NUEVAS + REAPERTURA", "$155$"),
                          ("TOTAL NUEVAS + REAPERTURA + EN INTERVENCIÓN", "$156$")):
        filas.append(fila([etiqueta(anchos[0], texto, True),
                           celda(personas, [parrafo(marca(nombre), "center")], span=3),
                           valor(anchos[4], None)]))
    return [titulo_tabla("Personas atendidas por tipo de víctima"), tabla(anchos, cab + filas)]


def servicios_prestados():
    servicios = [("Asistencia psicológica", "$A16$", "$A21$"),
                 ("Atención social", "$A17$", "$A22$"),
                 ("Asesoría jurídica", "$A18$", "$A23$"),
                 ("Asistencia psicológica infantil y juvenil", "$A19$", "$A24$"),
                 ("Educadora social", "$A26$", "$A27$"),
                 ("TOTAL", "$A20$", "$A25$")]
    return [titulo_tabla("Servicios prestados (excluida información especializada)"),
            tabla_simple(["SERVICIOS", "Nº PERSONAS ATENDIDAS", "Nº ATENCIONES REALIZADAS"],
                         [(t, [p, a]) for t, p, a in servicios])]


def ayudas():
    objetos = [("Escuelas infantiles", "$1241$"), ("Apoyo escolar", "$1242$"),
               ("Acceso a la vivienda", "$1243$"), ("Suministros", "$1244$"),
               ("Acceso de menores a recursos de formación no reglada", "$1245$"),
               ("Acceso de menores a recursos de ocio y tiempo libre", "$1246$"),
               ("Transporte", "$1248$"), ("Otras", "$1247$"), ("TOTAL", "$1240$")]
    return [titulo_seccion("CONCESIÓN DE AYUDAS ECONÓMICAS"),
            titulo_tabla("Objeto de la ayuda"),
            tabla_simple(["OBJETO DE LA AYUDA", "Nº MUJERES BENEFICIARIAS"],
                         [(t, [n]) for t, n in objetos])]


def seccion_a():
    return ([titulo_seccion("A. PERSONAS ATENDIDAS Y SERVICIOS PRESTADOS")]
            + personas_atendidas()
            + [titulo_tabla("Familiares de víctima mortal"),
               tabla_simple(["TIPO DE PERSONA", "Nº PERSONAS ATENDIDAS", "Nº ATENCIONES"],
                            [("Familiares de víctima mortal", ["$180$", "$181$"])])]
            + servicios_prestados())


# ---- B --------------------------------------------------------------------------------

PROCEDENCIAS = [
    ("Punto de Coordinación (DGI)", 201), ("Otro Punto Municipal", 202), ("Policía Local", 203),
    ("Guardia Civil", 204), ("Policía Nacional", 205), ("SAVG", 216),
    ("Servicios sociales atención primaria", 206),
    ("Servicios sociales atención especializada", 207),
    ("Centros atención primaria salud", 208), ("Centros atención especializada salud", 209),
    ("Centros hospitalarios", 210), ("Otros dispositivos municipales", 211), ("Juzgados", 212),
    ("Actividades y material de difusión XIBUNE", 213), ("Iniciativa propia", 214),
    ("Oficina Atención a las Víctimas de Delitos (OAVD)", 217), ("Centros Educativos", 218),
    ("016", 219), ("Espacios de Igualdad", 220), ("Otros", 215)]

# The partner-violence forms with an adults' ("A") and an adolescents' ("B")
# cell, the digital and by-proxy forms after them.
VIOLENCIAS_PAREJA = list(zip(m2022.VIOLENCIAS_PAREJA + ["Violencia digital",
                                                        "Violencia por poderes"],
                             list(range(218, 224)) + [234, 235]))


def tipos_violencia():
    anchos = [3638, 2000, 2000, 2000]
    mitad = anchos[0] + anchos[1]
    cab = fila([encabezado(mitad, "TIPO DE VIOLENCIA", span=2),
                encabezado(anchos[2], "ADULTAS"), encabezado(anchos[3], "ADOLESCENTES")], True)
    filas = [fila([celda(mitad, [parrafo(run("VIOLENCIA DE GÉNERO (relación de pareja)", True))],
                         span=2),
                   valor(anchos[2], "$B0216$"), valor(anchos[3], "$B0217$")])]
    for i, (texto, numero) in enumerate(VIOLENCIAS_PAREJA):
        filas.append(fila([
            celda(anchos[0], [parrafo(run("Formas de violencia en la relación de pareja", True))]
                  if i == 0 else None, vmerge="inicio" if i == 0 else "sigue"),
            etiqueta(anchos[1], texto),
            valor(anchos[2], "$B0%dA$" % numero), valor(anchos[3], "$B0%dB$" % numero)]))
    # Codes 6 to 15 but 9 (minors as victims, shown on screen only), one cell.
    for codigo, texto in m2023.VIOLENCIAS_OTRAS:
        filas.append(fila([celda(mitad, texto, span=2),
                           celda(anchos[2] + anchos[3],
                                 [parrafo(marca("$B0%d$" % (218 + codigo)), "center")], span=2)]))
    return [titulo_tabla("Formas de violencia"), tabla(anchos, [cab] + filas)]


def estado_civil():
    # Widows in their own row; the last holds the other and unknown states,
    # registered partners among them.
    return [titulo_tabla("Estado civil"),
            tabla_simple(["ESTADO CIVIL", "Nº"], [
                ("Soltera", ["$B250$"]), ("Casada", ["$B251$"]),
                ("Separada/Divorciada", ["$B252$"]), ("Viuda", ["$B253$"]),
                ("Otro / Desconocido (incluye pareja de hecho)", ["$B254$"])])]


def visitas_paternas():
    return [titulo_tabla("Hijas e hijos con visitas paternas (con el agresor)"),
            tabla_simple(["VISITAS PATERNAS", "Nº MUJERES"], [
                ("A través de PEF", ["$B305$"]), ("A través de terceros", ["$B306$"]),
                ("Directamente la mujer", ["$B307$"]),
                ("Solos/as (no acompañados)", ["$B308$"])])]


def convivencia_y_vivienda():
    # Housing in every code; "Otras" last.
    viviendas = m2022.VIVIENDAS[:5] + ["Uso y disfrute", "Casa del agresor", "Ocupada",
                                       "Habitación alquilada o compartida", "Otras"]
    numeros = list(range(350, 355)) + [356, 357, 358, 359, 355]
    return [titulo_tabla("Situación de convivencia"),
            tabla_simple(["CONVIVENCIA", "Nº"],
                         [(t, [m("B", 340 + i)]) for i, t in enumerate(m2022.CONVIVENCIAS)]),
            titulo_tabla("Situación de la vivienda"),
            tabla_simple(["VIVIENDA", "Nº"], [(t, [m("B", n)]) for t, n in zip(viviendas, numeros)])]


def ranking(titulo, primera, filas_, celdas):
    """A ranking of `filas_` rows: the name, then the victims', aggressors' and
    sons' and daughters' counts; celdas(j) gives row j's four placeholders."""
    anchos = [3838, 1900, 1900, 2000]
    cuerpo = [fila([encabezado(a, t) for a, t in zip(
        anchos, [primera, "VÍCTIMA", "AGRESOR", "HIJOS E HIJAS"])], True)]
    for j in range(filas_):
        nombre, *cuentas = celdas(j)
        cuerpo.append(fila([celda(anchos[0], [parrafo(marca(nombre))])]
                           + [valor(a, c) for a, c in zip(anchos[1:], cuentas)]))
    cuerpo.append(fila([etiqueta(anchos[0], "Desconocida")] + [valor(a, None) for a in anchos[1:]]))
    return [titulo_tabla(titulo), tabla(anchos, cuerpo)]


def perfil_economico():
    """Employment in every code (the rows in the order of the form), the
    legal status of applicants for international protection, and disability
    in four columns with the adult sons and daughters."""
    laboral = [("Inactiva", 1), ("Jornada completa", 2), ("Jornada parcial", 3),
               ("Por cuenta propia", 5), ("Por cuenta ajena", 6), ("Desempleada", 4)]
    discapacidad = [("Mujeres víctimas (adultas)", 1), ("Menores víctimas (adolescentes)", 2),
                    ("Menores hijos/as de víctimas", 3),
                    ("Hijos/as de víctimas mayores de edad", 5),
                    ("Otros familiares de las víctimas", 4)]
    columnas = ["CON AUTORIZACIÓN DE RESIDENCIA Y TRABAJO",
                "SIN AUTORIZACIÓN DE RESIDENCIA Y TRABAJO",
                "AUTORIZACIÓN DE ESTANCIA (PROTECCIÓN INTERNACIONAL)"]
    anchos = [ANCHO_UTIL // 3] * 3
    return (m2022.nivel_formacion()
            + [titulo_tabla("Actividad laboral"),
               tabla_simple(["SITUACIÓN LABORAL", "VÍCTIMA", "AGRESOR"],
                            [(t, [m("B", 650 + c), m("B", 660 + c)]) for t, c in laboral]
                            + [("Desconocida", [None, "$B650$"])])]
            + m2022.ingresos()
            + [titulo_tabla("Situación administrativa de las mujeres extranjeras "
                            "(no nacionalizadas)"),
               tabla(anchos, [fila([encabezado(a, t) for a, t in zip(anchos, columnas)], True),
                              fila([valor(a, m("B", 681 + i)) for i, a in enumerate(anchos)])]),
               titulo_tabla("Discapacidad"),
               tabla_simple(["TIPO DE VÍCTIMA", "FÍSICA", "SENSORIAL", "ENFERMEDAD MENTAL",
                             "INTELECTUAL"],
                            [(t, [m("B", base + n) for base in (700, 710, 720, 730)])
                             for t, n in discapacidad]
                            + [("TOTAL", ["$B740$", "$B741$", "$B742$", "$B743$"])],
                            [3638, 1500, 1500, 1500, 1500])]
            + m2022.problematicas())


RELACIONES = ["Marido", "Ex-marido", "Pareja sin convivencia", "Ex-Pareja sin convivencia",
              "Pareja con convivencia", "Ex-pareja con convivencia", "Entorno laboral",
              "Entorno familiar", "Ninguna", "Otra"]


def rankings():
    return (ranking("Nacionalidad", "NACIONALIDAD", 30,
                    lambda j: [m("B", b + j) for b in (371, 401, 431, 461)])
            + ranking("País o región de origen", "PROCEDENCIA", 29,
                      lambda j: [m("B", 501 + j)] + ["$B%d%s$" % (531 + j, letra)
                                                     for letra in ("", "A", "H")]))


def seccion_b(civil=estado_civil, tablas_ranking=rankings):
    """Section B; a later year gives its own civil-status and ranking tables."""
    return ([titulo_seccion("B. ANÁLISIS DE LA DEMANDA")] + m2023.evolucion_demanda()
            + m2023.demanda_municipios()
            + [titulo_tabla("Procedencia"),
               tabla_simple(["ACCESO", "Nº"], [(t, [m("B", n)]) for t, n in PROCEDENCIAS])]
            + tipos_violencia() + civil() + m2022.relacion_agresor(RELACIONES)
            + m2022.convivencia_agresor(("CONVIVE CON AGRESOR", "NO CONVIVE CON AGRESOR"))
            + m2022.medidas_judiciales(m2023.MEDIDAS) + m2023.momento_juridico(False)
            + m2022.victimas_imputadas() + visitas_paternas() + m2022.edad(m2023.BANDAS)
            + m2022.hijos(m2023.HIJOS) + convivencia_y_vivienda()
            + m2022.tiempo_relacion(m2023.TIEMPOS) + tablas_ranking() + perfil_economico())


# ---- C and D ---------------------------------------------------------------------------

# The reasons of a consultation: "$C2$" onwards by code, without code 8
# (minors as victims, on screen only) and with the father's request for
# information about the child.
MOTIVOS_CONSULTA = [
    (grupo, [(t, n) for t, n in zip(motivos, numeros) if n != 9])
    for (grupo, motivos), numeros in zip(m2022.MOTIVOS_CONSULTA,
                                         (range(2, 6), range(6, 16), range(16, 18),
                                          range(18, 22)))] + [
    ("Información específica", [("Petición de información del menor por parte del padre", 22)])]


def seccion_c():
    anchos = [7638, 2000]
    filas = [fila([encabezado(anchos[0], "MOTIVO DE LA CONSULTA"), encabezado(anchos[1], "Nº")],
                  True),
             fila([etiqueta(anchos[0], "Total de personas atendidas sin apertura de expediente",
                            True), valor(anchos[1], "$C1$")])]
    for grupo, motivos in MOTIVOS_CONSULTA:
        filas.append(fila([celda(sum(anchos), [parrafo(run(grupo, True))], span=2,
                                 sombra=MORADO)]))
        filas += [fila([etiqueta(anchos[0], t), valor(anchos[1], m("C", n))]) for t, n in motivos]
    return [titulo_seccion("C. INFORMACIÓN ESPECIALIZADA"), titulo_tabla("Motivos de la consulta"),
            tabla(anchos, filas), titulo_tabla("Evolución mensual"),
            tabla_meses(["Nº PERSONAS HOMBRES", "Nº PERSONAS MUJERES",
                         "Nº CONSULTAS INFORMACIÓN ESPECIALIZADA"],
                        [51, 71, 91], ["$C125$", "$C126$", "$C127$"], "C")]


# ---- E to H -----------------------------------------------------------------------------

ESTADOS = ["NUEVOS", "REAPERTURAS", "EN INTERVENCIÓN", "BAJAS SERVICIO"]


def casos(letra, bases, totales):
    """For each column its four status cells from its base, then its total."""
    return [[m(letra, b + r) for b in bases] for r in range(4)] + [[m(letra, t) for t in totales]]


def causas(letra, primero, otras):
    return m2022.tabla_causas(letra, ["Cumplimiento total de objetivos",
                                      "Cumplimiento parcial de objetivos",
                                      "Traslado de domicilio", "Abandono"] + otras, primero)


def seccion_e():
    return [
        titulo_seccion("E. ASISTENCIA PSICOLÓGICA MUJERES"),
        titulo_tabla("Asistencia psicológica mujeres"),
        m2022.tabla_casos([("ATENCIÓN INDIVIDUAL", 2), ("ATENCIÓN GRUPAL", 2)],
                          ["Nº MUJERES", "Nº ADOLESCENTES", "Nº MUJERES", "Nº ADOLESCENTES"],
                          casos("E", [1, 6, 11, 16], [25, 26, 27, 28]), "TOTAL CASOS ATENDIDOS",
                          ESTADOS),
        titulo_tabla("Causas de baja"),
        causas("E", 51, ["Derivación a otro servicio", "Baja voluntaria", "Otras"]),
        titulo_tabla("Evolución mensual y lista de espera asistencia psicológica mujeres"),
        m2022.tabla_evolucion_servicio("E", "Nº MUJERES Y ADOLESCENTES"),
    ]


def casos_hijos():
    """F: the sons and daughters over and under age, then the service by kind
    (individual, group) and by provider (the point's own child psychologist,
    the itinerant one); a last row of those new and in intervention."""
    ancho_tipo = 2038
    ancho = (ANCHO_UTIL - ancho_tipo) // 6
    anchos = [ancho_tipo] + [ancho] * 6
    proveedores = ["PRESTADO POR XIBUNE", "PRESTADO POR PSIC. ITINERANTE"]
    t = 14

    def sigue(a):
        return celda(a, None, vmerge="sigue", sombra=GRIS)

    cab = [
        fila([encabezado(ancho_tipo, "TIPO DE CASOS", vmerge="inicio"),
              encabezado(ancho, "Nº HIJOS/AS MAYORES DE EDAD", vmerge="inicio", tam=t),
              encabezado(ancho, "Nº HIJOS/AS MENORES DE EDAD", vmerge="inicio", tam=t),
              encabezado(ancho * 4, "TIPO DE SERVICIO", span=4)], True),
        fila([sigue(ancho_tipo), sigue(ancho), sigue(ancho),
              encabezado(ancho * 2, "INDIVIDUAL", span=2),
              encabezado(ancho * 2, "GRUPAL", span=2)], True),
        fila([sigue(ancho_tipo), sigue(ancho), sigue(ancho)]
             + [encabezado(ancho, p, tam=t) for p in proveedores * 2], True),
    ]
    total = fila([etiqueta(ancho_tipo, "TOTAL HIJOS/AS ATENDIDOS (NUEVOS Y EN INTERVENCIÓN)",
                           True, t),
                  celda(ancho * 2, [parrafo(marca("$F31$"), "center")], span=2),
                  celda(ancho * 4, None, span=4)])
    return m2022.cuerpo_casos(anchos, cab, casos("F", [1, 5, 9, 13, 17, 21], range(25, 31)),
                              "TOTAL CASOS ATENDIDOS", ESTADOS).replace("</w:tbl>",
                                                                        total + "</w:tbl>")


def seccion_f():
    return [
        titulo_seccion("F. ASISTENCIA PSICOLÓGICA A HIJOS E HIJAS"),
        titulo_tabla("Asistencia psicológica a hijos e hijas (menores y jóvenes)"),
        casos_hijos(),
        titulo_tabla("Causas de baja"),
        causas("F", 50, ["Derivación a otro servicio", "Baja voluntaria", "Negativa del padre",
                         "Otros"]),
        titulo_tabla("Evolución mensual y lista de espera asistencia psicológica a hijos e "
                     "hijas"),
        m2022.tabla_evolucion_servicio("F", "Nº HIJOS E HIJAS"),
    ]


def seccion_gh(letra, titulo, primero):
    return [
        titulo_seccion(titulo),
        titulo_tabla(titulo[3:].capitalize()),
        m2022.tabla_casos([], ["ATENCIÓN INDIVIDUAL Nº MUJERES", "ATENCIÓN GRUPAL Nº MUJERES"],
                          casos(letra, [primero, primero + 5], [10, 11]), "TOTAL CASOS ATENDIDOS",
                          ESTADOS),
        titulo_tabla("Causas de baja"),
        causas(letra, 20, ["Baja voluntaria", "Otros"]),
        titulo_tabla("Evolución mensual y lista de espera " + titulo[3:].lower()),
        m2022.tabla_evolucion_servicio(letra, "Nº MUJERES"),
    ]


# ---- I and J ---------------------------------------------------------------------------

# The referrals' rows: the 2022 destinations by code, then those added since,
# in the order of the table; emergency centres (9) and the psychosocial
# accompaniment (18) are on screen only.
DESTINOS = (list(zip(m2022.DESTINOS[:8], range(1, 9))) + [(m2022.DESTINOS[9], 10)]
            + [("SAVG", 21), ("Centro de crisis 24 horas de violencia sexual", 22)]
            + list(zip(m2022.DESTINOS[10:17], range(11, 18)))
            + [("Oficinas de Atención a las Víctimas (OAVD)", 23), (m2022.DESTINOS[18], 19),
               ("Centro de Atención a Drogodependencias", 24), ("CIASI", 25),
               (m2022.DESTINOS[19], 20)])


def seccion_i_j():
    return ([titulo_seccion("I. DERIVACIONES"),
             titulo_tabla("Derivaciones a otros centros y servicios"),
             tabla_simple(["CENTROS / SERVICIOS", "Nº MUJERES"],
                          [(t, [m("I", n)]) for t, n in DESTINOS]),
             titulo_tabla("Centro de emergencia"),
             tabla_simple(["CENTRO EMERGENCIA", "SOLICITUDES", "ADMISIONES"],
                          [("Centro de emergencia", ["$I40$", "$I41$"])])]
            + m2022.atenpro()
            + [titulo_seccion("J. ATENCIÓN A OTROS FAMILIARES DE LA VÍCTIMA")]
            + m2022.evolucion_dependientes("Evolución mensual y atención prestada a otros "
                                           "familiares")
            + [titulo_tabla("Parentesco con la víctima y sexo"),
               tabla_simple(["PARENTESCO", "MUJERES", "HOMBRES"], [
                   (x, [m("J", 111 + i), m("J", 121 + i)]) for i, x in enumerate(
                       ["Padres/Madres", "Hermanos/as", "Otros familiares",
                        "Sin relación de parentesco"])])])


# ---- the packages ----------------------------------------------------------------------

INDICE = [{"F. Asistencia psicológica menores": "F. Asistencia psicológica a hijos e hijas",
           "J. Atención a otras personas dependientes de la mujer víctima":
           "J. Atención a otros familiares de la víctima"}.get(t, t) for t in m2023.INDICE]


def anual(anno=ANNO, b=seccion_b):
    return (portada(run("- AÑO %d -" % anno, True, 32)) + m2023.indice(INDICE) + m2023.equipo()
            + seccion_a() + b() + seccion_c()
            + m2022.seccion_d("Nº PERSONAS (MUJERES, HIJOS Y OTROS FAMILIARES)") + seccion_e()
            + seccion_f() + seccion_gh("G", "G. ATENCIÓN SOCIAL", 1)
            + seccion_gh("H", "H. ASESORÍA JURÍDICA", 0) + seccion_i_j()
            + m2023.actuaciones_grupales() + ayudas() + m2023.tablas_finales()
            + m2023.valoracion())


def semestral():
    linea = run("- PERIODO ", True, 32) + marca("$01$", 32) + run(" - ", True, 32)
    return (portada(linea) + [titulo_seccion("A. PERSONAS ATENDIDAS Y SERVICIOS PRESTADOS")]
            + personas_atendidas() + servicios_prestados() + ayudas())


def main():
    m2023.escribir_plantilla("MemoriaAnualViolenciaTarsel%d.docx" % ANNO,
                             "Memoria anual %d" % ANNO, anual(), True)
    m2023.escribir_plantilla("MemoriaSemestreViolenciaTarsel%d.docx" % ANNO,
                             "Memoria semestral %d" % ANNO, semestral(), True)


if __name__ == "__main__":
    main()
