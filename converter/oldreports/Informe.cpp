/*
 * Keeps a report as a table of pages, fPlanes, with a title bar for each page and a closing bar in
 * fTitols. Role indexes such as Detall or PeuPlana point into that table and must move with the
 * pages. Loading runs from LlegeixArbre, which builds the components, to VinculaComponents, which
 * fills the table from the Tags. Methods that add or remove pages edit an ordered list, shift the
 * indexes, rebuild table and bars, and end in RecolocaPlanes. GuardaEnStream changes some state
 * while it writes and puts it back afterwards.
 */
#include "Informe.h"

#include "LlistaSeleccio.h"

#include "Avaluador.h"
#include "Formula.h"
#include "M61TAULA.h"
#include "Noutable.h"
#include "InformeStreaming.h"
#include "PlatformComponents.h"
#include "ResourceLibrary.h"
#include "TwipsMeasures.h"

#include <QRegularExpression>

quint8 NivellDisseny = 0;
bool DissenyLlistatObert = false;
quint8 ModeVistaFormules = 0;

// Chooses between the two designer modes: the sheet layout or the classic one in RecolocaPlanes,
// the matching drag rules, and whether VinculaComponents loads external pages. Both globals must
// therefore be set before a report is loaded or laid out.
bool EsDissenyUsuari() { return NivellDisseny == 0 && DissenyLlistatObert; }

namespace {

const QList<QByteArray> kMembresOrientacio{"toForzarVertical", "toForzarApaisada", "toNoForzarNinguna"};
const QList<QByteArray> kMembresPreview{"moLinea", "moUaU", "moPaginaEntera"};

// Width and height in twips, 1440 to the inch, with paper code n in row n - 1. Code 9 is 11906 x
// 16838, which is A4: 210 mm / 25.4 x 1440 = 11906.
const int kMidesPaper[68][2] = {
    {12240, 15840}, {12240, 15840}, {15840, 24480}, {24480, 15840}, {12240, 20160}, {7920, 12240},
    {10440, 15120}, {16838, 23811}, {11906, 16838}, {11906, 16838}, {8391, 11906}, {14173, 20069},
    {10318, 14570}, {12240, 18720}, {12189, 15591}, {14400, 20160}, {15840, 24480}, {12250, 15840},
    {5580, 12780},  {5940, 13680},  {6480, 14940},  {6156, 15840},  {7200, 16560},  {11906, 16838},
    {11906, 16838}, {11906, 16838}, {6236, 12472},  {9184, 12983},  {18369, 25965}, {12983, 18369},
    {6463, 9184},   {6463, 12983},  {14173, 20013}, {9978, 14173},  {9978, 7087},   {6236, 13039},
    {5580, 10800},  {5220, 9360},   {21420, 15840}, {12240, 17280}, {12240, 18720}, {14173, 20013},
    {5669, 8391},   {12960, 15840}, {14400, 15840}, {21600, 15840}, {12472, 12472}, {11906, 16838},
    {11906, 16838}, {13356, 17280}, {13356, 21600}, {16834, 25920}, {13349, 18274}, {11916, 15840},
    {11906, 16838}, {13356, 17280}, {12869, 20183}, {17291, 27609}, {12240, 18274}, {11906, 18709},
    {8391, 11906},  {10318, 14570}, {18255, 25228}, {9865, 13323},  {11395, 15647}, {23811, 33676},
    {18255, 25228}, {18255, 25228},
};

}  // namespace

QString TextInforme(const TFitxerDLL* parFitxer, int parNumero)
{
    // A text the language file lacks falls back to the program's own table.
    QString text = parFitxer ? DonaTitolORecurs(parFitxer, parNumero) : QString();
    if (text.isEmpty())
        text = DonaTitolORecurs(nullptr, parNumero);
    return text;
}

ERangeCheck::ERangeCheck() : EM72Error(QStringLiteral("Range check error")) {}

QPoint DonaMidaPaperTwips(int parPaper)
{
    // Codes start at 1 and the table at 0, so code 68 reads row 67. The report's own values -1 (no
    // forced paper) and 0 (custom size) have no row and throw here.
    if (parPaper < 1 || parPaper > 68)
        throw ERangeCheck();
    return QPoint(kMidesPaper[parPaper - 1][0], kMidesPaper[parPaper - 1][1]);
}

EInformeIllegible::EInformeIllegible(const QString& parMissatge, qint64 parOffset, const QString& parFalta)
    : EM72Error(parMissatge), fOffset(parOffset), fFalta(parFalta)
{
}

// ---- TTitol

TTitol::TTitol(TComponentInforme* parOwner) : TControlInforme(parOwner) { Color = clActiveBorder; }

const TClasseInforme& TTitol::Classe() const { return ClasseTitol(); }

const TClasseInforme& TTitol::ClasseTitol()
{
    // One descriptor for the class, built on first use. The registries keep its address and
    // Setidioma compares addresses, so it has to be a single object that lives as long as the
    // program.
    static const TClasseInforme classe{
        "TTitol", &TControlInforme::ClasseControl(), {},
        [](TComponentInforme* parOwner) -> TComponentInforme* { return new TTitol(parOwner); }};
    return classe;
}

// ---- registry

const TRegistreClasses& TRegistreClasses::Informe()
{
    // Built once, on the first call, and shared from then on. It holds pointers to the static
    // descriptors, not copies.
    static const TRegistreClasses registre = [] {
        TRegistreClasses r;
        r.Registra(&TInforme::ClasseInforme());
        r.Registra(&TPlanaDisseny::ClassePlanaDisseny());
        r.Registra(&TNouMemo::ClasseNouMemo());
        r.Registra(&TTitol::ClasseTitol());
        r.Registra(&TLlistaAliases::ClasseLlistaAliases());
        r.Registra(&TAliasDef::ClasseAliasDef());
        r.Registra(&NouTTableInforme::ClasseNouTTable());
        for (const TClasseInforme* c : ClassesPlataformaInforme())
            r.Registra(c);
        RegistraClassesItemsInforme(r);
        return r;
    }();
    return registre;
}

const TRegistreClasses& TRegistreClasses::Convertidor()
{
    // A smaller set picked by name from the full registry, which is therefore built first. A name
    // the full registry lacks is skipped without an error, so a misspelt name here would simply
    // leave its class out.
    static const TRegistreClasses registre = [] {
        TRegistreClasses r;
        for (const char* nom : {"TInforme", "TPlanaDisseny", "TAliasDef", "TETiqueta", "TFormula", "TNouShape",
                                "TNouImage", "TCodiBarresEAN", "NouTTable"})
            if (const TClasseInforme* c = Informe().Busca(nom))
                r.Registra(c);
        r.Registra(&NouTDataSet::ClasseNouTDataSet());
        return r;
    }();
    return registre;
}

// ---- TInforme

TInforme::TInforme(TComponentInforme* parOwner) : TNouCustomControl(parOwner)
{
    Transparent = false;
    // Created without an owner, so it is not among the Components() that LlegeixArbre deletes; the
    // destructor frees it.
    fAliasesPropis = new TLlistaAliases(nullptr);
    Color = 0xEFEFEF;
    Font = TFontInforme::Amb(QStringLiteral("Arial"), 10);
    SetBoundsPlataforma(0, 0, m61::AmpladaMaximaPixels(), 1000);
    fAvaluadorPropi = std::make_unique<TAvaluadorBasic>();
    fAvaluadorPropi->SetLlistaAliases(fAliasesPropis);
    // Defined with neutral values from the start, so that a formula naming one of them finds it
    // before a run has given it a value.
    for (const char* nom : {"NumPagina", "Pagina", "NUMCOPIA", "GrupoActual", "DECIMALESMONEDA"})
        fAvaluadorPropi->DefineixVariable(QString::fromLatin1(nom), TValorAval::Enter(0));
    fAvaluadorPropi->DefineixVariable(QStringLiteral("EnPreview"), TValorAval::Boolea(false));
    fAvaluadorPropi->DefineixVariable(QStringLiteral("TITULOLISTADO"), TValorAval::Text(QString()));
    fAvaluadorPropi->DefineixVariable(QStringLiteral("ModoGrafico"), TValorAval::Boolea(false));
    for (int i = 1; i <= 9; ++i)
        fAvaluadorPropi->DefineixVariable(QStringLiteral("V%1").arg(i), TValorAval::Enter(0));
    // Looks at TaulaPrincipal on every call, so it follows the main table that loading sets later.
    // Without a table of the right kind, or with a closed one, the record number is 0.
    fContextAvaluador.RecNoTaulaPrincipal = [this]() -> qint32 {
        auto* taula = dynamic_cast<NouTTableInforme*>(TaulaPrincipal);
        return taula && taula->Oberta() ? qint32(DonaRecNo(*taula->Taula())) : 0;
    };
    // The evaluator keeps a pointer to a member of this report, so the evaluator must not be used
    // beyond the report's life.
    fAvaluadorPropi->ContextInforme = &fContextAvaluador;
    SetAvaluador(fAvaluadorPropi.get());
    fLlistaSeleccioPropia = std::make_unique<TLlistaSeleccio>();
    SetLlistaSeleccio(fLlistaSeleccioPropia.get());
}

