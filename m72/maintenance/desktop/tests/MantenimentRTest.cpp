#include "FinestraRegistreFixture.h"
#include "CapturaFinestres.h"
#include "ChoiceFields.h"
#include "DbMetadata.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Configuracions.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.Finestres.Busca.h"
#include "M72.Finestres.MantenimentR.h"
#include "M72.GLOB.h"
#include "Memo.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "StringGrid.h"
#include "TX.Defs.VarIni.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QDomDocument>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A record window over the companies table: the code, the name as description, the NIF, a
// model check box and the date of the powers, then the observations.
class FinestraEmpreses : public TM72MANTRF {
public:
    // parOperacio: the operation whose level gives the window its rights.
    explicit FinestraEmpreses(int parOperacio = 0)
        : TM72MANTRF(nullptr, parOperacio, tM72Opcions(), QColor(0, 90, 160))
    {
        auto* logica = new TM72MANTRF_B;
        logica->Taula.TableName = QStringLiteral("TXEMP");
        PosaBackEnd(logica);
        setWindowTitle(QStringLiteral("Empresas de prueba"));
        Codi->CampTaula = QStringLiteral("E_NUMERO");
        Codi->PosaTipus(tNumericPositiu);
        LabelCodi->setText(QStringLiteral("Empresa"));
        TitolFitxer->setText(QStringLiteral("Empresas de prueba"));
        LabelDescrip->setText(QStringLiteral("Nombre"));
        Descrip->CampTaula = QStringLiteral("E_NOMBRE");
        Nif = new tM72Edit(Mant);
        Nif->setObjectName(QStringLiteral("Nif"));
        Nif->CampTaula = QStringLiteral("E_NIF");
        Nif->setGeometry(110, 96, 140, 22);
        auto* etiquetaNif = new tM72Label(Mant);
        etiquetaNif->setText(QStringLiteral("NIF"));
        etiquetaNif->setGeometry(12, 98, 90, 18);
        Model = new tM72CheckBox(Mant);
        Model->setObjectName(QStringLiteral("Model"));
        Model->CampTaula = QStringLiteral("E_111");
        Model->PosaCaption(QStringLiteral("Presenta el modelo 111"));
        Model->setGeometry(110, 126, 220, 22);
        Subcta = new tM72Edit(Mant);
        Subcta->setObjectName(QStringLiteral("Subcta"));
        Subcta->CampTaula = QStringLiteral("E_SUBCTA");
        Subcta->setGeometry(360, 96, 100, 22);
        Data = new tM72Edit(Mant);
        Data->setObjectName(QStringLiteral("Data"));
        Data->PosaTipus(tData);
        Data->CampTaula = QStringLiteral("E_FPODERES");
        Data->setGeometry(110, 156, 100, 22);
        auto* etiquetaData = new tM72Label(Mant);
        etiquetaData->setText(QStringLiteral("Fecha poderes"));
        etiquetaData->setGeometry(12, 158, 96, 18);
        QWidget::setTabOrder(Descrip, Nif);
        QWidget::setTabOrder(Nif, Subcta);
        QWidget::setTabOrder(Subcta, Model);
        QWidget::setTabOrder(Model, Data);
        SetUltimControl(Data);
    }
    tM72Edit* Nif;
    tM72Edit* Subcta;
    tM72CheckBox* Model;
    tM72Edit* Data;
};

int Tag(const QWidget* parBoto)
{
    return parBoto->property(tM72Idioma::PropietatTag).toInt();
}

class RegistreDb : public FinestraRegistreDb {
protected:
    void PreparaEmpresa() override
    {
        PreparaComuiSupervisor();
        // The definitions as the tax program assembles them (a search shows two fixed columns).
        ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa = DefineixTaulesEmpresaTX;
        context->InicialitzaDefinicioTaules(QString(), false);
        for (const char* taula : {"TXEMP", "TXINI"}) {
            const int i = context->QuinaTaulaEs(QLatin1String(taula));
            ASSERT_GE(i, 0) << taula;
            if (DbUserTables(*connexio).contains(QLatin1String(taula), Qt::CaseInsensitive))
                continue;
            const tM72DefTaula& def = context->Taules.at(i);
            ASSERT_TRUE(context->CreaTaula(*connexio, def, te_edEstructura));
            ASSERT_TRUE(context->CreaTaula(*connexio, def, te_edProcessos));
        }
    }

    void TearDown() override
    {
        if (finestra) {
            finestra->TancaTaules();
            delete finestra.data();
        }
        ContextEmpresaFixtureP::TearDown();
    }

