#include "link/Protocolo.h"

#include "common/LocaleNumerico.h"
#include "link/Diagnostico.h"
#include "link/EstadoInterface.h"
#include "link/IProcessaCampo.h"

namespace {

constexpr char16_t RetornoCarro = u'\r';
constexpr char16_t AvancoLinha = u'\n';

bool LetraDeCampo(QChar c)
{
    return c >= u'A' && c <= u'G';
}

bool Digito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Over HID only digits, "A" to "z" in code order and the decimal mark pass.
bool PassaFiltroHid(QChar c, QChar decimal)
{
    return Digito(c) || (c >= u'A' && c <= u'z') || c == decimal;
}

bool ValorValido(QStringView valor, QChar decimal)
{
    for (QChar c : valor) {
        if (!Digito(c) && c != decimal)
            return false;
    }
    return true;
}

} // namespace

TProtocolo::TProtocolo(TEstadoInterface &estado, QObject *parent) : QObject(parent), FEstado(estado)
{
    FLinhaRecebida.reserve(TamanhoMaximoLinha + 1);
}

void TProtocolo::Reinicia()
{
    FLinhaRecebida.truncate(0);
    FDescartandoLinha = false;
    FPendentes.clear();
}

void TProtocolo::RecebeSerial(const QByteArray &bytes)
{
    Entrega(bytes, TViaLink::Serial);
}

void TProtocolo::RecebeHid(const QByteArray &relatorio)
{
    // The report is text up to its first zero byte, never past its end.
    const qsizetype fim = relatorio.indexOf('\0');
    Entrega(QByteArrayView(relatorio).first(fim < 0 ? relatorio.size() : fim), TViaLink::Hid);
}

// Should anything acting on a line run an event loop, bytes received meanwhile
// are delivered inside it: they wait for the delivery in progress, so no
// reading is ever handled in the middle of another one.
void TProtocolo::Entrega(QByteArrayView bytes, TViaLink via)
{
    if (FEntregando) {
        FPendentes.append({bytes.toByteArray(), via});
        return;
    }
    FEntregando = true;
    EntregaAgora(bytes, via);
    while (!FPendentes.isEmpty()) {
        const EntregaPendente proxima = FPendentes.takeFirst();
        EntregaAgora(proxima.Bytes, proxima.Via);
    }
    FEntregando = false;
}

void TProtocolo::EntregaAgora(QByteArrayView bytes, TViaLink via)
{
    const Separadores sep{SeparadorDecimal(), SeparadorMilhar()};
    for (char byte : bytes) {
        // Each byte is one character of the 8-bit code page.
        const QChar c = QChar::fromLatin1(byte);
        if (TrataCaractere(c, via, sep) == Seguimento::DescartaEntrega)
            return;
    }
}

TProtocolo::Seguimento TProtocolo::TrataCaractere(QChar c, TViaLink via, const Separadores &sep)
{
    if (c == sep.Milhar)
        c = sep.Decimal;

    if (c == RetornoCarro) {
        if (FDescartandoLinha) {
            FDescartandoLinha = false;
            return Seguimento::Continua;
        }
        if (FLinhaRecebida.isEmpty())
            return Seguimento::Continua;
        return TrataLinha(via, sep.Decimal);
    }

    const bool aceito = via == TViaLink::Serial ? c != AvancoLinha : PassaFiltroHid(c, sep.Decimal);
    if (!aceito || FDescartandoLinha)
        return Seguimento::Continua;

    if (FLinhaRecebida.size() >= TamanhoMaximoLinha) {
        FLinhaRecebida.truncate(0);
        FDescartandoLinha = true;
        return Seguimento::Continua;
    }
    FLinhaRecebida.append(c);
    return Seguimento::Continua;
}

TProtocolo::Seguimento TProtocolo::TrataLinha(TViaLink via, QChar decimal)
{
    const QString &linha = FLinhaRecebida;

    if (linha.startsWith(QLatin1StringView("ATT=MV3"))) {
        FEstado.Respondeu = true;
        emit identificacaoRecebida();
    }

    const QChar letra = linha.front();
    if (!LetraDeCampo(letra)) {
        FLinhaRecebida.truncate(0);
        return Seguimento::DescartaEntrega;
    }

    if (FDiagnostico && !(linha.size() > 1 && linha.at(1) == u'T'))
        FDiagnostico->AdicionaLinha(linha, via);

    QString valor;
    if (linha == QLatin1StringView("F")) {
        valor = linha;
    } else {
        const QStringView resto = QStringView(linha).sliced(1);
        if (!ValorValido(resto, decimal)) {
            FLinhaRecebida.truncate(0);
            return Seguimento::DescartaEntrega;
        }
        valor = resto.toString();
    }

    // Emptied before the receiver acts: the next line starts clean.
    FLinhaRecebida.truncate(0);
    emit linhaAceita();
    EntregaCampo(letra, valor);
    return Seguimento::Continua;
}

void TProtocolo::EntregaCampo(QChar letra, const QString &valor)
{
    if (FReceptor)
        FReceptor->ProcessaCampo(letra, valor);
}