// Takes things apart in order of dependence: first Atura, then the items let go of the evaluator,
// the evaluator of the alias list, and only then are bars, selection frames and alias lists freed.
TInforme::~TInforme()
{
    Atura();
    // The items leave the evaluator (their published variables with them) before it goes.
    SetAvaluador(nullptr);
    for (TComponentInforme* c : Components())
        if (TItemInforme* item = c->ComItem())
            item->SetAvaluador(nullptr);
    // The evaluator is a member and is destroyed after this body, so it has to let go of the list
    // that is deleted below.
    fAvaluadorPropi->SetLlistaAliases(nullptr);
    // The bars are created without an owner, so nothing else frees them.
    for (TTitol* t : fTitols)
        delete t;
    // The frames go before the items they surround.
    fLlistaSeleccioPropia->Buida();
    delete fAliasesCombinats;
    delete fAliasesPropis;
}

const TClasseInforme& TInforme::Classe() const { return ClasseInforme(); }

qint32 TInforme::PixelsPerPolzada() { return m61::PixelsPerPolzadaX(); }

const TClasseInforme& TInforme::ClasseInforme()
{
    using C = TInforme;
    // Properties with rules of their own, such as the header flags or the margins, are read
    // through their setters. For the header flags this only records the value during a load,
    // because LlegeixArbre has set fCount to 0; the pages themselves arrive as components of the
    // stream.
    static const TClasseInforme classe{
        "TInforme",
        &TNouCustomControl::ClasseNouCustomControl(),
        [] {
            QList<TDefPropietat> p{
                PropInforme::Enter<C>("PPISCR", &C::PPISCR, 96),
                PropInforme::Enum<C>("Orientacion", kMembresOrientacio, &C::Orientacion,
                                     TOrientacion::toNoForzarNinguna),
                PropInforme::Enum<C>("ComoMostrarPreview", kMembresPreview, &C::ComoMostrarPreview,
                                     TComoMostrarPreview::moLinea),
                PropInforme::Boolea<C>(
                    "CapiPeuInforme", [](const C& c) { return c.CapiPeuInforme(); },
                    [](C& c, bool v) { c.SetCapiPeuInforme(v); }, true),
                PropInforme::Boolea<C>(
                    "CapiPeuPlana", [](const C& c) { return c.CapiPeuPlana(); },
                    [](C& c, bool v) { c.SetCapiPeuPlana(v); }, true),
                PropInforme::Cadena<C>("NomTaulaPrincipal", &C::NomTaulaPrincipal),
                PropInforme::Enter<C>("RegHoritzontals", &C::RegHoritzontals, 1),
                PropInforme::Boolea<C>("PeuPlanaAbansdePeuInf", &C::PeuPlanaAbansdePeuInf, false),
                PropInforme::Boolea<C>("RegistresDreta", &C::RegistresDreta, true),
                PropInforme::Enter<C>(
                    "idioma", [](const C& c) -> qint64 { return c.idioma(); },
                    [](C& c, qint64 v) { c.Setidioma(qint32(v)); }, 0),
                PropInforme::Enter<C>(
                    "decimals", [](const C& c) -> qint64 { return c.decimals(); },
                    [](C& c, qint64 v) { c.Setdecimals(qint32(v)); }, 2),
                // The method is always stored; the report has only "Salt".
                {"OnNext",
                 [](const TComponentInforme& c) -> std::optional<TValorStream> {
                     // No method means nothing to store, so the property is left out of the
                     // stream.
                     const QString& metode = static_cast<const C&>(c).OnNext;
                     if (metode.isEmpty())
                         return std::nullopt;
                     return TValorStream::DeIdentificador(metode.toLatin1());
                 },
                 [](TComponentInforme& c, const TValorStream& v) {
                     // A nil in the stream clears the method; any other value must be the
                     // identifier "Salt" or the load fails with EValorStream.
                     if (v.Tipus == TTipusValor::vaNil) {
                         static_cast<C&>(c).OnNext.clear();
                         return;
                     }
                     if (v.Tipus != TTipusValor::vaIdent || v.Bytes != "Salt")
                         throw EValorStream(QStringLiteral("método desconocido %1").arg(QString::fromLatin1(v.Bytes)));
                     static_cast<C&>(c).OnNext = QStringLiteral("Salt");
                 }},
                PropInforme::Enter<C>("NumeroGrups", &C::NumeroGrups, 0),
                PropInforme::Enter<C>("CapInforme", &C::CapInforme, 0),
                PropInforme::Enter<C>("CapPlana", &C::CapPlana, 1),
                PropInforme::Enter<C>("CapInformeGeneral", &C::CapInformeGeneral, 0),
                PropInforme::Enter<C>("CapPlanaGeneral", &C::CapPlanaGeneral, 0),
                PropInforme::Enter<C>("Detall", &C::Detall, 2),
                PropInforme::Enter<C>("PeuInforme", &C::PeuInforme, 4),
                PropInforme::Enter<C>("PeuPlana", &C::PeuPlana, 3),
                PropInforme::Enter<C>(
                    "MarIz", [](const C& c) -> qint64 { return c.MarIz(); }, [](C& c, qint64 v) { c.SetMarIz(qint32(v)); }, 0),
                PropInforme::Enter<C>(
                    "MarDe", [](const C& c) -> qint64 { return c.MarDe(); }, [](C& c, qint64 v) { c.SetMarDe(qint32(v)); }, 0),
                PropInforme::Enter<C>(
                    "MarSu", [](const C& c) -> qint64 { return c.MarSu(); }, [](C& c, qint64 v) { c.SetMarSu(qint32(v)); }, 0),
                PropInforme::Enter<C>(
                    "MarIn", [](const C& c) -> qint64 { return c.MarIn(); }, [](C& c, qint64 v) { c.SetMarIn(qint32(v)); }, 0),
                PropInforme::Boolea<C>("ForzarCopias", &C::ForzarCopias, false),
                PropInforme::Enter<C>("NumCopias", &C::NumCopias, 1),
            };
            p += PropInforme::Font(
                "Font", [](TComponentInforme& c) -> TFontInforme& { return static_cast<C&>(c).Font; },
                [](const TComponentInforme& c) { return !static_cast<const C&>(c).ParentFont; });
            p += QList<TDefPropietat>{
                PropInforme::Enter<C>("SustituirPerCap", &C::SustituirPerCap, 0),
                PropInforme::Enter<C>("SustituirPerPeu", &C::SustituirPerPeu, 0),
                PropInforme::Llista<C>("Variables", &C::Variables),
                PropInforme::Boolea<C>("FuenteAlternativa", &C::FuenteAlternativa, false),
                PropInforme::Boolea<C>(
                    "TeCapInformeGeneral", [](const C& c) { return c.TeCapInformeGeneral(); },
                    [](C& c, bool v) { c.SetTeCapInformeGeneral(v); }, false),
                PropInforme::Boolea<C>(
                    "TeCapPlanaGeneral", [](const C& c) { return c.TeCapPlanaGeneral(); },
                    [](C& c, bool v) { c.SetTeCapPlanaGeneral(v); }, false),
            };
            p += PropInforme::Font(
                "Font2", [](TComponentInforme& c) -> TFontInforme& { return static_cast<C&>(c).Font2; },
                [](const TComponentInforme&) { return true; });
            p += QList<TDefPropietat>{
                PropInforme::Enum<C>("Pas", MembresPasFont(), &C::Pas, TPasFont::cpi10),
                PropInforme::Enter<C>("Papel", &C::Papel, -1),
                PropInforme::Enter<C>("AnchoPapel", &C::AnchoPapel, 0),
                PropInforme::Enter<C>("AltoPapel", &C::AltoPapel, 0),
            };
            return p;
        }(),
        [](TComponentInforme* parOwner) -> TComponentInforme* { return new TInforme(parOwner); }};
    return classe;
}

void TInforme::PosaMarge(int parIndex, qint32 parValor)
{
    // The first value a margin receives is also kept as its original, with -1000000 marking a
    // margin not set yet. Setting 500 and then 700 leaves 700 as the margin and 500 as the
    // original.
    fMarges[parIndex] = parValor;
    if (fMargesOriginals[parIndex] == -1000000)
        fMargesOriginals[parIndex] = parValor;
}

qint32 TInforme::MargeOriginal(int parIndex) const
{
    // The marker never leaves the class: a margin that was not set reports 0.
    return fMargesOriginals[parIndex] == -1000000 ? 0 : fMargesOriginals[parIndex];
}