    void Empreses()
    {
        for (const char* fila : {"1,'ALFA','A11111111'", "2,'BETA','B22222222'", "3,'ALMACEN','C33333333'"})
            connexio->ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_NOMBRE,E_NIF) VALUES (%1)").arg(fila));
    }

    void Obre(int parOperacio = 0)
    {
        finestra = new FinestraEmpreses(parOperacio);
        finestra->resize(1000, 640);
        // As the program opens it: created and shown, then its tables opened.
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra));
        finestra->ObraTaules();
        finestra->activateWindow();
        QApplication::processEvents();
        finestra->TornaACodi();
        QApplication::processEvents();
    }

    void Tecla(QWidget* parControl, Qt::Key parTecla)
    {
        QTest::keyClick(parControl, parTecla);
        QApplication::processEvents();
    }
    // A click as the user gives it: what the click posts is handled before the next one.
    void Clica(QAbstractButton* parBoto)
    {
        parBoto->click();
        QApplication::processEvents();
    }
    void MostraCodi(const QString& parCodi)
    {
        finestra->PosaTotEnBlanc();
        finestra->TornaACodi();
        Escriu(finestra->Codi, parCodi);
        Tecla(finestra->Codi, Qt::Key_Return);
    }
    void Captura(const QString& parNom) { CapturaFinestra(finestra, parNom); }

    // A window that closes is freed.
    QPointer<FinestraEmpreses> finestra;
};

TEST_P(RegistreDb, InsertsFillsSavesMovesSearchesAndDeletesACompany)
{
    Empreses();
    Obre();
    Captura("registro_vacio");
    // A new code is inserted at once, with the table's own default for the subaccount.
    Escriu(finestra->Codi, "7");
    Tecla(finestra->Codi, Qt::Key_Return);
    EXPECT_EQ(finestra->Estat(), etAlta);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=7").toInt(), 1);
    EXPECT_EQ(Valor("SELECT E_SUBCTA FROM TXEMP WHERE E_NUMERO=7").toString().trimmed(), "43000007");
    EXPECT_EQ(finestra->Subcta->text(), "43000007");
    EXPECT_EQ(finestra->focusWidget(), finestra->Descrip);
    Escriu(finestra->Descrip, "NUEVA EMPRESA");
    Escriu(finestra->Nif, "B12345678");
    finestra->Model->setFocus();
    finestra->Model->PosaChecked(true);
    Escriu(finestra->Data, "01022020");
    Captura("registro_alta");
    // Enter on the last field goes through the observations, whose Enter completes the record.
    Tecla(finestra->Data, Qt::Key_Return);
    ASSERT_EQ(finestra->focusWidget(), finestra->MemoEditOBSERVACIO);
    // Backspace inside the text deletes; at its start it walks back to the last field, text selected.
    QTest::keyClicks(finestra->MemoEditOBSERVACIO, "ab");
    Tecla(finestra->MemoEditOBSERVACIO, Qt::Key_Backspace);
    EXPECT_EQ(finestra->MemoEditOBSERVACIO->toPlainText(), "a");
    EXPECT_EQ(finestra->focusWidget(), finestra->MemoEditOBSERVACIO);
    finestra->MemoEditOBSERVACIO->clear();
    Tecla(finestra->MemoEditOBSERVACIO, Qt::Key_Backspace);
    EXPECT_EQ(finestra->focusWidget(), finestra->Data);
    EXPECT_EQ(finestra->Data->selectedText(), finestra->Data->text());
    Tecla(finestra->Data, Qt::Key_Return);
    ASSERT_EQ(finestra->focusWidget(), finestra->MemoEditOBSERVACIO);
    Tecla(finestra->MemoEditOBSERVACIO, Qt::Key_Return);
    EXPECT_EQ(finestra->Estat(), etMostra);
    EXPECT_EQ(Valor("SELECT E_NOMBRE FROM TXEMP WHERE E_NUMERO=7").toString().trimmed(), "NUEVA EMPRESA");
    EXPECT_EQ(Valor("SELECT E_NIF FROM TXEMP WHERE E_NUMERO=7").toString().trimmed(), "B12345678");
    EXPECT_EQ(Valor("SELECT E_111 FROM TXEMP WHERE E_NUMERO=7").toString(), "S");
    EXPECT_EQ(Valor("SELECT E_FPODERES FROM TXEMP WHERE E_NUMERO=7").toDate(), QDate(2020, 2, 1));
    Captura("registro_guardado");

    // Moving: the previous record by code.
    Clica(finestra->BotoANTERIOR);
    QApplication::processEvents();
    EXPECT_EQ(finestra->Codi->text(), "3");
    EXPECT_EQ(finestra->Descrip->text(), "ALMACEN");

    // A sequential search by the name.
    finestra->PosaTotEnBlanc();
    Escriu(finestra->Descrip, "A*");
    Clica(finestra->BotoF3);
    QApplication::processEvents();
    EXPECT_TRUE(finestra->BuscantSequencial);
    EXPECT_EQ(finestra->Estat(), etMostra);
    EXPECT_EQ(finestra->Descrip->text(), "ALFA");
    Captura("registro_busqueda");
    Clica(finestra->BotoSEGUENT);
    EXPECT_EQ(finestra->Descrip->text(), "ALMACEN");
    const QStringList fi = Preguntes([&] { finestra->BotoSEGUENT->click(); });
    ASSERT_EQ(fi.size(), 1);
    EXPECT_EQ(fi.first(), TextPrograma(1557));
    EXPECT_EQ(finestra->Descrip->text(), "ALMACEN");
    Clica(finestra->BotoF3);
    EXPECT_FALSE(finestra->BuscantSequencial);
    EXPECT_FALSE(finestra->BackEnd()->Taula.Filtered());

    // Deleting.
    MostraCodi("7");
    ASSERT_EQ(finestra->Estat(), etMostra);
    const QStringList esborra = Preguntes([&] { finestra->BotoSUP->click(); });
    ASSERT_EQ(esborra.size(), 1);
    EXPECT_EQ(esborra.first(), TextPrograma(1550));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=7").toInt(), 0);
    EXPECT_EQ(finestra->Estat(), etMostra) << "the neighbour is shown";
}

