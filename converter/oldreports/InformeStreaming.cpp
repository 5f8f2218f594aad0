/*
 * Turns component streams into live report objects and back, and keeps external pages in a file or
 * a compressed memo field. Loading takes two routes, from a parsed tree or straight from the
 * bytes, and both run inside CarregaIFinalitza, which collects the components read and finishes
 * them once reading ends. Saving writes the root, its pages and the remaining components into one
 * byte array as it walks them. The external page functions join the two halves: they pick the
 * source from the page's own properties, inflate or deflate blobs through zlib, and compare a
 * fresh stream with the stored bytes to detect changes.
 */
#include "InformeStreaming.h"

#include "BlobStreams.h"
#include "M61TAULA.h"
#include "Noutable.h"
#include "ResourceLibrary.h"
#include "WinPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zlib.h>

namespace {

// One property of an object read into its component: through the class's property, else as a
// property the component defines; a value it cannot take is a fault of the stream at the object.
void CarregaPropietat(TComponentInforme& parComponent, const TDefPropietat* parDef, qint64 parOffset,
                      QByteArrayView parObjecte, QByteArrayView parNom, const TValorStream& parValor)
{
    // Every failure leaves here as EStreamDanyat with the object's offset and "object.property:
    // message", so a caller can point at the place in the stream.
    try {
        // A null definition means the class's index did not know the name. The component then gets
        // the chance to take it as a property of its own, and only its refusal makes the property
        // unknown.
        if (parDef) {
            parDef->Carrega(parComponent, parValor);
        } else if (!parComponent.LlegeixPropietatDefinida(TPropietatStream{parNom.toByteArray(), parValor})) {
            throw EValorStream(QStringLiteral("propiedad desconocida"));
        }
    } catch (const EValorStream& e) {
        throw EStreamDanyat(parOffset, QStringLiteral("%1.%2: %3")
                                           .arg(QString::fromLatin1(parObjecte), QString::fromLatin1(parNom), e.Missatge()));
    } catch (const EStreamDanyat&) {
        // Already carries an offset and a message, so it passes unchanged instead of being wrapped
        // a second time by the handler below.
        throw;
    } catch (const EM72Error& e) {
        throw EStreamDanyat(parOffset, QStringLiteral("%1.%2: %3")
                                           .arg(QString::fromLatin1(parObjecte), QString::fromLatin1(parNom), e.Missatge()));
    }
}

void CarregaPropietats(const TObjecteStream& parObjecte, TComponentInforme& parComponent)
{
    const TIndexPropietats& index = parComponent.Classe().Index();
    // One cursor serves all the properties of an object and starts again at 0 for the next object,
    // whose class may have another index.
    qsizetype cursor = 0;
    for (const TPropietatStream& p : parObjecte.Propietats)
        CarregaPropietat(parComponent, index.Busca(p.Nom, cursor), parObjecte.Offset, parObjecte.Nom, p.Nom, p.Valor);
}

// A child object's component, owned by parOwner and placed on parPare when both are controls.
std::unique_ptr<TComponentInforme> CreaComponent(const TClasseInforme* parClasse, const QByteArray& parNomClasse,
                                                 qint64 parOffset, QByteArrayView parNom, TComponentInforme& parPare,
                                                 TComponentInforme& parOwner)
{
    // A registered class without a factory is refused just like one missing from the registry,
    // since neither can produce a component.
    if (!parClasse || !parClasse->Crea)
        throw EStreamDanyat(parOffset, QStringLiteral("clase desconocida %1").arg(QString::fromLatin1(parNomClasse)));
    std::unique_ptr<TComponentInforme> component(parClasse->Crea(&parOwner));
    component->Name = QString::fromLatin1(parNom);
    // Raised before the first property is read, so that setters run with the component marked as
    // loading. CarregaIFinalitza lowers it itself for a component whose finishing fails.
    component->PosaCarregant(true);
    if (component->ComControl() && parPare.ComControl())
        component->SetPare(&parPare);
    return component;
}

// Depth first: a child gets its properties, joins parLlegits, and only then are its own children
// read. The list therefore holds parents before their children. parPare changes with each level
// while parOwner stays the same for the whole tree.
void CarregaFills(const TObjecteStream& parObjecte, TComponentInforme& parPare, TComponentInforme& parOwner,
                  QList<TComponentInforme*>& parLlegits, const TRegistreClasses& registre)
{
    for (const TObjecteStream& fill : parObjecte.Fills) {
        std::unique_ptr<TComponentInforme> component =
            CreaComponent(registre.Busca(fill.Classe), fill.Classe, fill.Offset, fill.Nom, parPare, parOwner);
        // Still held by the unique_ptr here: a fault in its properties destroys this component,
        // and it does not reach parLlegits.
        CarregaPropietats(fill, *component);
        // Released before its children are read, so a fault further down leaves this component
        // alive with its owner and listed for finishing.
        TComponentInforme* llegit = component.release();
        parLlegits.append(llegit);
        CarregaFills(fill, *llegit, parOwner, parLlegits, registre);
    }
}

// The objects of a stream already checked, loaded straight from its bytes in the order
// CarregaArbre loads a tree: an object's properties, then its children.
class CarregadorStream {
public:
    // The signature is consumed here, so a new object stands at the root's header. Arrel must be
    // called next, then Fills, because both read on from wherever the reader stands.
    CarregadorStream(const QByteArray& parDades, TComponentInforme& parOwner, QList<TComponentInforme*>& parLlegits,
                     const TRegistreClasses& parRegistre)
        : fLector(parDades, nullptr), fOwner(parOwner), fLlegits(parLlegits), fRegistre(parRegistre)
    {
        fLector.Signatura();
    }