void TInforme::Setdecimals(qint32 parValor)
{
    // Checked before the assignment, so a refused value leaves the previous number of decimals in
    // place.
    if (parValor < 0 || parValor > 200)
        throw EM72Error(TextInforme(FitxerIdioma(), 45017));
    fDecimals = parValor;
}

void PosaIdiomaEtiqueta(TComponentInforme& parComponent, qint32 parIdioma)
{
    // Matches the class by its stream name and sets the value through the property table, so the
    // label's own loading rule for "Idioma" applies. Components of other classes are left alone.
    if (parComponent.Classe().Nom != "TETiqueta")
        return;
    if (const TDefPropietat* p = parComponent.Classe().Busca("Idioma"))
        p->Carrega(parComponent, TValorStream::DeEnter(parIdioma));
}

// Stores the language and passes it on to the labels, once for each change. fIdiomaCanviat tells
// whether the labels already have the current language, which lets repeated calls return early.
// During a load only the number is kept; VinculaComponents clears the flag and calls again when
// all the labels exist.
void TInforme::Setidioma(qint32 parValor)
{
    if (fIdiomaCanviat && parValor == fIdioma)
        return;
    // A different language makes what the labels hold out of date, so the pass below has to run
    // again.
    if (parValor != fIdioma)
        fIdiomaCanviat = false;
    if (!Carregant() && !fIdiomaCanviat) {
        fIdiomaCanviat = true;
        // Labels take the language through their own property rules.
        const TValorStream idioma = TValorStream::DeEnter(parValor);
        // The property lookup is remembered for the last class seen, so a run of components of one
        // class costs a single search. It relies on each class having one descriptor, compared by
        // address.
        const TClasseInforme* darreraClasse = nullptr;
        const TDefPropietat* propietat = nullptr;
        auto posaIdioma = [&](TComponentInforme& parComponent) {
            const TClasseInforme& classe = parComponent.Classe();
            if (&classe != darreraClasse) {
                qsizetype cursor = 0;
                darreraClasse = &classe;
                propietat = classe.Nom == "TETiqueta" ? classe.Index().Busca("Idioma", cursor) : nullptr;
            }
            if (propietat)
                propietat->Carrega(parComponent, idioma);
        };
        for (TComponentInforme* c : Components()) {
            posaIdioma(*c);
            // The items of an external page are components of that page, not of the report, so the
            // outer loop does not reach them.
            if (auto* plana = c->ComPlana(); plana && plana->Externa())
                for (TComponentInforme* e : plana->Components())
                    posaIdioma(*e);
        }
    }
    fIdioma = parValor;
}

TPlanaDisseny* TInforme::Plana(int parIndex) const
{
    // A valid index can still give null, for a place in the table with no page.
    if (parIndex < 0 || parIndex >= MaxPlanes)
        throw ERangeCheck();
    return fPlanes[parIndex];
}

TTitol* TInforme::Titol(int parIndex) const
{
    // One index more than for pages is allowed, since the closing bar stands after the last page.
    if (parIndex < 0 || parIndex > MaxPlanes)
        throw ERangeCheck();
    return fTitols[parIndex];
}

// Creates a page that shares the report's evaluator, selection, language file and palette state,
// and takes its grid from the detail page. The page is not in fPlanes yet: the caller must place
// it in the table and shift the role indexes.
TPlanaDisseny* TInforme::AfegeixPlana()
{
    auto* plana = new TPlanaDisseny(this);
    plana->SetPare(this);
    plana->SetAvaluador(Avaluador());
    plana->SetLlistaSeleccio(LlistaSeleccio());
    plana->SetFitxerIdioma(FitxerIdioma());
    plana->SetPaleta(fEstatDisseny);
    // Detall can be -1 or lie beyond the table while a report is being built, so it is checked
    // before use.
    TPlanaDisseny* detall = (Detall >= 0 && Detall < fCount) ? fPlanes[Detall] : nullptr;
    if (detall) {
        plana->GSizeX = detall->GSizeX;
        plana->GSizeY = detall->GSizeY;
        plana->GVisible = detall->GVisible;
        plana->GEnabled = detall->GEnabled;
    } else {
        plana->GSizeX = plana->GSizeY = 283;
        plana->GVisible = plana->GEnabled = true;
    }
    return plana;
}

// Replaces the bar at a position and, when a page is given, also puts that page in the table. A
// null page makes a bar alone, as for the closing bar at index fCount, and leaves the page table
// untouched.
void TInforme::CreaTitolPlana(int parIndex, TPlanaDisseny* parPlana)
{
    if (parIndex < 0 || parIndex > MaxPlanes)
        throw ERangeCheck();
    // Title bars belong to the designer, not to the definition: they are not owned components.
    delete fTitols[parIndex];
    auto* titol = new TTitol(nullptr);
    titol->Plana = parPlana;
    fTitols[parIndex] = titol;
    if (parPlana) {
        if (parIndex >= MaxPlanes)
            throw ERangeCheck();
        fPlanes[parIndex] = parPlana;
        // The Tag repeats the position because the stream carries it, and VinculaComponents
        // rebuilds the table from it.
        parPlana->Tag = parIndex;
    }
    // Has to come after the page is in the table, because a page without a role gives the bar its
    // own Caption.
    titol->Caption = PosaTitolPlana(parIndex);
}

QString TInforme::PosaTitolPlana(int parIndex)
{
    int text = 0;
    // Each optional role is tested with its flag first, since the index of a role the report does
    // not have may still equal a real position. The first match wins. Detall has no flag because
    // the detail is not optional.
    if (fCapiPeuInforme && parIndex == CapInforme)
        text = 40010;
    else if (fCapiPeuInforme && parIndex == PeuInforme)
        text = 40011;
    else if (fCapiPeuPlana && parIndex == CapPlana)
        text = 40012;
    else if (fCapiPeuPlana && parIndex == PeuPlana)
        text = 40013;
    else if (parIndex == Detall)
        text = 40014;
    else if (fTeCapPlanaGeneral && parIndex == CapPlanaGeneral)
        text = 40015;
    else if (fTeCapInformeGeneral && parIndex == CapInformeGeneral)
        text = 40016;
    // A page without a role, such as a group's header or footer, shows its own Caption; the
    // closing bar gets an empty text.
    QString caption;
    if (text)
        caption = TextInforme(FitxerIdioma(), text);
    else if (parIndex < MaxPlanes && fPlanes[parIndex])
        caption = fPlanes[parIndex]->Caption;
    if (parIndex <= MaxPlanes && fTitols[parIndex])
        fTitols[parIndex]->Caption = caption;
    return caption;
}

void TInforme::SetEstatDisseny(TEstatPaleta* parEstat)
{
    // Kept as well as passed on, because AfegeixPlana and VinculaComponents hand it to pages that
    // appear later.
    fEstatDisseny = parEstat;
    for (int i = 0; i < fCount; ++i)
        if (fPlanes[i])
            fPlanes[i]->SetPaleta(parEstat);
}

void TInforme::AlcadaDisseny() { SetBoundsPlataforma(Left(), Top(), Width(), kAlcadaDisseny); }

void TInforme::AjustaAlcada()
{
    // The closing bar lies below the last page, so its bottom is the end of the layout; 2000
    // pixels of room are added under it. Call it after the bars have been placed.
    const TTitol* tancament = fCount <= MaxPlanes ? fTitols[fCount] : nullptr;
    if (tancament)
        SetBoundsPlataforma(Left(), Top(), Width(), tancament->Top() + tancament->Height() + 2000);
}

QPoint TInforme::DonaMidaDisseny() const { return QPoint(m61::AmpladaMaximaPixels(), kAlcadaDisseny); }

qint32 TInforme::AlcadaPixelsPlana(const TPlanaDisseny& parPlana) const
{
    return qMax(0, m61::TwipsAPixels(QPoint(0, parPlana.THeight())).y());
}

void TInforme::RecolocaPlanes()
{
    // Without a parent for the bars there is no designer to lay out, so the methods that change
    // pages can be used on a report that is not shown.
    if (!PareTitols)
        return;
    if (EsDissenyUsuari())
        RecolocaPlanesFull();
    else
        RecolocaPlanesClassic();
}

// Bar 0 at the top with its page below it; each following bar at the bottom of the page above
// (under the bar above when that page is hidden) and its page below it; the closing bar last.
void TInforme::RecolocaPlanesClassic()
{
    // The ruler marks belong to the sheet layout; the classic one leaves none behind.
    MarquesReglaVertical.clear();
    qint32 y = 0;
    // Runs up to fCount inclusive, so the closing bar is placed under the last page.
    for (int i = 0; i <= fCount && i <= MaxPlanes; ++i) {
        if (TTitol* t = fTitols[i]) {
            t->SetBoundsPlataforma(0, y, Width(), kAlcadaTitol);
            t->Visible = true;
            t->Cursor = i == 0 ? crDefault : crVSplit;
            // A bar sizes the page above it. Bar 0 has none, and a bar under a hidden page has
            // nothing to size, so both get -1 and cannot be dragged.
            t->PlanaArrossegada = i > 0 && fPlanes[i - 1] && fPlanes[i - 1]->Visible ? i - 1 : -1;
            t->DesDeBaix = false;
            y += kAlcadaTitol;
        }
        if (i < fCount && fPlanes[i] && fPlanes[i]->Visible) {
            TPlanaDisseny& plana = *fPlanes[i];
            plana.SetBoundsPlataforma(plana.Left(), y, plana.Width(), plana.Height());
            y += plana.Height();
        }
    }
}