// The window's operation at each level it admits: read only shows the record with every field
// and INS and SUP off; only adding adds a record and fills it in, but leaves the fields of a
// record read off, so a typed change reaches no row; full does both and deletes.
TEST_P(RegistreDb, TheOperationsLevelDecidesWhatTheUserMayTypeAndSave)
{
    constexpr int cOperacio = 90417;
    tM72DretsAcces& drets = *GlobProva().DretsAcces;
    drets.DefineixAcces(cOperacio, {AcLectura, AcNomesAlta, AcTotal}, AcTotal, {aoTancada, aoOberta});
    struct Cas {
        tM72Acces Acces;
        bool Modifica;
        bool Afegeix;
    };
    for (const Cas cas : {Cas{AcLectura, false, false}, Cas{AcNomesAlta, false, true}, Cas{AcTotal, true, true}}) {
        SCOPED_TRACE(int(cas.Acces));
        connexio->ExecSQL("DELETE FROM TXEMP");
        Empreses();
        drets.ModificaAcces(cOperacio, cas.Acces);
        Obre(cOperacio);
        MostraCodi("1");
        ASSERT_EQ(finestra->Estat(), etMostra);
        for (QWidget* camp : std::initializer_list<QWidget*>{finestra->Descrip, finestra->Nif, finestra->Subcta,
                                                              finestra->Model, finestra->Data})
            EXPECT_EQ(camp->isEnabled(), cas.Modifica) << camp->objectName().toStdString();
        EXPECT_EQ(finestra->BotoINS->isEnabled(), cas.Afegeix);
        EXPECT_EQ(finestra->BotoSUP->isEnabled(), cas.Modifica);
        Escriu(finestra->Nif, "Z7777777");
        Preguntes([&] { Clica(finestra->BotoFIN); });
        EXPECT_EQ(Valor("SELECT E_NIF FROM TXEMP WHERE E_NUMERO=1").toString().trimmed(),
                  cas.Modifica ? "Z7777777" : "A11111111");
        // Neither right: even a forced save writes nothing.
        if (!cas.Modifica && !cas.Afegeix) {
            finestra->Nif->setText("Z7777777");
            EXPECT_EQ(finestra->GravaSiCal(false, true), 6);
            EXPECT_EQ(Valor("SELECT E_NIF FROM TXEMP WHERE E_NUMERO=1").toString().trimmed(), "A11111111");
        }
        if (cas.Afegeix) {
            MostraCodi("8");
            ASSERT_EQ(finestra->Estat(), etAlta);
            EXPECT_EQ(Valor("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=8").toInt(), 1);
            EXPECT_TRUE(finestra->Nif->isEnabled());
            Escriu(finestra->Descrip, "OCHO");
            Escriu(finestra->Nif, "B88888888");
            Preguntes([&] { Clica(finestra->BotoFIN); });
            EXPECT_EQ(Valor("SELECT E_NOMBRE FROM TXEMP WHERE E_NUMERO=8").toString().trimmed(), "OCHO");
            EXPECT_EQ(Valor("SELECT E_NIF FROM TXEMP WHERE E_NUMERO=8").toString().trimmed(), "B88888888");
            // Read again, the new record is an existing one.
            MostraCodi("8");
            EXPECT_EQ(finestra->Nif->isEnabled(), cas.Modifica);
        }
        finestra->TancaTaules();
        delete finestra.data();
    }
    drets.ModificaAcces(cOperacio, AcTotal);
}

