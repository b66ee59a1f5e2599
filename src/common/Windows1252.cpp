#include "common/Windows1252.h"

#include <array>

namespace {

// 0x80..0x9F; 0 marks the five bytes the code page leaves undefined,
// which Windows maps to the C1 control of the same value.
constexpr std::array<char16_t, 32> kFaixaC1 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char16_t CaractereDoByte(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F && kFaixaC1[b - 0x80] != 0)
        return kFaixaC1[b - 0x80];
    return b;
}

char ByteDoCaractere(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kFaixaC1.size(); ++i) {
        if (kFaixaC1[i] == c)
            return static_cast<char>(0x80 + i);
    }
    if (c >= 0x80 && c <= 0x9F)
        return static_cast<char>(c);
    return '?';
}

} // namespace

QString DecodificaWindows1252(const QByteArray &bytes)
{
    QString texto;
    texto.reserve(bytes.size());
    for (char b : bytes)
        texto.append(QChar(CaractereDoByte(static_cast<unsigned char>(b))));
    return texto;
}

QByteArray CodificaWindows1252(const QString &texto)
{
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (QChar c : texto) {
        // A surrogate pair is one character outside the code page: one '?'.
        if (c.isLowSurrogate())
            continue;
        bytes.append(ByteDoCaractere(c.unicode()));
    }
    return bytes;
}