namespace {

constexpr int kAmpleTitolRegles = 18;
// The grip of a bar in the ruler strip: two pixels above the boundary, two below.
constexpr int kMeitatTitolRegles = 2;

}  // namespace

// The sheet: the pages up to the one after the detail from the top of the design zone, the
// footers from its bottom (the page footer lowest when the report has both footers); the bars
// in the ruler strip at each page's top; one ruler mark a page, coloured by its role.
void TInforme::RecolocaPlanesFull()
{
    MarquesReglaVertical.clear();
    TPlanaDisseny* detall = Detall >= 0 && Detall < fCount ? fPlanes[Detall] : nullptr;
    const bool dosGenerals = fTeCapInformeGeneral && fTeCapPlanaGeneral;
    // The general report header has no width or grid of its own here: it copies those of the
    // detail page.
    if (fTeCapInformeGeneral && detall && CapInformeGeneral >= 0 && CapInformeGeneral < fCount) {
        TPlanaDisseny& general = *fPlanes[CapInformeGeneral];
        general.SetTWidth(detall->TWidth());
        general.GSizeX = detall->GSizeX;
        general.GSizeY = detall->GSizeY;
        general.GVisible = detall->GVisible;
        general.GEnabled = detall->GEnabled;
    }
    // When the report has both general headers, the page one is hidden and the rest are shown.
    // This has to come first, because the passes below skip pages by their Visible flag.
    for (int i = 0; i < fCount; ++i)
        if (fPlanes[i])
            fPlanes[i]->Visible = !(dosGenerals && i == CapPlanaGeneral);
    // All bars start hidden and without height, and only those placed below come back. The closing
    // bar is not placed in this layout and stays hidden.
    for (int i = 0; i <= fCount && i <= MaxPlanes; ++i)
        if (TTitol* t = fTitols[i]) {
            t->Visible = false;
            t->PlanaArrossegada = -1;
            t->DesDeBaix = false;
            t->Cursor = crDefault;
            t->SetBoundsPlataforma(0, 0, kAmpleTitolRegles, 0);
        }

    const auto colorRol = [&](int parIndex) -> qint32 {
        if ((fTeCapInformeGeneral && parIndex == CapInformeGeneral) || (fCapiPeuInforme && parIndex == CapInforme))
            return 0x9595FF;
        if (fTeCapPlanaGeneral && parIndex == CapPlanaGeneral)
            return 0x0000FF;
        if (fCapiPeuPlana && parIndex == CapPlana)
            return 0xFAC4AF;
        if (fCapiPeuPlana && parIndex == PeuPlana)
            return 0xBBFFA4;
        return clBtnShadow;
    };
    // Pages are positioned inside the design zone and bars inside the ruler strip; this is the
    // distance between the two origins. It is added for bars and marks but not for pages.
    const qint32 desplacament = DesplacamentZonaDisseny;
    const auto colocaTitol = [&](int parIndex, qint32 parVora, int parArrossegada, bool parDesDeBaix, bool parZero) {
        TTitol* t = parIndex <= MaxPlanes ? fTitols[parIndex] : nullptr;
        if (!t)
            return;
        t->Visible = true;
        // The bar straddles the edge. With an edge at 100 and an offset of 20 it starts at 118 and
        // is 2 x 2 + 1 = 5 pixels high, so its middle pixel is 120.
        t->SetBoundsPlataforma(0, desplacament + parVora - kMeitatTitolRegles, kAmpleTitolRegles,
                               parZero ? 0 : 2 * kMeitatTitolRegles + 1);
        t->PlanaArrossegada = parZero ? -1 : parArrossegada;
        t->DesDeBaix = parDesDeBaix;
        t->Cursor = t->PlanaArrossegada >= 0 ? crVSplit : crDefault;
    };
    const auto colocaPlana = [&](int parIndex, qint32 parTop) {
        TPlanaDisseny& plana = *fPlanes[parIndex];
        // The pixel height is worked out again from the twips, which is how a height set by
        // AmollaTitol reaches the screen.
        const qint32 alcada = AlcadaPixelsPlana(plana);
        plana.SetBoundsPlataforma(plana.Left(), parTop, plana.Width(), alcada);
        MarquesReglaVertical.append({parIndex, desplacament + parTop, alcada, colorRol(parIndex)});
    };

    // The pages before the one after the detail from the top; that one and the rest, the
    // footers, from the bottom.
    const int postDetall = qMin(int(DonaPlanaPostDetall()), fCount);
    qint32 y = 0;
    bool primerDespresGeneral = false;
    for (int i = 0; i < postDetall; ++i) {
        TPlanaDisseny* plana = fPlanes[i];
        if (!plana)
            continue;
        if (!plana->Visible) {
            // The bar after a hidden general page header goes with it; the next one at the top
            // has no height.
            primerDespresGeneral = y == 0;
            continue;
        }
        // The bar at a page's top sizes the page above it; there is none above the first.
        int anterior = -1;
        for (int k = i - 1; k >= 0; --k)
            if (fPlanes[k] && fPlanes[k]->Visible) {
                anterior = k;
                break;
            }
        colocaTitol(i, y, anterior, false, primerDespresGeneral && y == 0);
        primerDespresGeneral = false;
        colocaPlana(i, y);
        // Reads the height that colocaPlana has just set, so it must follow that call.
        y += plana->Height();
    }
    QList<int> peus;
    for (int i = postDetall; i < fCount; ++i)
        if (fPlanes[i] && fPlanes[i]->Visible)
            peus.append(i);
    // The list is placed from its end upwards, so the last entry is the lowest on the sheet. With
    // a group footer, page footer and report footer, the swap gives group, report, page, and the
    // page footer ends at the bottom.
    if (fCapiPeuPlana && fCapiPeuInforme) {
        const qsizetype a = peus.indexOf(PeuPlana), b = peus.indexOf(PeuInforme);
        if (a >= 0 && b >= 0)
            peus.swapItemsAt(a, b);
    }
    // Starts at the bottom of the zone, or at the end of the upper pages when they reach further
    // down.
    qint32 baix = qMax(AlcadaZonaDisseny, y);
    for (qsizetype k = peus.size() - 1; k >= 0; --k) {
        const int i = peus[k];
        // The height comes off first, because the footer's top is needed. In a zone of 800 pixels,
        // a page footer of 40 starts at 760 and a report footer of 60 above it at 700.
        baix -= AlcadaPixelsPlana(*fPlanes[i]);
        colocaPlana(i, baix);
        // The bottom of a footer stays fixed, so the bar at its top sizes the footer itself,
        // measured from below.
        colocaTitol(i, baix, i, true, false);
    }
    // The footers were added from the bottom up; sorting puts the marks in the order in which they
    // appear on the ruler.
    std::sort(MarquesReglaVertical.begin(), MarquesReglaVertical.end(),
              [](const TMarcaPlanaRegla& a, const TMarcaPlanaRegla& b) { return a.Top < b.Top; });
}

bool TInforme::TitolArrossegable(int parIndex) const
{
    // Covers every condition under which the dragged page can be used without a further test;
    // LimitaArrossegamentTitol and AmollaTitol rely on it before they dereference anything. Bars
    // without height are excluded too.
    const TTitol* t = parIndex >= 0 && parIndex <= MaxPlanes ? fTitols[parIndex] : nullptr;
    return t && t->Visible && t->PlanaArrossegada >= 0 && t->PlanaArrossegada < fCount &&
           fPlanes[t->PlanaArrossegada] && t->Height() > 0;
}