TEST_P(RegistreDb, StateTableOfTheCodeAndTheButtons)
{
    Empreses();
    Obre();
    // A negative code of a positive numeric field is looked up as its absolute value.
    finestra->PosaTotEnBlanc();
    finestra->Codi->setFocus();
    finestra->Codi->setText("-2");
    Tecla(finestra->Codi, Qt::Key_Return);
    EXPECT_EQ(finestra->Descrip->text(), "BETA");
    EXPECT_EQ(finestra->Codi->text(), "2");

    // INI on the code strips "*" and "." and shows the first record.
    finestra->PosaTotEnBlanc();
    finestra->TornaACodi();
    finestra->Codi->setText("*3.");
    Clica(finestra->BotoINI);
    QApplication::processEvents();
    EXPECT_EQ(finestra->Estat(), etMostra);
    EXPECT_FALSE(finestra->Codi->text().contains(u'*'));
    EXPECT_FALSE(finestra->Codi->text().contains(u'.'));
    EXPECT_EQ(finestra->Descrip->text(), "ALFA");

    // INS empties a numeric code and keeps an alphanumeric one.
    MostraCodi("2");
    Clica(finestra->BotoINS);
    EXPECT_EQ(finestra->Estat(), etAltaPerReferencia);
    EXPECT_EQ(finestra->Codi->text(), "");
    EXPECT_EQ(finestra->Descrip->text(), "BETA") << "the shown values stay";
    Clica(finestra->BotoINI);
    EXPECT_EQ(finestra->Estat(), etMostra);
    EXPECT_EQ(finestra->Codi->text(), "2");
    finestra->Codi->PosaTipus(tCaracter);
    Clica(finestra->BotoINS);
    EXPECT_EQ(finestra->Codi->text(), "2");
    Clica(finestra->BotoINI);
    finestra->Codi->PosaTipus(tNumericPositiu);

    // INS with an existing code reports 1554 and keeps the focus on the code.
    Clica(finestra->BotoINS);
    Escriu(finestra->Codi, "1");
    const QStringList repetit = Preguntes([&] { Tecla(finestra->Codi, Qt::Key_Return); });
    ASSERT_EQ(repetit.size(), 1);
    EXPECT_EQ(repetit.first(), TextPrograma(1554));
    EXPECT_EQ(finestra->focusWidget(), finestra->Codi);
    Clica(finestra->BotoINI);

    // INI right after an insert deletes the new row.
    MostraCodi("8");
    ASSERT_EQ(finestra->Estat(), etAlta);
    ASSERT_EQ(Valor("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=8").toInt(), 1);
    Clica(finestra->BotoINI);
    EXPECT_EQ(finestra->Estat(), etBuit);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=8").toInt(), 0);
    // So does entering the code again while every other edit is empty (a window whose code
    // stays enabled).
    finestra->PermetreModificarCodi = true;
    MostraCodi("9");
    ASSERT_EQ(finestra->Estat(), etAlta);
    finestra->Subcta->clear();  // its default: no edit but the code holds anything now
    finestra->Codi->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(finestra->Estat(), etBuit);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM TXEMP WHERE E_NUMERO=9").toInt(), 0);
    finestra->PermetreModificarCodi = false;

    // The accept click that follows the Enter which brought the focus there is absorbed.
    MostraCodi("1");
    ASSERT_EQ(finestra->focusWidget(), finestra->BotoINT);
    Clica(finestra->BotoINT);
    QApplication::processEvents();
    EXPECT_EQ(finestra->Estat(), etMostra);
    EXPECT_EQ(finestra->Descrip->text(), "ALFA");
    Clica(finestra->BotoINT);
    QApplication::processEvents();
    EXPECT_EQ(finestra->Estat(), etBuit);
    EXPECT_EQ(finestra->Descrip->text(), "");
}