    void Arrel(TComponentInforme& parArrel)
    {
        fLector.Capcalera(fCapcalera);
        parArrel.Name = QString::fromLatin1(fCapcalera.Nom);
        parArrel.PosaCarregant(true);
        Propietats(parArrel);
    }

    void Fills(TComponentInforme& parPare)
    {
        // The header is read into the shared fCapcalera, which the recursive call below overwrites
        // with those of the descendants. Everything needed from it must be used before recursing,
        // as is done here.
        while (fLector.Fill()) {
            fLector.Capcalera(fCapcalera);
            std::unique_ptr<TComponentInforme> component = CreaComponent(
                Classe(fCapcalera.Classe), fCapcalera.Classe, fCapcalera.Offset, fCapcalera.Nom, parPare, fOwner);
            Propietats(*component);
            // As in CarregaFills, ownership passes on once the properties are in and before the
            // children are read.
            TComponentInforme* llegit = component.release();
            fLlegits.append(llegit);
            Fills(*llegit);
        }
    }

private:
    void Propietats(TComponentInforme& parComponent)
    {
        // The offset and name are taken once for the error messages. They stay right because no
        // other header is read until this object's properties end.
        const qint64 offset = fCapcalera.Offset;
        const QByteArrayView nomObjecte = fCapcalera.Nom;
        const TIndexPropietats& index = parComponent.Classe().Index();
        qsizetype cursor = 0;
        QByteArrayView nom;
        // Name and value are reused from one property to the next, so CarregaPropietat has to be
        // done with them before the reader moves on.
        while (fLector.Propietat(nom, fValor))
            CarregaPropietat(parComponent, index.Busca(nom, cursor), offset, nomObjecte, nom, fValor);
    }

    // Objects of one class follow each other: its name is the one shared by the reader.
    const TClasseInforme* Classe(const QByteArray& parNom)
    {
        // Compares addresses, not text, which makes the repeated case free of a registry lookup.
        // Keeping fNomClasse as a shared copy holds that buffer alive, so its address cannot be
        // reused for another name. Equal text in a different buffer just costs one more lookup.
        if (parNom.constData() != fNomClasse.constData()) {
            fClasse = fRegistre.Busca(parNom);
            // An unknown class is remembered too, as a null fClasse, which CreaComponent turns
            // into the error.
            fNomClasse = parNom;
        }
        return fClasse;
    }

