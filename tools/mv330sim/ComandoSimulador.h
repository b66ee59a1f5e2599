#pragma once

#include <QString>

// One command typed on the simulator's standard input.
enum class TTipoComando
{
    Nenhum,   // empty line
    Invalido, // Erro says why
    Massa,    // Plano, Gramas, Angulo (Gramas < 0 for "retira")
    Limpa,
    Rpm, // Valor
    Para,
    ParaComZero, // spins down, then readings at speed 0 ("E0") while stopped
    Parte,
    Silencio,
    Fala,
    Calibrar,
    Lixo,
    Linha, // Texto
    Estado,
    Balance,   // "BALANCE" to the program's output port
    Resultado, // "RESULTADO" to the program's output port
    Ajuda,
    Sair,
};

struct TComando
{
    TTipoComando Tipo = TTipoComando::Nenhum;
    int Plano = 0;
    double Gramas = 0;
    double Angulo = 0;
    double Valor = 0;
    QString Texto;
    QString Erro;
};

TComando InterpretaComando(const QString &linha);
QString TextoAjuda();