TEST_P(RegistreDb, SavesOnlyChangesAndAsksOnlyThen)
{
    Empreses();
    Obre();
    MostraCodi("1");
    // Nothing changed: moving asks nothing.
    EXPECT_TRUE(Preguntes([&] { finestra->BotoSEGUENT->click(); }).isEmpty());
    EXPECT_EQ(finestra->Descrip->text(), "BETA");
    Clica(finestra->BotoANTERIOR);
    // No keeps the record on screen with its change, unsaved.
    Escriu(finestra->Descrip, "ALFA CAMBIADA");
    // Next is at the buttons only; its handler is what the key and the button run.
    const QStringList no = Preguntes([&] { finestra->BotoSeguentClick(); }, bfNo);
    ASSERT_EQ(no.size(), 1);
    EXPECT_EQ(no.first(), TextPrograma(200));
    EXPECT_EQ(finestra->Codi->text(), "1");
    EXPECT_EQ(finestra->Descrip->text(), "ALFA CAMBIADA");
    EXPECT_EQ(Valor("SELECT E_NOMBRE FROM TXEMP WHERE E_NUMERO=1").toString().trimmed(), "ALFA");

    // A save during a sequential search keeps the search on the saved record.
    finestra->PosaTotEnBlanc();
    Escriu(finestra->Descrip, "AL*");
    Clica(finestra->BotoF3);
    ASSERT_TRUE(finestra->BuscantSequencial);
    Escriu(finestra->Nif, "X9999999");
    EXPECT_EQ(finestra->Estat(), etModificant);
    Clica(finestra->BotoFIN);
    QApplication::processEvents();
    EXPECT_EQ(Valor("SELECT E_NIF FROM TXEMP WHERE E_NUMERO=1").toString().trimmed(), "X9999999");
    EXPECT_TRUE(finestra->BuscantSequencial);
    EXPECT_TRUE(finestra->BackEnd()->Taula.Filtered());
    EXPECT_EQ(finestra->Descrip->text(), "ALFA");
    Clica(finestra->BotoSEGUENT);
    EXPECT_EQ(finestra->Descrip->text(), "ALMACEN");
    Clica(finestra->BotoF3);

    // The messages of refused saves name the field and focus it (a duplicate code can only
    // come from a window whose code may be changed).
    finestra->PermetreModificarCodi = true;
    MostraCodi("2");
    QStringList textos = Preguntes([&] { finestra->MostraErrorGravacio(bdErr_ClaveRepetida, QString()); });
    EXPECT_EQ(textos, QStringList{TextPrograma(1552)});
    EXPECT_EQ(finestra->focusWidget(), finestra->Codi);
    textos = Preguntes([&] { finestra->MostraErrorGravacio(bdErr_CampoNotNULL, "E_NIF"); });
    EXPECT_EQ(textos, QStringList{TextPrograma(1553).replace("%s", "E_NIF")});
    EXPECT_EQ(finestra->focusWidget(), finestra->Nif);
    const int indexNif = context->Taules.at(context->QuinaTaulaEs("TXEMP")).DefCamps->IndexOf("E_NIF");
    const QString titol = TextPrograma(context->Taules.at(context->QuinaTaulaEs("TXEMP")).TitolFitxeriCamps + indexNif + 1);
    textos = Preguntes([&] { finestra->MostraErrorGravacio(bdErr_ClaveForaneaNoExistente, "E_NIF"); });
    EXPECT_EQ(textos, QStringList{TextPrograma(1558).replace("%s", titol)});

    // Nothing changed: closing asks nothing either.
    MostraCodi("3");
    EXPECT_TRUE(Preguntes([&] { finestra->close(); }).isEmpty());
    EXPECT_TRUE(finestra.isNull() || !finestra->isVisible());
}

TEST_P(RegistreDb, AFailedSaveShowsTheEngineMessageAndKeepsTheWindowOpen)
{
    Empreses();
    Obre();
    MostraCodi("1");
    // Longer than the column: the engine refuses with an error of no particular kind.
    finestra->Nif->setMaxLength(40);
    Escriu(finestra->Nif, "B123456789012345678901234");
    QStringList textos = Preguntes([&] { finestra->BotoFIN->click(); });
    ASSERT_EQ(textos.size(), 1) << textos.join('|').toStdString();
    EXPECT_TRUE(textos.first().startsWith(TextPrograma(46400).section("%s", 0, 0))) << textos.first().toStdString();
    EXPECT_GT(textos.first().size(), TextPrograma(46400).size()) << "the engine's own words follow";
    EXPECT_NE(finestra->Estat(), etMostra);
    Captura("registro_error");
    // Closing asks, the save fails again and the window stays with the edits.
    textos = Preguntes([&] { finestra->close(); });
    EXPECT_EQ(textos.size(), 2);
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(finestra->Nif->text(), "B123456789012345678901234");
    // Answering No lets it go.
    Preguntes([&] { finestra->close(); }, bfNo);
    EXPECT_TRUE(finestra.isNull() || !finestra->isVisible());
}

