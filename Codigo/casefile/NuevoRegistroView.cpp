#include "casefile/NuevoRegistroView.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/registroLog.h"
#include "settings.h"

NuevoRegistroView::NuevoRegistroView(Settings *data, QWidget *parent)
    : QDialog(parent)
    , settings(data)
{
    setObjectName(QStringLiteral("NuevoRegistroView"));
    setWindowTitle(QStringLiteral("Nuevo Registro"));
    setWindowIcon(QIcon(QStringLiteral(":/Imagenes/plus.png")));
    resize(1382, 762);

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    const QStringList paginas = {QStringLiteral("Datos Personales"),
                                 QStringLiteral("Analisis de la Demanda"),
                                 QStringLiteral("Datos Familiares"),
                                 QStringLiteral("Datos Agresor"),
                                 QStringLiteral("Datos Citas"),
                                 QStringLiteral("Datos Orden Judicial"),
                                 QStringLiteral("Datos Intervencion"),
                                 QStringLiteral("Gestiones"),
                                 QStringLiteral("Ficheros"),
                                 QStringLiteral("Valoracion"),
                                 QStringLiteral("Diseño Intervencion"),
                                 QStringLiteral("Informe Evaluacion")};
    for (const QString &titulo : paginas)
        tabWidget->addTab(new QWidget(tabWidget), titulo);
    layout->addWidget(tabWidget);

    auto *fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Id:"), this));
    idBox = new QLineEdit(this);
    idBox->setObjectName(QStringLiteral("idBox"));
    idBox->setReadOnly(true);
    fila->addWidget(idBox);
    layout->addLayout(fila);

    // A new case file: its id is the moment it was begun, in milliseconds.
    mujerActual.id = quint64(objetoAuxiliar::tiempoActualMs());
    mujerActual.estadoEnBaseDatos = 1;
    idBox->setText(QString::number(mujerActual.id));
}

NuevoRegistroView::~NuevoRegistroView() = default;

void NuevoRegistroView::cargarMujer(objetoAuxiliar::datosMujer mujer, int tab)
{
    escribirLog(Consulta_Expediente,
                QStringLiteral("Acceso al Expediente de la mujer: ") + QString::number(mujer.id),
                settings ? settings->pathLog : QString());
    tabWidget->setCurrentIndex(tab);
    esNuevo = false;
    mujerActual = mujer;
    mujerActual.estadoEnBaseDatos = 2;
    setWindowTitle(QStringLiteral("Editar Mujer"));
    idBox->setText(QString::number(mujer.id));
}
