#include "edition.h"

namespace launcher {

// Compiled into each program with the edition it is built as.
const Edition& BuiltEdition()
{
#if defined(EDITION_QUIBBET_CD)
    return kQuibbetCD;
#elif defined(EDITION_QUIBBET2)
    return kQuibbet2;
#else
    return kQuibbet;
#endif
}
}  // namespace launcher
