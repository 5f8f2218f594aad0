#pragma once

// TInforme: the root of an old report definition (an .IFR file, a library row). It owns its
// design pages, their items, its aliases and their tables; it keeps the page table (up to 88
// pages, each page's Tag its index) with the section roles, the groups, the report-wide
// settings and the readers and the writer of its stream.

#include "AliasDef.h"
#include "PlanaDisseny.h"

#include <array>

enum class TOrientacion { toForzarVertical, toForzarApaisada, toNoForzarNinguna };
enum class TComoMostrarPreview { moLinea, moUaU, moPaginaEntera };
enum class TOperacioNext { toNext, toLastAccessed, toFirst };

// Process-wide designer flags of the report unit (one report runs at a time).
extern quint8 NivellDisseny;
extern bool DissenyLlistatObert;
extern quint8 ModeVistaFormules;
// The user-level designer: designer level 0 and the designer open from a listing.
bool EsDissenyUsuari();

// The title bar above a design page (the closing bar has no page).
class TTitol : public TControlInforme {
public:
    explicit TTitol(TComponentInforme* parOwner);
    const TClasseInforme& Classe() const override;
    static const TClasseInforme& ClasseTitol();
    TPlanaDisseny* Plana = nullptr;
    QString Caption;
};

// A definition that cannot be read (50079): the file, the offset and the fault.
class EInformeIllegible : public EM72Error {
public:
    EInformeIllegible(const QString& parMissatge, qint64 parOffset, const QString& parFalta);
    qint64 Offset() const { return fOffset; }
    const QString& Falta() const { return fFalta; }

private:
    qint64 fOffset;
    QString fFalta;
};

class TInforme : public TNouCustomControl {
public:
    static constexpr int MaxPlanes = 88;
    static constexpr int MaxGrups = 40;

    explicit TInforme(TComponentInforme* parOwner = nullptr);
    ~TInforme() override;
    const TClasseInforme& Classe() const override;
    static const TClasseInforme& ClasseInforme();

    // Published properties (stream order).
    qint32 PPISCR = 96;
    TOrientacion Orientacion = TOrientacion::toNoForzarNinguna;
    TComoMostrarPreview ComoMostrarPreview = TComoMostrarPreview::moLinea;
    bool CapiPeuInforme() const { return fCapiPeuInforme; }
    bool CapiPeuPlana() const { return fCapiPeuPlana; }
    void SetCapiPeuInforme(bool parValor);
    void SetCapiPeuPlana(bool parValor);
    QString NomTaulaPrincipal;
    qint32 RegHoritzontals = 1;
    bool PeuPlanaAbansdePeuInf = false;
    bool RegistresDreta = true;
    qint32 idioma() const { return fIdioma; }
    void Setidioma(qint32 parValor);
    qint32 decimals() const { return fDecimals; }
    void Setdecimals(qint32 parValor);  // 0..200, else 45017
    QString OnNext = QStringLiteral("Salt");  // the method named; only "Salt" exists
    qint32 NumeroGrups = 0;
    qint32 CapInforme = 0, CapPlana = 1, CapInformeGeneral = 0, CapPlanaGeneral = 0;
    qint32 Detall = 2, PeuInforme = 4, PeuPlana = 3;
    qint32 MarIz() const { return fMarges[0]; }
    qint32 MarDe() const { return fMarges[1]; }
    qint32 MarSu() const { return fMarges[2]; }
    qint32 MarIn() const { return fMarges[3]; }
    void SetMarIz(qint32 parValor) { PosaMarge(0, parValor); }
    void SetMarDe(qint32 parValor) { PosaMarge(1, parValor); }
    void SetMarSu(qint32 parValor) { PosaMarge(2, parValor); }
    void SetMarIn(qint32 parValor) { PosaMarge(3, parValor); }
    qint32 DonaMarIzOriginal() const { return MargeOriginal(0); }
    qint32 DonaMarDeOriginal() const { return MargeOriginal(1); }
    qint32 DonaMarSuOriginal() const { return MargeOriginal(2); }
    qint32 DonaMarInOriginal() const { return MargeOriginal(3); }
    bool ForzarCopias = false;
    qint32 NumCopias = 1;
    qint32 SustituirPerCap = 0, SustituirPerPeu = 0;
    QStringList Variables;
    bool FuenteAlternativa = false;
    bool TeCapInformeGeneral() const { return fTeCapInformeGeneral; }
    bool TeCapPlanaGeneral() const { return fTeCapPlanaGeneral; }
    // While reading only stored; otherwise a general header page (external, a letterhead) is
    // inserted or removed and the sections move with it.
    void SetTeCapInformeGeneral(bool parValor);
    void SetTeCapPlanaGeneral(bool parValor);
    void ActivaCapPlanaGeneral();
    bool CapcaleresGeneralsVisibles = false;
    TFontInforme Font2 = TFontInforme::Amb(QStringLiteral("Roman 10 cpi"), 10);
    qint32 Papel = -1;
    qint32 AnchoPapel = 0, AltoPapel = 0;

