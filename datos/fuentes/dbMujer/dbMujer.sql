-- Template database of Bexilo: every table the program uses, all of them empty.
-- The build turns this text into the resource ":/datos/dbMujer.sqlite"; the
-- first-run wizard copies that file as a new installation's database.
-- Keys are assigned by the database on INSERT and never reused; no statement
-- of the program writes them. Every text of a case is stored enciphered, so
-- the TEXT columns hold cipher text; see the record writer for each form.

PRAGMA page_size = 4096;
PRAGMA encoding = 'UTF-8';

-- One-to-one tables: the woman's row points at them through its link columns.

CREATE TABLE datosVivienda (
    id                        INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    estadoVivienda            INTEGER,
    estadoViviendaOtro        TEXT,
    situacionConvivencia      INTEGER,
    situacionConvivenciaOtro  TEXT,
    numeroHijosMayores        INTEGER,
    numeroHijosMenores        INTEGER,
    numeroFamiliaDependiente  INTEGER,
    animalesCompania          INTEGER,
    activacionVIOPET          INTEGER,
    fechaActivacionVIOPET     TEXT,
    visitasPaternas           INTEGER
);

CREATE TABLE datosAtenpro (
    id                INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    numero            TEXT,
    fechaAlta         TEXT,
    fechaBaja         TEXT,
    fechaVencimiento  TEXT,
    tipoGestion       INTEGER
);

CREATE TABLE tipoAsistencia (
    id              INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    altaFecha       TEXT,
    bajaFecha       TEXT,
    motivoBaja      INTEGER,
    motivoBajaOtro  TEXT
);

CREATE TABLE datosBaja (
    id                   INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    baja                 INTEGER,
    fechaBaja            TEXT,
    fechaBajaExpediente  TEXT,
    profesionalBaja      INTEGER,
    motivoBaja           INTEGER,
    motivoBajaOtro       TEXT
);

-- The woman's case file. `id` is her 64-bit id (creation time in ms), not a key.

CREATE TABLE Mujer (
    indexDB                         INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    id                              TEXT,
    nombre                          TEXT,
    apellido1                       TEXT,
    apellido2                       TEXT,
    fechaNacimiento                 TEXT,
    sexo                            INTEGER,
    fechaPrimeraAtencion            TEXT,
    annoAtencion                    INTEGER,
    numeroExpedienteMunicipal       TEXT,
    rangoEdad                       INTEGER,
    dni                             TEXT,
    situacionLegal                  INTEGER,
    estadoCivil                     INTEGER,
    estadoCivilOtro                 TEXT,
    telefonoCasa                    TEXT,
    telefonoTrabajo                 TEXT,
    telefonoMovil                   TEXT,
    direccion                       TEXT,
    codigoPostal                    TEXT,
    municipio                       TEXT,
    provincia                       TEXT,
    situacionLaboral                INTEGER,
    observaciones                   TEXT,
    email                           TEXT,
    expediente                      INTEGER,
    procedenciaVictima              INTEGER,
    procedenciaVictimaOtro          TEXT,
    paisOrigen                      TEXT,
    dobleNacionalidad               TEXT,
    zonaGeografica                  TEXT,
    discapacidadFisica              INTEGER,
    discapacidadPsiquica            INTEGER,
    discapacidadPsiquicaEnfermedad  INTEGER,
    discapacidadSensorial           INTEGER,
    discapacidadDescripcion         TEXT,
    nivelEstudios                   INTEGER,
    motivosSociales                 TEXT,
    ingresos                        INTEGER,
    nombrePsiquiatra                TEXT,
    saludMental                     INTEGER,
    datosVivienda                   INTEGER,
    asesoriaJuridica                INTEGER,
    asesoriaPsicologica             INTEGER,
    asesoriaPsicologicaMenores      INTEGER,
    asesoriaAtencionSocial          INTEGER,
    asesoriaPsicologicaItinerante   INTEGER,
    asesoriaPsicologicaMunicipal    INTEGER,
    datosBaja                       INTEGER,
    datosAtenpro                    INTEGER,
    problematicaNecesidades         INTEGER,
    otroProblematicaNecesidades     TEXT,
    centroSalud                     INTEGER,
    centroSaludOtro                 TEXT,
    parentesco                      INTEGER,
    motivoConsultaEspecializada     TEXT,
    lastUpdate                      INTEGER,
    serviciosSociales               INTEGER,
    nombreServiciosSociales         TEXT,
    -- Foreign-key enforcement stays off: a link of 0 (a sub-record never
    -- stored) must be accepted.
    FOREIGN KEY (asesoriaPsicologicaMunicipal)  REFERENCES tipoAsistencia (id),
    FOREIGN KEY (asesoriaAtencionSocial)        REFERENCES tipoAsistencia (id),
    FOREIGN KEY (asesoriaJuridica)              REFERENCES tipoAsistencia (id),
    FOREIGN KEY (asesoriaPsicologicaItinerante) REFERENCES tipoAsistencia (id),
    FOREIGN KEY (asesoriaPsicologica)           REFERENCES tipoAsistencia (id),
    FOREIGN KEY (asesoriaPsicologicaMenores)    REFERENCES tipoAsistencia (id),
    FOREIGN KEY (datosBaja)                     REFERENCES datosBaja (id),
    FOREIGN KEY (datosVivienda)                 REFERENCES datosVivienda (id),
    FOREIGN KEY (datosAtenpro)                  REFERENCES datosAtenpro (id)
);