qint32 TInforme::LimitaArrossegamentTitol(int parIndex, qint32 parTop) const
{
    // A bar that cannot be dragged has no limits to apply, so the position comes back unchanged.
    if (!TitolArrossegable(parIndex))
        return parTop;
    const TTitol& t = *fTitols[parIndex];
    const TPlanaDisseny& plana = *fPlanes[t.PlanaArrossegada];
    if (!EsDissenyUsuari()) {
        // Not above the top of the page above; that page no higher than the widest report.
        return qBound(plana.Top(), parTop, plana.Top() + m61::AmpladaMaximaPixels());
    }
    // Whole millimetres, between the neighbouring pages: the free part of the design zone.
    const qint32 desplacament = DesplacamentZonaDisseny;
    qint32 finalDalt = 0;
    qint32 iniciBaix = qMax(AlcadaZonaDisseny, 0);
    for (int i = 0; i < fCount; ++i) {
        const TPlanaDisseny* p = fPlanes[i];
        if (!p || !p->Visible)
            continue;
        // The same split as in the layout: pages up to the detail hang from the top, the rest
        // stand on the bottom. What lies between the two blocks is the room a page may still grow
        // into.
        if (i < DonaPlanaPostDetall())
            finalDalt = qMax(finalDalt, p->Top() + p->Height());
        else
            iniciBaix = qMin(iniciBaix, p->Top());
    }
    const qint32 lliure = qMax(0, iniciBaix - finalDalt);
    const qint32 vora = parTop - desplacament;
    // The distance from the fixed edge of the page to the bar is the new height: from the bottom
    // edge for footers, from the top edge for the others.
    qint32 alcada = t.DesDeBaix ? plana.Top() + plana.Height() - vora : vora - plana.Top();
    // Four pixels make a millimetre, and the height goes to the nearest one: 63 becomes 65 / 4 x 4
    // = 64. The limits come after the rounding, so the result never falls below 0 or exceeds the
    // present height plus the free room.
    alcada = qBound(0, (alcada + 2) / 4 * 4, plana.Height() + lliure);
    return desplacament + (t.DesDeBaix ? plana.Top() + plana.Height() - alcada : plana.Top() + alcada);
}

// Ends a drag: turns the bar's final position into a page height in twips and lays the pages out
// again. In the sheet layout, headers and footers that have been dragged down to nothing are also
// removed from the report.
void TInforme::AmollaTitol(int parIndex, qint32 parTop)
{
    if (!TitolArrossegable(parIndex))
        return;
    const TTitol& t = *fTitols[parIndex];
    const int index = t.PlanaArrossegada;
    TPlanaDisseny& plana = *fPlanes[index];
    // The position is limited again here, so the caller can pass the one where the bar was
    // dropped.
    const qint32 vora = LimitaArrossegamentTitol(parIndex, parTop);
    if (!EsDissenyUsuari()) {
        const qint32 alcada = vora - plana.Top();
        plana.SetTBounds(plana.TLeft(), plana.TTop(), plana.TWidth(), m61::PixelsATwips(QPoint(0, alcada)).y());
        RecolocaPlanesClassic();
        AjustaAlcada();
        return;
    }
    const qint32 relativa = vora - DesplacamentZonaDisseny;
    // The same measure as in LimitaArrossegamentTitol, with the offset already taken off.
    const qint32 alcada = t.DesDeBaix ? plana.Top() + plana.Height() - relativa : relativa - plana.Top();
    // Pixels to whole millimetres and then to twips, 1440 / 25.4 each, in integers with 127 added
    // to round. A height of 40 pixels is 10 mm, and 144127 / 254 gives 567, stored as -567.
    plana.SetTHeight(-(((alcada + 2) / 4) * 14400 + 127) / 254);
    // Header and footer of a pair come and go together, so the pair is dropped only when both have
    // no height; one empty page alone stays in the report.
    const auto buida = [&](int parA, int parB) {
        return parA >= 0 && parA < fCount && parB >= 0 && parB < fCount && fPlanes[parA] && fPlanes[parB] &&
               fPlanes[parA]->THeight() == 0 && fPlanes[parB]->THeight() == 0;
    };
    // The setters called from here on delete pages and create new bars, so t and plana must not be
    // used after this point. Dropping the general report header takes the general page header with
    // it.
    if (fTeCapInformeGeneral && index == CapInformeGeneral && alcada == 0) {
        SetTeCapInformeGeneral(false);
        SetTeCapPlanaGeneral(false);
    }
    if (fCapiPeuInforme && buida(CapInforme, PeuInforme))
        SetCapiPeuInforme(false);
    // Reads CapPlana and PeuPlana after the earlier setters may have shifted them, so the current
    // members are used and not copies.
    if (fCapiPeuPlana && buida(CapPlana, PeuPlana))
        SetCapiPeuPlana(false);
    RecolocaPlanes();
}

// Starts an empty design with a single detail page and its closing bar. The old pages and bars are
// destroyed; other components, such as aliases, stay.
void TInforme::InicialitzaDisseny()
{
    AlcadaDisseny();
    // Set directly and not through the setters, which would delete pages and shift indexes just
    // before everything is rebuilt.
    fCapiPeuPlana = false;
    fCapiPeuInforme = false;
    // 700 pixels unless the report has a paper width, in which case it is the paper's width less
    // 1440 twips, one inch.
    qint32 ample = 700;
    if (AnchoPapel > 0)
        ample = m61::TwipsAPixels(QPoint(DonaAmplePaperTwips() - 1440, 0)).x();
    ample -= 1;
    for (TComponentInforme* c : Components())
        if (dynamic_cast<TPlanaDisseny*>(c))
            delete c;
    // The bars are cleared along with the pages because they point to them, and CreaTitolPlana
    // deletes whatever a place still holds.
    for (TTitol*& t : fTitols) {
        delete t;
        t = nullptr;
    }
    fPlanes.fill(nullptr);
    fCount = 1;
    // -1 matches no position, so these roles are absent until their setters give them one.
    CapInforme = CapPlana = PeuPlana = PeuInforme = -1;
    Detall = 0;
    NumeroGrups = 0;
    TPlanaDisseny* plana = AfegeixPlana();
    plana->SetBounds(0, 0, ample, 50);
    CreaTitolPlana(0, plana);
    if (EsDissenyUsuari()) {
        plana->AlcadaPixelsRecordada = plana->Height();
        plana->THeightRecordada = plana->THeight();
    }
    // With fCount at 1, the closing bar goes to index 1.
    CreaTitolPlana(1, nullptr);
    RecolocaPlanes();
}

namespace {

// Rebuilds the table from an ordered list: Tags follow the positions.
void ReassignaPlanes(std::array<TPlanaDisseny*, TInforme::MaxPlanes>& parPlanes, const QList<TPlanaDisseny*>& parOrdre)
{
    // Emptied first, so that places beyond the new list do not keep pointers to pages that have
    // gone.
    parPlanes.fill(nullptr);
    for (int i = 0; i < parOrdre.size(); ++i) {
        parPlanes[i] = parOrdre[i];
        if (parOrdre[i])
            parOrdre[i]->Tag = i;
    }
}

QList<TPlanaDisseny*> LlistaPlanes(const std::array<TPlanaDisseny*, TInforme::MaxPlanes>& parPlanes, int parCount)
{
    // Copies the pages in use into a list that can be edited; the table itself changes only when
    // ReassignaPlanes writes the list back.
    return QList<TPlanaDisseny*>(parPlanes.begin(), parPlanes.begin() + parCount);
}

}  // namespace

// Adds or removes the report header and footer as a pair. Every index that lies behind a changed
// position has to be shifted before the table is rebuilt, because the bar captions are chosen by
// those indexes.
void TInforme::SetCapiPeuInforme(bool parValor)
{
    if (parValor == fCapiPeuInforme)
        return;
    // The designer lets go of its selection before pages come and go.
    if (fCount > 0 && !Carregant())
        fLlistaSeleccioPropia->Buida();
    // With no pages yet, or during a load, the flag only describes what the stream will bring.
    if (fCount == 0 || Carregant()) {
        fCapiPeuInforme = parValor;
        return;
    }
    QList<TPlanaDisseny*> planes = LlistaPlanes(fPlanes, fCount);
    if (parValor) {
        // Without room for two more pages nothing changes, the flag included, so a caller that
        // needs to know should read the flag afterwards.
        if (fCount + 2 > MaxPlanes - 1)
            return;
        // The report header goes first, or second after the general report header.
        const int i = fTeCapInformeGeneral ? 1 : 0;
        planes.insert(i, AfegeixPlana());
        planes.append(AfegeixPlana());
        // One page was inserted ahead of the detail. With page header, detail and page footer at
        // 0, 1 and 2, the result is report header 0, page header 1, detail 2, page footer 3 and
        // report footer 4.
        ++Detall;
        ++CapPlanaGeneral;
        if (fCapiPeuPlana) {
            ++CapPlana;
            ++PeuPlana;
        }
        fCount += 2;
        PeuInforme = fCount - 1;
        CapInforme = i;
    } else {
        // Both pointers are taken, and removed from the list, before the pages are deleted and the
        // indexes move.
        TPlanaDisseny* cap = fPlanes[CapInforme];
        TPlanaDisseny* peu = fPlanes[PeuInforme];
        planes.removeOne(cap);
        planes.removeOne(peu);
        delete cap;
        delete peu;
        // Only the header stood ahead of these pages, so they move up by one; the footer was the
        // last page and shifts nothing.
        --Detall;
        --CapPlana;
        --PeuPlana;
        --CapPlanaGeneral;
        fCount -= 2;
        // Far enough below zero that shifts made by other changes do not turn it into a real
        // position.
        CapInforme = PeuInforme = -1000;
    }
    fCapiPeuInforme = parValor;
    ReassignaPlanes(fPlanes, planes);
    for (int i = 0; i <= fCount; ++i)
        CreaTitolPlana(i, i < fCount ? fPlanes[i] : nullptr);
    RecolocaPlanes();
}

