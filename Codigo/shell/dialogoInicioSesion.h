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
// Usuarios. The mode (setModo) decides what the form shows and what its main
// button does:
//   0 login, 1 administrator check, 2 new user, 3 administrator resets a
//   user's password, 4 delete a user, 5 first administrator, 6 forced change
//   of the user's own password.
class dialogoInicioSesion : public QDialog
{
    Q_OBJECT

public:
    dialogoInicioSesion(QSqlDatabase baseDatos, objetoAuxiliar::datosAyuntamiento ayuntamiento,
                        QString pathLog, QWidget *parent = nullptr);
    ~dialogoInicioSesion() override;

    void setModo(QString titulo, int modo);
    void setUsuario(objetoAuxiliar::datosUsuario usuario);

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
    // closes the database.
    bool consultarUsuarios(QSqlQuery &consulta);
    void terminar();
    // Closes as a cancel: the cancel signal goes out once.
    void cancelarYCerrar();
    void log(int tipo, const QString &texto);
    void logError(const QString &texto, int linea);

    Ui::dialogoInicioSesion *ui;
    QSqlDatabase baseDatos;
    objetoAuxiliar::datosAyuntamiento datosInstalacion;
    QString pathLog;
    int modo = 0;
    QList<objetoAuxiliar::datosUsuario> usuariosListados;
    objetoAuxiliar::datosUsuario usuarioReseteo;
    bool cierreAceptado = false;
};

#endif // DIALOGOINICIOSESION_H
