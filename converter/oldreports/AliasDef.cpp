#include "AliasDef.h"

#include "Noutable.h"

namespace {

void aliasApuntaCamp(TIdenCamp& parIden, TDataSetInforme* parTaula, const QString& parCamp)
{
    parIden.Taula = parTaula;
    parIden.Camp = parCamp;
    parIden.Nom = parCamp;
}

const QList<QByteArray> kMembresProvideDefaults{"pdDefault", "pdTrue", "pdFalse"};
const QList<QByteArray> kMembresOpenMode{"omDefault", "omReadWrite", "omReadOnly"};
const QList<QByteArray> kMembresTableType{"ttDefault", "ttParadox", "ttDBase", "ttASCII"};

// A reference to another component of the definition: its name as an identifier.
TValorStream ValorReferencia(const QString& parNom) { return TValorStream::DeIdentificador(parNom.toLatin1()); }

QString NomDeReferencia(const TValorStream& parValor)
{
    if (parValor.Tipus == TTipusValor::vaNil)
        return {};
    if (parValor.Tipus != TTipusValor::vaIdent)
        throw EValorStream(QStringLiteral("se esperaba el nombre de un componente"));
    return QString::fromLatin1(parValor.Bytes);
}

TDefPropietat PropReferencia(const char* parNom, std::function<QString(const TComponentInforme&)> parGet,
                             std::function<void(TComponentInforme&, const QString&)> parSet)
{
    return {parNom,
            [=](const TComponentInforme& c) -> std::optional<TValorStream> {
                const QString nom = parGet(c);
                if (nom.isEmpty())
                    return std::nullopt;
                return ValorReferencia(nom);
            },
            [=](TComponentInforme& c, const TValorStream& v) { parSet(c, NomDeReferencia(v)); }};
}

TDefPropietat PropColeccio(const char* parNom, std::optional<TValorStream> NouTDataSet::*parCamp)
{
    return {parNom,
            [=](const TComponentInforme& c) { return static_cast<const NouTDataSet&>(c).*parCamp; },
            [=](TComponentInforme& c, const TValorStream& v) {
                if (v.Tipus != TTipusValor::vaCollection)
                    throw EValorStream(QStringLiteral("se esperaba una colección"));
                static_cast<NouTDataSet&>(c).*parCamp = v;
            }};
}

}  // namespace

// ---- datasets

TDataSetInforme::TDataSetInforme(TComponentInforme* parOwner) : TComponentInforme(parOwner) {}

QStringList TDataSetInforme::NomsCamps() const { return {}; }

bool TDataSetInforme::TeCamp(const QString& parCamp) const
{
    return NomsCamps().contains(parCamp, Qt::CaseInsensitive);
}

NouTDataSet::NouTDataSet(TComponentInforme* parOwner) : TDataSetInforme(parOwner) {}

const TClasseInforme& NouTDataSet::Classe() const { return ClasseNouTDataSet(); }

const TClasseInforme& NouTDataSet::ClasseNouTDataSet()
{
    using C = NouTDataSet;
    static const TClasseInforme classe{
        "NouTDataSet",
        &TComponentInforme::ClasseBase(),
        {
            PropColeccio("FieldDefs", &C::FieldDefs),
            PropColeccio("IndexDefs", &C::IndexDefs),
            PropInforme::Boolea<C>("StoreDefs", &C::StoreDefs, false),
        },
        [](TComponentInforme* parOwner) -> TComponentInforme* { return new NouTDataSet(parOwner); }};
    return classe;
}

QStringList NouTDataSet::NomsCamps() const
{
    QStringList r;
    if (FieldDefs)
        for (const TElementColeccio& e : FieldDefs->Coleccio)
            for (const TPropietatStream& p : e.Propietats)
                if (p.Nom == "Name" && p.Valor.EsCadena())
                    r.append(p.Valor.Cadena());
    return r;
}

NouTTableInforme::NouTTableInforme(TComponentInforme* parOwner) : NouTDataSet(parOwner) {}

