// Must not compile: a file of a target that links only the balancing library
// including a header of the link library.
#include "balance/Geral.h"
#include "link/Pipeline.h"

int ProvaCabecalho()
{
    return 0;
}
