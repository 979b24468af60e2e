/*
 * Checks that delegates bound to an object stop calling it as soon as it is marked as garbage, and
 * stay usable after its memory is collected. Each case first proves that the binding works, then
 * marks the listener, checks, collects and checks again. That order matters, because a marked
 * listener's counters can still be read before collection but not after it.
 */
#include "CorePrinters.h"
#include "DelegateListener.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include <gtest/gtest.h>

DECLARE_DELEGATE_OneParam(FOnListenerPing, int32);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnListenersPing, int32);

TEST(UObjectDelegate, BindingLapsesOnceItsObjectIsDestroyedAndIsSafeAfterCollection)
{
	UDelegateListener* Listener = NewObject<UDelegateListener>();
	FOnListenerPing Delegate = FOnListenerPing::CreateUObject(Listener, &UDelegateListener::Ping);
	FOnListenerPing ConstDelegate;
	// The const pointer makes this exercise binding a const method on a const object.
	ConstDelegate.BindUObject(static_cast<const UDelegateListener*>(Listener), &UDelegateListener::PingConst);
	EXPECT_TRUE(Delegate.IsBoundToObject(Listener));
	EXPECT_EQ(Delegate.GetUObject(), Listener);
	EXPECT_TRUE(Delegate.ExecuteIfBound(2));
	EXPECT_TRUE(ConstDelegate.ExecuteIfBound(2));
	EXPECT_EQ(Listener->Received, 2);
	EXPECT_EQ(Listener->ConstCalls, 1);

	Listener->MarkAsGarbage();
	// Marking alone ends the binding; no collection has run yet.
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_FALSE(Delegate.ExecuteIfBound(5));
	EXPECT_EQ(Listener->Received, 2);

	// After collection the object's memory is gone; the delegate must not read it.
	CollectGarbage();
	// Copying a delegate whose object has been freed must work too, and the copy is just as
	// unbound.
	const FOnListenerPing Copy = Delegate;
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_FALSE(Copy.IsBound());
	EXPECT_FALSE(ConstDelegate.ExecuteIfBound(1));
	EXPECT_EQ(Copy.GetUObject(), nullptr);
}

TEST(UObjectDelegate, MulticastSkipsAListenerDestroyedDuringBroadcastAndSurvivesItsCollection)
{
	UDelegateListener* Survivor = NewObject<UDelegateListener>();
	UDelegateListener* Doomed = NewObject<UDelegateListener>();
	FOnListenersPing OnPing;
	OnPing.AddUObject(Survivor, &UDelegateListener::Ping);
	OnPing.AddUObject(Doomed, &UDelegateListener::Ping);
	// Newest, so it runs first and destroys a listener that has not been reached yet.
	OnPing.AddLambda([WeakDoomed = TWeakObjectPtr<UDelegateListener>(Doomed)](int32) {
		// The weak pointer matters on the second broadcast: this lambda runs again after Doomed is
		// collected, and must get null.
		if (UDelegateListener* Alive = WeakDoomed.Get())
		{
			Alive->MarkAsGarbage();
		}
	});
	EXPECT_TRUE(OnPing.IsBoundToObject(Doomed));

	OnPing.Broadcast(1);
	EXPECT_EQ(Doomed->Received, 0);
	EXPECT_EQ(Survivor->Received, 1);
	EXPECT_FALSE(OnPing.IsBoundToObject(Doomed));

	CollectGarbage();
	OnPing.Broadcast(2);
	// Ping adds up its arguments: 1 from the first broadcast and 2 from the second.
	EXPECT_EQ(Survivor->Received, 3);
	EXPECT_EQ(OnPing.RemoveAll(Survivor), 1);
	// The lambda belongs to no listener, so RemoveAll leaves it bound.
	EXPECT_TRUE(OnPing.IsBound());
}
