// Loading a case file into the form and saving it: the fields go both ways
// through one table (casefile/reglas/camposExpediente), the mandatory fields
// are a plain function of the record built, and the store does the rest.
#include "casefile/NuevoRegistroView.h"
#include "ui_NuevoRegistroView.h"

#include <QApplication>
#include <QMessageBox>

#include "casefile/reglas/camposExpediente.h"
#include "casefile/reglas/reglasDialogos.h"
#include "casefile/reglas/reglasExpediente.h"
#include "core/estadoFila.h"
#include "core/registroLog.h"
#include "settings.h"

namespace ce = camposExpediente;
using OA = objetoAuxiliar;

bool NuevoRegistroView::permitirAbrir(Settings *settings)
{
    // A null settings counts as no permission. Nothing is logged then, but the warning is still
    // shown and the result is false.
    if (settings && reglasExpediente::derechos(settings->usuarioActual.tipoUsuario).abrir)
        return true;
    if (settings)
        escribirLog(Errores,
                    QStringLiteral("El usuario ") + settings->usuarioActual.nombreUsuario
                        + QStringLiteral(" no tiene permiso para abrir un expediente"),
                    settings->pathLog);
    OA::mostrarMensaje(QStringLiteral("Operacion no permitida"),
                       QStringLiteral("No tienes permisos necesarios para esta operacion"),
                       QMessageBox::Warning);
    return false;
}

void NuevoRegistroView::escribirCampos(const OA::datosMujer &mujer)
{
    // Each entry of the field table names a widget and how its value is read from the woman. For a
    // widget that is not found or is of another class, qobject_cast returns null and that field is
    // skipped.
    for (const ce::campo &c : ce::tabla()) {
        QWidget *w = findChild<QWidget *>(QLatin1String(c.widget));
        const QVariant valor = c.leer(mujer);
        switch (c.tipo) {
        case ce::clase::Texto:
            if (auto *linea = qobject_cast<QLineEdit *>(w))
                linea->setText(valor.toString());
            break;
        case ce::clase::TextoRico:
            if (auto *texto = qobject_cast<QTextEdit *>(w))
                texto->setText(valor.toString());
            break;
        case ce::clase::Fecha:
            // An invalid date is not shown: the date edit keeps its own.
            if (auto *fecha = qobject_cast<QDateEdit *>(w))
                fecha->setDate(valor.toDate());
            break;
        case ce::clase::Marca:
            if (auto *marca = qobject_cast<QCheckBox *>(w))
                marca->setChecked(valor.toBool());
            break;
        case ce::clase::Numero:
            if (auto *numero = qobject_cast<QSpinBox *>(w))
                numero->setValue(valor.toInt());
            break;
        // Every remaining kind is a combo box. The stored code becomes an index through
        // indiceParaCodigo, which is also given the number of entries.
        default:
            if (auto *lista = qobject_cast<QComboBox *>(w))
                lista->setCurrentIndex(ce::indiceParaCodigo(c.tipo, valor.toInt(), lista->count()));
            break;
        }
    }
}

void NuevoRegistroView::leerCampos(OA::datosMujer &mujer) const
{
    for (const ce::campo &c : ce::tabla()) {
        QWidget *w = findChild<QWidget *>(QLatin1String(c.widget));
        // valor stays invalid when the widget is missing or of another class, and the check at the
        // end then leaves that member of mujer untouched.
        QVariant valor;
        switch (c.tipo) {
        case ce::clase::Texto:
            if (auto *linea = qobject_cast<QLineEdit *>(w))
                valor = linea->text();
            break;
        case ce::clase::TextoRico:
            if (auto *texto = qobject_cast<QTextEdit *>(w))
                valor = texto->toPlainText();
            break;
        case ce::clase::Fecha:
            if (auto *fecha = qobject_cast<QDateEdit *>(w))
                valor = fecha->date();
            break;
        case ce::clase::Marca:
            if (auto *marca = qobject_cast<QCheckBox *>(w))
                valor = marca->isChecked();
            break;
        case ce::clase::Numero:
            if (auto *numero = qobject_cast<QSpinBox *>(w))
                valor = numero->value();
            break;
        default:
            // The combo index is turned back into a code. codigoDeIndice also receives the code
            // loaded for this field and whether the case file is new.
            if (auto *lista = qobject_cast<QComboBox *>(w))
                valor = ce::codigoDeIndice(c.tipo, lista->currentIndex(),
                                           c.leer(mujerActual).toInt(), esNuevo);
            break;
        }
        if (valor.isValid())
            c.escribir(mujer, valor);
    }
}

