// One region's worth of saved states (no include guard: included once per region). A macro cannot #undef,
// so each name's push_macro stack is prepared here, defined under undefined, for the regions to pop:
// THIRD_PARTY_INCLUDES_START pops the undefined state, THIRD_PARTY_INCLUDES_END the defined one under it.
#pragma push_macro("TEXT")
#pragma push_macro("check")
#pragma push_macro("checkf")
#pragma push_macro("verify")
#pragma push_macro("ensure")
#pragma push_macro("ensureMsgf")
#undef TEXT
#undef check
#undef checkf
#undef verify
#undef ensure
#undef ensureMsgf
#pragma push_macro("TEXT")
#pragma push_macro("check")
#pragma push_macro("checkf")
#pragma push_macro("verify")
#pragma push_macro("ensure")
#pragma push_macro("ensureMsgf")
#include "HAL/ThirdPartyHiddenMacros.inl"
