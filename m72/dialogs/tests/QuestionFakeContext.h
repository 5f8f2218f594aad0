#pragma once

// An environment of the question rules for tests: texts from a table, the connections given,
// the company list and the messages sent and posted recorded.

#include "DbConnection.h"
#include "QuestionContext.h"

#include <QHash>
#include <QList>

struct MissatgeRegistrat {
    int Numero;
    qintptr WParam;
    qintptr LParam;
    bool Posat;
};

class EntornProva : public tM72PregEntorn {
public:
    EntornProva() { PosaEntornPreg(this); }
    ~EntornProva() override { PosaEntornPreg(nullptr); }

    QHash<int, QString> Textos;
    int Idioma = 1;
    DbConnection* Empresa = nullptr;
    DbConnection* Comu = nullptr;
    DbConnection* Textes = nullptr;
    // The accounting product's database; none: the company's.
    DbConnection* Comptabilitat = nullptr;
    QString Programa = QStringLiteral("TX");
    QString EmpresaOberta;
    QString Exercici;
    // Company key "year<1>company" -> name, for DonaInfoEmpresesMarcades.
    QHash<QString, QString> Empreses;
    QHash<QString, int> Taules;
    QList<MissatgeRegistrat> Missatges;
    qintptr Resposta = 0;

    QString Text(int parNum) override { return Textos.value(parNum); }
    QString TextLlistat(int parIdioma, int parNum) override
    {
        return parIdioma >= 1 && parIdioma <= 3 ? Textos.value(parNum) : QString();
    }
    int NumIdiomaUsuari() override { return Idioma; }
    DbConnection* ConnexioEmpresa() override { return Empresa; }
    DbConnection* ConnexioComu() override { return Comu; }
    DbConnection* ConnexioComptabilitat() override { return Comptabilitat ? Comptabilitat : Empresa; }
    DbConnection* ConnexioTextesiAnnexes() override { return Textes; }
    QString Programa2() override { return Programa; }
    QString NumEmpresaOberta() override { return EmpresaOberta; }
    QString ExerciciObert() override { return Exercici; }
    QString ExerciciActual() override { return Exercici; }
    QStringList DonaInfoEmpresesMarcades(const QStringList& parLlista, const QString&) override
    {
        QStringList resultat;
        const QString sep(QChar(1));
        for (const QString& entrada : parLlista) {
            const QStringList camps = entrada.split(sep);
            const QString clau = camps.value(0) + sep + camps.value(1);
            resultat << camps.value(0) + sep + camps.value(1) + sep + Empreses.value(clau) + sep
                            + (Empreses.contains(clau) ? QStringLiteral("OK") : QString());
        }
        return resultat;
    }
    int QuinaTaulaEs(const QString& parNomTaula) override { return Taules.value(parNomTaula, -1); }
    qintptr EnviaMissatge(int parMissatge, qintptr parWParam, qintptr parLParam) override
    {
        Missatges.append({parMissatge, parWParam, parLParam, false});
        return Resposta;
    }
    void PostaMissatge(int parMissatge, qintptr parWParam, qintptr parLParam) override
    {
        Missatges.append({parMissatge, parWParam, parLParam, true});
    }
};
