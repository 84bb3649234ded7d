#include "core/derechosUsuario.h"

#include "core/objetoAuxiliar.h"

#include <iterator>

namespace derechosUsuario {

namespace {

constexpr permiso N = permiso::No;
constexpr permiso S = permiso::Si;
constexpr permiso C = permiso::Coordinadora;

struct fila
{
    accion a;
    permiso tipos[6]; // Admin, User, Limit, Dev, View, Fail
};

// Dev is the test user: it edits case files and writes appointments and events,
// never saves a woman, and sees the lists of the first fill only. View sees
// without writing. Fail stands for no user.
// clang-format off
constexpr fila tabla[] = {
    //                                Admin User  Limit  Dev  View  Fail
    {accion::IniciarSesion,           {S,    S,    S,    S,    S,    N}},
    {accion::AbrirExpediente,         {S,    S,    S,    S,    S,    N}},
    {accion::EditarExpediente,        {S,    S,    S,    S,    N,    N}},
    {accion::GuardarExpediente,       {S,    S,    S,    N,    N,    N}},
    {accion::GuardarCita,             {S,    S,    S,    S,    N,    N}},
    {accion::GuardarEvento,           {S,    S,    S,    S,    N,    N}},
    {accion::EventosCalendario,       {S,    S,    S,    S,    N,    N}},
    {accion::VerSeguimiento,          {S,    S,    N,    S,    N,    N}},
    {accion::EliminarMujer,           {S,    C,    C,    C,    N,    N}},
    {accion::GestionarDatos,          {S,    C,    C,    C,    N,    N}},
    {accion::LeerInformes,            {S,    S,    N,    N,    S,    S}},
    {accion::ActualizarListas,        {S,    S,    S,    N,    S,    S}},
    {accion::AdministrarUsuarios,     {S,    N,    N,    N,    N,    N}},
    {accion::SerAdministrado,         {N,    S,    S,    N,    N,    N}},
};
// clang-format on

// The column of a known type; -1 for any other.
int columna(int tipoUsuario)
{
    switch (tipoUsuario) {
    case objetoAuxiliar::Admin: return 0;
    case objetoAuxiliar::User: return 1;
    case objetoAuxiliar::Limit: return 2;
    case objetoAuxiliar::Dev: return 3;
    case objetoAuxiliar::View: return 4;
    case objetoAuxiliar::Fail: return 5;
    default: return -1;
    }
}

} // namespace

permiso permisoDe(int tipoUsuario, accion a)
{
    const int c = columna(tipoUsuario);
    if (c < 0)
        return N;
    for (const fila &f : tabla)
        if (f.a == a)
            return f.tipos[c];
    return N;
}

bool puede(int tipoUsuario, accion a, bool esCoordinadora)
{
    const permiso p = permisoDe(tipoUsuario, a);
    return p == S || (p == C && esCoordinadora);
}

} // namespace derechosUsuario
