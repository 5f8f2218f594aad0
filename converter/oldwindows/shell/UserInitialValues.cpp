#include "UserInitialValues.h"

#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"

#include <QDate>

#include <initializer_list>
#include <utility>

namespace {

using TFormatDefecte = std::pair<const char*, const char*>;

void EscriuTextUsuari(TM61Taula& parTaula, const char* parCamp, const QString& parValor)
{
    parTaula.FieldByName(QLatin1String(parCamp)).SetAsString(parValor);
}

void EscriuImpressoresInicials(TM61Taula& parTaula)
{
    for (const QString& sufix : {QString(), QStringLiteral("_2")}) {
        parTaula.FieldByName(QStringLiteral("U_NOMIMP") + sufix).SetAsString(QString());
        parTaula.FieldByName(QStringLiteral("U_MARSU") + sufix).SetAsInteger(0);
        parTaula.FieldByName(QStringLiteral("U_MARIZ") + sufix).SetAsInteger(0);
        parTaula.FieldByName(QStringLiteral("U_MARIN") + sufix).SetAsInteger(15);
        parTaula.FieldByName(QStringLiteral("U_MARDE") + sufix).SetAsInteger(7);
        parTaula.FieldByName(QStringLiteral("U_TXGR") + sufix).SetAsString(QStringLiteral("G"));
        parTaula.FieldByName(QStringLiteral("U_IM_COL") + sufix).SetAsString(QStringLiteral("S"));
        parTaula.FieldByName(QStringLiteral("U_IDLIS") + sufix).SetAsString(QStringLiteral("01"));
        parTaula.FieldByName(QStringLiteral("U_MEMBR") + sufix).SetAsString(QStringLiteral("S"));
        parTaula.FieldByName(QStringLiteral("U_PAUTA") + sufix).SetAsString(QStringLiteral("N"));
    }
}

void EscriuFontInicial(TM61Taula& parTaula, QChar parLletra, const QString& parNom, int parMida)
{
    const QString prefix = QStringLiteral("U_FI") + parLletra;
    parTaula.FieldByName(prefix + QStringLiteral("_NOMB")).SetAsString(parNom);
    parTaula.FieldByName(prefix + QStringLiteral("_ESTI")).SetAsString(QStringLiteral("00"));
    parTaula.FieldByName(prefix + QStringLiteral("_TAMA")).SetAsInteger(parMida);
}

// A stored mail password that is blank becomes the stored form of an empty password.
void EscriuClauCorreuBuida(TM61Taula& parTaula, const char* parCamp)
{
    TM61Camp camp = parTaula.FieldByName(QLatin1String(parCamp));
    if (camp.AsString().trimmed().isEmpty())
        camp.SetAsString(m61::DesxifraClauServidor(QString()));
}

// The icon order of the program's shortcut buttons, and that of the second bar where the
// program has one; empty when the program writes none.
std::pair<QString, QString> IconesInicials(const QString& parPrograma, const QString& parEdicio)
{
    if (parPrograma == QLatin1String("LEDGA7") || parPrograma == QLatin1String("PLEXORA7"))
        return {QStringLiteral("020102030406070844"), QStringLiteral("030102040506080913")};
    if (parPrograma == QLatin1String("KORVA7")) {
        if (parEdicio == QLatin1String("A"))
            return {QStringLiteral("050103040507121344"), QString()};
        if (parEdicio == QLatin1String("B"))
            return {QStringLiteral("050102030508111444"), QString()};
        if (parEdicio == QLatin1String("C"))
            return {QStringLiteral("040103050810121444"), QString()};
        return {QStringLiteral("050103050708131444"), QString()};
    }
    static const std::initializer_list<std::pair<const char*, const char*>> kIcones = {
        {"SILVEX7", "040502040607081009"}, {"DURMA7", "060102040708091011"}, {"SALARO7", "040102030410050612"},
        {"TAXORA7", "010219030405060701"}, {"BORKA7", "040102030405060844"}, {"LUMIA7", "030304060708091011"},
        {"ZENTA7", "030304060708150911"}, {"QUELDA7", "000102030405060744"}, {"NORDIX7", "030102030409051044"},
    };
    for (const auto& [programa, icones] : kIcones)
        if (parPrograma == QLatin1String(programa))
            return {QLatin1String(icones), QString()};
    return {};
}

void EscriuFormats(TM61Taula& parTaula, std::initializer_list<TFormatDefecte> parFormats)
{
    for (const auto& [codi, format] : parFormats) {
        parTaula.FieldByName(QStringLiteral("U_FMT") + QLatin1String(codi)).SetAsString(QLatin1String(format));
        parTaula.FieldByName(QStringLiteral("U_F") + QLatin1String(codi) + QStringLiteral("_I")).SetAsInteger(1);
    }
}

void EscriuFormatsPrograma(TM61Taula& parTaula, const QString& parPrograma)
{
    const auto es = [&parPrograma](std::initializer_list<const char*> parProgrames) {
        for (const char* programa : parProgrames)
            if (parPrograma == QLatin1String(programa))
                return true;
        return false;
    };
    if (es({"KORVA7", "SILVEX7", "DURMA7"}))
        EscriuFormats(parTaula, {{"COCP", "MCOCP01"}, {"CORP", "MCORP01"}, {"COEF", "MCOEF01"}, {"PARX", "MPACC01"},
                                 {"PARP", "MPACC02"}, {"OTFX", "MOTFX01"}, {"VECP", "MVECP01"}, {"VECC", "MVECC01"},
                                 {"VECA", "MVECA01"}, {"VECF", "MVECF01"}, {"CBRR", "MCBIR01"}});
    if (es({"SILVEX7", "DURMA7"}))
        EscriuFormats(parTaula, {{"VETK", "MVETK01"}, {"VTCA", "MVECA01"}, {"VTCF", "MVECF01"}, {"TPMC", "MTPMC01"},
                                 {"TPVX", "MTCXK01"}, {"TPVZ", "MTCZK01"}});
    if (es({"DURMA7"})) {
        EscriuTextUsuari(parTaula, "U_FMTIM1", QStringLiteral("MVETC01"));
        EscriuTextUsuari(parTaula, "U_FMTIM2", QStringLiteral("MVETB01"));
        EscriuTextUsuari(parTaula, "U_FMTIM3", QStringLiteral("MVET301"));
    }
    if (es({"SALARO7"}))
        EscriuFormats(parTaula, {{"TRPA", "MTRPA01"}, {"PAAG", "MPAAG01"}, {"TRCJ", "MTRCJ01"}, {"RECR", "MRECR01"},
                                 {"CHEQ", "MRECC01"}, {"TC_2", "MTC_201"}, {"TC28", "MTC2801"}, {"TC219", "MTC2901"},
                                 {"TC_1", "MTC_101"}, {"TC18", "MTC1801"}, {"TC119", "MTC1901"}, {"TCAG", "MT18A01"},
                                 {"TC45", "MTC4501"}, {"CFLC", "MFLCO01"}});
    if (es({"BORKA7"}))
        EscriuFormats(parTaula, {{"PFPF", "MPFPF01"}, {"LQLC", "MLQLC01"}, {"REII", "MREII01"}});
    if (es({"LUMIA7", "ZENTA7"}))
        EscriuFormats(parTaula, {{"PAEN", "MPAEN01"}, {"FIEN", "MESAS01"}, {"TICK", "MCATI01"}, {"CARG", "MCARG01"},
                                 {"CAMB", "MCAMB01"}, {"DEPO", "MCADE01"}, {"MOVC", "MMOVC01"}, {"FACL", "MFACL01"},
                                 {"FAAG", "MFAAG01"}, {"RECR", "MCBIR01"}});
}

}  // namespace

