#pragma once

// The largest value in [menor, maior] for which `cabe` holds, for a test
// that holds up to some value and fails above it (a text or a dial that
// grows with the value): `maior` itself when it holds, else found by
// halving the range; `menor`, never tried, when nothing above it holds.
template <typename Teste> int MaiorQueCabe(int menor, int maior, Teste cabe)
{
    if (cabe(maior))
        return maior;
    int naoCabe = maior;
    while (naoCabe - menor > 1) {
        const int meio = (menor + naoCabe) / 2;
        if (cabe(meio))
            menor = meio;
        else
            naoCabe = meio;
    }
    return menor;
}
