/*
 * Builds a company on disk with two Python scripts, then describes four of its tables in the
 * global slot list and regenerates their indexes, so that search windows can be opened on real
 * data. A derived fixture calls Empresa from its SetUp and must then check HasFatalFailure, since
 * a failed ASSERT leaves only the function it stands in. Respon has to be called before the call
 * that opens a modal window, because that call blocks until the queued answer closes the window.
 * Whatever the answer captures by reference must live until then.
 */
#pragma once

// Company 01 of module TX after the converter's start-up, with the tables the search windows and
// the question control read: TXCLI (slot 2: code, name, town; tags on the code and the upper-case
// name), KVCLI (slot 3), KVSEC (slot 4) and KVART (slot 9), written by make_search_tables.py.

#include "StartedFramework.h"
#include "ProcesPython.h"

#include "FieldDictionary.h"
#include "M61Edit.Regles.h"
#include "M61TAULA.h"
#include "TableList.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <functional>

class SearchTables : public StartedFramework {
protected:
    // Maps a name under the installation's Windows folder to its place on the local disk. An empty
    // name gives the folder itself, which is what both scripts receive as their target.
    static QString LocalCerca(const QString& parNom) { return CamiLocal(QStringLiteral("C:\\VELTR\\") + parNom); }

    // parSeccionsBuides: no department heads among the sections; parImatges: the company allows
    // pictures (its header TXINI01 says so).
    void Empresa(const QStringList& parArguments = {}, bool parSeccionsBuides = false, bool parImatges = false)
    {
        Arrenca({});
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(OLDFRAMEWORK_FIXTURES "/make_company.py"), LocalCerca(QString())}),
                  0);
        QStringList arguments{QStringLiteral(OLDFRAMEWORK_FIXTURES "/../../../oldwindows/controls/tests/fixtures/make_search_tables.py"),
                              LocalCerca(QString())};
        // The two options exclude each other: if both are set, only the empty sections are asked
        // for and the pictures are ignored.
        if (parSeccionsBuides)
            arguments << QStringLiteral("empty-sections");
        else if (parImatges)
            arguments << QStringLiteral("images");
        ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"), arguments), 0);
        // Runs after both scripts have written their files. The check that follows is needed
        // because a fatal failure inside a called function does not stop this one, and the slots
        // should not be filled on a half-prepared company.
        PreparaEmpresaInstallada();
        if (HasFatalFailure())
            return;
        Q_UNUSED(parArguments);
        // Key expressions are joined in one string with a null character between them. TXCLI
        // therefore gets three keys: the code, the upper-case name and the upper-case town. Their
        // order matters, as the tests refer to them by position: TAG1 for the code, TAG2 for the
        // name.
        const QChar zero(0);
        Slot(2, QStringLiteral("TXCLI"), QStringLiteral("C_CODIGO") + zero + QStringLiteral("UPPER(C_NOMBRE)") + zero + QStringLiteral("UPPER(C_POBLAC)"),
             {{"C_CODIGO", 6, TM61TipusEdit::tNumericPositiu}, {"C_NOMBRE", 40, TM61TipusEdit::tCaracter},
              {"C_POBLAC", 30, TM61TipusEdit::tCaracter}, {"C_OBSERV", 40, TM61TipusEdit::tCaracter}},
             0);
        Slot(3, QStringLiteral("KVCLI"), QStringLiteral("C_NUMERO") + zero + QStringLiteral("UPPER(C_EMPRESA)"),
             {{"C_NUMERO", 6, TM61TipusEdit::tNumeric}, {"C_EMPRESA", 40, TM61TipusEdit::tCaracter},
              {"C_COMENTAR", 60, TM61TipusEdit::tCaracter}},
             0);
        Slot(4, QStringLiteral("KVSEC"), QStringLiteral("S_NUMERO") + zero + QStringLiteral("UPPER(S_NOMBRE)"),
             {{"S_NUMERO", 3, TM61TipusEdit::tNumericPositiu}, {"S_NOMBRE", 30, TM61TipusEdit::tCaracter}}, 0);
        Slot(9, QStringLiteral("KVART"),
             QStringLiteral("A_CODIGO") + zero + QStringLiteral("UPPER(A_DESCRIP)") + zero + QStringLiteral("A_IMAGEN") + zero +
                 QStringLiteral("UPPER(A_REF_PROV)"),
             {{"A_CODIGO", 13, TM61TipusEdit::tCaracter}, {"A_DESCRIP", 30, TM61TipusEdit::tCaracter},
              {"A_REF_PROV", 20, TM61TipusEdit::tCaracter}, {"A_IMAGEN", 20, TM61TipusEdit::tCaracter}},
             0);
    }

    // One field of a table definition: name, length and edit type. Slot supplies the remaining
    // values itself, the same for every field.
    struct TCampProva {
        const char* Nom;
        int Longitud;
        TM61TipusEdit Tipus;
    };
    // Overwrites one global slot and rebuilds that table's index from it. Its ASSERT ends only
    // this call: Empresa goes on to the next slot, and the failure shows up in the caller's
    // HasFatalFailure check.
    void Slot(int parSlot, const QString& parNom, const QString& parClaus, const QList<TCampProva>& parCamps, int parTitolats)
    {
        // A reference, so the assignments below change the framework's own entry and not a copy.
        M61DefFitx& definicio = M61GLOB->Fitxers[size_t(parSlot)];
        definicio.Nom = parNom;
        definicio.Claus = parClaus;
        // A new field list for each call, so fields from an earlier definition of the slot do not
        // pile up under the new ones.
        definicio.Camps = std::make_unique<TCampoDefs>();
        for (const TCampProva& camp : parCamps)
            definicio.Camps->Afegeix(QLatin1String(camp.Nom), quint16(camp.Longitud), 0, quint8(camp.Tipus), 1);
        definicio.CampsTitolats = parTitolats;
        // The definition must be complete before this call, which receives it to rebuild the
        // index. The file name is the table's name plus the company's number: KVCLI becomes
        // KVCLI01.DBF.
        ASSERT_TRUE(RegeneraIndexs(parNom + QStringLiteral("01.DBF"), true, definicio, M61GLOB->CarpetaEmpresa, false));
    }

    // Runs parResposta from a zero timer inside the next modal window's own loop.
    static void Respon(const std::function<void()>& parResposta) { QTimer::singleShot(0, parResposta); }
};