    // Page table.
    int count() const { return fCount; }
    // The page of that index; raises ERangeCheck at 88 or more.
    TPlanaDisseny* Plana(int parIndex) const;
    TTitol* Titol(int parIndex) const;
    void InicialitzaDisseny();
    TPlanaDisseny* AfegeixPlana();
    void CreaTitolPlana(int parIndex, TPlanaDisseny* parPlana);
    QString PosaTitolPlana(int parIndex);
    // Lays the pages out under their title bars inside the designer (PareTitols set); a report
    // outside the designer keeps the bounds its twips give.
    void RecolocaPlanes();
    QObject* PareTitols = nullptr;

    // Groups.
    void AfegeixGrup();  // 40442 at the 41st
    void EsborraGrup(int parGrup);
    QStringList LlistaGrups() const;

    // Run-time options.
    bool MonedaDadesEuros = false, MonedaMostradaEuros = false;
    void PosaOpcioImpressioA(bool parValor) { MonedaDadesEuros = parValor; }
    void PosaOpcioImpressioB(bool parValor) { MonedaMostradaEuros = parValor; }
    quint8 ModePautat = 2;
    void SetModePautat(quint8 parMode) { ModePautat = parMode; }
    void SetFuenteAlternativa(bool parValor) { FuenteAlternativa = parValor; }
    int PlanaMarcada = -1;
    void MarcaPlanaActiva(int parIndex) { PlanaMarcada = parIndex; }
    // Windowed items' fonts scaled from PPISCR to the screen's pixels per inch.
    void AjustaFontsPantalla();
    void ReixaPerDefecte();

    qint32 DonaAmplePaperTwips() const { return AnchoPapel * 1440 / 254; }
    qint32 DonaPlanaPostDetall() const;
    // The formula whose user-question sequence number (1, 2... in page and control order,
    // given by the runner's reading) is the text; none otherwise.
    TItemInforme* BuscaControlPerNom(const QString& parText) const;
    QList<TItemInforme*> PreguntesUsuari;

    void SetFitxerIdioma(TFitxerDLL* parFitxer) override;
    TLlistaAliases& LlistaAliasesPropia() { return *fAliasesPropis; }
    TLlistaAliases* LlistaAliasesExterna = nullptr;
    // Alias name -> definition, after reading.
    QList<QPair<QString, TAliasDef*>> NomsAlias;
    TDataSetInforme* TaulaPrincipal = nullptr;

    // Designer reading: a fault raises EInformeIllegible (50079, title 800) naming parFitxer,
    // the offset and the fault; a stream without pages raises 45012.
    void LlegeixDeStream(const QByteArray& parDades, const QString& parFitxer = {});
    // Runner reading: no page is not an error, external pages stay unloaded.
    void LlegeixDeStreamTolerant(const QByteArray& parDades, const QString& parFitxer = {});
    // "MEMBRETE": the stream's root is a page, read as page 0 of this report.
    void LlegeixMembrete(const QByteArray& parDades, const QString& parFitxer = {});
    QByteArray GuardaEnStream();

    // Screen pixels per inch (96 offscreen).
    static qint32 PixelsPerPolzada();

    void Loaded() override;

private:
    void PosaMarge(int parIndex, qint32 parValor);
    qint32 MargeOriginal(int parIndex) const;
    void LlegeixArbre(const QByteArray& parDades, const QString& parFitxer, bool parMembrete);
    void VinculaComponents(bool parTolerant);
    [[noreturn]] void RefusaStream(qint64 parOffset, const QString& parFalta) const;
    QString fFitxerLectura;

    bool fCapiPeuInforme = true, fCapiPeuPlana = true;
    bool fTeCapInformeGeneral = false, fTeCapPlanaGeneral = false;
    TPlanaDisseny* NovaPlanaGeneral(const QString& parAliasExterna);
    void PosaPlanes(const QList<TPlanaDisseny*>& parPlanes);
    qint32 fIdioma = 0;
    bool fIdiomaCanviat = false;
    qint32 fDecimals = 2;
    std::array<qint32, 4> fMarges{0, 0, 0, 0};
    std::array<qint32, 4> fMargesOriginals{-1000000, -1000000, -1000000, -1000000};
    int fCount = 0;
    std::array<TPlanaDisseny*, MaxPlanes> fPlanes{};
    std::array<TTitol*, MaxPlanes + 1> fTitols{};
    TLlistaAliases* fAliasesPropis = nullptr;
};

// A page index or a paper code out of range.
class ERangeCheck : public EM72Error {
public:
    ERangeCheck();
};

// Width and height in twips of a Windows paper code 1..68 (else ERangeCheck).
QPoint DonaMidaPaperTwips(int parPaper);

// The texts of the old report engine by number, from its language file or the program's own.
QString TextInforme(const TFitxerDLL* parFitxer, int parNumero);
