#include "M61MACRO.h"

#include "DataServer.h"
#include "M61VGLOB.h"
#include "M72.Defs.Errors.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QtEndian>

bool ParaulaTecla::EsFuncio5a12(quint32 parParaula)
{
    for (quint32 funcio : Funcio)
        if (funcio == parParaula)
            return true;
    return false;
}

QByteArray CodificaEsdevenimentsMacro(const EsdevenimentsMacro& parEsdeveniments)
{
    QByteArray bytes(parEsdeveniments.size() * kMidaEsdevenimentMacro, '\0');
    char* posicio = bytes.data();
    for (const EsdevenimentMacro& e : parEsdeveniments) {
        for (quint32 camp : {e.Missatge, e.Parametre1, e.Parametre2, e.Temps, e.Finestra}) {
            qToLittleEndian(camp, posicio);
            posicio += 4;
        }
    }
    return bytes;
}

EsdevenimentsMacro DescodificaEsdevenimentsMacro(const QByteArray& parBytes)
{
    EsdevenimentsMacro esdeveniments;
    const qsizetype nombre = parBytes.size() / kMidaEsdevenimentMacro;
    esdeveniments.reserve(nombre);
    const char* posicio = parBytes.constData();
    for (qsizetype i = 0; i < nombre; ++i, posicio += kMidaEsdevenimentMacro)
        esdeveniments.append({qFromLittleEndian<quint32>(posicio), qFromLittleEndian<quint32>(posicio + 4),
                              qFromLittleEndian<quint32>(posicio + 8), qFromLittleEndian<quint32>(posicio + 12),
                              qFromLittleEndian<quint32>(posicio + 16)});
    return esdeveniments;
}

EsdevenimentsMacro AfegeixAlliberamentsMacro(const EsdevenimentsMacro& parGravats)
{
    EsdevenimentsMacro esdeveniments;
    esdeveniments.reserve(parGravats.size() + 3);
    esdeveniments.append({MissatgeMacro::TeclaAlliberada, ParaulaTecla::ShiftEsquerre, 1, 0, 0});
    esdeveniments.append(parGravats);
    esdeveniments.append({MissatgeMacro::TeclaAlliberada, ParaulaTecla::Control, 29, 0, 0});
    esdeveniments.append({MissatgeMacro::TeclaSistemaAlliberada, ParaulaTecla::Alt, 1, 0, 0});
    return esdeveniments;
}

namespace {

bool macroAlServidor(bool parServidor)
{
    return DadesClientServidor && parServidor;
}

}  // namespace

TCarregaMacro CarregaFitxerMacro(const QString& parNom, bool parServidor)
{
    TCarregaMacro resultat;
    if (!ExisteixFitxer(parNom, parServidor))
        return resultat;
    QString llegit = parNom;
    QString temporal;
    if (macroAlServidor(parServidor)) {
        temporal = DonaNomFitxerTemporal(QString(), false);
        if (temporal.isEmpty() || !CopiaFitxer(parNom, true, temporal, false)) {
            EsborraFitxer(temporal, false);
            return resultat;
        }
        llegit = temporal;
    }
    QFile fitxer(CamiLocalExistent(llegit));
    if (fitxer.fileName().isEmpty() || !fitxer.open(QIODevice::ReadOnly)) {
        if (!temporal.isEmpty())
            EsborraFitxer(temporal, false);
        return resultat;
    }
    if (fitxer.size() / kMidaEsdevenimentMacro > kMaximEsdevenimentsMacro) {
        resultat.Estat = TCarregaMacro::tEstat::MassaGran;
        fitxer.close();
        if (!temporal.isEmpty())
            EsborraFitxer(temporal, false);
        return resultat;
    }
    const QByteArray bytes = fitxer.readAll();
    const bool error = fitxer.error() != QFileDevice::NoError;
    fitxer.close();
    if (!temporal.isEmpty())
        EsborraFitxer(temporal, false);
    if (error)
        throw EM72Error(QStringLiteral("M61MACRO : Error de lectura del fichero : ") + parNom);
    resultat.Estat = TCarregaMacro::tEstat::Carregada;
    resultat.Esdeveniments = AfegeixAlliberamentsMacro(DescodificaEsdevenimentsMacro(bytes));
    return resultat;
}

namespace {

QString gravaFitxerLocalMacro(const QString& parNom, const QByteArray& parBytes)
{
    const QString local = CamiLocal(parNom);
    if (local.isEmpty())
        return QStringLiteral("Nombre de fichero incorrecto.");
    QSaveFile fitxer(local);
    if (!fitxer.open(QIODevice::WriteOnly))
        return QStringLiteral("No se puede crear el fichero.");
    if (fitxer.write(parBytes) != parBytes.size()) {
        fitxer.cancelWriting();
        return QStringLiteral("Error de escritura en el fichero.");
    }
    if (!fitxer.commit())
        return QStringLiteral("No se puede sustituir el fichero anterior.");
    return QString();
}

}  // namespace

