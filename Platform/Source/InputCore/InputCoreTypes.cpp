/*
 * Defines the known keys and answers what kind each one is. A single macro list pairs names with
 * kinds and is expanded twice, into the KeyInfos table and into the EKeys constants, so the two
 * cannot drift apart. The FKey queries look up their name in a map built from that table, and a
 * name missing there is not valid and has no kind.
 */
#include "InputCoreTypes.h"
#include <algorithm>

namespace
{
	// Mouse buttons have their own kind so that IsMouseButton can pick them out; IsDigital accepts
	// both kinds of button.
	enum class EKeyKind : uint8
	{
		Button,
		MouseButton,
		Axis1D,
		Axis2D,
	};

	// Each key once, with its kind: the list EKeys is defined from.
#define MOSSGRAVE_FOR_EACH_KEY(Key) \
	Key(MouseX, Axis1D) Key(MouseY, Axis1D) Key(Mouse2D, Axis2D) Key(MouseScrollUp, Button) Key(MouseScrollDown, Button) \
	Key(MouseWheelAxis, Axis1D) \
	Key(LeftMouseButton, MouseButton) Key(RightMouseButton, MouseButton) Key(MiddleMouseButton, MouseButton) \
	Key(ThumbMouseButton, MouseButton) Key(ThumbMouseButton2, MouseButton) \
	Key(BackSpace, Button) Key(Tab, Button) Key(Enter, Button) Key(Pause, Button) Key(CapsLock, Button) Key(Escape, Button) \
	Key(SpaceBar, Button) Key(PageUp, Button) Key(PageDown, Button) Key(End, Button) Key(Home, Button) \
	Key(Left, Button) Key(Up, Button) Key(Right, Button) Key(Down, Button) Key(Insert, Button) Key(Delete, Button) \
	Key(Zero, Button) Key(One, Button) Key(Two, Button) Key(Three, Button) Key(Four, Button) Key(Five, Button) Key(Six, Button) \
	Key(Seven, Button) Key(Eight, Button) Key(Nine, Button) \
	Key(A, Button) Key(B, Button) Key(C, Button) Key(D, Button) Key(E, Button) Key(F, Button) Key(G, Button) Key(H, Button) \
	Key(I, Button) Key(J, Button) Key(K, Button) Key(L, Button) Key(M, Button) Key(N, Button) Key(O, Button) Key(P, Button) \
	Key(Q, Button) Key(R, Button) Key(S, Button) Key(T, Button) Key(U, Button) Key(V, Button) Key(W, Button) Key(X, Button) \
	Key(Y, Button) Key(Z, Button) \
	Key(F1, Button) Key(F2, Button) Key(F3, Button) Key(F4, Button) Key(F5, Button) Key(F6, Button) Key(F7, Button) \
	Key(F8, Button) Key(F9, Button) Key(F10, Button) Key(F11, Button) Key(F12, Button) \
	Key(LeftShift, Button) Key(RightShift, Button) Key(LeftControl, Button) Key(RightControl, Button) Key(LeftAlt, Button) \
	Key(RightAlt, Button)

	struct FKeyInfo
	{
		const TCHAR* Name;
		EKeyKind Kind;
	};

// An entry such as Key(Tab, Button) becomes FKeyInfo{TEXT("Tab"), EKeyKind::Button} followed by a
// comma.
#define MOSSGRAVE_KEY_INFO(Name, Kind) FKeyInfo{TEXT(#Name), EKeyKind::Kind},
	const FKeyInfo KeyInfos[] = {MOSSGRAVE_FOR_EACH_KEY(MOSSGRAVE_KEY_INFO)};
#undef MOSSGRAVE_KEY_INFO

	// Built on first use from the names, so that it does not depend on the order of static initialisation.
	const TMap<FName, EKeyKind>& KeyKinds()
	{
		static const TMap<FName, EKeyKind> Kinds = [] {
			TMap<FName, EKeyKind> Result;
			for (const FKeyInfo& Info : KeyInfos)
			{
				Result.Add(FName(Info.Name), Info.Kind);
			}
			return Result;
		}();
		return Kinds;
	}

	bool IsKind(FName Name, std::initializer_list<EKeyKind> Kinds)
	{
		// An unknown name gives a null Kind and so false for every query, the same as the name
		// None.
		const EKeyKind* Kind = Name.IsNone() ? nullptr : KeyKinds().Find(Name);
		return Kind && std::find(Kinds.begin(), Kinds.end(), *Kind) != Kinds.end();
	}
}

// Key(Tab, Button) becomes the definition of EKeys::Tab, named "Tab"; the kind is not used here. A
// key added to the list also needs its declaration in EKeys, or this does not compile.
#define MOSSGRAVE_DEFINE_KEY(Name, Kind) const FKey EKeys::Name(TEXT(#Name));
MOSSGRAVE_FOR_EACH_KEY(MOSSGRAVE_DEFINE_KEY)
#undef MOSSGRAVE_DEFINE_KEY
const FKey EKeys::Invalid(NAME_None);

bool FKey::IsValid() const
{
	// EKeys::Invalid fails here through its name None, and so does any name outside the list.
	// Mappings with such keys are skipped when the player input rebuilds.
	return !KeyName.IsNone() && KeyKinds().Contains(KeyName);
}

bool FKey::IsDigital() const
{
	return IsKind(KeyName, {EKeyKind::Button, EKeyKind::MouseButton});
}

bool FKey::IsAxis1D() const
{
	return IsKind(KeyName, {EKeyKind::Axis1D});
}

bool FKey::IsAxis2D() const
{
	return IsKind(KeyName, {EKeyKind::Axis2D});
}

bool FKey::IsMouseButton() const
{
	return IsKind(KeyName, {EKeyKind::MouseButton});
}

void EKeys::GetAllKeys(TArray<FKey>& OutKeys)
{
	// Earlier contents are dropped. The keys come out in list order, without EKeys::Invalid, which
	// is not in the table.
	OutKeys.Reset();
	for (const FKeyInfo& Info : KeyInfos)
	{
		OutKeys.Add(FKey(Info.Name));
	}
}
