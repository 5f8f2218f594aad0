// The old main window's developer exports of table structures and table contents.

#include "TableExports.h"

#include "DataServer.h"
#include "FieldDictionary.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Errors.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>

namespace {

constexpr int kPrimerFitxerExportacio = 17;
constexpr int kAmpladaComentariExportacio = 80;
constexpr int kPrimeraLiniaContingut = 53000;
const QString kFiLiniaExportacio = QStringLiteral("\r\n");

QString ComentariGuionsExportacio(const QString& parText)
{
    return parText.leftJustified(kAmpladaComentariExportacio, u'-');
}

// The file made anew, written whole: a long block is never cut.
void EscriuFitxerExportacio(const QString& parFitxer, const QByteArray& parDades)
{
    QDir().mkpath(QFileInfo(parFitxer).absolutePath());
    QFile fitxer(parFitxer);
    if (!fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate) || fitxer.write(parDades) != parDades.size()
        || !fitxer.flush())
        throw EM72Error(QStringLiteral("No se puede escribir el fichero %1: %2").arg(parFitxer, fitxer.errorString()));
}

}  // namespace

QString TipusDadaExportacio(int parEditTipus)
{
    switch (parEditTipus) {
    case 0:
        return QStringLiteral("tCaracter");
    case 9:
    case 10:
    case 11:
    case 12:
        return QStringLiteral("tMoneda");
    case 13:
        return QStringLiteral("tSubcompte");
    case 14:
        return QStringLiteral("tData");
    case 15:
        return QStringLiteral("tHora");
    case 16:
        return QStringLiteral("tMemorandum");
    default:
        return QStringLiteral("tNumeric");
    }
}

QString AccesExportacio(int parClasse)
{
    return parClasse == 0 ? QStringLiteral("d_No") : parClasse == 1 ? QStringLiteral("d_Lectura") : QStringLiteral("d_Total");
}

QString LiniaCampExportacio(const TCampoDef& parCamp)
{
    const int decimals = parCamp.Decimals == 98 ? 0 : parCamp.Decimals;
    const QString longitud = QString::number(parCamp.Longitud).rightJustified(parCamp.Longitud > 99 ? 5 : 2, u' ');
    return QStringLiteral("    Add(") + (u'"' + parCamp.Nom + QStringLiteral("\",")).leftJustified(14, u' ')
           + (TipusDadaExportacio(parCamp.EditTipus) + u',').leftJustified(12, u' ')
           + QStringLiteral("tcNormal,").leftJustified(11, u' ') + longitud + u',' + QString::number(decimals) + u','
           + AccesExportacio(parCamp.Classe) + QStringLiteral(");");
}

QString BlocTaulaExportacio(int parBloc, const QString& parNom, const TCampoDefs& parCamps)
{
    const QString n = QString::number(parBloc);
    const QString primer = parCamps.Nombre() > 0 ? parCamps.DonaCampIndex(0).Nom.left(1) : QString();
    QStringList linies;
    linies << QStringLiteral("  {");
    linies << QStringLiteral("  tM72DefTaula& Taula = parTaules[%1];").arg(n);
    linies << QStringLiteral("  Taula.Nom = \"%1\";").arg(parNom);
    linies << QStringLiteral("  Taula.DefCamps = std::make_shared<tM72DefinicioCamps>();");
    linies << QStringLiteral("  auto Add = [&Taula](auto&&... parArgs) { Taula.DefCamps->Add(parArgs...); };");
    linies << QStringLiteral("    Add(\"%1_ID\", tNumeric,  tcPrimaryKeyGenerator,  16,0,d_No);").arg(primer);
    for (int i = 0; i < parCamps.Nombre(); ++i)
        linies << LiniaCampExportacio(parCamps.DonaCampIndex(i));
    linies << QStringLiteral("  }");
    return linies.join(kFiLiniaExportacio) + kFiLiniaExportacio;
}

QString TextStrucExportacio(const M61DefFitx* parFitxers, int parNombre, const QDate& parAvui)
{
    QString text = ComentariGuionsExportacio(QStringLiteral("// GENERAT AMB M61MAIN, ExportaStrucClick()")) + kFiLiniaExportacio;
    text += QStringLiteral("// Generat ") + parAvui.toString(QStringLiteral("dd/MM/yy")) + kFiLiniaExportacio;
    text += kFiLiniaExportacio;
    int bloc = 0;
    for (int i = kPrimerFitxerExportacio; i < parNombre && !parFitxers[i].Nom.isEmpty(); ++i) {
        if (!parFitxers[i].Camps)
            continue;
        text += BlocTaulaExportacio(bloc++, parFitxers[i].Nom, *parFitxers[i].Camps);
    }
    text += ComentariGuionsExportacio(QStringLiteral("// FI GENERAT AMB M61MAIN, ExportaStrucClick()")) + kFiLiniaExportacio;
    text += kFiLiniaExportacio;
    return text;
}

QString FitxerStrucExportacio()
{
    return QDir(CamiLocalExistent(QStringLiteral("c:\\1"))).filePath(QStringLiteral("struc.cpp"));
}

void ExportaStruc()
{
    const M61Fitxers& fitxers = M61GLOB->Fitxers;
    EscriuFitxerExportacio(FitxerStrucExportacio(),
                           TextStrucExportacio(fitxers.data(), int(fitxers.size()), QDate::currentDate()).toUtf8());
}

QString FitxerContingutExportacio()
{
    // The old data come from Windows disks: the folder is found whatever the case of its name.
    return QDir(CamiLocalExistent(QStringLiteral("c:\\veltr"))).filePath(QStringLiteral("export.csv"));
}

void GeneraM72DBF(const std::function<void(const QString& Missatge)>& parAvis)
{
    TM61Taula taula;
    taula.SetSubdir(QStringLiteral("C:\\VELTR\\"));
    taula.SetTableName(QStringLiteral("ZPFEF.DBF"));
    taula.Obre();
    const QStringList camps = taula.FieldNames();
    QByteArray dades;
    int linia = kPrimeraLiniaContingut;
    for (taula.First(); !taula.Eof(); taula.Next()) {
        QStringList valors;
        for (const QString& camp : camps) {
            const QString valor = taula.FieldByName(camp).AsString();
            if (parAvis && valor.contains(u'"'))
                parAvis(QStringLiteral("caracter no valido \""));
            if (parAvis && valor.contains(u'|'))
                parAvis(QStringLiteral("caracter no valido |"));
            valors << valor;
        }
        dades += (QString::number(linia++) + QStringLiteral(",\"") + valors.join(u'|') + u'"' + kFiLiniaExportacio).toUtf8();
    }
    taula.Close();
    EscriuFitxerExportacio(FitxerContingutExportacio(), dades);
}
