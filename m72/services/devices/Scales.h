#pragma once

// The workstation's scale. Ctrl+1 asks it for a weight, which is typed into the focused control
// as if keyed. tM72Bascula drives a scale on a serial port through its escapes (the weight
// request D_EXPA_ON, the reading collected by the port's reader); tM72BasculaEpelsaNixie and
// tM72BasculaDibalCmd drive two models over TCP/IP, the DIBAL one also taring and receiving the
// article's name and unit price. The user's U_BAS_COD chooses the driver; U_BAS_CFG holds a TCP
// scale's "host:port:time-out in ms", and the time-out bounds every wait on it. Main thread only.

#include "Money.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QTcpSocket;
class tM72DadesDeThread;

class tM72Bascula : public QObject {
public:
    // Raises EM72Error "Mas de un componente tM72Bascula" while another scale exists. Reads the
    // settings file "C:\ZLINE72\M72BASCULACFG.TXT" when there is one.
    explicit tM72Bascula(QObject* parOwner = nullptr);
    ~tM72Bascula() override;

    virtual void Connecta() {}
    virtual void Desconnecta() {}
    // Sends the weight request escape.
    virtual void DemanaPes();
    virtual void Tara() {}
    virtual void Destara() {}

    QString Descripcio;
    Money PreuUnitari;
    int ReintentsBasculaLenta = 10;
    int RetardBasculaLenta = 150;
    std::unique_ptr<QTcpSocket> TCPIP_Bascula;
    bool SemaforEsperantLecturaBascula = false;
    // How a wait step sleeps (the thread's sleep).
    std::function<void(int parMs)> Dorm;

    // The scale of the user's U_BAS_COD, connected under the operation-in-progress window;
    // nothing when one exists.
    static void Inicialitza(QObject* parOwner = nullptr);
    static void Finalitza();
    static tM72Bascula* BasculaActual();
    static bool HiHaBascula();
    static bool EsBasculaTCPIP(const QString& parNomBascula);
    static bool EsBasculaAmbInstruccionsPerTara();
    // Nothing while a keyboard macro records or plays, or without a scale.
    static void LecturaPesABascula(const QString& parDescripcio, const Money& parPreuUnitari);
    static void TararBascula();
    static void DestararBascula();

    // The message of the two steps of a reading.
    static constexpr int cMissatgeLectura = 0xBD0;

protected:
    bool event(QEvent* parEvent) override;
    // "host:port:time-out" of U_BAS_CFG with these defaults; connected when the host answered.
    void ConnectaTCP(const QString& parPortPerDefecte);
    void DesconnectaTCP(const QByteArray& parDarreraOrdre);
    bool Connectat() const;
    bool EscriuLinia(const QString& parLinia);
    // One line of the reply (without its end), or none within the time-out.
    std::optional<QString> LlegeixLinia();
    // Everything that arrived once something did, or none within the time-out.
    std::optional<QString> LlegeixResposta();
    // Whether the scale's weight request escape holds the model's marker.
    static bool TeMarca(const QString& parMarca);
    int fEsperaMs = 1000;

private:
    void IniciaLecturaBascula();
    void EsperaLecturaBascula();
    void LlegeixConfiguracio();
};

class tM72BasculaEpelsaNixie : public tM72Bascula {
public:
    using tM72Bascula::tM72Bascula;
    ~tM72BasculaEpelsaNixie() override;
    void Connecta() override;
    void Desconnecta() override;
    void DemanaPes() override;

private:
    QString LlegeixPesEpelsa();
    std::optional<QString> ConsultaEpelsa(const QString& parOrdre);
};

class tM72BasculaDibalCmd : public tM72Bascula {
public:
    using tM72Bascula::tM72Bascula;
    ~tM72BasculaDibalCmd() override;
    void Connecta() override;
    void Desconnecta() override;
    void DemanaPes() override;
    void Tara() override;
    void Destara() override;

private:
    QString LlegeixPesDibal();
    void EnviaArticleDibal();
    std::optional<QString> ConsultaDibal(const QString& parOrdre);
};

// A weight text at the program's decimals for weights: 0, or the company's I_DEC_CANT in the
// program "KV"; written with the local separator and exactly that many decimals.
int DecimalsPes();
QString FormataPes(const Money& parPes, int parDecimals);

// After a log-in: the ports closed, the user's devices bound, and his scale made again.
void ConfiguraDispositiusDespresIdentificacio(tM72DadesDeThread& parContext, const QString& parPrograma,
                                             const QString& parUsuari);