void NuevoRegistroView::aplicarReglasCargadas()
{
    // The rules of the values now shown; a combo box whose index did not change
    // while loading has not run its own.
    const auto indice = [this](const char *nombre) {
        auto *lista = findChild<QComboBox *>(QLatin1String(nombre));
        return lista ? lista->currentIndex() : -1;
    };
    for (const char *nombre : {"centroSaludBox", "problematicaONecesidadesBox"})
        aplicarDependencias(QLatin1String(nombre), indice(nombre));
    // The country of birth is a text field, so its rules get index -1 and the text instead.
    aplicarDependencias(QStringLiteral("paisNacimiento"), -1, ui->paisNacimiento->text());
    for (const char *nombre :
         {"saludMentalBox", "serviciosSocialesBox", "tipoExpedienteBox",
          "situacionViviendaCombobox", "estadoCivilComboBox", "motivoBajaBoxJuridica",
          "motivoBajaBoxAtencionSocial", "motivoBajaBoxAtencionPsicologica",
          "motivoBajaBoxAtencionPsicologicaInfantilMunicipal",
          "motivoBajaBoxAtencionPsicologicaItinerante"})
        aplicarDependencias(QLatin1String(nombre), indice(nombre));
}

OA::datosMujer NuevoRegistroView::construirRegistro()
{
    OA::datosMujer r;
    // A new case file goes in with index 0 and state Nueva; a stored one keeps the index and state
    // it was loaded with.
    r.indexDB = esNuevo ? 0 : mujerActual.indexDB;
    r.estadoEnBaseDatos = esNuevo ? int(estadoFila::Nueva) : mujerActual.estadoEnBaseDatos;
    r.id = reglasDialogos::idDesdeTexto(ui->idBox->text());
    // The stamp she was read with (moved on by the appointments booked from
    // here): the store writes a stored woman only while hers is unchanged, and
    // stamps the save itself.
    r.lastUpdate = (esNuevo || !settings) ? 0 : settings->selloEsperado(r.id);

    // The one-to-one records keep their keys; a stored case file updates them.
    const int estadoSub = esNuevo ? int(estadoFila::Nueva) : int(estadoFila::Editada);
    // This is applied below to the seven one-to-one records. A new case file gives each key 0 and
    // state Nueva; a stored one gives each its loaded key and state Editada.
    const auto cabecera = [&](auto &destino, const auto &cargado) {
        destino.id = esNuevo ? 0 : cargado.id;
        destino.estadoEnBaseDatos = estadoSub;
    };
    cabecera(r.vivienda, mujerActual.vivienda);
    cabecera(r.atenpro, mujerActual.atenpro);
    cabecera(r.asesoriaJuridica, mujerActual.asesoriaJuridica);
    cabecera(r.asesoriaPsicologica, mujerActual.asesoriaPsicologica);
    cabecera(r.asesoriaPsicologicaItinerante, mujerActual.asesoriaPsicologicaItinerante);
    cabecera(r.asesoriaPsicologicaMunicipal, mujerActual.asesoriaPsicologicaMunicipal);
    cabecera(r.asesoriaAtencionSocial, mujerActual.asesoriaAtencionSocial);
    // These two are taken from the loaded woman, not from any widget.
    r.atenpro.idMujer = mujerActual.atenpro.idMujer;
    r.baja = mujerActual.baja;

    // The form fields are written on top of the headers set above. A field whose widget is missing
    // keeps the default of this fresh record.
    leerCampos(r);
    // No widget shows it: a save must not overwrite the stored value.
    r.vivienda.numeroFamiliaDependiente = mujerActual.vivienda.numeroFamiliaDependiente;
    r.annoAtencion = QDate::currentDate().year();
    // This must follow leerCampos, since the birth date comes from the form. The year of attention
    // is always the current one, whatever was stored.
    r.rangoEdad = quint8(OA::calcularRangoEdad(r.fechaNacimiento.year()));

    // The plan tables are gathered into their lists here, before the lists are copied below; the
    // plan documents print from this gathering.
    recogerPlanIndividualizadoMenor();
    recogerPlanIndividualizado();
    r.dependientes = listaDependientes;
    r.agresores = listaAgresores;
    r.citas = listaCitas;
    r.ordenesJudiciales = listaOrdenesJudiciales;
    r.derivaciones = listaDerivaciones;
    r.tipoViolencias = listaViolencias;
    r.ayudas = listaAyudas;
    r.incidenciasAtenpro = listaIncidenciasAtenpro;
    r.centrosEmergencia = listaCentrosEmergencia;
    r.ficheros = listaFicheros;
    r.escalaRiesgo = listaRiesgos;
    r.planIndividualizado = listaPlanIndividualizado;
    r.planIndividualizadoMenor = listaPlanIndividualizadoMenor;
    r.evaluacionInicial = listaEvaluacionInicial;
    return r;
}

