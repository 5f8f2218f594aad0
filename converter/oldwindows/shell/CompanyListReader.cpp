#include "CompanyListReader.h"

#include "DataServer.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Errors.h"
#include "NtxConversion.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

struct TDadesEmpresaLlista {
    QString Nom;
    QString Any;
};

TDadesEmpresaLlista LlegeixTaulaEmpresa(TM61Taula& parTaula)
{
    parTaula.SenseReintents = true;
    parTaula.Obre();
    TDadesEmpresaLlista dades;
    const QStringList camps = parTaula.FieldNames();
    dades.Nom = camps.isEmpty() ? QString() : parTaula.FieldByName(camps.first()).AsString();
    if (parTaula.DonaCampMotor(QStringLiteral("I_INI_EJER"))) {
        const QDate inici = parTaula.FieldByName(QStringLiteral("I_INI_EJER")).AsDate();
        dades.Any = inici.isValid() ? QString::number(inici.year()) : QStringLiteral("0");
    } else if (parTaula.DonaCampMotor(QStringLiteral("I_EJERCIC"))) {
        dades.Any = parTaula.FieldByName(QStringLiteral("I_EJERCIC")).AsString();
    } else {
        dades.Any = QStringLiteral("-");
    }
    parTaula.Close();
    return dades;
}

// A table that cannot be read: the old format's reader when it is one, else "in exclusive use".
TDadesEmpresaLlista DadesEmpresaIlegible(const QString& parBase)
{
    TDadesEmpresaLlista dades;
    if (ExisteixFitxer(parBase + QStringLiteral(".DBT"), true) && !ExisteixFitxer(parBase + QStringLiteral(".FPT"), true)) {
        try {
            LlegeixEmpresaNTX(parBase + QStringLiteral(".DBF"), dades.Nom, dades.Any);
        } catch (const EM72Error&) {
        }
    }
    if (dades.Nom.trimmed().isEmpty()) {
        dades.Nom = M61GLOB->Texte(410);
        dades.Any = QStringLiteral("-");
    }
    return dades;
}

// Two or three digits after the five characters of the settings table's name, else empty.
QString NumeroDeFitxer(const QString& parFitxer)
{
    const QString base = QFileInfo(parFitxer).completeBaseName();
    const QString numero = base.mid(5, 10);
    if (numero.size() < 2 || numero.size() > 3)
        return QString();
    return std::all_of(numero.begin(), numero.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }) ? numero : QString();
}

// Hidden when the current user's group in that company is "SIN ACCESO" (stand-alone programs
// only); any failure leaves it visible.
bool EmpresaVisible(const QString& parCarpeta, const QString& parNumero, const QSet<QString>& parTaulesAccessos)
{
    const TM61GLOB& glob = *M61GLOB;
    if (glob.CodiModul == QLatin1String("JH") || glob.CodiModul == QLatin1String("JW") || !glob.CodiComplement.trimmed().isEmpty())
        return true;
    const QString taulaAccessos = glob.CodiModul + QStringLiteral("ACU") + parNumero + QStringLiteral(".DBF");
    // A company without an access table is visible: no need to fail an opening to know it.
    if (!parTaulesAccessos.contains(taulaAccessos.toUpper()))
        return true;
    try {
        TM61Taula accessos;
        accessos.SenseReintents = true;
        accessos.SetSubdir(parCarpeta);
        accessos.SetTableName(taulaAccessos);
        accessos.Obre();
        const bool senseAcces =
            BuscaRegistre(accessos, QStringLiteral("TAG1"), {QStringLiteral("A_CODIGO")}, {QString(glob.LletraUsuari)})
            && accessos.FieldByName(QStringLiteral("A_GRUPO")).AsString().trimmed().toUpper() == QLatin1String("SIN ACCESO");
        accessos.Close();
        return !senseAcces;
    } catch (const EM72Error&) {
        return true;
    }
}

QString LiniaEmpresa(const QString& parNumero, const QString& parNom, const QDate& parData, const QString& parAny)
{
    const QString data = parData.isValid() ? parData.toString(QStringLiteral("dd/MM/yy")) : QStringLiteral("  /  /  ");
    return parNumero.rightJustified(3, u' ') + parNom.leftJustified(30, u' ', true) + data + parAny.leftJustified(4, u' ', true);
}

// The access tables of the folder, upper-cased, found in one search.
QSet<QString> TaulesAccessosCarpeta(const QString& parCarpeta)
{
    QSet<QString> taules;
    TSearchRec registre;
    for (int r = BuscaPrimerFitxer(parCarpeta + M61GLOB->CodiModul + QStringLiteral("ACU*.DBF"), faAnyFile, registre, true);
         r == 0; r = BuscaSeguentFitxer(registre, true))
        taules.insert(registre.Name.toUpper());
    TancaBuscaFitxers(registre, true);
    return taules;
}

}  // namespace

bool EmpresaVisibleUsuari(const QString& parCarpeta, const QString& parNumero)
{
    const QString taulaAccessos = M61GLOB->CodiModul + QStringLiteral("ACU") + parNumero + QStringLiteral(".DBF");
    QSet<QString> taules;
    if (ExisteixFitxer(parCarpeta + taulaAccessos, true))
        taules.insert(taulaAccessos.toUpper());
    return EmpresaVisible(parCarpeta, parNumero, taules);
}

QStringList LlegeixLlistaEmpreses(const QString& parCarpeta, const QString& parTaulaEmpresa, bool parNomesNumeros)
{
    QStringList llista;
    const QSet<QString> taulesAccessos = TaulesAccessosCarpeta(parCarpeta);
    TSearchRec registre;
    for (int resultat = BuscaPrimerFitxer(parCarpeta + parTaulaEmpresa + QStringLiteral("*.DBF"), faAnyFile, registre, true);
         resultat == 0; resultat = BuscaSeguentFitxer(registre, true)) {
        const QString numero = NumeroDeFitxer(registre.Name);
        if (numero.isEmpty())
            continue;
        TDadesEmpresaLlista dades;
        if (!parNomesNumeros) {
            TM61Taula taula;
            taula.SetSubdir(parCarpeta);
            taula.SetTableName(registre.Name);
            try {
                dades = LlegeixTaulaEmpresa(taula);
            } catch (const EM72Error&) {
                dades = DadesEmpresaIlegible(parCarpeta + QFileInfo(registre.Name).completeBaseName());
            }
        }
        if (EmpresaVisible(parCarpeta, numero, taulesAccessos))
            llista << LiniaEmpresa(numero, dades.Nom, registre.Time.toLocalTime().date(), dades.Any);
    }
    TancaBuscaFitxers(registre, true);
    std::sort(llista.begin(), llista.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return llista;
}

QString NumeroLiniaEmpresa(const QString& parLinia) { return parLinia.mid(0, 3); }
QString NomLiniaEmpresa(const QString& parLinia) { return parLinia.mid(3, 30); }
QString AnyLiniaEmpresa(const QString& parLinia) { return parLinia.mid(41, 4); }
