#ifndef CLAVEUSUARIO_H
#define CLAVEUSUARIO_H

#include <QString>

// Passwords of table Usuarios are kept as salted PBKDF2-HMAC-SHA256 hashes,
// never in a form that can be turned back into the password. The stored text is
//   pbkdf2_sha256$<iterations>$<salt, Base64>$<hash, Base64>
// so the iteration count travels with each hash and can be raised later
// without breaking the passwords already stored.
namespace claveUsuario {

// Iterations used for new hashes.
constexpr int iteracionesPorDefecto = 600000;

// A new hash of `password` with a fresh random salt. Empty text when the
// system's random generator or the hash fails (the caller must then not store
// anything).
QString calcularHash(const QString &password, int iteraciones = iteracionesPorDefecto);

// True when `almacenado` has the form of a hash made by calcularHash.
bool esHash(const QString &almacenado);

// True when `password` matches the stored hash. A malformed hash, or one with
// an iteration count outside the accepted range, never matches.
bool verificarHash(const QString &password, const QString &almacenado);

} // namespace claveUsuario

#endif // CLAVEUSUARIO_H