    TLectorStream fLector;
    TComponentInforme& fOwner;
    QList<TComponentInforme*>& fLlegits;
    const TRegistreClasses& fRegistre;
    TCapcaleraObjecte fCapcalera;
    TValorStream fValor;
    QByteArray fNomClasse;
    const TClasseInforme* fClasse = nullptr;
};

// What was read before a fault stays, finished as far as it goes; with no fault, references are
// bound, then every component finishes its loading.
template <class Llegeix>
void CarregaIFinalitza(qint64 parOffsetArrel, TComponentInforme& parArrel, TComponentInforme& parOwner,
                       Llegeix parLlegeix)
{
    // The root is in the list from the start, so the reading callbacks append only the components
    // they create.
    QList<TComponentInforme*> llegits{&parArrel};
    try {
        parLlegeix(llegits);
    } catch (...) {
        // Each component is finished on its own, so that one which cannot bind its references or
        // load does not keep the others from it. Such a component is only taken out of the loading
        // state.
        for (TComponentInforme* c : std::as_const(llegits)) {
            try {
                c->ResolReferencies(parOwner);
                c->Loaded();
            } catch (const EM72Error&) {
                c->PosaCarregant(false);
            }
        }
        // Rethrows the fault that stopped the reading; those swallowed in the loop above have
        // already ended.
        throw;
    }
    // A full pass over the references comes before the first Loaded(), so a component finishing
    // its loading finds the references of the others bound too, including those that come later in
    // the stream.
    for (TComponentInforme* c : std::as_const(llegits))
        c->ResolReferencies(parOwner);
    for (TComponentInforme* c : std::as_const(llegits)) {
        try {
            c->Loaded();
        } catch (const EStreamDanyat&) {
            throw;
        } catch (const EM72Error& e) {
            // The offsets of single objects are not kept after reading, so the fault is reported
            // at the root's offset and the component's name tells which one failed.
            throw EStreamDanyat(parOffsetArrel, QStringLiteral("%1: %2").arg(c->Name, e.Missatge()));
        }
    }
}

QString MissatgeAmbText(const TPlanaDisseny& parPlana, int parNumero, const QString& parMissatge)
{
    return TextInforme(parPlana.FitxerIdioma(), parNumero) + parMissatge;
}

// Pages are saved only inside the installation, whatever the definition's paths say.
QString RutaLocalDins(const TPlanaDisseny& parPlana, const QString& parRuta)
{
    // The check is made on the mapped path, the one that will be opened, while the message shows
    // the path as the definition wrote it.
    const QString local = winpaths::toLocal(parRuta);
    if (!winpaths::isInside(winpaths::installRoot(), local))
        throw EM72Error(TextInforme(parPlana.FitxerIdioma(), 45021) + QStringLiteral(" ") + parRuta);
    return local;
}

// The table's folder as the old table component takes it (a Windows path it maps itself).
QString CarpetaTaula(const QString& parBaseDades)
{
    QString carpeta = parBaseDades;
    // For example "C:\DATOS" becomes "C:\DATOS\", while "C:\DATOS\" and "C:/DATOS/" stay as they
    // are. An empty folder stays empty; adding a separator would turn it into a root path.
    if (!carpeta.isEmpty() && !carpeta.endsWith(QLatin1Char('\\')) && !carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('\\');
    return carpeta;
}


// The memo field an external page names through "ALIAS.CAMP": an open old table of one of the
// report's aliases (its own, then the external ones) whose field is a memo; else 45013.
TM61Taula& TaulaAliasExterna(TPlanaDisseny& parPlana, bool parEscriptura)
{
    // With "CLI.NOTA" the dot is at 3, giving alias "CLI" and field "NOTA". Text without a dot
    // (-1) or with nothing before it (0) is refused below.
    const QString text = parPlana.AliasExterna.trimmed();
    const qsizetype punt = text.indexOf(QLatin1Char('.'));
    TInforme* informe = parPlana.Informe();
    // Declared as returning a table so that every failing branch can write "return falla()"; it
    // throws and does not return.
    auto falla = [&]() -> TM61Taula& {
        throw EM72Error(TextInforme(parPlana.FitxerIdioma(), 45013) + parPlana.AliasExterna);
    };
    if (!informe || punt <= 0)
        return falla();
    const QString alias = text.left(punt), camp = text.mid(punt + 1);
    bool ambigu = false;
    // The report's own aliases win; the external list is asked only when they do not know the
    // field.
    const TIdenCamp* iden = informe->LlistaAliasesPropia().BuscaCamp(camp, alias, ambigu);
    if (!iden && informe->LlistaAliasesExterna)
        iden = informe->LlistaAliasesExterna->BuscaCamp(camp, alias, ambigu);
    auto* taula = iden ? dynamic_cast<NouTTableInforme*>(iden->Taula) : nullptr;
    if (!taula || !taula->Oberta())
        return falla();
    // A table opened read-only has to be closed and opened again before it can be edited. The
    // table reference is taken after this, from the dataset as it was reopened.
    if (parEscriptura && taula->ReadOnly) {
        taula->Tanca();
        taula->ReadOnly = false;
        taula->Obre();
    }
    TM61Taula& dbf = *taula->Taula();
    if (!dbf.FieldByName(camp).IsMemo())
        return falla();
    return dbf;
}

// The stored copy of an external page, inflated when it lives in a blob.
QByteArray CopiaEmmagatzemada(TPlanaDisseny& parPlana)
{
    // The source is chosen by the first that is set: file, then "ALIAS.CAMP", then folder, table
    // and field. GuardaPlanaExterna follows the same order, and the two must stay in step or a
    // page would be saved in one place and read from another. Files hold the plain stream; only
    // blobs are compressed.
    if (!parPlana.Fitxer.isEmpty()) {
        QFile fitxer(winpaths::toLocal(parPlana.Fitxer));
        if (!fitxer.open(QIODevice::ReadOnly))
            throw EM72Error(fitxer.errorString() + QStringLiteral(": ") + parPlana.Fitxer);
        return fitxer.readAll();
    }
    if (!parPlana.AliasExterna.isEmpty()) {
        TM61Taula& taula = TaulaAliasExterna(parPlana, false);
        const QString camp = parPlana.AliasExterna.mid(parPlana.AliasExterna.indexOf(QLatin1Char('.')) + 1).trimmed();
        const QByteArray comprimit = LlegeixBlobCamp(taula, camp);
        // A field never written (a new company's letterhead) holds no page yet.
        return comprimit.isEmpty() ? QByteArray() : DescomprimeixZlib(comprimit);
    }
    // This table belongs to the call, so it is opened and closed here, unlike the alias's table
    // above, which stays open for the report.
    TM61Taula taula;
    taula.SetSubdir(CarpetaTaula(parPlana.BaseDades));
    taula.SetTableName(parPlana.Taula);
    ObreTaula(taula, 1001);
    const QByteArray comprimit = LlegeixBlobCamp(taula, parPlana.Camp);
    taula.Close();
    return comprimit.isEmpty() ? QByteArray() : DescomprimeixZlib(comprimit);
}

}  // namespace

void CarregaArbre(const TObjecteStream& parObjecte, TComponentInforme& parArrel, TComponentInforme& parOwner,
                  const TRegistreClasses& parRegistre)
{
    // The callback reads into parArrel directly: the root exists already and takes its name and
    // properties from the tree, and only its descendants are created.
    CarregaIFinalitza(parObjecte.Offset, parArrel, parOwner, [&](QList<TComponentInforme*>& parLlegits) {
        parArrel.Name = QString::fromLatin1(parObjecte.Nom);
        parArrel.PosaCarregant(true);
        CarregaPropietats(parObjecte, parArrel);
        CarregaFills(parObjecte, parArrel, parOwner, parLlegits, parRegistre);
    });
}

void ComprovaStreamInforme(const QByteArray& parDades, const TRegistreClasses& parRegistre)
{
    // The set is passed by address and has to live until the check returns, hence the local.
    const QSet<QByteArray> noms = parRegistre.Noms();
    ComprovaStreamComponents(parDades, &noms);
}

void CarregaStreamComprovat(const QByteArray& parDades, TComponentInforme& parArrel, TComponentInforme& parOwner,
                            const TRegistreClasses& parRegistre)
{
    // The root object starts right after the signature.
    const qint64 offsetArrel = 4;
    CarregaIFinalitza(offsetArrel, parArrel, parOwner, [&](QList<TComponentInforme*>& parLlegits) {
        CarregadorStream carregador(parDades, parOwner, parLlegits, parRegistre);
        carregador.Arrel(parArrel);
        carregador.Fills(parArrel);
    });
}

void CarregaStream(const QByteArray& parDades, TComponentInforme& parArrel, TComponentInforme& parOwner,
                   const TRegistreClasses& parRegistre)
{
    // The check goes through the whole stream before a component exists. A value that a property
    // refuses can still raise a fault in the second step, after some components have been made.
    ComprovaStreamInforme(parDades, parRegistre);
    CarregaStreamComprovat(parDades, parArrel, parOwner, parRegistre);
}

TObjecteStream ObjecteDeComponent(const TComponentInforme& parComponent, bool)
{
    TObjecteStream o;
    o.Classe = parComponent.Classe().Nom;
    o.Nom = parComponent.Name.toLatin1();
    for (const TDefPropietat* p : parComponent.Classe().Totes())
        if (auto v = p->Desa(parComponent))
            o.Propietats.append({p->Nom, std::move(*v)});
    o.Propietats += parComponent.PropietatsDefinides();
    return o;
}

namespace {

// The properties of a class's chain, the root class's first (the order of Totes()).
void EscriuPropietatsClasse(QByteArray& parSortida, const TClasseInforme& parClasse,
                            const TComponentInforme& parComponent)
{
    // Recursing before writing puts the furthest ancestor first: for a class C derived from B
    // derived from A, the order is A, B, C.
    if (parClasse.Pare)
        EscriuPropietatsClasse(parSortida, *parClasse.Pare, parComponent);
    for (const TDefPropietat& p : parClasse.Propietats)
        p.EscriuA(parSortida, parComponent);
}

// A component's class, name and properties, as ObjecteDeComponent gives them, straight into the
// stream; its children follow, then the zero that ends them.
void EscriuComponent(QByteArray& parSortida, const TComponentInforme& parComponent)
{
    EscriuCapcaleraObjecte(parSortida, parComponent.Classe().Nom, parComponent.Name);
    EscriuPropietatsClasse(parSortida, parComponent.Classe(), parComponent);
    for (const TPropietatStream& p : parComponent.PropietatsDefinides())
        EscriuPropietatStream(parSortida, p.Nom, p.Valor);
    // This ends the property list only. Each caller must write a second end mark for the children,
    // even when there are none.
    EscriuFiLlistaStream(parSortida);
}

}  // namespace

// Each page in ownership order with the controls placed on it that the root owns, then every
// other owned component in ownership order. Written as it goes: a tree of the whole report
// first would cost more than the writing.
QByteArray EscriuInformeAStream(const TComponentInforme& parArrel, qsizetype parMidaPrevista)
{
    // With a page P holding a control L, and a loose component T, the output is signature, root,
    // P, L, end of L, end of P, T, end of T, end of root.
    QByteArray r;
    r.reserve(parMidaPrevista);
    EscriuSignaturaStream(r);
    EscriuComponent(r, parArrel);
    const QList<TComponentInforme*> components = parArrel.Components();
    // Records what has been written, so the last loop adds just the rest and a control does not
    // appear twice.
    QSet<const TComponentInforme*> escrits;
    escrits.reserve(components.size());
    for (TComponentInforme* c : components) {
        TPlanaDisseny* plana = c->ComPlana();
        if (!plana)
            continue;
        EscriuComponent(r, *plana);
        escrits.insert(plana);
        for (TComponentInforme* control : plana->Controls())
            if (control->Owner() == &parArrel && !escrits.contains(control)) {
                EscriuComponent(r, *control);
                EscriuFiLlistaStream(r);
                escrits.insert(control);
            }
        EscriuFiLlistaStream(r);
    }
    for (TComponentInforme* c : components)
        if (!escrits.contains(c)) {
            EscriuComponent(r, *c);
            EscriuFiLlistaStream(r);
        }
    // Closes the root's own list of children, opened by its EscriuComponent above.
    EscriuFiLlistaStream(r);
    return r;
}

void LlegeixPlanaDeStream(TPlanaDisseny& parPlana, const QByteArray& parDades)
{
    // The stream's root carries these properties too and would overwrite them with what was stored
    // when it was saved. They are copied first and put back on success and on failure alike, so
    // the page keeps pointing at the source it was read from.
    const QStringList busqueda = parPlana.Busqueda;
    const QString fitxer = parPlana.Fitxer, baseDades = parPlana.BaseDades, taula = parPlana.Taula,
                  camp = parPlana.Camp, alias = parPlana.AliasExterna;
    auto restaura = [&] {
        parPlana.Busqueda = busqueda;
        parPlana.Fitxer = fitxer;
        parPlana.BaseDades = baseDades;
        parPlana.Taula = taula;
        parPlana.Camp = camp;
        parPlana.AliasExterna = alias;
    };
    try {
        // The page is both root and owner, so the components read belong to the page and not to
        // the report.
        CarregaStream(parDades, parPlana, parPlana);
    } catch (...) {
        restaura();
        throw;
    }
    restaura();
}

void GuardaPlanaExterna(TPlanaDisseny& parPlana)
{
    if (!parPlana.Externa())
        return;
    // The page is written with Visible off, whatever its state on screen. PlanaExternaCanviada
    // does the same, otherwise the flag alone would make the two streams differ.
    const bool visible = parPlana.Visible;
    parPlana.Visible = false;
    try {
        // The stream is complete before any source is touched, so a failure while writing it
        // leaves the stored copy as it was.
        const QByteArray dades = EscriuInformeAStream(parPlana);
        parPlana.Visible = visible;
        if (!parPlana.Fitxer.isEmpty()) {
            // QSaveFile writes to a temporary file and replaces the target only on commit(), so a
            // failed or short write keeps the previous page.
            QSaveFile fitxer(RutaLocalDins(parPlana, parPlana.Fitxer));
            if (!fitxer.open(QIODevice::WriteOnly) || fitxer.write(dades) != dades.size() || !fitxer.commit())
                throw EM72Error(fitxer.errorString() + QStringLiteral(": ") + parPlana.Fitxer);
            return;
        }
        if (!parPlana.AliasExterna.isEmpty()) {
            TM61Taula& taula = TaulaAliasExterna(parPlana, true);
            const QString camp = parPlana.AliasExterna.mid(parPlana.AliasExterna.indexOf(QLatin1Char('.')) + 1).trimmed();
            // Called for its check alone: the table's own path must pass before the record enters
            // edit mode.
            RutaLocalDins(parPlana, taula.Subdir() + taula.TableName());
            taula.Edit();
            try {
                const QByteArray comprimit = ComprimeixZlib(dades);
                TW14BlobStream blob(taula.FieldByName(camp), 1);
                blob.Write(comprimit.constData(), comprimit.size());
                taula.Post();
            } catch (...) {
                // Takes the record out of edit mode before the fault goes on to the outer handler,
                // which adds the prefix.
                taula.Cancel();
                throw;
            }
            return;
        }
        RutaLocalDins(parPlana, CarpetaTaula(parPlana.BaseDades) + parPlana.Taula);
        TM61Taula taula;
        taula.SetSubdir(CarpetaTaula(parPlana.BaseDades));
        taula.SetTableName(parPlana.Taula);
        ObreTaula(taula, 1001);
        taula.Edit();
        try {
            const QByteArray comprimit = ComprimeixZlib(dades);
            TW14BlobStream blob(taula.FieldByName(parPlana.Camp), 1);
            blob.Write(comprimit.constData(), comprimit.size());
            taula.Post();
        } catch (...) {
            taula.Cancel();
            throw;
        }
        taula.Close();
    } catch (const EM72Error& e) {
        // Needed here as well, because the writing of the stream may fail before Visible is put
        // back above.
        parPlana.Visible = visible;
        const QString prefix = TextInforme(parPlana.FitxerIdioma(), 45021);
        // A path refused by RutaLocalDins already starts with this text; without the test it would
        // appear twice.
        if (e.Missatge().startsWith(prefix))
            throw;
        throw EM72Error(prefix + QStringLiteral(":") + e.Missatge());
    }
}

bool CarregaPlanaExterna(TPlanaDisseny& parPlana, QString& parMissatge)
{
    // Returns false with parMessage untouched when the page is not external; a real failure fills
    // it.
    if (!parPlana.Externa())
        return false;
    try {
        const QByteArray dades = CopiaEmmagatzemada(parPlana);
        // An empty field is an empty page.
        if (dades.isEmpty() && parPlana.Fitxer.isEmpty())
            return true;
        LlegeixPlanaDeStream(parPlana, dades);
        TInforme* informe = parPlana.Informe();
        for (TComponentInforme* c : parPlana.Controls()) {
            // EscriuInformeAStream writes only what its root owns, so a control left with another
            // owner would be missing when the page is saved again.
            if (c->Owner() != &parPlana)
                c->CanviaOwner(&parPlana);
            if (informe)
                PosaIdiomaEtiqueta(*c, informe->idioma());
        }
        return true;
    } catch (const EM72Error& e) {
        parMissatge = MissatgeAmbText(parPlana, 45022, e.Missatge());
        return false;
    }
}

bool PlanaExternaCanviada(TPlanaDisseny& parPlana, QString& parMissatge)
{
    // A page that was not loaded has nothing to compare and counts as unchanged.
    if (!parPlana.Externa() || !parPlana.ExternaCarregada)
        return false;
    const bool visible = parPlana.Visible;
    parPlana.Visible = false;
    bool canviada = false;
    try {
        const QByteArray copia = CopiaEmmagatzemada(parPlana);
        // An empty field compares equal to a page left without items.
        canviada = copia.isEmpty() && parPlana.Fitxer.isEmpty() ? !parPlana.Controls().isEmpty()
                                                                : !StreamsIguals(copia, EscriuInformeAStream(parPlana));
    } catch (const EM72Error& e) {
        parMissatge = MissatgeAmbText(parPlana, 45022, e.Missatge());
    }
    parPlana.Visible = visible;
    return canviada;
}

bool StreamsIguals(const QByteArray& parA, const QByteArray& parB) { return parA == parB; }

qint64 MidaMaximaDescomprimida()
{
    bool ok = false;
    // Read again at each call. A value that is missing, not a number, zero or negative gives the
    // default of 67,108,864 bytes.
    const qint64 valor = qEnvironmentVariable("TAXORA_OLDREPORTS_ZLIB_MAX").toLongLong(&ok);
    return ok && valor > 0 ? valor : qint64(64) * 1024 * 1024;
}

QByteArray ComprimeixZlib(const QByteArray& parDades)
{
    // compressBound gives the largest size the output can take, so one call is enough. compress2
    // then replaces mida with the size really used, and the array is cut to it.
    uLongf mida = compressBound(static_cast<uLong>(parDades.size()));
    QByteArray r(static_cast<qsizetype>(mida), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(r.data()), &mida, reinterpret_cast<const Bytef*>(parDades.constData()),
                  static_cast<uLong>(parDades.size()), Z_DEFAULT_COMPRESSION)
        != Z_OK)
        throw EM72Error(QStringLiteral("zlib: no se pudo comprimir"));
    r.resize(static_cast<qsizetype>(mida));
    return r;
}

