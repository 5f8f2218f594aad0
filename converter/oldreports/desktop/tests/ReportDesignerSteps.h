#pragma once

// Shared steps of the old report designer's window tests: the converter started, a report
// library table with one row per report (NOMBRE, the INFORME memo zlib-compressed), the designer
// opened on a row as the listing's design command opens it (created hidden, then shown by the
// caller), items clicked with the mouse, and the window waited for until it has closed.

#include "CapturaFinestres.h"
#include "ProcesPython.h"
#include "StartedFramework.h"

#include "DesignerClipboard.h"
#include "Etiqueta.h"
#include "Formula.h"
#include "Informe.h"
#include "InformeStreaming.h"
#include "M61TAULA.h"
#include "ReportDesigner.h"
#include "ResourceLibrary.h"
#include "VistaPlanaDisseny.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

class ReportDesignerSteps : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        textos_.setFitxer(QStringLiteral("TRTXNG01.DLL"));
        DissenyLlistatObert = false;
        NivellDisseny = 0;
    }
    void TearDown() override
    {
        for (TFInforme* f : DissenyadorsOberts())
            delete f;
        DissenyLlistatObert = false;
        llibreria_.Close();
        StartedFramework::TearDown();
    }

    // Report, page header and footer, a detail with a label and a formula named NOMBRE, and
    // margins that keep the sheet at the scroll area's origin (300 twips).
    QByteArray Definicio()
    {
        TInforme informe;
        informe.SetFitxerIdioma(&textos_);
        informe.InicialitzaDisseny();
        informe.SetCapiPeuPlana(true);
        informe.SetCapiPeuInforme(true);
        for (int i = 0; i < informe.count(); ++i)
            informe.Plana(i)->SetTBounds(0, 0, 10000, -567);
        informe.SetMarIz(300);
        informe.SetMarDe(300);
        informe.SetMarSu(-300);
        informe.SetMarIn(-300);
        TPlanaDisseny* detall = informe.Plana(informe.Detall);
        auto* etiqueta = new TETiqueta(&informe);
        etiqueta->SetText(QStringLiteral("Cliente"));
        etiqueta->SetPare(detall);
        etiqueta->SetTBounds(283, -57, 1417, -283);
        auto* formula = new TFormula(&informe);
        formula->Text = QStringLiteral("CLI.NOMBRE");
        formula->SetIdentificador(QStringLiteral("NOMBRE"));
        formula->SetPare(detall);
        formula->SetTBounds(2268, -170, 2835, -283);
        return informe.GuardaEnStream();
    }

    void EscriuLlibreria(const QString& parTaula, const QList<QPair<QString, QByteArray>>& parInformes)
    {
        {
            TM61Taula taula;
            taula.SetSubdir(QStringLiteral("C:\\VELTR\\"));
            taula.SetTableName(parTaula);
            taula.CreaTaula({{QStringLiteral("NOMBRE"), 1, 10, 0}, {QStringLiteral("INFORME"), 16, 10, 0}});
            for (const auto& [nom, definicio] : parInformes) {
                taula.Append();
                taula.FieldByName(QStringLiteral("NOMBRE")).SetAsString(nom);
                taula.FieldByName(QStringLiteral("INFORME")).SetAsBytes(ComprimeixZlib(definicio));
                taula.Post();
            }
            taula.Close();
        }
        llibreria_.SetSubdir(QStringLiteral("C:\\VELTR\\"));
        llibreria_.SetTableName(parTaula);
        llibreria_.Obre();
        llibreria_.First();
    }

    // The designer on the library's first row, shown as the listing's design command shows it.
    TFInforme* Obre(const QString& parTaula)
    {
        EscriuLlibreria(parTaula, {{QStringLiteral("CLIENTES"), Definicio()}});
        TFInforme* finestra = ObreDissenyadorLlibreria(&textos_, nullptr, llibreria_, nullptr);
        EXPECT_TRUE(finestra);
        if (!finestra)
            return nullptr;
        finestra->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(finestra));
        finestra->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(finestra));
        return finestra;
    }

    template <class T>
    TItemInforme* ItemDetall(TFInforme& parFinestra)
    {
        TPlanaDisseny* detall = parFinestra.Informe->Plana(parFinestra.Informe->Detall);
        for (TComponentInforme* c : detall->Controls())
            if (auto* item = dynamic_cast<T*>(c))
                return item;
        ADD_FAILURE() << "no item of that class on the detail";
        return nullptr;
    }

    // A click on the item's window (Shift adds to the selection), as the user selects it.
    void ClicaItem(TFInforme& parFinestra, TItemInforme& parItem, Qt::KeyboardModifiers parModificadors)
    {
        auto* plana = dynamic_cast<TPlanaDisseny*>(parItem.Pare());
        ASSERT_TRUE(plana);
        TVistaItemDisseny* vista = TVistaPlanaDisseny::De(plana)->VistaItem(&parItem);
        ASSERT_TRUE(vista);
        QTest::mouseClick(vista, Qt::LeftButton, parModificadors, QPoint(2, 2));
        QApplication::processEvents();
        (void)parFinestra;
    }

    // Until no designer window is left (it frees itself once closed).
    void EsperaTancament()
    {
        for (int i = 0; i < 200 && !DissenyadorsOberts().isEmpty(); ++i)
            QTest::qWait(10);
        EXPECT_TRUE(DissenyadorsOberts().isEmpty()) << "the designer stayed open";
    }

    void TancaSenseDesar(TFInforme* parFinestra)
    {
        ResponModal("TStdDialog", [](QWidget* parModal) { static_cast<QDialog*>(parModal)->done(7); });
        parFinestra->BCancelarClick();
        EsperaTancament();
    }

    // The INFORME memo of the table's first row read by Python from the table's files and
    // inflated with its zlib.
    QByteArray MemoInflatPerPython(const QString& parTaula)
    {
        const QString codi = QStringLiteral(
            "import sys,struct,zlib,os\n"
            "d=open(sys.argv[1],'rb').read()\n"
            "n,hl,rl=struct.unpack('<IHH',d[4:12])\n"
            "camps=[];p=32;off=1\n"
            "while d[p]!=0x0d:\n"
            "  nom=d[p:p+11].split(b'\\0')[0].decode();ln=d[p+16]\n"
            "  camps.append((nom,off,ln));off+=ln;p+=32\n"
            "r=d[hl:hl+rl]\n"
            "c=[x for x in camps if x[0]=='INFORME'][0]\n"
            "v=r[c[1]:c[1]+c[2]]\n"
            "base=os.path.splitext(sys.argv[1])[0]\n"
            "fpt=[base+e for e in ('.FPT','.fpt','.DBT','.dbt') if os.path.exists(base+e)][0]\n"
            "m=open(fpt,'rb').read()\n"
            "blk=struct.unpack('<I',v)[0] if c[2]==4 else int(v.strip() or b'0')\n"
            "if fpt.lower().endswith('.fpt'):\n"
            "  mida=struct.unpack('>H',m[6:8])[0]\n"
            "  t,l=struct.unpack('>II',m[blk*mida:blk*mida+8]);dades=m[blk*mida+8:blk*mida+8+l]\n"
            "else:\n"
            "  mida=512\n"
            "  if m[blk*mida:blk*mida+4]==b'\\xff\\xff\\x08\\x00':\n"
            "    l=struct.unpack('<I',m[blk*mida+4:blk*mida+8])[0];dades=m[blk*mida+8:blk*mida+l]\n"
            "  else:\n"
            "    dades=m[blk*mida:].split(b'\\x1a\\x1a')[0]\n"
            "sys.stdout.buffer.write(zlib.decompress(dades))\n");
        ProcesPython python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"), codi, CamiLocal(QStringLiteral("C:\\VELTR\\") + parTaula)});
        EXPECT_TRUE(python.waitForFinished(30000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        return python.readAllStandardOutput();
    }

    void Captura(QWidget* parFinestra, const QString& parNom)
    {
        QApplication::processEvents();
        CapturaFinestra(parFinestra, parNom);
    }

    TFitxerDLL textos_;
    TM61Taula llibreria_;
};
