#include "DiaGrup.Regles.h"

#include "Informe.h"
#include "SECOPC.Regles.h"
#include "TwipsMeasures.h"

namespace {

// The twips height of a 50-pixel band.
qint32 AlcadaBandaGrup() { return m61::PixelsATwips(QPoint(0, 50)).y(); }

// The items of a page freed (a header or footer left without height keeps none).
void BuidaPlanaGrup(TPlanaDisseny& parPlana)
{
    const QList<TComponentInforme*> controls = parPlana.Controls();
    for (TComponentInforme* c : controls)
        delete c;
}

}  // namespace

QString NomNouGrup(const QString& parPrefix, const QStringList& parTitols)
{
    QString prefix = parPrefix.trimmed();
    if (prefix.isEmpty())
        prefix = QStringLiteral("Gr");
    int n = 1;
    while (parTitols.contains(prefix + QString::number(n), Qt::CaseInsensitive))
        ++n;
    return prefix + QString::number(n);
}

TGrupsInforme::TGrupsInforme(TInforme& parInforme) : fInforme(&parInforme) {}

int TGrupsInforme::NumeroGrups() const { return fInforme->NumeroGrups; }

TPlanaDisseny* TGrupsInforme::PlanaCapcalera(int parNivell) const
{
    const int i = fInforme->Detall - parNivell;
    return i >= 0 && i < fInforme->count() ? fInforme->Plana(i) : nullptr;
}

TPlanaDisseny* TGrupsInforme::PlanaPeu(int parNivell) const
{
    const int i = fInforme->Detall + parNivell;
    return i >= 0 && i < fInforme->count() ? fInforme->Plana(i) : nullptr;
}

TCampsGrup TGrupsInforme::LlegeixGrup(int parNivell) const
{
    TCampsGrup r;
    const TPlanaDisseny* cap = PlanaCapcalera(parNivell);
    const TPlanaDisseny* peu = PlanaPeu(parNivell);
    if (!cap || !peu)
        return r;
    r.Aplicat = true;
    r.Titol = cap->Caption;
    r.Expressio = cap->Formula.join(QString());
    r.Capcalera = r.CapcaleraAplicada = cap->THeight() != 0;
    r.Peu = r.PeuAplicat = peu->THeight() != 0;
    r.SaltPlana = cap->SaltPlanaAbans;
    r.IniNumPlana = cap->IniNumPlana;
    r.Repetir = cap->Repetir;
    r.SubstCap = fInforme->SustituirPerCap == parNivell;
    r.SubstPeu = fInforme->SustituirPerPeu == parNivell;
    return r;
}

void TGrupsInforme::Omple()
{
    CampsGrup.fill(TCampsGrup());
    for (int r = 1; r <= NumeroGrups() && r <= TInforme::MaxGrups; ++r)
        CampsGrup[r] = LlegeixGrup(Nivell(r));
}

int TGrupsInforme::RegistreDeTitol(const QString& parTitol) const
{
    for (int r = 1; r <= NumeroGrups() && r <= TInforme::MaxGrups; ++r)
        if (CampsGrup[r].Titol == parTitol)
            return r;
    return 0;
}

bool TGrupsInforme::HiHaGrupsVius() const
{
    for (int r = 1; r <= NumeroGrups() && r <= TInforme::MaxGrups; ++r)
        if (!CampsGrup[r].PerEsborrar)
            return true;
    return false;
}

QString TGrupsInforme::AfegeixGrup(const QString& parPrefix)
{
    fInforme->AlcadaDisseny();
    const QString nom = NomNouGrup(parPrefix, fInforme->LlistaGrups());
    // Raises 40442 at the 41st, with nothing changed.
    fInforme->AfegeixGrup();
    // The new group is the innermost; its pages wait for a height until the changes apply.
    for (TPlanaDisseny* plana : {PlanaCapcalera(1), PlanaPeu(1)}) {
        plana->Caption = nom;
        plana->SetTBounds(0, 0, 0, 0);
        plana->SetBoundsPlataforma(0, 0, 0, 0);
        fInforme->PosaTitolPlana(plana->Tag);
    }
    const int n = NumeroGrups();
    TCampsGrup nou;
    nou.Titol = nom;
    CampsGrup[n] = nou;
    fInforme->RecolocaPlanes();
    fInforme->AjustaAlcada();
    return nom;
}