TEST_P(RegistreDb, ButtonBarFollowsTableStateAndControl)
{
    Obre();
    // An empty table: INI on the code shows "first" and is disabled.
    EXPECT_EQ(Tag(finestra->BotoINI), 5017);
    EXPECT_FALSE(finestra->BotoINI->isEnabled());
    finestra->close();
    delete finestra.data();
    Empreses();
    Obre();
    EXPECT_TRUE(finestra->BotoINI->isEnabled());
    // F3 is off in a password edit of an empty window.
    finestra->Nif->setEchoMode(QLineEdit::Password);
    finestra->Nif->setFocus();
    QApplication::processEvents();
    finestra->RefrescaBotonsSegonsPosicio();
    EXPECT_FALSE(finestra->BotoF3->isEnabled());
    finestra->Nif->setEchoMode(QLineEdit::Normal);
    finestra->RefrescaBotonsSegonsPosicio();
    EXPECT_TRUE(finestra->BotoF3->isEnabled());

    MostraCodi("1");
    EXPECT_EQ(Tag(finestra->BotoFIN), 5020);
    EXPECT_EQ(Tag(finestra->BotoINI), 5014);
    EXPECT_TRUE(finestra->BotoINI->isEnabled());
    finestra->Model->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(finestra->Estat(), etModificant);
    finestra->Model->PosaChecked(true);
    finestra->RefrescaBotonsSegonsPosicio();
    EXPECT_FALSE(finestra->BotoINI->isEnabled()) << "never on a check box";
    finestra->Nif->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(finestra->BotoINI->isEnabled());
    QTest::keyClicks(finestra->Nif, "Z");
    QApplication::processEvents();
    EXPECT_TRUE(finestra->BotoINI->isEnabled()) << "the edit differs from what was read";
    Clica(finestra->BotoINI);
    EXPECT_EQ(finestra->Nif->text(), "A11111111");
}

TEST_P(RegistreDb, ExtraFieldIndicatorLightsForAMarkedCheckBox)
{
    Empreses();
    Obre();
    auto* pestanya = new QWidget;
    pestanya->setObjectName("EXTRA_PROVA");
    auto* scroll = new QWidget(pestanya);
    scroll->setObjectName("scrollbox");
    auto* marca = new tM72CheckBox(scroll);
    finestra->PageControl->addTab(pestanya, "Extra");
    MostraCodi("1");
    EXPECT_FALSE(finestra->ImatgeInfoCampsAfegits->isVisible());
    marca->PosaChecked(true);
    MostraCodi("1");
    EXPECT_TRUE(finestra->fCacheHiHaAlgunCampExtraPle);
    EXPECT_TRUE(finestra->ImatgeInfoCampsAfegits->isVisible());
}

TEST_P(RegistreDb, PredefinedValuesOfTheShownRecord)
{
    Empreses();
    Obre();
    MostraCodi("2");
    ASSERT_EQ(finestra->Estat(), etMostra);
    connexio->ExecSQL("UPDATE TXEMP SET E_SUBCTA='43999999' WHERE E_NUMERO=2");
    QStringList textos = Preguntes([&] { finestra->BotoConfig->click(); });
    EXPECT_EQ(textos, QStringList{TextPrograma(1555)});
    QDomDocument document;
    ASSERT_TRUE(CarregaDocumentConfiguracio(tM72tc_Si_Empresa, "VPREDEF_TXEMP", QString(), context.get(), document));
    const QDomElement arrel = document.documentElement();
    EXPECT_EQ(arrel.tagName(), "VPREDEF_TXEMP");
    EXPECT_EQ(arrel.firstChildElement("VERSION").text(), "000001");
    QStringList camps;
    for (QDomElement c = arrel.firstChildElement("CAMPO"); !c.isNull(); c = c.nextSiblingElement("CAMPO"))
        camps << c.firstChildElement("NOMBRE").text() + "=" + c.firstChildElement("VALOR").text();
    EXPECT_TRUE(camps.contains("E_NOMBRE=BETA")) << camps.join(';').toStdString();
    for (const QString& camp : camps)
        EXPECT_FALSE(camp.startsWith("E_SUBCTA=")) << "the table computes it itself";

    // Shift-click asks to delete them instead.
    QTimer::singleShot(0, [&] { QTest::mouseClick(finestra->BotoConfig, Qt::LeftButton, Qt::ShiftModifier); });
    textos = Preguntes([&] { QTest::qWait(0); QApplication::processEvents(); QApplication::processEvents(); });
    EXPECT_EQ(textos, QStringList{TextPrograma(1556)});
    EXPECT_FALSE(CarregaDocumentConfiguracio(tM72tc_Si_Empresa, "VPREDEF_TXEMP", QString(), context.get(), document));
}