QString GravaFitxerMacro(const QString& parNom, bool parServidor, const EsdevenimentsMacro& parEsdeveniments)
{
    const QByteArray bytes = CodificaEsdevenimentsMacro(parEsdeveniments);
    if (!macroAlServidor(parServidor))
        return gravaFitxerLocalMacro(parNom, bytes);
    const QString temporal = DonaNomFitxerTemporal(QString(), false);
    if (temporal.isEmpty())
        return QStringLiteral("No se puede crear un fichero temporal.");
    QString error = gravaFitxerLocalMacro(temporal, bytes);
    if (error.isEmpty() && !CopiaFitxer(temporal, false, parNom, true))
        error = QStringLiteral("No se puede copiar el fichero al servidor de datos.");
    EsborraFitxer(temporal, false);
    return error;
}

QString NomMacroFuncio(int parN)
{
    return M61GLOB->CarpetaArrel + M61GLOB->CodiModulFitxers + QStringLiteral("FMT") + QString::number(parN)
           + QString(M61GLOB->LletraUsuari).trimmed() + QStringLiteral(".MCR");
}

QString NomMacroLectura()
{
    return M61GLOB->CarpetaPrograma + M61GLOB->CodiModulFitxers + QStringLiteral("LBASC")
           + QString(M61GLOB->LletraUsuari).trimmed() + QStringLiteral(".MCR");
}

std::function<std::optional<EsdevenimentsMacro>(const QString&)> OnEsdevenimentsTexteMacro;
std::function<bool()> OnEstructuraDispositiusExisteix;
std::function<void()> OnDemanaLecturaDispositiu;

bool CreaMacroDeTexte(const QString& parFitxer, const QString& parText, bool parServidor)
{
    const std::optional<EsdevenimentsMacro> esdeveniments =
        OnEsdevenimentsTexteMacro ? OnEsdevenimentsTexteMacro(parText) : std::nullopt;
    if (!esdeveniments)
        return false;
    QString nom = parFitxer;
    const qsizetype punt = nom.lastIndexOf(u'.');
    if (punt > nom.lastIndexOf(u'\\') && punt > nom.lastIndexOf(u'/'))
        nom.truncate(punt);
    return GravaFitxerMacro(nom + QStringLiteral(".MCR"), parServidor, *esdeveniments).isEmpty();
}

namespace {

// Names of the keys a macro text shows in brackets, by virtual key.
QString NomTeclaMacro(quint32 parTecla)
{
    static const QHash<quint32, QString> kNoms = {
        {0x08, QStringLiteral("Retroceso")}, {0x09, QStringLiteral("Tab")}, {0x1B, QStringLiteral("Esc")},
        {0x21, QStringLiteral("Re Pág")}, {0x22, QStringLiteral("Av Pág")}, {0x23, QStringLiteral("Fin")},
        {0x24, QStringLiteral("Inicio")}, {0x25, QStringLiteral("Izquierda")}, {0x26, QStringLiteral("Arriba")},
        {0x27, QStringLiteral("Derecha")}, {0x28, QStringLiteral("Abajo")}, {0x2D, QStringLiteral("Insert")},
        {0x2E, QStringLiteral("Supr")},
    };
    if (parTecla >= 0x70 && parTecla <= 0x7B)
        return QStringLiteral("F%1").arg(parTecla - 0x6F);
    return kNoms.value(parTecla, QStringLiteral("%1").arg(parTecla, 2, 16, QLatin1Char('0')).toUpper());
}

constexpr int kLongitudTexteMacro = 200;

}  // namespace

QString TexteEsdevenimentsMacro(const EsdevenimentsMacro& parEsdeveniments)
{
    QString texte;
    bool shift = false;
    for (const EsdevenimentMacro& e : parEsdeveniments) {
        const quint32 tecla = e.Parametre1 & 0xFF;
        const bool premuda = e.Missatge == MissatgeMacro::TeclaPremuda || e.Missatge == MissatgeMacro::TeclaSistemaPremuda;
        const bool alliberada = e.Missatge == MissatgeMacro::TeclaAlliberada || e.Missatge == MissatgeMacro::TeclaSistemaAlliberada;
        if (tecla == 0x10 || tecla == 0xA0 || tecla == 0xA1) {
            if (premuda || alliberada)
                shift = premuda;
            continue;
        }
        if (!premuda || tecla == 0x11 || tecla == 0x12 || tecla == 0xA2 || tecla == 0xA3 || tecla == 0xA4 || tecla == 0xA5)
            continue;
        if (tecla == 0x0D)
            texte += u'*';
        else if (tecla == 0x20 || (tecla >= 0x30 && tecla <= 0x39))
            texte += QChar(char16_t(tecla));
        else if (tecla >= 0x41 && tecla <= 0x5A)
            texte += shift ? QChar(char16_t(tecla)) : QChar(char16_t(tecla)).toLower();
        else
            texte += u'[' + NomTeclaMacro(tecla) + u']';
        if (texte.size() >= kLongitudTexteMacro)
            return texte.left(kLongitudTexteMacro);
    }
    return texte;
}

QString DonaTexteMacro(const QString& parFitxer, bool parServidor)
{
    try {
        const TCarregaMacro carrega = CarregaFitxerMacro(parFitxer, parServidor);
        return carrega.Estat == TCarregaMacro::tEstat::Carregada ? TexteEsdevenimentsMacro(carrega.Esdeveniments) : QString();
    } catch (const EM72Error&) {
        return QString();
    }
}