void TGrupsInforme::EsborraGrup(int parNivell)
{
    const int n = NumeroGrups();
    if (parNivell < 1 || parNivell > n)
        return;
    const int r = n - parNivell + 1;
    for (int i = r; i < n; ++i)
        CampsGrup[i] = CampsGrup[i + 1];
    CampsGrup[n] = TCampsGrup();
    // The report's removal: replacements lowered, pages and items freed, formulas that summed
    // over the group no longer summing.
    fInforme->EsborraGrup(parNivell);
    fInforme->RecolocaPlanes();
    fInforme->AjustaAlcada();
}

void TGrupsInforme::EsborraMarcats()
{
    for (int r = NumeroGrups(); r >= 1; --r)
        if (CampsGrup[r].PerEsborrar)
            EsborraGrup(Nivell(r));
}

void TGrupsInforme::CancelaAfegits()
{
    for (int r = NumeroGrups(); r >= 1 && !CampsGrup[r].Aplicat; --r)
        EsborraGrup(Nivell(r));
}

void TGrupsInforme::PosaAlcada(TPlanaDisseny* parPlana, bool parAmb, bool parAplicada)
{
    if (!parPlana)
        return;
    if (!parAmb) {
        BuidaPlanaGrup(*parPlana);
        parPlana->SetTBounds(0, 0, 0, 0);
        parPlana->SetBoundsPlataforma(0, 0, 0, 0);
        return;
    }
    if (parAplicada)
        return;
    const TPlanaDisseny* detall = fInforme->Plana(fInforme->Detall);
    parPlana->SetTBounds(0, 0, detall ? detall->TWidth() : 0, AlcadaBandaGrup());
    parPlana->SetBoundsPlataforma(0, AlcadaTitolPlana(), detall ? detall->Width() : 0, 50);
}

void TGrupsInforme::RefrescaRegistre(int parRegistre)
{
    TCampsGrup& camps = CampsGrup[parRegistre];
    const int k = Nivell(parRegistre);
    camps.Aplicat = true;
    camps.CapcaleraAplicada = camps.Capcalera;
    camps.PeuAplicat = camps.Peu;
    camps.SubstCap = fInforme->SustituirPerCap == k;
    camps.SubstPeu = fInforme->SustituirPerPeu == k;
}

void TGrupsInforme::AplicaAlcades()
{
    for (int r = 1; r <= NumeroGrups(); ++r) {
        const TCampsGrup& camps = CampsGrup[r];
        PosaAlcada(PlanaCapcalera(Nivell(r)), camps.Capcalera, camps.CapcaleraAplicada);
        PosaAlcada(PlanaPeu(Nivell(r)), camps.Peu, camps.PeuAplicat);
    }
    fInforme->RecolocaPlanes();
    for (int r = 1; r <= NumeroGrups(); ++r)
        RefrescaRegistre(r);
}

void TGrupsInforme::AplicaGrups()
{
    EsborraMarcats();
    for (int r = 1; r <= NumeroGrups(); ++r) {
        const TCampsGrup& camps = CampsGrup[r];
        const int k = Nivell(r);
        TPlanaDisseny* cap = PlanaCapcalera(k);
        TPlanaDisseny* peu = PlanaPeu(k);
        for (TPlanaDisseny* plana : {cap, peu}) {
            if (!plana)
                continue;
            plana->Caption = camps.Titol;
            plana->Formula.clear();
            if (!camps.Expressio.trimmed().isEmpty())
                plana->Formula.append(camps.Expressio);
            plana->SaltPlanaAbans = camps.SaltPlana;
            plana->IniNumPlana = camps.IniNumPlana;
            plana->Repetir = camps.Repetir;
        }
        PosaAlcada(cap, camps.Capcalera, camps.CapcaleraAplicada);
        PosaAlcada(peu, camps.Peu, camps.PeuAplicat);
        if (camps.SubstCap)
            fInforme->SustituirPerCap = k;
        else if (fInforme->SustituirPerCap == k)
            fInforme->SustituirPerCap = 0;
        if (camps.SubstPeu)
            fInforme->SustituirPerPeu = k;
        else if (fInforme->SustituirPerPeu == k)
            fInforme->SustituirPerPeu = 0;
        RefrescaRegistre(r);
    }
    for (int i = 0; i < fInforme->count(); ++i)
        fInforme->PosaTitolPlana(i);
    fInforme->RecolocaPlanes();
    fInforme->AjustaAlcada();
}
