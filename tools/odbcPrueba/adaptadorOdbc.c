/*
 * Test-only ODBC driver: Debian's SQLite ODBC driver (libsqlite3odbc) behind an
 * adapter for its connection string.
 *
 * The program quotes every connection value in ODBC braces ({...}, a "}"
 * inside doubled), as SQL Server's drivers read them. The SQLite driver does
 * not understand braces: it would take them as part of the file name. This
 * adapter exports only SQLDriverConnect; it parses the string by the ODBC rules
 * and hands the SQLite driver the same attributes unquoted. Every other entry
 * point is the SQLite driver's own: it is a dependency of this library, so the
 * driver manager's look-ups through this library's handle find it.
 *
 * The adapter also:
 *  - switches the SQLite driver's "BigInt" option on, so that INTEGER columns
 *    are 64-bit as on the server (lastUpdate holds milliseconds);
 *  - drops attributes whose value holds a ";" (the SQLite driver cannot take
 *    them; SERVER, UID and PWD mean nothing to it), but refuses a DATABASE
 *    value with a ";";
 *  - when the environment variable BEXILO_ODBC_TRAZA names a file, asks the
 *    SQLite driver to trace every statement it runs into that file;
 *  - when BEXILO_ODBC_CADENA names a file, appends to it the connection
 *    string it received, one line per connection.
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sql.h>
#include <sqlext.h>

typedef SQLRETURN (*conectarFn)(SQLHDBC, SQLHWND, SQLCHAR *, SQLSMALLINT, SQLCHAR *, SQLSMALLINT,
                                SQLSMALLINT *, SQLUSMALLINT);

static conectarFn conectarReal(void)
{
    static conectarFn real = NULL;
    if (!real) {
        /* The SQLite driver is already loaded as our dependency; this only finds its handle. */
        void *h = dlopen(BEXILO_SQLITEODBC_RUTA, RTLD_NOW | RTLD_NOLOAD);
        if (h)
            real = (conectarFn)dlsym(h, "SQLDriverConnect");
    }
    return real;
}

/* Appends text to the growing buffer; returns 0 when it does not fit. */
static int anadir(char *dst, size_t cap, size_t *len, const char *src, size_t n)
{
    if (*len + n + 1 > cap)
        return 0;
    memcpy(dst + *len, src, n);
    *len += n;
    dst[*len] = '\0';
    return 1;
}

/* Parses an ODBC connection string and rebuilds it unquoted in out.
 * Returns 1 on success, 0 on a malformed string or a DATABASE value with ";". */
static int traducir(const char *in, size_t n, char *out, size_t cap)
{
    size_t i = 0, len = 0;
    int bigint = 0;
    char valor[4096];
    out[0] = '\0';
    while (i < n) {
        size_t inicioClave, finClave, lv = 0;
        int conPuntoYComa = 0;
        while (i < n && (in[i] == ';' || in[i] == ' '))
            ++i;
        if (i >= n)
            break;
        inicioClave = i;
        while (i < n && in[i] != '=' && in[i] != ';')
            ++i;
        if (i >= n || in[i] != '=')
            return 0;
        finClave = i++;
        if (i < n && in[i] == '{') {
            ++i;
            for (;;) {
                if (i >= n)
                    return 0; /* unterminated brace */
                if (in[i] == '}') {
                    if (i + 1 < n && in[i + 1] == '}') {
                        i += 2;
                        if (lv + 1 >= sizeof valor)
                            return 0;
                        valor[lv++] = '}';
                        continue;
                    }
                    ++i;
                    break;
                }
                if (lv + 1 >= sizeof valor)
                    return 0;
                if (in[i] == ';')
                    conPuntoYComa = 1;
                valor[lv++] = in[i++];
            }
            while (i < n && in[i] == ' ')
                ++i;
            if (i < n && in[i] != ';')
                return 0; /* text after the closing brace */
        } else {
            while (i < n && in[i] != ';') {
                if (lv + 1 >= sizeof valor)
                    return 0;
                valor[lv++] = in[i++];
            }
        }
        valor[lv] = '\0';
        if (finClave - inicioClave == 8 && strncasecmp(in + inicioClave, "DATABASE", 8) == 0
            && conPuntoYComa)
            return 0;
        if (finClave - inicioClave == 6 && strncasecmp(in + inicioClave, "BIGINT", 6) == 0)
            bigint = 1;
        if (conPuntoYComa)
            continue;
        if (!anadir(out, cap, &len, in + inicioClave, finClave - inicioClave)
            || !anadir(out, cap, &len, "=", 1) || !anadir(out, cap, &len, valor, lv)
            || !anadir(out, cap, &len, ";", 1))
            return 0;
    }
    if (!bigint && !anadir(out, cap, &len, "BigInt=1;", 9))
        return 0;
    {
        const char *traza = getenv("BEXILO_ODBC_TRAZA");
        if (traza && *traza) {
            if (!anadir(out, cap, &len, "TraceFile=", 10)
                || !anadir(out, cap, &len, traza, strlen(traza)) || !anadir(out, cap, &len, ";", 1))
                return 0;
        }
    }
    return 1;
}

SQLRETURN SQL_API SQLDriverConnect(SQLHDBC hdbc, SQLHWND hwnd, SQLCHAR *entrada,
                                   SQLSMALLINT largoEntrada, SQLCHAR *salida,
                                   SQLSMALLINT largoSalidaMax, SQLSMALLINT *largoSalida,
                                   SQLUSMALLINT completar)
{
    char traducida[8192];
    size_t n;
    conectarFn real = conectarReal();
    if (!real || !entrada)
        return SQL_ERROR;
    n = (largoEntrada == SQL_NTS) ? strlen((const char *)entrada) : (size_t)largoEntrada;
    {
        const char *registro = getenv("BEXILO_ODBC_CADENA");
        if (registro && *registro) {
            FILE *f = fopen(registro, "a");
            if (f) {
                fwrite(entrada, 1, n, f);
                fputc('\n', f);
                fclose(f);
            }
        }
    }
    if (!traducir((const char *)entrada, n, traducida, sizeof traducida))
        return SQL_ERROR;
    return real(hdbc, hwnd, (SQLCHAR *)traducida, SQL_NTS, salida, largoSalidaMax, largoSalida,
                completar);
}
