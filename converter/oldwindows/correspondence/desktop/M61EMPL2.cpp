/*
 * Lists the companies of a folder, by number or by name, through a report fed from a temporary
 * table. ObreLlistaEmpreses puts the wanted folder in the global state while its modal window is
 * open, and the print button passes the chosen order as the run's only parameter.
 * PreparaLlistaEmpreses then fills the table M6EMPL and adds an alias for the company settings
 * table; SaltLlistaEmpreses points that alias at the company of each record reached. Ordre links
 * opener, radio group and run: 0 is by number, 1 by name.
 */
#include "M61EMPL2.h"

#include "AliasDef.h"
#include "CompanyListReader.h"
#include "INFORME3.h"
#include "Informe.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61BotonsImprimir.h"
#include "M61Controls.h"
#include "M61EMPL2.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "TemporaryTables.h"
#include "WindowRoutines.h"

#include <QLabel>
#include <QLayout>
#include <QScopeGuard>

namespace {

// QColor takes red, green, blue, while the $ notation beside it puts blue first: $EA7500 is red
// 00, green 75, blue EA.
const QColor kColorTitolEmpl2(0x00, 0x75, 0xEA);   // $EA7500
const QColor kColorRelleuEmpl2(0xD5, 0xE9, 0xFF);  // $FFE9D5

// The settings table's five-character name of the running program ("TXINI" for the tax
// program), or "KVINI" for the modules "JH" and "JW".
QString TaulaEmpresaEmpl2()
{
    TM61GLOB& glob = *M61GLOB;
    // Slot 17 of the table list is the company settings table.
    return TaulaEmpresaLlistat(glob.CodiModul, glob.Fitxers[17].Nom);
}

}  // namespace

TM61Empl2F::TM61Empl2F(QWidget* parPare) : TTM61LISR(parPare)
{
    setObjectName(QStringLiteral("TM61Empl2F"));
    setWindowTitle(QStringLiteral("Lista de Empresas"));
    Titol->setText(QStringLiteral("Lista de Empresas Disponibles"));
    Panell->resize(518, 118);
    MarcOrden = new TM61Marc(Panell);
    MarcOrden->setObjectName(QStringLiteral("MarcOrden"));
    MarcOrden->PosaCaption(QStringLiteral("Orden"));
    MarcOrden->setGeometry(8, 50, TemesActius() ? 502 : 503, 62);
    orden = new TM61RadioGroup(Panell);
    orden->setObjectName(QStringLiteral("orden"));
    // The group's caption " Nivel " stays out of sight: the frame "Orden" is its label.
    orden->setProperty("Caption", QStringLiteral(" Nivel "));
    orden->MostraTitol = false;
    orden->PosaAmagaMarc(true);
    orden->Columns = 2;
    orden->PosaItems({QStringLiteral("Por &Numeros"), QStringLiteral("Por Nom&bres")});
    orden->layout()->setContentsMargins(4, 2, 4, 2);
    orden->setGeometry(40, 68, 440, 34);
    MarcOrden->PosaFocusControl(orden);
    FormCreate();
    QPalette paleta = Titol->palette();
    paleta.setColor(QPalette::WindowText, kColorTitolEmpl2);
    Titol->setPalette(paleta);
    MarcOrden->PosaColorMarc(kColorTitolEmpl2);
    MarcOrden->PosaColorRelleu(kColorRelleuEmpl2);
    Botons->PosaActivaBotoFaxEMail(false);
    Botons->BotoMembret->setEnabled(false);
    Botons->M61BotoF2->setEnabled(false);
    Botons->OnIdentificaLListat = [this](QObject* parBoto) { BotonsIdentificaLListat(parBoto); };
    // Only a default: ObreLlistaEmpreses overwrites it after construction, and FormShow copies it
    // to the radio group.
    Ordre = 0;
}

void TM61Empl2F::showEvent(QShowEvent* event)
{
    // The group takes the value of Ordre before the base class handles the event, so the window
    // appears with the right choice marked.
    FormShow();
    TTM61LISR::showEvent(event);
}

void TM61Empl2F::FormShow()
{
    orden->PosaItemIndex(Ordre);
}

void TM61Empl2F::BotonsIdentificaLListat(QObject*)
{
    // The group is read only while it can be seen; otherwise the order set by the opener stands.
    if (orden->isVisible())
        Ordre = orden->ItemIndex();
    const QString informe = NomInformeLlistaEmpreses(M61GLOB->NomPrograma);
    Botons->ImprimeixLlistat(informe, 440, {}, {}, {QString::number(Ordre)}, PreparaLlistaEmpreses, {},
                             SaltLlistaEmpreses);
}

int ObreLlistaEmpreses(QWidget* parPare, int parOrdre, const QString& parCarpeta)
{
    TM61GLOB& glob = *M61GLOB;
    // The folder is global, so the change reaches both run callbacks, which read it again. An
    // empty parCarpeta keeps the current folder.
    const QString anterior = glob.CarpetaEmpresa;
    if (!parCarpeta.isEmpty())
        glob.CarpetaEmpresa = parCarpeta;
    // The guard puts the old folder back on every way out, an exception included. Being declared
    // before the window, it acts after the window is destroyed, so the window keeps the new folder
    // throughout its life.
    const auto restaura = qScopeGuard([&glob, anterior] { glob.CarpetaEmpresa = anterior; });
    TM61Empl2F finestra(parPare);
    finestra.Ordre = parOrdre;
    return finestra.exec();
}

