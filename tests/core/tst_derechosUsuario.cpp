#include <QtTest>

#include "core/derechosUsuario.h"
#include "core/objetoAuxiliar.h"

using derechosUsuario::accion;
using OA = objetoAuxiliar;

// The rights table over every user type and action. The expected answers are
// those of the windows and the controller, one letter per known type (Admin,
// User, Limit, Dev, View, Fail): S yes, N no, C only as coordinator. A type
// the program does not know may do nothing, not even as coordinator.
class tst_derechosUsuario : public QObject
{
    Q_OBJECT

private slots:
    void tiposConocidos_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("esperado");
        const struct
        {
            accion a;
            const char *nombre, *esperado;
        } filas[] = {
            {accion::IniciarSesion, "iniciar sesion", "SSSSSN"},
            {accion::AbrirExpediente, "abrir expediente", "SSSSSN"},
            {accion::EditarExpediente, "editar expediente", "SSSSNN"},
            {accion::GuardarExpediente, "guardar expediente", "SSSNNN"},
            {accion::GuardarCita, "guardar cita", "SSSSNN"},
            {accion::GuardarEvento, "guardar evento", "SSSSNN"},
            {accion::EventosCalendario, "eventos del calendario", "SSSSNN"},
            {accion::VerSeguimiento, "ver seguimiento", "SSNSNN"},
            {accion::EliminarMujer, "eliminar mujer", "SCCCNN"},
            {accion::GestionarDatos, "gestionar datos", "SCCCNN"},
            {accion::LeerInformes, "leer informes", "SSNNSS"},
            {accion::ActualizarListas, "actualizar listas", "SSSNSS"},
            {accion::AdministrarUsuarios, "administrar usuarios", "SNNNNN"},
            {accion::SerAdministrado, "ser administrado", "NSSNNN"},
        };
        for (const auto &f : filas)
            QTest::newRow(f.nombre) << int(f.a) << QString::fromLatin1(f.esperado);
    }

    void tiposConocidos()
    {
        QFETCH(int, codigo);
        QFETCH(QString, esperado);
        const int tipos[] = {OA::Admin, OA::User, OA::Limit, OA::Dev, OA::View, OA::Fail};
        for (int i = 0; i < 6; ++i) {
            const accion a = accion(codigo);
            const QChar e = esperado.at(i);
            const QByteArray donde = "tipo " + QByteArray::number(tipos[i]);
            QVERIFY2(derechosUsuario::puede(tipos[i], a) == (e == 'S'), donde.constData());
            QVERIFY2(derechosUsuario::puede(tipos[i], a, true) == (e != 'N'), donde.constData());
        }
    }

    // Codes without a key (5 to 98, above 99, and what an int may hold besides).
    void tiposDesconocidos()
    {
        const int tipos[] = {-1, 5, 42, 98, 100, 255, 256};
        for (int a = int(accion::IniciarSesion); a <= int(accion::SerAdministrado); ++a) {
            for (int tipo : tipos) {
                const QByteArray donde
                    = "tipo " + QByteArray::number(tipo) + ", accion " + QByteArray::number(a);
                QVERIFY2(derechosUsuario::permisoDe(tipo, accion(a))
                             == derechosUsuario::permiso::No,
                         donde.constData());
                QVERIFY2(!derechosUsuario::puede(tipo, accion(a), true), donde.constData());
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_derechosUsuario)
#include "tst_derechosUsuario.moc"
