#pragma once

// The tax program as the database tests set it up, without a test framework (a child process
// of the tests uses it too): program TAXORA7 (TX), data version 17.B18B, and the least of a tax
// company's schema (initial data TXINI, locks TXBLQ, settings TXCNF, and a table of movements
// TXMOV with nullable fields that may carry extra fields).

#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.BD.Estruc.h"

inline const QString cVerDatProva = QStringLiteral("17.B18B");

// The identity the tests run as: by default the tax program TAXORA7 (TX), edition 2018.
inline void PosaProgramaProva(const QString& parPrograma = QStringLiteral("TAXORA7"),
                              const QString& parPrograma2 = QStringLiteral("TX"), const QString& parComple = QString())
{
    tM72Idioma::PosaIdentitatPrograma({parPrograma, parPrograma2, parPrograma2, QStringLiteral("2018"), parComple});
}

// The fields of a company's lock table (one row per lock).
inline void AfegeixCampsBloqueig(tM72DefinicioCamps& parCamps)
{
    parCamps.Add("B_ID", tCaracter, tcPrimarykey, 40, 0, d_No);
    parCamps.Add("B_DATOS", tCaracter, tcNormal, 200, 0, d_No);
}

inline void DefineixTaulesEmpresaProva(tM72DefTaules& parTaules, tM72DadesDeThread*, const QString&)
{
    auto afegeix = [&](const char* parNom) -> tM72DefinicioCamps& {
        return *AfegeixDefTaula(parTaules, QString::fromLatin1(parNom), tM72BD_Empresa, 0).DefCamps;
    };
    {
        tM72DefinicioCamps& c = afegeix("TXINI");
        c.Add("I_ID", tNumeric, tcPrimaryKeyGenerator, 10, 0, d_No);
        c.Add("I_EMPRESA", tCaracter, tcNormal, 60, 0, d_Total);
        c.Add("I_VERDAT", tCaracter, tcNormal, 7, 0, d_No);
        c.Add("I_VERPAS2", tCaracter, tcNormal, 1, 0, d_No);
        c.Add("I_NOTAS", tMemorandum, tcAdmetNull, 10, 0, d_Total);
    }
    AfegeixCampsBloqueig(afegeix("TXBLQ"));
    {
        tM72DefinicioCamps& c = afegeix("TXCNF");
        c.Add("C_IDENT", tCaracter, tcPrimarykey, 20, 0, d_No);
        c.Add("C_USUARIO", tCaracter, tcPrimarykey, 10, 0, d_No);
        c.Add("C_DATOS", tMemorandum, tcNormal, 10, 0, d_No);
    }
    {
        tM72DefinicioCamps& c = afegeix("TXMOV");
        c.Add("M_ID", tNumeric, tcPrimarykey, 10, 0, d_Total);
        c.Add("M_CONCEPTO", tCaracter, tcNormal, 30, 0, d_Total);
        c.Add("M_IMPORTE", tNumeric, tcAdmetNull, 15, 2, d_Total);
        c.Add("M_IMP", tNumeric, tcAdmetNull, 10, 0, d_Total);
        c.Add("M_FECHA", tData, tcAdmetNull, 8, 0, d_Total);
        c.Add("M_TEXTO", tCaracter, tcAdmetNull, 20, 0, d_Total);
        c.PotTenirCampsExtra = true;
        c.NumCampsNoExtra = c.Count();
    }
}

// The program's initial rows of a new company: its name and the program's data version.
inline bool OmpleTaulesEmpresaProva(tM72DefTaules&, DbConnection& parConnexio, int)
{
    parConnexio.ExecSQL(QStringLiteral("UPDATE TXINI SET I_EMPRESA=:NOM, I_VERDAT=:VERDAT, I_VERPAS2=' '"),
                        DbParams({{"NOM", QStringLiteral("ACME, S.L.")}, {"VERDAT", ConfiguracioContext().VerDat}}));
    return true;
}

// The identity, data version and company schema above, in the context's configuration.
inline void PosaConfiguracioProva()
{
    PosaProgramaProva();
    ConfiguracioContext() = tM72ConfiguracioContext();
    ConfiguracioContext().VerDat = cVerDatProva;
    ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa = &DefineixTaulesEmpresaProva;
    ConfiguracioContext().OnInicialitzaTaulesEmpresa = &OmpleTaulesEmpresaProva;
}
