// The risk-scale questionnaire driven offscreen: each level and description
// beside its own caption, what "Guardar" hands back after a load and changes,
// "Cancelar", and which section each scale shows.

#include <QtTest>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "ExportarWord/itemsEscalaRiesgo.h"
#include "ExportarWord/ventanas/escalaRiesgo.h"
#include "widgetsPrueba.h"

using Riesgos = QList<objetoAuxiliar::tipoEscalaRiesgo>;

namespace {

// indexDB is 500 plus the scale index, so each saved row shows which loaded item it came from; for
// example, item 3 gives 503. id 42 matches the window built in the tests.
objetoAuxiliar::tipoEscalaRiesgo guardado(int n, int nivel, const QString &texto, int estado = 0)
{
    objetoAuxiliar::tipoEscalaRiesgo r;
    r.indexDB = 500 + n;
    r.estadoEnBaseDatos = estado;
    r.id = 42;
    r.indiceEscala = n;
    r.indiceRiesgo = nivel;
    r.descripcion = texto;
    return r;
}

QComboBox *nivel(QWidget *v, int n)
{
    // Levels and descriptions are found by object name, numbered 1 to 87.
    return pruebas::widget<QComboBox>(v, QStringLiteral("riesgo_%1").arg(n));
}

QPlainTextEdit *descripcion(QWidget *v, int n)
{
    return pruebas::widget<QPlainTextEdit>(v, QStringLiteral("descripcion_%1").arg(n));
}

// The pages of a scale that are not hidden.
QStringList visibles(QWidget *v, const QStringList &paginas)
{
    // isHidden is used rather than isVisible because the window is never shown, so isVisible would
    // be false for every page.
    QStringList vistas;
    for (const QString &p : paginas)
        if (!pruebas::widget<QWidget>(v, p)->isHidden())
            vistas << p;
    return vistas;
}

} // namespace

class tst_ventanaEscalaRiesgo : public QObject
{
    Q_OBJECT

private slots:
    void formulario()
    {
        // The window is never shown, and widgets are looked up and driven directly by object name.
        escalaRiesgo v(42);
        QCOMPARE(v.windowTitle(), QStringLiteral("Escala de Riesgo"));
        auto *pestannas = pruebas::widget<QTabWidget>(&v, QStringLiteral("tabWidget"));
        QCOMPARE(pestannas->count(), 5);
        QCOMPARE(pestannas->tabText(4), QStringLiteral("ESCALA 5"));
        // Each level and description stands in its caption's grid: the level
        // on the caption's row, the description on the row below.
        for (int n = 1; n <= 87; ++n) {
            QComboBox *combo = nivel(&v, n);
            QCOMPARE(combo->count(), 3);
            QCOMPARE(combo->currentIndex(), 0);
            // Each item's choices come from escalaRiesgoItems, so the wording can differ per item.
            QCOMPARE(combo->itemText(1), escalaRiesgoItems::nivelesCombo(n).at(1));
            auto *rejilla = qobject_cast<QGridLayout *>(combo->parentWidget()->layout());
            QVERIFY(rejilla);
            int fila, columna, filas, columnas;
            rejilla->getItemPosition(rejilla->indexOf(combo), &fila, &columna, &filas, &columnas);
            QCOMPARE(columna, 1);
            auto *rotulo = qobject_cast<QLabel *>(rejilla->itemAtPosition(fila, 0)->widget());
            QVERIFY(rotulo);
            QCOMPARE(rotulo->text(), escalaRiesgoItems::rotulo(n));
            // The description sits in column 0 on the row below its caption.
            QCOMPARE(rejilla->itemAtPosition(fila + 1, 0)->widget(), descripcion(&v, n));
            QCOMPARE(descripcion(&v, n)->placeholderText(), escalaRiesgoItems::pista(n));
            QVERIFY(descripcion(&v, n)->toPlainText().isEmpty());
        }
        QCOMPARE(nivel(&v, 25)->itemText(1), QStringLiteral("Riego"));
    }