// The same procedure as SetCapiPeuInforme, for the page header and footer. These two lie inside
// the report's pair, which makes their positions and the shifts different.
void TInforme::SetCapiPeuPlana(bool parValor)
{
    if (parValor == fCapiPeuPlana)
        return;
    // The designer lets go of its selection before pages come and go.
    if (fCount > 0 && !Carregant())
        fLlistaSeleccioPropia->Buida();
    if (fCount == 0 || Carregant()) {
        fCapiPeuPlana = parValor;
        return;
    }
    QList<TPlanaDisseny*> planes = LlistaPlanes(fPlanes, fCount);
    if (parValor) {
        if (fCount + 2 > MaxPlanes - 1)
            return;
        // The header goes after all the headers that print outside it: general report header,
        // report header and general page header, as far as the report has them.
        const int cap = (fTeCapInformeGeneral ? 1 : 0) + (fCapiPeuInforme ? 1 : 0) + (fTeCapPlanaGeneral ? 1 : 0);
        planes.insert(cap, AfegeixPlana());
        // The list already contains the new header here. With report header, detail and report
        // footer, the header goes in at 1, the size becomes 4 and the footer goes in at 3, ahead
        // of the report footer.
        const int peu = fCapiPeuInforme ? planes.size() - 1 : planes.size();
        planes.insert(peu, AfegeixPlana());
        ++Detall;
        // Both new pages stand before the report footer, so it moves by two, from 2 to 4 in that
        // case, while the detail moves by one.
        if (fCapiPeuInforme)
            PeuInforme += 2;
        CapPlana = cap;
        PeuPlana = peu;
        fCount += 2;
    } else {
        TPlanaDisseny* cap = fPlanes[CapPlana];
        TPlanaDisseny* peu = fPlanes[PeuPlana];
        planes.removeOne(cap);
        planes.removeOne(peu);
        delete cap;
        delete peu;
        --Detall;
        // Mirrors the insertion: the report footer loses two pages ahead of it, the detail only
        // one.
        if (fCapiPeuInforme)
            PeuInforme -= 2;
        fCount -= 2;
        CapPlana = PeuPlana = -1000;
    }
    fCapiPeuPlana = parValor;
    ReassignaPlanes(fPlanes, planes);
    for (int i = 0; i <= fCount; ++i)
        CreaTitolPlana(i, i < fCount ? fPlanes[i] : nullptr);
    RecolocaPlanes();
}

void TInforme::GuardaAlcadaPlanaPostDetall()
{
    // Remembers the index and height of the page after the detail for
    // RestauraAlcadaPlanaPostDetall, or -1 when there is no such page. An index is kept, not a
    // pointer, so pages must not be added or removed between the two calls.
    const int i = DonaPlanaPostDetall();
    fPlanaPostDetallDesada = i >= 0 && i < fCount && fPlanes[i] ? i : -1;
    if (fPlanaPostDetallDesada >= 0)
        fAlcadaPostDetallDesada = fPlanes[i]->THeight();
}

void TInforme::RestauraAlcadaPlanaPostDetall()
{
    const int i = fPlanaPostDetallDesada;
    // The saved index is used up here, so a second call without a new save does nothing.
    fPlanaPostDetallDesada = -1;
    if (i < 0 || i >= fCount || !fPlanes[i] || fPlanes[i]->THeight() == fAlcadaPostDetallDesada)
        return;
    TPlanaDisseny* plana = fPlanes[i];
    plana->SetTBounds(plana->TLeft(), plana->TTop(), plana->TWidth(), fAlcadaPostDetallDesada);
}

QStringList TInforme::LlistaGrups() const
{
    QStringList r;
    // Groups are numbered outwards from the detail: group g has its header at Detall - g and its
    // footer at Detall + g, both with the same Caption. The names therefore come innermost first.
    for (int g = 1; g <= NumeroGrups; ++g)
        if (TPlanaDisseny* p = fPlanes.at(Detall + g))
            r.append(p->Caption);
    return r;
}

void TInforme::AfegeixGrup()
{
    // Tested before anything is created, so a refused group leaves the report as it was.
    if (NumeroGrups >= MaxGrups)
        throw EM72Error(TextInforme(FitxerIdioma(), 40442));
    QString prefix = TextInforme(FitxerIdioma(), 40148).trimmed();
    if (prefix.isEmpty())
        prefix = QStringLiteral("Gr");
    QSet<QString> usats;
    for (int g = 1; g <= NumeroGrups; ++g)
        if (TPlanaDisseny* p = fPlanes.at(Detall - g))
            usats.insert(p->Caption);
    // Takes the lowest free number: with Gr1 and Gr3 in use, the new group is Gr2.
    int n = 1;
    while (usats.contains(prefix + QString::number(n)))
        ++n;
    const QString nom = prefix + QString::number(n);

    QList<TPlanaDisseny*> planes = LlistaPlanes(fPlanes, fCount);
    TPlanaDisseny* detall = fPlanes[Detall];
    // Called once for the header and once for the footer. Both get the same Caption, which is what
    // ties a group's two pages and its formulas together.
    auto nova = [&] {
        TPlanaDisseny* p = AfegeixPlana();
        p->Caption = nom;
        p->SetTBounds(0, 0, detall ? detall->TWidth() : 0, m61::PixelsATwips(QPoint(0, 50)).y());
        return p;
    };
    // The footer goes in first, while Detall + 1 is still the place after the detail; inserting
    // the header then pushes detail and footer down together. The new group lies next to the
    // detail and so becomes group 1.
    planes.insert(Detall + 1, nova());
    planes.insert(Detall, nova());
    ++NumeroGrups;
    fCount += 2;
    ++Detall;
    // Detall has already grown, so Detall - 1 is its old position. With the detail at 2 and the
    // page footer at 3, the detail ends at 3, the group footer at 4 and the page footer at 5.
    if (PeuInforme > Detall - 1 && PeuInforme >= 0)
        PeuInforme += 2;
    if (PeuPlana > Detall - 1 && PeuPlana >= 0)
        PeuPlana += 2;
    ReassignaPlanes(fPlanes, planes);
    for (int i = 0; i <= fCount; ++i)
        CreaTitolPlana(i, i < fCount ? fPlanes[i] : nullptr);
    RecolocaPlanes();
}

void TInforme::EsborraGrup(int parGrup)
{
    if (NumeroGrups == 0)
        return;
    // -1 stands for a group not specified, which is accepted only when there is just one to
    // choose.
    if (parGrup == -1 && NumeroGrups == 1)
        parGrup = 1;
    if (parGrup < 1 || parGrup > NumeroGrups)
        return;
    // The name is copied before the pages are deleted, because the formulas further down are
    // matched by it.
    const QString nom = fPlanes[Detall - parGrup] ? fPlanes[Detall - parGrup]->Caption : QString();
    // Keeps group numbers stored elsewhere in step: after group 2 is removed, 2 becomes 0, 3
    // becomes 2 and 1 stays.
    auto baixa = [parGrup](qint32& parSubst) {
        if (parSubst == parGrup)
            parSubst = 0;
        else if (parSubst > parGrup)
            --parSubst;
    };
    baixa(SustituirPerCap);
    baixa(SustituirPerPeu);
    QList<TPlanaDisseny*> planes = LlistaPlanes(fPlanes, fCount);
    TPlanaDisseny* cap = fPlanes[Detall - parGrup];
    TPlanaDisseny* peu = fPlanes[Detall + parGrup];
    planes.removeOne(cap);
    planes.removeOne(peu);
    delete cap;
    delete peu;
    // The footers are compared with the detail's old position. With the detail at 3 and the page
    // footer at 5, removing a group leaves them at 2 and 3.
    const int detallAbans = Detall;
    --Detall;
    if (PeuPlana > detallAbans)
        PeuPlana -= 2;
    if (PeuInforme > detallAbans)
        PeuInforme -= 2;
    --NumeroGrups;
    fCount -= 2;
    ReassignaPlanes(fPlanes, planes);
    // Formulas that summed over the removed group sum no more.
    for (TPlanaDisseny* p : std::as_const(planes))
        for (TComponentInforme* c : p->Controls()) {
            // Works through the property tables, so any component with both properties is covered
            // whatever its class; the others are skipped.
            const TDefPropietat* acum = c->Classe().Busca("TipusAcum");
            const TDefPropietat* grup = c->Classe().Busca("Grupo");
            if (!acum || !grup)
                continue;
            const auto tipus = acum->Desa(*c);
            const auto nomGrup = grup->Desa(*c);
            // Only a component that accumulates over a group and names exactly this one is
            // changed. Its type is reset and the group name cleared, so that nothing refers to the
            // deleted pages.
            if (tipus && tipus->Bytes == "AcumGrup" && nomGrup && nomGrup->Cadena() == nom) {
                acum->Carrega(*c, TValorStream::DeIdentificador("Acumno"));
                grup->Carrega(*c, TValorStream::DeCadena(QString()));
            }
        }
    for (int i = 0; i <= fCount; ++i)
        CreaTitolPlana(i, i < fCount ? fPlanes[i] : nullptr);
    RecolocaPlanes();
}