QString CodificaColorUsuari(std::int32_t parColor)
{
    const quint32 valor = parColor < 0 ? 0x80000000u | quint32(-parColor) : quint32(parColor);
    return QStringLiteral("%1").arg(valor, 8, 16, QLatin1Char('0')).toUpper();
}

void PosaValorsInicialsUsuari(TM61Taula& parTaula)
{
    EscriuTextUsuari(parTaula, "U_EMPRESA", QStringLiteral("  "));
    parTaula.FieldByName(QStringLiteral("U_FECHA")).SetAsDate(QDate::currentDate());
    EscriuTextUsuari(parTaula, "U_IDPROG", QStringLiteral("01"));
    EscriuTextUsuari(parTaula, "U_CAM_FE", QStringLiteral("S"));
    EscriuImpressoresInicials(parTaula);
    EscriuFontInicial(parTaula, QLatin1Char('N'), QStringLiteral("Arial"), 9);
    EscriuFontInicial(parTaula, QLatin1Char('C'), QStringLiteral("AbadiMT"), 10);
    EscriuFontInicial(parTaula, QLatin1Char('E'), QStringLiteral("Arial Narrow"), 7);
    EscriuClauCorreuBuida(parTaula, "U_CL_SMTP");
    EscriuClauCorreuBuida(parTaula, "U_CL_POP3");
    EscriuTextUsuari(parTaula, "U_CACOL_TX", CodificaColorUsuari(kColorTextFinestra));
    EscriuTextUsuari(parTaula, "U_CACOL_FO", CodificaColorUsuari(kColorFinestra));
    EscriuTextUsuari(parTaula, "U_CICOL_TX", CodificaColorUsuari(kColorTextFinestra));
    EscriuTextUsuari(parTaula, "U_CICOL_FO", CodificaColorUsuari(0xE1FFFF));

    const QString programa = M61GLOB ? M61GLOB->NomPrograma : QString();
    const auto [icones, iconesSegones] = IconesInicials(programa, M61GLOB ? M61GLOB->LletraEdicio : QString());
    if (!icones.isEmpty())
        EscriuTextUsuari(parTaula, "U_ICONOS", icones);
    if (!iconesSegones.isEmpty())
        EscriuTextUsuari(parTaula, "U_ICONOS_M", iconesSegones);
    if (programa == QLatin1String("LEDGA7") || programa == QLatin1String("PLEXORA7"))
        return;
    if (programa == QLatin1String("QUELDA7")) {
        EscriuTextUsuari(parTaula, "U_RUTA", QString());
        EscriuTextUsuari(parTaula, "U_ULT_FICH", QString());
        return;
    }
    EscriuFormatsPrograma(parTaula, programa);
}
