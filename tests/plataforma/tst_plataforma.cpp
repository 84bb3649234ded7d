/*
 * Tests the platform layer against its public behaviour. The manufacturer server builds URLs from
 * a static base address, accepts only HTTPS, keeps query parameters in the order given and applies
 * a transfer timeout. The installer launcher starts a file only when its SHA-256 matches the
 * expected digest. The startup lines describe the machine. A local launcher subclass records what
 * it would start instead of starting it, and `cleanup` resets the shared static server settings
 * after every test.
 */
#include <QtTest>
#include <QCryptographicHash>
#include <QNetworkInterface>
#include <QTemporaryDir>
#include <QUrlQuery>

#include "plataforma/informacionSistema.h"
#include "plataforma/lanzadorInstalador.h"
#include "plataforma/servidorFabricante.h"

namespace {

// A launcher that checks the digest as the real one does but starts nothing.
class lanzadorFalso : public lanzadorInstalador
{
public:
    // Paths handed to `iniciarProceso`; stays empty when the digest check stops the launch, which
    // is how rows tell refusal from a failed start.
    QStringList iniciados;
    // What the fake start reports, so a row can simulate a process that will not start
    // (`NoIniciado`).
    bool arranca = true;

protected:
    // Runs nothing: records the path and returns the configured outcome.
    bool iniciarProceso(const QString &ruta) override
    {
        iniciados.append(ruta);
        return arranca;
    }
};

} // namespace

class tst_plataforma : public QObject
{
    Q_OBJECT

private slots:
    // The server base and timeout are static, so a value set by one row or test would otherwise
    // leak into the next.
    void cleanup()
    {
        servidorFabricante::setDireccionBase(QString());
        servidorFabricante::setTiempoMaximo(30000);
    }

