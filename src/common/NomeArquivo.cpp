/*
 * Checks a bare file name in a fixed order: blank, then forbidden character, then a trailing dot
 * or space, then a reserved device name. The first check that fails gives the message, and an
 * empty result means the name passed them all.
 */
#include "common/NomeArquivo.h"

#include <QRegularExpression>

bool CaractereProibidoEmNome(QChar c)
{
    return c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c);
}

QString MotivoNomeArquivoInvalido(const QString &nome)
{
    if (nome.trimmed().isEmpty())
        return QStringLiteral("Digite um nome para o arquivo.");
    for (const QChar c : nome)
        if (CaractereProibidoEmNome(c))
            return QStringLiteral("O nome \"%1\" não serve para um arquivo: os caracteres "
                                  "\\ / : * ? \" < > | não podem ser usados. Digite outro nome.")
                .arg(nome);
    // Runs on the untrimmed name, so "relatorio " fails here even though its trimmed form would
    // pass.
    if (nome.endsWith(u'.') || nome.endsWith(u' '))
        return QStringLiteral("O nome \"%1\" não serve para um arquivo: ele não pode terminar em "
                              "ponto ou espaço. Digite outro nome.")
            .arg(nome);
    // Device names, with any extension, open the device on Windows.
    static const QRegularExpression reservado(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    // The name is trimmed, so " NUL.txt" still counts as reserved; "nul.log" matches too, since
    // case is ignored.
    if (reservado.match(nome.trimmed()).hasMatch())
        return QStringLiteral("O nome \"%1\" é reservado pelo Windows para um dispositivo. "
                              "Digite outro nome.")
            .arg(nome);
    return {};
}
