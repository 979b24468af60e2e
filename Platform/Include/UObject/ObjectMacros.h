/*
 * Supplies what reflected headers share: markup macros that vanish at compile time, the signature
 * of native function thunks, and the bit flags that describe classes, properties, functions and
 * objects. GENERATED_BODY is the one markup macro that yields code, by forming the name of a macro
 * defined elsewhere. The flag sets are masks, tested with bitwise operators by accessors such as
 * HasAnyFlags and HasAllFlags.
 */
#pragma once

#include "CoreTypes.h"
#include "Misc/EnumClassFlags.h"

// Reflection markup: read by the header tool, empty to the compiler.
#define UCLASS(...)
#define UINTERFACE(...)
#define USTRUCT(...)
#define UENUM(...)
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UMETA(...)
#define UPARAM(...)
#define UDELEGATE(...)

// GENERATED_BODY() expands to a macro that the class's .generated.h defines for that file and line.
#define BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
// The extra level lets CURRENT_FILE_ID and __LINE__ expand before ## pastes them; pasting directly
// would join the macro names themselves.
#define BODY_MACRO_COMBINE(A, B, C, D) BODY_MACRO_COMBINE_INNER(A, B, C, D)
#define GENERATED_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)
#define GENERATED_UCLASS_BODY(...) GENERATED_BODY()
#define GENERATED_USTRUCT_BODY(...) GENERATED_BODY()
#define GENERATED_UINTERFACE_BODY(...) GENERATED_BODY()
#define GENERATED_IINTERFACE_BODY(...) GENERATED_BODY()

// Monolithic build: nothing is exported.
#define COREUOBJECT_API
#define ENGINE_API
#define AIMODULE_API
#define ENHANCEDINPUT_API
#define UMG_API
#define GEOMETRYCOLLECTIONENGINE_API
#define NIAGARA_API

class UObject;
class UClass;
struct FFrame;

#define RESULT_PARAM Z_Param__Result
// The const applies to the pointer, not to what it points at, so a thunk can still write its
// result there.
#define RESULT_DECL void* const RESULT_PARAM
// Must keep the same parameter types as DECLARE_FUNCTION, or thunks could no longer be stored
// through SetNativeFunc.
typedef void (*FNativeFuncPtr)(UObject* Context, FFrame& TheStack, RESULT_DECL);
#define DECLARE_FUNCTION(func) static void func(UObject* Context, FFrame& Stack, RESULT_DECL)
// Has no static, because C++ forbids repeating it on a member defined outside its class.
#define DEFINE_FUNCTION(func) void func(UObject* Context, FFrame& Stack, RESULT_DECL)

#define STRUCT_OFFSET(Struct, Member) static_cast<int32>(__builtin_offsetof(Struct, Member))

enum EClassFlags : uint32
{
	CLASS_None = 0x00000000u,
	// Left out of CLASS_Inherit, so a concrete class can derive from an abstract one.
	CLASS_Abstract = 0x00000001u,
	CLASS_DefaultConfig = 0x00000002u,
	CLASS_Config = 0x00000004u,
	CLASS_Transient = 0x00000008u,
	CLASS_Native = 0x00000080u,
	CLASS_NotPlaceable = 0x00000200u,
	CLASS_EditInlineNew = 0x00001000u,
	CLASS_CollapseCategories = 0x00002000u,
	CLASS_Interface = 0x00004000u,
	CLASS_Const = 0x00010000u,
	CLASS_MinimalAPI = 0x00080000u,
	CLASS_RequiredAPI = 0x00100000u,
	CLASS_DefaultToInstanced = 0x00200000u,
	CLASS_HideDropDown = 0x02000000u,
	CLASS_Intrinsic = 0x10000000u,
	CLASS_Constructed = 0x20000000u,
	// Listed out of numeric order: 0x00040000 lies between CLASS_Const and CLASS_MinimalAPI. Look
	// through the whole enum before taking a free bit.
	CLASS_CompiledFromBlueprint = 0x00040000u,

	// Flags a class passes on to the classes derived from it.
	CLASS_Inherit = CLASS_Transient | CLASS_DefaultConfig | CLASS_Config | CLASS_NotPlaceable | CLASS_EditInlineNew
		| CLASS_CollapseCategories | CLASS_Const | CLASS_DefaultToInstanced | CLASS_HideDropDown,
};
// Provides typed bitwise operators; without them, combining two flags gives an integer that does
// not convert back to the enum implicitly.
ENUM_CLASS_FLAGS(EClassFlags)