    void cargarYGuardar()
    {
        // Only the item with the last loaded row for each index in 1 to 87 takes values.
        escalaRiesgo v(42);
        // Out of order; 90 is outside the scale; the later 30 wins; 12 is on
        // its way out of the store and shows empty.
        v.cargarRiesgos(
            {guardado(60, 1, "sin cambios"), guardado(90, 2, "fuera"), guardado(30, 1, "primera"),
             guardado(30, 2, "segunda"), guardado(3, 2, "se borra"), guardado(12, 1, "marcada", 3),
             guardado(14, 1, "cambia"), guardado(40, 7, "nivel raro"), guardado(41, 9, "")});
        QCOMPARE(descripcion(&v, 30)->toPlainText(), QStringLiteral("segunda"));
        QCOMPARE(nivel(&v, 30)->currentIndex(), 2);
        QVERIFY(descripcion(&v, 12)->toPlainText().isEmpty());
        // A state-3 row leaves the item's level at index 0, the same as an item with nothing
        // loaded.
        QCOMPARE(nivel(&v, 12)->currentIndex(), 0);
        // Levels the choices do not have show none and stay as stored.
        QCOMPARE(nivel(&v, 40)->currentIndex(), -1);

        descripcion(&v, 3)->clear();
        nivel(&v, 3)->setCurrentIndex(0);
        nivel(&v, 14)->setCurrentIndex(2);
        nivel(&v, 25)->setCurrentIndex(1); // "Riego" is level 1
        descripcion(&v, 87)->setPlainText(QStringLiteral("nueva & <b>"));

        // The list type has to be registered before QSignalSpy can store the signal's argument.
        qRegisterMetaType<Riesgos>();
        QSignalSpy guardados(&v, &escalaRiesgo::guardadoRiesgo);
        pruebas::pulsar(&v, QStringLiteral("guardarBoton"));
        QCOMPARE(guardados.size(), 1);
        QStringList vistos;
        for (const auto &r : guardados.at(0).at(0).value<Riesgos>())
            vistos << QStringLiteral("%1:%2:%3:%4:%5")
                          .arg(r.indiceEscala)
                          .arg(r.estadoEnBaseDatos)
                          .arg(r.indexDB)
                          .arg(r.indiceRiesgo)
                          .arg(r.descripcion);
        // Each entry is scale:state:indexDB:level:description, ordered by scale index. Cleared
        // item 3 becomes state 3 and keeps its stored values. Item 14, with its level changed,
        // becomes state 2. Items 25 and 87, which were new, are state 1 with indexDB 0. Loaded
        // items that were not touched stay at state 0. Item 90 and unloaded items that were left
        // empty are absent.
        QCOMPARE(vistos,
                 (QStringList{"3:3:503:2:se borra", "12:3:512:1:marcada", "14:2:514:2:cambia",
                              "25:1:0:1:", "30:0:530:2:segunda", "40:0:540:7:nivel raro",
                              "41:0:541:9:", "60:0:560:1:sin cambios", "87:1:0:0:nueva & <b>"}));
    }

    void cancelar()
    {
        escalaRiesgo v(42);
        v.cargarRiesgos({guardado(5, 1, "a")});
        // A change before cancelling must still produce no save signal.
        nivel(&v, 5)->setCurrentIndex(2);
        qRegisterMetaType<Riesgos>();
        QSignalSpy guardados(&v, &escalaRiesgo::guardadoRiesgo);
        pruebas::pulsar(&v, QStringLiteral("cancelarBoton"));
        QCOMPARE(guardados.size(), 0);
    }

    void secciones()
    {
        escalaRiesgo v(42);
        const QStringList escala4{"box_55_59", "box_60_63", "box_64_65", "box_66_68", "box_69_71"};
        const QStringList escala11{"box_1_2", "box_3_11", "box_12_18", "box_19", "box_20"};
        const QStringList escala12{"box_21_22", "box_23_31", "box_32_38", "box_39_40", "box_41"};
        auto *pestannas = pruebas::widget<QTabWidget>(&v, QStringLiteral("tabWidget"));
        auto *partes = pruebas::widget<QTabWidget>(&v, QStringLiteral("tabWidget_2"));
        // At the start, each chooser shows only its first section.
        QCOMPARE(visibles(&v, escala4), QStringList{"box_55_59"});
        QCOMPARE(visibles(&v, escala11), QStringList{"box_1_2"});

        pestannas->setCurrentIndex(3);
        // Choosing "Armas" shows only the matching section, box_64_65.
        pruebas::escribir(&v, QStringLiteral("escala_4comboBox"), QStringLiteral("Armas"));
        QCOMPARE(visibles(&v, escala4), QStringList{"box_64_65"});
        // Entering ESCALA 2 changes no chooser; leaving for ESCALA 5 and coming
        // back shows the first section again.
        pestannas->setCurrentIndex(1);
        QCOMPARE(visibles(&v, escala4), QStringList{"box_64_65"});
        pestannas->setCurrentIndex(4);
        pestannas->setCurrentIndex(3);
        QCOMPARE(visibles(&v, escala4), QStringList{"box_55_59"});

        // The first scale: entering it resets its tab "Escala 1.1" only; switching
        // between its two tabs resets the tab entered.
        pestannas->setCurrentIndex(0);
        partes->setCurrentIndex(1);
        pruebas::escribir(&v, QStringLiteral("escala1_2"), QStringLiteral("Violencia Sexual"));
        // On tab "Escala 1.2", "Violencia Sexual" leaves only box_41 visible.
        QCOMPARE(visibles(&v, escala12), QStringList{"box_41"});
        pestannas->setCurrentIndex(2);
        pestannas->setCurrentIndex(0);
        // Re-entering the first scale resets only Escala 1.1, so the Escala 1.2 choice survives.
        QCOMPARE(visibles(&v, escala12), QStringList{"box_41"});
        partes->setCurrentIndex(0);
        pruebas::escribir(&v, QStringLiteral("escala1_1Combobox"), QStringLiteral("Amenazas"));
        QCOMPARE(visibles(&v, escala11), QStringList{"box_3_11"});
        partes->setCurrentIndex(1);
        // Switching back to tab Escala 1.2 resets it to its first section.
        QCOMPARE(visibles(&v, escala12), QStringList{"box_21_22"});
        partes->setCurrentIndex(0);
        QCOMPARE(visibles(&v, escala11), QStringList{"box_1_2"});
    }
};

QTEST_MAIN(tst_ventanaEscalaRiesgo)
#include "tst_ventanaEscalaRiesgo.moc"
