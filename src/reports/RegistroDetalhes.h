#pragma once

#include "balance/DetalhesCorrecao.h"

class TIniFile;

// Section "Detalhes Correcao" of a balancing record: keys "Estatico",
// "Binario", "Furacao1", "Furacao2" (a plane's holes joined by "; "). A
// record without the section reads as no details; one written without
// details leaves a new record without the section.
void GravaDetalhesCorrecao(TIniFile &ini, const TDetalhesCorrecao &detalhes);
TDetalhesCorrecao LeDetalhesCorrecao(const TIniFile &ini);