-- Child tables: any number of rows per woman, found by her id in column `id`.

CREATE TABLE Agresor (
    indexDB              INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    id                   TEXT,
    nombre               TEXT,
    apellido1            TEXT,
    apellido2            TEXT,
    fechaNacimiento      TEXT,
    rangoEdad            INTEGER,
    dni                  TEXT,
    telefonoCasa         TEXT,
    telefonoTrabajo      TEXT,
    telefonoMovil        TEXT,
    paisOrigen           TEXT,
    zonaGeografica       TEXT,
    situacionLaboral     INTEGER,
    nivelEstudios        INTEGER,
    relacionAgresor      INTEGER,
    relacionAgresorOtro  TEXT,
    situacionLegal       INTEGER,
    convivenciaVictima   INTEGER,
    tiempoRelacion       INTEGER,
    observaciones        TEXT
);

CREATE TABLE Citas (
    indexDB               INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    id                    TEXT,
    fechaCreacion         TEXT,
    fechaCita             TEXT,
    horaCita              TEXT,
    profesional           INTEGER,
    tipoCita              INTEGER,
    tipoCitaOtra          TEXT,
    tipoCitaGrupal        INTEGER,
    acude                 INTEGER,
    modalidadCita         INTEGER,
    listaEspera           INTEGER,
    emergenciaVG          INTEGER,
    valoracionRiesgo      INTEGER,
    comentarioEmergencia  INTEGER,
    citaConjunta          INTEGER,
    seguimiento           TEXT,
    observaciones         TEXT
);

CREATE TABLE Derivaciones (
    indexDB      INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    id           TEXT,
    fechaCita    TEXT,
    destino      INTEGER,
    destinoOtro  TEXT,
    profesional  INTEGER
);

CREATE TABLE Dependiente (
    indexDB                         INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    id                              TEXT,
    parentesco                      INTEGER,
    parentescoOtro                  TEXT,
    nombre                          TEXT,
    apellido1                       TEXT,
    apellido2                       TEXT,
    fechaNacimiento                 TEXT,
    ocupacion                       TEXT,
    centroEscolar                   TEXT,
    cuestionarioSintomas            INTEGER,
    cuestionarioSintomasResultado   TEXT,
    discapacidadFisica              INTEGER,
    discapacidadPsiquica            INTEGER,
    discapacidadPsiquicaEnfermedad  INTEGER,
    discapacidadSensorial           INTEGER,
    discapacidadDescripcion         TEXT,
    custodia                        INTEGER,
    custodiaComentarios             TEXT
);

CREATE TABLE OrdenJudicial (
    indexDB              INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    id                   TEXT,
    ordenDeProteccion    INTEGER,
    tipoOrden            INTEGER,
    comentariosOrden     TEXT,
    juzgado              TEXT,
    violenciaOrden       INTEGER,
    momentoJuridico      INTEGER,
    momentoJuridicoOtro  TEXT,
    victimaImputada      INTEGER,
    victimaImputadaOtro  TEXT,
    abogadoTipo          INTEGER,
    nombreAbogado        TEXT,
    telefonoAbogado      TEXT,
    inicioOrden          TEXT,
    finOrden             TEXT,
    denuncia             INTEGER
);

CREATE TABLE tipoViolencias (
    indexDB              INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    id                   TEXT,
    violenciaSufrida     INTEGER,
    violenciaSufridaOtro TEXT
);

