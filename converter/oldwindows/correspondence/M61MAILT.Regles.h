#pragma once

// The widget-free rules of the old mail, fax and letter window (unit M61MAILT): the program
// families and their recipient tables, the recipient and observations field tables, the address
// and fax texts, the medium a recipient's data proposes, the recipient source a typed number
// selects, the extra recipient files of the application's hook, and which controls the window
// shows and enables for each focus code, with the button hints. The window is
// desktop/M61MAILT.h.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <functional>

// Linked-table slots of an extra recipient file.
constexpr int kNombreTaulesEnllacades = 71;

// --- Programs and their recipient tables.
// The family of a program name: 0 KORVA7, 1 SILVEX7, 3 LEDGA7/PLEXORA7, 4 BORKA7, 5 SALARO7,
// 6 LUMIA7/ZENTA7, 7 TAXORA7, 8 NORDIX7, 9 QUELDA7, 2 any other.
int DonaFamiliaPrograma(const QString& parPrograma);
// The family's recipient tables in source order; parClientsPotencials adds KVPCL where the
// family has it; family 9 gives parTaulaPrograma.
QStringList TaulesDestinatarisFamilia(int parFamilia, bool parClientsPotencials, const QString& parTaulaPrograma);

// Field names of a recipient table (empty: the table has no such field).
struct TM61CampsDestinatari {
    QString Numero, Nom, Persona, EMail, Fax, Domicili, Localitat, Pais, Idioma;
};
// The recipient field table's row of a table name; all empty for a table it does not know.
TM61CampsDestinatari CampsDestinatariTaula(const QString& parTaula);
// One field of a table as the data-exchange program's second way sees it.
struct TM61CampTaula {
    QString Nom;
    int Mida = 0;
};
// The data-exchange program's way: field 1 the number, field 2 the name, the others by their
// names; without an e-mail field only number and name stay.
TM61CampsDestinatari CampsDestinatariPerNom(const QList<TM61CampTaula>& parCamps);
// The observations field of a table: "_D" is looked up for a KV table when parVersioPosterior03C
// (the company's data version is later than "03.C"); empty for a table not listed.
QString CampObservacionsTaula(const QString& parTaula, bool parVersioPosterior03C);
// The linked table of an own recipient table (slot 1), as a link definition: linked table, tag,
// key field, master field; all empty for a table without one.
struct TM61EnllacTaula {
    QString Taula, Tag, CampClau, CampMestre;
    bool Buit() const { return Taula.isEmpty(); }
};
TM61EnllacTaula EnllacTaulaDestinataris(const QString& parModul, const QString& parTaula);
// A link definition text: four texts separated by the character 0.
TM61EnllacTaula LlegeixDefinicioEnllac(const QString& parDefinicio);

// --- Address and fax texts.
// The addresses found in a text, joined by ";" (no trailing ";" nor final "."): blanks and colons
// open an address, blanks, colons and semicolons close it; a line break delimits nothing. The
// current program's ExtreuAdrecesEMail (reporting/correspondence) reads the same way, but the old
// correspondence does not link that library and both end up in one program, hence the name.
QString ExtreuAdrecesEMailM61(const QString& parText);
// The text's digits and commas (the window's NomesDigits; the core one of that name tests a text).
QString NomesDigitsIComes(const QString& parText);
// A leading "-" marks a recipient that does not want e-mail.
bool EsEMailRefusat(const QString& parEMail);

// --- The medium a recipient's data proposes.
struct TM61DadesMitja {
    bool Incrustada = false;
    bool SpoolFax = false;       // the fax spool is offered (never here: no fax product)
    bool CarpetaSpool = false;   // a spool folder is set
    bool SpoolDisponible = false;
    QString EMail, Fax, Domicili, Localitat;
};
quint8 DonaMitjaPerDefecte(const TM61DadesMitja& parDades);
// The medium the medium button moves to.
quint8 SeguentMitjaCorreuFax(quint8 parMedi, const TM61DadesMitja& parDades);

// --- The source a typed number selects (NORDIX7 and KORVA7 with prospective clients).
struct TM61DadesFontNumero {
    QString Programa;
    quint8 Font = 1;
    bool ClientsPotencials = false;
    qint64 PrimerClientPotencial = 0;  // I_NPRECLI
};
quint8 FontPerNumero(const QString& parNumero, const TM61DadesFontNumero& parDades);