NouTTableInforme::~NouTTableInforme() = default;

const TClasseInforme& NouTTableInforme::Classe() const { return ClasseStream ? *ClasseStream : ClasseNouTTable(); }

const TClasseInforme& NouTTableInforme::ClasseNouTTable()
{
    using C = NouTTableInforme;
    static const TClasseInforme classe{
        "NouTTable",
        &NouTDataSet::ClasseNouTDataSet(),
        {
            PropInforme::Boolea<C>("Active", &C::Active, false),
            PropInforme::Enum<C>("ProvideDefaults", kMembresProvideDefaults, &C::ProvideDefaults,
                                 TProvideDefaultsInforme::pdDefault),
            PropInforme::Cadena<C>("FileAlias", &C::FileAlias),
            PropInforme::Enum<C>("OpenMode", kMembresOpenMode, &C::OpenMode, TOpenModeInforme::omDefault),
            PropReferencia(
                "MasterSource", [](const TComponentInforme& c) { return static_cast<const C&>(c).MasterSource; },
                [](TComponentInforme& c, const QString& v) { static_cast<C&>(c).MasterSource = v; }),
            PropInforme::Cadena<C>("MasterFields", &C::MasterFields),
            PropInforme::Enum<C>("TableType", kMembresTableType, &C::TableType, TTableTypeInforme::ttDBase),
            PropInforme::Boolea<C>("ReadOnly", &C::ReadOnly, false),
            PropInforme::Cadena<C>("Subdir", &C::Subdir),
            PropInforme::Cadena<C>("DataBaseName", &C::Subdir),
            PropInforme::Cadena<C>("Filter", &C::Filter),
            PropInforme::Boolea<C>("Filtered", &C::Filtered, false),
            PropInforme::Cadena<C>("IndexName", &C::IndexName),
            PropInforme::Cadena<C>("TableName", &C::TableName),
            PropInforme::Boolea<C>("Exclusive", &C::Exclusive, false),
            PropInforme::Cadena<C>("ExpresioOrdre", &C::ExpresioOrdre),
        },
        [](TComponentInforme* parOwner) -> TComponentInforme* { return new NouTTableInforme(parOwner); }};
    return classe;
}

void NouTTableInforme::Loaded()
{
    NouTDataSet::Loaded();
}

bool NouTTableInforme::Oberta() const { return Taula() && Taula()->Active(); }

void NouTTableInforme::Vincula()
{
    if (fTaulaAliena)
        return;
    if (!fTaula)
        fTaula = std::make_unique<NouTTable>();
    fTaula->Name = Name;
    fTaula->SetSubdir(Subdir);
    fTaula->SetTableName(TableName);
    fTaula->SetReadOnly(ReadOnly);
    fTaula->Exclusive = Exclusive;
    if (!ExpresioOrdre.isEmpty())
        fTaula->SetExpresioOrdre(ExpresioOrdre);
}

void NouTTableInforme::Obre()
{
    if (fTaulaAliena) {
        if (!fTaulaAliena->Active())
            fTaulaAliena->Obre();
        return;
    }
    Vincula();
    ObreTaula(*fTaula, 1001);
    if (!IndexName.isEmpty())
        fTaula->SetIndexName(IndexName);
}

void NouTTableInforme::Tanca()
{
    if (NouTTable* taula = Taula())
        taula->Close();
}

QStringList NouTTableInforme::NomsCamps() const
{
    if (Oberta())
        return Taula()->FieldNames();
    return NouTDataSet::NomsCamps();
}

// ---- TAliasDef

TAliasDef::TAliasDef(TComponentInforme* parOwner) : TComponentInforme(parOwner) {}

const TClasseInforme& TAliasDef::Classe() const { return ClasseAliasDef(); }

void TAliasDef::SetTaula(TDataSetInforme* parTaula)
{
    fTaula = parTaula;
    fNomTaula = parTaula ? parTaula->Name : QString();
}

