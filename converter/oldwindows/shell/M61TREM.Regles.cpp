// The transformation of all companies of a folder, apart from its window.

#include "M61TREM.Regles.h"

#include "CompanyFiles.h"
#include "DataServer.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Errors.h"

#include <QRegularExpression>

int AnyCarpetaExercici(const QString& parCarpeta)
{
    static const QRegularExpression kFinalAny(QStringLiteral("\\\\(\\d{4})\\\\$"));
    // Only the last six characters are matched, so "D:\X\2023\" gives 2023 and a year higher up in
    // the path is ignored.
    const QRegularExpressionMatch coincidencia = kFinalAny.match(parCarpeta.right(6));
    return coincidencia.hasMatch() ? coincidencia.captured(1).toInt() : 0;
}

QString CarpetaAltreExercici(const QString& parCarpeta, int parAny)
{
    // Cuts six characters without looking at them, so the caller must know that AnyCarpetaExercici
    // answered a year for this folder. "D:\X\2023\" with 2022 becomes "D:\X\2022\".
    return parCarpeta.left(parCarpeta.size() - 6) + QLatin1Char('\\') + QString::number(parAny).rightJustified(4, QLatin1Char('0'))
           + QLatin1Char('\\');
}

QString SufixExercicisTransformacio(const QString& parPrograma, int parAnyHistoric, const QString& parVersio,
                                    const QString& parTexte462)
{
    // A prior year wins over the TAXORA7 case. In that case a version starting with "23" gives
    // 2023, and one whose first two characters are no number gives 2000.
    if (parAnyHistoric > 0)
        return QLatin1Char(' ') + QString::number(parAnyHistoric);
    if (parPrograma == QLatin1String("TAXORA7"))
        return QStringLiteral(" (%1 %2)").arg(2000 + parVersio.left(2).toInt()).arg(parTexte462);
    return QString();
}

QString NumeroLiniaTransformacio(const QString& parLinia)
{
    return parLinia.left(3).trimmed().rightJustified(2, QLatin1Char('0'));
}

namespace {

// I_EJERCIC of the company's settings table; 0 without the field or the table.
int ExerciciEmpresaTREM(const QString& parCarpeta, const QString& parEmpresa)
{
    TM61Taula ini;
    ini.SenseReintents = true;
    ini.SetReadOnly(true);
    ini.SetSubdir(parCarpeta);
    ini.SetTableName(M61GLOB->Fitxers[PrimerFitxerEmpresa()].Nom + parEmpresa + QStringLiteral(".DBF"));
    try {
        ini.Obre();
        ini.First();
        const int any = ini.DonaCampMotor(QStringLiteral("I_EJERCIC")) ? int(ini.FieldByName(QStringLiteral("I_EJERCIC")).AsInteger()) : 0;
        ini.Close();
        // A failed open or read answers 0, the same as a missing field, so the caller cannot tell
        // them apart.
        return any;
    } catch (const EM72Error&) {
        return 0;
    }
}

}  // namespace

QStringList TransformaEmpresesLlista(const TM61TransformaEmpreses& parTreball)
{
    QStringList errors;
    for (const QString& linia : parTreball.Linies) {
        const QString empresa = NumeroLiniaTransformacio(linia);
        // A company without its settings file is passed over silently and does not appear among
        // the errors.
        if (parTreball.NomesExistents
            && !ExisteixFitxer(parTreball.Carpeta + M61GLOB->Fitxers[PrimerFitxerEmpresa()].Nom + empresa + QStringLiteral(".dbf"), true))
            continue;
        // Transforma is called without a null test, so it must be set; ActualitzaEmpresa may be
        // empty.
        bool fallada = !parTreball.Transforma(empresa);
        if (!fallada) {
            // The year is read after Transforma, from the settings table as that step left it. The
            // upgrade check runs only for a year that PotGestionarExercici accepts; for other
            // years a successful Transforma is enough.
            const int any = ExerciciEmpresaTREM(parTreball.Carpeta, empresa);
            if (PotGestionarExercici(any) && parTreball.ActualitzaEmpresa && !parTreball.ActualitzaEmpresa(empresa))
                fallada = true;
        }
        if (!fallada)
            continue;
        // The list line has fixed columns: counted from 0, the name is taken from 3 to 32 and the
        // year from 41 to 44.
        QString error = empresa + QLatin1Char(' ') + linia.mid(3, 30).trimmed();
        if (parTreball.AmbAny)
            error += QStringLiteral(" (") + linia.mid(41, 4) + QLatin1Char(')');
        errors << error;
    }
    return errors;
}