    void direccionesDelServidor_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("esperada"); // "" = no server
        QTest::newRow("vacía: sin servidor") << ""
                                             << "";
        QTest::newRow("blancos: sin servidor") << "   "
                                               << "";
        QTest::newRow("sin esquema") << "actualizaciones.ejemplo.es"
                                     << "";
        QTest::newRow("esquema que no es web") << "ftp://ejemplo.es"
                                               << "";
        // Plain HTTP is refused: the installer's checksum and the session log
        // would travel where anyone on the way can change or read them.
        QTest::newRow("http: rechazada") << "http://127.0.0.1:8080"
                                         << "";
        QTest::newRow("HTTP en mayúsculas: rechazada") << "HTTP://ejemplo.es"
                                                       << "";
        QTest::newRow("HTTPS en mayúsculas") << "HTTPS://ejemplo.es"
                                             << "https://ejemplo.es/sw/lastVersion/";
        QTest::newRow("https con barra final") << "https://ejemplo.es/"
                                               << "https://ejemplo.es/sw/lastVersion/";
        QTest::newRow("con carpeta") << "https://ejemplo.es/bexilo"
                                     << "https://ejemplo.es/bexilo/sw/lastVersion/";
    }

    void direccionesDelServidor()
    {
        QFETCH(QString, base);
        QFETCH(QString, esperada);
        servidorFabricante::setDireccionBase(base);
        // A server counts as configured exactly when a URL comes out of the base.
        QCOMPARE(servidorFabricante::configurado(), !esperada.isEmpty());
        QCOMPARE(servidorFabricante::direccion("lastVersion/").toString(), esperada);
        // Any "http:" base, in any case, is flagged insecure even though it yields no URL, and the
        // warning text must quote it.
        QCOMPARE(servidorFabricante::direccionInsegura(),
                 base.startsWith("http:", Qt::CaseInsensitive));
        if (servidorFabricante::direccionInsegura())
            QVERIFY(servidorFabricante::textoDireccionInsegura().contains(base));
    }

    void parametrosEnOrdenYTiempoMaximo()
    {
        servidorFabricante::setDireccionBase("https://127.0.0.1:1");
        // Sorted by name, "install_Program_Type" would precede "install_Programa_Build" ('_' is
        // below 'a'); the expected query proves the given order is kept.
        const QUrl url = servidorFabricante::direccion("downloadBexilo/",
                                                       {{"install_Programa_Build", "64bits"},
                                                        {"install_Program_Type", "Bexilo"},
                                                        {"install_Program_Version", "1.5.261101"}});
        QCOMPARE(url.query(),
                 QStringLiteral("install_Programa_Build=64bits&install_Program_Type=Bexilo"
                                "&install_Program_Version=1.5.261101"));
        // 30000 ms is the default transfer timeout.
        QCOMPARE(servidorFabricante::peticion(url).transferTimeout(), 30000);
        servidorFabricante::setTiempoMaximo(250);
        QCOMPARE(servidorFabricante::peticion(url).transferTimeout(), 250);
        servidorFabricante::setTiempoMaximo(0); // no limit is not allowed: back to the usual one
        QCOMPARE(servidorFabricante::tiempoMaximo(), 30000);
    }

    void lanzador_data()
    {
        QTest::addColumn<QString>("huella"); // "buena", "BUENA", "mala", ""
        QTest::addColumn<bool>("existe");
        QTest::addColumn<bool>("arranca");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<bool>("iniciado");
        using R = lanzadorInstalador::resultado;
        // Results are compared as ints, so each row stores the enum value cast to int.
        QTest::newRow("huella correcta") << "buena" << true << true << int(R::Iniciado) << true;
        QTest::newRow("huella en mayúsculas")
            << "BUENA" << true << true << int(R::Iniciado) << true;
        QTest::newRow("no arranca") << "buena" << true << false << int(R::NoIniciado) << true;
        QTest::newRow("huella distinta")
            << "mala" << true << true << int(R::HuellaDistinta) << false;
        QTest::newRow("sin huella") << "" << true << true << int(R::SinHuella) << false;
        // A missing file reads as an empty digest, which cannot match, so it reports
        // `HuellaDistinta` and starts nothing.
        QTest::newRow("fichero que no está")
            << "buena" << false << true << int(R::HuellaDistinta) << false;
    }

    void lanzador()
    {
        QFETCH(QString, huella);
        QFETCH(bool, existe);
        QFETCH(bool, arranca);
        QFETCH(int, resultado);
        QFETCH(bool, iniciado);

        QTemporaryDir dir;
        const QString ruta = dir.filePath("BexiloSetup.exe");
        const QByteArray contenido("MZ instalador de prueba");
        if (existe) {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contenido);
        }
        const QString sha = QString::fromLatin1(
            QCryptographicHash::hash(contenido, QCryptographicHash::Sha256).toHex());
        // The digest is lowercase hex of the file's bytes, and empty when the file does not exist.
        QCOMPARE(lanzadorInstalador::sha256Fichero(ruta), existe ? sha : QString());

        // "BUENA" checks that the comparison ignores case, and "mala" is a well-formed
        // 64-character digest that does not match.
        const QString esperada = huella == "buena" ? sha
            : huella == "BUENA"                    ? sha.toUpper()
            : huella == "mala"                     ? QString(64, 'b')
                                                   : QString();
        lanzadorFalso l;
        l.arranca = arranca;
        // Only the process start is faked; the digest check runs as in the real launcher.
        QCOMPARE(int(l.lanzar(ruta, esperada)), resultado);
        QCOMPARE(l.iniciados, iniciado ? QStringList{ruta} : QStringList());
    }

    void textosDeArranque()
    {
        // The text has 8 fixed lines followed by one line per non-loopback IPv4 address across all
        // interfaces, counted here the same way.
        const QStringList textos = informacionSistema::textosArranque("1.5.261100");
        int direcciones = 0;
        for (const QNetworkInterface &i : QNetworkInterface::allInterfaces())
            for (const QNetworkAddressEntry &e : i.addressEntries())
                if (!e.ip().isNull() && e.ip() != QHostAddress("127.0.0.1")
                    && e.ip().protocol() == QAbstractSocket::IPv4Protocol)
                    ++direcciones;
        QCOMPARE(textos.size(), 8 + direcciones);
        QCOMPARE(textos.at(0), QStringLiteral(" --- Settings STARTED --- "));
        QCOMPARE(textos.at(1), QStringLiteral("Software Version:1.5.261100"));
        QCOMPARE(textos.at(2), "Machine Host:" + QSysInfo::machineHostName());
        QCOMPARE(textos.at(3),
                 "Machine Id:" + QString::fromUtf8(QSysInfo::machineUniqueId().constData()));
        // The machine name is the last component of the home directory path.
        QCOMPARE(textos.at(4), "Machine Name:" + QDir::homePath().split('/').last());
        QCOMPARE(textos.at(5), "Machine OS Name:" + QSysInfo::prettyProductName());
        QCOMPARE(textos.at(6), "Machine OS Version:" + QSysInfo::productVersion());
        QCOMPARE(textos.at(7), "Machine OS Arch:" + QSysInfo::currentCpuArchitecture());
        // Each address line names its interface, a dotted IPv4 address and its MAC address, in
        // that format.
        const QRegularExpression linea(
            "^Machine Interface:.+ - Machine IP Address:\\d+\\.\\d+\\.\\d+\\.\\d+"
            " - Machine MAC Address::.*$");
        for (int i = 8; i < textos.size(); ++i) {
            QVERIFY2(linea.match(textos.at(i)).hasMatch(), qPrintable(textos.at(i)));
            // The loopback address must never appear among the listed addresses.
            QVERIFY(!textos.at(i).contains("IP Address:127.0.0.1 "));
        }
    }
};

QTEST_MAIN(tst_plataforma)
#include "tst_plataforma.moc"
