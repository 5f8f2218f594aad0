/*
 * Creates the profiles table and the postal code table when their files are missing and brings
 * older ones up to date, then answers two yes-or-no questions, on a user's type and on the screen.
 * The functions do not call one another; the first three share M61GLOB, which must be set
 * beforehand because they use it without a null test. Table errors are handled differently:
 * UsuariNoEsTerminal turns them into false, while CreaFitxerPerfils lets them through.
 */
#include "StartupChecks.h"

#include "DataServer.h"
#include "M61FIDX.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Errors.h"
#include "NtxConversion.h"
#include "TableList.h"

namespace {

constexpr int kSlotCodisPostals = 6;

QList<M61EstrucCamp> EstructuraCodisPostals()
{
    // The town has 34 characters here against the 24 that EsCodisPostalsAntic looks for, so a
    // table made from this list is not taken for an old one.
    return {{QStringLiteral("C_CODPOSTA"), 1, 5, 0}, {QStringLiteral("C_POBLACIO"), 1, 34, 0}};
}

// Two index keys in one string, separated by a null character; UPPER makes the town's order ignore
// case.
QString ClausCodisPostals() { return QStringLiteral("C_CODPOSTA") + QChar(0) + QStringLiteral("UPPER(C_POBLACIO)"); }

// The old layout: exactly the two fields, the town 24 characters long.
bool EsCodisPostalsAntic(TM61Taula& parTaula)
{
    if (parTaula.FieldCount() != 2)
        return false;
    FIELD4* codi = parTaula.DonaCampMotor(QStringLiteral("C_CODPOSTA"));
    FIELD4* poblacio = parTaula.DonaCampMotor(QStringLiteral("C_POBLACIO"));
    // Both pointers are tested before a field object is built on them, so a table with other field
    // names just answers false.
    return codi && poblacio && TM61Camp(&parTaula, codi).Size() == 5 && TM61Camp(&parTaula, poblacio).Size() == 24;
}

}  // namespace

void CreaFitxerPerfils()
{
    const QString nom = M61GLOB->CarpetaArrel + M61GLOB->CodiModulFitxers + QStringLiteral("ACC.DBF");
    if (!ExisteixFitxer(nom, true)) {
        TM61Taula perfils;
        perfils.SetSubdir(M61GLOB->CarpetaArrel);
        perfils.SetTableName(M61GLOB->CodiModulFitxers + QStringLiteral("ACC.DBF"));
        perfils.CreaTaula({{QStringLiteral("A_NOMBRE"), 1, 30, 0}, {QStringLiteral("A_ACCESO"), 16, 10, 0}});
        perfils.Append();
        perfils.FieldByName(QStringLiteral("A_NOMBRE")).SetAsString(QStringLiteral("Predeterminado"));
        perfils.FieldByName(QStringLiteral("A_ACCESO")).SetAsString(QString());
        perfils.Post();
        perfils.Close();
    }
    // Tested apart from the table itself, so an existing ACC.DBF without its .FPT memo file is
    // converted too.
    if (!ExisteixFitxer(M61GLOB->CarpetaArrel + M61GLOB->CodiModulFitxers + QStringLiteral("ACC.FPT"), true))
        TransformaTaulaNTXaCDX(nom);
}

void ComprovaFitxerCodisPostals()
{
    try {
        // Called only for its exception: when it raises for M61CP, the whole check is skipped and
        // no file is touched.
        DonaIndexFitxer(QStringLiteral("M61CP"));
    } catch (const EM72Error&) {
        return;
    }
    const QString nom = M61GLOB->CarpetaArrel + QStringLiteral("M61CP.DBF");
    if (ExisteixFitxer(nom, true)) {
        // The conversion comes before the table is opened to look at its layout.
        if (ExisteixFitxer(M61GLOB->CarpetaArrel + QStringLiteral("M61CP.NT1"), true))
            TransformaTaulaNTXaCDX(nom);
        bool antic = false;
        {
            // The inner block closes and destroys this table object before
            // ActualitzaEstructuraTaula works on the same file.
            TM61Taula taula;
            ObreTaula(taula, kSlotCodisPostals);
            antic = EsCodisPostalsAntic(taula);
            taula.Close();
        }
        if (antic)
            ActualitzaEstructuraTaula(QStringLiteral("M61CP.DBF"), kSlotCodisPostals, 2, EstructuraCodisPostals(), {},
                                      ClausCodisPostals());
    } else {
        TM61Taula taula;
        AssignaTaula(taula, kSlotCodisPostals);
        taula.CreaTaula(EstructuraCodisPostals());
        taula.Close();
    }
    // Placed last so that it covers the table whether it was just created, converted, restructured
    // or left alone.
    if (!ComprovaIndexTaula(M61GLOB->Fitxers[kSlotCodisPostals], true))
        CarpetaFitxerDades(M61GLOB->Fitxers[kSlotCodisPostals], false);
}

bool UsuariNoEsTerminal(QChar parUsuari)
{
    // For other modules the answer is false without opening the users table.
    if (M61GLOB->CodiModul != QLatin1String("DU") && M61GLOB->CodiModul != QLatin1String("SV"))
        return false;
    try {
        TM61Taula usuaris;
        ObreTaula(usuaris, 0);
        QString tipus;
        // A code that is not found leaves tipus empty, which is neither "T" nor "P", so the answer
        // is true; a table error gives false instead.
        if (BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QString(parUsuari)}))
            tipus = usuaris.FieldByName(QStringLiteral("U_TIPTPV")).AsString().trimmed();
        usuaris.Close();
        return tipus != QLatin1String("T") && tipus != QLatin1String("P");
    } catch (const EM72Error&) {
        return false;
    }
}

bool PantallaSuficient(const TDadesPantalla& parPantalla)
{
    // The density must be exactly 96, so a display scaled to 120 is refused. Eight bits per pixel
    // are the 256 colours the message asks for.
    return parPantalla.Amplada >= 1024 && parPantalla.PuntsPerPolzada == 96 && parPantalla.BitsColor >= 8;
}

QString MissatgePantallaInsuficient()
{
    // Every system this program runs on is of the family whose message names the scaling.
    return QStringLiteral("Esta versión del programa debe ejecutarse a una resolución mínima de 1024x720, configuración "
                          "de 96 ppp (puntos por pulgada) y 256 o más colores. Configure dichos parámetros desde el "
                          "PANEL DE CONTROL y vuelva a ejecutar el programa.");
}
