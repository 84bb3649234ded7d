#include "reports/vistaInformes.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QIcon>
#include <QSet>

#include <algorithm>

#include "settings.h"

vistaInformes::vistaInformes(Settings *data, QWidget *parent)
    : QDialog(parent)
    , settings(data)
{
    setObjectName(QStringLiteral("vistaInformes"));
    setWindowTitle(QStringLiteral("Generacion Memoria Anual"));
    setWindowIcon(QIcon(QStringLiteral(":/Imagenes/datosInforme.png")));
    resize(827, 435);

    auto *layout = new QFormLayout(this);
    comboBox = new QComboBox(this);
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->addItem(QStringLiteral("Todos los años"));
    layout->addRow(QStringLiteral("Año de Informe:"), comboBox);
    profesionalMesInforme = new QComboBox(this);
    profesionalMesInforme->setObjectName(QStringLiteral("profesionalMesInforme"));
    layout->addRow(QStringLiteral("Profesional:"), profesionalMesInforme);

    if (!settings)
        return;
    const quint8 tipo = settings->usuarioActual.tipoUsuario;
    if (tipo != objetoAuxiliar::Limit && tipo != objetoAuxiliar::Dev) {
        const bool error
            = settings->leerDatos(objetoAuxiliar::tipoLecturaDatos::Mujeres, QDate::currentDate());
        if (!error)
            registros = settings->mapaMujeres;
    }
    const int n = settings->mapaTipoProfesional.size();
    for (int i = 0; i < n; ++i)
        profesionalMesInforme->addItem(settings->mapaTipoProfesional.value(i));
    profesionalMesInforme->setCurrentIndex(
        settings->mapaTipoProfesional.key(QStringLiteral("Todas"), 0));
}

vistaInformes::~vistaInformes() = default;

void vistaInformes::inicializarInforme()
{
    const int annoActual = QDate::currentDate().year();
    QSet<int> annos;
    for (const objetoAuxiliar::datosMujer &mujer : qAsConst(registros)) {
        if (mujer.annoAtencion > 1900 && mujer.annoAtencion <= annoActual)
            annos.insert(mujer.annoAtencion);
    }
    QList<int> ordenados = annos.values();
    std::sort(ordenados.begin(), ordenados.end());
    for (int a : qAsConst(ordenados))
        comboBox->addItem(QString::number(a));
    registrosFiltrados = registros;
}
