#ifndef DIALOGOINICIOSESION_H
#define DIALOGOINICIOSESION_H

#include <QDialog>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include "core/objetoAuxiliar.h"

class QCloseEvent;
class QSqlQuery;

namespace Ui {
class dialogoInicioSesion;
}

// Login and user administration. The only code that reads or writes table
// Usuarios. The mode (setModo, by its stored number) decides what the form
// shows and what its main button does.
//
// Escape, the window's close button and "Cancel" are one way out (reject): the
// dialog hides and then emits cancel once. A completed action accepts, so
// exec() tells the opener whether the dialog did its work.
class dialogoInicioSesion : public QDialog
{
    Q_OBJECT

public:
    dialogoInicioSesion(QSqlDatabase baseDatos, objetoAuxiliar::datosAyuntamiento ayuntamiento,
                        QString pathLog, QWidget *parent = nullptr);
    ~dialogoInicioSesion() override;

    void setModo(QString titulo, int modo);
    void setUsuario(objetoAuxiliar::datosUsuario usuario);

    // The one way out without an action: hides the dialog, then emits cancel
    // (once), so that whatever the opener does on cancel (end the program)
    // never runs inside this dialog's own close event.
    void reject() override;

    // True when table Usuarios exists and holds no row: the only case in which
    // a first administrator may be made. False when the table cannot be read.
    static bool tablaUsuariosVacia(QSqlDatabase baseDatos);

    // The per-user settings file that "Remove Settings" deletes.
    static QString ficheroSettings();

signals:
    void login(bool isLoginCorrect, objetoAuxiliar::datosUsuario userLogin);
    void loginAdmin(bool isLoginCorrect);
    void cancel();

public slots:
    void on_loginData_clicked();
    void on_cancel_clicked();
    void on_removeSettingsFile_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The modes by their stored numbers; any other number only sets the title.
    enum class Modo : int {
        Login = 0,
        LoginAdministrador = 1,
        NuevoUsuario = 2,
        ReseteoPorAdministrador = 3,
        EliminarUsuario = 4,
        PrimerAdministrador = 5,
        CambioForzado = 6
    };

    objetoAuxiliar::datosUsuario autenticarUsuario();
    void cargarUsuarios();
    int buscarIndiceUsuario(QString nombre);
    int tipoUsuarioDesdeTexto(QString texto);
    int tipoProfesionalDesdeTexto(QString texto);

    void accionLogin();
    void accionLoginAdmin();
    void accionNuevoUsuario();
    void accionCambioPassword();
    void accionEliminarUsuario();
    bool passwordsValidas();
    bool abrirBaseDatos();
    // Runs the users query on the open database; a failure is logged and
    // closes the database, and tells usuariosOcupados whether another
    // workstation kept the file locked past the wait.
    bool consultarUsuarios(QSqlQuery &consulta);
    bool usuariosOcupados = false;
    // autenticarUsuario with the wait cursor; true, with the box shown, when
    // the users could not be read because another workstation was using the
    // file (no user or password is then judged wrong).
    bool autenticarEsperando(objetoAuxiliar::datosUsuario &usuario);
    void terminar();
    // Closes as a cancel: the cancel signal goes out once.
    void cancelarYCerrar();
    void log(int tipo, const QString &texto);
    void logError(const QString &texto, int linea);

    Ui::dialogoInicioSesion *ui;
    QSqlDatabase baseDatos;
    objetoAuxiliar::datosAyuntamiento datosInstalacion;
    QString pathLog;
    Modo modo = Modo::Login;
    QList<objetoAuxiliar::datosUsuario> usuariosListados;
    objetoAuxiliar::datosUsuario usuarioReseteo;
    bool cierreAceptado = false;
};

#endif // DIALOGOINICIOSESION_H
