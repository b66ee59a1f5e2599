#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

// Raw file bytes for tests that check what is on disk byte for byte.
inline QByteArray LeBytes(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A PNG that claims the given size and holds no pixels: its header, an empty
// data chunk and the end.
inline QByteArray PngSoCabecalho(quint32 largura, quint32 altura)
{
    auto be = [](quint32 v) {
        const char b[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(b, 4);
    };
    auto bloco = [&](const QByteArray &tipoEDados) {
        quint32 crc = 0xffffffffu;
        for (char c : tipoEDados) {
            crc ^= quint8(c);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return be(quint32(tipoEDados.size() - 4)) + tipoEDados + be(~crc);
    };
    return QByteArray::fromHex("89504e470d0a1a0a") +
           bloco("IHDR" + be(largura) + be(altura) + QByteArray::fromHex("0802000000")) +
           bloco(QByteArray("IDAT")) + bloco(QByteArray("IEND"));
}

inline void GravaBytes(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}