TEST_P(RegistreDb, ASearchThatFindsNothingLeavesNoFilter)
{
    Empreses();
    Obre();
    Escriu(finestra->Descrip, "ZZ*");
    const QStringList textos = Preguntes([&] { finestra->BotoF3->click(); });
    EXPECT_EQ(textos, QStringList{TextPrograma(1551)});
    EXPECT_EQ(finestra->Estat(), etBuit);
    EXPECT_FALSE(finestra->BuscantSequencial);
    EXPECT_FALSE(finestra->BackEnd()->Taula.Filtered());
    EXPECT_TRUE(finestra->Descrip->vBusca.isEmpty());
    Clica(finestra->BotoFIN);
    EXPECT_EQ(finestra->Descrip->text(), "ALMACEN") << "the whole table again";
}

// F3 on the empty window's code opens the search window over the window's table, its columns
// headed by the fields' captions, the focus in the name's filter edit: a typed pattern leaves BETA, Enter chooses it and the window shows it.
TEST_P(RegistreDb, F3OnTheCodeChoosesARecordFromTheSearchWindow)
{
    Empreses();
    Obre();
    ASSERT_EQ(finestra->focusWidget(), finestra->Codi);
    QStringList camps, titols;
    QString enfocat, taula, teclejat;
    int files = -1, filesFiltrades = -1;
    ResponModal("TM72FinestraBuscar", [&](QWidget* parModal) {
        auto* cerca = qobject_cast<TM72FinestraBuscar*>(parModal);
        // Always closed, whatever it shows: an open modal window would hang the test.
        if (!cerca) {
            parModal->close();
            return;
        }
        taula = cerca->TaulaActual;
        camps = cerca->CampsColumnes();
        titols = QStringList{cerca->DBGrid->TitolColumna(0), cerca->DBGrid->TitolColumna(1)};
        files = cerca->DBGrid->Model().rowCount();
        auto* edit = qobject_cast<tM72Edit*>(QApplication::focusWidget());
        const int columna = edit ? int(cerca->EditsFiltre().indexOf(edit)) : -1;
        enfocat = cerca->CampsColumnes().value(columna);
        CapturaFinestra(cerca, QStringLiteral("buscar_desde_codigo"));
        if (columna < 0) {
            cerca->reject();
            return;
        }
        QTest::keyClicks(edit, QStringLiteral("BE"));
        QApplication::processEvents();
        QApplication::processEvents();
        filesFiltrades = cerca->DBGrid->Model().rowCount();
        teclejat = edit->text();
        CapturaFinestra(cerca, QStringLiteral("buscar_filtrado"));
        QTest::keyClick(edit, Qt::Key_Return);
        if (cerca->isVisible())
            cerca->reject();
    });
    Clica(finestra->BotoF3);
    QApplication::processEvents();
    EXPECT_EQ(taula, "TXEMP");
    ASSERT_GE(camps.size(), 2);
    EXPECT_EQ(camps.mid(0, 2), (QStringList{"E_NUMERO", "E_NOMBRE"}));
    // The columns are headed by the fields' captions, not their names.
    EXPECT_EQ(titols, (QStringList{TextPrograma(2301), TextPrograma(2302)}));
    EXPECT_EQ(titols.value(1), "Nombre");
    EXPECT_EQ(files, 3);
    EXPECT_EQ(enfocat, "E_NOMBRE") << "no value given: the code's own edit is passed over";
    EXPECT_EQ(teclejat, "BE");
    EXPECT_EQ(filesFiltrades, 1);
    EXPECT_EQ(finestra->Estat(), etMostra);
    EXPECT_EQ(finestra->Codi->text(), "2");
    EXPECT_EQ(finestra->Descrip->text(), "BETA");
    Captura("registro_desde_busqueda");
    // Chosen by the name: moving on follows the names.
    Clica(finestra->BotoANTERIOR);
    EXPECT_EQ(finestra->Descrip->text(), "ALMACEN") << "not company 1";
}

