// The engine's short macro names that clash with foreign headers, which THIRD_PARTY_INCLUDES_START hides.
// Included again by ThirdPartyMacroStack.inl: a definition that differs from the first is a redefinition error.
#define TEXT(x) UE_PRIVATE_TEXT_PASTE(x)
#define check(expr) UE_PRIVATE_CHECK(expr, #expr)
#define checkf(expr, format, ...) UE_PRIVATE_CHECKF(expr, #expr, format __VA_OPT__(,) __VA_ARGS__)
#define verify(expr) UE_PRIVATE_CHECK(expr, #expr)
#define ensure(expr) UE_PRIVATE_ENSURE(expr, #expr)
#define ensureMsgf(expr, format, ...) UE_PRIVATE_ENSURE_MSGF(expr, #expr, format __VA_OPT__(,) __VA_ARGS__)