void TInforme::PosaPlanes(const QList<TPlanaDisseny*>& parPlanes)
{
    // The count has to be right before the loop, which makes one bar more than there are pages.
    // The caller must already have shifted the role indexes, since the captions depend on them.
    fCount = int(parPlanes.size());
    ReassignaPlanes(fPlanes, parPlanes);
    for (int i = 0; i <= fCount; ++i)
        CreaTitolPlana(i, i < fCount ? fPlanes[i] : nullptr);
    RecolocaPlanes();
}

TPlanaDisseny* TInforme::NovaPlanaGeneral(const QString& parAliasExterna)
{
    TPlanaDisseny* plana = AfegeixPlana();
    // Marked as external and tied to its source by the alias. The page is only created here; the
    // caller inserts it.
    plana->SetExterna(true);
    plana->AliasExterna = parAliasExterna;
    plana->Visible = CapcaleresGeneralsVisibles;
    return plana;
}

// The evaluator that would tell "ini.i_cinforme" from the framework's "INW." fields belongs
// to the run; without it the page is bound to the framework's field.
void TInforme::SetTeCapInformeGeneral(bool parValor)
{
    // As in the other setters, nothing but the flag changes while there are no pages or a load is
    // under way.
    if (Carregant() || fCount == 0) {
        fTeCapInformeGeneral = parValor;
        return;
    }
    if (parValor == fTeCapInformeGeneral)
        return;
    // No page stays marked as active, because the positions are about to change.
    MarcaPlanaActiva(-1);
    QList<TPlanaDisseny*> planes = LlistaPlanes(fPlanes, fCount);
    if (parValor) {
        if (fCount >= MaxPlanes)
            return;
        // The new page goes to position 0, so every role the report has moves down by one.
        ++Detall;
        if (fTeCapPlanaGeneral)
            ++CapPlanaGeneral;
        if (fCapiPeuPlana) {
            ++CapPlana;
            ++PeuPlana;
        }
        if (fCapiPeuInforme) {
            ++CapInforme;
            ++PeuInforme;
        }
        CapInformeGeneral = 0;
        planes.insert(0, NovaPlanaGeneral(QStringLiteral("INW.I_CINFORME")));
    } else {
        TPlanaDisseny* plana = planes.takeAt(CapInformeGeneral);
        delete plana;
        --Detall;
        --CapPlanaGeneral;
        --CapPlana;
        --PeuPlana;
        --CapInforme;
        --PeuInforme;
        // Above any page position, so the tests against fCount leave the absent header out.
        CapInformeGeneral = 2147483647;
    }
    fTeCapInformeGeneral = parValor;
    PosaPlanes(planes);
}

void TInforme::SetTeCapPlanaGeneral(bool parValor)
{
    if (Carregant() || fCount == 0) {
        fTeCapPlanaGeneral = parValor;
        return;
    }
    if (parValor == fTeCapPlanaGeneral)
        return;
    MarcaPlanaActiva(-1);
    QList<TPlanaDisseny*> planes = LlistaPlanes(fPlanes, fCount);
    if (parValor) {
        if (fCount >= MaxPlanes)
            return;
        // Goes after the general report header and the report header. With both of them the index
        // is 2, and with neither it is 0.
        const int index = (fTeCapInformeGeneral ? 1 : 0) + (fCapiPeuInforme ? 1 : 0);
        ++Detall;
        if (fCapiPeuPlana) {
            ++CapPlana;
            ++PeuPlana;
        }
        // Only the report footer moves; the report header stands before the inserted page and
        // keeps its place.
        if (fCapiPeuInforme)
            ++PeuInforme;
        CapPlanaGeneral = index;
        TPlanaDisseny* plana = NovaPlanaGeneral(QStringLiteral("INW.I_CPAGINA"));
        // The condition keeps this header off page 1.
        plana->Condicion = QStringList{QStringLiteral("NUMPAGINA>1")};
        planes.insert(index, plana);
    } else {
        TPlanaDisseny* plana = planes.takeAt(CapPlanaGeneral);
        delete plana;
        --Detall;
        --CapPlana;
        --PeuPlana;
        --PeuInforme;
        CapPlanaGeneral = 2147483647;
    }
    fTeCapPlanaGeneral = parValor;
    PosaPlanes(planes);
}

void TInforme::ActivaCapPlanaGeneral()
{
    // Sets the role directly on position 0, without creating a page or shifting the other indexes
    // as SetTeCapPlanaGeneral does.
    fTeCapPlanaGeneral = true;
    CapPlanaGeneral = 0;
    CapcaleresGeneralsVisibles = true;
}

void TInforme::AjustaFontsPantalla()
{
    const qint32 ppp = PixelsPerPolzada();
    // Nothing to scale at equal resolutions, and a stored resolution of 0 would divide by zero
    // below.
    if (PPISCR == ppp || PPISCR <= 0)
        return;
    // Multiplies before dividing to keep the precision of integers: height -13 designed at 96
    // becomes -13 x 120 / 96 = -16 at 120. PPISCR is not updated, so a second call would scale the
    // fonts again.
    for (TComponentInforme* c : Components())
        if (auto* item = dynamic_cast<TNouWinControl*>(c))
            item->Font.Height = item->Font.Height * ppp / PPISCR;
}

void TInforme::ReixaPerDefecte()
{
    for (int i = 0; i < fCount; ++i)
        if (fPlanes[i])
            fPlanes[i]->ReixaPerDefecte();
}

// The first group footer, or the first footer when there are no groups. The result equals fCount
// when the detail is the last page, so callers compare it with fCount before they use it.
qint32 TInforme::DonaPlanaPostDetall() const { return Detall + 1; }

TItemInforme* TInforme::BuscaControlPerNom(const QString& parText) const
{
    // A question's name is its position counted from 1, so "2" finds the second entry. Any other
    // text, "0" and "02" included, gives null.
    for (qsizetype i = 0; i < PreguntesUsuari.size(); ++i)
        if (QString::number(i + 1) == parText)
            return PreguntesUsuari[i];
    return nullptr;
}

// Gives each pair of formula and occurrence a fixed index, adding it the first time it is asked
// for. Names and answers are lists parallel to OcurrenciesPreguntes and must be read with that
// same index.
int TInforme::NumeroPregunta(TItemInforme* parFormula, qint32 parOcurrencia)
{
    const QPair<TItemInforme*, qint32> clau{parFormula, parOcurrencia};
    const qsizetype i = OcurrenciesPreguntes.indexOf(clau);
    if (i >= 0)
        return int(i);
    OcurrenciesPreguntes.append(clau);
    // The name is the formula's number as BuscaControlPerNom understands it, so several
    // occurrences of one formula share a name.
    NomsPreguntes.append(QString::number(PreguntesUsuari.indexOf(parFormula) + 1));
    // The list is only extended, so answers already present are kept, even those put in before
    // their question was registered.
    while (RespostesPreguntes.size() < OcurrenciesPreguntes.size())
        RespostesPreguntes.append(QString());
    return int(OcurrenciesPreguntes.size() - 1);
}

void TInforme::SetFitxerIdioma(TFitxerDLL* parFitxer)
{
    // The report's evaluator takes the language file as well, so its messages follow the same
    // language as the report.
    fAvaluadorPropi->SetFitxerIdioma(parFitxer);
    TNouCustomControl::SetFitxerIdioma(parFitxer);
}

void TInforme::Loaded() { TNouCustomControl::Loaded(); }

void TInforme::LlegeixDeStream(const QByteArray& parDades, const QString& parFitxer)
{
    // The strict load: it needs at least one page and builds the bars and the layout. A tree that
    // cannot be read throws before anything is linked.
    LlegeixArbre(parDades, parFitxer, false);
    VinculaComponents(false);
}

void TInforme::LlegeixDeStreamTolerant(const QByteArray& parDades, const QString& parFitxer)
{
    // The tolerant load keeps the report hidden, accepts one without pages and makes no bars or
    // layout.
    Visible = false;
    LlegeixArbre(parDades, parFitxer, false);
    VinculaComponents(true);
    // Collected page by page once the table is filled; the order found here is the numbering that
    // BuscaControlPerNom and NumeroPregunta use.
    PreguntesUsuari.clear();
    for (int i = 0; i < fCount; ++i)
        for (TComponentInforme* c : fPlanes[i]->Controls())
            if (TFormula* formula = c->ComFormula();
                formula && formula->TipusPreguntaUsuari == tTipusPreguntaUsuari::ttpu_Registre)
                PreguntesUsuari.append(formula);
}