// Gives true only when a step inside the try block throws a standard exception; a folder without
// companies still gives false.
bool PreparaLlistaEmpreses(DadesTreball& parTreball)
{
    TM61GLOB& glob = *M61GLOB;
    TInforme& informe = *parTreball.Informe->DonaInforme();
    informe.AvaluadorPropi().DefineixVariable(QStringLiteral("PROGRAMA"), TValorAval::Text(glob.NomPrograma.toUpper()));
    const QString taulaEmpresa = TaulaEmpresaEmpl2();
    try {
        TLlistaAliases* aliases = parTreball.Informe->LListaAliases();
        TM61TaulaAmbTemporal* taula = nullptr;
        QString primera;
        // The rows are written only when the table is created here. The steps after this block
        // test taula by itself, since they apply whether or not it was filled now.
        if (CreaTaulaAmbTemporalExclusiva(taula, QStringLiteral("M6EMPL"), aliases, CampsLlistaEmpreses())) {
            const QStringList linies = LlegeixLlistaEmpreses(glob.CarpetaEmpresa, taulaEmpresa, false);
            // The number of the first line read, which need not be the first one printed when the
            // order is by name. It stays empty when there are no lines.
            if (!linies.isEmpty())
                primera = m61::NormalitzaCodiEmpresa(NumeroLiniaEmpresa(linies.first()));
            for (const TM61RegistreLlistaEmpreses& registre : RegistresLlistaEmpreses(linies)) {
                taula->Append();
                taula->FieldByName(QStringLiteral("NUM_LANG")).SetAsInteger(registre.NumLang);
                // Blank, not empty, texts on the language record.
                taula->FieldByName(QStringLiteral("P_NUM")).SetAsString(registre.Numero);
                taula->FieldByName(QStringLiteral("P_NOMBRE")).SetAsString(registre.Nom);
                taula->FieldByName(QStringLiteral("P_ANO")).SetAsString(registre.Any);
                taula->Post();
            }
            // Filling is done under exclusive use; only when all records are posted is the table
            // opened as shared.
            ObreCompartidaTemporal(taula);
            taula->First();
            // This relies on the new table being the last one in the alias list.
            if (aliases && !aliases->Lista.isEmpty())
                aliases->Lista.last().Visible = true;
        }
        // Order "1" sorts through a temporary index on the name; any other value keeps the records
        // as they were appended. The move to the first record is repeated below because the index
        // changes which one comes first.
        if (taula && !parTreball.Parametres->isEmpty() && parTreball.Parametres->first() == QLatin1String("1"))
            taula->ActivaIndexTemporal(QStringLiteral("P_NOMBRE"), 10000);
        if (taula)
            taula->First();
        // An alias the report already has is left as it is; only a missing one is added.
        if (aliases && !aliases->BuscaTaula(taulaEmpresa)) {
            // Pointed at the first listed company, so that the run can open it; every step
            // points it at the company of the record.
            auto* empresa = new NouTTableInforme(aliases);
            empresa->Name = taulaEmpresa;
            empresa->Subdir = glob.CarpetaEmpresa;
            // The file name is the table name followed by the company number: with "TXINI" and a
            // normalized number "012" it is TXINI012.DBF. SaltLlistaEmpreses builds names in the
            // same way, and the two must stay alike.
            empresa->TableName = taulaEmpresa + primera + QStringLiteral(".DBF");
            aliases->AfegeixAlias(taulaEmpresa, empresa, false);
        }
    } catch (const std::exception&) {
        return true;
    }
    return false;
}

bool SaltLlistaEmpreses(DadesTreball& parTreball, TOperacioNext parOperacio)
{
    TInforme& informe = *parTreball.Informe->DonaInforme();
    // The move goes first, because the company to open is that of the record arrived at. Its
    // result is what the method returns, whatever happens to the settings table.
    const bool resultat = informe.Salt(parOperacio);
    TM61GLOB& glob = *M61GLOB;
    // Modules for which this test fails keep the settings table as PreparaLlistaEmpreses left it.
    if (!LlistatObreEmpresaPerRegistre(glob.CodiModul))
        return resultat;
    TLlistaAliases* aliases = parTreball.Informe->LListaAliases();
    TM61TaulaAmbTemporal* llista = aliases ? DonaTaulaAmbTemporalAlias(*aliases, QStringLiteral("M6EMPL")) : nullptr;
    // The cast also gives null for an alias held by another kind of table, which is then left
    // alone, as is everything once the list is past its last record.
    auto* empresa = aliases ? dynamic_cast<NouTTableInforme*>(aliases->BuscaTaula(TaulaEmpresaEmpl2())) : nullptr;
    if (!llista || !empresa || llista->Eof())
        return resultat;
    const QString numero = m61::NormalitzaCodiEmpresa(llista->FieldByName(QStringLiteral("P_NUM")).AsString());
    try {
        // Folder and file name are changed between closing and opening, so the previous company's
        // file is released before the new one is opened.
        empresa->Tanca();
        empresa->Subdir = glob.CarpetaEmpresa;
        empresa->TableName = TaulaEmpresaEmpl2() + numero + QStringLiteral(".DBF");
        empresa->Obre();
    } catch (const std::exception&) {
        // A company whose settings cannot be opened prints without them.
    }
    return resultat;
}