void TAliasDef::ResolReferencies(const TComponentInforme& parArrel)
{
    if (!fNomTaula.isEmpty())
        fTaula = dynamic_cast<TDataSetInforme*>(parArrel.BuscaComponent(fNomTaula));
}

const TClasseInforme& TAliasDef::ClasseAliasDef()
{
    using C = TAliasDef;
    // The range views take the text of their lists; reading one fills the list, and the
    // list itself, written after, decides.
    auto vista = [](const char* parNom, QStringList C::*parLlista) -> TDefPropietat {
        return {parNom, [](const TComponentInforme&) -> std::optional<TValorStream> { return std::nullopt; },
                [=](TComponentInforme& c, const TValorStream& v) {
                    if (!v.EsCadena())
                        throw EValorStream(QStringLiteral("se esperaba un texto"));
                    static_cast<C&>(c).*parLlista = v.Cadena().split(QStringLiteral("\r\n"));
                }};
    };
    static const TClasseInforme classe{
        "TAliasDef",
        &TComponentInforme::ClasseBase(),
        {
            PropInforme::Cadena<C>("Alias", &C::Alias),
            PropReferencia(
                "Taula",
                [](const TComponentInforme& c) {
                    const auto& a = static_cast<const C&>(c);
                    return a.Taula() ? a.Taula()->Name : QString();
                },
                [](TComponentInforme& c, const QString& v) { static_cast<C&>(c).fNomTaula = v; }),
            PropInforme::Cadena<C>("IndexName", &C::IndexName),
            PropInforme::Llista<C>("Filtre", &C::Filtre),
            vista("ValorInicial", &C::ValorIni2),
            vista("ValorFinal", &C::ValorFi2),
            PropInforme::Llista<C>("Relacio", &C::Relacio),
            PropInforme::Llista<C>("ValorIni2", &C::ValorIni2),
            PropInforme::Llista<C>("ValorFi2", &C::ValorFi2),
            PropInforme::Boolea<C>("IgnoraRelacio", &C::IgnoraRelacio, false),
            PropInforme::Cadena<C>("OrdreTemporal", &C::OrdreTemporal),
            PropInforme::Cadena<C>("DirectAlias", &C::DirectAlias),
            PropInforme::Cadena<C>("DirectCamp", &C::DirectCamp),
            PropReferencia(
                "FitxerIdioma", [](const TComponentInforme& c) { return static_cast<const C&>(c).FitxerIdioma; },
                [](TComponentInforme& c, const QString& v) { static_cast<C&>(c).FitxerIdioma = v; }),
            PropInforme::Boolea<C>("PerAlias", &C::PerAlias, false),
            PropInforme::Boolea<C>("Activa", &C::Activa, false),
        },
        [](TComponentInforme* parOwner) -> TComponentInforme* { return new TAliasDef(parOwner); }};
    return classe;
}

// ---- TLlistaAliases

TLlistaAliases::TLlistaAliases(TComponentInforme* parOwner) : TComponentInforme(parOwner) {}

const TClasseInforme& TLlistaAliases::Classe() const { return ClasseLlistaAliases(); }