// --- The label of the number: text 1301 for LMCLI and VQCOP, else 1302.
int TextEtiquetaEmpresa(const QString& parTaula);
// The caption part of the table's name text from its first blank on, trimmed, at most 25.
QString NomEtiquetaTaula(const QString& parTextTaula);

// --- Extra recipient files given by the application's hook.
struct TM61FitxersExtra {
    QStringList Textos, Taules, Enllacades, TaulesCerca, Enllacos;
    int Nombre() const { return Taules.size(); }
};
// The hook: fills the five lists; unset means no extra files. The old tax program's, which
// this program does not carry.
extern std::function<void(TM61FitxersExtra&)> OnFitxersDestinataris;
// The table of extra file n's code for the module (digits stand for the module code).
QString TaulaFitxerExtra(const QString& parCodi, const QString& parModul);
// The code stored in a sending group for a table code.
QString CodiGrupFitxerExtra(const QString& parCodi);
// The names of the linked tables (separated by the character 0; an empty one ends them).
QStringList TaulesEnllacadesFitxerExtra(const QString& parLlista, int parMaxim = kNombreTaulesEnllacades);
// Each linked table's definition cut from the back of the definitions text: for the tables in
// slot order, the text from the last occurrence of the table's first five letters.
QStringList DefinicionsEnllacosFitxerExtra(const QStringList& parTaules, const QString& parDefinicions);

// --- Controls by focus code.
// Kinds 2 to 6 and 8 to 10: data packages prepared by other modules.
bool EsTipusPaquetMail(quint8 parTipus);
struct TM61DadesControlsMail {
    quint8 CodiFocus = 5;
    quint8 Medi = 0;
    quint8 Tipus = 0;
    bool Serie = false;
    bool Incrustada = false;
    bool ProgramaCRM = false;
    bool AgendaEmpresa = false;
    bool CRMDisponible = false;
    bool NumeroAmbValor = false;  // Numero holds a number other than 0 (or is hidden)
    bool NumeroBuit = true;
    bool EmpresaOberta = false;
    bool CarpetaSpool = false;
    bool SpoolDisponible = false;
    bool SpoolAmbConfirmacio = false;
    bool FitxerExtra = false;
    bool Fresc = true;
    bool AdjuntsBuits = true;
    bool AdjuntSeleccionat = false;
    bool CaixaAdjuntsBaixa = true;  // the attachment box is not taller than 99 pixels
    bool GrupAmbNumero = false;     // NumGrup holds a number other than 0
    int FamiliaPrograma = 2;
    quint8 FontDestinataris = 1;
};
struct TM61EstatControlsMail {
    bool EditAdjunts = false, BotoAdjunt = false;
    bool SeleccioCarta = false, SeleccioFax = false;
    bool Enviament = false;  // RadioGEnvio shown and enabled
    bool CRMActiu = false, CRMVisible = false, CRMOcult = false;
    bool Confirmacio = false;
    bool ControlsSerie = false, CampEMailSerie = false;
    bool ControlsDestinatari = false, PersonaActiva = false;
    bool ControlsAdreca = false, ControlsCorreuFax = false;
    bool Assumpte = false;
    bool NomGrup = false;
    bool F2 = false, F3 = false, FIN = false, INI = true, Aceptar = false;
    bool CorreuFax = false, EnviosSerie = false;
    bool AddrEMail = false, Fax = false, NomPais = false, BotoConfigurar = false;
    bool EinesIncrustada = false;
    bool DEL = false;
    int HintINI = 101, HintAceptar = 100, HintFIN = 132, HintF3 = 94;
};
TM61EstatControlsMail EstatControlsMail(const TM61DadesControlsMail& parDades);

// The caption number of the title and series button for a medium.
struct TM61TitolsMitja {
    int Context = 16600;
    int Titol1 = 0, Titol2 = 0;
    int TextSerie = 1370;
    QChar LletraSerie = QLatin1Char('S');
};
TM61TitolsMitja TitolsMitja(quint8 parMedi, bool parSerie, bool parPropietariFora);