enum EPropertyFlags : uint64
{
	CPF_None = 0,
	CPF_Edit = 0x0000000000000001ull,
	CPF_ConstParm = 0x0000000000000002ull,
	CPF_BlueprintVisible = 0x0000000000000004ull,
	CPF_ExportObject = 0x0000000000000008ull,
	CPF_BlueprintReadOnly = 0x0000000000000010ull,
	CPF_Net = 0x0000000000000020ull,
	CPF_EditFixedSize = 0x0000000000000040ull,
	CPF_Parm = 0x0000000000000080ull,
	CPF_OutParm = 0x0000000000000100ull,
	CPF_ZeroConstructor = 0x0000000000000200ull,
	CPF_ReturnParm = 0x0000000000000400ull,
	CPF_DisableEditOnTemplate = 0x0000000000000800ull,
	CPF_Transient = 0x0000000000002000ull,
	CPF_Config = 0x0000000000004000ull,
	CPF_DisableEditOnInstance = 0x0000000000010000ull,
	CPF_EditConst = 0x0000000000020000ull,
	CPF_InstancedReference = 0x0000000000080000ull,
	CPF_SaveGame = 0x0000000001000000ull,
	CPF_NoClear = 0x0000000002000000ull,
	CPF_ReferenceParm = 0x0000000008000000ull,
	CPF_BlueprintAssignable = 0x0000000010000000ull,
	CPF_Deprecated = 0x0000000020000000ull,
	// Bit 34, the first here that does not fit in 32 bits. Keeping property flags in a uint32
	// would drop it and the access specifiers below.
	CPF_BlueprintCallable = 0x0000000400000000ull,
	CPF_NativeAccessSpecifierPublic = 0x0010000000000000ull,
	CPF_NativeAccessSpecifierProtected = 0x0020000000000000ull,
	CPF_NativeAccessSpecifierPrivate = 0x0040000000000000ull,
};
ENUM_CLASS_FLAGS(EPropertyFlags)

enum EFunctionFlags : uint32
{
	// As an argument, HasAnyFunctionFlags(FUNC_None) is false and HasAllFunctionFlags(FUNC_None)
	// is true, whatever the function's flags.
	FUNC_None = 0x00000000u,
	FUNC_Final = 0x00000001u,
	FUNC_RequiredAPI = 0x00000002u,
	FUNC_BlueprintAuthorityOnly = 0x00000004u,
	FUNC_BlueprintCosmetic = 0x00000008u,
	FUNC_Net = 0x00000040u,
	FUNC_Exec = 0x00000200u,
	FUNC_Native = 0x00000400u,
	FUNC_Event = 0x00000800u,
	FUNC_Static = 0x00002000u,
	FUNC_MulticastDelegate = 0x00004000u,
	FUNC_Public = 0x00020000u,
	FUNC_Private = 0x00040000u,
	FUNC_Protected = 0x00080000u,
	FUNC_HasOutParms = 0x00400000u,
	FUNC_HasDefaults = 0x00800000u,
	FUNC_Delegate = 0x00100000u,
	FUNC_BlueprintCallable = 0x04000000u,
	FUNC_BlueprintEvent = 0x08000000u,
	FUNC_BlueprintPure = 0x10000000u,
	FUNC_Const = 0x40000000u,
};
ENUM_CLASS_FLAGS(EFunctionFlags)

enum EObjectFlags : uint32
{
	RF_NoFlags = 0x00000000u,
	RF_Public = 0x00000001u,
	RF_Standalone = 0x00000002u,
	RF_Transactional = 0x00000008u,
	RF_ClassDefaultObject = 0x00000010u,
	RF_ArchetypeObject = 0x00000020u,
	RF_Transient = 0x00000040u,
	RF_DefaultSubObject = 0x00040000u,
	RF_BeginDestroyed = 0x00008000u,
	RF_FinishDestroyed = 0x00010000u,
	// IsValid turns false once this bit is set, although the pointer itself stays non-null.
	RF_MirroredGarbage = 0x40000000u,
};
ENUM_CLASS_FLAGS(EObjectFlags)

namespace EIncludeSuperFlag
{
	enum Type
	{
		ExcludeSuper,
		IncludeSuper
	};
}