const TClasseInforme& TLlistaAliases::ClasseLlistaAliases()
{
    using C = TLlistaAliases;
    static const TClasseInforme classe{
        "TLlistaAliases",
        &TComponentInforme::ClasseBase(),
        {
            {"Lista",
             [](const TComponentInforme& c) -> std::optional<TValorStream> {
                 TValorStream v;
                 v.Tipus = TTipusValor::vaCollection;
                 for (const TLlistaAliasItem& item : static_cast<const C&>(c).Lista) {
                     TElementColeccio e;
                     e.Propietats.append({"Alias", TValorStream::DeCadena(item.Alias())});
                     if (item.Taula)
                         e.Propietats.append({"Taula", ValorReferencia(item.Taula->Name)});
                     if (!item.Visible)
                         e.Propietats.append({"Visible", TValorStream::DeBoolea(false)});
                     v.Coleccio.append(e);
                 }
                 return v;
             },
             [](TComponentInforme& c, const TValorStream& v) {
                 if (v.Tipus != TTipusValor::vaCollection)
                     throw EValorStream(QStringLiteral("se esperaba una colección"));
                 auto& llista = static_cast<C&>(c);
                 llista.Lista.clear();
                 for (const TElementColeccio& e : v.Coleccio) {
                     TLlistaAliasItem& item = llista.Afegeix();
                     for (const TPropietatStream& p : e.Propietats) {
                         if (p.Nom == "Alias" && p.Valor.EsCadena())
                             item.SetAlias(p.Valor.Cadena());
                         else if (p.Nom == "Taula")
                             llista.fReferenciesPendents.append({llista.Lista.size() - 1, NomDeReferencia(p.Valor)});
                         else if (p.Nom == "Visible" && p.Valor.EsBoolea())
                             item.Visible = p.Valor.Tipus == TTipusValor::vaTrue;
                         else
                             throw EValorStream(QStringLiteral("propiedad de alias desconocida"));
                     }
                 }
             }},
        },
        [](TComponentInforme* parOwner) -> TComponentInforme* { return new TLlistaAliases(parOwner); }};
    return classe;
}

void TLlistaAliases::ResolReferencies(const TComponentInforme& parArrel)
{
    for (const auto& [index, nom] : std::as_const(fReferenciesPendents))
        if (index < Lista.size())
            Lista[index].Taula = dynamic_cast<TDataSetInforme*>(parArrel.BuscaComponent(nom));
    fReferenciesPendents.clear();
}

TLlistaAliasItem& TLlistaAliases::Afegeix()
{
    Lista.append(TLlistaAliasItem());
    return Lista.last();
}

TLlistaAliasItem& TLlistaAliases::AfegeixAlias(const QString& parNom, TDataSetInforme* parTaula, bool parVisible)
{
    TLlistaAliasItem& item = Afegeix();
    item.SetAlias(parNom);
    item.Taula = parTaula;
    item.Visible = parVisible;
    return item;
}

TDataSetInforme* TLlistaAliases::BuscaTaula(const QString& parNom) const
{
    for (const TLlistaAliasItem& item : Lista)
        if (item.Alias() == parNom)
            return item.Taula;
    return nullptr;
}

TIdenCamp* TLlistaAliases::BuscaCamp(const QString& parCamp, const QString& parAlias, bool& parAmbigu)
{
    parAmbigu = false;
    if (!parAlias.isEmpty()) {
        const QString alias = parAlias.toUpper();
        for (const TLlistaAliasItem& item : std::as_const(Lista)) {
            if (item.Alias() != alias || !item.Taula)
                continue;
            if (!item.Taula->TeCamp(parCamp))
                return nullptr;
            aliasApuntaCamp(fIdenCamp, item.Taula, parCamp);
            return &fIdenCamp;
        }
        return nullptr;
    }
    bool trobat = false;
    for (const TLlistaAliasItem& item : std::as_const(Lista)) {
        if (!item.Taula || !item.Taula->TeCamp(parCamp))
            continue;
        aliasApuntaCamp(fIdenCamp, item.Taula, parCamp);
        if (trobat) {
            parAmbigu = true;
            break;
        }
        trobat = true;
    }
    return trobat ? &fIdenCamp : nullptr;
}

void TLlistaAliases::TreuTaula(const TDataSetInforme* parTaula)
{
    for (TLlistaAliasItem& item : Lista)
        if (item.Taula == parTaula)
            item.Taula = nullptr;
}

QStringList LlistaCampsAlias(const TLlistaAliases& parLlista)
{
    QStringList r;
    for (const TLlistaAliasItem& item : parLlista.Lista)
        if (item.Visible && item.Taula)
            for (const QString& camp : item.Taula->NomsCamps())
                r.append(item.Alias() + QLatin1Char('.') + camp);
    return r;
}