void NuevoRegistroView::on_nuevoRegistro_clicked()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const OA::datosMujer registro = construirRegistro();

    // The mandatory check runs on the built record, with the country list, before anything reaches
    // the store. The wait cursor is restored before the message, so it does not stay over the
    // dialog.
    const QStringList faltan = ce::faltantesObligatorios(registro, paises);
    if (!faltan.isEmpty()) {
        QApplication::restoreOverrideCursor();
        OA::mostrarMensaje(
            QStringLiteral("Error al guardar"),
            QStringLiteral("Faltan los siguientes campos obligatorios para guardar el registro:\n")
                + faltan.join(QLatin1Char('\n')) + QLatin1Char('\n'),
            QMessageBox::Warning);
        return;
    }

    const OA::tipoErrorBaseDatos resultado
        = settings ? settings->guardarMujer(registro, false) : OA::Error_Base_Datos;
    QApplication::restoreOverrideCursor();

    switch (resultado) {
    case OA::Mujer_Guardada_Correctamente: {
        QMessageBox pregunta(this);
        pregunta.setIcon(QMessageBox::Question);
        pregunta.setWindowTitle(QStringLiteral("Guardado Correcto"));
        pregunta.setText(QStringLiteral("Mujer guardada correctamente, ¿Quiere cerrar la ficha?"));
        pregunta.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        pregunta.button(QMessageBox::Yes)->setText(QStringLiteral("Sí"));
        pregunta.button(QMessageBox::No)->setText(QStringLiteral("No"));
        // Yes closes the form. No keeps it open, with the saved record as the loaded woman, and
        // reloads it. Either way, mujerGuardada is emitted after the choice.
        if (pregunta.exec() == QMessageBox::Yes) {
            close();
        } else {
            mujerActual = registro;
            recargarMujer();
        }
        emit mujerGuardada();
        break;
    }
    // The store reports the woman as modified elsewhere; avisarModificadaFuera offers to reload
    // her.
    case OA::Mujer_Modificada: avisarModificadaFuera(); break;
    case OA::Mujer_Existe:
        // The store already holds a woman with this DNI and municipal case number; the form keeps
        // its data.
        OA::mostrarMensaje(QStringLiteral("Error al guardar"),
                           QStringLiteral("La Mujer con DNI: ") + registro.dni
                               + QStringLiteral(" y numero de expediente: ")
                               + registro.numeroExpedienteMunicipal
                               + QStringLiteral(" ya existe en la Base de Datos!"),
                           QMessageBox::Critical);
        break;
    default:
        // The log line carries the record index and the numeric result.
        escribirLog(Errores,
                    QStringLiteral("Error al guardar a la mujer: ")
                        + QString::number(registro.indexDB) + QStringLiteral("Error: ")
                        + QString::number(int(resultado)),
                    rutaLog());
        // Another workstation kept the database busy (its own save, or a read
        // the commit waited for): nothing was written and the form keeps
        // everything typed, so the same save can simply be tried again.
        OA::mostrarMensaje(
            QStringLiteral("Error al guardar"),
            resultado == OA::Base_Datos_Ocupada
                ? QStringLiteral("Otro puesto está usando la base de datos en este momento. No "
                                 "se ha guardado nada y la ficha conserva sus datos: espere unos "
                                 "segundos y vuelva a intentarlo.")
                : QStringLiteral("Revise los campos y vuelva a intentarlo"),
            QMessageBox::Warning);
        break;
    }
}

void NuevoRegistroView::avisarModificadaFuera()
{
    QMessageBox aviso(this);
    aviso.setIcon(QMessageBox::Warning);
    aviso.setWindowTitle(QStringLiteral("Expediente modificado en otro puesto"));
    aviso.setText(QStringLiteral("No se ha guardado: otro puesto ha modificado este expediente "
                                 "desde que se abrió."));
    aviso.setInformativeText(
        QStringLiteral("Puede recargar el expediente con los cambios del otro puesto (se pierden "
                       "los cambios hechos aquí sin guardar) o volver a la ficha sin recargar."));
    QPushButton *recargar = aviso.addButton(QStringLiteral("Recargar"), QMessageBox::AcceptRole);
    QPushButton *volver
        = aviso.addButton(QStringLiteral("Volver a la ficha"), QMessageBox::RejectRole);
    // Volver is both the default and the escape button, so Enter, Esc or closing the box keep the
    // form as typed; only pressing Recargar goes on.
    aviso.setDefaultButton(volver);
    aviso.setEscapeButton(volver);
    aviso.exec();
    if (aviso.clickedButton() != recargar)
        return;

    // Her own row is read again, whatever the reader saw last.
    const quint64 id = mujerActual.id;
    // A true result from leerDatos is taken as a failed read: the error is reported and the form
    // stays as it is.
    if (!settings || settings->leerDatos(OA::tipoLecturaDatos::Mujer, mujerActual.indexDB)) {
        if (settings)
            settings->avisarErrorLectura();
        return;
    }
    // After the read, the woman is looked up by id in mapaMujeres. If she is gone, the form
    // closes, since there is nothing to reload.
    if (!settings->mapaMujeres.contains(id)) {
        OA::mostrarMensaje(
            QStringLiteral("No se encuentra el expediente"),
            QStringLiteral("La mujer ya no está en la base de datos. Se cierra la ficha."),
            QMessageBox::Warning);
        close();
        return;
    }
    // The reloaded woman replaces everything typed, and the tab open now stays open.
    cargarMujer(settings->mapaMujeres.value(id), ui->tabWidget->currentIndex());
}