// A description without "*" and a marked check box are no criteria: F3 opens the search window,
// the description's text already typed in the name's edit; the row chosen goes to the code.
TEST_P(RegistreDb, F3WithoutACriterionOpensTheSearchWindowWithTheTypedName)
{
    Empreses();
    Obre();
    for (bool ambMarca : {false, true}) {
        SCOPED_TRACE(ambMarca);
        finestra->PosaTotEnBlanc();
        finestra->TornaACodi();
        if (ambMarca)
            finestra->Model->PosaChecked(true);
        Escriu(finestra->Descrip, ambMarca ? "" : "AL");
        QString teclejat;
        int files = -1;
        ResponModal("TM72FinestraBuscar", [&](QWidget* parModal) {
            auto* cerca = qobject_cast<TM72FinestraBuscar*>(parModal);
            if (!cerca || cerca->EditsFiltre().size() < 2 || !cerca->EditsFiltre().at(1)) {
                parModal->close();
                return;
            }
            QApplication::processEvents();
            QApplication::processEvents();
            teclejat = cerca->EditsFiltre().at(1)->text();
            files = cerca->DBGrid->Model().rowCount();
            // The last of the rows shown, ordered by the name.
            cerca->DBGrid->PosaRow(files - 1);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            if (cerca->isVisible())
                cerca->reject();
        });
        Clica(finestra->BotoF3);
        QApplication::processEvents();
        EXPECT_FALSE(finestra->BuscantSequencial);
        EXPECT_EQ(teclejat, ambMarca ? "" : "AL");
        EXPECT_EQ(files, ambMarca ? 3 : 2);
        EXPECT_EQ(finestra->Estat(), etMostra);
        EXPECT_EQ(finestra->Codi->text(), ambMarca ? "2" : "3");
        EXPECT_EQ(finestra->Descrip->text(), ambMarca ? "BETA" : "ALMACEN");
    }
}

// A record window opened empty from another control takes the control's code and shows its
// record: a grid cell's numeric code; a question's code, the link's forced code first.
TEST_P(RegistreDb, OpenedFromAControlTheCodeFieldShowsItsRecord)
{
    Empreses();
    QWidget origen;
    tM72StringGrid reixa(&origen);
    reixa.Dades().PosaFixedRows(0);
    reixa.PosaColCount(1);
    reixa.PosaRowCount(1);
    reixa.PosaCells(0, 0, QStringLiteral("2"));
    reixa.Dades().OnObtePropietatsCelda = [](int, int, tM72GridPropietatsCelda& parPropietats) {
        parPropietats.Tipus = tNumeric;
    };
    reixa.EntraAPrimeraCell();
    ASSERT_EQ(reixa.Cells(reixa.Col(), reixa.Row()), QStringLiteral("2"));
    Obre();
    finestra->ObertaDesDe(reixa.Site(), QString());
    QApplication::processEvents();
    EXPECT_EQ(finestra->Estat(), etMostra);
    EXPECT_EQ(finestra->Descrip->text().trimmed(), QStringLiteral("BETA"));
    EXPECT_TRUE(finestra->NomFormMDIOrigen.isEmpty()) << "the grid sits on no MDI child";

    finestra->PosaTotEnBlanc();
    tM72Preg pregunta(&origen);
    pregunta.PosaTipus(tM72PregEmpresa);
    pregunta.Editor()->PosaTipus(tNumeric);
    pregunta.Editor()->setText(QStringLiteral("-1"));
    finestra->ObertaDesDe(&pregunta, QString());
    QApplication::processEvents();
    EXPECT_EQ(finestra->Descrip->text().trimmed(), QStringLiteral("ALFA")) << "-1 of a numeric question is company 1";

    finestra->PosaTotEnBlanc();
    finestra->ObertaDesDe(&pregunta, QStringLiteral("3"));
    QApplication::processEvents();
    EXPECT_EQ(finestra->Descrip->text().trimmed(), QStringLiteral("ALMACEN"));

    // Not empty any more: the caller's code is not taken, the forced one is, from the main tab.
    finestra->ObertaDesDe(&pregunta, QStringLiteral("2"));
    QApplication::processEvents();
    EXPECT_EQ(finestra->Descrip->text().trimmed(), QStringLiteral("BETA"));
}

// Opened from a blank cell whose type the code takes, the window shows its record page all the
// same (with whatever that page shows when it is reached).
TEST_P(RegistreDb, OpenedFromABlankCellTheRecordPageShows)
{
    Empreses();
    QWidget origen;
    tM72StringGrid reixa(&origen);
    reixa.Dades().PosaFixedRows(0);
    reixa.PosaColCount(1);
    reixa.PosaRowCount(1);
    reixa.Dades().OnObtePropietatsCelda = [](int, int, tM72GridPropietatsCelda& parPropietats) {
        parPropietats.Tipus = tNumeric;
    };
    reixa.EntraAPrimeraCell();
    Obre();
    finestra->CanviaPestanya(finestra->PageControl->indexOf(finestra->EdGlo));
    ASSERT_EQ(finestra->PageControl->currentWidget(), finestra->EdGlo);
    finestra->ObertaDesDe(reixa.Site(), QString());
    QApplication::processEvents();
    EXPECT_EQ(finestra->PageControl->currentWidget(), finestra->Mant);
}

INSTANTIATE_TEST_SUITE_P(Engines, RegistreDb, TAXORA_ENGINES);

}  // namespace