// Inflates in pieces because the stored data does not tell the final size. Empty input ends in the
// damaged-data error, which is why the callers test for an empty field first. Every exit after
// inflateInit must go through inflateEnd, which frees zlib's state.
QByteArray DescomprimeixZlib(const QByteArray& parDades)
{
    const qint64 maxim = MidaMaximaDescomprimida();
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        throw EM72Error(QStringLiteral("zlib: no se pudo iniciar"));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(parDades.constData()));
    z.avail_in = static_cast<uInt>(parDades.size());
    QByteArray r;
    char buffer[32768];
    int estat = Z_OK;
    while (estat != Z_STREAM_END) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        estat = inflate(&z, Z_NO_FLUSH);
        // Running out of input without any progress is reported by zlib as Z_BUF_ERROR and also
        // ends here.
        if (estat != Z_OK && estat != Z_STREAM_END) {
            inflateEnd(&z);
            throw EM72Error(QStringLiteral("zlib: datos comprimidos dañados"));
        }
        r.append(buffer, static_cast<qsizetype>(sizeof buffer - z.avail_out));
        // Checked after each piece, so memory grows at most one buffer of 32,768 bytes beyond the
        // cap. A result of exactly maxim bytes is accepted.
        if (r.size() > maxim) {
            inflateEnd(&z);
            throw EM72Error(QStringLiteral("zlib: más de %1 bytes descomprimidos").arg(maxim));
        }
        // All input used, room left in the buffer and no end mark: the data was cut short. With a
        // full buffer there may be output still pending, so the loop goes round again.
        if (estat == Z_OK && z.avail_in == 0 && z.avail_out != 0) {
            inflateEnd(&z);
            throw EM72Error(QStringLiteral("zlib: datos comprimidos incompletos"));
        }
    }
    inflateEnd(&z);
    return r;
}

QByteArray LlegeixBlobCamp(TM61Taula& parTaula, const QString& parCamp)
{
    TW14BlobStream blob(parTaula.FieldByName(parCamp), 0);
    QByteArray r;
    char buffer[8192];
    // Ends at the first read that returns zero or less; a field without content gives an empty
    // array, which callers take as "nothing stored".
    for (qint64 n = blob.Read(buffer, sizeof buffer); n > 0; n = blob.Read(buffer, sizeof buffer))
        r.append(buffer, n);
    return r;
}