CREATE TABLE Ayudas (
    indexDB           INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    id                INTEGER,
    tipoAyuda         INTEGER,
    cuantia           TEXT,
    estadoAyuda       INTEGER,
    fechaDecreto      TEXT,
    fechaVencimiento  TEXT,
    tipoAyudaOtra     TEXT
);

CREATE TABLE datosIncidenciasAtenpro (
    indexDB               INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    id                    TEXT,
    fechaIncidencia       TEXT,
    comentarioIncidencia  TEXT
);

CREATE TABLE datosCentroEmergencia (
    indexDB          INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    id               TEXT,
    fechaSolicitud   TEXT,
    comentario       TEXT,
    estadoSolicitud  INTEGER
);

CREATE TABLE Ficheros (
    indexDB      INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    id           INTEGER,
    pathFichero  TEXT,
    profesional  INTEGER,
    comentarios  TEXT,
    fechaSubida  TEXT
);

CREATE TABLE escalaRiesgo (
    indexDB       INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    id            TEXT,
    indiceEscala  INTEGER,
    indiceRiesgo  INTEGER,
    descripcion   TEXT
);

CREATE TABLE planIndividualizado (
    indexDB                 INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    id                      TEXT,
    metodologia_indicador   TEXT,
    metodologia_individual  INTEGER,
    metodologia_grupal      INTEGER,
    profesional             INTEGER,
    proxima_revision        TEXT,
    indice_plan             INTEGER
);

CREATE TABLE evaluacionInicial (
    indexDB      INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    id           TEXT,
    nombre_hijo  TEXT,
    valor        TEXT,
    indice_plan  TEXT
);

-- One woman's rows of each child table are found by her id without reading
-- the whole table. The program makes the same indices, IF NOT EXISTS, in a
-- database made before they were here.

CREATE INDEX indiceAgresorMujer ON Agresor (id);
CREATE INDEX indiceCitasMujer ON Citas (id);
CREATE INDEX indiceDerivacionesMujer ON Derivaciones (id);
CREATE INDEX indiceDependienteMujer ON Dependiente (id);
CREATE INDEX indiceOrdenJudicialMujer ON OrdenJudicial (id);
CREATE INDEX indicetipoViolenciasMujer ON tipoViolencias (id);
CREATE INDEX indiceAyudasMujer ON Ayudas (id);
CREATE INDEX indicedatosIncidenciasAtenproMujer ON datosIncidenciasAtenpro (id);
CREATE INDEX indicedatosCentroEmergenciaMujer ON datosCentroEmergencia (id);
CREATE INDEX indiceFicherosMujer ON Ficheros (id);
CREATE INDEX indiceescalaRiesgoMujer ON escalaRiesgo (id);
CREATE INDEX indiceplanIndividualizadoMujer ON planIndividualizado (id);
CREATE INDEX indiceevaluacionInicialMujer ON evaluacionInicial (id);

-- A new woman's duplicate check reads every stored DNI and case number (kept
-- enciphered) with the woman's id from this index alone, not from the rows.

CREATE INDEX indiceIdentidadMujer ON Mujer (numeroExpedienteMunicipal, dni, id);

-- Every save stamps the woman one past the highest stamp stored, and a refresh
-- asks for the women stamped after a given one: both from this index alone.

CREATE INDEX indiceSelloMujer ON Mujer (lastUpdate);

-- Calendar events: one row per occurrence; the rows of a series share `id`.

CREATE TABLE EventosCalendario (
    indexDB      INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    id           TEXT,
    fecha        TEXT,
    horaInicio   TEXT,
    horaFin      TEXT,
    profesional  INTEGER,
    comentarios  TEXT
);

-- Users of a SQLite installation; the first administrator is made at first run.

CREATE TABLE Usuarios (
    indexDB          INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    nombreUsuario    TEXT,
    passwordUsuario  TEXT,
    tipoUsuario      TEXT,
    tipoProfesional  TEXT,
    resetPassword    TEXT,
    ultimoReseteo    TEXT,
    carpetaFicheros  TEXT
);

-- Kept for databases made by earlier versions; nothing reads or writes it.

CREATE TABLE opcionesBexilo (
    id                  INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
    diasCopia           INTEGER,
    diaUltimaCopia      TEXT,
    diasCambioPassword  INTEGER,
    diaUltimoCambio     TEXT
);
