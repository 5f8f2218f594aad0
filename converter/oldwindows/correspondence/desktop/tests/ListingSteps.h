#pragma once

// Window tests of the old listing windows: the framework started as the converter starts it,
// the old shell's units, a fake printer service for the listing runs, the program's report
// library (python3-dbf writes its table; the definitions go compressed into its INFORME memo),
// company settings tables written by python3-dbf, and the answer to the export save dialog.

#include "CapturaFinestres.h"
#include "ProcesPython.h"
#include "FakePrinterService.h"
#include "ListingLibrary.h"
#include "StartedFramework.h"

#include "AliasDef.h"
#include "Etiqueta.h"
#include "Formula.h"
#include "Informe.h"
#include "InformeStreaming.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "PrintQueuePrinters.h"
#include "ResourceLibrary.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <QPointer>
#include <QTimer>

#include <functional>

// A modal window that stays up unanswered for ten seconds fails its test and is closed, naming
// its class and text: an answer that never comes must not leave the run waiting for ever.
class TVigilantModalsLlistat {
public:
    TVigilantModalsLlistat()
    {
        rellotge_.setInterval(250);
        QObject::connect(&rellotge_, &QTimer::timeout, [this] { Vigila(); });
        rellotge_.start();
    }

private:
    void Vigila()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != vist_) {
            vist_ = modal;
            torns_ = 0;
            return;
        }
        if (!modal || ++torns_ < 40)
            return;
        QString text = modal->windowTitle();
        for (QObject* o : modal->findChildren<QObject*>())
            if (o->objectName() == QLatin1String("Texto"))
                text += QStringLiteral(" / ") + o->property("plainText").toString();
        ADD_FAILURE() << "modal window left unanswered: " << modal->metaObject()->className() << " \"" << text.toStdString() << '"';
        torns_ = 0;
        if (auto* dialeg = qobject_cast<QDialog*>(modal))
            dialeg->reject();
        else
            modal->close();
    }

    QTimer rellotge_;
    QPointer<QWidget> vist_;
    int torns_ = 0;
};

inline void PythonLlistat(const QString& parCodi, const QStringList& parArguments)
{
    ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), parCodi} + parArguments), 0);
}

// A company settings table TXINI<number>.DBF: its name first, then the year.
inline void EscriuEmpresaLlistat(const QString& parNumero, const QString& parNom, const QString& parAny)
{
    PythonLlistat(QStringLiteral("import dbf,sys\n"
                                 "t=dbf.Table(sys.argv[1], 'I_EMPRESA C(40); I_EJERCIC C(6)', dbf_type='db3', codepage='cp1252')\n"
                                 "t.open(dbf.READ_WRITE)\n"
                                 "t.append((sys.argv[2], sys.argv[3]))\n"
                                 "t.close()\n"),
                  {CamiLocal(QStringLiteral("C:\\VELTR\\TXINI") + parNumero + QStringLiteral(".DBF")), parNom, parAny});
}

// A report of one detail line per record of the first alias, its fields side by side (2
// inches apart), a page header with a title label; each alias designed over a table definition
// that the run's tables replace.
inline QByteArray InformeDetallLlistat(TFitxerDLL& parTextos, const QStringList& parAlias, const QStringList& parCamps,
                                   const QString& parTitol, const std::function<void(TInforme&)>& parAjust = {})
{
    TInforme informe;
    informe.SetFitxerIdioma(&parTextos);
    informe.InicialitzaDisseny();
    informe.SetCapiPeuPlana(true);
    informe.SetCapiPeuInforme(false);
    for (int i = 0; i < informe.count(); ++i)
        informe.Plana(i)->SetTBounds(0, 0, 11000, -280);
    informe.NomTaulaPrincipal = parAlias.first();
    int n = 0;
    for (const QString& nom : parAlias) {
        auto* taula = new NouTTableInforme(&informe);
        taula->Name = nom + QStringLiteral("Taula");
        auto* alias = new TAliasDef(&informe);
        alias->Name = QStringLiteral("Alias") + nom;
        alias->Alias = nom;
        alias->SetTaula(taula);
    }
    auto* titol = new TETiqueta(&informe);
    titol->Name = QStringLiteral("Titol");
    titol->SetText(parTitol);
    titol->SetPare(informe.Plana(informe.CapPlana));
    titol->SetTBounds(0, 0, 8000, -240);
    for (const QString& camp : parCamps) {
        auto* formula = new TFormula(&informe);
        formula->Name = QStringLiteral("Camp%1").arg(++n);
        formula->Text = camp;
        formula->SetPare(informe.Plana(informe.Detall));
        formula->SetTBounds((n - 1) * 2880, 0, 2800, -240);
    }
    if (parAjust)
        parAjust(informe);
    return informe.GuardaEnStream();
}

// The export save dialog, answered with the file type at that 1-based position and the name.
inline void ResponDesaLlistat(int parIndexFiltre, const QString& parNom, const QString& parCaptura = {})
{
    ResponModal("QFileDialog", [=](QWidget* parModal) {
        auto* dialeg = static_cast<QFileDialog*>(parModal);
        if (!parCaptura.isEmpty())
            CapturaFinestra(dialeg, parCaptura);
        dialeg->selectNameFilter(dialeg->nameFilters().at(parIndexFiltre - 1));
        dialeg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(parNom);
        static_cast<QDialog*>(dialeg)->accept();
    });
}


class ListingWindowFixture : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        TM61GLOB& glob = *M61GLOB;
        glob.NomPrograma = QStringLiteral("TAXORA7");
        glob.Fitxers[17].Nom = QStringLiteral("TXINI");
        glob.CarpetaEmpresa = QStringLiteral("C:\\VELTR\\");
        glob.LletraUsuari = QLatin1Char('A');
        textos_.setFitxer(QStringLiteral("TRTXNG01.DLL"));
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(std::make_shared<ServeiFals>()); };
    }
    void TearDown() override
    {
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(); };
        StartedFramework::TearDown();
    }

    static void EscriuEmpresa(const QString& parNumero, const QString& parNom, const QString& parAny)
    {
        EscriuEmpresaLlistat(parNumero, parNom, parAny);
    }
    void EscriuLlibreria(const QList<QPair<QString, QByteArray>>& parInformes) { EscriuLlibreriaLlistats(parInformes); }
    QByteArray InformeDetall(const QStringList& parAlias, const QStringList& parCamps, const QString& parTitol,
                             const std::function<void(TInforme&)>& parAjust = {})
    {
        return InformeDetallLlistat(textos_, parAlias, parCamps, parTitol, parAjust);
    }
    static void ResponDesa(int parIndexFiltre, const QString& parNom, const QString& parCaptura = {})
    {
        ResponDesaLlistat(parIndexFiltre, parNom, parCaptura);
    }

    TFitxerDLL textos_;
    QTemporaryDir dir_;
    TVigilantModalsLlistat vigilant_;
};
