#pragma once

// Table aliases of an old report: TAliasDef, the alias stored in a definition (naming a dataset
// component of the same definition), and TLlistaAliases, the run-time list of alias names and
// datasets through which field names such as ALIAS.FIELD are resolved. NouTTableInforme is the
// stream form of the old table component (NouTTable) that an alias names.

#include "Identificadors.h"
#include "ReportComponent.h"

#include <QPointer>

class NouTTable;
class TM61Taula;
class TDataSetInforme;

// The field an alias list finds (one object, pointed at the field found each time): the
// evaluator reads its value where the name stands.
class TIdenCamp : public TIdentificador {
public:
    TDataSetInforme* Taula = nullptr;
    QString Camp;
    // Raises TMathException 41016.
    void AssignaValor(const TValorAval& parValor) override;
    // Null unbound; at end of data or for an empty field the empty value of its type.
    void DonaValor(TValorAval& parValor) override;
};

// A dataset component of a definition: its stream properties, and the old table it opens.
class TDataSetInforme : public TComponentInforme {
public:
    explicit TDataSetInforme(TComponentInforme* parOwner);
    // Field names of the dataset (of its open table, or of its stored definitions).
    virtual QStringList NomsCamps() const;
    bool TeCamp(const QString& parCamp) const;
    virtual bool Oberta() const { return false; }
    virtual void Obre() {}
    virtual void Tanca() {}
};

// "NouTDataSet": definitions only, it opens nothing. FieldDefs and IndexDefs are kept as the
// stream holds them.
class NouTDataSet : public TDataSetInforme {
public:
    explicit NouTDataSet(TComponentInforme* parOwner);
    const TClasseInforme& Classe() const override;
    static const TClasseInforme& ClasseNouTDataSet();
    std::optional<TValorStream> FieldDefs, IndexDefs;
    bool StoreDefs = false;
    QStringList NomsCamps() const override;
};

enum class TProvideDefaultsInforme { pdDefault, pdTrue, pdFalse };
enum class TOpenModeInforme { omDefault, omReadWrite, omReadOnly };
enum class TTableTypeInforme { ttDefault, ttParadox, ttDBase, ttASCII };

// "NouTTable": the table an alias names, opened through the old DBF table component.
class NouTTableInforme : public NouTDataSet {
public:
    explicit NouTTableInforme(TComponentInforme* parOwner);
    ~NouTTableInforme() override;
    const TClasseInforme& Classe() const override;
    static const TClasseInforme& ClasseNouTTable();

    bool Active = false;
    TProvideDefaultsInforme ProvideDefaults = TProvideDefaultsInforme::pdDefault;
    QString FileAlias;
    TOpenModeInforme OpenMode = TOpenModeInforme::omDefault;
    QString MasterSource;  // data source reference, by name
    QString MasterFields;
    TTableTypeInforme TableType = TTableTypeInforme::ttDBase;
    bool ReadOnly = false;
    QString Subdir;  // also DataBaseName
    QString Filter;
    bool Filtered = false;
    QString IndexName, TableName;
    bool Exclusive = false;
    QString ExpresioOrdre;

    bool Oberta() const override;
    void Obre() override;  // opens the DBF (ObreTaula with 1001)
    // The table made and named as Obre makes it, left closed: whoever runs the report opens it.
    void Vincula();
    void Tanca() override;
    QStringList NomsCamps() const override;
    NouTTable* Taula() const { return fTaulaAliena ? fTaulaAliena : fTaula.get(); }
    // Shows a table another object owns (a listing's temporary table) instead of one of its own:
    // Obre opens it where it stands (its file, its index), Tanca closes it. The owner frees this
    // dataset before that table.
    void MostraTaula(NouTTable* parTaula) { fTaulaAliena = parTaula; }
    void Loaded() override;
    // The old engine's own table class ("TM61Taula") reads and writes as this one does.
    const TClasseInforme* ClasseStream = nullptr;

private:
    std::unique_ptr<NouTTable> fTaula;
    NouTTable* fTaulaAliena = nullptr;
};

class TAliasDef : public TComponentInforme {
    Q_OBJECT  // told apart by qobject_cast

public:
    explicit TAliasDef(TComponentInforme* parOwner);
    const TClasseInforme& Classe() const override;
    TAliasDef* ComAlias() override { return this; }
    static const TClasseInforme& ClasseAliasDef();

    QString Alias;
    TDataSetInforme* Taula() const { return fTaula; }
    void SetTaula(TDataSetInforme* parTaula);
    QString IndexName;
    QStringList Filtre;
    // Views of the range lines: read, never written.
    QString ValorInicial() const { return ValorIni2.join(QStringLiteral("\r\n")); }
    QString ValorFinal() const { return ValorFi2.join(QStringLiteral("\r\n")); }
    QStringList Relacio;
    QStringList ValorIni2, ValorFi2;
    bool IgnoraRelacio = false;
    QString OrdreTemporal;
    QString DirectAlias, DirectCamp;
    QString FitxerIdioma;  // language-file reference, by name
    bool PerAlias = false;
    bool Activa = false;

    void ResolReferencies(const TComponentInforme& parArrel) override;

private:
    QPointer<TDataSetInforme> fTaula;
    QString fNomTaula;
};

class TLlistaAliasItem {
public:
    QString Alias() const { return fAlias; }
    void SetAlias(const QString& parAlias) { fAlias = parAlias.toUpper(); }
    QPointer<TDataSetInforme> Taula;
    bool Visible = true;

private:
    QString fAlias = QString(QChar(0));
};

class TLlistaAliases : public TComponentInforme {
public:
    explicit TLlistaAliases(TComponentInforme* parOwner);
    const TClasseInforme& Classe() const override;
    static const TClasseInforme& ClasseLlistaAliases();

    QList<TLlistaAliasItem> Lista;
    TLlistaAliasItem& Afegeix();
    TLlistaAliasItem& AfegeixAlias(const QString& parNom, TDataSetInforme* parTaula, bool parVisible);
    // The dataset of the first item whose (upper-case) alias equals the name exactly.
    TDataSetInforme* BuscaTaula(const QString& parNom) const;
    // The field; null when none. Without an alias a field found in two datasets gives the
    // second with parAmbigu set.
    TIdenCamp* BuscaCamp(const QString& parCamp, const QString& parAlias, bool& parAmbigu);
    // A dataset that is going away leaves every item that named it.
    void TreuTaula(const TDataSetInforme* parTaula);
    void ResolReferencies(const TComponentInforme& parArrel) override;

private:
    TIdenCamp fIdenCamp;
    QList<QPair<qsizetype, QString>> fReferenciesPendents;
};

// "ALIAS.CAMP" for every field of every visible item that has a dataset.
QStringList LlistaCampsAlias(const TLlistaAliases& parLlista);