void TInforme::LlegeixMembrete(const QByteArray& parDades, const QString& parFitxer)
{
    // For a stream whose root is a page and not a report; the tolerant linking then accepts the
    // result without building a designer.
    LlegeixArbre(parDades, parFitxer, true);
    VinculaComponents(true);
}

void TInforme::LlegeixArbre(const QByteArray& parDades, const QString& parFitxer, bool parMembrete)
{
    // Everything from an earlier load goes first. The pages are among the components, so the
    // pointers in fPlanes are stale until the table is emptied below.
    for (TComponentInforme* c : Components())
        delete c;
    for (TTitol*& t : fTitols) {
        delete t;
        t = nullptr;
    }
    fPlanes.fill(nullptr);
    fCount = 0;
    // Kept because RefusaStream names the file in its message, also when VinculaComponents calls
    // it later.
    fFitxerLectura = parFitxer;
    fMidaStream = parDades.size();
    try {
        // Checked before any component is created from the data, as the loading functions below
        // expect a stream that has been verified.
        ComprovaStreamInforme(parDades);
        if (parMembrete) {
            // The page is created by hand as a child of the report, and the stream is then read
            // into it.
            auto* plana = new TPlanaDisseny(this);
            plana->SetPare(this);
            CarregaStreamComprovat(parDades, *plana, *this);
        } else {
            CarregaStreamComprovat(parDades, *this, *this);
        }
    } catch (const EStreamDanyat& e) {
        // Turns the stream's own exception into EInformeIllegible, which adds the file name and
        // still carries offset and fault.
        RefusaStream(e.Offset(), e.Falta());
    }
}

void TInforme::RefusaStream(qint64 parOffset, const QString& parFalta) const
{
    const QStringList dades{fFitxerLectura, QString::number(parOffset), parFalta};
    // Without the language file the message still names the file, the offset and the fault.
    const QString missatge = TextInforme(FitxerIdioma(), 50079).isEmpty()
                                 ? QStringLiteral("%1 (%2: %3)").arg(dades[0], dades[1], dades[2])
                                 : DonaTitolFormat(FitxerIdioma(), 50079, dades);
    // Always throws, and callers count on it: VinculaComponents uses a page's Tag as an index
    // straight after the check that calls this.
    throw EInformeIllegible(missatge, parOffset, parFalta);
}

// Links the freshly loaded components: pages go into the table by their Tag, and aliases into the
// alias list with their tables. parTolerant leaves out what only the designer needs, which is
// external pages, bars, layout and the demand for at least one page.
void TInforme::VinculaComponents(bool parTolerant)
{
    // These still refer to the components of an earlier load, so they are emptied before the loop
    // fills them again.
    LlistaAliasesPropia().Lista.clear();
    NomsAlias.clear();
    TaulaPrincipal = nullptr;
    int maxTag = -1;
    QSet<int> tags;
    for (TComponentInforme* c : Components()) {
        if (TPlanaDisseny* plana = c->ComPlana()) {
            // A Tag outside the table, or one given twice, would overrun it or leave a page out.
            if (plana->Tag < 0 || plana->Tag >= MaxPlanes || tags.contains(plana->Tag))
                RefusaStream(0, QStringLiteral("página %1 con Tag %2").arg(plana->Name).arg(plana->Tag));
            tags.insert(plana->Tag);
            fPlanes[plana->Tag] = plana;
            maxTag = qMax(maxTag, int(plana->Tag));
            plana->SetAvaluador(Avaluador());
            plana->SetFitxerIdioma(FitxerIdioma());
            plana->SetLlistaSeleccio(LlistaSeleccio());
            plana->SetPaleta(fEstatDisseny);
            // Loading the external page may overwrite its Tag, so the position is put back
            // afterwards; the checks below and later saving depend on it.
            if (plana->Externa() && !parTolerant && EsDissenyUsuari()) {
                QString missatge;
                const int tag = plana->Tag;
                plana->ExternaCarregada = CarregaPlanaExterna(*plana, missatge);
                plana->Tag = tag;
            }
        } else if (TAliasDef* alias = c->ComAlias()) {
            // An alias without a table cannot be used in a formula, so it is dropped here and does
            // not reach the lists.
            if (!alias->Taula()) {
                delete alias;
                continue;
            }
            NomsAlias.append({alias->Alias, alias});
            LlistaAliasesPropia().AfegeixAlias(alias->Alias, alias->Taula(), true);
            if (alias->Alias == NomTaulaPrincipal)
                TaulaPrincipal = alias->Taula();
            // Only tables that were open when the report was saved are opened again;
            // GuardaEnStream records this in Activa.
            if (alias->PerAlias && alias->Activa) {
                try {
                    alias->Taula()->Obre();
                } catch (const EM72Error&) {
                    // A table that cannot be opened now is opened by the run, which reports it.
                }
            }
        }
    }
    // The Tags are distinct and not negative by now, so there is a gap exactly when the counts
    // differ: Tags 0, 1 and 3 make 4 against 3. A report without pages gives 0 against 0 and is
    // left to the next test.
    if (maxTag + 1 != tags.size())
        RefusaStream(0, QStringLiteral("faltan páginas entre 0 y %1").arg(maxTag));
    if (maxTag < 0 && !parTolerant)
        throw EM72Error(TextInforme(FitxerIdioma(), 45012));
    fCount = maxTag + 1;
    if (!parTolerant) {
        for (int i = 0; i < fCount; ++i)
            CreaTitolPlana(i, fPlanes[i]);
        // The closing bar comes after all the pages, at index fCount.
        CreaTitolPlana(fCount, nullptr);
        RecolocaPlanes();
    }
    for (int i = 0; i < fCount; ++i)
        fPlanes[i]->OrdenaItemsPerPosicio();
    // Labels show the report's language (their stored one is not read).
    fIdiomaCanviat = false;
    // Without clearing the flag first, Setidioma could return early and the labels just loaded
    // would not get the language.
    Setidioma(fIdioma);
}

// Writes the report with the designer's temporary state taken out: general headers hidden, tables
// reached by alias closed and hints of formulas, pictures and bar codes emptied. Visibility and
// open tables come back afterwards, on success and on failure; the hints stay empty.
QByteArray TInforme::GuardaEnStream()
{
    // The stored font heights belong to this resolution, and AjustaFontsPantalla compares against
    // it after the next load.
    PPISCR = PixelsPerPolzada();
    QList<TPlanaDisseny*> amagades;
    // The index is tested along with the flag, since it may lie outside the table.
    if (fTeCapPlanaGeneral && CapPlanaGeneral >= 0 && CapPlanaGeneral < fCount)
        amagades.append(fPlanes[CapPlanaGeneral]);
    if (fTeCapInformeGeneral && CapInformeGeneral >= 0 && CapInformeGeneral < fCount)
        amagades.append(fPlanes[CapInformeGeneral]);
    QList<bool> visibles;
    // The two lists run in parallel, so restaura can give each page back its own visibility.
    for (TPlanaDisseny* p : std::as_const(amagades)) {
        visibles.append(p->Visible);
        p->Visible = false;
    }
    SetBounds(0, 0, Width(), Height());
    QList<NouTTableInforme*> tancades;
    for (TComponentInforme* c : Components()) {
        const QByteArray& classe = c->Classe().Nom;
        if (classe == "TFormula" || classe == "TNouImage" || classe == "TCodiBarresEAN")
            if (TControlInforme* control = c->ComControl())
                control->Hint.clear();
        if (TAliasDef* alias = c->ComAlias()) {
            // Has to be noted before the table is closed below, or the stream would say that it
            // was not in use.
            alias->Activa = alias->Taula() && alias->Taula()->Oberta();
            auto* taula = dynamic_cast<NouTTableInforme*>(alias->Taula());
            // Only tables that were open are closed and remembered, so restaura does not open one
            // that was closed before.
            if (taula && alias->PerAlias && taula->Oberta()) {
                taula->Tanca();
                tancades.append(taula);
            }
        }
    }
    auto restaura = [&] {
        for (int i = 0; i < amagades.size(); ++i)
            amagades[i]->Visible = visibles[i];
        for (NouTTableInforme* t : std::as_const(tancades))
            t->Obre();
    };
    QByteArray r;
    try {
        r = EscriuInformeAStream(*this, fMidaStream);
    } catch (...) {
        // Restores before passing the exception on, so a failed save leaves the designer with its
        // pages and tables as they were.
        restaura();
        throw;
    }
    restaura();
    // The size of the last stream read or written is handed to the writer at the next save.
    fMidaStream = r.size();
    return r;
}
